// The recurring list shapes: choosing several rows, the check-list print manager, the
// link-table list and the category list above its items.

#include "core/settingsstore.h"
#include "framework/fields.h"
#include "framework/frmbaselinklistwindow.h"
#include "framework/frmbasemultichooser.h"
#include "framework/frmbaseprintmanager.h"
#include "framework/recordlistmodel.h"
#include "tests/support/modalguard.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace Ochronix {

class TfrmTestWybierz : public TfrmBaseMultiChooser
{
    Q_OBJECT
public:
    explicit TfrmTestWybierz(Connection &db)
        : TfrmBaseMultiChooser(db, 1)
    {
        setObjectName(QStringLiteral("frmTestWybierz"));
        SetListQuery(QStringLiteral("select ID_TEST_OSOBA, NAZWISKO from TEST_OSOBA order by NAZWISKO"));
        AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
        SetChosenCaption(QStringLiteral("Lista uczestników szkolenia:"));
    }
};

class TfrmTestDruk : public TfrmBasePrintManager
{
    Q_OBJECT
public:
    TfrmTestDruk(Connection &db, int caseKey)
        : TfrmBasePrintManager(db, 1)
    {
        AddItem(
            {.caption = QStringLiteral("Protokół"), .templateFile = QStringLiteral("Protokół.fr3"), .key = caseKey});
        AddItem({.caption = QStringLiteral("Zawiadomienie"),
                 .templateFile = QStringLiteral("Zawiadomienie.fr3"),
                 .key = caseKey,
                 .enabled = RowExists(QStringLiteral("SELECT FIRST 1 1 FROM TEST_OSOBA WHERE ID_TEST_OSOBA = :ID"),
                                      {{QStringLiteral("ID"), 99}})});
        AddHeading(QStringLiteral("Osoby:"));
        AddItemsFromQuery(QStringLiteral("SELECT ID_TEST_OSOBA, NAZWISKO FROM TEST_OSOBA ORDER BY ID_TEST_OSOBA"), {},
                          QStringLiteral("Karta.fr3"),
                          [](const QSqlRecord &r) { return QStringLiteral("Karta: ") + r.value(1).toString(); });
        CheckAll();
    }
    QStringList printed;
    bool before = false;

protected:
    void BeforePrintChecked() override { before = true; }
    void PrintTemplate(const QString &templateFile, int key) override
    {
        printed << QStringLiteral("%1|%2|%3").arg(templateFile).arg(key).arg(Preview() ? 1 : 0);
    }
};

// The catalogue: categories above their items.
class TfrmTestKatalog : public TfrmBaseCategoryListWindow
{
    Q_OBJECT
public:
    TfrmTestKatalog(Connection &db, int userID, TModeType mode, QWidget *parent)
        : TfrmBaseCategoryListWindow(db, userID, mode, parent)
    {
        setObjectName(QStringLiteral("frmTestKatalog"));
        SetCategoryQuery(QStringLiteral("SELECT ID_TEST_GRUPA, NAZWA FROM TEST_GRUPA ORDER BY NAZWA"),
                         QStringLiteral("Rodzaj:"));
        SetListQuery(QStringLiteral("select ID_TEST_ITEM, NAZWA from TEST_ITEM where ID_TEST_GRUPA = :ID_TEST_GRUPA"));
        AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    }
};

// The items linked to one parent, with a date written with each link.
class TfrmTestPowiazania : public TfrmBaseLinkListWindow
{
    Q_OBJECT
public:
    TfrmTestPowiazania(Connection &db, int parentKey)
        : TfrmBaseLinkListWindow(db, 1)
    {
        setObjectName(QStringLiteral("frmTestPowiazania"));
        SetListQuery(QStringLiteral("select l.ID_TEST_LINK, l.ID_TEST_ITEM, l.DATA, i.NAZWA from TEST_LINK l "
                                    "left join TEST_ITEM i on i.ID_TEST_ITEM = l.ID_TEST_ITEM "
                                    "where l.ID_RODZIC = :ID_RODZIC"));
        SetListParam(QStringLiteral("ID_RODZIC"), parentKey);
        AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
        SetLink(QStringLiteral("TEST_LINK"), QStringLiteral("ID_RODZIC"), parentKey, QStringLiteral("ID_TEST_ITEM"),
                [](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
                    auto *list = new TfrmTestKatalog(owner.Database(), owner.UserID(), TModeType::mtSelected, &owner);
                    list->ReloadCategories();
                    list->SelectCategory(1);
                    return list;
                });
    }
    QDate date = QDate(2024, 5, 6);

protected:
    NamedParams LinkValues(TfrmBaseGridWindow &, bool) override { return {{QStringLiteral("DATA"), date}}; }
};

} // namespace Ochronix

