#include "company/ppe/frmbhpsrodkiwykaz.h"
#include "company/ppe/frmpracownikbhpnaleznesrodki.h"
#include "company/ppe/frmpracownikbhpwydanesrodki.h"
#include "company/ppe/frmpracownikbhpwydanesrodkiprint.h"
#include "company/ppe/frmrejestrwydanychsrodkowbhp.h"
#include "company/ppe/frmstanowiskobhpsrodki.h"
#include "company/ppe/ppemodules.h"
#include "framework/fields.h"
#include "framework/listcommands.h"
#include "framework/modulecontext.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"
#include "tests/support/modalguard.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

// The print manager, printing into a list instead of the print library.
class TestPrintManager : public TfrmPracownikBHPWydaneSrodkiPrint
{
public:
    using TfrmPracownikBHPWydaneSrodkiPrint::TfrmPracownikBHPWydaneSrodkiPrint;
    QStringList printed;

protected:
    void PrintTemplate(const QString &templateFile, int key) override
    {
        printed << QStringLiteral("%1|%2").arg(templateFile).arg(key);
    }
};

} // namespace

class TestPpe : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_position = 0;
    int m_employee = 0;
    int m_clothing = 0; // a category with two items
    int m_jacket = 0;
    int m_boots = 0;
    int m_gloves = 0;

    int addCategory(const QString &name)
    {
        const int id = db().nextKey(QStringLiteral("BHP_GRUPA"));
        sql(QStringLiteral("INSERT INTO BHP_GRUPA (ID_BHP_GRUPA, NAZWA) VALUES (:ID, :N)"), {{"ID", id}, {"N", name}});
        return id;
    }
    int addItem(int category, const QString &name)
    {
        const int id = db().nextKey(QStringLiteral("BHP_RODZAJ"));
        sql(QStringLiteral("INSERT INTO BHP_RODZAJ (ID_BHP_RODZAJ, ID_BHP_GRUPA, NAZWA, ILOSC, JEDNOSTKA_ILOSC, "
                           "OKRES_UZYWANIA, JEDNOSTKA_OKRES) VALUES (:ID, :G, :N, 2, 'szt.', '12', 'miesięcy')"),
            {{"ID", id}, {"G", category}, {"N", name}});
        return id;
    }
    void link(const QString &table, const QString &parentColumn, int parent, int item, const QVariant &date = {})
    {
        const bool issued = table == QStringLiteral("BHP_WYDANE_SRODKI");
        execSqlNamed(db(),
                     QStringLiteral("INSERT INTO %1 (%2, ID_BHP_RODZAJ%3) VALUES (:P, :I%4)")
                         .arg(table, parentColumn, issued ? QStringLiteral(", DATA_WYDANIA") : QString(),
                              issued ? QStringLiteral(", :D") : QString()),
                     issued ? NamedParams{{"P", parent}, {"I", item}, {"D", date}}
                            : NamedParams{{"P", parent}, {"I", item}});
    }
    QStringList linkedItems(const QString &table, int employee)
    {
        QStringList names;
        for (QSqlQuery q = sql(QStringLiteral("SELECT br.NAZWA FROM %1 l JOIN BHP_RODZAJ br ON br.ID_BHP_RODZAJ = "
                                              "l.ID_BHP_RODZAJ WHERE l.ID_PRACOWNIK = :E ORDER BY br.NAZWA")
                                   .arg(table),
                               {{"E", employee}});
             q.next();)
            names << q.value(0).toString();
        return names;
    }
    int count(const QString &sqlText) { return scalar(sqlText).toInt(); }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        ListCommands::clear();
        m_entity = insertEntity(db(), QStringLiteral("Zakład A"));
        m_position = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Spawacz"));
        m_employee = insertEmployee(db(), m_entity, QStringLiteral("Kowalski"), {}, m_position);
        m_clothing = addCategory(QStringLiteral("Testowa odzież"));
        m_jacket = addItem(m_clothing, QStringLiteral("Kurtka testowa"));
        m_boots = addItem(m_clothing, QStringLiteral("Buty testowe"));
        m_gloves = addItem(addCategory(QStringLiteral("Testowe rękawice")), QStringLiteral("Rękawice testowe"));
    }

    // ------------------------------------------------------------------ catalogue

    void catalogueRoundTrip()
    {
        TfrmBHPSrodkiWykaz catalogue(db(), 1, TModeType::mtNormal);
        catalogue.show();
        QCOMPARE(catalogue.windowTitle(), QStringLiteral("Odzież i środki BHP - wykaz"));
        QVERIFY(!catalogue.pnlDataWydania->isVisible());
        QCOMPARE(catalogue.RowCount(), 0); // no category chosen yet

        // Without a category: messages, nothing opens.
        catalogue.actAdd->trigger();
        catalogue.actEditRodzaj->trigger();
        catalogue.actEditGrupa->trigger();
        catalogue.actDeleteGrupa->trigger();
        QCOMPARE(msgs().texts(),
                 (QStringList{"Zaznacz rodzaj, dla którego zostanie stworzona odzież lub środek BHP.",
                              "Najpierw zaznacz rodzaj, a następnie odzież lub środek BHP, który chcesz edytować.",
                              "Zaznacz rodzaj, który chcesz edytować.", "Zaznacz rodzaj, który chcesz usunąć."}));

        // A new category, then an item of it.
        whenModal<TfrmBHPSrodkiWykazGrupaEdit>([](TfrmBHPSrodkiWykazGrupaEdit *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Rodzaj odzieży i środka BHP - edycja"));
            w->edNazwa->setText(QStringLiteral("Ochrona kolan"));
            w->btnOK->click();
        });
        catalogue.actAddGrupa->trigger();
        const QVariant knees =
            scalar(QStringLiteral("SELECT ID_BHP_GRUPA FROM BHP_GRUPA WHERE NAZWA = 'Ochrona kolan'"));
        QVERIFY(!catalogue.lbKategorie->findItems(QStringLiteral("Ochrona kolan"), Qt::MatchExactly).isEmpty());
        catalogue.SelectCategory(knees);

        msgs().shown.clear();
        msgs().answers = {MessageService::Answer::Yes};
        whenModal<TfrmBHPSrodkiWykazRodzajEdit>([](TfrmBHPSrodkiWykazRodzajEdit *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Odzież lub środek BHP - edycja"));
            w->edNazwa->setText(QStringLiteral("Nakolanniki"));
            w->edIlosc->setText(QStringLiteral("1,5"));
            w->edJednostkaIlosc->setText(QStringLiteral("para"));
            w->edOkresUzywania->setText(QStringLiteral("do zużycia"));
            w->edJednostkaOkres->clear();
            w->btnOK->click();
        });
        catalogue.actAdd->trigger();
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown[0].text,
                 QStringLiteral("Czy wprowadzić odzież lub środek BHP dla rodzaju Ochrona kolan?"));
        QCOMPARE(catalogue.RowCount(), 1); // shown at once
        QSqlQuery item =
            sql(QStringLiteral("SELECT * FROM BHP_RODZAJ WHERE ID_BHP_RODZAJ = :ID"), {{"ID", catalogue.CurrentKey()}});
        QVERIFY(item.next());
        QCOMPARE(item.value("ID_BHP_GRUPA"), knees);
        QCOMPARE(item.value("ILOSC").toDouble(), 1.5);
        QCOMPARE(item.value("JEDNOSTKA_ILOSC").toString(), QStringLiteral("para"));
        QVERIFY(item.value("JEDNOSTKA_OKRES").isNull());

        // Editing the item, then the category (kept chosen after the reload).
        whenModal<TfrmBHPSrodkiWykazRodzajEdit>([](TfrmBHPSrodkiWykazRodzajEdit *w) {
            QCOMPARE(w->edIlosc->text(), QStringLiteral("1,5"));
            w->edOkresUzywania->setText(QStringLiteral("12"));
            w->edJednostkaOkres->setText(QStringLiteral("miesięcy"));
            w->btnOK->click();
        });
        catalogue.actEdit->trigger();
        QCOMPARE(catalogue.CurrentValue(QStringLiteral("JEDNOSTKA_OKRES")).toString(), QStringLiteral("miesięcy"));
        whenModal<TfrmBHPSrodkiWykazGrupaEdit>([](TfrmBHPSrodkiWykazGrupaEdit *w) {
            QCOMPARE(w->edNazwa->text(), QStringLiteral("Ochrona kolan"));
            w->edNazwa->setText(QStringLiteral("Ochrona kolan i łokci"));
            w->btnOK->click();
        });
        catalogue.actEditGrupa->trigger();
        QCOMPARE(catalogue.CurrentCategory(), knees);
        QCOMPARE(catalogue.CurrentCategoryName(), QStringLiteral("Ochrona kolan i łokci"));
        QCOMPARE(catalogue.RowCount(), 1);
    }

    void categoryIsDeletedOnlyEmptyAndAfterTheQuestion()
    {
        TfrmBHPSrodkiWykaz catalogue(db(), 1, TModeType::mtNormal);
        catalogue.show();
        catalogue.SelectCategory(m_clothing);
        catalogue.actDeleteGrupa->trigger(); // two items belong to it
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY(!msgs().shown[0].question);
        QVERIFY2(msgs().lastText().contains(QStringLiteral("(2)")), qPrintable(msgs().lastText()));
        QVERIFY(msgs().lastText().contains(QStringLiteral("Testowa odzież")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BHP_GRUPA WHERE ID_BHP_GRUPA = %1").arg(m_clothing)), 1);

        const int empty = addCategory(QStringLiteral("Pusty rodzaj"));
        catalogue.ReloadCategories();
        catalogue.SelectCategory(empty);
        msgs().shown.clear();
        msgs().answers = {MessageService::Answer::No};
        catalogue.actDeleteGrupa->trigger();
        QVERIFY(msgs().shown[0].question);
        QCOMPARE(msgs().shown[0].text, QStringLiteral("Czy usunąć rodzaj „Pusty rodzaj”?"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BHP_GRUPA WHERE ID_BHP_GRUPA = %1").arg(empty)), 1);
        msgs().answers = {MessageService::Answer::Yes};
        catalogue.actDeleteGrupa->trigger();
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BHP_GRUPA WHERE ID_BHP_GRUPA = %1").arg(empty)), 0);
        QVERIFY(!catalogue.CurrentCategory().isValid());
        QVERIFY(catalogue.lbKategorie->findItems(QStringLiteral("Pusty rodzaj"), Qt::MatchExactly).isEmpty());

        // An item still required on a position is not deleted either; its users are named.
        link(QStringLiteral("BHP_SRODKI_STANOW"), QStringLiteral("ID_STANOWISKA"), m_position, m_jacket);
        catalogue.SelectCategory(m_clothing);
        QVERIFY(catalogue.Locate(QStringLiteral("ID_BHP_RODZAJ"), m_jacket));
        msgs().shown.clear();
        msgs().answers = {MessageService::Answer::Yes};
        catalogue.actDelete->trigger();
        QVERIFY2(msgs().lastText().contains(QStringLiteral("środki BHP wymagane na stanowiskach")),
                 qPrintable(msgs().texts().join('|')));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BHP_RODZAJ WHERE ID_BHP_RODZAJ = %1").arg(m_jacket)), 1);
    }

    // ------------------------------------------------------------------ linked lists

    void positionItemsAreChosenInTheCatalogue()
    {
        TfrmStanowiskoBHPSrodki list(db(), 1, m_position);
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Odzież i środki BHP wymagane na stanowisku"));
        whenModal<TfrmBHPSrodkiWykaz>([this](TfrmBHPSrodkiWykaz *catalogue) {
            QVERIFY(!catalogue->CurrentCategory().isValid()); // opened without a category
            QVERIFY(!catalogue->pnlDataWydania->isVisible());
            catalogue->SelectCategory(m_clothing);
            QVERIFY(catalogue->Locate(QStringLiteral("ID_BHP_RODZAJ"), m_boots));
            catalogue->actSelect->trigger();
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), 1);
        QCOMPARE(list.CurrentValue(QStringLiteral("NAZWA")).toString(), QStringLiteral("Buty testowe"));
        QCOMPARE(list.CurrentValue(QStringLiteral("GRUPA_NAZWA")).toString(), QStringLiteral("Testowa odzież"));

        // "Popraw": the catalogue stands on the row's category and item.
        whenModal<TfrmBHPSrodkiWykaz>([this](TfrmBHPSrodkiWykaz *catalogue) {
            QCOMPARE(catalogue->CurrentCategory(), QVariant(m_clothing));
            QCOMPARE(catalogue->CurrentKey(), m_boots);
            QVERIFY(catalogue->Locate(QStringLiteral("ID_BHP_RODZAJ"), m_jacket));
            catalogue->actSelect->trigger();
        });
        list.actEdit->trigger();
        QCOMPARE(list.RowCount(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT ID_BHP_RODZAJ FROM BHP_SRODKI_STANOW WHERE ID_STANOWISKA = :P"),
                        {{"P", m_position}})
                     .toInt(),
                 m_jacket);
    }

    void dueItemsAreCopiedFromThePositionOnce()
    {
        const int earlier = addItem(m_clothing, QStringLiteral("Fartuch z poprzedniego stanowiska"));
        link(QStringLiteral("BHP_NALEZNE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, earlier);
        for (int item : {m_jacket, m_boots, m_boots}) // listed twice on the position
            link(QStringLiteral("BHP_SRODKI_STANOW"), QStringLiteral("ID_STANOWISKA"), m_position, item);
        link(QStringLiteral("BHP_NALEZNE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_jacket);

        TfrmPracownikBHPNalezneSrodki list(db(), 1, m_employee);
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Należne środki BHP"));
        QCOMPARE(list.actKopiujZeStanowiska->text(), QStringLiteral("Kopiuj ze stanowiska"));
        QVERIFY(list.actKopiujZeStanowiska->isEnabled());
        list.actKopiujZeStanowiska->trigger();
        QCOMPARE(linkedItems(QStringLiteral("BHP_NALEZNE_SRODKI"), m_employee),
                 (QStringList{"Buty testowe", "Fartuch z poprzedniego stanowiska", "Kurtka testowa"}));
        QCOMPARE(list.RowCount(), 3);
        QVERIFY(!list.actKopiujZeStanowiska->isEnabled());
        QVERIFY(list.RunCopy(list.actKopiujZeStanowiska)); // again: nothing more
        QCOMPARE(list.RowCount(), 3);

        // An employee without a position: nothing to copy.
        const int loose = insertEmployee(db(), m_entity, QStringLiteral("Nowak"));
        TfrmPracownikBHPNalezneSrodki other(db(), 1, loose);
        other.show();
        QVERIFY(!other.actKopiujZeStanowiska->isEnabled());
        QVERIFY(other.RunCopy(other.actKopiujZeStanowiska));
        QCOMPARE(other.RowCount(), 0);
    }

    void issuedItemsAreCopiedFromTheDueOncePerDay()
    {
        const QDate today = scalar(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate();
        for (int item : {m_jacket, m_boots, m_gloves})
            link(QStringLiteral("BHP_NALEZNE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, item);
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_jacket,
             today.addYears(-1));
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_gloves, today);

        TfrmPracownikBHPWydaneSrodki list(db(), 1, m_employee);
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Wydane środki BHP"));
        QVERIFY(list.actKopiujZNaleznych->isEnabled());
        list.actKopiujZNaleznych->trigger();
        // The jacket issued last year is due again; the gloves issued today are not repeated.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BHP_WYDANE_SRODKI WHERE DATA_WYDANIA = CURRENT_DATE")), 3);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BHP_WYDANE_SRODKI")), 4);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BHP_WYDANE_SRODKI WHERE PRINT = 1")), 4);
        QVERIFY(!list.actKopiujZNaleznych->isEnabled());
        QVERIFY(list.RunCopy(list.actKopiujZNaleznych));
        QCOMPARE(list.RowCount(), 4);
    }

    void issuedItemTakesTheDateOfTheCatalogue()
    {
        TfrmPracownikBHPWydaneSrodki list(db(), 1, m_employee);
        list.show();
        whenModal<TfrmBHPSrodkiWykaz>([this](TfrmBHPSrodkiWykaz *catalogue) {
            QVERIFY(catalogue->pnlDataWydania->isVisible());
            QCOMPARE(catalogue->dtDataWydania->date(), QDate::currentDate());
            catalogue->SelectCategory(m_clothing);
            QVERIFY(catalogue->Locate(QStringLiteral("ID_BHP_RODZAJ"), m_jacket));
            catalogue->dtDataWydania->setDate(QDate(2026, 3, 2));
            catalogue->actSelect->trigger();
        });
        list.actAdd->trigger();
        QCOMPARE(list.CurrentValue(QStringLiteral("DATA_WYDANIA")).toDate(), QDate(2026, 3, 2));

        // "Popraw" shows the row's date; emptied, it is stored as NULL.
        whenModal<TfrmBHPSrodkiWykaz>([](TfrmBHPSrodkiWykaz *catalogue) {
            QCOMPARE(catalogue->dtDataWydania->date(), QDate(2026, 3, 2));
            catalogue->dtDataWydania->clear();
            catalogue->actSelect->trigger();
        });
        list.actEdit->trigger();
        QSqlQuery q = sql(QStringLiteral("SELECT ID_BHP_RODZAJ, DATA_WYDANIA FROM BHP_WYDANE_SRODKI"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), m_jacket);
        QVERIFY(q.value(1).isNull());
        QVERIFY(!q.next());
    }

    void copyFailingHalfWayKeepsNothing_data()
    {
        QTest::addColumn<bool>("issue");
        QTest::newRow("Kopiuj ze stanowiska") << false;
        QTest::newRow("Kopiuj z należnych") << true;
    }

    void copyFailingHalfWayKeepsNothing()
    {
        QFETCH(bool, issue);
        const QString table = issue ? QStringLiteral("BHP_WYDANE_SRODKI") : QStringLiteral("BHP_NALEZNE_SRODKI");
        for (int item : {m_jacket, m_boots, m_gloves})
            link(issue ? QStringLiteral("BHP_NALEZNE_SRODKI") : QStringLiteral("BHP_SRODKI_STANOW"),
                 issue ? QStringLiteral("ID_PRACOWNIK") : QStringLiteral("ID_STANOWISKA"),
                 issue ? m_employee : m_position, item);
        // The database refuses one of the rows after the others went in.
        sql(QStringLiteral("CREATE EXCEPTION E_TEST_ODMOWA 'odmowa testowa'"));
        sql(QStringLiteral("CREATE TRIGGER T_TEST_ODMOWA FOR %1 BEFORE INSERT POSITION 10 AS BEGIN "
                           "IF (NEW.ID_BHP_RODZAJ = %2) THEN EXCEPTION E_TEST_ODMOWA; END")
                .arg(table)
                .arg(std::max({m_jacket, m_boots, m_gloves})));

        std::unique_ptr<TfrmBHPSrodkiLista> list;
        QAction *copy = nullptr;
        if (issue) {
            auto *window = new TfrmPracownikBHPWydaneSrodki(db(), 1, m_employee);
            copy = window->actKopiujZNaleznych;
            list.reset(window);
        } else {
            auto *window = new TfrmPracownikBHPNalezneSrodki(db(), 1, m_employee);
            copy = window->actKopiujZeStanowiska;
            list.reset(window);
        }
        list->show();
        QVERIFY(!list->RunCopy(copy));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0);
        QVERIFY2(msgs().lastText().contains(QStringLiteral("nic nie zostało skopiowane")),
                 qPrintable(msgs().lastText()));
        QVERIFY(msgs().lastText().contains(QStringLiteral("odmowa testowa")));
        QVERIFY(copy->isEnabled()); // still something to copy
        QCOMPARE(list->RowCount(), 0);
    }

    // ------------------------------------------------------------------ printing

    void printManagerKeepsTheSelection()
    {
        const int document = TfrmPracownikBHPWydaneSrodkiPrint::EmployeeDocument(db(), m_employee);
        QCOMPARE(TfrmPracownikBHPWydaneSrodkiPrint::EmployeeDocument(db(), m_employee), document); // made once
        {
            TestPrintManager empty(db(), 1, document);
            QCOMPARE(empty.windowTitle(), QStringLiteral("Wydane środki BHP - menedżer wydruku"));
            QCOMPARE(empty.ItemCount(), 0);
            QVERIFY(!empty.btnDrukujZaznaczone->isEnabled());
        }
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_jacket,
             QDate(2026, 1, 5));
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_boots,
             QDate(2026, 2, 6));
        sql(QStringLiteral("UPDATE BHP_WYDANE_SRODKI SET PRINT = 0 WHERE ID_BHP_RODZAJ = :I"), {{"I", m_boots}});
        {
            TestPrintManager manager(db(), 1, document);
            QCOMPARE(manager.ItemCount(), 2);
            QCOMPARE(manager.ItemBox(0)->text(), QStringLiteral("Kurtka testowa 05.01.2026"));
            QVERIFY(manager.IsChecked(0) && !manager.IsChecked(1));
            QVERIFY(manager.btnDrukujZaznaczone->isEnabled());
            manager.ItemBox(0)->setChecked(false);
            manager.ItemBox(1)->setChecked(true);
            manager.btnDrukujZaznaczone->click();
            QCOMPARE(manager.printed, (QStringList{QStringLiteral("Wydane środki BHP.fr3|%1").arg(document)}));
        }
        TestPrintManager again(db(), 1, document);
        QVERIFY(!again.IsChecked(0) && again.IsChecked(1));
    }

    void cardShowsTheSelectedIssues()
    {
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        sql(QStringLiteral("UPDATE PRACOWNIK SET IMIE = 'Jan', PESEL = '44051401359' WHERE ID_PRACOWNIK = :E"),
            {{"E", m_employee}});
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_jacket,
             QDate(2026, 1, 5));
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_boots,
             QDate(2026, 2, 6));
        sql(QStringLiteral("UPDATE BHP_WYDANE_SRODKI SET PRINT = 0 WHERE ID_BHP_RODZAJ = :I"), {{"I", m_boots}});
        const int document = TfrmPracownikBHPWydaneSrodkiPrint::EmployeeDocument(db(), m_employee);
        const QString text = printedText(db(), database(), QStringLiteral("Wydane środki BHP.fr3"), document);
        for (const char *expected : {"KARTA EWIDENCYJNA", "Kowalski Jan", "Spawacz", "Zakład A", "Kurtka testowa",
                                     "05.01.2026", "szt.", "12 miesięcy"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + "\n" + text));
        QVERIFY2(!text.contains(QStringLiteral("Buty testowe")), qPrintable(text)); // not selected
    }

    // ------------------------------------------------------------------ register

    void registerSearches_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("surnames");
        QTest::newRow("nazwisko od początku") << "edNazwisko"
                                              << "kow" << QStringList{"Kowalski"};
        QTest::newRow("nazwisko nie w środku") << "edNazwisko"
                                               << "alski" << QStringList{};
        QTest::newRow("imię od początku") << "edImie"
                                          << "an" << QStringList{"Nowak"};
        QTest::newRow("nazwa w środku") << "edNazwa"
                                        << "TESTOWE" << QStringList{"Kowalski", "Nowak"};
        QTest::newRow("grupa w środku") << "edGrupa"
                                        << "rękawice" << QStringList{"Nowak"};
    }

    void registerSearches()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, surnames);
        sql(QStringLiteral("UPDATE PRACOWNIK SET IMIE = 'Jan' WHERE ID_PRACOWNIK = :E"), {{"E", m_employee}});
        const int other = insertEmployee(db(), m_entity, QStringLiteral("Nowak"));
        sql(QStringLiteral("UPDATE PRACOWNIK SET IMIE = 'Anna' WHERE ID_PRACOWNIK = :E"), {{"E", other}});
        const int elsewhere =
            insertEmployee(db(), insertEntity(db(), QStringLiteral("Zakład B")), QStringLiteral("Kowalewski"));
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_boots,
             QDate(2026, 1, 5));
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), other, m_gloves, QDate(2026, 6, 5));
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), elsewhere, m_boots,
             QDate(2026, 1, 5));

        TfrmRejestrWydanychSrodkowBHP reg(db(), 1, m_entity);
        reg.show();
        QCOMPARE(reg.windowTitle(), QStringLiteral("Rejestr wydanych środków BHP"));
        QVERIFY(!reg.actAdd->isVisible() && !reg.actEdit->isVisible() && !reg.actDelete->isVisible());
        QCOMPARE(shownValues(reg, QStringLiteral("NAZWISKO")), (QStringList{"Kowalski", "Nowak"}));
        reg.findChild<QLineEdit *>(field)->setText(text);
        reg.actSearch->trigger();
        QCOMPARE(shownValues(reg, QStringLiteral("NAZWISKO")), surnames);
    }

    void registerDatesAndEveryEntity()
    {
        const int elsewhere =
            insertEmployee(db(), insertEntity(db(), QStringLiteral("Zakład B")), QStringLiteral("Kowalewski"));
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_boots,
             QDate(2026, 1, 5));
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_jacket,
             QDate(2026, 6, 5));
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), elsewhere, m_boots,
             QDate(2026, 1, 5));
        TfrmRejestrWydanychSrodkowBHP reg(db(), 1, m_entity);
        reg.show();
        reg.dtDataOd->setDate(QDate(2026, 2, 1));
        reg.actSearch->trigger();
        QCOMPARE(shownValues(reg, QStringLiteral("NAZWA")), QStringList{"Kurtka testowa"});
        reg.dtDataOd->clear();
        reg.dtDataDo->setDate(QDate(2026, 1, 5));
        reg.actSearch->trigger();
        QCOMPARE(shownValues(reg, QStringLiteral("NAZWA")), QStringList{"Buty testowe"});
        QVERIFY(reg.PrintQuery().contains(QStringLiteral("DATE '2026-01-05'")));

        TfrmRejestrWydanychSrodkowBHP all(db(), 1, 0); // no entity chosen
        all.show();
        QCOMPARE(shownValues(all, QStringLiteral("NAZWISKO")), (QStringList{"Kowalewski", "Kowalski", "Kowalski"}));
    }

    void registerPrintoutListsTheSearch()
    {
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        sql(QStringLiteral("UPDATE PRACOWNIK SET IMIE = 'Jan' WHERE ID_PRACOWNIK = :E"), {{"E", m_employee}});
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_boots,
             QDate(2026, 1, 5));
        link(QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"), m_employee, m_gloves,
             QDate(2026, 6, 5));
        QString query;
        {
            TfrmRejestrWydanychSrodkowBHP reg(db(), 1, m_entity);
            reg.show();
            reg.edGrupa->setText(QStringLiteral("odzież"));
            reg.actSearch->trigger();
            query = reg.PrintQuery();
        }
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("rejestr.txt"));
        int code = 0;
        const QString messages = runDrukRun(
            db(), database(),
            {QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"), database().userName(),
             QStringLiteral("--template"),
             qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports/Rejestr wydanych środków BHP.fr3"),
             QStringLiteral("--sql"), query, QStringLiteral("--export"), QStringLiteral("txt"), QStringLiteral("--out"),
             out},
            &code);
        QCOMPARE(code, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char *expected : {"REJESTR WYDANYCH ŚRODKÓW BHP", "Kowalski", "Buty testowe", "05.01.2026"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text + messages));
        QVERIFY2(!text.contains(QStringLiteral("Rękawice testowe")), qPrintable(text));
    }

    // ------------------------------------------------------------------ module

    void moduleRegistersTheRegisterAndTheListCommands()
    {
        ModuleRegistry registry;
        DeadlineRegistry deadlines;
        ModuleContext context{registry, deadlines};
        registerPpeModules(context);
        const ModuleEntry *entry = registry.find(QStringLiteral("frmRejestrWydanychSrodkowBHP"));
        QVERIFY(entry);
        QCOMPARE(entry->kind, ModuleEntry::Kind::ModalRegister);
        QVERIFY(!entry->needsEntity);
        QStringList employee;
        for (const ListCommand &c : ListCommands::forWindow(QStringLiteral("frmPracownik")))
            employee << c.menu + '/' + c.caption;
        QCOMPARE(employee,
                 (QStringList{"Odzież i środki BHP/Należne środki BHP", "Odzież i środki BHP/Wydane środki BHP",
                              "Odzież i środki BHP/Wydane środki BHP ..."}));
        QCOMPARE(ListCommands::forWindow(QStringLiteral("frmStanowisko")).size(), 1);
    }
};

QTEST_MAIN(TestPpe)
#include "tst_ppe.moc"
