#include "frmterminarzdokumentacjapracownicza.h"
#include "icalendar.h"
#include "kalendarzstore.h"
#include "terminarzqueries.h"

#include "core/messageservice.h"
#include "core/settingsstore.h"
#include "core/sqlliteral.h"
#include "app/shell/environment.h"
#include "druk/ui/desktopservices.h"
#include "framework/formats.h"
#include "framework/recordlistmodel.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QToolBar>

namespace Ochronix {

namespace {
const char *const columns[][2] = {{"IMIE_NAZWISKO", "Pracownik"}, {"RODZAJ", "Rodzaj"}, {"DATA", "Data"}};

QVariant paramValue(const NamedParams &params, const char *name)
{
    for (const auto &[n, v] : params)
        if (n == QLatin1String(name))
            return v;
    return {};
}
} // namespace

TfrmTerminarzDokumentacjaPracownicza::TfrmTerminarzDokumentacjaPracownicza(Connection &database, int userID,
                                                                           int entityID, TModeType mode,
                                                                           QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmTerminarzDokumentacjaPracownicza"));
    setWindowTitle(QStringLiteral("Terminarz badań i szkoleń pracowniczych"));
    for (const auto &[field, caption] : columns)
        AddColumn(QLatin1String(field), QString::fromUtf8(caption));
    for (QAction *a : {actAdd, actEdit, actDelete, actRefresh})
        a->setVisible(false);
    for (QAction *a : tbMain->actions())
        if (a->isSeparator()) { // it parted the hidden commands from the rest
            a->setVisible(false);
            break;
        }

    cbRodzaj = new QComboBox(this);
    cbRodzaj->setObjectName(QStringLiteral("cbRodzaj"));
    cbRodzaj->addItems(Terminarz::listEntries());
    cbRodzaj->setCurrentIndex(0);
    cbRodzaj->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblTermin = new QLabel(QStringLiteral("  Termin realizacji: "), this);
    lblTermin->setObjectName(QStringLiteral("lblTermin"));
    edDni = new QSpinBox(this);
    edDni->setObjectName(QStringLiteral("edDni"));
    edDni->setRange(0, 3650);
    edDni->setValue(0);
    lblTermin->setBuddy(edDni);
    lblDni = new QLabel(QStringLiteral(" dni "), this);
    lblDni->setObjectName(QStringLiteral("lblDni"));
    btnPokaz = new QPushButton(QStringLiteral("Pokaż"), this);
    btnPokaz->setObjectName(QStringLiteral("btnPokaz"));
    btnPokaz->setAutoDefault(false);
    connect(btnPokaz, &QPushButton::clicked, this, [this] { RunGuarded([this] { Pokaz(); }); });

    QAction *first = tbMain->actions().isEmpty() ? nullptr : tbMain->actions().first();
    for (QWidget *w : {static_cast<QWidget *>(cbRodzaj), static_cast<QWidget *>(lblTermin),
                       static_cast<QWidget *>(edDni), static_cast<QWidget *>(lblDni), static_cast<QWidget *>(btnPokaz)})
        tbMain->insertWidget(first, w);
    tbMain->insertSeparator(first);

    actEksport = CreateAction("actEksport", QStringLiteral("Eksport do kalendarza (.ics)"),
                              QStringLiteral("Zapisuje terminy z listy i wpisy kalendarza w pliku iCalendar"));
    connect(actEksport, &QAction::triggered, this, [this] { RunGuarded([this] { actEksportExecute(); }); });
    InsertToolAction(actEksport);

    setQuery(Terminarz::query(0), Terminarz::params(m_entityID, 0, Terminarz::todayMinus(0)));
}

TfrmTerminarzDokumentacjaPracownicza::~TfrmTerminarzDokumentacjaPracownicza()
{
    try {
        SettingsStore::setInteger(Settings::TerminarzDni, edDni->value());
    } catch (const std::exception &) {
        // a settings store that cannot be written keeps the old number of days
    }
}

void TfrmTerminarzDokumentacjaPracownicza::setQuery(const QString &sql, const NamedParams &params)
{
    SetListQuery(sql);
    m_params = params;
    for (const auto &[name, value] : params)
        SetListParam(name, value);
}

void TfrmTerminarzDokumentacjaPracownicza::FormShow()
{
    if (SettingsStore::valueExists(QLatin1String(Settings::ProgramKey), QLatin1String(Settings::TerminarzDni)))
        edDni->setValue(SettingsStore::integer(Settings::TerminarzDni));
    const int before = SettingsStore::integer(Settings::KalendarzBefore);
    setQuery(Terminarz::query(cbRodzaj->currentIndex()),
             Terminarz::params(m_entityID, edDni->value(), Terminarz::todayMinus(before)));
    TfrmBaseGridWindow::FormShow(); // opens the list: "Pokaż" once
    connect(cbRodzaj, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { Pokaz(); }); });
}

