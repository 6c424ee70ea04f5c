// Company structure: the structure window's tabs, departments with their search, job positions
// with their coded and free-text fields, and deleting rows that others still refer to.

#include "companytest.h"
#include "framework/columnbinding.h"

#include "company/structure/frmstanowisko.h"
#include "company/structure/frmstanowiskoedit.h"
#include "company/structure/frmstrukturazakladu.h"
#include "company/structure/frmwydzial.h"
#include "company/structure/frmwydzialedit.h"
#include "framework/recordlistmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

// A minimal employee list for the structure window's "Pracownicy" tab.
class EmployeeList : public TfrmBaseGridWindow
{
public:
    EmployeeList(Connection &db, int userID, int entityID, QWidget *page)
        : TfrmBaseGridWindow(db, userID, TModeType::mtFrame, page)
    {
        setObjectName(QStringLiteral("frmPracownik"));
        SetListQuery(QStringLiteral("SELECT ID_PRACOWNIK, NAZWISKO FROM PRACOWNIK WHERE ID_PODMIOT_GOSPODARCZY = :ID"));
        SetListParam(QStringLiteral("ID"), entityID);
    }
};

} // namespace

class TestStructure : public DatabaseTestCase
{
    Q_OBJECT

    int entity = 0;

    QSqlQuery positionRow(int id)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM STANOWISKO WHERE ID_STANOWISKO=:ID"), {{"ID", id}});
        if (!q.next())
            qFatal("position %d missing", id);
        return q;
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        entity = insertEntity(db(), QStringLiteral("Huta"));
        TfrmStrukturaZakladu::SetEmployeeListFactory({});
    }

    // The window opens on "Stanowiska"; switching to "Stanowiska" or "Pracownicy" shows rows
    // added meanwhile elsewhere, switching to "Wydział" does not.
    void tabRefreshRules()
    {
        TfrmStrukturaZakladu::SetEmployeeListFactory(
            [](Connection &db, int userID, int entityID, QWidget *page) -> TfrmBaseGridWindow * {
                return new EmployeeList(db, userID, entityID, page);
            });
        TfrmStrukturaZakladu window(db(), 1, entity);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Struktura zakładu"));
        QCOMPARE(window.pcMain->count(), 3);
        QCOMPARE(window.pcMain->tabText(0), QStringLiteral("Wydział"));
        QCOMPARE(window.pcMain->tabText(1), QStringLiteral("Pracownicy"));
        QCOMPARE(window.pcMain->tabText(2), QStringLiteral("Stanowiska"));
        QCOMPARE(window.pcMain->currentIndex(), int(TfrmStrukturaZakladu::TabStanowiska));
        QVERIFY(window.frmPracownik);
        QVERIFY(!window.lblBrakPracownikow);

        window.pcMain->setCurrentIndex(TfrmStrukturaZakladu::TabWydzial);
        QCOMPARE(window.frmWydzial->RowCount(), 0);
        insertNamed(db(), QStringLiteral("WYDZIAL"), entity, QStringLiteral("Walcownia"));
        insertNamed(db(), QStringLiteral("STANOWISKO"), entity, QStringLiteral("Walcownik"));
        insertEmployee(db(), entity, QStringLiteral("Nowak"));

        window.pcMain->setCurrentIndex(TfrmStrukturaZakladu::TabPracownicy);
        QCOMPARE(window.frmPracownik->RowCount(), 1);
        window.pcMain->setCurrentIndex(TfrmStrukturaZakladu::TabStanowiska);
        QCOMPARE(window.frmStanowisko->RowCount(), 1);
        window.pcMain->setCurrentIndex(TfrmStrukturaZakladu::TabWydzial);
        QCOMPARE(window.frmWydzial->RowCount(), 0); // not refreshed by switching
        window.frmWydzial->actRefresh->trigger();
        QCOMPARE(window.frmWydzial->RowCount(), 1);
        for (TfrmBaseGridWindow *list : {static_cast<TfrmBaseGridWindow *>(window.frmWydzial), window.frmPracownik,
                                         static_cast<TfrmBaseGridWindow *>(window.frmStanowisko)})
            QCOMPARE(list->ModeType(), TModeType::mtFrame);
    }

    // Escape in an embedded list closes neither the list nor the module window in the main
    // window's multi-document area.
    void escapeKeepsEmbeddedLists()
    {
        QMdiArea area;
        auto *window = new TfrmStrukturaZakladu(db(), 1, entity);
        area.addSubWindow(window);
        area.show();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        window->frmStanowisko->grid->setFocus();
        QTest::keyClick(window->frmStanowisko->grid, Qt::Key_Escape);
        QVERIFY(window->frmStanowisko->isVisible());
        QVERIFY(window->isVisible());
    }

    // Without the employee module the tab shows a note and switching to it does no harm.
    void employeeTabWithoutList()
    {
        TfrmStrukturaZakladu window(db(), 1, entity);
        window.show();
        QVERIFY(!window.frmPracownik);
        QVERIFY(window.lblBrakPracownikow);
        window.pcMain->setCurrentIndex(TfrmStrukturaZakladu::TabPracownicy);
        QVERIFY(msgs().shown.isEmpty());
    }

    // The lists show the rows of their own entity only.
    void listsBelongToTheEntity()
    {
        const int other = insertEntity(db(), QStringLiteral("Inna"));
        insertNamed(db(), QStringLiteral("WYDZIAL"), entity, QStringLiteral("Własny"));
        insertNamed(db(), QStringLiteral("WYDZIAL"), other, QStringLiteral("Obcy"));
        insertNamed(db(), QStringLiteral("STANOWISKO"), entity, QStringLiteral("Własne"));
        insertNamed(db(), QStringLiteral("STANOWISKO"), other, QStringLiteral("Obce"));
        TfrmWydzial departments(db(), 1, entity);
        departments.show();
        QCOMPARE(shownValues(departments, QStringLiteral("NAZWA")), QStringList{QStringLiteral("Własny")});
        TfrmStanowisko positions(db(), 1, entity);
        positions.show();
        QCOMPARE(shownValues(positions, QStringLiteral("NAZWA")), QStringList{QStringLiteral("Własne")});
        QCOMPARE(positions.Model()->fieldName(0), QStringLiteral("ID_STANOWISKO"));
    }

    // "Nazwa:" matches any part of the name in any letter case; "Odśwież" keeps the filter.
    void departmentSearch_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("empty") << "" << QStringList{"Magazyn", "Spawalnia", "Ślusarnia"};
        QTest::newRow("middle") << "ARNI" << QStringList{"Ślusarnia"};
        QTest::newRow("Polish letters, lower case") << "ślus" << QStringList{"Ślusarnia"};
        QTest::newRow("common part") << "a" << QStringList{"Magazyn", "Spawalnia", "Ślusarnia"};
        QTest::newRow("nothing") << "xyz" << QStringList{};
    }
    void departmentSearch()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, found);
        for (const char *name : {"Magazyn", "Spawalnia", "Ślusarnia"})
            insertNamed(db(), QStringLiteral("WYDZIAL"), entity, QString::fromUtf8(name));
        TfrmWydzial list(db(), 1, entity);
        list.show();
        list.edNazwa->setText(filter);
        QTest::keyClick(list.edNazwa, Qt::Key_Return); // Enter runs the search
        QCOMPARE(shownValues(list, QStringLiteral("NAZWA")), found);
        list.actRefresh->trigger();
        QCOMPARE(shownValues(list, QStringLiteral("NAZWA")), found);
        list.actSearch->trigger();
        QCOMPARE(shownValues(list, QStringLiteral("NAZWA")), found);
    }

    // A department added in the list belongs to the list's entity; an empty description is
    // stored as an empty text.
    void departmentRoundTrip()
    {
        TfrmWydzial list(db(), 1, entity);
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Wydział"));
        bool missed = false;
        onModal<TfrmWydzialEdit>(
            [](auto *edit) {
                edit->edNazwaSkrocona->setText(QStringLiteral("MAG"));
                edit->edNazwa->setText(QStringLiteral("Magazyn główny"));
                edit->btnOK->click();
            },
            &missed);
        list.actAdd->trigger();
        QVERIFY(!missed);
        QCOMPARE(list.RowCount(), 1);
        QSqlQuery row =
            sql(QStringLiteral("SELECT ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA, NAZWA, OPIS_WYDZIALU FROM WYDZIAL"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toInt(), entity);
        QCOMPARE(row.value(1).toString(), QStringLiteral("MAG"));
        QCOMPARE(row.value(2).toString(), QStringLiteral("Magazyn główny"));
        QVERIFY(!row.value(3).isNull());

        onModal<TfrmWydzialEdit>(
            [](auto *edit) {
                edit->memOpisWydzialu->setPlainText(QStringLiteral("Składowanie wyrobów"));
                edit->btnOK->click();
            },
            &missed);
        list.actEdit->trigger();
        QCOMPARE(blobText(scalar(QStringLiteral("SELECT OPIS_WYDZIALU FROM WYDZIAL"))),
                 QStringLiteral("Składowanie wyrobów"));
        QCOMPARE(scalar(QStringLiteral("SELECT ID_PODMIOT_GOSPODARCZY FROM WYDZIAL")).toInt(), entity);
        QVERIFY(!missed);
    }

    // The department's name is required, and it stops at the column's 150 characters, saying so.
    void departmentNameRequiredAndLimited()
    {
        TfrmWydzialEdit edit(db(), 1);
        edit.SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
        edit.SetForeignKeyValue(entity);
        edit.show();
        QVERIFY(!edit.btnOK->isEnabled());
        QVERIFY(Binding::labelFor(edit.edNazwa)->font().bold());
        edit.edNazwaSkrocona->setText(QStringLiteral("MAG"));
        QVERIFY(!edit.btnOK->isEnabled()); // the short name is not enough
        QApplication::clipboard()->setText(QString(200, QLatin1Char('x')));
        edit.edNazwa->paste();
        QCOMPARE(edit.edNazwa->text().size(), 150);
        QVERIFY(edit.edNazwa->property("balloonHint").toString().contains(QStringLiteral("150")));
        QVERIFY(edit.btnOK->isEnabled());
        edit.edNazwa->clear();
        QVERIFY(!edit.btnOK->isEnabled());
        edit.edNazwa->setText(QStringLiteral("Magazyn"));
        edit.btnOK->click();
        QCOMPARE(edit.result(), int(QDialog::Accepted));
        QCOMPARE(scalar(QStringLiteral("SELECT NAZWA FROM WYDZIAL")).toString(), QStringLiteral("Magazyn"));
    }

    // A position saved with its fields typed and the instructions left alone: counts as typed
    // (empty ones NULL, "Ogółem:" not a sum), a freely typed interval, flags of -1 and both
    // instructions 0.
    void positionRoundTrip()
    {
        TfrmStanowisko list(db(), 1, entity);
        list.show();
        bool missed = false;
        onModal<TfrmStanowiskoEdit>(
            [](auto *edit) {
                QCOMPARE(edit->cbInstrStanowiskowy->currentText(), QStringLiteral("Wymagany"));
                QCOMPARE(edit->cbInstrOgolny->currentText(), QStringLiteral("Wymagany"));
                QCOMPARE(edit->cbNastepneSzkolenie->count(), 6);
                QCOMPARE(edit->cbPierwszeSzkolenie->itemText(1), QStringLiteral("12 miesięcy"));
                edit->edNazwa->setText(QStringLiteral("Spawacz"));
                edit->edKod->setText(QStringLiteral("S-01"));
                QTest::keyClicks(edit->edZatrudnKobiet, QStringLiteral("2a"));
                edit->edZatrudnOgolem->setText(QStringLiteral("7"));
                edit->cbOgraniczKobietWCiazy->setChecked(true);
                edit->cbNastepneSzkolenie->setCurrentText(QStringLiteral("co 18 miesięcy"));
                edit->memZadania->setPlainText(QStringLiteral("Spawanie konstrukcji"));
                QTest::keyClicks(edit->edNadzorNazwisko1, QStringLiteral("Kowalski1"));
                edit->btnOK->click();
            },
            &missed);
        list.actAdd->trigger();
        QVERIFY(!missed);
        QCOMPARE(list.RowCount(), 1);
        QSqlQuery row = positionRow(list.CurrentKey());
        QCOMPARE(row.value("ID_PODMIOT_GOSPODARCZY").toInt(), entity);
        QCOMPARE(row.value("NAZWA").toString(), QStringLiteral("Spawacz"));
        QCOMPARE(row.value("ZATRUDN_KOBIET").toInt(), 2);
        QCOMPARE(row.value("ZATRUDN_OGOLEM").toInt(), 7);
        QVERIFY(row.value("ZATRUDN_MEZCZYZN").isNull());
        QCOMPARE(row.value("OGRANICZ_KOBIET_W_CIAZY").toInt(), -1);
        QCOMPARE(row.value("OGRANICZ_KOBIET").toInt(), 0);
        QCOMPARE(row.value("NASTEPNE_SZKOLENIE").toString(), QStringLiteral("co 18 miesięcy"));
        QVERIFY(row.value("PIERWSZE_SZKOLENIE").isNull());
        QCOMPARE(row.value("INSTR_STANOWISKOWY").toInt(), 0);
        QCOMPARE(row.value("INSTR_OGOLNY").toInt(), 0);
        QVERIFY(!row.value("INSTR_OGOLNY").isNull());
        QCOMPARE(row.value("NADZOR_BHP_NAZWISKO_1").toString(), QStringLiteral("Kowalski"));
        QCOMPARE(blobText(row.value("ZADANIA")), QStringLiteral("Spawanie konstrukcji"));
        QCOMPARE(list.CurrentValue(QStringLiteral("KOD")).toString(), QStringLiteral("S-01"));
    }

    // Stored instruction codes: 0 and NULL (and unknown values) open as "Wymagany", 1 as
    // "Nie wymagany"; saving writes the shown choice.
    void instructionCodes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        QTest::newRow("NULL") << "NULL"
                              << "Wymagany" << 0;
        QTest::newRow("0") << "0"
                           << "Wymagany" << 0;
        QTest::newRow("1") << "1"
                           << "Nie wymagany" << 1;
        QTest::newRow("5") << "5"
                           << "Wymagany" << 0;
    }
    void instructionCodes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        const int id = insertNamed(db(), QStringLiteral("STANOWISKO"), entity, QStringLiteral("Operator"));
        sql(QStringLiteral("UPDATE STANOWISKO SET INSTR_STANOWISKOWY = %1, INSTR_OGOLNY = %1 WHERE ID_STANOWISKO = :ID")
                .arg(stored),
            {{"ID", id}});
        TfrmStanowiskoEdit window(db(), 1);
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.cbInstrStanowiskowy->currentText(), shown);
        QCOMPARE(window.cbInstrOgolny->currentText(), shown);
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QSqlQuery row = positionRow(id);
        QCOMPARE(row.value("INSTR_STANOWISKOWY").toInt(), saved);
        QCOMPARE(row.value("INSTR_OGOLNY").toInt(), saved);
        QCOMPARE(row.value("ID_PODMIOT_GOSPODARCZY").toInt(), entity);
    }

    // Deleting a department or position that employees still refer to is refused with a
    // message naming them, and nothing is deleted; a free one goes, with the rows that belong
    // to it.
    void deleteReferredRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("department") << "WYDZIAL";
        QTest::newRow("position") << "STANOWISKO";
    }
    void deleteReferredRows()
    {
        QFETCH(QString, table);
        const bool position = table == QLatin1String("STANOWISKO");
        const int id = insertNamed(db(), table, entity, QStringLiteral("Zajęty"));
        const int employee = insertEmployee(db(), entity, QStringLiteral("Nowak"), position ? QVariant() : QVariant(id),
                                            position ? QVariant(id) : QVariant());
        if (position)
            sql(QStringLiteral("INSERT INTO PROGRAM_SZKOLEN (ID_PROGRAM_SZKOLEN, ID_STANOWISKO, TYTUL_PROGRAMU) "
                               "VALUES (GEN_ID(GEN_ID_PROGRAM_SZKOLEN, 1), :ID, 'Program')"),
                {{"ID", id}});
        std::unique_ptr<TfrmBaseGridWindow> list;
        if (position)
            list = std::make_unique<TfrmStanowisko>(db(), 1, entity);
        else
            list = std::make_unique<TfrmWydzial>(db(), 1, entity);
        list->show();

        msgs().answers = {MessageService::Answer::Yes};
        list->actDelete->trigger();
        QVERIFY2(msgs().lastText().contains(QStringLiteral("pracownicy (1)")), qPrintable(msgs().lastText()));
        QCOMPARE(list->RowCount(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PROGRAM_SZKOLEN")).toInt(), position ? 1 : 0);

        sql(QStringLiteral("DELETE FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID"), {{"ID", employee}});
        msgs().answers = {MessageService::Answer::Yes};
        list->actDelete->trigger();
        QCOMPARE(list->RowCount(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PROGRAM_SZKOLEN")).toInt(), 0);
    }
};

QTEST_MAIN(TestStructure)
#include "tst_structure.moc"
