#include "core/settingsstore.h"
#include "framework/actionicons.h"
#include "framework/codedchoice.h"
#include "framework/fields.h"
#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"
#include "framework/listcommands.h"
#include "framework/choosers.h"
#include "framework/columnbinding.h"
#include "framework/recordlistmodel.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QMenu>
#include <QTableView>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace Ochronix {

class TfrmTestList : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmTestList(Connection &db, TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr,
                 const char *name = "frmTestList")
        : TfrmBaseGridWindow(db, 1, mode, parent)
    {
        setObjectName(QLatin1String(name));
        setWindowTitle(QStringLiteral("Osoby"));
        SetListQuery(QStringLiteral(
            "select ID_TEST_OSOBA, NAZWISKO, IMIE, DATA_UR, PENSJA\r\nfrom TEST_OSOBA\norder by ID_TEST_OSOBA"));
        AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
        AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
        AddColumn(QStringLiteral("DATA_UR"), QStringLiteral("Data urodzenia"));
        AddColumn(QStringLiteral("PENSJA"), QStringLiteral("Pensja"));
    }
    int edits = 0;
    int editedKey = 0;

protected:
    void actEditExecute() override
    {
        ++edits;
        editedKey = CurrentKey();
    }
};

// A list with filter rows and formatted columns.
class TfrmTestSearch : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    explicit TfrmTestSearch(Connection &db)
        : TfrmBaseGridWindow(db, 1, TModeType::mtNormal)
    {
        setObjectName(QStringLiteral("frmTestSearch"));
        SetListQuery(
            QStringLiteral("select ID_TEST_OSOBA, NAZWISKO, DATA_UR, PENSJA, "
                           "(case when PENSJA > 3000 then -1 else 0 end) as ZAMOZNY, "
                           "(case when PENSJA > 3000 then 2 when PENSJA is null then null else 1 end) as KLASA "
                           "from TEST_OSOBA"));
        SetListOrder(QStringLiteral("order by NAZWISKO"));
        std::tie(dtOd, dtDo) = AddDateRange(QStringLiteral("Data urodzenia:"), QStringLiteral("DATA_UR"),
                                            QStringLiteral("DATA_OD"), QStringLiteral("DATA_DO"), "dtOd", "dtDo");
        edNazwisko = AddNameFilter(QStringLiteral("Nazwisko:"), QStringLiteral("NAZWISKO"), QStringLiteral("NAZWISKO"),
                                   NameMatch::Contains, "edNazwisko");
        SetColumnFormat(QStringLiteral("PENSJA"), ColumnFormat::Number, 2);
        SetColumnFormat(QStringLiteral("ZAMOZNY"), ColumnFormat::YesNo);
        static const CodedChoice klasa{
            {{QStringLiteral("Brak danych"), {}}, {QStringLiteral("Niska"), 1}, {QStringLiteral("Wysoka"), 2}}};
        SetColumnFormat(QStringLiteral("KLASA"), klasa);
    }
    DateEdit *dtOd = nullptr;
    DateEdit *dtDo = nullptr;
    QLineEdit *edNazwisko = nullptr;
};

// A window opened for one row of a list.
class TfrmTestSzczegoly : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmTestSzczegoly(Connection &db, int userID, int key, TModeType, QWidget *parent)
        : TfrmBaseWindow(db, userID, parent)
        , key(key)
    {
        setObjectName(QStringLiteral("frmTestSzczegoly"));
        setWindowTitle(QStringLiteral("Szczegóły"));
    }
    int key;
};

// The one card row of a person (TEST_KARTA, foreign key ID_TEST_OSOBA).
class TfrmTestKartaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmTestKartaEdit(Connection &db, int userID, QWidget *parent)
        : TfrmBaseEditWindow(db, userID, parent)
    {
        setObjectName(QStringLiteral("frmTestKartaEdit"));
        setWindowTitle(QStringLiteral("Karta"));
        edOpis = new QLineEdit(Contents());
        Binding::bind(edOpis, QStringLiteral("OPIS"));
        (new QVBoxLayout(Contents()))->addWidget(edOpis);
    }
    QLineEdit *edOpis;
};

} // namespace Ochronix

class TestGridWindow : public DatabaseTestCase
{
    Q_OBJECT

    int count() { return scalar(QStringLiteral("SELECT COUNT(*) FROM TEST_OSOBA")).toInt(); }

    static void clickHeader(TfrmBaseGridWindow &w, int column)
    {
        QHeaderView *h = w.grid->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
    }

    static QStringList column(TfrmBaseGridWindow &w, const char *field)
    {
        QStringList values;
        for (int r = 0; r < w.RowCount(); ++r)
            values << w.Model()->text(r, w.Model()->fieldIndex(QLatin1String(field)));
        return values;
    }

