// The template designer: every shipped template survives the designer's model and commands
// unchanged to the byte; each edit command changes the model and the saved file as it should and
// is undone and redone exactly; a field dropped on a band becomes a bound text; the dataset test
// reads without writing; a template saved in the user's data folder is used before the installed
// one wherever templates are listed or run; a shipped template is replaced only after a question
// and keeps its original once.

#include "druk/designer/datasetdialog.h"
#include "druk/designer/datatree.h"
#include "druk/designer/designerdocument.h"
#include "druk/designer/designerwindow.h"
#include "druk/designer/pageview.h"
#include "druk/designer/templatesaving.h"
#include "druk/engine/komponentywydrukowform.h"
#include "druk/engine/reporterror.h"
#include "druk/engine/templatefolders.h"
#include "druk/engine/templatereader.h"

#include "tests/support/testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>

using namespace Ochronix;
using namespace Ochronix::Druk;

namespace {

QString reportsDir()
{
    return qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports");
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/// The first band of a page that holds objects, and its first object.
ObjectRef firstObject(const DesignerDocument &doc)
{
    for (int p = 0; p < doc.report().pages.size(); ++p)
        for (const BandRef &ref : doc.bands(p))
            if (!doc.band(ref)->objects.isEmpty())
                return {ref, 0};
    return {};
}

} // namespace

class TestDrukDesigner : public Test::DatabaseTestCase
{
    Q_OBJECT

    QTemporaryDir m_userHome; ///< stands for the user's data folders

    DatabaseSettings settings()
    {
        DatabaseSettings s;
        s.databaseName = database().databaseName();
        s.params = buildConnectionParams(database().userName(), database().password());
        return s;
    }

    QByteArray checksum()
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const char *table : {"UZYTKOWNICY", "PARAMETERS"}) {
            QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    hash.addData(q.value(i).toString().toUtf8() + '|');
        }
        hash.addData(
            scalar(QStringLiteral("SELECT GEN_ID(GEN_ID_UZYTKOWNICY, 0) FROM RDB$DATABASE")).toString().toUtf8());
        return hash.result();
    }

