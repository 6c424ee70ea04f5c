// The desktop calendar panel, the deadline overview (list, printout, iCalendar export) and the
// calendar window with its entry dialog, on a real database.

#include "core/settingsstore.h"
#include "app/shell/desktopcalendar.h"
#include "app/shell/frmkalendarz.h"
#include "app/shell/frmkalendarzedit.h"
#include "app/shell/frmmain.h"
#include "app/shell/frmterminarz.h"
#include "app/shell/frmterminarzdokumentacjapracownicza.h"
#include "app/shell/kalendarzviews.h"
#include "app/shell/terminarzqueries.h"
#include "druk/engine/komponentywydrukowform.h"
#include "druk/export/exporter.h"
#include "framework/fields.h"
#include "framework/formats.h"
#include "framework/recordlistmodel.h"
#include "tests/app/shelltestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTabWidget>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QUuid>

#include <memory>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

QDate today()
{
    return QDate::currentDate();
}

/// The panel's headings ("H:...") and persons ("P:..."), in order.
QStringList headingsAndPersons(const TDesktopKalendarz &panel)
{
    QStringList lines;
    for (const TDesktopKalendarz::Line &line : panel.Lines())
        if (line.kind == QLatin1String("heading"))
            lines << QStringLiteral("H:") + line.text;
        else if (line.kind == QLatin1String("person"))
            lines << QStringLiteral("P:") + line.text;
    return lines;
}

/// One VEVENT (or the calendar itself) of an iCalendar file: property name -> unescaped value.
using Properties = QMultiMap<QString, QString>;

QString unescapeText(const QString &value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            out += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : next;
        } else {
            out += value.at(i);
        }
    }
    return out;
}

} // namespace

