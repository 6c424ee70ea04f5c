// A parent row with its embedded editors and detail grid, saved in one transaction; tabs on the
// left with "<< Poprzednie" / "Dalej >>".

#include "framework/detailgrid.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"
#include "framework/frmbaseeditwindow.h"
#include "tests/support/testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace Ochronix {

// The one notification of a case, edited inside the case window.
class TfrmTestZgloszenieEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmTestZgloszenieEdit(Connection &db, QWidget *host)
        : TfrmBaseEditWindow(db, 1)
    {
        setObjectName(QStringLiteral("frmTestZgloszenieEdit"));
        setWindowTitle(QStringLiteral("Zgłoszenie - edycja"));
        SetPartCaption(QStringLiteral("Zgłoszenie"));
        SetTableName(QStringLiteral("TEST_ZGLOSZENIE"));
        SetForeignKeyName(QStringLiteral("ID_TEST_SPRAWA"));
        FormBuilder form(this);
        edOpis = form.Add<QLineEdit>({.name = "edOpis", .column = "OPIS", .caption = QStringLiteral("Opis:")});
        dtData = form.Add<DateEdit>(
            {.name = "dtData", .column = "DATA", .caption = QStringLiteral("Data:"), .kind = FieldKind::Date});
        EmbedIn(host);
    }
    void LoadData() override
    {
        ++loads;
        TfrmBaseEditWindow::LoadData();
    }
    QLineEdit *edOpis;
    DateEdit *dtData;
    int loads = 0;
};

class TfrmTestSprawaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    explicit TfrmTestSprawaEdit(Connection &db)
        : TfrmBaseEditWindow(db, 1)
    {
        setObjectName(QStringLiteral("frmTestSprawaEdit"));
        setWindowTitle(QStringLiteral("Sprawa - edycja"));
        SetTableName(QStringLiteral("TEST_SPRAWA"));
        FormBuilder form(this);
        form.Page("tsSprawa", QStringLiteral("Sprawa"));
        edNazwa = form.Add<QLineEdit>({.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa:")});
        QWidget *page = form.Page("tsZgloszenie", QStringLiteral("Zgłoszenie"));
        frmZgloszenie = new TfrmTestZgloszenieEdit(db, page);
        AddSavePart(frmZgloszenie);
        form.Page("tsUkryta", QStringLiteral("Ukryta"));
        QWidget *people = form.Page("tsUczestnicy", QStringLiteral("Uczestnicy"));
        static const QList<DetailColumn> columns{
            {.caption = QStringLiteral("Lp."), .kind = CellKind::RowNumber},
            {.field = QStringLiteral("NAZWISKO"), .caption = QStringLiteral("Nazwisko")},
            {.field = QStringLiteral("DATA_UR"), .caption = QStringLiteral("Data urodzenia"), .kind = CellKind::Date},
            {.field = QStringLiteral("OCENA"),
             .caption = QStringLiteral("Ocena"),
             .kind = CellKind::Choice,
             .items = {QString(), QStringLiteral("Zaliczono"), QStringLiteral("Nie zaliczono")}},
            {.field = QStringLiteral("ILOSC"), .caption = QStringLiteral("Ilość"), .kind = CellKind::Spin},
            {.field = QStringLiteral("KOMORKA"), .caption = QStringLiteral("Komórka"), .counts = false},
            {.caption = QStringLiteral("Usuń"), .kind = CellKind::Delete},
        };
        gridUczestnicy =
            new TDetailGrid(this, QStringLiteral("TEST_UCZESTNIK"), QStringLiteral("ID_TEST_SPRAWA"), columns, people);
        gridUczestnicy->SetPartCaption(QStringLiteral("Uczestnicy"));
        gridUczestnicy->SetMinimumLines(1);
        form.AddWidget(gridUczestnicy);
        AddSavePart(gridUczestnicy);
        SetPageNavigation();
        PageControl()->setTabVisible(2, false);
    }
    void LoadData() override
    {
        TfrmBaseEditWindow::LoadData();
        frmZgloszenie->BindToParent(IndexID());
        gridUczestnicy->Load(IndexID());
    }
    QLineEdit *edNazwa;
    TfrmTestZgloszenieEdit *frmZgloszenie;
    TDetailGrid *gridUczestnicy;
};

} // namespace Ochronix