    // The last call the stand-in print library received.
    QString fakeLastCall()
    {
        QFile log(m_log.filePath(QStringLiteral("druk.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = log.readAll();
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    }

    QTemporaryDir m_log;

private Q_SLOTS:
    void initTestCase()
    {
        DatabaseTestCase::initTestCase();
        qputenv("FAKEDRUK_LOG", m_log.filePath(QStringLiteral("druk.log")).toLocal8Bit());
    }

    void init()
    {
        DatabaseTestCase::init();
        PrintLibrary::setFolder(QStringLiteral(FAKEDRUK_DIR "/none"));
        sql(QStringLiteral("CREATE TABLE TEST_OSOBA (ID_TEST_OSOBA INTEGER NOT NULL PRIMARY KEY, NAZWISKO VARCHAR(40), "
                           "IMIE VARCHAR(30), DATA_UR DATE, PENSJA NUMERIC(10,2))"));
        sql(QStringLiteral("CREATE TABLE TEST_DZIECKO (ID_TEST_DZIECKO INTEGER NOT NULL PRIMARY KEY, "
                           "ID_TEST_OSOBA INTEGER CONSTRAINT FK_TEST_DZIECKO_1 REFERENCES TEST_OSOBA(ID_TEST_OSOBA))"));
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (1, 'Nowak', 'Jan', '1980-01-02', 3500.50)"));
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (2, 'Kowalska', 'Anna', '1975-05-06', NULL)"));
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (3, 'Łukasik', 'Żaneta', NULL, 4200)"));
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (4, 'abacki', 'Piotr', '1990-12-31', 100)"));
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (5, 'Zieliński', 'Łucja', '2001-07-08', 2500.25)"));
    }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("chooseVisible");
        QTest::addColumn<bool>("closeVisible");
        QTest::addColumn<bool>("isWindow");
        QTest::newRow("normal") << int(TModeType::mtNormal) << false << true << true;
        QTest::newRow("selected") << int(TModeType::mtSelected) << true << true << true;
        QTest::newRow("frame") << int(TModeType::mtFrame) << false << false << false;
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(bool, chooseVisible);
        QFETCH(bool, closeVisible);
        QFETCH(bool, isWindow);
        QWidget host;
        TfrmTestList window(db(), TModeType(mode), &host);
        host.show();
        window.show();
        QCOMPARE(window.actSelect->isVisible(), chooseVisible);
        QCOMPARE(window.actClose->isVisible(), closeVisible);
        QCOMPARE(window.isWindow(), isWindow);
        if (!isWindow) {
            QVERIFY(host.layout() && host.layout()->indexOf(&window) >= 0); // fills its parent
            QTest::keyClick(window.grid, Qt::Key_Escape); // belongs to the window it sits in
            QVERIFY(window.isVisible());
        }
        QCOMPARE(window.RowCount(), 5);
    }

    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("add") << "actAdd"
                             << "Dodaj"
                             << "Nowy element" << QKeySequence(Qt::Key_Insert);
        QTest::newRow("edit") << "actEdit"
                              << "Popraw"
                              << "Popraw zaznaczoną pozycję" << QKeySequence(Qt::CTRL | Qt::Key_E);
        QTest::newRow("delete") << "actDelete"
                                << "Usuń"
                                << "Usuwa zaznaczoną pozycję" << QKeySequence(Qt::CTRL | Qt::Key_Delete);
        QTest::newRow("choose") << "actSelect"
                                << "Wybierz"
                                << "Wybierz pozycję" << QKeySequence();
        QTest::newRow("refresh") << "actRefresh"
                                 << "Odśwież"
                                 << "Odświeża zawartość listy" << QKeySequence(Qt::Key_F5);
        QTest::newRow("row") << "actCopyRow"
                             << "Wiersz do schowka"
                             << "Copy selected row to clipboard" << QKeySequence(Qt::CTRL | Qt::Key_C);
        QTest::newRow("all") << "actCopyAll"
                             << "Wszystko do schowka"
                             << "Copy all to clipboard" << QKeySequence(Qt::SHIFT | Qt::Key_Insert);
        QTest::newRow("close") << "actClose"
                               << "Zamknij"
                               << "Zamyka to okno" << QKeySequence();
    }
    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QKeySequence, shortcut);
        TfrmTestList window(db());
        auto *action = window.findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->toolTip(), hint);
        QCOMPARE(action->shortcut(), shortcut);
        // every common command has a picture beside its text, on any desktop
        if (name != QLatin1String("actCopyRow") && name != QLatin1String("actCopyAll"))
            QVERIFY(!action->icon().isNull());
    }

    // Where the desktop's theme has no icon, the program draws its own.
    void builtInIcons()
    {
        for (ActionIcon kind :
             {ActionIcon::Add, ActionIcon::Edit, ActionIcon::Delete, ActionIcon::Choose, ActionIcon::Refresh,
              ActionIcon::Clipboard, ActionIcon::Print, ActionIcon::Close, ActionIcon::Search}) {
            const QImage image = builtInActionIcon(kind).pixmap(24, 24).toImage();
            int painted = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            QVERIFY2(painted > 20, qPrintable(QString::number(int(kind))));
        }
        TfrmTestList window(db());
        QCOMPARE(window.tbMain->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QVERIFY(!window.btnReports->icon().isNull());
        QVERIFY(!window.btnClipboard->icon().isNull());
    }

    void toolBarAndContextMenu()
    {
        TfrmTestList window(db());
        auto describe = [&](const QList<QAction *> &actions, QToolBar *bar) {
            QStringList items;
            for (QAction *a : actions) {
                if (a->isSeparator())
                    items << QStringLiteral("|");
                else if (a->menu())
                    items << QStringLiteral("[") + a->menu()->title() + QStringLiteral("]");
                else if (bar && bar->widgetForAction(a) && qobject_cast<QToolButton *>(bar->widgetForAction(a))
                         && a->text().isEmpty())
                    items << bar->widgetForAction(a)->objectName();
                else
                    items << a->text();
            }
            return items;
        };
        QCOMPARE(describe(window.tbMain->actions(), window.tbMain),
                 (QStringList{"Dodaj", "Popraw", "Usuń", "|", "Wybierz", "Odśwież", "btnClipboard", "btnReports",
                              "Zamknij"}));
        QCOMPARE(describe(window.pmGrid->actions(), nullptr),
                 (QStringList{"Dodaj", "Popraw", "Usuń", "Wybierz", "Odśwież", "[Schowek]"}));
        QCOMPARE(describe(window.pmClipboard->actions(), nullptr),
                 (QStringList{"Wiersz do schowka", "Wszystko do schowka"}));
    }

    void showsTheDeclaredColumnsAndTheCount()
    {
        TfrmTestList window(db());
        window.show();
        QCOMPARE(window.lblRecords->text(), QStringLiteral("Rekordów  :  "));
        QCOMPARE(window.lblRecordCount->text(), QStringLiteral("5"));
        QHeaderView *header = window.grid->horizontalHeader();
        QVERIFY(header->isSectionHidden(0)); // the key
        QStringList captions;
        for (int v = 0; v < header->count(); ++v)
            if (!header->isSectionHidden(header->logicalIndex(v)))
                captions << window.Model()->headerData(header->logicalIndex(v), Qt::Horizontal).toString();
        QCOMPARE(captions, (QStringList{"Nazwisko", "Imię", "Data urodzenia", "Pensja"}));
        QCOMPARE(column(window, "DATA_UR"), (QStringList{"02.01.1980", "06.05.1975", "", "31.12.1990", "08.07.2001"}));
        QCOMPARE(column(window, "PENSJA"), (QStringList{"3500,5", "", "4200", "100", "2500,25"}));
        QCOMPARE(window.CurrentKey(), 1);
        QVERIFY(window.actEdit->isEnabled() && window.actDelete->isEnabled());
        QVERIFY(!window.actSelect->isEnabled() || !window.actSelect->isVisible());
    }

    void emptyList()
    {
        sql(QStringLiteral("DELETE FROM TEST_OSOBA"));
        TfrmTestList window(db(), TModeType::mtSelected);
        window.show();
        QCOMPARE(window.lblRecordCount->text(), QStringLiteral("0"));
        QVERIFY(!window.actEdit->isEnabled());
        QVERIFY(!window.actDelete->isEnabled());
        QVERIFY(!window.actSelect->isEnabled());
        QVERIFY(window.actAdd->isEnabled());
        QCOMPARE(window.CurrentKey(), 0);
        QCOMPARE(window.grid->property("emptyText").toString(), QStringLiteral("<Brak danych do wyświetlenia>"));
        const QImage withText = window.grid->viewport()->grab().toImage();
        window.grid->setProperty("emptyText", QString());
        QVERIFY(window.grid->viewport()->grab().toImage() != withText); // the text is drawn
        window.actSelect->trigger();
        QVERIFY(!window.IsSelection());
        QCOMPARE(window.ClipboardText(false), QString());
    }

    void genericDelete()
    {
        TfrmTestList window(db());
        window.show();
        window.SetCurrentRow(2);
        msgs().answers = {MessageService::Answer::No};
        window.actDelete->trigger();
        QCOMPARE(count(), 5);
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown[0].caption, QStringLiteral("Osoby"));
        QCOMPARE(msgs().shown[0].text, QStringLiteral("Na pewno usunąć wybraną pozycję?"));
        QVERIFY(msgs().shown[0].question);

        msgs().answers = {MessageService::Answer::Yes};
        window.actDelete->trigger();
        QCOMPARE(count(), 4);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM TEST_OSOBA WHERE ID_TEST_OSOBA=3")).toInt(), 0);
        QCOMPARE(window.RowCount(), 4);
        QCOMPARE(window.lblRecordCount->text(), QStringLiteral("4"));
        QCOMPARE(window.CurrentKey(), 1); // the deleted row is gone: the first row
    }

    void refusedDeleteShowsTheDatabaseMessageAndChangesNothing()
    {
        sql(QStringLiteral("INSERT INTO TEST_DZIECKO VALUES (1, 2)"));
        TfrmTestList window(db());
        window.show();
        window.SetCurrentRow(1);
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (6, 'Nowy', 'Nowy', NULL, NULL)")); // added elsewhere
        msgs().answers = {MessageService::Answer::Yes};
        window.actDelete->trigger();
        QCOMPARE(msgs().shown.size(), 2);
        QVERIFY2(msgs().lastText().contains(QStringLiteral("FK_TEST_DZIECKO_1")), qPrintable(msgs().lastText()));
        QCOMPARE(msgs().shown.last().icon, MessageService::Icon::Error);
        QCOMPARE(count(), 6);
        QCOMPARE(window.RowCount(), 5); // not refreshed
        QCOMPARE(window.CurrentKey(), 2);
    }

    void deletingSeveralSelectedRows()
    {
        TfrmTestList window(db());
        window.show();
        QItemSelectionModel *selection = window.grid->selectionModel();
        auto select = [&](QList<int> rows) {
            selection->clearSelection();
            for (int r : rows)
                selection->select(window.Model()->index(r, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        select({0, 2, 4});
        QCOMPARE(window.SelectedKeys(), (QList<QVariant>{1, 3, 5}));
        msgs().answers = {MessageService::Answer::Yes};
        window.actDelete->trigger();
        QCOMPARE(msgs().shown.last().text, QStringLiteral("Na pewno usunąć wybrane pozycje (3)?"));
        QCOMPARE(count(), 2);
        QCOMPARE(window.RowCount(), 2);

        // When the database refuses one of them, none is deleted.
        sql(QStringLiteral("INSERT INTO TEST_DZIECKO VALUES (1, 4)"));
        select({0, 1});
        msgs().answers = {MessageService::Answer::Yes};
        window.actDelete->trigger();
        QVERIFY2(msgs().lastText().contains(QStringLiteral("FK_TEST_DZIECKO_1")), qPrintable(msgs().lastText()));
        QCOMPARE(count(), 2);
    }

    void columnsFitAfterEveryLoad()
    {
        SettingsStore::setBoolean(Settings::AutoBestFit, true);
        TfrmTestList window(db());
        window.show();
        QHeaderView *h = window.grid->horizontalHeader();
        const int nazwisko = window.Model()->fieldIndex(QStringLiteral("NAZWISKO"));
        const int before = h->sectionSize(nazwisko);
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (6, 'Brzęczyszczykiewicz-Wielkopolski', "
                           "'Grzegorz', NULL, NULL)"));
        window.RefreshData();
        QVERIFY2(h->sectionSize(nazwisko) > before, qPrintable(QString::number(h->sectionSize(nazwisko))));
    }

    void filterRowsAndColumnFormats()
    {
        TfrmTestSearch window(db());
        window.show();
        QCOMPARE(window.RowCount(), 5);
        QCOMPARE(window.EffectiveListQuery().right(18), QStringLiteral("  order by NAZWISKO").right(18));
        auto text = [&](const char *field) {
            return window.Model()->text(window.CurrentRow(), window.Model()->fieldIndex(QLatin1String(field)));
        };
        window.Locate(QStringLiteral("ID_TEST_OSOBA"), 1);
        QCOMPARE(text("PENSJA"), QStringLiteral("3500,50"));
        QCOMPARE(text("ZAMOZNY"), QStringLiteral("Tak"));
        QCOMPARE(text("KLASA"), QStringLiteral("Wysoka"));
        window.Locate(QStringLiteral("ID_TEST_OSOBA"), 2);
        QCOMPARE(text("PENSJA"), QString());
        QCOMPARE(text("ZAMOZNY"), QStringLiteral("Nie"));
        QCOMPARE(text("KLASA"), QStringLiteral("Brak danych"));
        QCOMPARE(window.CurrentValue(QStringLiteral("ZAMOZNY")).toInt(), 0); // the value stays

        window.dtOd->setText(QStringLiteral("01.01.1978"));
        window.edNazwisko->setText(QStringLiteral("a"));
        QTest::keyClick(window.edNazwisko, Qt::Key_Return); // Enter runs the search
        QCOMPARE(window.RowCount(), 2); // Nowak (1980), abacki (1990)
        QVERIFY(window.SearchedConditions().contains(QStringLiteral("DATA_UR >= :DATA_OD")));
        QVERIFY(window.EffectiveListQuery().contains(QStringLiteral(" where 1 = 1 and (DATA_UR >= :DATA_OD) ")));
        window.dtOd->clear();
        window.edNazwisko->clear();
        window.RefreshData();
        QCOMPARE(window.RowCount(), 5);
        QVERIFY(window.SearchedConditions().isEmpty());
    }

    void dateRangeOverAPeriod()
    {
        // "Od:" limits the start column, "do:" the end column of a period.
        TfrmTestSearch window(db());
        const auto range = window.AddDateRange(QStringLiteral("Okres:"), QStringLiteral("DATA_UR"),
                                               QStringLiteral("OKRES_OD"), QStringLiteral("OKRES_DO"), "dtOkresOd",
                                               "dtOkresDo", QStringLiteral("DATEADD(1 YEAR TO DATA_UR)"));
        window.show();
        range.second->setText(QStringLiteral("01.01.1991"));
        window.RefreshData();
        QVERIFY(window.SearchedConditions().contains(QStringLiteral("and (DATEADD(1 YEAR TO DATA_UR) <= :OKRES_DO)")));
        QCOMPARE(window.RowCount(),
                 scalar(QStringLiteral("SELECT COUNT(*) FROM TEST_OSOBA WHERE DATEADD(1 YEAR TO DATA_UR) <= "
                                       "DATE '1991-01-01'"))
                     .toInt());
        QVERIFY(window.RowCount() > 0);
    }

    void ownReportActionsStayInTheReportMenu()
    {
        PrintLibrary::setFolder(QStringLiteral(FAKEDRUK_DIR "/fakedruk"));
        TfrmTestList window(db());
        QAction *manager = window.CreateAction("actMenager", QStringLiteral("Menager wydruków ..."), QString());
        window.AddReportAction(manager);
        window.show();
        QCOMPARE(window.pmReports->actions().size(), 4); // two reports, a separator, the window's own
        window.EnumReports();
        QVERIFY(window.pmReports->actions().contains(manager));
        QCOMPARE(window.pmReports->actions().size(), 4);

        PrintLibrary::setFolder(QStringLiteral(FAKEDRUK_DIR "/none"));
        TfrmTestList alone(db(), TModeType::mtNormal, nullptr, "frmAlone");
        QAction *own = alone.CreateAction("actOwn", QStringLiteral("Własny"), QString());
        alone.AddReportAction(own);
        alone.show();
        QCOMPARE(alone.pmReports->actions(), (QList<QAction *>{own}));
    }

    void subWindowsOfTheCurrentRow()
    {
        sql(QStringLiteral("CREATE TABLE TEST_KARTA (ID_TEST_KARTA INTEGER NOT NULL PRIMARY KEY, "
                           "ID_TEST_OSOBA INTEGER, OPIS VARCHAR(40))"));
        sql(QStringLiteral("CREATE SEQUENCE GEN_ID_TEST_KARTA"));
        TfrmTestList window(db());
        window.SetRowCaption({QStringLiteral("IMIE"), QStringLiteral("NAZWISKO")});
        window.show();
        window.Locate(QStringLiteral("ID_TEST_OSOBA"), 1);
        QCOMPARE(window.RowCaption(), QStringLiteral("Jan Nowak"));

        QString caption;
        int key = 0;
        QTimer::singleShot(0, qApp, [&] {
            auto *shown = qobject_cast<TfrmTestSzczegoly *>(QApplication::activeModalWidget());
            if (shown) {
                caption = shown->windowTitle();
                key = shown->key;
                shown->reject();
            }
        });
        window.OpenForCurrentRow<TfrmTestSzczegoly>();
        QCOMPARE(caption, QStringLiteral("Jan Nowak - Szczegóły"));
        QCOMPARE(key, 1);

        // The one card of the person: created the first time, edited afterwards.
        auto typeAndSave = [&](const QString &text, int *seenKey) {
            QTimer::singleShot(0, qApp, [=] {
                auto *edit = qobject_cast<TfrmTestKartaEdit *>(QApplication::activeModalWidget());
                if (!edit)
                    return;
                *seenKey = edit->IndexID();
                edit->edOpis->setText(text);
                edit->btnOK->click();
            });
        };
        int first = -1;
        typeAndSave(QStringLiteral("pierwsza"), &first);
        QVERIFY(
            window.OpenOneRowChild<TfrmTestKartaEdit>(QStringLiteral("TEST_KARTA"), QStringLiteral("ID_TEST_OSOBA")));
        QCOMPARE(first, 0);
        int second = -1;
        typeAndSave(QStringLiteral("druga"), &second);
        QVERIFY(
            window.OpenOneRowChild<TfrmTestKartaEdit>(QStringLiteral("TEST_KARTA"), QStringLiteral("ID_TEST_OSOBA")));
        QVERIFY(second > 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM TEST_KARTA WHERE ID_TEST_OSOBA = 1")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT OPIS FROM TEST_KARTA")).toString(), QStringLiteral("druga"));
    }

    void refreshKeepsThePositionByKey()
    {
        TfrmTestList window(db());
        window.show();
        window.Locate(QStringLiteral("ID_TEST_OSOBA"), 3);
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (0, 'Pierwszy', 'A', NULL, NULL)"));
        window.actRefresh->trigger();
        QCOMPARE(window.RowCount(), 6);
        QCOMPARE(window.CurrentKey(), 3);
        QCOMPARE(window.CurrentValue(QStringLiteral("NAZWISKO")).toString(), QStringLiteral("Łukasik"));

        sql(QStringLiteral("DELETE FROM TEST_OSOBA WHERE ID_TEST_OSOBA=3")); // deleted elsewhere
        window.RefreshData();
        QCOMPARE(window.RowCount(), 5);
        QCOMPARE(window.CurrentRow(), 0);
        QCOMPARE(window.CurrentKey(), 0); // the first row now holds the key 0
        QCOMPARE(window.lblRecordCount->text(), QStringLiteral("5"));
    }

    void choosing_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("key") << "3"
                             << "ID_TEST_OSOBA" << 3;
        QTest::newRow("key, no field named") << "4"
                                             << "" << 4;
        QTest::newRow("by another column") << "Kowalska"
                                           << "NAZWISKO" << 2;
        QTest::newRow("missing value") << "99"
                                       << "ID_TEST_OSOBA" << 1;
        QTest::newRow("no value") << ""
                                  << "ID_TEST_OSOBA" << 1;
        QTest::newRow("unknown field") << "3"
                                       << "NIE_MA" << 1;
    }
    void choosing()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(int, key);
        TfrmTestList window(db(), TModeType::mtSelected);
        window.SetSelectedFieldValue(value);
        window.SetSelectedFieldName(field);
        window.show();
        QCOMPARE(window.CurrentKey(), key);
        QVERIFY(window.actSelect->isEnabled());
        window.actSelect->trigger();
        QVERIFY(window.IsSelection());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(!window.isVisible());
        QCOMPARE(window.CurrentValue(0).toInt(), key);
        QCOMPARE(window.CurrentValue(QStringLiteral("ID_TEST_OSOBA")).toInt(), key);
    }

    void doubleClickChoosesOrEdits()
    {
        TfrmTestList chooser(db(), TModeType::mtSelected);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        const QModelIndex third = chooser.Model()->index(2, 1);
        QTest::mouseClick(chooser.grid->viewport(), Qt::LeftButton, {}, chooser.grid->visualRect(third).center());
        QTest::mouseDClick(chooser.grid->viewport(), Qt::LeftButton, {}, chooser.grid->visualRect(third).center());
        QVERIFY(chooser.IsSelection());
        QCOMPARE(chooser.CurrentKey(), 3);
        QCOMPARE(chooser.edits, 0);

        TfrmTestList list(db());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTest::mouseClick(list.grid->viewport(), Qt::LeftButton, {},
                          list.grid->visualRect(list.Model()->index(1, 1)).center());
        QTest::mouseDClick(list.grid->viewport(), Qt::LeftButton, {},
                           list.grid->visualRect(list.Model()->index(1, 1)).center());
        QCOMPARE(list.edits, 1);
        QCOMPARE(list.editedKey, 2);
        QVERIFY(!list.IsSelection());
        QVERIFY(list.isVisible());
    }

    void tagLocksChoosingAndDeleting()
    {
        TfrmTestList window(db(), TModeType::mtSelected);
        window.actSelect->setProperty("tag", 1);
        window.actDelete->setProperty("tag", 1);
        window.show();
        QVERIFY(!window.actSelect->isEnabled());
        QVERIFY(!window.actDelete->isEnabled());
        QVERIFY(window.actEdit->isEnabled());
        QTest::mouseDClick(window.grid->viewport(), Qt::LeftButton, {},
                           window.grid->visualRect(window.Model()->index(0, 1)).center());
        QVERIFY(!window.IsSelection());
    }

    void clipboardCopiesTabSeparatedRows()
    {
        TfrmTestList window(db());
        window.show();
        window.SetCurrentRow(0);
        window.grid->selectionModel()->select(window.Model()->index(2, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(window.ClipboardText(true), QStringLiteral("Nowak\tJan\t02.01.1980\t3500,5\nŁukasik\tŻaneta\t\t4200"));
        window.actCopyAll->trigger();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[4], QStringLiteral("Zieliński\tŁucja\t08.07.2001\t2500,25"));
        window.SetCurrentRow(1);
        window.actCopyRow->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Kowalska\tAnna\t06.05.1975\t"));
    }

    void shortcutsWorkFromTheGrid()
    {
        TfrmTestList window(db());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.grid->setFocus();
        window.SetCurrentRow(1);
        QTest::keyClick(window.grid, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(window.edits, 1);
        QTest::keyClick(window.grid, Qt::Key_Return);
        QCOMPARE(window.edits, 2);
        QTest::keyClick(window.grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Kowalska\tAnna\t06.05.1975\t"));
        sql(QStringLiteral("INSERT INTO TEST_OSOBA VALUES (6, 'Nowy', 'Nowy', NULL, NULL)"));
        QTest::keyClick(window.grid, Qt::Key_F5);
        QCOMPARE(window.RowCount(), 6);
        QCOMPARE(window.CurrentKey(), 2);
    }

    void sortingByHeaderAndQuickSearch()
    {
        TfrmTestList window(db());
        window.show();
        window.Locate(QStringLiteral("ID_TEST_OSOBA"), 2);
        clickHeader(window, window.Model()->fieldIndex(QStringLiteral("NAZWISKO")));
        QCOMPARE(column(window, "NAZWISKO"), (QStringList{"abacki", "Kowalska", "Łukasik", "Nowak", "Zieliński"}));
        QCOMPARE(window.CurrentKey(), 2); // the current row stays current
        clickHeader(window, window.Model()->fieldIndex(QStringLiteral("NAZWISKO")));
        QCOMPARE(column(window, "NAZWISKO").first(), QStringLiteral("Zieliński"));
        clickHeader(window, window.Model()->fieldIndex(QStringLiteral("DATA_UR")));
        QCOMPARE(column(window, "DATA_UR").first(), QString()); // NULLs first

        QTest::keyClicks(window.edSearch, QStringLiteral("UKAS"));
        QCOMPARE(window.RowCount(), 1);
        QCOMPARE(window.lblRecordCount->text(), QStringLiteral("1"));
        QCOMPARE(window.CurrentKey(), 3);
        window.edSearch->clear();
        QCOMPARE(window.RowCount(), 5);
        QCOMPARE(window.CurrentKey(), 3);
        window.edSearch->setText(QStringLiteral("2500,25")); // numbers as shown
        QCOMPARE(window.CurrentKey(), 5);
        window.edSearch->setText(QStringLiteral("nikt"));
        QCOMPARE(window.RowCount(), 0);
        QVERIFY(!window.actEdit->isEnabled());
    }

    void columnLayoutStoredAndRestored()
    {
        SettingsStore::setBoolean(Settings::AutoBestFit, false);
        const int imie = 2;
        const int nazwisko = 1;
        {
            TfrmTestList window(db());
            window.show();
            QHeaderView *h = window.grid->horizontalHeader();
            h->moveSection(h->visualIndex(imie), 0);
            h->resizeSection(imie, 222);
            h->resizeSection(nazwisko, 12);
            clickHeader(window, imie);
            clickHeader(window, imie); // descending
        }
        QVERIFY(SettingsStore::valueExists(SettingsStore::placementKey(QStringLiteral("frmTestList"))
                                               + QStringLiteral("\\grid"),
                                           QStringLiteral("Header")));
        {
            TfrmTestList window(db());
            window.show();
            QHeaderView *h = window.grid->horizontalHeader();
            QCOMPARE(h->visualIndex(imie), 0);
            QCOMPARE(h->sectionSize(imie), 222);
            QCOMPARE(h->sortIndicatorSection(), imie);
            QCOMPARE(column(window, "IMIE").first(), QStringLiteral("Żaneta"));
            QVERIFY(h->isSectionHidden(0));
        }
        SettingsStore::setBoolean(Settings::AutoBestFit, true);
        {
            TfrmTestList window(db());
            window.show();
            // Fitted to the content, keeping the user's layout: a column made too narrow to show
            // its texts grows, one made wider stays.
            QHeaderView *h = window.grid->horizontalHeader();
            QVERIFY(h->sectionSize(nazwisko) > 12);
            QCOMPARE(h->sectionSize(imie), 222);
            QCOMPARE(h->visualIndex(imie), 0);
        }
        SettingsStore::deleteKey(QLatin1String(Settings::PlacementKey));
        TfrmTestList window(db());
        window.show();
        QHeaderView *h = window.grid->horizontalHeader();
        QCOMPARE(h->visualIndex(imie), 1); // the design layout: Nazwisko, Imię, ...
        QCOMPARE(h->sortIndicatorSection(), -1);
        QCOMPARE(column(window, "IMIE").first(), QStringLiteral("Jan"));
    }

    void reportMenuAndPrinting()
    {
        PrintLibrary::setFolder(QStringLiteral(FAKEDRUK_DIR "/fakedruk"));
        TfrmTestList window(db());
        window.show();
        QCOMPARE(window.Reports().size(), 2);
        const QList<QAction *> items = window.pmReports->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Lista osób"));
        QCOMPARE(items[1]->text(), QStringLiteral("Karta osoby"));
        auto reportsShown = [](TfrmBaseGridWindow &w) {
            for (QAction *a : w.tbMain->actions())
                if (w.tbMain->widgetForAction(a) == w.btnReports)
                    return a->isVisible();
            return false;
        };
        QVERIFY(reportsShown(window));

        const QString connection =
            db().databaseName() + QLatin1Char('|') + db().params().join(QLatin1Char('\n')) + QStringLiteral("|3");
        window.Locate(QStringLiteral("ID_TEST_OSOBA"), 4);
        items[1]->trigger(); // "PrintPreview" missing: the preview
        QCOMPARE(fakeLastCall(), QStringLiteral("WydrukPreview|Karta.fr3|4|0|") + connection);

        SettingsStore::setBoolean(Settings::PrintPreview, false);
        SettingsStore::setInteger(Settings::ShowPrntDialog, 2);
        items[0]->trigger();
        QCOMPARE(fakeLastCall(), QStringLiteral("Wydruk|Lista osób.fr3|4|2|") + connection);

        window.SqlQueryWydrukBool = true;
        window.SqlQueryWydrukText = QStringLiteral("select * from TEST_OSOBA where ID_TEST_OSOBA > 2");
        items[0]->trigger(); // a query-fed report always opens the preview
        QCOMPARE(
            fakeLastCall(),
            QStringLiteral("WydrukSqlQueryPreview|Lista osób.fr3|select * from TEST_OSOBA where ID_TEST_OSOBA > 2|2|")
                + connection);

        TfrmTestList other(db(), TModeType::mtNormal, nullptr, "frmOther");
        other.show();
        QVERIFY(other.Reports().isEmpty());
        QVERIFY(!reportsShown(other));
    }

    // A query-fed report asks the window for its query whenever the menu opens and before printing.
    void queryFedReportsRebuildTheirQuery()
    {
        struct Register : TfrmTestList
        {
            using TfrmTestList::TfrmTestList;
            int builds = 0;
            void BuildReportQuery() override
            {
                ++builds;
                SqlQueryWydrukText = QStringLiteral("select * from TEST_OSOBA where ID_TEST_OSOBA > %1").arg(builds);
            }
        };
        PrintLibrary::setFolder(QStringLiteral(FAKEDRUK_DIR "/fakedruk"));
        Register window(db());
        window.show();
        Q_EMIT window.pmReports->aboutToShow();
        QCOMPARE(window.builds, 0); // a row-fed report needs no query
        window.SqlQueryWydrukBool = true;
        Q_EMIT window.pmReports->aboutToShow();
        QCOMPARE(window.builds, 1);
        window.pmReports->actions().first()->trigger();
        QCOMPARE(window.builds, 2);
        QVERIFY(fakeLastCall().startsWith(
            QStringLiteral("WydrukSqlQueryPreview|Lista osób.fr3|select * from TEST_OSOBA where ID_TEST_OSOBA > 2|")));
    }

    // Commands another module registered for the window's name, in its context menu.
    void commandsOfOtherModules()
    {
        ListCommands::clear();
        int ranFor = 0;
        ListCommands::add({.window = QStringLiteral("frmTestList"),
                           .menu = QStringLiteral("Inne"),
                           .caption = QStringLiteral("Karta"),
                           .hint = QStringLiteral("Karta osoby"),
                           .run = [&ranFor](TfrmBaseGridWindow &list) { ranFor = list.CurrentKey(); }});
        ListCommands::add({.window = QStringLiteral("frmOther"),
                           .menu = {},
                           .caption = QStringLiteral("Obca"),
                           .hint = {},
                           .run = {}});
        auto entry = [](TfrmBaseGridWindow &w, const QString &caption) -> QAction * {
            for (QAction *a : w.pmGrid->actions())
                if (a->menu())
                    for (QAction *inner : a->menu()->actions())
                        if (inner->text() == caption)
                            return inner;
            return nullptr;
        };
        TfrmTestList window(db());
        window.show();
        QAction *card = entry(window, QStringLiteral("Karta"));
        QVERIFY(card);
        QCOMPARE(card->toolTip(), QStringLiteral("Karta osoby"));
        QVERIFY(!entry(window, QStringLiteral("Obca")));
        window.Locate(QStringLiteral("ID_TEST_OSOBA"), 3);
        card->trigger();
        QCOMPARE(ranFor, 3);

        sql(QStringLiteral("DELETE FROM TEST_OSOBA"));
        window.RefreshData();
        QVERIFY(!card->isEnabled());

        TfrmTestList choosing(db(), TModeType::mtSelected);
        choosing.show();
        QVERIFY(!entry(choosing, QStringLiteral("Karta")));
        ListCommands::clear();
    }

    // Lists one module offers others by name: made for the entity and mode asked; nothing for a
    // name nobody offered.
    void listsOfferedByName()
    {
        Choosers::clear();
        QVERIFY(!Choosers::hasList(QStringLiteral("frmTestList")));
        QVERIFY(!Choosers::createList(QStringLiteral("frmTestList"), db(), 1, 7, nullptr, TModeType::mtSelected));
        int entityAsked = 0;
        Choosers::addList(QStringLiteral("frmTestList"),
                          [&entityAsked](Connection &database, int, int entityID, TModeType mode,
                                         QWidget *parent) -> TfrmBaseGridWindow * {
                              entityAsked = entityID;
                              return new TfrmTestList(database, mode, parent);
                          });
        QVERIFY(Choosers::hasList(QStringLiteral("frmTestList")));
        std::unique_ptr<TfrmBaseGridWindow> list(
            Choosers::createList(QStringLiteral("frmTestList"), db(), 1, 7, nullptr, TModeType::mtSelected));
        QVERIFY(list);
        QCOMPARE(entityAsked, 7);
        QCOMPARE(list->ModeType(), TModeType::mtSelected);
        Choosers::clear();
    }

    void missingLibraryOrFunctionIsSilent()
    {
        // No library: no report menu, and printing does nothing.
        TfrmTestList without(db());
        without.show();
        QVERIFY(without.Reports().isEmpty());
        QVERIFY(!without.btnReports->isVisibleTo(&without));
        QVERIFY(without.pmReports->isEmpty());
        without.PrintReport(QStringLiteral("Karta.fr3"));
        QVERIFY(!PrintLibrary::print(db(), QStringLiteral("Karta.fr3"), 1, 0, true));

        // A library without the print functions: the menu is there, the reports do nothing.
        PrintLibrary::setFolder(QStringLiteral(FAKEDRUK_DIR "/fakedruk_partial"));
        TfrmTestList partial(db());
        partial.show();
        QCOMPARE(partial.Reports().size(), 2);
        partial.pmReports->actions().first()->trigger();
        QVERIFY(!PrintLibrary::print(db(), QStringLiteral("Karta.fr3"), 1, 0, true));
        QVERIFY(!PrintLibrary::printQuery(db(), QStringLiteral("Karta.fr3"), QStringLiteral("select 1"), 0, true));
        QVERIFY(msgs().shown.isEmpty());
    }

    void tableFromQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("table");
        QTest::newRow("plain") << "select * from UZYTKOWNICY"
                               << "UZYTKOWNICY";
        QTest::newRow("alias and join")
            << "SELECT p.ID_PRACOWNIK, p.NAZWISKO\nFROM PRACOWNIK p LEFT JOIN WYDZIAL w ON 1=1"
            << "PRACOWNIK";
        QTest::newRow("line break after FROM") << "select a from\r\nSCHEMAT.TABELA where a=1"
                                               << "SCHEMAT.TABELA";
        QTest::newRow("mixed case") << "select x From  T1"
                                    << "T1";
    }
    void tableFromQuery()
    {
        QFETCH(QString, query);
        QFETCH(QString, table);
        QCOMPARE(TfrmBaseGridWindow::TableFromQuery(query), table);
    }

    void queryErrorsAreShown()
    {
        TfrmTestList window(db());
        window.SetListQuery(QStringLiteral("select * from NIE_MA_TABELI"));
        window.show();
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY(msgs().lastText().contains(QStringLiteral("NIE_MA_TABELI")));
        QCOMPARE(window.RowCount(), 0);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

QTEST_MAIN(TestGridWindow)
#include "tst_gridwindow.moc"