class TestCalendar : public ShellTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_other = 0;
    int m_admin = 0;

    int entity(const QString &name)
    {
        const int id = db().nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
        sql(QStringLiteral(
                "INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA) VALUES (:ID, :NAZWA)"),
            {{"ID", id}, {"NAZWA", name}});
        return id;
    }

    int employee(int entityID, const QString &last, const QString &first)
    {
        const int id = db().nextKey(QStringLiteral("PRACOWNIK"));
        sql(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIK, ID_PODMIOT_GOSPODARCZY, NAZWISKO, IMIE) VALUES (:ID, "
                           ":E, :N, :I)"),
            {{"ID", id}, {"E", entityID}, {"N", last}, {"I", first}});
        return id;
    }

    /// One deadline of a category (0..7) due `days` from today; `what` is the category's own
    /// kind column (examination, vaccination, training ...).
    void due(int entityID, int category, int days, const QString &last, const QString &first, const QString &what)
    {
        const QDate date = today().addDays(days);
        switch (category) {
        case 0:
            sql(QStringLiteral("INSERT INTO BADANIA_PROFILAKTYCZNE (ID_PRACOWNIK, RODZAJ_BADAN, "
                               "DATA_KOLEJNEGO_BADANIA) VALUES (:P, :R, :D)"),
                {{"P", employee(entityID, last, first)}, {"R", what}, {"D", date}});
            break;
        case 1:
            sql(QStringLiteral("INSERT INTO BADANIA_SPEC_WYKONANE (ID_PRACOWNIK, BADANIA_SPEC, DATA_BADANIA_KOLEJNEGO) "
                               "VALUES (:P, :R, :D)"),
                {{"P", employee(entityID, last, first)}, {"R", what}, {"D", date}});
            break;
        case 2: {
            // A participant keeps names of its own; it is linked to no employee.
            const int training = db().nextKey(QStringLiteral("BHP_SZKOLENIA"));
            sql(QStringLiteral("INSERT INTO BHP_SZKOLENIA (ID_BHP_SZKOLENIA, ID_PODMIOT_GOSPODARCZY, RODZAJ_SZKOLENIA) "
                               "VALUES (:ID, :E, :R)"),
                {{"ID", training}, {"E", entityID}, {"R", what}});
            sql(QStringLiteral("INSERT INTO BHP_SZKOLENIA_UCZESTN (ID_BHP_SZKOLENIA, NAZWISKO, IMIE, "
                               "DATA_NAST_SZKOLENIA) VALUES (:S, :N, :I, :D)"),
                {{"S", training}, {"N", last}, {"I", first}, {"D", date}});
            break;
        }
        case 3:
            sql(QStringLiteral("INSERT INTO REJESTR_SZCZEPIEN (ID_PRACOWNIK, RODZAJ_SZCZEPIEN, DATA_WAZNOSCI) VALUES "
                               "(:P, :R, :D)"),
                {{"P", employee(entityID, last, first)}, {"R", what}, {"D", date}});
            break;
        case 4: {
            const int kind = db().nextKey(QStringLiteral("SZKOLENIA_BADAN_SPEC"));
            sql(QStringLiteral("INSERT INTO SZKOLENIA_BADAN_SPEC (ID_SZKOLENIA_BADAN_SPEC, NAZWA) VALUES (:ID, :N)"),
                {{"ID", kind}, {"N", what}});
            sql(QStringLiteral("INSERT INTO REJESTR_SZKOLENIA_KWALIF (ID_PRACOWNIK, ID_SZKOLENIA_BADAN_SPEC, "
                               "DATA_WAZNOSCI) VALUES (:P, :K, :D)"),
                {{"P", employee(entityID, last, first)}, {"K", kind}, {"D", date}});
            break;
        }
        default: {
            const char *tables[] = {"REJESTR_INSTAL_ODGROM", "REJESTR_OCHRON_PRZECIW", "REJESTR_PRZEGLAD_GASNIC"};
            sql(QStringLiteral("INSERT INTO %1 (ID_PODMIOT_GOSPODARCZY, TERMIN_NAST_POM) VALUES (:E, :D)")
                    .arg(QLatin1String(tables[category - 5])),
                {{"E", entityID}, {"D", date}});
        }
        }
    }

    QString entry(int userID, const QDate &date, const QTime &start, const QTime &stop, const QString &message,
                  bool alarm = false)
    {
        const QString ident = QUuid::createUuid().toString(QUuid::WithoutBraces);
        sql(QStringLiteral(
                "INSERT INTO KALENDARZ (IDENT, ID_UZYTKOWNIKA, EVENT_DATE, START_TIME, STOP_TIME, MESSAGE, ALARM) "
                "VALUES (:IDENT, :U, :D, :S, :E, :M, :A)"),
            {{"IDENT", ident},
             {"U", userID},
             {"D", date},
             {"S", start},
             {"E", stop},
             {"M", message},
             {"A", alarm ? 1 : 0}});
        return ident;
    }

    int storedEntries() { return scalar(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ")).toInt(); }

    std::unique_ptr<TfrmKalendarz> calendarWindow(int userID = -1)
    {
        auto window = std::make_unique<TfrmKalendarz>(db(), userID < 0 ? m_admin : userID, m_entity);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }

    std::unique_ptr<TfrmTerminarzDokumentacjaPracownicza> deadlineList()
    {
        auto list =
            std::make_unique<TfrmTerminarzDokumentacjaPracownicza>(db(), m_admin, m_entity, TModeType::mtNormal);
        list->show();
        return list;
    }

    /// A dialog handler filling the entry dialog and clicking "OK"; the result is what the
    /// dialog closed with (a refused "OK" leaves it open: Rejected for the script).
    static ScriptedDesktop::Handler fillEntry(const QTime &from, const QTime &to, const QString &text, bool important,
                                              KalendarzEntry *opened = nullptr)
    {
        return [=](QDialog &dialog) {
            auto *edit = qobject_cast<TfrmKalendarzEdit *>(&dialog);
            if (!edit)
                return int(QDialog::Rejected);
            edit->show(); // loads the entry
            if (opened) {
                opened->date = edit->dtData->date();
                opened->start = edit->dtCzasOd->time();
                opened->stop = edit->dtCzasDo->time();
                opened->message = edit->memOpis->toPlainText();
                opened->alarm = edit->cbWazne->isChecked();
                opened->ident = edit->Entry().ident;
            }
            if (!edit->btnOK->isEnabled())
                return int(QDialog::Rejected);
            edit->dtCzasOd->setTime(from);
            edit->dtCzasDo->setTime(to);
            edit->memOpis->setPlainText(text);
            edit->cbWazne->setChecked(important);
            edit->btnOK->click();
            const int result = edit->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
            edit->hide();
            return result;
        };
    }

private Q_SLOTS:
    void init()
    {
        ShellTestCase::init();
        m_entity = entity(QStringLiteral("Zakład testowy"));
        m_other = entity(QStringLiteral("Inny zakład"));
        m_admin = scalar(QStringLiteral("SELECT ID_UZYTKOWNICY FROM UZYTKOWNICY WHERE LOGIN = 'admin'")).toInt();
        QVERIFY(m_admin > 0);
    }

    // --- Deadlines: the panel and "Wszystkie" --------------------------------------------------

    void deadlineEdgeCases_data()
    {
        QTest::addColumn<bool>("shown"); // "showKalendarz"
        QTest::addColumn<int>("before"); // "KalendarzBefore"
        QTest::addColumn<QStringList>("dues"); // category;days;last;first;kind[;other entity]
        QTest::addColumn<QStringList>("panel"); // headings and persons on the panel
        QTest::addColumn<int>("all"); // rows of "Wszystkie" (-1: not asked)

        const QString bp = QStringLiteral("H:Badania profilaktyczne");
        QTest::newRow("examination due in exactly 7 days is listed")
            << true << 0 << QStringList{"0;7;Kowalski;Jan;okresowe"} << QStringList{bp, "P:Kowalski Jan"} << 1;
        QTest::newRow("one due in 8 days is not")
            << true << 0 << QStringList{"0;8;Kowalski;Jan;okresowe"} << QStringList{} << 0;
        QTest::newRow("one due yesterday is not")
            << true << 0 << QStringList{"0;-1;Kowalski;Jan;okresowe"} << QStringList{} << 0;
        QTest::newRow("KalendarzBefore 3 lists a vaccination expired 2 days ago")
            << true << 3 << QStringList{"3;-2;Nowak;Anna;WZW typu B"}
            << QStringList{"H:Rejestr szczepień", "P:Nowak Anna"} << 1;
        QTest::newRow("KalendarzBefore 3 does not list one expired 4 days ago")
            << true << 3 << QStringList{"3;-4;Nowak;Anna;WZW typu B"} << QStringList{} << 0;
        QTest::newRow("training participant without an employee under its own name")
            << true << 0 << QStringList{"2;3;Wiśniewska;Ewa;Szkolenie okresowe"}
            << QStringList{"H:Rejestr szkoleń w dziedzinie BHP", "P:Wiśniewska Ewa"} << 1;
        QTest::newRow("a category without due items has no heading")
            << true << 0 << QStringList{"0;2;Kowalski;Jan;okresowe", "7;30;-;-;-"} << QStringList{bp, "P:Kowalski Jan"}
            << 1;
        QTest::newRow("identical rows of two categories are listed once in Wszystkie")
            << true << 0 << QStringList{"2;3;Nowak;Anna;Szkolenie: Wózki", "4;3;Nowak;Anna;Wózki"}
            << QStringList{"H:Rejestr szkoleń w dziedzinie BHP", "P:Nowak Anna", "H:Rejestr szkoleń kwalifikacyjnych",
                           "P:Nowak Anna"}
            << 1;
        QTest::newRow("another entity's deadlines are not listed")
            << true << 0 << QStringList{"0;2;Obcy;Adam;okresowe;other", "5;2;-;-;-;other"} << QStringList{} << 0;
        QTest::newRow("all eight categories in their order")
            << true << 0
            << QStringList{"7;1;-;-;-",
                           "6;1;-;-;-",
                           "5;1;-;-;-",
                           "4;1;Ka;Ola;Spawanie",
                           "3;1;Lis;Piotr;Tężec",
                           "2;1;Mróz;Iga;Okresowe",
                           "1;1;Sowa;Jan;Audiometria",
                           "0;1;Bąk;Ewa;wstępne"}
            << QStringList{bp,
                           "P:Bąk Ewa",
                           "H:Badania specjalistyczne",
                           "P:Sowa Jan",
                           "H:Rejestr szkoleń w dziedzinie BHP",
                           "P:Mróz Iga",
                           "H:Rejestr szczepień",
                           "P:Lis Piotr",
                           "H:Rejestr szkoleń kwalifikacyjnych",
                           "P:Ka Ola",
                           "H:Rejestr pomiarów instalacji odgromowej",
                           "P:-",
                           "H:Rejestr pomiarów ochrony przeciwporażeniowej",
                           "P:-",
                           "H:Rejestr przeglądów gaśnic",
                           "P:-"}
            << 8;
        QTest::newRow("a hidden panel runs no query")
            << false << 0 << QStringList{"0;1;Kowalski;Jan;okresowe"} << QStringList{} << -1;
    }

    void deadlineEdgeCases()
    {
        QFETCH(bool, shown);
        QFETCH(int, before);
        QFETCH(QStringList, dues);
        QFETCH(QStringList, panel);
        QFETCH(int, all);

        SettingsStore::setBoolean(Settings::ShowKalendarz, shown);
        SettingsStore::setInteger(Settings::KalendarzBefore, before);
        SettingsStore::setInteger(Settings::KalendarzAfter, 7);
        SettingsStore::setInteger(Settings::TerminarzDni, 7);
        for (const QString &d : dues) {
            const QStringList f = d.split(QLatin1Char(';'));
            due(f.size() > 5 ? m_other : m_entity, f[0].toInt(), f[1].toInt(), f[2], f[3], f[4]);
        }

        TDesktopKalendarz desktop;
        if (!shown)
            db().close(); // any query would fail now
        desktop.LoadKalendarz(db(), m_admin, m_entity);
        QCOMPARE(desktop.isHidden(), !shown);
        QCOMPARE(headingsAndPersons(desktop), panel);

        if (all >= 0) {
            auto list = deadlineList();
            list->cbRodzaj->setCurrentIndex(Terminarz::all());
            QCOMPARE(list->cbRodzaj->currentText(), QStringLiteral("Wszystkie"));
            QCOMPARE(list->RowCount(), all);
            QVERIFY(msgs().shown.isEmpty());
        }
    }

    // "Wszystkie" lists the soonest deadline first, then by person.
    void allCategoriesByDateThenName()
    {
        SettingsStore::setInteger(Settings::KalendarzAfter, 14);
        due(m_entity, 0, 5, QStringLiteral("Adamski"), QStringLiteral("Jan"), QStringLiteral("okresowe"));
        due(m_entity, 3, 1, QStringLiteral("Zieliński"), QStringLiteral("Ewa"), QStringLiteral("Tężec"));
        due(m_entity, 1, 5, QStringLiteral("Bąk"), QStringLiteral("Ola"), QStringLiteral("Okulistyczne"));
        due(m_entity, 7, 3, QString(), QString(), QString());
        auto list = deadlineList();
        list->edDni->setValue(14);
        list->cbRodzaj->setCurrentIndex(Terminarz::all());
        QStringList persons;
        for (int row = 0; row < list->RowCount(); ++row)
            persons << list->Model()->text(row, list->Model()->fieldIndex(QStringLiteral("IMIE_NAZWISKO"))).trimmed();
        QCOMPARE(persons,
                 (QStringList{QStringLiteral("Zieliński Ewa"), QStringLiteral("-"), QStringLiteral("Adamski Jan"),
                              QStringLiteral("Bąk Ola")}));
    }

    void panelBlocksThenEntries()
    {
        SettingsStore::setInteger(Settings::KalendarzAfter, 14);
        due(m_entity, 0, 1, QStringLiteral("Adamski"), QStringLiteral("Jan"), QStringLiteral("okresowe"));
        due(m_entity, 0, 2, QStringLiteral("Zieliński"), QStringLiteral("Jan"), QStringLiteral("okresowe"));
        due(m_entity, 3, 5, QStringLiteral("Nowak"), QStringLiteral("Anna"), QStringLiteral("Tężec"));
        entry(m_admin, today().addDays(3), QTime(9, 0), QTime(10, 0), QStringLiteral("Posiedzenie komisji bhp"));
        entry(m_admin, today().addDays(15), QTime(9, 0), QTime(10, 0), QStringLiteral("Za dwa tygodnie"));
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (ID_UZYTKOWNICY, LOGIN) VALUES (777, 'inny')"));
        entry(777, today(), QTime(9, 0), QTime(10, 0), QStringLiteral("Cudzy wpis"));

        TDesktopKalendarz desktop;
        desktop.LoadKalendarz(db(), m_admin, m_entity);
        QStringList kinds;
        for (const TDesktopKalendarz::Line &line : desktop.Lines())
            kinds << line.kind;
        // A rule between two rows of a block, none after the last; each entry ends with a rule.
        QCOMPARE(kinds,
                 QStringList({"heading", "person", "kind", "date", "rule", "person", "kind", "date", "heading",
                              "person", "kind", "date", "entryDate", "entryMessage", "rule"}));
        const QList<TDesktopKalendarz::Line> lines = desktop.Lines();
        QCOMPARE(lines[2].text, QStringLiteral("Badania profilaktyczne: okresowe"));
        QCOMPARE(lines[10].text, QStringLiteral("Szczepienie: Tężec"));
        QCOMPARE(lines[11].text, Format::dateText(today().addDays(5)));
        QCOMPARE(lines[12].text, Format::dateText(today().addDays(3)));
        QCOMPARE(lines[13].text, QStringLiteral("Posiedzenie komisji bhp"));
        QCOMPARE(QSet<QString>({lines[1].text, lines[5].text}), QSet<QString>({"Adamski Jan", "Zieliński Jan"}));

        // Reloading rebuilds the panel instead of appending to it.
        desktop.LoadKalendarz(db(), m_admin, m_entity);
        QCOMPARE(desktop.Lines().size(), lines.size());
    }

    void panelWrapsLongLinesAtItsWidth()
    {
        const QString longKind = QStringLiteral("Audiometria tonalna, badanie okulistyczne z oceną widzenia "
                                                "zmierzchowego i badanie neurologiczne kierowców wózków");
        due(m_entity, 1, 1, QStringLiteral("Kowalski"), QStringLiteral("Jan"), longKind);
        TDesktopKalendarz desktop;
        desktop.resize(236, 400);
        desktop.show();
        desktop.LoadKalendarz(db(), m_admin, m_entity);
        desktop.doItemsLayout();
        const QAbstractItemModel *lines = desktop.model();
        QCOMPARE(lines->rowCount(), 4); // heading, person, kind, date
        QCOMPARE(lines->index(2, 0).data().toString(), QStringLiteral("Badania specjalistyczne: ") + longKind);
        auto rect = [&](int row) { return desktop.visualRect(lines->index(row, 0)); };
        // The long kind takes several lines, each within the panel; nothing scrolls sideways.
        QVERIFY2(rect(2).height() > 2 * rect(3).height(), qPrintable(QString::number(rect(2).height())));
        QVERIFY(rect(2).right() <= desktop.viewport()->width());
        QVERIFY(rect(3).top() >= rect(2).bottom());
        QCOMPARE(desktop.horizontalScrollBar()->maximum(), 0);
        // A wider panel wraps it into fewer lines.
        const int narrow = rect(2).height();
        desktop.resize(700, 400);
        desktop.doItemsLayout();
        QVERIFY(rect(2).height() < narrow);
        QVERIFY(!desktop.grab().isNull());
    }

    void panelKeepsWhatWasAppendedBeforeAFailure()
    {
        due(m_entity, 0, 1, QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("okresowe"));
        sql(QStringLiteral("DROP TABLE REJESTR_PRZEGLAD_GASNIC"));
        TDesktopKalendarz desktop;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, desktop.LoadKalendarz(db(), m_admin, m_entity));
        QCOMPARE(headingsAndPersons(desktop), QStringList({"H:Badania profilaktyczne", "P:Kowalski Jan"}));
    }

    // --- The deadline list ---------------------------------------------------------------------

    void deadlineListTakesAndStoresItsDays()
    {
        SettingsStore::setInteger(Settings::TerminarzDni, 30);
        due(m_entity, 0, 20, QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("okresowe"));
        due(m_entity, 3, 5, QStringLiteral("Nowak"), QStringLiteral("Anna"), QStringLiteral("Tężec"));
        {
            auto list = deadlineList();
            QCOMPARE(list->cbRodzaj->count(), 11);
            QCOMPARE(list->cbRodzaj->currentText(), QStringLiteral("Badanie profilaktyczne"));
            QCOMPARE(list->edDni->value(), 30);
            QVERIFY(list->IsOpen());
            QCOMPARE(list->RowCount(), 1);
            QCOMPARE(list->CurrentValue(QStringLiteral("IMIE_NAZWISKO")).toString(), QStringLiteral("Kowalski Jan"));
            QCOMPARE(list->CurrentValue(QStringLiteral("DATA")).toDate(), today().addDays(20));
            for (QAction *hidden : {list->actAdd, list->actEdit, list->actDelete, list->actRefresh})
                QVERIFY(!hidden->isVisible());
            QStringList captions;
            for (int c = 0; c < list->Model()->columnCount(); ++c)
                captions << list->Model()->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(captions, QStringList({"Pracownik", "Rodzaj", "Data"}));

            // Choosing a category shows it at once; "Pokaż" takes the days.
            list->cbRodzaj->setCurrentIndex(3);
            QCOMPARE(list->RowCount(), 1);
            QCOMPARE(list->CurrentValue(QStringLiteral("RODZAJ")).toString(), QStringLiteral("Szczepienie: Tężec"));
            list->edDni->setValue(4);
            list->btnPokaz->click();
            QCOMPARE(list->RowCount(), 0);
        }
        QCOMPARE(SettingsStore::integer(Settings::TerminarzDni), 4);
    }

    void failingDeadlineQueryKeepsTheList()
    {
        SettingsStore::setInteger(Settings::TerminarzDni, 7);
        due(m_entity, 0, 1, QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("okresowe"));
        auto list = deadlineList();
        QCOMPARE(list->RowCount(), 1);
        sql(QStringLiteral("DROP TABLE BHP_SZKOLENIA_UCZESTN"));
        list->cbRodzaj->setCurrentIndex(2);
        QCOMPARE(msgs().shown.size(), 1);
        const QString text = msgs().lastText();
        QVERIFY2(text.startsWith(QStringLiteral("Niepowodzenie wykonania zapytania. Komunikat: \r\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("BHP_SZKOLENIA_UCZESTN")));
        QVERIFY(text.endsWith(QStringLiteral("\r\nZapytanie:\r\n") + Terminarz::query(2)));
        // The list stays as it was, also when it is refreshed.
        QCOMPARE(list->RowCount(), 1);
        QCOMPARE(list->CurrentValue(QStringLiteral("IMIE_NAZWISKO")).toString(), QStringLiteral("Kowalski Jan"));
        list->RefreshData();
        QCOMPARE(list->RowCount(), 1);
        QCOMPARE(msgs().shown.size(), 1);
    }

    void printoutListsTheShownDeadlines()
    {
        SettingsStore::setInteger(Settings::TerminarzDni, 10);
        due(m_entity, 0, 1, QStringLiteral("O'Brien"), QStringLiteral("Jan"), QStringLiteral("okresowe"));
        due(m_entity, 0, 9, QStringLiteral("Żółkiewska"), QStringLiteral("Łucja"), QStringLiteral("kontrolne"));
        due(m_entity, 0, 11, QStringLiteral("Późny"), QStringLiteral("Adam"), QStringLiteral("okresowe"));
        auto list = deadlineList();
        QCOMPARE(list->RowCount(), 2);
        QVERIFY(list->SqlQueryWydrukBool);
        const QString text = list->SqlQueryWydrukText;
        QVERIFY(!text.contains(QStringLiteral(":DNI")) && !text.contains(QStringLiteral(":TODAY")));
        QSqlQuery q = execSql(db(), text);
        int rows = 0;
        while (q.next())
            ++rows;
        QCOMPARE(rows, 2);

        // The template registered for the list prints exactly those rows.
        const QString bin = qEnvironmentVariable("OCHRONIX_BIN_DIR");
        Druk::TKomponentyWydrukowForm host(bin);
        bool listed = false;
        for (const Druk::TParametryWydruku &t : host.templatesFor(list->objectName()))
            listed = listed || t.Plik.endsWith(QStringLiteral("Terminarz - lista terminów.fr3"));
        QVERIFY(listed);
        Druk::DatabaseSettings settings;
        settings.databaseName = database().databaseName();
        settings.params = buildConnectionParams(database().userName(), database().password());
        host.setDatabase(settings);
        host.setSql(text);
        const Druk::Document document = host.prepare(QStringLiteral("Terminarz - lista terminów.fr3"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("terminarz.txt"));
        Druk::exporterFor(QStringLiteral("txt"))->write(document, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString printed = QString::fromUtf8(file.readAll());
        QVERIFY2(printed.contains(QStringLiteral("O'Brien Jan")), qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("Żółkiewska Łucja")));
        QVERIFY(!printed.contains(QStringLiteral("Późny")));
        QVERIFY(printed.contains(QStringLiteral("Liczba terminów: 2")));
    }

    void icsExportParsesBack()
    {
        SettingsStore::setInteger(Settings::TerminarzDni, 10);
        due(m_entity, 0, 2, QStringLiteral("Kowalska-Nowak"), QStringLiteral("Zofia"),
            QStringLiteral("okres.;kontr,pilne"));
        due(m_entity, 7, 3, QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"));
        const QString message = QStringLiteral("Przegląd gaśnic, hydrantów; sprawdzić C:\\BHP\\gaśnice.xls\n"
                                               "Druga linia z polskimi znakami: zażółć gęślą jaźń, ŻÓŁĆ GĘŚLĄ JAŹŃ; "
                                               "i jeszcze trochę tekstu, żeby wiersz był dłuższy niż 75 oktetów.");
        entry(m_admin, today().addDays(1), QTime(8, 30), QTime(10, 15), message, true);
        entry(m_admin, today().addDays(40), QTime(8, 30), QTime(10, 15), QStringLiteral("Poza zakresem"));

        auto list = deadlineList();
        list->cbRodzaj->setCurrentIndex(Terminarz::all());
        QCOMPARE(list->RowCount(), 2);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("terminarz.ics"));
        desktop().chosenFiles << path;
        Environment::setSaveFileChooser([this](QWidget *, const QString &, const QString &, const QString &) {
            return desktop().chosenFiles.takeFirst();
        });
        list->actEksport->trigger();
        Environment::setSaveFileChooser({});
        // the user is told where the file went
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY(msgs().lastText().startsWith(QStringLiteral("Zapisano plik:\n")));
        QVERIFY(msgs().lastText().endsWith(QDir::toNativeSeparators(path)));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        QVERIFY(!utf8.hasError());
        QVERIFY(bytes.endsWith("\r\n"));
        // Physical lines: CRLF only, at most 75 octets, folded lines go on with one blank.
        const QList<QByteArray> physical = bytes.chopped(2).split('\n');
        QStringList logical;
        bool folded = false;
        for (const QByteArray &raw : physical) {
            QVERIFY2(raw.endsWith('\r') || &raw == &physical.last(), raw.constData());
            const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
            QVERIFY(!line.contains('\r'));
            QVERIFY2(line.size() <= 75, line.constData());
            QStringDecoder piece(QStringDecoder::Utf8); // folding never splits a character
            const QString decoded = piece(line);
            QVERIFY(!piece.hasError());
            if (line.startsWith(' ')) {
                logical.last() += QString::fromUtf8(line.mid(1));
                folded = true;
            } else {
                logical << QString::fromUtf8(line);
            }
        }
        QVERIFY(folded);
        QCOMPARE(logical.first(), QStringLiteral("BEGIN:VCALENDAR"));
        QCOMPARE(logical.last(), QStringLiteral("END:VCALENDAR"));
        QVERIFY(logical.contains(QStringLiteral("VERSION:2.0")));

        QList<Properties> events;
        for (const QString &line : std::as_const(logical)) {
            if (line == QLatin1String("BEGIN:VEVENT")) {
                events << Properties();
                continue;
            }
            if (events.isEmpty() || line == QLatin1String("END:VEVENT") || line.startsWith(QLatin1String("END:VCAL")))
                continue;
            const int colon = int(line.indexOf(QLatin1Char(':')));
            QVERIFY(colon > 0);
            events.last().insert(line.left(colon), unescapeText(line.mid(colon + 1)));
        }
        QCOMPARE(events.size(), 3); // two deadlines and the entry of the listed days
        QSet<QString> uids;
        for (const Properties &e : std::as_const(events)) {
            QVERIFY(e.contains(QStringLiteral("DTSTAMP")));
            uids.insert(e.value(QStringLiteral("UID")));
        }
        QCOMPARE(uids.size(), 3);

        const auto find = [&events](const QString &property, const QString &part) {
            for (const Properties &e : std::as_const(events))
                if (e.value(property).contains(part))
                    return e;
            return Properties();
        };
        const Properties exam = find(QStringLiteral("SUMMARY"), QStringLiteral("Kowalska-Nowak Zofia"));
        QCOMPARE(exam.value(QStringLiteral("DTSTART;VALUE=DATE")),
                 today().addDays(2).toString(QStringLiteral("yyyyMMdd")));
        QCOMPARE(exam.value(QStringLiteral("DTEND;VALUE=DATE")),
                 today().addDays(3).toString(QStringLiteral("yyyyMMdd")));
        QVERIFY(exam.value(QStringLiteral("SUMMARY"))
                    .startsWith(QStringLiteral("Badania profilaktyczne: okres.;kontr,pilne")));
        const Properties extinguishers = find(QStringLiteral("SUMMARY"), QStringLiteral("Przegląd gaśnic"));
        QCOMPARE(extinguishers.value(QStringLiteral("SUMMARY")), QStringLiteral("Przegląd gaśnic"));
        const Properties own = find(QStringLiteral("DESCRIPTION"), QStringLiteral("hydrantów"));
        QCOMPARE(own.value(QStringLiteral("DESCRIPTION")), message);
        QCOMPARE(own.value(QStringLiteral("SUMMARY")), message.section(QLatin1Char('\n'), 0, 0));
        const QString day = today().addDays(1).toString(QStringLiteral("yyyyMMdd"));
        QCOMPARE(own.value(QStringLiteral("DTSTART")), day + QStringLiteral("T083000"));
        QCOMPARE(own.value(QStringLiteral("DTEND")), day + QStringLiteral("T101500"));
        QCOMPARE(own.value(QStringLiteral("PRIORITY")), QStringLiteral("1"));

        // A file that cannot be written is reported.
        const int shown = msgs().shown.size();
        QVERIFY(!list->ExportIcs(dir.path()));
        QCOMPARE(msgs().shown.size(), shown + 1);
        QVERIFY(msgs().lastText().startsWith(QStringLiteral("Nie można zapisać pliku")));
    }

    // --- The calendar window -------------------------------------------------------------------

    void entryAddedChangedAndDeleted()
    {
        auto window = calendarWindow();
        QSignalSpy reloads(&KalendarzNotifier::instance(), &KalendarzNotifier::entriesChanged);
        window->dvDzien->SelectHours(9, 10);

        KalendarzEntry opened;
        desktop().handlers << fillEntry(QTime(9, 0), QTime(11, 0), QStringLiteral("Posiedzenie komisji bhp"), true,
                                        &opened);
        window->actDodaj->trigger();
        QCOMPARE(opened.date, today());
        QCOMPARE(opened.start, QTime(9, 0));
        QCOMPARE(opened.stop, QTime(11, 0));
        QCOMPARE(storedEntries(), 1);
        QSqlQuery q = sql(QStringLiteral(
            "SELECT IDENT, ID_UZYTKOWNIKA, EVENT_DATE, START_TIME, STOP_TIME, MESSAGE, ALARM FROM KALENDARZ"));
        QVERIFY(q.next());
        const QString ident = q.value(0).toString();
        QCOMPARE(ident, opened.ident);
        QVERIFY(!QUuid::fromString(ident).isNull());
        QCOMPARE(q.value(1).toInt(), m_admin);
        QCOMPARE(q.value(2).toDate(), today());
        QCOMPARE(q.value(3).toTime(), QTime(9, 0));
        QCOMPARE(q.value(4).toTime(), QTime(11, 0));
        QCOMPARE(q.value(5).toString(), QStringLiteral("Posiedzenie komisji bhp"));
        QCOMPARE(q.value(6).toInt(), 1);
        q.finish();
        QCOMPARE(reloads.count(), 1);
        QCOMPARE(window->Entries()->count(), 1);
        QCOMPARE(window->dvDzien->Items().size(), 1);
        QCOMPARE(window->dvDzien->SelectedEntry(), ident);

        // "&Popraw" opens the entry as stored and updates the same row.
        desktop().handlers << fillEntry(QTime(12, 0), QTime(13, 30), QStringLiteral("Komisja przełożona"), false,
                                        &opened);
        window->actPopraw->trigger();
        QCOMPARE(opened.ident, ident);
        QCOMPARE(opened.message, QStringLiteral("Posiedzenie komisji bhp"));
        QVERIFY(opened.alarm);
        QCOMPARE(storedEntries(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT MESSAGE FROM KALENDARZ WHERE IDENT = :I"), {{"I", ident}}).toString(),
                 QStringLiteral("Komisja przełożona"));
        QCOMPARE(scalar(QStringLiteral("SELECT ALARM FROM KALENDARZ")).toInt(), 0);
        QCOMPARE(window->Entries()->find(ident)->start, QTime(12, 0));
        QCOMPARE(window->Entries()->count(), 1);

        // "&Usuń" asks; No keeps the entry, Yes deletes it.
        msgs().answers << MessageService::Answer::No << MessageService::Answer::Yes;
        window->actUsun->trigger();
        QCOMPARE(msgs().shown.last().caption, QStringLiteral("Usuwanie"));
        QCOMPARE(msgs().shown.last().text, QStringLiteral("Usunąć pozycję ?"));
        QVERIFY(msgs().shown.last().question);
        QCOMPARE(storedEntries(), 1);
        QVERIFY(window->Entries()->find(ident));
        window->actUsun->trigger();
        QCOMPARE(storedEntries(), 0);
        QVERIFY(!window->Entries()->find(ident));
        QCOMPARE(window->dvDzien->Items().size(), 0);
        QVERIFY(!window->actPopraw->isEnabled());
    }

    void timeRangeIsRefused_data()
    {
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        QTest::newRow("Czas do before Czas od") << QTime(14, 0) << QTime(13, 0);
        QTest::newRow("empty range") << QTime(14, 0) << QTime(14, 0);
    }

    void timeRangeIsRefused()
    {
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        auto window = calendarWindow();
        desktop().handlers << fillEntry(from, to, QStringLiteral("Nie zapisze się"), false);
        window->actDodaj->trigger();
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown.last().caption, QStringLiteral("Błąd"));
        QCOMPARE(msgs().shown.last().text, QStringLiteral("Błędny zakres czasu"));
        QCOMPARE(msgs().shown.last().icon, MessageService::Icon::Warning);
        QCOMPARE(storedEntries(), 0);
        QCOMPARE(window->Entries()->count(), 0);
    }

    void refusedSaveShowsTheDatabaseMessage()
    {
        auto window = calendarWindow(424242); // an account deleted meanwhile: the foreign key refuses
        desktop().handlers << fillEntry(QTime(9, 0), QTime(10, 0), QStringLiteral("Wpis"), false);
        window->actDodaj->trigger();
        QCOMPARE(msgs().shown.size(), 2);
        QVERIFY(msgs().shown[0].text.startsWith(QStringLiteral("Komunikat o błędzie: \r\n")));
        QVERIFY2(msgs().shown[0].text.contains(QStringLiteral("FK_KALENDARZ_1")), qPrintable(msgs().shown[0].text));
        QCOMPARE(msgs().shown[1].text,
                 QStringLiteral("Wystąpił wyjątek w czasie zapisywania danych\r\nNie można zapisać danych."));
        QCOMPARE(storedEntries(), 0);
        QCOMPARE(window->Entries()->count(), 0);
    }

    void refusedDeleteKeepsTheEntry()
    {
        const QString ident = entry(m_admin, today(), QTime(10, 0), QTime(11, 0), QStringLiteral("Zostaje"));
        sql(QStringLiteral("CREATE EXCEPTION E_KALENDARZ 'Usuwanie wpisów zablokowane'"));
        sql(QStringLiteral(
            "CREATE TRIGGER TD_KALENDARZ FOR KALENDARZ BEFORE DELETE AS BEGIN EXCEPTION E_KALENDARZ; END"));
        auto window = calendarWindow();
        window->dvDzien->SelectEntry(ident);
        msgs().answers << MessageService::Answer::Yes;
        window->actUsun->trigger();
        QVERIFY2(msgs().lastText().contains(QStringLiteral("Usuwanie wpisów zablokowane")),
                 qPrintable(msgs().lastText()));
        QCOMPARE(storedEntries(), 1);
        QVERIFY(window->Entries()->find(ident));
        QCOMPARE(window->dvDzien->Items().size(), 1);
    }

    void viewsLoadEachEntryOnce()
    {
        const QDate d = today();
        const QDate nextMonth = QDate(d.year(), d.month(), 1).addMonths(1);
        const QDate previousMonth = QDate(d.year(), d.month(), 15).addMonths(-1);
        QStringList idents{
            entry(m_admin, d, QTime(8, 0), QTime(9, 0), QStringLiteral("Rano")),
            entry(m_admin, d, QTime(8, 30), QTime(12, 0), QStringLiteral("Równolegle"), true),
            entry(m_admin, d.addDays(7), QTime(8, 0), QTime(9, 0), QStringLiteral("Za tydzień")),
            entry(m_admin, nextMonth, QTime(8, 0), QTime(9, 0), QStringLiteral("Następny miesiąc")),
            entry(m_admin, previousMonth, QTime(8, 0), QTime(9, 0), QStringLiteral("Poprzedni miesiąc"))};
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (ID_UZYTKOWNICY, LOGIN) VALUES (777, 'inny')"));
        entry(777, d, QTime(8, 0), QTime(9, 0), QStringLiteral("Cudzy"));

        auto window = calendarWindow();
        for (const QDate &date : {nextMonth, d, previousMonth, d, nextMonth.addDays(3)})
            window->dtDzien->setDate(date); // the "Dzień" filter moves all views
        window->SetDate(d);
        QCOMPARE(window->wvTydzien->Date(), d);
        QCOMPARE(window->mvMiesiac->Date(), d);
        QCOMPARE(window->Entries()->count(), idents.size());
        for (TPlannerView *view :
             {static_cast<TPlannerView *>(window->dvDzien), static_cast<TPlannerView *>(window->wvTydzien),
              static_cast<TPlannerView *>(window->mvMiesiac)}) {
            view->resize(900, 800);
            QStringList shown;
            for (const TPlannerView::Item &item : view->Items())
                shown << item.ident;
            QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
            QVERIFY(shown.contains(idents[0]) && shown.contains(idents[1]));
        }
        // Two entries at the same time stand side by side in the day view.
        const QList<TPlannerView::Item> day = window->dvDzien->Items();
        QCOMPARE(day.size(), 2);
        QVERIFY(!day[0].rect.intersects(day[1].rect));
    }

    void importantEntriesAreMarked()
    {
        const QString plain = entry(m_admin, today(), QTime(8, 0), QTime(10, 0), QStringLiteral("Zwykły"));
        const QString important = entry(m_admin, today(), QTime(13, 0), QTime(15, 0), QStringLiteral("Pilny"), true);
        auto window = calendarWindow();
        window->dvDzien->resize(600, window->dvDzien->sizeHint().height());
        const QImage image = window->dvDzien->grab().toImage();
        const auto redPixels = [&image](const QRect &rect) {
            int red = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
                }
            return red;
        };
        QRect plainRect, importantRect;
        for (const TPlannerView::Item &item : window->dvDzien->Items())
            (item.ident == plain ? plainRect : importantRect) = item.rect;
        QVERIFY(importantRect.isValid() && plainRect.isValid());
        QVERIFY(redPixels(importantRect) > 20);
        QCOMPARE(redPixels(plainRect), 0);
    }

    void newEntryDefaults_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("firstHour"); // selected hour cells of the day view (-1: none)
        QTest::addColumn<int>("lastHour");
        QTest::addColumn<int>("selectedDay"); // days from Monday of the week selected in the week/month view
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("stop");

        QTest::newRow("selected hours") << 0 << 9 << 10 << -1 << QTime(9, 0) << QTime(11, 0);
        QTest::newRow("selected upwards") << 0 << 15 << 13 << -1 << QTime(13, 0) << QTime(16, 0);
        QTest::newRow("last hour of the day") << 0 << 23 << 23 << -1 << QTime(23, 0) << QTime(23, 59);
        QTest::newRow("day selected in the week view") << 1 << -1 << -1 << 2 << QTime() << QTime();
        QTest::newRow("day selected in the month view") << 2 << -1 << -1 << 9 << QTime() << QTime();
    }

    void newEntryDefaults()
    {
        QFETCH(int, page);
        QFETCH(int, firstHour);
        QFETCH(int, lastHour);
        QFETCH(int, selectedDay);
        QFETCH(QTime, start);
        QFETCH(QTime, stop);

        auto window = calendarWindow();
        const QDate day = QDate(2024, 3, 13); // a Wednesday
        window->SetDate(day);
        window->pcPlanner->setCurrentIndex(page);
        if (firstHour >= 0)
            window->dvDzien->SelectHours(firstHour, lastHour);
        const QDate monday = day.addDays(1 - day.dayOfWeek());
        if (selectedDay >= 0)
            window->CurrentView()->SelectDay(monday.addDays(selectedDay));
        const KalendarzEntry defaults = window->NewEntryDefaults();
        QCOMPARE(defaults.date, selectedDay >= 0 ? monday.addDays(selectedDay) : day);
        if (start.isValid()) {
            QCOMPARE(defaults.start, start);
            QCOMPARE(defaults.stop, stop);
        } else {
            // no selected cells: from now to now plus one hour
            QVERIFY(qAbs(defaults.start.secsTo(QTime::currentTime())) < 120);
            QVERIFY(defaults.stop >= defaults.start);
        }
    }

    // --- In the main window ----------------------------------------------------------------------

    void mainWindowPanelAndWindows()
    {
        sql(QStringLiteral("DELETE FROM PODMIOT_GOSPODARCZY WHERE ID_PODMIOT_GOSPODARCZY = :E"), {{"E", m_other}});
        SettingsStore::setInteger(Settings::OstatniZaklad, m_entity);
        due(m_entity, 3, 1, QStringLiteral("Nowak"), QStringLiteral("Anna"), QStringLiteral("Tężec"));
        auto main = startMain();
        main->show();
        QCOMPARE(headingsAndPersons(*main->pnlKalendarz), QStringList({"H:Rejestr szczepień", "P:Nowak Anna"}));

        QVERIFY(main->OpenModule(QStringLiteral("frmKalendarz")));
        auto *calendar = qobject_cast<TfrmKalendarz *>(main->ModuleWindow(QStringLiteral("frmKalendarz"))->widget());
        QVERIFY(calendar);
        QCOMPARE(calendar->windowTitle(), QStringLiteral("Kalendarz"));
        desktop().handlers << fillEntry(QTime(9, 0), QTime(10, 0), QStringLiteral("Przegląd apteczek"), false);
        calendar->dvDzien->SelectHours(9, 9);
        calendar->actDodaj->trigger();
        // Saving the entry reloads the desktop at once.
        QVERIFY(main->pnlKalendarz->Lines().contains(
            TDesktopKalendarz::Line{QStringLiteral("entryMessage"), QStringLiteral("Przegląd apteczek")}));

        calendar->btnTerminy->click();
        QMdiSubWindow *overview = main->ModuleWindow(QStringLiteral("frmTerminarz"));
        QVERIFY(overview);
        auto *terminarz = qobject_cast<TfrmTerminarz *>(overview->widget());
        QVERIFY(terminarz);
        QCOMPARE(terminarz->windowTitle(), QStringLiteral("Terminarz"));
        QCOMPARE(terminarz->pcMain->tabText(0), QStringLiteral("Terminarz"));
        QCOMPARE(terminarz->frmTerminarzDokumentacjaPracownicza->windowTitle(),
                 QStringLiteral("Terminarz badań i szkoleń pracowniczych"));

        // Closing the calendar reloads the panel: an entry stored meanwhile shows up.
        entry(m_admin, today(), QTime(15, 0), QTime(16, 0), QStringLiteral("Dopisany z boku"));
        main->ModuleWindow(QStringLiteral("frmKalendarz"))->close();
        processDeferredDeletes();
        QVERIFY(!main->ModuleWindow(QStringLiteral("frmKalendarz")));
        QVERIFY(main->pnlKalendarz->Lines().contains(
            TDesktopKalendarz::Line{QStringLiteral("entryMessage"), QStringLiteral("Dopisany z boku")}));
        main->close();
    }
};

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
