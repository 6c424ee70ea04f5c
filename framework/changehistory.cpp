#include "changehistory.h"
#include "fields.h"

#include "core/connection.h"
#include "core/messageservice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Ochronix {

namespace ChangeHistory {

namespace {
QString plainTable(const QString &table)
{
    QString name = table;
    name.remove(QLatin1Char('"'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.mid(dot + 1)).toUpper();
}
} // namespace

bool isRecorded(const Connection &connection, const QString &table)
{
    QSqlQuery q = execSql(connection,
                          QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :NAME "
                                         "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"),
                          {{"NAME", QStringLiteral("HZ_") + plainTable(table)}});
    return q.next() && q.value(0).toInt() > 0;
}

qint64 mark(const Connection &connection)
{
    try {
        // The generator, not MAX(): the key's index is ascending, MAX would read the whole table.
        QSqlQuery q = execSql(connection, QStringLiteral("SELECT GEN_ID(GEN_ID_HISTORIA_ZMIAN, 0) FROM RDB$DATABASE"));
        return q.next() ? q.value(0).toLongLong() : 0;
    } catch (const DatabaseError &) {
        return 0; // a database without the history
    }
}

std::optional<RecordChange> lastChange(const Connection &connection, const QString &table, const QVariant &key,
                                       qint64 after)
{
    if (!isRecorded(connection, table))
        return std::nullopt;
    QSqlQuery q = execSql(connection,
                          QStringLiteral("SELECT FIRST 1 KONTO, CZAS, OPERACJA FROM HISTORIA_ZMIAN "
                                         "WHERE TABELA = :TABELA AND KLUCZ = :KLUCZ AND ID_HISTORIA_ZMIAN > :PO "
                                         "ORDER BY ID_HISTORIA_ZMIAN DESC"),
                          {{"TABELA", plainTable(table)}, {"KLUCZ", key}, {"PO", after}});
    if (!q.next())
        return std::nullopt;
    const QString operation = q.value(2).toString();
    return RecordChange{q.value(0).toString().trimmed(), q.value(1).toDateTime(),
                        operation.isEmpty() ? QChar(u'U') : operation.at(0)};
}

QString describe(const std::optional<RecordChange> &change)
{
    if (!change)
        return {};
    return QStringLiteral("Zmienił: %1, %2")
        .arg(change->account, change->time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
}

bool isAdministrator(const Connection &connection, int userID)
{
    const QVariant login = singleValue(connection, QStringLiteral("UZYTKOWNICY"), QStringLiteral("LOGIN"),
                                       QStringLiteral("ID_UZYTKOWNICY"), userID);
    return login.toString().trimmed().compare(QLatin1String("admin"), Qt::CaseInsensitive) == 0;
}

} // namespace ChangeHistory

namespace {
const char historyColumns[] =
    "SELECT h.ID_HISTORIA_ZMIAN, h.CZAS, h.KONTO, "
    "CAST(CASE h.OPERACJA WHEN 'I' THEN 'dodanie' WHEN 'U' THEN 'zmiana' ELSE 'usunięcie' END AS VARCHAR(10)) "
    "AS OPERACJA, "
    "h.TABELA, h.KLUCZ, f.KOLUMNA, f.STARA, f.NOWA "
    "FROM HISTORIA_ZMIAN h LEFT JOIN HISTORIA_ZMIAN_POLE f ON f.ID_HISTORIA_ZMIAN = h.ID_HISTORIA_ZMIAN ";
} // namespace

TfrmHistoriaZmian::TfrmHistoriaZmian(Connection &database, int userID, const QString &table, const QVariant &key,
                                     QWidget *parent)
    : TfrmBaseGridWindow(database, userID, TModeType::mtNormal, parent)
{
    setObjectName(QStringLiteral("frmHistoriaZmian"));
    setWindowTitle(QStringLiteral("Historia zmian"));
    SetListQuery(QString::fromUtf8(historyColumns) + QStringLiteral("WHERE h.TABELA = :TABELA AND h.KLUCZ = :KLUCZ"));
    SetListParam(QStringLiteral("TABELA"), ChangeHistory::plainTable(table));
    SetListParam(QStringLiteral("KLUCZ"), key);
    setUp();
    actDzien = CreateAction("actDzien", QStringLiteral("Wszystkie zmiany dnia"),
                            QStringLiteral("Wszystkie zmiany zapisane w wybranym dniu (administrator)"));
    actDzien->setVisible(ChangeHistory::isAdministrator(database, userID));
    InsertToolAction(actDzien);
    connect(actDzien, &QAction::triggered, this, [this] {
        RunGuarded([this] {
            const QVariant time = CurrentValue(QStringLiteral("CZAS"));
            TfrmHistoriaZmian day(Database(), UserID(), time.isNull() ? QDate::currentDate() : time.toDateTime().date(),
                                  this);
            day.exec();
        });
    });
}

TfrmHistoriaZmian::TfrmHistoriaZmian(Connection &database, int userID, const QDate &day, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, TModeType::mtNormal, parent)
{
    setObjectName(QStringLiteral("frmHistoriaZmianDnia"));
    setWindowTitle(QStringLiteral("Historia zmian - wszystkie zmiany dnia"));
    SetListQuery(QString::fromUtf8(historyColumns) + QStringLiteral("WHERE h.CZAS >= :OD AND h.CZAS < :DO"));
    setUp();
    auto *label = new QLabel(QStringLiteral("Dzień:"), this);
    edDzien = new DateEdit(this);
    edDzien->setObjectName(QStringLiteral("edDzien"));
    label->setBuddy(edDzien);
    auto *show = new QPushButton(QStringLiteral("Pokaż"), this);
    show->setObjectName(QStringLiteral("btnPokaz"));
    FilterBar()->addWidget(label);
    FilterBar()->addWidget(edDzien);
    FilterBar()->addWidget(show);
    FilterBar()->addStretch();
    connect(show, &QPushButton::clicked, this, [this] {
        if (edDzien->date().isValid())
            ShowDay(edDzien->date());
    });
    edDzien->setDate(day);
    SetListParam(QStringLiteral("OD"), day.startOfDay());
    SetListParam(QStringLiteral("DO"), day.addDays(1).startOfDay());
}

void TfrmHistoriaZmian::setUp()
{
    SetListOrder(QStringLiteral("ORDER BY h.ID_HISTORIA_ZMIAN DESC, f.KOLUMNA"));
    AddColumn(QStringLiteral("CZAS"), QStringLiteral("Czas"));
    AddColumn(QStringLiteral("KONTO"), QStringLiteral("Konto"));
    AddColumn(QStringLiteral("OPERACJA"), QStringLiteral("Zmiana"));
    AddColumn(QStringLiteral("TABELA"), QStringLiteral("Tabela"));
    AddColumn(QStringLiteral("KLUCZ"), QStringLiteral("Klucz"));
    AddColumn(QStringLiteral("KOLUMNA"), QStringLiteral("Pole"));
    AddColumn(QStringLiteral("STARA"), QStringLiteral("Było"));
    AddColumn(QStringLiteral("NOWA"), QStringLiteral("Jest"));
    // A record of what happened: nothing to add, change or delete.
    for (QAction *action : {actAdd, actEdit, actDelete}) {
        action->setVisible(false);
        action->setProperty("tag", 1);
    }
}

void TfrmHistoriaZmian::ShowDay(const QDate &day)
{
    SetListParam(QStringLiteral("OD"), day.startOfDay());
    SetListParam(QStringLiteral("DO"), day.addDays(1).startOfDay());
    RefreshData();
}

} // namespace Ochronix