private Q_SLOTS:
    void initTestCase()
    {
        Test::DatabaseTestCase::initTestCase();
        // The user's data folder of this run: nothing of the real user's is read or written.
        qputenv("XDG_DATA_HOME", m_userHome.path().toUtf8());
    }

    void init()
    {
        Test::DatabaseTestCase::init();
        QDir(TemplateFolders::userFolder()).removeRecursively();
    }

    void shippedTemplatesRoundTrip_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &file : QDir(reportsDir()).entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(file)) << QDir(reportsDir()).filePath(file);
    }
    void shippedTemplatesRoundTrip()
    {
        // Opened, edited and every edit undone, then saved: the file is the same to the byte.
        QFETCH(QString, path);
        const QByteArray original = fileBytes(path);
        QTemporaryDir dir;
        DesignerDocument doc;
        doc.open(path);
        const QString unchanged = dir.filePath(QStringLiteral("bez zmian.fr3"));
        doc.save(unchanged);
        QCOMPARE(fileBytes(unchanged), original);

        const ObjectRef object = firstObject(doc);
        QVERIFY(doc.object(object));
        doc.moveObjects({object}, 2.5, 2.5);
        doc.moveObjects({object}, 2.5, 0);
        doc.setObjectRect(object, QRectF(1, 1, 10, 3));
        ReportObject copy = *doc.object(object);
        copy.font.bold = !copy.font.bold;
        copy.frame.sides = FrameAll;
        doc.changeObject(object, copy);
        doc.pasteObjects(object.band, {copy}, QPointF(5, 5));
        Band extra;
        extra.type = BandType::Summary;
        extra.name = doc.freeName(QStringLiteral("Podsumowanie"));
        extra.height = 10;
        doc.insertBand(0, {}, extra);
        doc.deleteObjects({object});
        QVERIFY(doc.isModified());
        while (doc.undoStack().canUndo())
            doc.undoStack().undo();
        QVERIFY(!doc.isModified());
        const QString saved = dir.filePath(QStringLiteral("po cofnięciu.fr3"));
        doc.save(saved);
        QCOMPARE(fileBytes(saved), original);
    }

    void editCommands_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command :
             {"insert text", "insert band", "insert group", "move", "resize", "delete", "delete band", "paste",
              "align left", "same size", "dataset", "band property", "variables", "add page"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void editCommands()
    {
        // Each command on "Rejestr szczepień": the model changes as asked, the saved file reads
        // back as the model, undo brings back the original file to the byte and redo the change.
        QFETCH(QString, command);
        const QString path = reportsDir() + QStringLiteral("/Rejestr szczepień.fr3");
        const QByteArray original = fileBytes(path);
        DesignerDocument doc;
        doc.open(path);
        const QList<BandRef> bands = doc.bands(0);
        BandRef rows;
        for (const BandRef &ref : bands)
            if (doc.band(ref)->name == QLatin1String("Wiersze"))
                rows = ref;
        QVERIFY(rows.isValid());
        const int objects = int(doc.band(rows)->objects.size());
        const ObjectRef second{rows, 1};
        const QRectF before = doc.object(second)->rect;

        if (command == QLatin1String("insert text")) {
            ReportObject text;
            text.name = QStringLiteral("Nowy");
            text.rect = QRectF(10, 1, 20, 4);
            text.text = QStringLiteral("[Lista.UWAGI]");
            doc.insertObject(rows, text);
            QCOMPARE(doc.band(rows)->objects.size(), objects + 1);
            QCOMPARE(doc.band(rows)->objects.last().text, QStringLiteral("[Lista.UWAGI]"));
        } else if (command == QLatin1String("insert band")) {
            Band summary;
            summary.type = BandType::Summary;
            summary.name = QStringLiteral("Razem");
            summary.height = 8;
            doc.insertBand(0, {}, summary);
            QCOMPARE(doc.bands(0).size(), bands.size() + 1);
            // Printing order kept: the summary comes before a page footer.
            const QList<Band> &top = doc.report().pages[0].bands;
            const int at =
                int(std::find_if(top.begin(), top.end(), [](const Band &b) { return b.name == QLatin1String("Razem"); })
                    - top.begin());
            QVERIFY(at < top.size());
            for (int i = at + 1; i < top.size(); ++i)
                QCOMPARE(top[i].type, BandType::PageFooter);
        } else if (command == QLatin1String("insert group")) {
            Band header;
            header.type = BandType::GroupHeader;
            header.name = QStringLiteral("GrupaSzczepionki");
            header.condition = QStringLiteral("Lista.SZCZEPIONKA");
            header.height = 6;
            Band footer;
            footer.type = BandType::GroupFooter;
            footer.name = QStringLiteral("StopkaSzczepionki");
            footer.group = header.name;
            footer.height = 6;
            doc.insertBands(0, rows, {header, footer});
            QCOMPARE(doc.band(rows)->childrenOf(BandType::GroupHeader).size(), 1);
            QCOMPARE(doc.undoStack().count(), 1); // one step
        } else if (command == QLatin1String("move")) {
            doc.moveObjects({second}, 2.5, 0);
            doc.moveObjects({second}, 2.5, 1); // arrow keys pressed twice: one step
            QCOMPARE(doc.undoStack().count(), 1);
            QCOMPARE(doc.object(second)->rect, before.translated(5, 1));
        } else if (command == QLatin1String("resize")) {
            doc.setObjectRect(second, QRectF(before.topLeft(), QSizeF(61.5, 7)));
            QCOMPARE(doc.object(second)->rect.size(), QSizeF(61.5, 7));
        } else if (command == QLatin1String("delete")) {
            const QString third = doc.band(rows)->objects[2].name;
            doc.deleteObjects({second, ObjectRef{rows, 2}});
            QCOMPARE(doc.band(rows)->objects.size(), objects - 2);
            for (const ReportObject &o : doc.band(rows)->objects)
                QVERIFY(o.name != third || third.isEmpty());
        } else if (command == QLatin1String("delete band")) {
            doc.deleteBand(rows);
            QCOMPARE(doc.bands(0).size(),
                     bands.size() - 1 - int(std::count_if(bands.begin(), bands.end(), [&](const BandRef &r) {
                         return r.path.size() > 1 && r.path.first() == rows.path.first();
                     })));
        } else if (command == QLatin1String("paste")) {
            doc.pasteObjects(rows, {*doc.object(second), *doc.object(second)}, QPointF(0, 2.5));
            QCOMPARE(doc.band(rows)->objects.size(), objects + 2);
            const ReportObject &pasted = doc.band(rows)->objects.last();
            QCOMPARE(pasted.rect, before.translated(0, 2.5));
            // Copies get names of their own when the original has one.
            if (!doc.object(second)->name.isEmpty()) {
                QVERIFY(pasted.name != doc.object(second)->name);
                QVERIFY(doc.band(rows)->objects[objects].name != pasted.name);
            }
        } else if (command == QLatin1String("align left")) {
            const ObjectRef first{rows, 0};
            doc.align({first, second}, Alignment::Left);
            QCOMPARE(doc.object(second)->rect.left(), doc.object(first)->rect.left());
            QCOMPARE(doc.object(second)->rect.width(), before.width());
        } else if (command == QLatin1String("same size")) {
            const ObjectRef first{rows, 0};
            doc.makeSameSize({first, second}, SameSize::Both);
            QCOMPARE(doc.object(second)->rect.size(), doc.object(first)->rect.size());
            QCOMPARE(doc.object(second)->rect.topLeft(), before.topLeft());
        } else if (command == QLatin1String("dataset")) {
            DatasetDef def = doc.report().datasets.first();
            def.sql += QStringLiteral(" ORDER BY 1");
            doc.setDataset(0, def);
            DatasetDef added;
            added.name = QStringLiteral("Dodatkowe");
            added.sql = QStringLiteral("SELECT 1 AS JEDEN FROM RDB$DATABASE");
            doc.setDataset(int(doc.report().datasets.size()), added);
            QCOMPARE(doc.report().datasets.last().name, QStringLiteral("Dodatkowe"));
        } else if (command == QLatin1String("band property")) {
            Band changed = *doc.band(rows);
            changed.height = 12;
            changed.keepTogether = true;
            doc.changeBand(rows, changed);
            QCOMPARE(doc.band(rows)->height, 12.0);
        } else if (command == QLatin1String("variables")) {
            QList<Variable> variables = doc.report().variables;
            variables[1].expression = QStringLiteral("'Rejestr szczepień (zakład)'");
            variables << Variable{QStringLiteral("Nowa"), QStringLiteral("1 + 2"), {}};
            doc.setVariables(variables);
            QCOMPARE(doc.report().variable(QStringLiteral("Nowa"))->expression, QStringLiteral("1 + 2"));
        } else if (command == QLatin1String("add page")) {
            PageDef page;
            page.name = QStringLiteral("Szczegoly");
            Band data;
            data.type = BandType::MasterData;
            data.name = QStringLiteral("DaneSzczegolow");
            data.height = 5;
            page.bands << data;
            doc.addPage(page);
            ReportObject sub;
            sub.kind = ReportObject::Kind::Subreport;
            sub.rect = QRectF(0, 0, 100, 5);
            sub.page = page.name;
            doc.insertObject(rows, sub);
            QCOMPARE(doc.report().pages.size(), 2);
            QVERIFY(doc.report().isSubreportPage(doc.report().pages[1]));
        } else
            QFAIL("unknown command");

        QVERIFY(doc.isModified());
        const ReportTemplate changed = doc.report();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("zmieniony.fr3"));
        doc.save(file);
        QVERIFY(!doc.isModified());
        const ReportTemplate reread = TemplateReader::readFile(file);
        QVERIFY(reread == changed);
        const QByteArray changedBytes = fileBytes(file);
        QVERIFY(changedBytes != original);

        while (doc.undoStack().canUndo())
            doc.undoStack().undo();
        doc.save(file);
        QCOMPARE(fileBytes(file), original);
        while (doc.undoStack().canRedo())
            doc.undoStack().redo();
        QVERIFY(doc.report() == changed);
        doc.save(file);
        QCOMPARE(fileBytes(file), changedBytes);
    }

    void mouseAndKeys()
    {
        // Click selects, a drag moves by whole grid steps, the handle resizes, arrows move,
        // Shift+arrows resize, Ctrl+click adds to the selection, Delete removes.
        DesignerDocument doc;
        doc.open(reportsDir() + QStringLiteral("/Rejestr szczepień.fr3"));
        DesignerPageView view(doc);
        view.resize(view.sizeHint());
        BandRef rows;
        for (const BandRef &ref : doc.bands(0))
            if (doc.band(ref)->name == QLatin1String("Wiersze"))
                rows = ref;
        const ObjectRef pesel{rows, 2};
        const ObjectRef date{rows, 3};
        const QRectF start = doc.object(pesel)->rect;
        const QPoint centre = view.pointOf(rows, start.center());
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre);
        QCOMPARE(view.selection(), QList<ObjectRef>{pesel});

        const double step = view.gridStep() * view.zoom();
        QTest::mousePress(&view, Qt::LeftButton, {}, centre);
        QMouseEvent drag(QEvent::MouseMove, QPointF(centre + QPoint(int(2.2 * step), 0)),
                         view.mapToGlobal(QPointF(centre + QPoint(int(2.2 * step), 0))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&view, &drag);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, centre + QPoint(int(2.2 * step), 0));
        QCOMPARE(doc.object(pesel)->rect, start.translated(2 * view.gridStep(), 0));

        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(doc.object(pesel)->rect, start.translated(3 * view.gridStep(), 0));
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(doc.object(pesel)->rect.width(), start.width() + view.gridStep());

        // The resize handle at the bottom-right corner.
        const QRectF now = doc.object(pesel)->rect;
        const QPoint corner = view.pointOf(rows, now.bottomRight());
        QTest::mousePress(&view, Qt::LeftButton, {}, corner);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, corner + QPoint(int(step), 0));
        QCOMPARE(doc.object(pesel)->rect.width(), now.width() + view.gridStep());
        QCOMPARE(doc.object(pesel)->rect.topLeft(), now.topLeft());

        QTest::mouseClick(&view, Qt::LeftButton, Qt::ControlModifier,
                          view.pointOf(rows, doc.object(date)->rect.center()));
        QCOMPARE(view.selection().size(), 2);
        const int objects = int(doc.band(rows)->objects.size());
        QTest::keyClick(&view, Qt::Key_Delete);
        QCOMPARE(doc.band(rows)->objects.size(), objects - 2);
        QVERIFY(view.selection().isEmpty());
        // The bottom edge of a band drags its height.
        const double height = doc.band(rows)->height;
        const QPoint edge = view.pointOf(rows, QPointF(start.right() + 40, height));
        QTest::mousePress(&view, Qt::LeftButton, {}, edge);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, edge + QPoint(0, int(2.1 * step)));
        QCOMPARE(doc.band(rows)->height, height + 2 * view.gridStep());

        while (doc.undoStack().canUndo())
            doc.undoStack().undo();
        QVERIFY(doc.object(pesel)->rect == start);
    }

    void droppedFieldBecomesBoundText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain name") << "NAZWISKO"
                                    << "[Lista.NAZWISKO]";
        QTest::newRow("name with a blank") << "DATA BADANIA"
                                           << "[Lista.\"DATA BADANIA\"]";
    }
    void droppedFieldBecomesBoundText()
    {
        QFETCH(QString, field);
        QFETCH(QString, expected);
        DesignerDocument doc;
        doc.open(reportsDir() + QStringLiteral("/Rejestr szczepień.fr3"));
        DesignerPageView view(doc);
        view.resize(view.sizeHint());
        BandRef rows;
        for (const BandRef &ref : doc.bands(0))
            if (doc.band(ref)->name == QLatin1String("Wiersze"))
                rows = ref;
        const int objects = int(doc.band(rows)->objects.size());
        QMimeData mime;
        mime.setData(QLatin1String(FieldMimeType), (QStringLiteral("Lista\n") + field).toUtf8());
        const QPoint at = view.pointOf(rows, QPointF(12.6, 0.4));
        // As a drag from the data tree arrives: it enters, moves and is dropped.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &drop);
        QCOMPARE(doc.band(rows)->objects.size(), objects + 1);
        const ReportObject &text = doc.band(rows)->objects.last();
        QCOMPARE(text.kind, ReportObject::Kind::Text);
        QCOMPARE(text.text, expected);
        QCOMPARE(text.rect.topLeft(), QPointF(12.5, 0)); // snapped to the grid
        QVERIFY(DesignerDocument::checkText(text.text).isEmpty());
        QCOMPARE(view.selection(), QList<ObjectRef>{(ObjectRef{rows, objects})});
        doc.undoStack().undo();
        QCOMPARE(doc.band(rows)->objects.size(), objects);
    }

    void expressionCheck_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("valid");
        QTest::newRow("field") << "Lista.NAZWISKO" << true;
        QTest::newRow("function") << "KWOTASLOWNIE(12.5) & 'x'" << true;
        QTest::newRow("unfinished") << "1 +" << false;
        QTest::newRow("open bracket") << "IIF(1=1, 'a'" << false;
    }
    void expressionCheck()
    {
        QFETCH(QString, expression);
        QFETCH(bool, valid);
        QCOMPARE(DesignerDocument::checkExpression(expression).isEmpty(), valid);
        QCOMPARE(DesignerDocument::checkText(QLatin1Char('[') + expression + QLatin1Char(']')).isEmpty(), valid);
    }

    void datasetTestNeverWrites_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("columns");
        QTest::newRow("select")
            << "SELECT ID_UZYTKOWNICY, LOGIN AS \"LOGIN UZYTKOWNIKA\" FROM UZYTKOWNICY WHERE ID_UZYTKOWNICY = :ID"
            << "ID_UZYTKOWNICY,LOGIN UZYTKOWNIKA";
        QTest::newRow("insert") << "INSERT INTO UZYTKOWNICY (ID_UZYTKOWNICY, LOGIN) VALUES (9999, 'zly')" << QString();
        QTest::newRow("delete") << "DELETE FROM UZYTKOWNICY" << QString();
        QTest::newRow("update") << "UPDATE PARAMETERS SET WARTOSC = 'x'" << QString();
        QTest::newRow("generator") << "SELECT GEN_ID(GEN_ID_UZYTKOWNICY, 1) AS N FROM RDB$DATABASE" << QString();
        QTest::newRow("execute block")
            << "EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN DELETE FROM UZYTKOWNICY; N = 1; SUSPEND; END" << QString();
    }
    void datasetTestNeverWrites()
    {
        QFETCH(QString, statement);
        QFETCH(QString, columns);
        const QByteArray before = checksum();
        DatasetDef def;
        def.name = QStringLiteral("Konta");
        def.sql = statement;
        def.params << DatasetParam{QStringLiteral("ID"), QStringLiteral("IDZasobu"), {}};
        DesignerDatasetDialog dialog(def, settings());
        const bool ran = dialog.test();
        auto list = dialog.findChild<QListWidget *>(QStringLiteral("columns"));
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        auto result = dialog.findChild<QLabel *>(QStringLiteral("result"));
        // The data tree's field list: described by the database without running the query.
        try {
            const QStringList described = DesignerDocument::describedColumns(settings(), def);
            QCOMPARE(described.join(QLatin1Char(',')), columns);
        } catch (const ReportError &e) {
            QVERIFY2(columns.isEmpty(), qPrintable(e.message()));
        }
        if (columns.isEmpty()) {
            // A statement that could change something is refused with a message.
            QVERIFY(!ran);
            QVERIFY(result->text().contains(QStringLiteral("„Konta”")));
        } else {
            QVERIFY2(ran, qPrintable(result->text()));
            QCOMPARE(shown.join(QLatin1Char(',')), columns);
        }
        QCOMPARE(checksum(), before);
    }

    void savePlans()
    {
        QTemporaryDir program;
        const QString name = QStringLiteral("Rejestr szczepień.fr3");
        QVERIFY(QFile::copy(reportsDir() + QLatin1Char('/') + name, program.filePath(name)));

        // A program folder that cannot be written: the user's data folder.
        const SavePlan readOnly = TemplateSaving::plan(program.path(), name, false);
        QCOMPARE(readOnly.path, QDir(TemplateFolders::userFolder()).filePath(name));
        QVERIFY(readOnly.path.startsWith(m_userHome.path() + QStringLiteral("/Kalmora/Ochronix/")));
        QVERIFY(!readOnly.replacesOriginal);
        QVERIFY(readOnly.backup.isEmpty());

        // Beside the program: the original is kept once.
        SavePlan beside = TemplateSaving::plan(program.path(), name, true);
        QCOMPARE(beside.path, program.filePath(name));
        QVERIFY(beside.replacesOriginal);
        QCOMPARE(beside.backup, program.filePath(name) + QStringLiteral(".bak"));
        QFile::copy(program.filePath(name), beside.backup);
        beside = TemplateSaving::plan(program.path(), name, true);
        QVERIFY(!beside.replacesOriginal);
        QVERIFY(beside.backup.isEmpty());

        // A new name: nothing to replace.
        QVERIFY(!TemplateSaving::plan(program.path(), QStringLiteral("Nowy.fr3"), true).replacesOriginal);
    }

    void shippedTemplateReplacedAfterQuestion()
    {
        QTemporaryDir program;
        const QString name = QStringLiteral("Rejestr szczepień.fr3");
        const QString path = program.filePath(name);
        QVERIFY(QFile::copy(reportsDir() + QLatin1Char('/') + name, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray original = fileBytes(path);
        DesignerWindow window(program.path(), settings());
        QVERIFY(window.openTemplate(name));
        const ObjectRef object = firstObject(window.document());
        window.document().moveObjects({object}, 5, 0);

        msgs().answers = {MessageService::Answer::No};
        QVERIFY(!window.saveTemplate());
        QCOMPARE(fileBytes(path), original);
        QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
        QVERIFY(msgs().lastText().contains(QStringLiteral("zostanie zachowany jako „Rejestr szczepień.fr3.bak”")));

        msgs().shown.clear();
        msgs().answers = {MessageService::Answer::Yes};
        QVERIFY(window.saveTemplate());
        QCOMPARE(fileBytes(path + QStringLiteral(".bak")), original);
        const QByteArray firstSave = fileBytes(path);
        QVERIFY(firstSave != original);
        QCOMPARE(msgs().shown.size(), 1);

        // Saved again: no question, and the kept original stays the original.
        msgs().shown.clear();
        window.document().moveObjects({object}, 5, 0);
        QVERIFY(window.saveTemplate());
        QVERIFY(msgs().shown.isEmpty());
        QCOMPARE(fileBytes(path + QStringLiteral(".bak")), original);
        QVERIFY(fileBytes(path) != firstSave);
    }

    void userCopyTakesPrecedence()
    {
        // The user's changed copy, saved in the user's data folder, hides the installed template
        // of its name: in the catalogue, in the print library's jobs and in druk-run.
        QTemporaryDir program;
        const QString name = QStringLiteral("Użytkownicy - lista kont.fr3");
        QVERIFY(QFile::copy(reportsDir() + QLatin1Char('/') + name, program.filePath(name)));
        DesignerDocument doc;
        doc.open(program.filePath(name));
        QList<Variable> variables = doc.report().variables;
        for (Variable &v : variables)
            if (v.name == QLatin1String("Nazwa"))
                v.expression = QStringLiteral("'Lista kont (zmieniona)'");
        doc.setVariables(variables);
        const ObjectRef object = firstObject(doc);
        ReportObject marked = *doc.object(object);
        marked.text = QStringLiteral("ZMIENIONY SZABLON");
        doc.changeObject(object, marked);
        TemplateSaving::save(doc, TemplateSaving::plan(program.path(), name, false));
        QVERIFY(QFile::exists(QDir(TemplateFolders::userFolder()).filePath(name)));

        TKomponentyWydrukowForm host(program.path());
        const QList<TParametryWydruku> listed = host.templatesFor(QStringLiteral("frmUzytkownicy"));
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().Plik, name);
        QCOMPARE(listed.first().Nazwa, QStringLiteral("Lista kont (zmieniona)"));
        QCOMPARE(TemplateFolders::resolve(program.path(), name), QDir(TemplateFolders::userFolder()).filePath(name));

        host.setDatabase(settings());
        host.setSql(QStringLiteral("select * from UZYTKOWNICY"));
        const Document printed = host.prepare(name);
        QVERIFY(printed.pageText(0).contains(QStringLiteral("ZMIENIONY SZABLON")));

        // druk-run takes the templates of its own folder: the user's copy of the same name wins.
        if (!Test::TestDatabase::serverMode())
            db().close();
        QTemporaryDir out;
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OCHRONIX_DB_PASSWORD"), database().password());
        run.setProcessEnvironment(env);
        run.start(qEnvironmentVariable("OCHRONIX_BIN_DIR") + QStringLiteral("/druk-run"),
                  {QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"), database().userName(),
                   QStringLiteral("--template"), name, QStringLiteral("--sql"),
                   QStringLiteral("select * from UZYTKOWNICY"), QStringLiteral("--export"), QStringLiteral("txt"),
                   QStringLiteral("--out"), out.filePath(QStringLiteral("lista.txt"))});
        QVERIFY(run.waitForFinished(60000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        QVERIFY(QString::fromUtf8(fileBytes(out.filePath(QStringLiteral("lista.txt"))))
                    .contains(QStringLiteral("ZMIENIONY SZABLON")));
        // An explicit path names that very file.
        run.start(qEnvironmentVariable("OCHRONIX_BIN_DIR") + QStringLiteral("/druk-run"),
                  {QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"), database().userName(),
                   QStringLiteral("--template"), program.filePath(name), QStringLiteral("--sql"),
                   QStringLiteral("select * from UZYTKOWNICY"), QStringLiteral("--export"), QStringLiteral("txt"),
                   QStringLiteral("--out"), out.filePath(QStringLiteral("oryginal.txt"))});
        QVERIFY(run.waitForFinished(60000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        QVERIFY(!QString::fromUtf8(fileBytes(out.filePath(QStringLiteral("oryginal.txt"))))
                     .contains(QStringLiteral("ZMIENIONY SZABLON")));
    }

    void officerAdaptsTheVaccinationRegister()
    {
        // An officer opens "Rejestr szczepień.fr3", adds the company logo and a column, looks at
        // the preview and saves; the program then prints the changed template.
        QTemporaryDir program;
        const QString name = QStringLiteral("Rejestr szczepień.fr3");
        QVERIFY(QFile::copy(reportsDir() + QLatin1Char('/') + name, program.filePath(name)));
        QFile::setPermissions(program.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QVERIFY(logo.save(program.filePath(QStringLiteral("logo.png"))));
        sql(QStringLiteral("INSERT INTO REJESTR_SZCZEPIEN (ID_REJESTR_SZCZEPIEN, DATA_SZCZEPIENIA, RODZAJ_SZCZEPIEN) "
                           "VALUES (4711, '2026-03-01', 'WZW typu B')"));

        DesignerWindow window(program.path(), settings());
        QVERIFY(window.openTemplate(name));
        DesignerDocument &doc = window.document();
        BandRef title, rows, header;
        for (const BandRef &ref : doc.bands(0)) {
            const Band *b = doc.band(ref);
            if (b->type == BandType::ReportTitle)
                title = ref;
            else if (b->name == QLatin1String("Wiersze"))
                rows = ref;
            else if (b->type == BandType::DataHeader)
                header = ref;
        }
        ReportObject image;
        image.kind = ReportObject::Kind::Image;
        image.rect = QRectF(0, 0, 20, 10);
        image.file = QStringLiteral("logo.png");
        doc.insertObject(title, image);
        // "Uwagi" gives room to the new column, in the header and in the rows.
        for (const BandRef &band : {header, rows}) {
            const int last = int(doc.band(band)->objects.size()) - 1;
            ReportObject remarks = *doc.object({band, last});
            remarks.rect.setWidth(20);
            doc.changeObject({band, last}, remarks);
            ReportObject column = remarks;
            detachObject(column);
            column.name.clear();
            column.styles.clear();
            column.rect.moveLeft(255);
            column.rect.setWidth(15);
            column.text = QStringLiteral("Nr wpisu");
            if (band == rows)
                continue;
            doc.insertObject(band, column);
        }
        window.view().setPage(0);
        window.view().resize(window.view().sizeHint());
        QVERIFY(window.view().dropField(window.view().pointOf(rows, QPointF(255, 0)), QStringLiteral("Rejestr"),
                                        QStringLiteral("ID_REJESTR_SZCZEPIEN")));
        ReportObject dropped = *doc.object(window.view().selection().first());
        dropped.rect.setSize(QSizeF(15, 8));
        dropped.frame.sides = FrameAll;
        dropped.stretchToBand = true;
        doc.changeObject(window.view().selection().first(), dropped);

        QString previewTitle;
        QTimer::singleShot(0, this, [&previewTitle] {
            if (QWidget *w = QApplication::activeModalWidget();
                w && w->objectName() == QLatin1String("PreviewWindow")) {
                previewTitle = w->windowTitle();
                QMetaObject::invokeMethod(w, "reject");
            }
        });
        window.preview();
        QVERIFY2(previewTitle.startsWith(QStringLiteral("Podgląd wydruku")), qPrintable(msgs().lastText()));

        msgs().answers = {MessageService::Answer::Yes};
        QVERIFY(window.saveTemplate());
        QVERIFY(QFile::exists(program.filePath(name) + QStringLiteral(".bak")));

        TKomponentyWydrukowForm host(program.path());
        host.setDatabase(settings());
        host.setKey(0);
        const Document printed = host.prepare(name);
        const QString text = printed.pageText(0);
        QVERIFY2(text.contains(QStringLiteral("Nr wpisu")) && text.contains(QStringLiteral("4711")), qPrintable(text));
        const bool logoPrinted =
            std::any_of(printed.pages[0].items.begin(), printed.pages[0].items.end(), [](const PageItem &item) {
                return item.kind == PageItem::Kind::Image && !item.image.isNull();
            });
        QVERIFY(logoPrinted);
    }

    void windowEditsAndPreviewData()
    {
        // The window on the database: the data tree lists the fields of the template's datasets
        // as the query gives them, copy/paste and delete go through the commands.
        QTemporaryDir program;
        const QString name = QStringLiteral("Użytkownicy - lista kont.fr3");
        QVERIFY(QFile::copy(reportsDir() + QLatin1Char('/') + name, program.filePath(name)));
        DesignerWindow window(program.path(), settings());
        QVERIFY(window.openTemplate(name));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("Projektant wydruków - ")));
        const QList<QTreeWidgetItem *> fields =
            window.dataTree().findItems(QStringLiteral("LOGIN"), Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!fields.isEmpty(), "the login field is listed");
        const ObjectRef object = firstObject(window.document());
        window.view().setSelection({object});
        const int count = int(window.document().band(object.band)->objects.size());
        window.copySelection();
        window.pasteClipboard();
        QCOMPARE(window.document().band(object.band)->objects.size(), count + 1);
        window.deleteSelection();
        QCOMPARE(window.document().band(object.band)->objects.size(), count);
        QCOMPARE(window.document().undoStack().count(), 2);
        while (window.document().undoStack().canUndo())
            window.document().undoStack().undo();
        QVERIFY(!window.document().isModified());
        window.insertObject(ReportObject::Kind::Boxes);
        QCOMPARE(window.document().object(window.view().selection().value(0))->kind, ReportObject::Kind::Boxes);
        window.view().grab(); // paints every object kind the template has without a fault
        msgs().defaultAnswer = MessageService::Answer::No;
    }
};

QTEST_MAIN(TestDrukDesigner)
#include "tst_drukdesigner.moc"
