// The report engine runs inside the program: no template, expression or data may take it down.
// Arithmetic faults, reference cycles, deep nesting, absurd geometry, long paragraphs and rich
// text naming local files each end with a message (or print correctly); a fuzz run of the
// template reader, the renderer and the expression parser over seeded random changes of the
// shipped templates checks the same for what nobody thought of.

#include "druk/engine/datasource.h"
#include "druk/engine/expression.h"
#include "druk/engine/renderer.h"
#include "druk/engine/reporterror.h"
#include "druk/engine/templatereader.h"
#include "druk/engine/textlayout.h"
#include "druk/export/exporter.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Ochronix::Druk;

namespace {

class Context : public ExpressionContext
{
public:
    QVariant name(const QString &n) override
    {
        if (n.compare(QLatin1String("Dzien"), Qt::CaseInsensitive) == 0)
            return QDate(2024, 3, 5);
        throw ReportError(QStringLiteral("Nieznana zmienna „%1”.").arg(n));
    }
    QVariant field(const QString &, const QString &) override { return {}; }
};

ReportTemplate readTemplate(const QByteArray &xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return TemplateReader::read(buffer, QStringLiteral("próba.fr3"));
}

/// The message of the ReportError that running `work` ends with; empty when it ends normally.
template<typename Work>
QString failureOf(Work work)
{
    try {
        work();
    } catch (const ReportError &e) {
        return e.message().isEmpty() ? QStringLiteral("(pusty komunikat)") : e.message();
    }
    return {};
}

/// A page with one band holding one object, as template XML.
QByteArray onePage(const QByteArray &object, const QByteArray &datasets = {}, const QByteArray &variables = {})
{
    return "<ochronixReport version=\"1\"><variables>" + variables + "</variables>"
        + (datasets.isEmpty() ? QByteArray() : "<datasets>" + datasets + "</datasets>")
        + "<page><band type=\"reportTitle\" name=\"Tytul\" height=\"20\">" + object + "</band></page></ochronixReport>";
}

Document render(const QByteArray &xml, DataProvider &data)
{
    const ReportTemplate report = readTemplate(xml);
    return Renderer(report, data).render();
}

/// Rows for any dataset and any column: a few rows of mixed values (fuzzing).
class AnyData : public DataProvider
{
public:
    class Cursor : public DataSource
    {
    public:
        void first() override { m_row = 0; }
        void next() override { ++m_row; }
        void prior() override { m_row = qMax(0, m_row - 1); }
        bool eof() const override { return m_row >= 3; }
        bool isEmpty() const override { return false; }
        int columnIndex(const QString &name) const override { return int(qHash(name.toUpper()) % 7); }
        QVariant value(int column) const override
        {
            switch ((column + m_row) % 7) {
            case 0:
                return QVariant();
            case 1:
                return qint64(m_row * 1000 + column);
            case 2:
                return 12.5 * (m_row + 1);
            case 3:
                return QStringLiteral("Łęcka-Żółć %1").arg(m_row);
            case 4:
                return QDate(2024, 1, 1).addDays(m_row * 40);
            case 5:
                return QByteArray("<b>opis</b>");
            default:
                return std::numeric_limits<qint64>::max() - m_row;
            }
        }

    private:
        int m_row = 0;
    };
    std::unique_ptr<DataSource> open(const DatasetDef &, const QString &, const ParamValues &) override
    {
        return std::make_unique<Cursor>();
    }
};

} // namespace

class TestDrukFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whole numbers stay exact or fail with a message; nothing traps or wraps around.
    void checkedArithmetic_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result"); // the value shown, or the start of "!message"
        const QString outOfRange = QStringLiteral("!Wynik działania");
        QTest::newRow("mod by a fraction") << "7 mod 0.5"
                                           << "0";
        QTest::newRow("fractional mod") << "7.5 mod 2"
                                        << "1,5";
        QTest::newRow("mod by zero") << "7 mod 0"
                                     << "!Dzielenie przez zero";
        QTest::newRow("mod by fraction below one") << "-7 mod 0.25"
                                                   << "0";
        QTest::newRow("smallest mod -1") << "(-9223372036854775807 - 1) mod -1"
                                         << "0";
        QTest::newRow("smallest div -1") << "(-9223372036854775807 - 1) div -1" << outOfRange;
        QTest::newRow("largest plus one") << "9223372036854775807 + 1" << outOfRange;
        QTest::newRow("smallest minus one") << "-9223372036854775807 - 2" << outOfRange;
        QTest::newRow("product overflow") << "3037000500 * 3037000500" << outOfRange;
        QTest::newRow("negating the smallest") << "-(-9223372036854775807 - 1)" << outOfRange;
        QTest::newRow("exact large sum") << "9223372036854775806 + 1"
                                         << "9223372036854775807";
        QTest::newRow("div of huge doubles") << "99999999999999999999999 div 0.001" << outOfRange;
        QTest::newRow("double overflow") << "99999999999999999999999 * 99999999999999999999999 * "
                                            "99999999999999999999999 * 99999999999999999999999 * "
                                            "99999999999999999999999 * 99999999999999999999999 * "
                                            "99999999999999999999999 * 99999999999999999999999 * "
                                            "99999999999999999999999 * 99999999999999999999999 * "
                                            "99999999999999999999999 * 99999999999999999999999 * "
                                            "99999999999999999999999 * 99999999999999999999999"
                                         << outOfRange;
        QTest::newRow("ABS of the smallest") << "ABS(-9223372036854775807 - 1)" << outOfRange;
        QTest::newRow("TRUNC beyond range") << "TRUNC(99999999999999999999)" << outOfRange;
        QTest::newRow("ROUND beyond range") << "ROUND(99999999999999999999)" << outOfRange;
        QTest::newRow("ROUND with absurd decimals") << "ROUND(2.5, 99999999999)"
                                                    << "2,5";
        QTest::newRow("INTTOSTR beyond range") << "INTTOSTR(99999999999999999999)" << outOfRange;
        QTest::newRow("STRTOINT beyond range") << "STRTOINT('1e300')" << outOfRange;
        QTest::newRow("COPY from beyond int") << "COPY('abc', 99999999999999999999)"
                                              << "";
        QTest::newRow("COPY of absurd length") << "COPY('abc', 2, 99999999999999999999)"
                                               << "bc";
        QTest::newRow("date plus absurd days") << "Dzien + 99999999999999" << outOfRange;
    }
    void checkedArithmetic()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        Context context;
        QString shown;
        const QString failure = failureOf([&] { shown = displayText(Expression(expression).evaluate(context)); });
        if (result.startsWith(QLatin1Char('!')))
            QVERIFY2(failure.startsWith(result.mid(1)), qPrintable(failure));
        else {
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QCOMPARE(shown, result);
        }
    }

    // An expression fault while printing says which object it is in.
    void faultsNameTheirObject()
    {
        MemoryDataProvider none;
        const QString failure = failureOf([&] {
            render(onePage("<text name=\"Podsumowanie\" x=\"0\" y=\"0\" width=\"50\" height=\"5\">[7 mod 0]</text>"),
                   none);
        });
        QVERIFY2(failure.contains(QStringLiteral("„Podsumowanie”")) && failure.contains(QStringLiteral("„Tytul”"))
                     && failure.contains(QStringLiteral("Dzielenie przez zero")),
                 qPrintable(failure));
    }

    // References that never end, and nesting deeper than the stack: a message each.
    void cyclesAndDepth_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("message");
        const QByteArray text = "<text x=\"0\" y=\"0\" width=\"50\" height=\"5\">[A.ID]</text>";
        QTest::newRow("dataset reading itself")
            << onePage(text, "<dataset name=\"A\"><sql>SELECT 1</sql><param name=\"P\" value=\"A.ID\"/></dataset>")
            << "odwołuje się sam do siebie";
        QTest::newRow("datasets reading each other")
            << onePage(text,
                       "<dataset name=\"A\"><sql>SELECT 1</sql><param name=\"P\" value=\"B.ID\"/></dataset>"
                       "<dataset name=\"B\"><sql>SELECT 1</sql><param name=\"P\" value=\"A.ID\"/></dataset>")
            << "odwołuje się sam do siebie";
        QByteArray chain;
        for (int i = 0; i < 5000; ++i)
            chain +=
                "<variable name=\"V" + QByteArray::number(i) + "\" value=\"V" + QByteArray::number(i + 1) + " + 1\"/>";
        chain += "<variable name=\"V5000\" value=\"0\"/>";
        QTest::newRow("chained variables")
            << onePage("<text x=\"0\" y=\"0\" width=\"50\" height=\"5\">[V0]</text>", {}, chain) << "zbyt głęboko";
        QTest::newRow("parentheses") << onePage("<text x=\"0\" y=\"0\" width=\"50\" height=\"5\">["
                                                + QByteArray(100000, '(') + "1" + QByteArray(100000, ')') + "]</text>")
                                     << "zbyt głęboko";
        QByteArray sum = "1";
        for (int i = 0; i < 100000; ++i)
            sum += "+1";
        QTest::newRow("long chain of operators")
            << onePage("<text x=\"0\" y=\"0\" width=\"50\" height=\"5\">[" + sum + "]</text>") << "zbyt głęboko";
        QTest::newRow("signs") << onePage("<text x=\"0\" y=\"0\" width=\"50\" height=\"5\">[" + QByteArray(100000, '-')
                                          + "1]</text>")
                               << "zbyt głęboko";
        QByteArray nots;
        for (int i = 0; i < 50000; ++i)
            nots += "not ";
        QTest::newRow("negations") << onePage("<check x=\"0\" y=\"0\" width=\"5\" height=\"5\" value=\"" + nots
                                              + "true\"/>")
                                   << "zbyt głęboko";
        QByteArray bands = "<band type=\"masterData\" name=\"B0\" height=\"5\">";
        QByteArray closing = "</band>";
        for (int i = 1; i < 20000; ++i) {
            bands += "<band type=\"detailData\" name=\"B" + QByteArray::number(i) + "\" height=\"5\">";
            closing += "</band>";
        }
        QTest::newRow("nested bands") << "<ochronixReport version=\"1\"><page>" + bands + closing
                + "</page></ochronixReport>"
                                      << "zbyt głęboko";
        QByteArray tables;
        for (int i = 0; i < 5000; ++i)
            tables += "<table><tr><td>";
        QTest::newRow("nested HTML tables")
            << onePage("<richText x=\"0\" y=\"0\" width=\"50\" height=\"5\" canGrow=\"true\" value=\"'"
                       + QString::fromLatin1(tables).toHtmlEscaped().toLatin1() + "x'\"/>")
            << "zbyt głęboko";
    }
    void cyclesAndDepth()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, message);
        AnyData data;
        const QString failure = failureOf([&] { render(xml, data); });
        QVERIFY2(failure.contains(message), qPrintable(failure));
    }

    // Geometry that is no number, or far beyond any paper, is refused when the template loads.
    void absurdGeometry_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::newRow("nan") << QByteArray("x=\"nan\" y=\"0\" width=\"50\" height=\"5\"");
        QTest::newRow("infinite") << QByteArray("x=\"0\" y=\"0\" width=\"inf\" height=\"5\"");
        QTest::newRow("minus infinite") << QByteArray("x=\"0\" y=\"-inf\" width=\"50\" height=\"5\"");
        QTest::newRow("huge") << QByteArray("x=\"1e300\" y=\"0\" width=\"50\" height=\"5\"");
        QTest::newRow("huge font") << QByteArray("x=\"0\" y=\"0\" width=\"50\" height=\"5\" size=\"1e30\"");
    }
    void absurdGeometry()
    {
        QFETCH(QByteArray, attributes);
        const QString failure = failureOf([&] { readTemplate(onePage("<text " + attributes + ">Tekst</text>")); });
        QVERIFY2(failure.contains(QStringLiteral("próba.fr3")) && failure.contains(QStringLiteral("atrybut")),
                 qPrintable(failure));
    }

    // A paragraph of 200,000 letters is broken into lines like any other and printed whole.
    void longParagraphIsLaidOutWhole()
    {
        QStringList words;
        for (int i = 0; i < 20000; ++i)
            words << QStringLiteral("słowo%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString paragraph = words.join(QLatin1Char(' '));
        QVERIFY(paragraph.size() > 200000);
        const TextBlock block = layoutText(paragraph, FontDef(), 180, true);
        QVERIFY(block.lines.size() > 1000);
        QStringList laid;
        for (const TextLine &line : block.lines) {
            QVERIFY2(line.width <= 180.01, qPrintable(line.text.left(40)));
            laid << line.text;
        }
        QCOMPARE(laid.join(QLatin1Char(' ')).simplified(), paragraph);

        // Printed from a template: every word on some page, the last one too.
        MemoryDataProvider none;
        const QByteArray xml = "<ochronixReport version=\"1\"><variables><variable name=\"T\" value=\"'"
            + paragraph.toUtf8() + "'\"/></variables><page><band type=\"reportTitle\" height=\"10\">"
            + "<text x=\"0\" y=\"0\" width=\"180\" height=\"10\" canGrow=\"true\">[T]</text></band></page>"
              "</ochronixReport>";
        const Document doc = render(xml, none);
        QVERIFY(doc.pages.size() > 5);
        QVERIFY(doc.pageText(int(doc.pages.size()) - 1).contains(words.last()));
    }

    // Rich text shows pictures of the program's folder and embedded ones; it reads no file
    // elsewhere (through a link neither) and no device.
    void richTextReadsOnlyItsFolder()
    {
        QTemporaryDir program, elsewhere;
        QImage picture(40, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(program.filePath(QStringLiteral("logo.png"))));
        QVERIFY(picture.save(elsewhere.filePath(QStringLiteral("obcy.png"))));
        QVERIFY(
            QFile::link(elsewhere.filePath(QStringLiteral("obcy.png")), program.filePath(QStringLiteral("link.png"))));
        setRichTextFolder(program.path());
        const FontDef font;
        const double plain = richTextHeight(QStringLiteral("<p>x</p>"), font, 100);
        auto height = [&](const QString &src) {
            return richTextHeight(QStringLiteral("<p>x<img src=\"%1\"></p>").arg(src), font, 100);
        };
        QVERIFY(height(QStringLiteral("logo.png")) > plain + 20);
        QVERIFY(height(program.filePath(QStringLiteral("logo.png"))) > plain + 20);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        QVERIFY(height(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())) > plain + 20);

        QElapsedTimer timer;
        timer.start();
        for (const QString &src : {elsewhere.filePath(QStringLiteral("obcy.png")), QStringLiteral("link.png"),
                                   QStringLiteral("../") + QFileInfo(elsewhere.path()).fileName() + "/obcy.png",
                                   QStringLiteral("file://") + elsewhere.filePath(QStringLiteral("obcy.png")),
                                   QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom")})
            QVERIFY2(height(src) < plain + 20, qPrintable(src));
        QVERIFY(timer.elapsed() < 10000);
        setRichTextFolder({});
    }

    // Seeded random changes of the shipped templates and of their expressions: every outcome
    // is a report or a message, within a bounded time.
    void fuzzTemplatesAndExpressions()
    {
        const QDir reports(qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports"));
        QList<QByteArray> templates;
        for (const QString &name : reports.entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name)) {
            QFile f(reports.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            templates << f.readAll();
        }
        QVERIFY(!templates.isEmpty());
        QStringList expressions;
        static const QRegularExpression bracket(QStringLiteral("\\[([^\\[\\]]+)\\]"));
        static const QRegularExpression attribute(QStringLiteral("(?:value|visibleIf|condition)=\"([^\"]+)\""));
        for (const QByteArray &t : std::as_const(templates))
            for (const QRegularExpression *re : {&bracket, &attribute})
                for (auto it = re->globalMatch(QString::fromUtf8(t)); it.hasNext();)
                    expressions << it.next().captured(1);
        QVERIFY(expressions.size() > 20);

        QRandomGenerator random(20240611);
        static const QByteArray pieces[] = {"(",
                                            ")",
                                            "[",
                                            "]",
                                            "<",
                                            ">",
                                            "\"",
                                            "'",
                                            "&amp;",
                                            "nan",
                                            "-1e308",
                                            "1e308",
                                            "99999999999999999999",
                                            "mod",
                                            "div",
                                            "0",
                                            "-",
                                            "not ",
                                            ",",
                                            ".",
                                            "<band type=\"detailData\" height=\"5\">",
                                            "</band>",
                                            "<table>",
                                            "&lt;img src='/dev/zero'&gt;",
                                            "SUM(",
                                            "IIF(",
                                            "KWOTASLOWNIE(",
                                            "COPY('x',",
                                            "9223372036854775807"};
        auto mutate = [&](QByteArray text) {
            const int changes = 1 + int(random.bounded(4));
            for (int c = 0; c < changes && !text.isEmpty(); ++c) {
                const int at = int(random.bounded(quint32(text.size())));
                switch (random.bounded(4)) {
                case 0: // a byte changed
                    text[at] = char(random.bounded(256));
                    break;
                case 1: // a piece put in
                    text.insert(at, pieces[random.bounded(int(std::size(pieces)))]);
                    break;
                case 2: // a stretch taken out
                    text.remove(at, int(random.bounded(40)));
                    break;
                default: // a stretch repeated
                    text.insert(at, text.mid(at, int(random.bounded(200))).repeated(1 + int(random.bounded(20))));
                    break;
                }
            }
            return text;
        };

        QTemporaryDir dir;
        const Exporter *text = exporterFor(QStringLiteral("txt"));
        QVERIFY(text);
        QElapsedTimer timer;
        timer.start();
        int cases = 0, rendered = 0;
        auto run = [&](const QByteArray &xml, AnyData &data) {
            const ReportTemplate report = readTemplate(xml);
            Renderer renderer(report, data, dir.path());
            renderer.setVariable(QStringLiteral("IDZasobu"), 1);
            renderer.setVariable(QStringLiteral("DataWydruku"), QDateTime(QDate(2024, 6, 11), QTime(12, 0)));
            renderer.setVariableExpression(QStringLiteral("FormatDaty"), QStringLiteral("'YYYY-MM-DD'"));
            return renderer.render();
        };
        for (const QByteArray &xml : std::as_const(templates)) { // unchanged, each prints
            AnyData data;
            const QString failure = failureOf([&] { run(xml, data); });
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        for (; cases < 5000 && timer.elapsed() < 60000; ++cases) {
            const QByteArray xml = mutate(templates[int(random.bounded(int(templates.size())))]);
            AnyData data;
            bool done = false;
            const QString failure = failureOf([&] {
                const Document doc = run(xml, data);
                if (cases % 10 == 0)
                    text->write(doc, dir.filePath(QStringLiteral("wydruk.txt")));
                done = true;
            });
            QVERIFY2(done != !failure.isEmpty() && failure != QLatin1String("(pusty komunikat)"),
                     qPrintable(QStringLiteral("case %1: %2").arg(cases).arg(failure)));
            rendered += done;

            const QString expression =
                QString::fromUtf8(mutate(expressions[int(random.bounded(int(expressions.size())))].toUtf8()));
            Context context;
            for (const QString &f : {failureOf([&] { displayText(Expression(expression).evaluate(context)); }),
                                     failureOf([&] { TextTemplate(expression).evaluate(context); })})
                QVERIFY2(f != QLatin1String("(pusty komunikat)"), qPrintable(expression.left(200)));
        }
        qInfo("%d cases in %lld ms, %d rendered", cases, timer.elapsed(), rendered);
        QVERIFY(cases >= 500);
        QVERIFY(rendered > 0);
    }
};

QTEST_MAIN(TestDrukFaults)
#include "tst_drukfaults.moc"