void TfrmTerminarzDokumentacjaPracownicza::Pokaz()
{
    const int before = SettingsStore::integer(Settings::KalendarzBefore);
    setQuery(Terminarz::query(cbRodzaj->currentIndex()),
             Terminarz::params(m_entityID, edDni->value(), Terminarz::todayMinus(before)));
    if (!IsOpen()) {
        OpenList();
        return;
    }
    runListQuery();
    SetCurrentRow(0);
    UpdateRecordCount();
}

void TfrmTerminarzDokumentacjaPracownicza::runListQuery()
{
    try {
        TfrmBaseGridWindow::runListQuery();
    } catch (const DatabaseError &e) {
        messages().error(this,
                         QStringLiteral("Niepowodzenie wykonania zapytania. Komunikat: \r\n") + e.message()
                             + QStringLiteral("\r\nZapytanie:\r\n") + ListQuery());
        // The list stays as it was, and so does the query it shows.
        if (!m_shownQuery.isEmpty())
            setQuery(m_shownQuery, m_shownParams);
        return;
    }
    m_shownQuery = ListQuery();
    m_shownParams = m_params;
    for (const auto &[field, caption] : columns)
        Model()->setCaption(Model()->fieldIndex(QLatin1String(field)), QString::fromUtf8(caption));
    // Printouts run the listed query as one text on the print library's own connection.
    SqlQueryWydrukBool = true;
    SqlQueryWydrukText = inlineParameters(m_shownQuery, m_shownParams);
}

bool TfrmTerminarzDokumentacjaPracownicza::ExportIcs(const QString &fileName)
{
    QList<ICalendar::Event> events;
    const int person = Model()->fieldIndex(QStringLiteral("IMIE_NAZWISKO"));
    const int kind = Model()->fieldIndex(QStringLiteral("RODZAJ"));
    const int date = Model()->fieldIndex(QStringLiteral("DATA"));
    for (int row = 0; row < RowCount(); ++row) {
        ICalendar::Event e;
        const QString who = Model()->value(row, person).toString();
        const QString what = Model()->value(row, kind).toString();
        e.date = Model()->value(row, date).toDate();
        if (!e.date.isValid())
            continue;
        const QByteArray key =
            QStringLiteral("%1|%2|%3|%4").arg(m_entityID).arg(who, what, e.date.toString(Qt::ISODate)).toUtf8();
        e.uid = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(32))
            + QStringLiteral("@terminarz.ochronix");
        e.summary = who.isEmpty() || who == QLatin1String("-") ? what : what + QStringLiteral(" – ") + who;
        e.description =
            QStringLiteral("Pracownik: %1\nRodzaj: %2\nTermin: %3").arg(who, what, Format::dateText(e.date));
        e.category = QStringLiteral("Terminarz BHP");
        events << e;
    }
    // The user's own entries of the listed days.
    const QDate begin = m_shownParams.isEmpty() ? QDate::currentDate() : paramValue(m_shownParams, "TODAY").toDate();
    const int days = m_shownParams.isEmpty() ? edDni->value() : paramValue(m_shownParams, "DNI").toInt();
    for (const KalendarzEntry &entry :
         KalendarzStore::load(Database(), UserID(), begin, QDate::currentDate().addDays(days))) {
        ICalendar::Event e;
        e.uid = entry.ident + QStringLiteral("@kalendarz.ochronix");
        e.start = QDateTime(entry.date, entry.start);
        e.end = QDateTime(entry.date, entry.stop);
        const QString firstLine = entry.message.section(QLatin1Char('\n'), 0, 0).trimmed();
        e.summary = firstLine.isEmpty() ? QStringLiteral("Kalendarz") : firstLine;
        e.description = entry.message;
        e.category = QStringLiteral("Kalendarz");
        e.important = entry.alarm;
        events << e;
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(ICalendar::write(events, QDateTime::currentDateTimeUtc())) < 0
        || !file.commit()) {
        messages().error(this,
                         QStringLiteral("Nie można zapisać pliku \"%1\".\r\n%2").arg(fileName, file.errorString()));
        return false;
    }
    return true;
}

void TfrmTerminarzDokumentacjaPracownicza::actEksportExecute()
{
    const QString fileName =
        Environment::chooseSaveFile(this, QStringLiteral("Eksport do kalendarza"), QStringLiteral("terminarz.ics"),
                                    QStringLiteral("Kalendarz iCalendar (*.ics)"));
    if (fileName.isEmpty())
        return;
    if (ExportIcs(fileName))
        Desktop::fileWritten(this, fileName);
}

} // namespace Ochronix
