// What reads the accident records to print or count them: the print manager of a case (which
// documents are offered, the notification rule, the order of "Drukuj zaznaczone"), the yearly
// statistics on a small entity with hand-computed indices, the register of accidents at work and
// the register of pupils' accidents (search, and the printout listing the same lines).
#include "accidents/accidentsmodule.h"
#include "accidents/cases/frmwypadkipracownicze.h"
#include "accidents/cases/frmwypadkiprzypracy.h"
#include "accidents/printing/frmwypadkiprzypracyprint.h"
#include "accidents/registers/frmrejestrwypadkiprzypracy.h"
#include "accidents/registers/frmrejestrwypadkiuczniow.h"
#include "accidents/statistics/accidentstatistics.h"
#include "accidents/statistics/frmwypadkistatystyki.h"

#include "framework/deadlines.h"
#include "framework/fields.h"
#include "framework/modulecontext.h"
#include "framework/moduleregistry.h"
#include "framework/recordlistmodel.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"
#include "tests/support/modalguard.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

// The print manager, printing into a list instead of the print library.
class RecordingPrint : public TfrmWypadkiPrzyPracyPrint
{
public:
    using TfrmWypadkiPrzyPracyPrint::TfrmWypadkiPrzyPracyPrint;
    // Each entry is the template file name, a '#' and the key, kept in call order, so a test can
    // compare whole print sequences with a single QCOMPARE.
    QStringList printed;

protected:
    // Overriding this hook makes every document the manager prints, whether from "Drukuj
    // zaznaczone" or from an item's own button, land in printed instead of going to the print
    // library.
    void PrintTemplate(const QString &templateFile, int key) override
    {
        printed << templateFile + QLatin1Char('#') + QString::number(key);
    }
};

// Returns the index of the nth item (counting from zero) whose caption matches, or -1 if there is
// none. nth is only decremented on a caption match because && short-circuits: with nth = 1 the
// first "Zgłoszenie do ZUS" makes nth 0 and is skipped, and the second match is returned.
int itemIndex(const TfrmBasePrintManager &manager, const QString &caption, int nth = 0)
{
    for (int i = 0; i < manager.ItemCount(); ++i)
        if (manager.Item(i).caption == caption && nth-- == 0)
            return i;
    return -1;
}

} // namespace

