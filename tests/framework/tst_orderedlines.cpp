// A detail grid whose lines keep an order of their own and are edited by the window's own fields
// (the chronometry of an energy expenditure assessment), and a form row with its unit.

#include "framework/detailgrid.h"
#include "framework/formbuilder.h"
#include "framework/frmbaseeditwindow.h"
#include "tests/support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace Ochronix {

class TfrmTestPlanEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    explicit TfrmTestPlanEdit(Connection &db)
        : TfrmBaseEditWindow(db, 1)
    {
        setObjectName(QStringLiteral("frmTestPlanEdit"));
        SetTableName(QStringLiteral("TEST_PLAN"));
        FormBuilder form(this);
        form.Add(edNazwa, {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa:")});
        form.Add(edCzas,
                 {.name = "edCzas", .column = "CZAS", .caption = QStringLiteral("Czas:"), .unit = QStringLiteral("h")});
        static const QList<DetailColumn> columns{
            {.caption = QStringLiteral("Lp."), .kind = CellKind::RowNumber},
            {.field = QStringLiteral("OPIS"), .caption = QStringLiteral("Opis")},
        };
        gridPozycje = new TDetailGrid(this, QStringLiteral("TEST_POZYCJA"), QStringLiteral("ID_TEST_PLAN"), columns);
        gridPozycje->SetLineOrderColumn(QStringLiteral("KOLEJNOSC"));
        gridPozycje->SetDeleteRemovesLine(true);
        gridPozycje->SetEditable(false);
        form.AddWidget(gridPozycje);
        AddSavePart(gridPozycje);
    }
    void LoadData() override
    {
        TfrmBaseEditWindow::LoadData();
        gridPozycje->Load(IndexID());
    }
    QLineEdit *edNazwa = nullptr;
    QLineEdit *edCzas = nullptr;
    TDetailGrid *gridPozycje = nullptr;
};

} // namespace Ochronix

class TestOrderedLines : public DatabaseTestCase
{
    Q_OBJECT

    QStringList stored(int plan)
    {
        QStringList lines;
        QSqlQuery q = sql(QStringLiteral("SELECT KOLEJNOSC, OPIS FROM TEST_POZYCJA WHERE ID_TEST_PLAN = :P ORDER BY "
                                         "KOLEJNOSC"),
                          {{"P", plan}});
        while (q.next())
            lines << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
        return lines;
    }

    static QStringList shown(const TDetailGrid &grid)
    {
        QStringList lines;
        for (int line = 0; line < grid.LineCount(); ++line)
            lines << grid.Table()->item(line, 0)->text() + QLatin1Char(' ') + grid.Text(line, QStringLiteral("OPIS"));
        return lines;
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        sql(QStringLiteral("CREATE TABLE TEST_PLAN (ID_TEST_PLAN INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(20), "
                           "CZAS NUMERIC(6,2))"));
        sql(QStringLiteral("CREATE TABLE TEST_POZYCJA (ID_TEST_POZYCJA INTEGER NOT NULL PRIMARY KEY, "
                           "ID_TEST_PLAN INTEGER, KOLEJNOSC INTEGER, OPIS VARCHAR(20))"));
        for (const char *table : {"TEST_PLAN", "TEST_POZYCJA"})
            sql(QStringLiteral("CREATE SEQUENCE GEN_ID_%1").arg(QLatin1String(table)));
    }

    // Lines moved keep their keys and are stored in the order shown, numbered 1, 2, 3; they load
    // in that order again. Cells take no typing; whole lines are selected.
    void movedLinesAreStoredInTheirOrder()
    {
        auto window = std::make_unique<TfrmTestPlanEdit>(db());
        window->show();
        TDetailGrid *grid = window->gridPozycje;
        QCOMPARE(grid->Table()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->Table()->selectionBehavior(), QAbstractItemView::SelectRows);
        window->edNazwa->setText(QStringLiteral("Plan"));
        QSignalSpy selected(grid, &TDetailGrid::CurrentLineChanged);
        for (const char *text : {"pierwsza", "druga", "trzecia"})
            grid->SetValue(grid->AddLine(), QStringLiteral("OPIS"), QLatin1String(text));
        QCOMPARE(grid->CurrentLine(), -1);
        grid->MoveLine(2, 0);
        QCOMPARE(shown(*grid), (QStringList{"1 trzecia", "2 pierwsza", "3 druga"}));
        QCOMPARE(grid->CurrentLine(), 0);
        QVERIFY(!selected.isEmpty() && selected.last().at(0).toInt() == 0);
        window->btnOK->click();
        const int plan = window->IndexID();
        QVERIFY(plan > 0);
        QCOMPARE(stored(plan), (QStringList{"1 trzecia", "2 pierwsza", "3 druga"}));
        const QVariant firstKey = grid->Key(0);

        window = std::make_unique<TfrmTestPlanEdit>(db());
        window->SetIndexID(plan);
        window->show();
        grid = window->gridPozycje;
        QCOMPARE(shown(*grid), (QStringList{"1 trzecia", "2 pierwsza", "3 druga"}));
        QCOMPARE(grid->Key(0), firstKey);
        grid->MoveLine(0, 2);
        grid->DeleteLine(0);
        window->btnOK->click();
        QCOMPARE(stored(plan), (QStringList{"1 druga", "2 trzecia"}));
        QCOMPARE(scalar(QStringLiteral("SELECT ID_TEST_POZYCJA FROM TEST_POZYCJA WHERE OPIS = 'trzecia'")), firstKey);
    }

    // A unit stands after its field; the field keeps its caption and binding.
    void unitAfterTheField()
    {
        TfrmTestPlanEdit window(db());
        window.show();
        QWidget *row = window.edCzas->parentWidget();
        const QList<QLabel *> labels = row->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), QStringLiteral("h"));
        QVERIFY(labels.first()->geometry().left() > window.edCzas->geometry().right());
        window.edNazwa->setText(QStringLiteral("Zmiana"));
        window.edCzas->setText(QStringLiteral("7,5"));
        window.btnOK->click();
        QCOMPARE(scalar(QStringLiteral("SELECT CZAS FROM TEST_PLAN")).toDouble(), 7.5);
    }
};

QTEST_MAIN(TestOrderedLines)
#include "tst_orderedlines.moc"
