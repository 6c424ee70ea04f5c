// Child rows as tabs of embedded editors (TEditorTabs): numbering that never reuses a number,
// removal pending until the parent's save, companions saved and deleted with their tab, the
// required-field check, and a failed save that keeps everything typed.

#include "framework/editortabs.h"
#include "framework/formbuilder.h"
#include "framework/frmbaseeditwindow.h"
#include "tests/support/testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace Ochronix {

class TfrmTestOsobaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmTestOsobaEdit(Connection &db, QWidget *parent)
        : TfrmBaseEditWindow(db, 1, parent)
    {
        SetTableName(QStringLiteral("TEST_OSOBA"));
        SetForeignKeyName(QStringLiteral("ID_TEST_SPRAWA"));
        FormBuilder form(this);
        form.Add({{.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko:")},
                  {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:")}});
    }
};

class TfrmTestKartaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmTestKartaEdit(Connection &db, QWidget *parent)
        : TfrmBaseEditWindow(db, 1, parent)
    {
        setWindowTitle(QStringLiteral("Karta"));
        SetTableName(QStringLiteral("TEST_KARTA"));
        SetForeignKeyName(QStringLiteral("ID_TEST_OSOBA"));
        FormBuilder(this).Add({.name = "edOpis", .column = "OPIS", .caption = QStringLiteral("Opis:")});
    }
};

class TfrmTestSprawaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    explicit TfrmTestSprawaEdit(Connection &db)
        : TfrmBaseEditWindow(db, 1)
    {
        SetTableName(QStringLiteral("TEST_SPRAWA"));
        FormBuilder form(this);
        form.Page("tsSprawa", QStringLiteral("Sprawa"));
        form.Add({.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa:")});
        form.Page("tsOsoby", QStringLiteral("Osoby"));
        osoby = new TEditorTabs(this,
                                {.table = QStringLiteral("TEST_OSOBA"),
                                 .key = QStringLiteral("ID_TEST_OSOBA"),
                                 .foreignKey = QStringLiteral("ID_TEST_SPRAWA"),
                                 .create = [this](QWidget *page) -> TfrmBaseEditWindow * {
                                     return new TfrmTestOsobaEdit(Database(), page);
                                 },
                                 .newCaption = QStringLiteral("Nowa osoba"),
                                 .addCaption = QStringLiteral("Dodaj osobę"),
                                 .removeCaption = QStringLiteral("Usuń osobę"),
                                 .partCaption = QStringLiteral("Osoby")});
        form.AddWidget(osoby);
        form.Page("tsKarty", QStringLiteral("Karty"));
        karty = new QTabWidget;
        form.AddWidget(karty);
        osoby->SetCompanion(
            karty, [this](QWidget *page) -> TfrmBaseEditWindow * { return new TfrmTestKartaEdit(Database(), page); },
            QStringLiteral("Karta"));
        AddSavePart(osoby);
    }
    void LoadData() override
    {
        TfrmBaseEditWindow::LoadData();
        osoby->Load(IndexID());
    }
    TEditorTabs *osoby;
    QTabWidget *karty;
};

} // namespace Ochronix

class TestEditorTabs : public DatabaseTestCase
{
    Q_OBJECT

    static void type(QWidget *window, const char *name, const QString &text)
    {
        auto *edit = window->findChild<QLineEdit *>(QLatin1String(name));
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
    }
    int count(const char *table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        sql(QStringLiteral(
            "CREATE TABLE TEST_SPRAWA (ID_TEST_SPRAWA INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(40))"));
        sql(QStringLiteral("CREATE TABLE TEST_OSOBA (ID_TEST_OSOBA INTEGER NOT NULL PRIMARY KEY, ID_TEST_SPRAWA "
                           "INTEGER NOT NULL, NAZWISKO VARCHAR(40) NOT NULL, IMIE VARCHAR(40))"));
        sql(QStringLiteral("CREATE TABLE TEST_KARTA (ID_TEST_KARTA INTEGER NOT NULL PRIMARY KEY, ID_TEST_OSOBA "
                           "INTEGER NOT NULL, OPIS VARCHAR(40), CONSTRAINT CK_TEST_KARTA CHECK (OPIS IS NULL OR OPIS "
                           "<> 'zle'))"));
        for (const char *table : {"TEST_SPRAWA", "TEST_OSOBA", "TEST_KARTA"})
            sql(QStringLiteral("CREATE SEQUENCE GEN_ID_%1").arg(QLatin1String(table)));
    }

    void tabsSavedWithTheirCompanions()
    {
        TfrmTestSprawaEdit w(db());
        w.show();
        QVERIFY(!w.osoby->btnUsun->isEnabled());
        TfrmBaseEditWindow *first = w.osoby->Add();
        QVERIFY(w.osoby->btnUsun->isEnabled());
        QVERIFY(!w.osoby->AllComplete()); // the surname is required
        type(first, "edNazwisko", QStringLiteral("Nowak"));
        type(first, "edImie", QStringLiteral("Jan"));
        QVERIFY(w.osoby->AllComplete());
        QCOMPARE(w.osoby->pcTabs->tabText(0), QStringLiteral("1 - Nowak Jan"));
        QCOMPARE(w.karty->tabText(0), QStringLiteral("1 - Nowak Jan"));
        type(w.osoby->Companion(first), "edOpis", QStringLiteral("karta Nowaka"));
        TfrmBaseEditWindow *second = w.osoby->Add();
        QCOMPARE(w.osoby->pcTabs->tabText(1), QStringLiteral("2 - Nowa osoba"));
        QCOMPARE(w.karty->tabText(1), QStringLiteral("2 - Karta"));
        w.osoby->RemoveSelected(); // the new second one: never stored
        QCOMPARE(w.karty->count(), 1);
        TfrmBaseEditWindow *third = w.osoby->Add();
        QCOMPARE(w.osoby->pcTabs->tabText(1), QStringLiteral("3 - Nowa osoba"));
        type(third, "edNazwisko", QStringLiteral("Lis"));
        Q_UNUSED(second);

        // A companion the database refuses: nothing is stored, everything typed stays.
        type(w.osoby->Companion(third), "edOpis", QStringLiteral("zle"));
        w.btnOK->click();
        QVERIFY(w.isVisible());
        QVERIFY(!msgs().shown.isEmpty());
        QCOMPARE(count("TEST_SPRAWA") + count("TEST_OSOBA") + count("TEST_KARTA"), 0);
        QCOMPARE(w.osoby->Companion(third)->findChild<QLineEdit *>(QStringLiteral("edOpis"))->text(),
                 QStringLiteral("zle"));
        msgs().shown.clear();
        type(w.osoby->Companion(third), "edOpis", QStringLiteral("karta Lisa"));
        w.btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(count("TEST_OSOBA"), 2);
        QCOMPARE(scalar("SELECT k.OPIS FROM TEST_KARTA k JOIN TEST_OSOBA o ON o.ID_TEST_OSOBA = k.ID_TEST_OSOBA "
                        "WHERE o.NAZWISKO = 'Lis'")
                     .toString(),
                 QStringLiteral("karta Lisa"));

        // Reopened: a removal goes only at the save, with the companion; cancelling keeps both.
        const int id = w.IndexID();
        {
            TfrmTestSprawaEdit again(db());
            again.SetIndexID(id);
            again.show();
            QCOMPARE(again.osoby->Count(), 2);
            QCOMPARE(again.osoby->pcTabs->tabText(1), QStringLiteral("2 - Lis"));
            again.osoby->pcTabs->setCurrentIndex(1);
            QCOMPARE(again.karty->currentIndex(), 1);
            again.osoby->RemoveSelected();
            QCOMPARE(count("TEST_OSOBA"), 2);
            again.reject(); // asks whether to close without saving; answered No
        }
        QCOMPARE(count("TEST_OSOBA"), 2);
        msgs().shown.clear();
        TfrmTestSprawaEdit again(db());
        again.SetIndexID(id);
        again.show();
        again.osoby->pcTabs->setCurrentIndex(0);
        again.osoby->RemoveSelected();
        again.btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(count("TEST_OSOBA"), 1);
        QCOMPARE(count("TEST_KARTA"), 1);
        QCOMPARE(scalar("SELECT NAZWISKO FROM TEST_OSOBA").toString(), QStringLiteral("Lis"));
    }
};

QTEST_MAIN(TestEditorTabs)
#include "tst_editortabs.moc"