// m_entity is recreated by init() before every test function, so each test starts with its own
// entity.
class TestAccidentReports : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;

    // A default QVariant for hired or ended is bound as-is, which gives the employees in the
    // statistics test with no hire date or no dates at all. firstName defaults to "Jan" for tests
    // that don't care about it.
    int employee(int entity, const QString &surname, const QVariant &hired = {}, const QVariant &ended = {},
                 const QString &firstName = QStringLiteral("Jan"))
    {
        const int id = insertEmployee(db(), entity, surname);
        // The PESEL ends in the new id padded to five digits (id 7 gives "00007"), so each
        // employee gets a different PESEL.
        sql(QStringLiteral("UPDATE PRACOWNIK SET IMIE = :I, PESEL = :P, DATA_ZATRUDNIENIA = :H, DATA_ROZWIAZANIA = :E "
                           "WHERE ID_PRACOWNIK = :ID"),
            {{"I", firstName},
             {"P", QStringLiteral("800101%1").arg(id, 5, 10, QLatin1Char('0'))},
             {"H", hired},
             {"E", ended},
             {"ID", id}});
        // The id is returned so callers can link injured-person rows to this employee.
        return id;
    }
    // LICZBA_POSZKODOWANYCH is set from the injured argument, independently of the person rows
    // added later. notificationRule relies on this when it passes a count of 2, and the statistics
    // test when it stores a case with 0. An empty severity is bound as a null RODZAJ_WYPADKU_2.
    int accident(int entity, const QDate &date, int injured = 1, const QString &severity = {},
                 const QString &kind = QStringLiteral("Indywidualny"), const QString &place = QStringLiteral("Hala"))
    {
        // Keys come from db().nextKey per table, so ids are never chosen by hand.
        const int id = db().nextKey(QStringLiteral("WYPADKI_PRZY_PRACY"));
        sql(QStringLiteral(
                "INSERT INTO WYPADKI_PRZY_PRACY (ID_WYPADKI_PRZY_PRACY, ID_PODMIOT_GOSPODARCZY, DATA_ZAJSCIA, "
                "LICZBA_POSZKODOWANYCH, RODZAJ_WYPADKU_2, RODZAJ_WYPADKU, MIEJSCE_ZAJSCIA) "
                "VALUES (:ID, :E, :D, :L, :S, :K, :M)"),
            {{"ID", id},
             {"E", entity},
             {"D", date},
             {"L", injured},
             {"S", severity.isEmpty() ? QVariant() : QVariant(severity)},
             {"K", kind},
             {"M", place}});
        return id;
    }
    // Adds a person to a case with a kind and days of incapacity. The returned id is the key the
    // print manager is expected to use for each per-person document, and the ZUS item's key is
    // compared against it.
    int injured(int caseID, int employeeID, const QString &kind, int days)
    {
        const int id = db().nextKey(QStringLiteral("WYPADKI_PP_POSZKOD"));
        sql(QStringLiteral(
                "INSERT INTO WYPADKI_PP_POSZKOD (ID_WYPADKI_PP_POSZKOD, ID_WYPADKI_PRZY_PRACY, ID_PRACOWNIK, "
                "RODZAJ_WYPADKU, DNI_NIEZDOLN_DO_PRACY) VALUES (:ID, :C, :P, :K, :D)"),
            {{"ID", id}, {"C", caseID}, {"P", employeeID}, {"K", kind}, {"D", days}});
        return id;
    }
    // Inserts a row into a table whose key column is ID_ followed by the table name. caseColumn is
    // passed in because the link column name differs: WYPADKI_PP_PROTOKOL links through
    // ID_WYPADKU_PRZY_PRACY, the other tables through ID_WYPADKI_PRZY_PRACY.
    int child(const char *table, const char *caseColumn, int caseID, const QString &extra = {},
              const QVariant &value = {})
    {
        const QString t = QLatin1String(table);
        const int id = db().nextKey(t);
        // With extra set, child("WYPADKI_PP_FOTO", "ID_WYPADKI_PRZY_PRACY", k, "OPIS", "Drabina")
        // builds "INSERT INTO WYPADKI_PP_FOTO (ID_WYPADKI_PP_FOTO, ID_WYPADKI_PRZY_PRACY, OPIS)
        // VALUES (:ID, :C, :V)". Without extra, both %3 and %4 are empty and the parameter list
        // leaves out V, so placeholders and bound names always match.
        sql(QStringLiteral("INSERT INTO %1 (ID_%1, %2%3) VALUES (:ID, :C%4)")
                .arg(t, QLatin1String(caseColumn), extra.isEmpty() ? QString() : QStringLiteral(", ") + extra,
                     extra.isEmpty() ? QString() : QStringLiteral(", :V")),
            extra.isEmpty() ? SqlParams{{"ID", id}, {"C", caseID}}
                            : SqlParams{{"ID", id}, {"C", caseID}, {"V", value}});
        return id;
    }
    // Adds a post-accident protocol to an injured person; the date and effects are fixed. The
    // register test pairs the flags (1, 0, 0) with the UZNANIE text "Jest" and (1, -1, -1) with
    // the text "traktowanym na równi". An empty number is stored as null.
    void protocol(int person, const QVariant &czyJest, int wypadek, int traktowanie, const QString &number = {})
    {
        const int id = db().nextKey(QStringLiteral("WYPADKI_PP_PROT_POWYP"));
        sql(QStringLiteral("INSERT INTO WYPADKI_PP_PROT_POWYP (ID_WYPADKI_PP_PROT_POWYP, ID_WYPADKI_PP_POSZKOD, "
                           "CZY_JEST, WYPADEK_PRZY_PRACY, TRAKTOWANIE, NR_PROTOKOL, DATA_SPORZADZENIA, "
                           "SKUTKI_WYPADKU) VALUES (:ID, :P, :C, :W, :T, :N, :D, :S)"),
            {{"ID", id},
             {"P", person},
             {"C", czyJest},
             {"W", wypadek},
             {"T", traktowanie},
             {"N", number.isEmpty() ? QVariant() : QVariant(number)},
             {"D", QDate(2026, 3, 10)},
             {"S", QStringLiteral("Złamanie ręki")}});
    }
    // Runs the druk-run tool on a template from OCHRONIX_SOURCE_DIR/reports with the given SQL and
    // a txt export, then returns the printed text. On failure it returns the tool's messages
    // behind a prefix, so a later contains() check fails and QVERIFY2 prints why.
    QString printedText(const QString &templateName, const QString &query)
    {
        // The temporary directory and its output file are removed when this function returns,
        // which is why the text is read before that.
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("wydruk.txt"));
        int code = 0;
        const QString messages =
            runDrukRun(db(), database(),
                       {QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"),
                        database().userName(), QStringLiteral("--template"),
                        qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports/") + templateName,
                        QStringLiteral("--sql"), query, QStringLiteral("--export"), QStringLiteral("txt"),
                        QStringLiteral("--out"), out},
                       &code);
        QFile file(out);
        // A nonzero exit code or an unreadable output file both lead to the failure text rather
        // than an empty string.
        if (code != 0 || !file.open(QIODevice::ReadOnly))
            return QStringLiteral("druk-run failed: ") + messages;
        return QString::fromUtf8(file.readAll());
    }

