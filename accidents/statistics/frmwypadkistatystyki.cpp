#include "accidents/statistics/frmwypadkistatystyki.h"

#include "core/sqlliteral.h"
#include "framework/fields.h"
#include "framework/recordlistmodel.h"

#include <QAction>
#include <QSqlField>
#include <QSqlRecord>

#include <tuple>

namespace Ochronix {

namespace {

struct StatColumn
{
    const char *field;
    const char *caption; // nullptr: not shown
    QMetaType::Type type;
};

// The columns of a line, the entity key first (the key the report menu hands over).
constexpr StatColumn statColumns[] = {
    {"ID_PODMIOT_GOSPODARCZY", nullptr, QMetaType::Int},
    {"XYEAR", "Rok", QMetaType::Int},
    {"ILOSC_WYPADKOW", "Ilość wypadków przy pracy", QMetaType::Int},
    {"ILOSC_POSZKODOWANYCH", "Liczba poszkodowanych", QMetaType::Int},
    {"ILOSC_ZATRUDNIONYCH", "Liczba zatrudnionych", QMetaType::Int},
    {"ILOSC_CIEZKICH", "Ilość wypadków ciężkich", QMetaType::Int},
    {"ILOSC_ZBIOROWYCH", "Ilość wypadków zbiorowych", QMetaType::Int},
    {"ILOSC_SMIERTELNYCH", "Ilość wypadków śmiertelnych", QMetaType::Int},
    {"ILOSC_INNYCH", nullptr, QMetaType::Int},
    {"ILOSC_DNI_NIEZDOLNOSCI_DO_PRACY", "Liczba dni niezdolności do pracy", QMetaType::LongLong},
    {"WSK_CZESTOTLIWOSCI", "Wskaźnik częstości wypadków", QMetaType::QString},
    {"WSK_CIEZKOSCI", "Wskaźnik ciężkości wypadków", QMetaType::QString},
};

QVariantList lineValues(int entityID, const AccidentStatistics::Year &y)
{
    const QString severity = AccidentStatistics::severityText(y);
    return {entityID,
            y.year,
            y.accidents,
            y.injured,
            y.employed,
            y.severe,
            y.collective,
            y.fatal,
            y.other,
            y.days,
            AccidentStatistics::frequencyText(y),
            severity.isEmpty() ? QVariant() : QVariant(severity)};
}

} // namespace

TfrmWypadkiStatystyki::TfrmWypadkiStatystyki(Connection &database, int userID, int entityID, TModeType mode,
                                             QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWypadkiStatystyki"));
    setWindowTitle(QStringLiteral("Statystyka wypadkowa"));
    std::tie(dtZakresOd, dtZakresDo) =
        AddDateRange(QStringLiteral("Zakres"), QStringLiteral("w.DATA_ZAJSCIA"), QStringLiteral("P_DATE_OD"),
                     QStringLiteral("P_DATE_DO"), "dtZakresOd", "dtZakresDo");
    for (const StatColumn &column : statColumns)
        if (column.caption)
            AddColumn(QLatin1String(column.field), QString::fromUtf8(column.caption));
    for (QAction *action : {actAdd, actEdit, actDelete}) {
        action->setVisible(false);
        action->setEnabled(false);
    }
    actDelete->setProperty("tag", 1);
    actRefresh->setText(QStringLiteral("Generuj"));
    actRefresh->setToolTip(QStringLiteral("Generuj statystykę"));
    actRefresh->setStatusTip(QStringLiteral("Generuj statystykę"));
    SqlQueryWydrukBool = true;
}

void TfrmWypadkiStatystyki::runListQuery()
{
    const QDate from = dtZakresOd->isInvalid() ? QDate() : dtZakresOd->date();
    const QDate to = dtZakresDo->isInvalid() ? QDate() : dtZakresDo->date();
    m_years = AccidentStatistics::compute(Database(), m_entityID, from, to);
    QSqlRecord fields;
    for (const StatColumn &column : statColumns)
        fields.append(QSqlField(QLatin1String(column.field), QMetaType(column.type)));
    QList<QVariantList> rows;
    for (const AccidentStatistics::Year &year : std::as_const(m_years))
        rows.append(lineValues(m_entityID, year));
    Model()->load(fields, rows);
}

QString TfrmWypadkiStatystyki::PrintQuery() const
{
    // The values are the program's own figures, written as literals by the one helper; the
    // entity's name and the range come with every line for the heading.
    const auto date = [](const DateEdit *field) {
        return field->isInvalid() || field->isBlank() ? QVariant() : QVariant(field->date());
    };
    const QString common =
        QStringLiteral("(SELECT pg.NAZWA FROM PODMIOT_GOSPODARCZY pg WHERE pg.ID_PODMIOT_GOSPODARCZY = %1) "
                       "AS PODMIOT, CAST(%2 AS DATE) AS ZAKRES_OD, CAST(%3 AS DATE) AS ZAKRES_DO")
            .arg(m_entityID)
            .arg(sqlLiteral(date(dtZakresOd)), sqlLiteral(date(dtZakresDo)));
    QStringList lines;
    const auto line = [&](const QVariantList &values) {
        QStringList parts;
        for (int c = 0; c < int(std::size(statColumns)); ++c) {
            const StatColumn &column = statColumns[c];
            const QString type = column.type == QMetaType::QString ? QStringLiteral("VARCHAR(20)")
                : column.type == QMetaType::LongLong               ? QStringLiteral("BIGINT")
                                                                   : QStringLiteral("INTEGER");
            parts << QStringLiteral("CAST(%1 AS %2) AS %3")
                         .arg(sqlLiteral(values.value(c)), type, QLatin1String(column.field));
        }
        return QStringLiteral("SELECT ") + parts.join(QStringLiteral(", ")) + QStringLiteral(", ") + common
            + QStringLiteral(" FROM RDB$DATABASE");
    };
    if (m_years.isEmpty()) {
        QVariantList none;
        none.append(m_entityID);
        return line(none) + QStringLiteral(" WHERE 1 = 0");
    }
    for (const AccidentStatistics::Year &year : m_years)
        lines << line(lineValues(m_entityID, year));
    return lines.join(QStringLiteral("\r\nUNION ALL\r\n")) + QStringLiteral("\r\nORDER BY 2");
}

void TfrmWypadkiStatystyki::BuildReportQuery()
{
    SqlQueryWydrukBool = true;
    SqlQueryWydrukText = PrintQuery();
}

} // namespace Ochronix