class TestChildSave : public DatabaseTestCase
{
    Q_OBJECT

    int count(const char *table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    static void fillLine(TDetailGrid *grid, int line, const QString &name, const QString &date = {})
    {
        grid->SetValue(line, QStringLiteral("NAZWISKO"), name);
        grid->SetValue(line, QStringLiteral("DATA_UR"), date);
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        sql(QStringLiteral("CREATE TABLE TEST_SPRAWA (ID_TEST_SPRAWA INTEGER NOT NULL PRIMARY KEY, "
                           "NAZWA VARCHAR(40) NOT NULL)"));
        sql(QStringLiteral("CREATE TABLE TEST_ZGLOSZENIE (ID_TEST_ZGLOSZENIE INTEGER NOT NULL PRIMARY KEY, "
                           "ID_TEST_SPRAWA INTEGER, OPIS VARCHAR(20), DATA DATE, "
                           "CONSTRAINT CK_TEST_ZGLOSZENIE CHECK (OPIS IS NULL OR OPIS <> 'zle'))"));
        sql(QStringLiteral("CREATE TABLE TEST_UCZESTNIK (ID_TEST_UCZESTNIK INTEGER NOT NULL PRIMARY KEY, "
                           "ID_TEST_SPRAWA INTEGER, NAZWISKO VARCHAR(20), DATA_UR DATE, OCENA VARCHAR(20), "
                           "ILOSC INTEGER, KOMORKA VARCHAR(20), "
                           "CONSTRAINT CK_TEST_UCZESTNIK CHECK (NAZWISKO IS NULL OR NAZWISKO <> 'Błąd'))"));
        for (const char *table : {"TEST_SPRAWA", "TEST_ZGLOSZENIE", "TEST_UCZESTNIK"})
            sql(QStringLiteral("CREATE SEQUENCE GEN_ID_%1").arg(QLatin1String(table)));
    }

    void parentEmbeddedEditorAndGridSaveTogether()
    {
        TfrmTestSprawaEdit window(db());
        window.show();
        QCOMPARE(window.frmZgloszenie->loads, 1); // bound to the new case, not loaded by being shown
        QVERIFY(!window.frmZgloszenie->isWindow());
        QVERIFY(!window.frmZgloszenie->btnOK->isVisible());
        window.edNazwa->setText(QStringLiteral("Upadek"));
        window.frmZgloszenie->edOpis->setText(QStringLiteral("z drabiny"));
        fillLine(window.gridUczestnicy, 0, QStringLiteral("Nowak"), QStringLiteral("01.02.1980"));
        const int second = window.gridUczestnicy->AddLine();
        fillLine(window.gridUczestnicy, second, QStringLiteral("Kowalska"));
        window.gridUczestnicy->SetValue(second, QStringLiteral("OCENA"), QStringLiteral("Zaliczono"));
        window.gridUczestnicy->SetValue(second, QStringLiteral("ILOSC"), 3);
        window.gridUczestnicy->AddLine(); // an empty line is not saved
        window.btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const int id = window.IndexID();
        QCOMPARE(scalar(QStringLiteral("SELECT ID_TEST_SPRAWA FROM TEST_ZGLOSZENIE WHERE OPIS = 'z drabiny'")).toInt(),
                 id);
        QCOMPARE(
            scalar(QStringLiteral("SELECT COUNT(*) FROM TEST_UCZESTNIK WHERE ID_TEST_SPRAWA = %1").arg(id)).toInt(), 2);
        QCOMPARE(scalar(QStringLiteral("SELECT DATA_UR FROM TEST_UCZESTNIK WHERE NAZWISKO = 'Nowak'")).toDate(),
                 QDate(1980, 2, 1));
        QCOMPARE(scalar(QStringLiteral("SELECT ILOSC FROM TEST_UCZESTNIK WHERE OCENA = 'Zaliczono'")).toInt(), 3);

        // Opened again: the editor finds its row by the foreign key, the grid its lines; a deleted
        // line goes at the next save, a changed one is updated.
        TfrmTestSprawaEdit again(db());
        again.SetIndexID(id);
        again.show();
        QCOMPARE(again.frmZgloszenie->edOpis->text(), QStringLiteral("z drabiny"));
        QCOMPARE(again.gridUczestnicy->LineCount(), 2);
        QCOMPARE(again.gridUczestnicy->Text(0, QStringLiteral("DATA_UR")), QStringLiteral("01.02.1980"));
        const QVariant deleted = again.gridUczestnicy->Key(0);
        qobject_cast<QToolButton *>(again.gridUczestnicy->Table()->cellWidget(0, 6))->click();
        QVERIFY(again.gridUczestnicy->IsLineEmpty(0));
        QCOMPARE(again.gridUczestnicy->DeletedKeys(), (QList<QVariant>{deleted}));
        again.gridUczestnicy->SetValue(1, QStringLiteral("NAZWISKO"), QStringLiteral("Kowalska-Nowak"));
        again.frmZgloszenie->edOpis->setText(QStringLiteral("ze schodów"));
        again.btnOK->click();
        QCOMPARE(count("TEST_UCZESTNIK"), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT NAZWISKO FROM TEST_UCZESTNIK")).toString(),
                 QStringLiteral("Kowalska-Nowak"));
        QCOMPARE(count("TEST_ZGLOSZENIE"), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT OPIS FROM TEST_ZGLOSZENIE")).toString(), QStringLiteral("ze schodów"));
    }

    void aFailingPartRollsEverythingBackAndSavingAgainWorks_data()
    {
        QTest::addColumn<bool>("gridFails");
        QTest::newRow("grid") << true;
        QTest::newRow("embedded editor") << false;
    }
    void aFailingPartRollsEverythingBackAndSavingAgainWorks()
    {
        QFETCH(bool, gridFails);
        TfrmTestSprawaEdit window(db());
        window.show();
        window.edNazwa->setText(QStringLiteral("Upadek"));
        window.frmZgloszenie->edOpis->setText(gridFails ? QStringLiteral("dobrze") : QStringLiteral("zle"));
        fillLine(window.gridUczestnicy, 0, gridFails ? QStringLiteral("Błąd") : QStringLiteral("Nowak"));
        const int second = window.gridUczestnicy->AddLine();
        fillLine(window.gridUczestnicy, second, QStringLiteral("Wiśniewski"));
        window.btnOK->click();

        QVERIFY(window.isVisible());
        QCOMPARE(msgs().shown.size(), 2);
        const QString message = msgs().shown[0].text;
        QVERIFY2(message.contains(gridFails ? QStringLiteral("Uczestnicy") : QStringLiteral("Zgłoszenie")),
                 qPrintable(message));
        QVERIFY2(
            message.contains(gridFails ? QStringLiteral("CK_TEST_UCZESTNIK") : QStringLiteral("CK_TEST_ZGLOSZENIE")),
            qPrintable(message));
        // Nothing half-saved, keys back to "new", nothing typed lost.
        QCOMPARE(count("TEST_SPRAWA"), 0);
        QCOMPARE(count("TEST_ZGLOSZENIE"), 0);
        QCOMPARE(count("TEST_UCZESTNIK"), 0);
        QCOMPARE(window.IndexID(), 0);
        QCOMPARE(window.frmZgloszenie->IndexID(), 0);
        QVERIFY(!window.gridUczestnicy->Key(0).isValid());
        QVERIFY(!window.gridUczestnicy->Key(second).isValid());
        QCOMPARE(window.edNazwa->text(), QStringLiteral("Upadek"));
        QCOMPARE(window.gridUczestnicy->Text(second, QStringLiteral("NAZWISKO")), QStringLiteral("Wiśniewski"));

        // Mended and saved again: everything once.
        if (gridFails)
            window.gridUczestnicy->SetValue(0, QStringLiteral("NAZWISKO"), QStringLiteral("Nowak"));
        else
            window.frmZgloszenie->edOpis->setText(QStringLiteral("dobrze"));
        msgs().shown.clear();
        window.btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(count("TEST_SPRAWA"), 1);
        QCOMPARE(count("TEST_ZGLOSZENIE"), 1);
        QCOMPARE(count("TEST_UCZESTNIK"), 2);
        QCOMPARE(
            scalar(
                QStringLiteral("SELECT COUNT(*) FROM TEST_UCZESTNIK WHERE ID_TEST_SPRAWA = %1").arg(window.IndexID()))
                .toInt(),
            2);
    }

    void anInvalidDateInAPartStopsTheSave()
    {
        TfrmTestSprawaEdit window(db());
        window.show();
        window.edNazwa->setText(QStringLiteral("Upadek"));
        window.gridUczestnicy->SetValue(0, QStringLiteral("NAZWISKO"), QStringLiteral("Nowak"));
        window.gridUczestnicy->Table()->item(0, 2)->setText(QStringLiteral("31.02.2020"));
        window.btnOK->click();
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY2(msgs().lastText().contains(QStringLiteral("wiersz 1, kolumna „Data urodzenia”")),
                 qPrintable(msgs().lastText()));
        QCOMPARE(count("TEST_SPRAWA"), 0);

        window.gridUczestnicy->Table()->item(0, 2)->setText(QString());
        QTest::keyClicks(window.frmZgloszenie->dtData, QStringLiteral("12.03.202"));
        msgs().shown.clear();
        window.btnOK->click();
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY2(msgs().lastText().contains(QStringLiteral("„Data”")), qPrintable(msgs().lastText()));
        QCOMPARE(window.PageControl()->currentIndex(), 1); // the page of the field
        QCOMPARE(count("TEST_SPRAWA"), 0);
    }

    void rebindingFollowsTheParentRow()
    {
        sql(QStringLiteral("INSERT INTO TEST_SPRAWA VALUES (1, 'Pierwsza')"));
        sql(QStringLiteral("INSERT INTO TEST_SPRAWA VALUES (2, 'Druga')"));
        sql(QStringLiteral("INSERT INTO TEST_ZGLOSZENIE VALUES (10, 1, 'pierwsze', NULL)"));
        QWidget host;
        TfrmTestZgloszenieEdit editor(db(), &host);
        host.show();
        QCOMPARE(editor.loads, 0); // shown, not loaded
        editor.BindToParent(1);
        QCOMPARE(editor.IndexID(), 10);
        QCOMPARE(editor.edOpis->text(), QStringLiteral("pierwsze"));
        editor.BindToParent(2); // a parent without a row: a new, empty one
        QCOMPARE(editor.IndexID(), 0);
        QCOMPARE(editor.edOpis->text(), QString());
        editor.edOpis->setText(QStringLiteral("drugie"));
        {
            Transaction transaction(db());
            editor.SavePart(2); // the foreign key is set when saving
            transaction.commit();
        }
        QCOMPARE(scalar(QStringLiteral("SELECT ID_TEST_SPRAWA FROM TEST_ZGLOSZENIE WHERE OPIS = 'drugie'")).toInt(), 2);
        QCOMPARE(editor.FindByForeignKey(2), editor.IndexID());
    }

    void pagesOnTheLeftWithPreviousAndNext()
    {
        TfrmTestSprawaEdit window(db());
        window.show();
        QTabWidget *pages = window.PageControl();
        QCOMPARE(pages->tabPosition(), QTabWidget::West);
        QCOMPARE(window.btnPoprzednie->text(), QStringLiteral("<< Poprzednie"));
        QCOMPARE(window.btnDalej->text(), QStringLiteral("Dalej >>"));
        QVERIFY(!window.btnPoprzednie->isEnabled());
        QVERIFY(window.btnDalej->isEnabled());
        window.btnDalej->click();
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(window.btnPoprzednie->isEnabled());
        window.btnDalej->click(); // the hidden page is skipped
        QCOMPARE(pages->currentIndex(), 3);
        QVERIFY(!window.btnDalej->isEnabled());
        window.btnPoprzednie->click();
        QCOMPARE(pages->currentIndex(), 1);
    }
};

QTEST_MAIN(TestChildSave)
#include "tst_childsave.moc"