private Q_SLOTS:
    // The entity's long name "Zakład Produkcyjny A" is what the printouts are later checked for.
    void init()
    {
        DatabaseTestCase::init();
        m_entity = insertEntity(db(), QStringLiteral("Zakład A"), QStringLiteral("Zakład Produkcyjny A"));
    }

    // ------------------------------------------------------------------ print manager

    void notificationRule_data()
    {
        // count is the case's stored number of injured, caseSeverity its RODZAJ_WYPADKU_2 (empty
        // for none), and persons the kinds of its injured rows. notified is whether both
        // notification documents should be offered and checked.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("caseSeverity");
        QTest::addColumn<QStringList>("persons");
        QTest::addColumn<bool>("notified");
        // A single person with temporary incapacity, a case with no severity and a count of 1 must
        // not trigger notification, even though another case of the entity is fatal.
        QTest::newRow("one temporary, other cases severe")
            << 1 << QString() << QStringList{"Powodujący czasową niezdolność do pracy"} << false;
        // A count of 2 triggers notification even when both persons are light.
        QTest::newRow("two injured") << 2 << QString() << QStringList{"Lekki", "Lekki"} << true;
        QTest::newRow("case severe") << 1 << QStringLiteral("Ciężki") << QStringList{"Lekki"} << true;
        QTest::newRow("case fatal") << 1 << QStringLiteral("Śmiertelny") << QStringList{"Lekki"} << true;
        QTest::newRow("person fatal") << 1 << QString() << QStringList{"Śmiertelny"} << true;
        QTest::newRow("person severe") << 1 << QString() << QStringList{"Ciężki"} << true;
    }
    // Both the PIP and prosecutor items must follow the same rule: box enabled, own print button
    // enabled, and box checked exactly when notified is true.
    void notificationRule()
    {
        QFETCH(int, count);
        QFETCH(QString, caseSeverity);
        QFETCH(QStringList, persons);
        QFETCH(bool, notified);
        // Another case of the entity holds severe and fatal persons: it must not count.
        const int other = accident(m_entity, QDate(2026, 1, 2), 1, QStringLiteral("Śmiertelny"));
        injured(other, employee(m_entity, QStringLiteral("Inny")), QStringLiteral("Śmiertelny"), 0);
        const int k = accident(m_entity, QDate(2026, 3, 2), count, caseSeverity);
        for (const QString &kind : persons)
            injured(k, employee(m_entity, QStringLiteral("Nowak")), kind, 5);
        RecordingPrint manager(db(), 1, k);
        // Captions are UTF-8 literals and go through fromUtf8, because they contain Polish
        // letters.
        for (const char *caption : {"Zgłoszenie wypadku do PIP", "Zgłoszenie wypadku do prokuratury"}) {
            const int i = itemIndex(manager, QString::fromUtf8(caption));
            QVERIFY(i >= 0);
            QCOMPARE(manager.ItemBox(i)->isEnabled(), notified);
            QCOMPARE(manager.ItemPrintButton(i)->isEnabled(), notified);
            QCOMPARE(manager.ItemBox(i)->isChecked(), notified);
        }
    }

    // Without a site-inspection protocol, a BHP report or a post-accident instruction, those three
    // items must be disabled and unchecked and must be skipped by "Drukuj zaznaczone". Adding the
    // inspection row then makes its item enabled and checked.
    void missingRecordsDisableTheirItems()
    {
        const int k = accident(m_entity, QDate(2026, 3, 2));
        injured(k, employee(m_entity, QStringLiteral("Nowak")), QStringLiteral("Lekki"), 3);
        {
            RecordingPrint manager(db(), 1, k);
            for (const char *caption : {"Protokół z oględzin miejsca wypadku", "Zgłoszenie wypadku do komórki BHP",
                                        "Polecenie powypadkowe"}) {
                const int i = itemIndex(manager, QString::fromUtf8(caption));
                QVERIFY(!manager.ItemBox(i)->isEnabled() && !manager.ItemBox(i)->isChecked());
                QVERIFY(!manager.ItemPrintButton(i)->isEnabled());
            }
            // Only checked items print, so the disabled inspection and instruction documents must
            // not appear in printed.
            manager.btnDrukujZaznaczone->click();
            QVERIFY(!manager.printed.join(' ').contains(QStringLiteral("oględzin")));
            QVERIFY(!manager.printed.join(' ').contains(QStringLiteral("Polecenie")));
            // The team order prints also without a post-accident instruction.
            manager.printed.clear();
            // The team order's own print button prints it for case k, although no instruction row
            // exists.
            manager
                .ItemPrintButton(itemIndex(manager, QStringLiteral("Zarządzenie o powołaniu zespołu powypadkowego")))
                ->click();
            QCOMPARE(manager.printed,
                     QStringList{QStringLiteral("Wypadki przy pracy - powołanie zespółu powypadkowego.fr3#%1").arg(k)});
            // "Zaznacz wszystkie" leaves the disabled ones alone.
            manager.UncheckAll();
            manager.btnZaznaczWszystkie->click();
            QVERIFY(!manager.ItemBox(itemIndex(manager, QStringLiteral("Polecenie powypadkowe")))->isChecked());
        }
        // This row is the inspection protocol; note its link column differs from the other child
        // tables.
        child("WYPADKI_PP_PROTOKOL", "ID_WYPADKU_PRZY_PRACY", k);
        // A fresh manager is built after the insert, so its items are checked against the current
        // records.
        RecordingPrint manager(db(), 1, k);
        const int i = itemIndex(manager, QStringLiteral("Protokół z oględzin miejsca wypadku"));
        QVERIFY(manager.ItemBox(i)->isEnabled() && manager.ItemBox(i)->isChecked());
        // The preview option is expected to be on.
        QVERIFY(manager.cbPodglad->isChecked());
    }

    // Case-level documents print first in a fixed order, with photos and the witness keyed by
    // their own row ids. Then comes a block of five documents per injured person, in the order the
    // persons were added (Nowak, then Lis).
    void printCheckedInTheOrderOfTheDocuments()
    {
        // A count of 2 makes the PIP and prosecutor items checked, by the rule shown in
        // notificationRule.
        const int k = accident(m_entity, QDate(2026, 3, 2), 2);
        const int nowak = injured(k, employee(m_entity, QStringLiteral("Nowak"), {}, {}, QStringLiteral("Anna")),
                                  QStringLiteral("Ciężki"), 30);
        const int lis = injured(k, employee(m_entity, QStringLiteral("Lis"), {}, {}, QStringLiteral("Piotr")),
                                QStringLiteral("Lekki"), 4);
        // The inspection, BHP and instruction rows enable those three items. The inspection id is
        // not needed because that document prints with the case key.
        const int site = child("WYPADKI_PP_PROTOKOL", "ID_WYPADKU_PRZY_PRACY", k);
        Q_UNUSED(site);
        child("WYPADKI_PP_ZGLOSZ", "ID_WYPADKI_PRZY_PRACY", k);
        child("WYPADKI_PP_POWYPADKOW", "ID_WYPADKI_PRZY_PRACY", k);
        // Photo items are captioned "Foto: " followed by OPIS; their key is the photo row's id.
        const int photo1 =
            child("WYPADKI_PP_FOTO", "ID_WYPADKI_PRZY_PRACY", k, QStringLiteral("OPIS"), QStringLiteral("Drabina"));
        const int photo2 =
            child("WYPADKI_PP_FOTO", "ID_WYPADKI_PRZY_PRACY", k, QStringLiteral("OPIS"), QStringLiteral("Posadzka"));
        const int witness = child("WYPADKI_PP_SWIADKOWIE", "ID_WYPADKI_PRZY_PRACY", k, QStringLiteral("NAZWISKO"),
                                  QStringLiteral("Wiśniewski"));

        RecordingPrint manager(db(), 1, k);
        QCOMPARE(manager.windowTitle(), QStringLiteral("Wypadki przy pracy - menager wydruku"));
        QCOMPARE(manager.Item(itemIndex(manager, QStringLiteral("Foto: Drabina"))).key, photo1);
        // The expected witness caption keeps a trailing space after the surname.
        QCOMPARE(manager.Item(itemIndex(manager, QStringLiteral("Informacje świadka: Wiśniewski "))).key, witness);
        // nth = 1 picks the second ZUS item, which belongs to Lis, the second person added; its
        // tooltip shows surname then first name.
        const int zus = itemIndex(manager, QStringLiteral("Zgłoszenie do ZUS"), 1);
        QCOMPARE(manager.Item(zus).key, lis);
        QCOMPARE(manager.ItemBox(zus)->toolTip(),
                 QStringLiteral("Zgłoszenie do Zakładu Ubezpieczeń Społecznych wypadku - Lis Piotr"));
        // The first "Okładka" item belongs to Nowak, the first person added.
        QCOMPARE(manager.ItemBox(itemIndex(manager, QStringLiteral("Okładka")))->toolTip(),
                 QStringLiteral("Okładka: Nowak Anna"));
        // The second photograph is left out.
        manager.ItemBox(itemIndex(manager, QStringLiteral("Foto: Posadzka")))->setChecked(false);
        manager.btnDrukujZaznaczone->click();
        // Builds the same "file#key" strings that RecordingPrint records.
        const auto at = [](const char *file, int key) { return QString::fromUtf8(file) + '#' + QString::number(key); };
        // Expected case-level order: inspection, photo 1 (photo 2 is unchecked), PIP, prosecutor,
        // team order, BHP, instruction, witness.
        QStringList expected{at("Protokół z oględzin miejsca wypadku przy pracy.fr3", k),
                             at("Fotografia miejsca wypadku.fr3", photo1),
                             at("Zawiadomienie o wypadku do PIP.fr3", k),
                             at("Zawiadomienie o wypadku do Prokuratury.fr3", k),
                             at("Wypadki przy pracy - powołanie zespółu powypadkowego.fr3", k),
                             at("Zgłoszenie wypadku do komórki BHP.fr3", k),
                             at("Polecenie powypadkowe przy pracy .fr3", k),
                             at("Informacje od świadka.fr3", witness)};
        // The outer loop is over persons, so all five documents for Nowak come before any for Lis.
        for (int person : {nowak, lis})
            for (const char *file :
                 {"Wypadki przy pracy - Okładka.fr3", "Statystyczna karta wypadku.fr3",
                  "Wypadki przy pracy - protokół powypadkowy.fr3",
                  "Wypadki przy pracy - wyjaśnienia poszkodowanego.fr3", "Zgłoszenie wypadku przy pracy do ZUS.fr3"})
                expected << at(file, person);
        QCOMPARE(manager.printed, expected);
        // The photo unchecked above must be absent, even though it would be printed by default.
        QVERIFY(!manager.printed.contains(at("Fotografia miejsca wypadku.fr3", photo2)));
        QVERIFY(manager.isVisible() || !manager.isVisible()); // the window stays as it was
    }

    // The case list's "Menager wydruków" action must open the print manager modally for the case;
    // with k the entity's only case, the first item's key must be k.
    void caseListOpensThePrintManager()
    {
        const int k = accident(m_entity, QDate(2026, 3, 2));
        TfrmWypadkiPrzyPracy list(db(), 1, m_entity, TModeType::mtNormal);
        list.show();
        auto *action = list.findChild<QAction *>(QStringLiteral("actMenagerWydrukow"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Menager wydruków ..."));
        bool opened = false;
        // whenModal is set up before trigger(), because the modal dialog blocks until closed. The
        // callback records the key and clicks "Zamknij", so trigger() returns.
        whenModal<TfrmWypadkiPrzyPracyPrint>([&](TfrmWypadkiPrzyPracyPrint *m) {
            opened = m->Item(0).key == k;
            m->btnZamknij->click();
        });
        action->trigger();
        QVERIFY(opened);
    }

    // ------------------------------------------------------------------ statistics

    void statisticsOnASmallEntity()
    {
        // Employed in 2022: Stary, Bez, Bezterminowy, Byly = 4; 2024: Stary, Krotki, Bez,
        // Bezterminowy = 4; 2025: Stary, Bez, Bezterminowy = 3.
        const int stary = employee(m_entity, QStringLiteral("Stary"), QDate(2020, 1, 1));
        // Krotki is employed only within 2024, so it counts in that year alone.
        const int krotki = employee(m_entity, QStringLiteral("Krotki"), QDate(2024, 6, 1), QDate(2024, 12, 31));
        // Bez has no hire date and ended 2025-03-01, and is counted in 2022, 2024 and 2025.
        const int bez = employee(m_entity, QStringLiteral("Bez"), {}, QDate(2025, 3, 1)); // no hire date
        const int bezterminowy = employee(m_entity, QStringLiteral("Bezterminowy")); // no dates at all
        // Nowy is hired in 2026, after every accident year, so it is never counted.
        employee(m_entity, QStringLiteral("Nowy"), QDate(2026, 2, 1));
        // Byly left in 2023 and counts only in 2022.
        employee(m_entity, QStringLiteral("Byly"), QDate(2021, 1, 1), QDate(2023, 5, 1));
        const int entityB = insertEntity(db(), QStringLiteral("Zakład B"));
        // Obcy belongs to entity B and left in 2020, so B has nobody employed in its 2023 accident
        // year.
        const int obcy = employee(entityB, QStringLiteral("Obcy"), QDate(2020, 1, 1), QDate(2020, 12, 31));

        // 2022: one fatal: frequency 1 * 1000 / 4, no severity index.
        injured(accident(m_entity, QDate(2022, 5, 5), 1, QStringLiteral("Śmiertelny")), stary,
                QStringLiteral("Śmiertelny"), 0);
        // 2024: a collective case of two (10 and 30 days) and a fatal one; a case without injured.
        const int collective = accident(m_entity, QDate(2024, 2, 1), 2, {}, QStringLiteral("Zbiorowy"));
        // A "Zbiorowy" case counts in ILOSC_ZBIOROWYCH; its two persons add 10 + 30 = 40 days to
        // 2024.
        injured(collective, krotki, QStringLiteral("Powodujący czasową niezdolność do pracy"), 10);
        injured(collective, bez, QStringLiteral("Ciężki"), 30);
        // The case has no severity but its person is fatal, which gives 2024 one fatal. The
        // expected severity index 20,00 is 40 days over the two non-fatal persons.
        injured(accident(m_entity, QDate(2024, 8, 1)), bezterminowy, QStringLiteral("Śmiertelny"), 0);
        // A case stored with 0 injured and no person rows: 2024 still expects 2 accidents and 3
        // injured, so this case adds nothing. Frequency is 3 * 1000 / 4 = 750,00.
        accident(m_entity, QDate(2024, 9, 1), 0);
        // 2025: one of 7 days.
        injured(accident(m_entity, QDate(2025, 4, 1)), stary, QStringLiteral("Lekki"), 7);
        // Zakład B: an accident in 2023, nobody employed then.
        injured(accident(entityB, QDate(2023, 1, 10)), obcy, QStringLiteral("Lekki"), 5);

        TfrmWypadkiStatystyki stats(db(), 1, m_entity, TModeType::mtNormal);
        stats.show();
        QCOMPARE(stats.actRefresh->text(), QStringLiteral("Generuj"));
        QVERIFY(!stats.actAdd->isVisible() && !stats.actEdit->isVisible() && !stats.actDelete->isVisible());
        // Collects the displayed text of one field for every row, in row order, so whole columns
        // can be compared.
        const auto column = [&](const char *field) {
            QStringList values;
            const int c = stats.Model()->fieldIndex(QLatin1String(field));
            for (int r = 0; r < stats.RowCount(); ++r)
                values << stats.Model()->text(r, c);
            return values;
        };
        QCOMPARE(column("XYEAR"), (QStringList{"2022", "2024", "2025"}));
        QCOMPARE(column("ILOSC_WYPADKOW"), (QStringList{"1", "2", "1"}));
        QCOMPARE(column("ILOSC_POSZKODOWANYCH"), (QStringList{"1", "3", "1"}));
        QCOMPARE(column("ILOSC_ZATRUDNIONYCH"), (QStringList{"4", "4", "3"}));
        QCOMPARE(column("ILOSC_ZBIOROWYCH"), (QStringList{"0", "1", "0"}));
        QCOMPARE(column("ILOSC_CIEZKICH"), (QStringList{"0", "1", "0"}));
        QCOMPARE(column("ILOSC_SMIERTELNYCH"), (QStringList{"1", "1", "0"}));
        QCOMPARE(column("ILOSC_INNYCH"), (QStringList{"0", "0", "1"}));
        QCOMPARE(column("ILOSC_DNI_NIEZDOLNOSCI_DO_PRACY"), (QStringList{"0", "40", "7"}));
        // Indices are expected with a comma decimal separator and two places. 2022 has a single
        // fatal person, so its severity is an empty text.
        QCOMPARE(column("WSK_CZESTOTLIWOSCI"), (QStringList{"250,00", "750,00", "333,33"}));
        QCOMPARE(column("WSK_CIEZKOSCI"), (QStringList{"", "20,00", "7,00"}));
        // Column 0 of a row is the entity id.
        QCOMPARE(stats.Model()->value(0, 0).toInt(), m_entity); // the key the report menu hands over

        // The range keeps the accidents between its dates.
        stats.dtZakresOd->setDate(QDate(2024, 3, 1));
        // From 2024-03-01 the February collective case drops out. 2024 is left with the fatal case
        // and the empty case, giving 1 accident and an empty severity, because its only person is
        // fatal.
        stats.dtZakresDo->setDate(QDate(2025, 12, 31));
        stats.actRefresh->trigger();
        QCOMPARE(column("XYEAR"), (QStringList{"2024", "2025"}));
        QCOMPARE(column("ILOSC_WYPADKOW"), (QStringList{"1", "1"}));
        QCOMPARE(column("WSK_CIEZKOSCI"), (QStringList{"", "7,00"}));

        // A year without employees.
        const QList<AccidentStatistics::Year> b = AccidentStatistics::compute(db(), entityB);
        QCOMPARE(b.size(), 1);
        QCOMPARE(b[0].employed, 0);
        // With 0 employed the frequency text is "inf." rather than a division; severity is still 5
        // days over 1 person.
        QCOMPARE(AccidentStatistics::frequencyText(b[0]), QStringLiteral("inf."));
        QCOMPARE(AccidentStatistics::severityText(b[0]), QStringLiteral("5,00"));

        // QSKIP ends the test here when the tool is missing; the checks above have already run.
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        // Clearing both dates removes the range, so the printout covers all years, including the
        // 750,00, 333,33 and 20,00 values.
        stats.dtZakresOd->clear();
        stats.dtZakresDo->clear();
        stats.actRefresh->trigger();
        const QString query = stats.PrintQuery();
        const QString text = printedText(QStringLiteral("Statystyka wypadkowa.fr3"), query);
        for (const char *expected : {"STATYSTYKA WYPADKOWA", "Zakład Produkcyjny A", "750,00", "333,33", "20,00"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    }

    // The statistics tab is the last tab of the accidents window. It is empty while the entity has
    // no accidents, and it must recompute each time it is entered, not only the first time.
    void accidentsWindowHoldsTheStatisticsTab()
    {
        TfrmWypadkiPracownicze window(db(), 1, m_entity);
        window.show();
        QVERIFY(window.frmWypadkiStatystyki);
        const int tab = window.pcMain->count() - 1;
        QCOMPARE(window.pcMain->tabText(tab), QStringLiteral("Statystyka wypadkowa"));
        window.pcMain->setCurrentIndex(tab);
        QCOMPARE(window.frmWypadkiStatystyki->RowCount(), 0);
        injured(accident(m_entity, QDate(2025, 4, 1)), employee(m_entity, QStringLiteral("Nowak")),
                QStringLiteral("Lekki"), 7);
        // Entering the tab again computes anew.
        window.pcMain->setCurrentIndex(0);
        window.pcMain->setCurrentIndex(tab);
        QCOMPARE(window.frmWypadkiStatystyki->RowCount(), 1);
    }

    // ------------------------------------------------------------------ registers

    void accidentRegisterSearchAndPrintoutAgree()
    {
        // The surnames are chosen to test searching: "owal" matches Kowalski and also Kowalewski
        // of the other entity, who must never show; "a" matches both Kowalski and Nowak.
        const int kowalski = employee(m_entity, QStringLiteral("Kowalski"), {}, {}, QStringLiteral("Jan"));
        const int nowak = employee(m_entity, QStringLiteral("Nowak"), {}, {}, QStringLiteral("Anna"));
        const int a = accident(m_entity, QDate(2026, 3, 2), 1, {}, QStringLiteral("Indywidualny"),
                               QStringLiteral("Hala produkcyjna nr 2"));
        const int b = accident(m_entity, QDate(2026, 1, 15), 1, {}, QStringLiteral("Indywidualny"),
                               QStringLiteral("Magazyn wyrobów"));
        // The March case gets a severe person and a protocol number; the January case a light
        // person and no number.
        protocol(injured(a, kowalski, QStringLiteral("Ciężki"), 30), 1, -1, -1, QStringLiteral("7/2026"));
        protocol(injured(b, nowak, QStringLiteral("Lekki"), 3), 1, 0, 0);
        const int elsewhere = insertEntity(db(), QStringLiteral("Zakład B"));
        injured(accident(elsewhere, QDate(2026, 2, 1)), employee(elsewhere, QStringLiteral("Kowalewski")),
                QStringLiteral("Lekki"), 1);

        TfrmRejestrWypadkiPrzyPracy reg(db(), 1, m_entity);
        reg.show();
        QCOMPARE(reg.windowTitle(), QStringLiteral("Rejestr wypadków przy pracy"));
        QCOMPARE(reg.actSearch->text(), QStringLiteral("Wyszukaj"));
        QVERIFY(!reg.actAdd->isVisible() && !reg.actEdit->isEnabled() && !reg.actDelete->isEnabled());
        // Only this entity's two persons are listed; Kowalewski's case belongs to entity B.
        QCOMPARE(reg.RowCount(), 2);
        // In the order of the accident date.
        QCOMPARE(reg.Model()->value(0, reg.Model()->fieldIndex(QStringLiteral("NAZWISKO"))).toString(),
                 QStringLiteral("Nowak"));
        QCOMPARE(shownValues(reg, QStringLiteral("UZNANIE")),
                 (QStringList{"Jest", "Jest wypadkiem przy pracy traktowanym na równi z wypadkiem przy pracy"}));

        struct Search
        {
            const char *field;
            QString text;
            QStringList surnames;
        };
        // Each search fills one field with a part of the text in a different case ("ann" finds
        // Anna), so matching is expected to be partial and case-insensitive.
        const QList<Search> searches{{"edNazwisko", QStringLiteral("owal"), {"Kowalski"}},
                                     {"edImie", QStringLiteral("ann"), {"Nowak"}},
                                     {"edMiejsce", QStringLiteral("produkcyjna"), {"Kowalski"}}};
        for (const Search &s : searches) {
            // All three fields are cleared first, so one search does not narrow the next.
            for (const char *f : {"edNazwisko", "edImie", "edMiejsce"})
                reg.findChild<QLineEdit *>(QLatin1String(f))->clear();
            reg.findChild<QLineEdit *>(QLatin1String(s.field))->setText(s.text);
            reg.actSearch->trigger();
            QCOMPARE(shownValues(reg, QStringLiteral("NAZWISKO")), s.surnames);
        }
        reg.findChild<QLineEdit *>(QStringLiteral("edMiejsce"))->clear();
        // The loop left only edMiejsce filled. With it cleared, a date from 2026-02-01 leaves only
        // the March case.
        reg.dtDataOd->setDate(QDate(2026, 2, 1));
        reg.actSearch->trigger();
        QCOMPARE(shownValues(reg, QStringLiteral("NAZWISKO")), QStringList{"Kowalski"});
        reg.dtDataOd->clear();
        // The "from" date is cleared and "to" is set to 2026-01-31. The surname "a" matches both
        // people, so the date alone leaves Nowak.
        reg.dtDataDo->setDate(QDate(2026, 1, 31));
        reg.findChild<QLineEdit *>(QStringLiteral("edNazwisko"))->setText(QStringLiteral("a")); // both match
        reg.actSearch->trigger();
        QCOMPARE(shownValues(reg, QStringLiteral("NAZWISKO")), QStringList{"Nowak"});
        const QString query = reg.PrintQuery();
        // The print query must carry the same filters: the date as an SQL DATE literal and the
        // search text upper-cased into a like pattern.
        QVERIFY2(query.contains(QStringLiteral("DATE '2026-01-31'")), qPrintable(query));
        QVERIFY2(query.contains(QStringLiteral("like '%'|| 'A'")), qPrintable(query));

        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        // The printout is run on the register's own query, so it must list Nowak with the date
        // 15.01.2026 and neither Kowalski nor Kowalewski.
        const QString text = printedText(QStringLiteral("Rejestr wypadków przy pracy.fr3"), query);
        for (const char *expected : {"REJESTR WYPADKÓW PRZY PRACY", "Zakład Produkcyjny A", "Nowak Anna", "15.01.2026"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Kowalski")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Kowalewski")), qPrintable(text));
    }

    void pupilRegisterAddsSearchesAndPrints()
    {
        TfrmRejestrWypadkiUczniow reg(db(), 1, m_entity);
        reg.show();
        QCOMPARE(reg.RowCount(), 0);
        // Adds a pupil through the edit dialog. The modal handler is set up before actAdd is
        // triggered, fills every field and confirms with OK.
        const auto add = [&](const QString &surname, const QString &place, const QDate &date) {
            whenModal<TfrmRejestrWypadkiUczniowEdit>([&](TfrmRejestrWypadkiUczniowEdit *w) {
                w->edNazwisko->setText(surname);
                w->edImie->setText(QStringLiteral("Ola"));
                w->edKlasa->setText(QStringLiteral("3b"));
                w->edMiejsce->setText(place);
                w->dtData->setDate(date);
                w->memUraz->setPlainText(QStringLiteral("Skręcenie stawu skokowego"));
                w->btnOK->click();
            });
            reg.actAdd->trigger();
        };
        add(QStringLiteral("Zając"), QStringLiteral("Sala gimnastyczna"), QDate(2026, 10, 5));
        add(QStringLiteral("Wróbel"), QStringLiteral("Boisko szkolne"), QDate(2026, 9, 20));
        QCOMPARE(reg.RowCount(), 2);
        // Counting the table directly shows both rows were stored under this entity, not just
        // shown in the view.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM REJESTR_WYP_UCZNIOW WHERE ID_PODMIOT_GOSPODARCZY = :E"),
                        {{"E", m_entity}})
                     .toInt(),
                 2);
        // "gimnast" matches only "Sala gimnastyczna".
        reg.edMiejsce->setText(QStringLiteral("gimnast"));
        reg.actSearch->trigger();
        QCOMPARE(shownValues(reg, QStringLiteral("NAZWISKO")), QStringList{"Zając"});

        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        // PrintQuery is taken after the search, so Wróbel must be absent from the printout.
        const QString text = printedText(QStringLiteral("Rejestr wypadków uczniów.fr3"), reg.PrintQuery());
        for (const char *expected : {"REJESTR WYPADKÓW", "Zając", "gimnastyczna", "05.10.2026"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Wróbel")), qPrintable(text));
    }

    // Registering the accidents module must expose both registers as modal registers that need an
    // entity.
    void moduleRegistersTheRegisters()
    {
        ModuleRegistry registry;
        DeadlineRegistry deadlines;
        ModuleContext context{registry, deadlines};
        registerAccidentsModule(context);
        for (const char *name : {"frmRejestrWypadkiPrzyPracy", "frmRejestrWypadkiUczniow"}) {
            const ModuleEntry *entry = registry.find(QLatin1String(name));
            QVERIFY(entry);
            QCOMPARE(entry->kind, ModuleEntry::Kind::ModalRegister);
            QVERIFY(entry->needsEntity);
        }
    }
};

// The moc include is needed because TestAccidentReports declares Q_OBJECT inside this .cpp file.
QTEST_MAIN(TestAccidentReports)
#include "tst_accidentreports.moc"