class TestListShapes : public DatabaseTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        sql(QStringLiteral(
            "CREATE TABLE TEST_OSOBA (ID_TEST_OSOBA INTEGER NOT NULL PRIMARY KEY, NAZWISKO VARCHAR(40))"));
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (1, 'Nowak')"));
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (2, 'Kowalska')"));
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (3, 'Adamczyk')"));
        sql(QStringLiteral("CREATE TABLE TEST_GRUPA (ID_TEST_GRUPA INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(40))"));
        sql(QStringLiteral("CREATE TABLE TEST_ITEM (ID_TEST_ITEM INTEGER NOT NULL PRIMARY KEY, ID_TEST_GRUPA INTEGER, "
                           "NAZWA VARCHAR(40))"));
        sql(QStringLiteral("CREATE TABLE TEST_LINK (ID_TEST_LINK INTEGER NOT NULL PRIMARY KEY, ID_RODZIC INTEGER, "
                           "ID_TEST_ITEM INTEGER, DATA DATE)"));
        sql(QStringLiteral("CREATE SEQUENCE GEN_ID_TEST_LINK"));
        sql(QStringLiteral("INSERT INTO TEST_GRUPA VALUES (1, 'Odzież')"));
        sql(QStringLiteral("INSERT INTO TEST_GRUPA VALUES (2, 'Obuwie')"));
        sql(QStringLiteral("INSERT INTO TEST_ITEM VALUES (10, 1, 'Kurtka')"));
        sql(QStringLiteral("INSERT INTO TEST_ITEM VALUES (11, 1, 'Spodnie')"));
        sql(QStringLiteral("INSERT INTO TEST_ITEM VALUES (20, 2, 'Trzewiki')"));
    }

    void choosingSeveralRows()
    {
        TfrmTestWybierz chooser(db());
        chooser.show();
        QVERIFY(!chooser.actAdd->isVisible() && !chooser.actEdit->isVisible() && !chooser.actDelete->isVisible());
        QCOMPARE(chooser.actRefresh->text(), QStringLiteral("Wyszukaj"));
        QCOMPARE(chooser.lblWybrane->text(), QStringLiteral("Lista uczestników szkolenia:"));
        chooser.Locate(QStringLiteral("ID_TEST_OSOBA"), 2);
        chooser.btnDodaj->click();
        chooser.btnDodaj->click(); // once only
        chooser.Locate(QStringLiteral("ID_TEST_OSOBA"), 1);
        Q_EMIT chooser.grid->doubleClicked(chooser.grid->currentIndex()); // a double click adds
        QCOMPARE(chooser.ChosenKeys(), (QList<QVariant>{2, 1}));
        QCOMPARE(chooser.gridChosen->rowCount(), 2);
        QCOMPARE(chooser.gridChosen->item(0, 0)->text(), QStringLiteral("Kowalska"));
        chooser.btnDodajWszystko->click(); // the one not chosen yet
        QCOMPARE(chooser.ChosenKeys(), (QList<QVariant>{2, 1, 3}));
        QCOMPARE(chooser.ChosenValue(2, QStringLiteral("NAZWISKO")).toString(), QStringLiteral("Adamczyk"));
        chooser.gridChosen->setCurrentCell(0, 0);
        chooser.btnUsun->click();
        QCOMPARE(chooser.ChosenKeys(), (QList<QVariant>{1, 3}));
        chooser.btnUsunWszystko->click();
        QVERIFY(chooser.ChosenKeys().isEmpty());
        chooser.btnOK->click();
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
    }

    void printManagerChecksAndPrints()
    {
        SettingsStore::setBoolean(Settings::PrintPreview, false);
        TfrmTestDruk manager(db(), 7);
        QVERIFY(!manager.cbPodglad->isChecked());
        QCOMPARE(manager.ItemCount(), 5);
        QVERIFY(!manager.ItemBox(1)->isEnabled()); // its record is missing
        QVERIFY(!manager.ItemPrintButton(1)->isEnabled());
        QVERIFY(manager.IsChecked(0) && !manager.IsChecked(1) && manager.IsChecked(4)); // every enabled one
        QCOMPARE(manager.ItemBox(3)->text(), QStringLiteral("Karta: Kowalska"));
        QCOMPARE(manager.Item(3).key, 2);

        manager.ItemPrintButton(4)->click(); // "Drukuj teraz"
        QCOMPARE(manager.printed, (QStringList{"Karta.fr3|3|0"}));
        manager.printed.clear();
        manager.ItemBox(2)->setChecked(false);
        manager.cbPodglad->setChecked(true);
        manager.btnDrukujZaznaczone->click();
        QVERIFY(manager.before);
        QCOMPARE(manager.printed, (QStringList{"Protokół.fr3|7|1", "Karta.fr3|2|1", "Karta.fr3|3|1"}));
        manager.btnOdznaczWszystkie->click();
        QVERIFY(!manager.IsChecked(0) && !manager.IsChecked(4));
        QVERIFY(manager.cbPodglad->isChecked()); // never touched
        manager.btnZaznaczWszystkie->click();
        QVERIFY(!manager.IsChecked(1));
        QVERIFY(manager.IsChecked(2));
    }

    void printRanksOrderDrukujZaznaczone()
    {
        SettingsStore::setBoolean(Settings::PrintPreview, true);
        TfrmTestDruk manager(db(), 7);
        // The persons' cards before the protocol; items of one rank keep their shown order.
        manager.SetItemRank(0, 1);
        manager.btnDrukujZaznaczone->click();
        QCOMPARE(manager.printed, (QStringList{"Karta.fr3|1|1", "Karta.fr3|2|1", "Karta.fr3|3|1", "Protokół.fr3|7|1"}));
    }

    void selectionPrintoutPrintsTheRecordOnce()
    {
        SettingsStore::setBoolean(Settings::PrintPreview, true);
        TfrmTestDruk manager(db(), 7);
        manager.SetSelectionPrintout(QStringLiteral("Lista.fr3"), 42);
        manager.ItemBox(3)->setChecked(false);
        manager.btnDrukujZaznaczone->click();
        QVERIFY(manager.before); // the ticks are written back first
        QCOMPARE(manager.printed, (QStringList{"Lista.fr3|42|1"}));
    }

    void categoriesAboveTheirItems()
    {
        TfrmTestKatalog window(db(), 1, TModeType::mtNormal, nullptr);
        window.show();
        QCOMPARE(window.lbKategorie->count(), 2);
        QCOMPARE(window.lbKategorie->item(0)->text(), QStringLiteral("Obuwie"));
        QCOMPARE(window.RowCount(), 0); // without a category the grid is empty
        window.lbKategorie->setCurrentRow(1);
        QCOMPARE(window.CurrentCategory(), QVariant(1));
        QCOMPARE(window.RowCount(), 2);
        window.SelectCategory(2);
        QCOMPARE(window.RowCount(), 1);
        QCOMPARE(window.CurrentCategoryName(), QStringLiteral("Obuwie"));
        sql(QStringLiteral("INSERT INTO TEST_GRUPA VALUES (3, 'Akcesoria')"));
        window.ReloadCategories();
        QCOMPARE(window.lbKategorie->count(), 3);
        QCOMPARE(window.CurrentCategory(), QVariant(2)); // kept
    }

    void linkingItemsOfACatalogue()
    {
        TfrmTestPowiazania window(db(), 5);
        window.show();
        whenModal<TfrmTestKatalog>([](TfrmTestKatalog *catalogue) {
            catalogue->Locate(QStringLiteral("ID_TEST_ITEM"), 11);
            catalogue->actSelect->trigger();
        });
        window.actAdd->trigger();
        QCOMPARE(window.RowCount(), 1);
        QCOMPARE(window.CurrentValue(QStringLiteral("NAZWA")).toString(), QStringLiteral("Spodnie"));
        QCOMPARE(scalar(QStringLiteral("SELECT DATA FROM TEST_LINK WHERE ID_RODZIC = 5")).toDate(), QDate(2024, 5, 6));

        // "Popraw" opens the catalogue on the linked item and links the chosen one instead.
        int openedOn = 0;
        window.date = QDate(2024, 6, 7);
        whenModal<TfrmTestKatalog>([&](TfrmTestKatalog *catalogue) {
            openedOn = catalogue->CurrentKey();
            catalogue->Locate(QStringLiteral("ID_TEST_ITEM"), 10);
            catalogue->actSelect->trigger();
        });
        window.actEdit->trigger();
        QCOMPARE(openedOn, 11);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM TEST_LINK")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT ID_TEST_ITEM FROM TEST_LINK")).toInt(), 10);
        QCOMPARE(window.CurrentValue(QStringLiteral("NAZWA")).toString(), QStringLiteral("Kurtka"));

        // Closed without choosing: nothing changes.
        whenModal<TfrmTestKatalog>([](TfrmTestKatalog *catalogue) { catalogue->reject(); });
        window.actAdd->trigger();
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM TEST_LINK")).toInt(), 1);
    }
};

QTEST_MAIN(TestListShapes)
#include "tst_listshapes.moc"
