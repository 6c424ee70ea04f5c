// The report engine without a database: amounts in words, expressions, the template format,
// the catalogue, page breaks and totals, and the exports.

#include "exportchecks.h"

#include "druk/engine/catalogue.h"
#include "druk/engine/pagepainter.h"
#include "druk/engine/datasource.h"
#include "druk/engine/expression.h"
#include "druk/engine/kwotaslownie.h"
#include "druk/engine/renderer.h"
#include "druk/engine/reporterror.h"
#include "druk/engine/templatereader.h"
#include "druk/engine/komponentywydrukowform.h"
#include "druk/export/exporter.h"
#include "druk/engine/reportjob.h"
#include "druk/ui/pagesetupdialog.h"
#include "druk/ui/previewwindow.h"

#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QScrollArea>
#include <QTest>

using namespace Ochronix::Druk;

namespace {

QString dataDir()
{
    return qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/tests/druk/data");
}

/// 25 register rows: NR 1..25, group A up to 12, B after, KWOTA = NR.
std::shared_ptr<DataTable> registerRows(int rows = 25)
{
    auto table = std::make_shared<DataTable>();
    table->columns = {QStringLiteral("NR"), QStringLiteral("GRUPA"), QStringLiteral("KWOTA")};
    for (int i = 1; i <= rows; ++i)
        table->rows << QVariantList{i, i <= 12 ? QStringLiteral("A") : QStringLiteral("B"), i};
    return table;
}

Document renderRegister()
{
    const ReportTemplate report = TemplateReader::readFile(dataDir() + QStringLiteral("/register.fr3"));
    MemoryDataProvider data;
    data.addTable(QStringLiteral("Rej"), registerRows());
    Renderer renderer(report, data);
    return renderer.render();
}

/// A band with one text object.
Band textBand(BandType type, double height, const QString &text, bool canGrow = false, double width = 100)
{
    Band band;
    band.type = type;
    band.height = height;
    ReportObject o;
    o.rect = QRectF(0, 0, width, height);
    o.text = text;
    o.canGrow = canGrow;
    band.objects << o;
    return band;
}

void forgetSources(QList<Band> &bands)
{
    for (Band &band : bands) {
        band.source = SourceRef();
        for (ReportObject &o : band.objects)
            o.source = SourceRef();
        forgetSources(band.children);
    }
}

/// The template as if made in the designer: no file behind any of its parts.
void forgetSources(ReportTemplate &report)
{
    for (Variable &v : report.variables)
        v.source = SourceRef();
    for (DatasetDef &d : report.datasets) {
        d.source = d.sqlSource = SourceRef();
        for (DatasetParam &p : d.params)
            p.source = SourceRef();
    }
    for (PageDef &page : report.pages) {
        page.source = SourceRef();
        forgetSources(page.bands);
    }
}

class Context : public ExpressionContext
{
public:
    QVariant name(const QString &n) override
    {
        if (n.compare(QLatin1String("Kwota"), Qt::CaseInsensitive) == 0)
            return 1234.5;
        if (n.compare(QLatin1String("Dzien"), Qt::CaseInsensitive) == 0)
            return QDate(2024, 3, 5);
        throw ReportError(QStringLiteral("Nieznana zmienna „%1”.").arg(n));
    }
    QVariant field(const QString &dataset, const QString &field) override
    {
        if (dataset == QLatin1String("Os") && field.compare(QLatin1String("NAZWISKO"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Łęcka");
        if (dataset == QLatin1String("Os") && field == QLatin1String("PUSTE"))
            return QVariant();
        throw ReportError(QStringLiteral("Nieznane pole"));
    }
};

} // namespace

class TestDrukEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void kwotaSlownie_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");
        QTest::newRow("1234.56") << 1234.56 << QStringLiteral("jeden tys. dwieście trzydzieści cztery zł i 56/100");
        QTest::newRow("million") << 1000000.0 << QStringLiteral("jeden mln. zł i 00/100");
        QTest::newRow("half") << 0.5 << QStringLiteral("zero zł i 50/100");
        QTest::newRow("rounded to grosze") << 1.999 << QStringLiteral("dwa zł i 00/100");
        QTest::newRow("teens") << 15.0 << QStringLiteral("piętnaście zł i 00/100");
        QTest::newRow("all groups") << 999999999.99
                                    << QStringLiteral(
                                           "dziewięćset dziewięćdziesiąt dziewięć mln. dziewięćset dziewięćdziesiąt "
                                           "dziewięć tys. dziewięćset dziewięćdziesiąt dziewięć zł i 99/100");
        QTest::newRow("billion") << 1000000000.0 << QString(30, QLatin1Char('*'));
        QTest::newRow("rounds up to a billion") << 999999999.999 << QString(30, QLatin1Char('*'));
        QTest::newRow("minus billion") << -1000000000.0 << QString(30, QLatin1Char('*'));
        QTest::newRow("zero") << 0.0 << QStringLiteral("zero zł i 00/100");
        QTest::newRow("negative") << -5.25 << QStringLiteral("minus pięć zł i 25/100");
        QTest::newRow("below a grosz") << 0.004 << QStringLiteral("zero zł i 00/100");
        QTest::newRow("tens and units") << 21.07 << QStringLiteral("dwadzieścia jeden zł i 07/100");
        QTest::newRow("ten") << 10.1 << QStringLiteral("dziesięć zł i 10/100");
        QTest::newRow("empty groups") << 2000005.0 << QStringLiteral("dwa mln. pięć zł i 00/100");
        QTest::newRow("hundreds") << 300400.0 << QStringLiteral("trzysta tys. czterysta zł i 00/100");
        QTest::newRow("decimal half grosz") << 0.285 << QStringLiteral("zero zł i 29/100");
    }
    void kwotaSlownie()
    {
        QFETCH(double, amount);
        QFETCH(QString, words);
        QCOMPARE(Ochronix::Druk::kwotaSlownie(amount), words);
    }

    void expressions_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        QTest::newRow("function in words") << "KWOTASLOWNIE(Kwota)"
                                           << "jeden tys. dwieście trzydzieści cztery zł i 50/100";
        QTest::newRow("text amount with comma") << "KWOTASLOWNIE('12,30')"
                                                << "dwanaście zł i 30/100";
        QTest::newRow("field") << "'Pani ' + Os.NAZWISKO"
                               << "Pani Łęcka";
        QTest::newRow("quoted field") << "Os.\"NAZWISKO\""
                                      << "Łęcka";
        QTest::newRow("null field") << "'[' & Os.PUSTE & ']'"
                                    << "[]";
        QTest::newRow("arithmetic") << "(2 + 3) * 4 - 10 / 4"
                                    << "17,5";
        QTest::newRow("div and mod") << "17 div 5 + 17 mod 5"
                                     << "5";
        QTest::newRow("concatenation with number") << "'Nr ' + 5"
                                                   << "Nr 5";
        QTest::newRow("date default") << "Dzien"
                                      << "05.03.2024";
        QTest::newRow("date format") << "FORMATDATETIME('YYYY-MM-DD', Dzien)"
                                     << "2024-03-05";
        QTest::newRow("format variable style") << "FORMATDATETIME('D MMMM YYYY', Dzien)"
                                               << "5 marca 2024";
        QTest::newRow("date plus days") << "Dzien + 30"
                                        << "04.04.2024";
        QTest::newRow("condition") << "IIF(Kwota > 1000, 'duża', 'mała')"
                                   << "duża";
        QTest::newRow("lazy condition") << "IIF(true, 'tak', Nieznana)"
                                        << "tak";
        QTest::newRow("and or not") << "IIF(not (1 = 2) and (1 < 2 or false), 'T', 'N')"
                                    << "T";
        QTest::newRow("text compare") << "IIF('abc' <> 'abd', 1, 0)"
                                      << "1";
        QTest::newRow("float format") << "FORMATFLOAT('#,##0.00', 1234567.891)"
                                      << "1 234 567,89";
        QTest::newRow("float format minus") << "FORMATFLOAT('0.00 zł', -3.5)"
                                            << "-3,50 zł";
        QTest::newRow("copy upper") << "UPPERCASE(COPY('żółw morski', 1, 4))"
                                    << "ŻÓŁW";
        QTest::newRow("quote in text") << "'O''Neil'"
                                       << "O'Neil";
        QTest::newRow("nvl") << "NVL(Os.PUSTE, 'brak')"
                             << "brak";
        QTest::newRow("round") << "ROUND(2.345, 2)"
                               << "2,35";
    }
    void expressions()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        Context context;
        QCOMPARE(displayText(Expression(expression).evaluate(context)), result);
    }

    void expressionErrors_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown variable") << "Brak + 1"
                                          << "Nieznana zmienna „Brak”";
        QTest::newRow("unknown function") << "FOO(1)"
                                          << "nieznana funkcja FOO";
        QTest::newRow("incomplete") << "1 +"
                                    << "wyrażenie jest niepełne";
        QTest::newRow("unclosed quote") << "'abc"
                                        << "niezamknięty cudzysłów";
        QTest::newRow("division by zero") << "1 / 0"
                                          << "Dzielenie przez zero";
        QTest::newRow("text arithmetic") << "'a' * 2"
                                         << "wymaga liczb";
        QTest::newRow("aggregate outside footer") << "SUM(1)"
                                                  << "tylko w stopkach";
    }
    void expressionErrors()
    {
        QFETCH(QString, expression);
        QFETCH(QString, message);
        Context context;
        try {
            Expression(expression).evaluate(context);
            QFAIL("no error");
        } catch (const ReportError &e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
    }

    void textTemplate()
    {
        Context context;
        QCOMPARE(TextTemplate(QStringLiteral("Kwota: [Kwota] zł, [[tekst], [IIF(1=1, ']', 'x')]")).evaluate(context),
                 QStringLiteral("Kwota: 1234,5 zł, [tekst], ]"));
        QVERIFY_THROWS_EXCEPTION(ReportError, TextTemplate(QStringLiteral("bez końca [Kwota")));
    }

    void templateFormatRoundTrip_data()
    {
        QTest::addColumn<QString>("path");
        const QString source = qEnvironmentVariable("OCHRONIX_SOURCE_DIR");
        for (const QString &folder : {source + QStringLiteral("/reports"), dataDir()})
            for (const QString &file : QDir(folder).entryList({QStringLiteral("*.fr3")}, QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(file)) << QDir(folder).filePath(file);
    }
    void templateFormatRoundTrip()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const ReportTemplate original = TemplateReader::read(bytes, QFileInfo(path).fileName());
        // Read and written again, the file is the same to the byte.
        QCOMPARE(TemplateWriter::write(original), bytes);
        // Written without its file (as the designer writes a new template), it reads back the
        // same, and writing that again changes nothing.
        ReportTemplate detached = original;
        detached.source.reset();
        detached.variablesSource = detached.optionsSource = detached.datasetsSource = SourceRef();
        forgetSources(detached);
        const QByteArray fresh = TemplateWriter::write(detached);
        const ReportTemplate reread = TemplateReader::read(fresh, QStringLiteral("kopia"));
        QVERIFY(reread == original);
        QCOMPARE(TemplateWriter::write(reread), fresh);
    }

    void templateEditsKeepTheRest()
    {
        const QString path =
            qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports/Rejestr szczepień.fr3");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList before = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        ReportTemplate report = TemplateReader::readFile(path);
        Band &rows = report.pages[0].bands[2];
        QCOMPARE(rows.name, QStringLiteral("Wiersze"));
        rows.objects[1].rect.setWidth(61.5); // "Nazwisko i imię"
        rows.objects[6].fill = QColor(255, 0, 0, 0x80); // "Uwagi", half transparent
        rows.objects.removeAt(2); // PESEL
        ReportObject added;
        added.rect = QRectF(0, 8, 20, 4);
        added.text = QStringLiteral("Nowy <tekst> & więcej");
        rows.objects << added;
        report.variables[1].expression = QStringLiteral("'Rejestr szczepień'");
        const QByteArray written = TemplateWriter::write(report);
        const QStringList after = QString::fromUtf8(written).split(QLatin1Char('\n'));

        QStringList removed, inserted;
        for (const QString &line : before)
            if (!after.contains(line))
                removed << line.trimmed();
        for (const QString &line : after)
            if (!before.contains(line))
                inserted << line;
        QCOMPARE(removed.size(), 4);
        QVERIFY(removed[0].startsWith(QLatin1String("<variable name=\"Nazwa\"")));
        QVERIFY(removed[2].contains(QLatin1String("[Rejestr.PESEL]")));
        QCOMPARE(inserted.size(), 4);
        QCOMPARE(inserted[0].trimmed(), QStringLiteral("<variable name=\"Nazwa\" value=\"'Rejestr szczepień'\"/>"));
        QVERIFY(inserted[1].contains(QLatin1String("x=\"11\" y=\"0\" width=\"61.5\" height=\"8\" frame=\"all\"")));
        QVERIFY(inserted[2].contains(QLatin1String("fill=\"#80ff0000\"")));
        // A new object takes the indentation of its neighbours.
        QCOMPARE(inserted[3],
                 QStringLiteral("      <text x=\"0\" y=\"8\" width=\"20\" height=\"4\">Nowy &lt;tekst&gt; &amp; "
                                "więcej</text>"));
        const ReportTemplate reread = TemplateReader::read(written, QStringLiteral("kopia"));
        QCOMPARE(reread.pages[0].bands[2].objects[5].fill.alpha(), 0x80);
        QVERIFY(reread == report);
    }

    void templateFormatErrors_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        auto page = [](const char *bands) {
            return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ochronixReport version=\"1\">\n"
                              "  <datasets><dataset name=\"D\"><sql>select 1</sql></dataset></datasets>\n"
                              "  <page>\n")
                + bands + "\n  </page>\n</ochronixReport>\n";
        };
        QTest::newRow("newer version") << QByteArray("<ochronixReport version=\"2\"/>") << 1
                                       << "nowszej wersji formatu (2)";
        QTest::newRow("not a template") << QByteArray("<html/>") << 1 << "nie jest szablonem";
        QTest::newRow("empty file") << QByteArray("  \n") << 2 << "plik jest pusty";
        QTest::newRow("unclosed element")
            << QByteArray("<ochronixReport version=\"1\">\n<page>") << 2 << "brak znacznika zamykającego </page>";
        QTest::newRow("mismatched end tag") << page("<band type=\"summary\" height=\"5\"></bnad>") << 5
                                            << "znacznik zamykający </bnad> nie pasuje do <band>";
        QTest::newRow("document type") << QByteArray("<!DOCTYPE x [<!ENTITY a \"b\">]>\n<ochronixReport/>") << 1
                                       << "<!DOCTYPE>";
        QTest::newRow("unknown reference") << page("<band type=\"summary\" height=\"5\"><text>&nbsp;</text></band>")
                                           << 5 << "nieznane odwołanie „&nbsp;”";
        QTest::newRow("repeated attribute")
            << page("<band type=\"summary\" height=\"5\" height=\"6\"/>") << 5 << "atrybut „height” powtórzony";
        QTest::newRow("not UTF-8") << QByteArray("<ochronixReport version=\"1\"><page name=\"\xb3\xf3\"/>") << 1
                                   << "UTF-8";
        QTest::newRow("other encoding") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"windows-1250\"?><ochronixReport version=\"1\"/>")
                                        << 1 << "windows-1250";
        QTest::newRow("unknown band type") << page("<band type=\"x\"/>") << 5 << "nieznany rodzaj pasma „x”";
        QTest::newRow("bad number") << page("<band type=\"summary\" height=\"abc\"/>") << 5 << "powinien liczbę";
        QTest::newRow("bad flag") << page("<band type=\"summary\" height=\"5\" canGrow=\"yes\"/>") << 5
                                  << "atrybut „canGrow” ma wartość „yes”, a powinien true albo false";
        QTest::newRow("bad colour") << page(
            "<band type=\"summary\" height=\"5\">\n<rect x=\"0\" y=\"0\" width=\"5\" height=\"5\" "
            "fill=\"#12\"/></band>") << 6
                                    << "błędny kolor „#12”";
        QTest::newRow("misspelt attribute")
            << page("<band type=\"summary\" height=\"5\">\n\n<text x=\"0\" y=\"0\" widht=\"5\" height=\"5\">a</text>"
                    "</band>")
            << 7 << "nieznany atrybut „widht” elementu <text>";
        QTest::newRow("attribute of another object")
            << page("<band type=\"summary\" height=\"5\">\n<line x1=\"0\" y1=\"0\" x2=\"5\" y2=\"0\" bold=\"true\"/>"
                    "</band>")
            << 6 << "nieznany atrybut „bold” elementu <line>";
        QTest::newRow("unknown element") << page("<band type=\"summary\" height=\"5\">\n<memo/></band>") << 6
                                         << "nieznany element <memo>";
        QTest::newRow("text between objects") << page("<band type=\"summary\" height=\"5\">Suma</band>") << 5
                                              << "element <band> nie może zawierać tekstu („Suma”)";
        QTest::newRow("repeated band name") << page("<band type=\"masterData\" name=\"Wiersze\" height=\"5\"/>\n"
                                                    "<band type=\"masterData\" name=\"wiersze\" height=\"5\"/>")
                                            << 6 << "nazwa pasma „wiersze” jest już użyta (wiersz 5)";
        QTest::newRow("group footer without its header")
            << page("<band type=\"masterData\" name=\"W\" dataset=\"D\" height=\"5\">\n"
                    "<band type=\"groupHeader\" name=\"G\" condition=\"D.A\" height=\"5\"/>\n"
                    "<band type=\"groupFooter\" height=\"5\"/></band>")
            << 7 << "stopka grupy nie wskazuje swojego nagłówka";
        QTest::newRow("group footer of an unknown header")
            << page("<band type=\"masterData\" name=\"W\" dataset=\"D\" height=\"5\">\n"
                    "<band type=\"groupHeader\" name=\"G\" condition=\"D.A\" height=\"5\"/>\n"
                    "<band type=\"groupFooter\" group=\"H\" height=\"5\"/></band>")
            << 7 << "stopka grupy wskazuje nagłówek „H”, którego nie ma w tym paśmie danych";
        QTest::newRow("two footers of a group")
            << page("<band type=\"masterData\" name=\"W\" dataset=\"D\" height=\"5\">\n"
                    "<band type=\"groupHeader\" name=\"G\" condition=\"D.A\" height=\"5\"/>\n"
                    "<band type=\"groupFooter\" group=\"G\" height=\"5\"/>\n"
                    "<band type=\"groupFooter\" group=\"g\" height=\"5\"/></band>")
            << 8 << "nagłówek grupy „g” ma już stopkę";
        QTest::newRow("group header without condition")
            << page("<band type=\"masterData\" dataset=\"D\" height=\"5\">\n<band type=\"groupHeader\" height=\"5\"/>"
                    "</band>")
            << 6 << "nie ma warunku";
        QTest::newRow("data header on the page") << page("<band type=\"dataHeader\" height=\"5\"/>") << 5
                                                 << "pasmo „dataHeader” może stać tylko wewnątrz pasma danych";
        QTest::newRow("page header in a data band")
            << page("<band type=\"masterData\" height=\"5\">\n<band type=\"pageHeader\" height=\"5\"/></band>") << 6
            << "pasmo „pageHeader” nie może stać wewnątrz pasma danych";
        QTest::newRow("two page footers")
            << page("<band type=\"pageFooter\" height=\"5\"/>\n<band type=\"pageFooter\" height=\"5\"/>") << 6
            << "strona może mieć tylko jedno pasmo „pageFooter”";
        QTest::newRow("unknown dataset") << page("<band type=\"masterData\" name=\"W\" dataset=\"E\" height=\"5\"/>")
                                         << 5 << "pasmo danych „W” używa nieznanego zbioru danych „E”";
        QTest::newRow("repeated dataset")
            << QByteArray("<ochronixReport version=\"1\">\n<datasets>\n<dataset name=\"D\"/>\n<dataset name=\"d\"/>\n"
                          "</datasets></ochronixReport>")
            << 4 << "zbiór danych „d” jest zadeklarowany dwa razy";
        QTest::newRow("repeated variable")
            << QByteArray("<ochronixReport version=\"1\">\n<variables>\n<variable name=\"A\"/>\n<variable name=\"a\"/>"
                          "\n</variables></ochronixReport>")
            << 4 << "zmienna „a” jest zadeklarowana dwa razy";
        QTest::newRow("variables not first")
            << QByteArray("<ochronixReport version=\"1\">\n<options/>\n<variables/></ochronixReport>") << 3
            << "element <variables> musi stać na początku szablonu";
        QTest::newRow("image without a picture")
            << page("<band type=\"summary\" height=\"5\">\n<image x=\"0\" y=\"0\" width=\"5\" height=\"5\"/></band>")
            << 6 << "obraz musi mieć albo plik";
        QTest::newRow("style after the text")
            << page("<band type=\"summary\" height=\"5\"><text>Suma\n<style if=\"1 = 1\" bold=\"true\"/></text>"
                    "</band>")
            << 6 << "styl musi stać przed tekstem obiektu";
        QTest::newRow("style without condition")
            << page("<band type=\"summary\" height=\"5\">\n<style bold=\"true\"/></band>") << 6
            << "element <style> nie ma atrybutu „if”";
        QTest::newRow("style of another kind")
            << page("<band type=\"summary\" height=\"5\">\n<style if=\"1 = 1\" size=\"12\"/></band>") << 6
            << "nieznany atrybut „size” elementu <style>";
        QTest::newRow("subreport of an unknown page")
            << page("<band type=\"summary\" height=\"5\">\n<subreport x=\"0\" y=\"0\" width=\"5\" page=\"Brak\"/>"
                    "</band>")
            << 6 << "podraport wskazuje stronę „Brak”, której nie ma w szablonie";
        QTest::newRow("subreport running itself")
            << QByteArray("<ochronixReport version=\"1\">\n<page name=\"A\"><band type=\"summary\" height=\"5\">"
                          "<subreport page=\"B\"/></band></page>\n<page name=\"B\"><band type=\"summary\" "
                          "height=\"5\">\n<subreport page=\"A\"/></band></page></ochronixReport>")
            << 4 << "podraport strony „A” uruchamia sam siebie";
        QTest::newRow("subreport page with a page footer")
            << QByteArray("<ochronixReport version=\"1\">\n<page><band type=\"summary\" height=\"5\">"
                          "<subreport page=\"B\"/></band></page>\n<page name=\"B\">\n<band type=\"pageFooter\" "
                          "height=\"5\"/></page></ochronixReport>")
            << 4 << "strona „B” jest drukowana jako podraport, więc nie może mieć nagłówka ani stopki strony";
        QTest::newRow("font size") << page("<band type=\"summary\" height=\"5\"><text size=\"0\">a</text></band>") << 5
                                   << "rozmiar czcionki musi być dodatni";
    }
    void templateFormatErrors()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, line);
        QFETCH(QString, message);
        try {
            TemplateReader::read(xml, QStringLiteral("plik.fr3"));
            QFAIL("no error");
        } catch (const ReportError &e) {
            const QString head = QStringLiteral("Błąd w szablonie wydruku „plik.fr3” (wiersz %1): ").arg(line);
            QVERIFY2(e.message().startsWith(head) && e.message().contains(message), qPrintable(e.message()));
        }
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("files");
        const QString all = QStringLiteral("c-wszystkie.fr3");
        QTest::newRow("first of two") << "frmA" << QStringList{"b-dwa okna.fr3", all, "E-wielkie litery.fr3"};
        QTest::newRow("second of two") << "frmB" << QStringList{"b-dwa okna.fr3", all};
        QTest::newRow("longer name") << "frmAB" << QStringList{"a-okno AB.fr3", all};
        QTest::newRow("letter case") << "FRMb" << QStringList{"b-dwa okna.fr3", all};
        QTest::newRow("other window") << "frmPracownik" << QStringList{all};
    }
    void catalogue()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, files);
        QStringList listed;
        for (const TParametryWydruku &entry : Catalogue::forWindow(dataDir() + QStringLiteral("/catalogue"), window))
            listed << entry.Plik;
        QCOMPARE(listed, files);
    }

    void catalogueValues()
    {
        const QList<TParametryWydruku> all = Catalogue::build(dataDir() + QStringLiteral("/catalogue"));
        QStringList files;
        for (const TParametryWydruku &e : all)
            files << e.Plik;
        // Without "Program", broken files and other extensions are not templates of the program.
        QCOMPARE(files, (QStringList{"a-okno AB.fr3", "b-dwa okna.fr3", "c-wszystkie.fr3", "E-wielkie litery.fr3"}));
        const TParametryWydruku &b = all[1];
        QCOMPARE(b.Nazwa, QStringLiteral("Rejestr A i B"));
        QCOMPARE(b.Hint, QStringLiteral("Podpowiedź"));
        QCOMPARE(b.Formy, QStringLiteral("frmA,frmB"));
        QCOMPARE(b.NazwaProgramu, QStringLiteral("Ochronix"));
        QVERIFY(b.Kategoria.isEmpty() && b.Grupa.isEmpty());
    }

    void pageBreaksAndTotals()
    {
        const Document doc = renderRegister();
        QVERIFY2(doc.pages.size() >= 3, qPrintable(QString::number(doc.pages.size())));
        static const QRegularExpression position(QStringLiteral("^Pozycja (\\d+)$"),
                                                 QRegularExpression::MultilineOption);
        static const QRegularExpression pageSum(QStringLiteral("Suma strony: (\\d+)"));
        QList<int> printed;
        int grandTotal = 0;
        for (int p = 0; p < doc.pages.size(); ++p) {
            const QString text = doc.pageText(p);
            QVERIFY2(text.contains(QStringLiteral("Strona %1 z %2").arg(p + 1).arg(doc.pages.size())),
                     qPrintable(text));
            int sum = 0;
            for (auto it = position.globalMatch(text); it.hasNext();) {
                const int nr = it.next().captured(1).toInt();
                printed << nr;
                sum += nr;
            }
            const auto m = pageSum.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            QCOMPARE(m.captured(1).toInt(), sum);
            grandTotal += sum;
            // Nothing is printed into the page footer's place or below the margin.
            for (const PageItem &item : doc.pages[p].items)
                if (!item.text.startsWith(QLatin1String("Suma strony")))
                    QVERIFY2(item.rect.bottom() <= 100 - 10 - 8 + 0.01, qPrintable(item.text));
        }
        QList<int> expected;
        for (int i = 1; i <= 25; ++i)
            expected << i;
        QCOMPARE(printed, expected);
        QCOMPARE(grandTotal, 325);
        const QString all = doc.pageText(int(doc.pages.size()) - 1);
        QVERIFY(all.contains(QStringLiteral("Razem: 325 w 25 pozycjach")));
        QString everything;
        for (int p = 0; p < doc.pages.size(); ++p)
            everything += doc.pageText(p) + QLatin1Char('\n');
        QVERIFY(everything.contains(QStringLiteral("Suma grupy A: 78")));
        QVERIFY(everything.contains(QStringLiteral("Suma grupy B: 247")));
        QVERIFY(everything.indexOf(QStringLiteral("Suma grupy A")) < everything.indexOf(QStringLiteral("Grupa B")));
    }

    void totalPagesAnywhere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("canGrow");
        QTest::addColumn<QString>("visibleIf");
        const QString plain = QStringLiteral("Strona [Page] z [TotalPages] ([COUNT(Wiersze)] poz.)");
        QTest::newRow("in the text") << plain << false << QString();
        QTest::newRow("in a variable") << QStringLiteral("[Stopka] ([COUNT(Wiersze)] poz.)") << false << QString();
        QTest::newRow("in a variable of a variable")
            << QStringLiteral("[PoStronie] ([COUNT(Wiersze)] poz.)") << false << QString();
        QTest::newRow("in a function") << QStringLiteral(
            "[IIF(Page = TotalPages, 'Ostatnia', 'Strona ' + STR(Page) + ' z ' + STR(TotalPages))] "
            "([COUNT(Wiersze)] poz.)") << false
                                       << QString();
        QTest::newRow("growing text") << plain << true << QString();
        QTest::newRow("shown by a condition") << plain << false << QStringLiteral("Page < TotalPages");
    }
    void totalPagesAnywhere()
    {
        QFETCH(QString, text);
        QFETCH(bool, canGrow);
        QFETCH(QString, visibleIf);
        ReportTemplate report;
        report.variables
            << Variable{QStringLiteral("Stopka"), QStringLiteral("'Strona ' + STR(Page) + ' z ' + STR(TotalPages)"), {}}
            << Variable{QStringLiteral("Razem"), QStringLiteral("TotalPages"), {}}
            << Variable{QStringLiteral("PoStronie"), QStringLiteral("'Strona ' + STR(Page) + ' z ' + STR(Razem)"), {}};
        report.datasets << DatasetDef{QStringLiteral("Rej"), QStringLiteral("SELECT 1"), {}, {}, {}, {}};
        PageDef page;
        page.height = 80;
        Band rows = textBand(BandType::MasterData, 6, QStringLiteral("Pozycja [Rej.NR]"));
        rows.name = QStringLiteral("Wiersze");
        rows.dataset = QStringLiteral("Rej");
        Band footer = textBand(BandType::PageFooter, 6, text, canGrow, 190);
        footer.objects[0].visibleIf = visibleIf;
        page.bands << rows << footer;
        report.pages << page;
        MemoryDataProvider data;
        data.addTable(QStringLiteral("Rej"), registerRows(30));
        const Document doc = Renderer(report, data).render();
        const int pages = int(doc.pages.size());
        QVERIFY(pages >= 3);
        static const QRegularExpression counted(QStringLiteral("\\((\\d+) poz\\.\\)"));
        int rowsCounted = 0;
        for (int p = 1; p <= pages; ++p) {
            const QString pageText = doc.pageText(p - 1);
            if (!visibleIf.isEmpty() && p == pages) {
                QVERIFY2(!pageText.contains(QLatin1String("Strona")), qPrintable(pageText));
                continue;
            }
            const QString expected = text.startsWith(QLatin1String("[IIF")) && p == pages
                ? QStringLiteral("Ostatnia (")
                : QStringLiteral("Strona %1 z %2 (").arg(p).arg(pages);
            QVERIFY2(pageText.contains(expected), qPrintable(pageText));
            const auto m = counted.match(pageText);
            QVERIFY(m.hasMatch());
            rowsCounted += m.captured(1).toInt();
        }
        if (visibleIf.isEmpty())
            QCOMPARE(rowsCounted, 30);
    }

    void bandThatNeverFits_data()
    {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("message");
        QTest::newRow("picture taller than the page")
            << "image"
            << "Obiekt „Zdjecie” w paśmie „Wiersze” nie mieści się na stronie: ma 120,0 mm wysokości, a "
               "strona ma 54,0 mm miejsca";
        QTest::newRow("text line taller than the page")
            << "bigtext"
            << "Obiekt tekst „Ogromny” (x = 0 mm, y = 0 mm) w paśmie „Wiersze” nie mieści się na stronie";
        QTest::newRow("variables reading each other")
            << "variables"
            << "Błąd obiektu bez nazwy w paśmie „Wiersze”: Zmienna „Numer” odwołuje się sama do siebie.";
        QTest::newRow("page header and footer fill the page")
            << "header"
            << "Na stronie „Arkusz” nie zostaje miejsca na treść: nagłówek strony, stopka strony zajmują "
               "całą wysokość strony.";
    }
    void bandThatNeverFits()
    {
        QFETCH(QString, band);
        QFETCH(QString, message);
        ReportTemplate report;
        PageDef page;
        page.name = QStringLiteral("Arkusz");
        page.height = 80;
        Band rows = textBand(BandType::MasterData, 6, QStringLiteral("Pozycja"));
        rows.name = QStringLiteral("Wiersze");
        if (band == QLatin1String("image")) {
            ReportObject photo;
            photo.kind = ReportObject::Kind::Image;
            photo.name = QStringLiteral("Zdjecie");
            photo.file = QStringLiteral("brak.png");
            photo.rect = QRectF(0, 6, 50, 120);
            rows.objects << photo;
        } else if (band == QLatin1String("variables")) {
            report.variables << Variable{QStringLiteral("Numer"), QStringLiteral("'Nr ' + Opis"), {}}
                             << Variable{QStringLiteral("Opis"), QStringLiteral("Numer + '.'"), {}};
            rows.objects[0].text = QStringLiteral("[Numer]");
        } else if (band == QLatin1String("bigtext")) {
            rows.objects[0].text = QStringLiteral("Ogromny");
            rows.objects[0].font.size = 300;
            rows.objects[0].canGrow = true;
        }
        Band footer = textBand(BandType::PageFooter, 6, QStringLiteral("Stopka"));
        if (band == QLatin1String("header")) {
            page.bands << textBand(BandType::PageHeader, 40, QStringLiteral("Nagłówek"));
            footer.height = 20;
        }
        page.bands << rows << footer;
        report.pages << page;
        MemoryDataProvider none;
        try {
            Renderer(report, none).render();
            QFAIL("rendered");
        } catch (const ReportError &e) {
            QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
        }
    }

    void longTextContinuesOnNextPage()
    {
        ReportTemplate report;
        PageDef page;
        page.height = 80;
        QStringList lines;
        for (int i = 1; i <= 60; ++i)
            lines << QStringLiteral("wiersz opisu %1").arg(i);
        Band band = textBand(BandType::ReportTitle, 10, lines.join(QLatin1Char('\n')), true);
        ReportObject below;
        below.rect = QRectF(0, 10, 100, 6);
        below.text = QStringLiteral("Podpis pod opisem");
        band.objects << below;
        page.bands << band;
        report.pages << page;
        MemoryDataProvider none;
        const Document doc = Renderer(report, none).render();
        QVERIFY(doc.pages.size() >= 3);
        QStringList seen;
        double lastBottom = 0;
        for (const RenderedPage &p : doc.pages)
            for (const PageItem &item : p.items) {
                for (const TextLine &l : item.lines)
                    if (l.text.startsWith(QLatin1String("wiersz")))
                        seen << l.text;
                QVERIFY(item.rect.bottom() <= 80 - 10 + 0.01);
                if (&p == &doc.pages.last() && item.text.startsWith(QLatin1String("wiersz")))
                    lastBottom = item.rect.bottom();
            }
        QCOMPARE(seen, lines);
        // The object below the growing text moved down with it instead of being overprinted.
        const PageItem &signature = doc.pages.last().items.last();
        QCOMPARE(signature.text, QStringLiteral("Podpis pod opisem"));
        QVERIFY(signature.rect.top() >= lastBottom - 0.01);
    }

    void rowsStretchTogether()
    {
        // The shipped register, with one long "Rodzaj szczepienia" that wraps over several lines.
        const ReportTemplate report = TemplateReader::readFile(qEnvironmentVariable("OCHRONIX_SOURCE_DIR")
                                                               + QStringLiteral("/reports/Rejestr szczepień.fr3"));
        auto table = std::make_shared<DataTable>();
        table->columns = {QStringLiteral("NAZWISKO"),      QStringLiteral("IMIE"),
                          QStringLiteral("PESEL"),         QStringLiteral("DATA_SZCZEPIENIA"),
                          QStringLiteral("DATA_WAZNOSCI"), QStringLiteral("RODZAJ_SZCZEPIEN"),
                          QStringLiteral("PODMIOT")};
        const QString longKind = QStringLiteral("WZW typu B, szczepionka rekombinowana, trzecia dawka podana "
                                                "domięśniowo w mięsień naramienny, seria przyspieszona według "
                                                "zalecenia lekarza medycyny pracy");
        for (int i = 0; i < 40; ++i)
            table->rows << QVariantList{
                QStringLiteral("Nowak"), QStringLiteral("Anna"), QStringLiteral("85010112345"),
                QDate(2024, 1, 2),       QDate(2029, 1, 2),      i % 7 == 3 ? longKind : QStringLiteral("Tężec"),
                QStringLiteral("Zakład")};
        MemoryDataProvider data;
        data.addTable(QStringLiteral("Rejestr"), table);
        auto render = [&] {
            Renderer renderer(report, data);
            renderer.setVariable(QStringLiteral("DataWydruku"), QDateTime(QDate(2024, 5, 6), QTime(8, 0)));
            return renderer.render();
        };
        const Document doc = render();
        int tallRows = 0;
        for (const RenderedPage &page : doc.pages) {
            // Framed cells of one row start together and end together: a straight grid.
            QMap<qint64, QList<const PageItem *>> rows;
            for (const PageItem &item : page.items)
                if (item.kind == PageItem::Kind::Text && item.frame.sides == FrameAll
                    && item.fill != QColor(0xe6, 0xe6, 0xe6))
                    rows[qRound64(item.rect.top() * 100)] << &item;
            for (const QList<const PageItem *> &row : std::as_const(rows)) {
                QCOMPARE(row.size(), 7);
                for (const PageItem *cell : row)
                    QVERIFY2(qAbs(cell->rect.bottom() - row.first()->rect.bottom()) < 0.01, qPrintable(cell->text));
                if (row.first()->rect.height() > 8.5) {
                    ++tallRows;
                    // A one-line neighbour is centred in the grown cell, as its template says.
                    const PageItem *pesel = row[2];
                    const TextLine &line = pesel->lines.first();
                    QVERIFY(qAbs(line.top + line.height / 2 - pesel->rect.height() / 2) < 0.01);
                }
            }
        }
        QCOMPARE(tallRows, 6);

        // A row taller than a page continues on the next one with its whole grid.
        table->rows = {QVariantList{QStringLiteral("Nowak"), QStringLiteral("Anna"), QStringLiteral("85010112345"),
                                    QDate(2024, 1, 2), QDate(2029, 1, 2),
                                    QString(longKind + QLatin1Char('\n')).repeated(30), QStringLiteral("Zakład")}};
        const Document split = render();
        QVERIFY(split.pages.size() >= 2);
        for (const RenderedPage &page : split.pages) {
            QList<const PageItem *> cells;
            for (const PageItem &item : page.items)
                if (item.kind == PageItem::Kind::Text && (item.frame.sides & (FrameLeft | FrameRight))
                    && item.fill != QColor(0xe6, 0xe6, 0xe6) && item.frame.sides != FrameAll)
                    cells << &item;
            QCOMPARE(cells.size(), 7);
            for (const PageItem *cell : std::as_const(cells)) {
                QCOMPARE(cell->rect.top(), cells.first()->rect.top());
                QCOMPARE(cell->rect.bottom(), cells.first()->rect.bottom());
                QVERIFY(cell->rect.bottom() <= page.height - 12 - 8 + 0.01); // above the page footer
            }
        }
    }

    void boxedFields()
    {
        const ReportTemplate report = TemplateReader::readFile(dataDir() + QStringLiteral("/formularz.fr3"));
        auto card = std::make_shared<DataTable>();
        card->columns = {QStringLiteral("PESEL"),        QStringLiteral("NIP"),          QStringLiteral("REGON"),
                         QStringLiteral("DATA_WYPADKU"), QStringLiteral("KOD_POCZTOWY"), QStringLiteral("DNI"),
                         QStringLiteral("PLEC"),         QStringLiteral("SKUTEK")};
        card->rows << QVariantList{QStringLiteral("85010112345"), QStringLiteral("5261040828"),
                                   QStringLiteral("012345675"),   QDate(2024, 3, 5),
                                   QStringLiteral("02-495"),      14,
                                   QStringLiteral("K"),           2};
        MemoryDataProvider data;
        data.addTable(QStringLiteral("Karta"), card);
        const Document doc = Renderer(report, data).render();
        QCOMPARE(doc.pages.size(), 1);
        const RenderedPage &page = doc.pages[0];
        auto field = [&page](const QString &text) -> const PageItem * {
            for (const PageItem &item : page.items)
                if (!item.boxes.isEmpty() && item.text == text)
                    return &item;
            return nullptr;
        };
        struct Expected
        {
            const char *text;
            int boxes;
            double left, width, gap;
        };
        // What each field prints, its box count, and where its boxes lie on the page (mm).
        const Expected expected[] = {
            {"85010112345", 11, 55, 5, 0}, {"526-104-08-28", 10, 55, 5, 2}, {"012345675", 9, 55, 5, 0},
            {"05 03 2024", 8, 55, 5, 3},   {"02-495", 5, 55, 5, 2},         {"14", 3, 55, 5, 0},
        };
        for (const Expected &e : expected) {
            const PageItem *item = field(QString::fromLatin1(e.text));
            QVERIFY2(item, e.text);
            QCOMPARE(item->boxes.size(), e.boxes);
            // Boxes side by side, a gap between groups, one character centred in each box.
            double x = e.left;
            for (const QRectF &box : item->boxes) {
                const QRectF onPage = box.translated(item->rect.topLeft());
                if (qAbs(onPage.left() - x) > 0.01)
                    x += e.gap;
                QVERIFY2(qAbs(onPage.left() - x) < 0.01 && qAbs(onPage.width() - e.width) < 0.01, e.text);
                x = onPage.right();
            }
            for (const TextLine &line : item->lines) {
                const double centre = item->rect.left() + line.x + line.width / 2;
                bool inBox = false, inGap = false;
                for (const QRectF &box : item->boxes)
                    inBox = inBox || qAbs(item->rect.left() + box.center().x() - centre) < 0.01;
                inGap = line.text == QLatin1String("-");
                QVERIFY2(inBox != inGap, qPrintable(QString::fromLatin1(e.text) + QLatin1Char(' ') + line.text));
            }
        }
        // A number aligned right fills the last boxes.
        const PageItem *days = field(QStringLiteral("14"));
        QCOMPARE(days->lines.size(), 2);
        QVERIFY(days->lines[0].x > days->boxes[1].left() && days->lines[1].x > days->boxes[2].left());

        // On paper: the box borders are where the boxes are, the space inside them is blank.
        const double dpm = 10;
        QImage image(int(page.width * dpm), int(page.height * dpm), QImage::Format_RGB32);
        QPainter painter(&image);
        paintPageAt(painter, page, dpm);
        painter.end();
        auto dark = [&](double x, double y) { return qGray(image.pixel(int(x * dpm), int(y * dpm))) < 128; };
        const PageItem *pesel = field(QStringLiteral("85010112345"));
        for (const QRectF &b : pesel->boxes) {
            const QRectF box = b.translated(pesel->rect.topLeft());
            QVERIFY(dark(box.left() + 0.02, box.top() + 0.5)); // left border
            QVERIFY(dark(box.left() + 1, box.top() + 0.02)); // top border
            QVERIFY(!dark(box.left() + 0.4, box.top() + 0.5)); // inside, clear of the digit
        }
        const QRectF lastBox = pesel->boxes.last().translated(pesel->rect.topLeft());
        QVERIFY(!dark(lastBox.right() + 0.5, lastBox.center().y())); // nothing beyond the last box

        // The chosen codes are ticked; the text export shows the fields whole.
        QTemporaryDir dir;
        exporterFor(QStringLiteral("txt"))->write(doc, dir.filePath(QStringLiteral("karta.txt")));
        QFile file(dir.filePath(QStringLiteral("karta.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char *line : {"1. PESEL +85010112345", "2. NIP +526-104-08-28", "4. Data wypadku +05 03 2024",
                                 "7. Płeć +\\[X\\] kobieta +\\[ \\] mężczyzna",
                                 "8. Skutek wypadku +\\[ \\] 1 lekki +\\[X\\] 2 ciężki +\\[ \\] 3 śmiertelny"})
            QVERIFY2(QRegularExpression(QString::fromUtf8(line)).match(text).hasMatch(), qPrintable(text));
    }

    void conditionalStyles_data()
    {
        QTest::addColumn<QString>("ocena");
        QTest::addColumn<int>("dni");
        QTest::addColumn<QColor>("fill"); // of both cells: the row's style
        QTest::addColumn<bool>("bold"); // of the name: the row's style, then the name's own
        QTest::addColumn<QColor>("color"); // of the name
        QTest::addColumn<int>("frame"); // of the name
        const QColor none, red(0xc0, 0, 0), pink(0xff, 0xd0, 0xd0);
        QTest::newRow("no condition holds")
            << "akceptowalne" << 5 << none << false << QColor(Qt::black) << int(FrameAll);
        QTest::newRow("row highlighted") << "nieakceptowalne" << 5 << pink << true << QColor(Qt::black)
                                         << int(FrameAll);
        QTest::newRow("overdue") << "akceptowalne" << -3 << none << false << red << int(FrameLeft | FrameRight);
        QTest::newRow("both, the object's own style last")
            << "nieakceptowalne" << -1 << pink << false << red << int(FrameLeft | FrameRight);
    }
    void conditionalStyles()
    {
        QFETCH(QString, ocena);
        QFETCH(int, dni);
        QFETCH(QColor, fill);
        QFETCH(bool, bold);
        QFETCH(QColor, color);
        QFETCH(int, frame);
        const QByteArray xml = R"(<ochronixReport version="1">
  <datasets><dataset name="R"><sql>select 1</sql></dataset></datasets>
  <page>
    <band type="masterData" name="W" dataset="R" height="6">
      <style if="TRIM(R.OCENA) = 'nieakceptowalne'" fill="#ffd0d0" bold="true"/>
      <text x="0" y="0" width="40" height="6" frame="all">
        <style if="R.DNI &lt; 0" color="#c00000" bold="false" frame="left right"/>[R.NAZWA]</text>
      <text x="40" y="0" width="40" height="6" frame="all">[R.OCENA]</text>
    </band>
  </page>
</ochronixReport>
)";
        const ReportTemplate report = TemplateReader::read(xml, QStringLiteral("style.fr3"));
        QCOMPARE(report.pages[0].bands[0].objects[0].text, QStringLiteral("[R.NAZWA]"));
        QCOMPARE(TemplateWriter::write(report), xml);
        auto table = std::make_shared<DataTable>();
        table->columns = {QStringLiteral("NAZWA"), QStringLiteral("OCENA"), QStringLiteral("DNI")};
        table->rows << QVariantList{QStringLiteral("Stanowisko"), ocena, dni};
        MemoryDataProvider data;
        data.addTable(QStringLiteral("R"), table);
        const Document doc = Renderer(report, data).render();
        const PageItem &name = doc.pages[0].items[0];
        const PageItem &assessment = doc.pages[0].items[1];
        QCOMPARE(name.fill, fill);
        QCOMPARE(assessment.fill, fill);
        QCOMPARE(name.font.bold, bold);
        QCOMPARE(assessment.font.bold, fill.isValid());
        QCOMPARE(name.color, color);
        QCOMPARE(assessment.color, QColor(Qt::black));
        QCOMPARE(name.frame.sides, frame);
        QCOMPARE(assessment.frame.sides, int(FrameAll));
    }

    void richTextAcrossPages()
    {
        // Seven sections of a risk assessment; the fourth paragraph alone is longer than a page.
        QString html;
        QStringList paragraphStarts;
        for (int section = 1; section <= 7; ++section) {
            html += QStringLiteral("<h3>Sekcja%1 ocena</h3>").arg(section);
            paragraphStarts << QStringLiteral("Sekcja%1").arg(section);
            QStringList words;
            const int count = section == 4 ? 900 : 60;
            for (int w = 1; w <= count; ++w)
                words << QStringLiteral("s%1w%2").arg(section).arg(w);
            html += QStringLiteral("<p>%1</p>").arg(words.join(QLatin1Char(' ')));
            paragraphStarts << words.first();
        }
        ReportTemplate report;
        PageDef page;
        page.height = 120;
        Band band;
        band.type = BandType::ReportTitle;
        band.height = 20;
        ReportObject heading;
        heading.rect = QRectF(0, 0, 190, 8);
        heading.text = QStringLiteral("Ocena ryzyka zawodowego");
        ReportObject rich;
        rich.kind = ReportObject::Kind::RichText;
        rich.rect = QRectF(0, 8, 190, 6);
        rich.value = QStringLiteral("Tresc");
        rich.canGrow = true;
        rich.frame.sides = FrameAll;
        ReportObject signature;
        signature.rect = QRectF(0, 14, 100, 6);
        signature.text = QStringLiteral("Podpis oceniającego");
        band.objects << heading << rich << signature;
        page.bands << band;
        report.pages << page;
        MemoryDataProvider none;
        Renderer renderer(report, none);
        renderer.setVariable(QStringLiteral("Tresc"), html);
        const Document doc = renderer.render();
        QVERIFY(doc.pages.size() >= 4);

        QStringList printed;
        QList<int> pagesOfLongParagraph;
        double lastPieceBottom = 0;
        int lastPiecePage = 0;
        for (int p = 0; p < doc.pages.size(); ++p)
            for (const PageItem &item : doc.pages[p].items) {
                QVERIFY(item.rect.bottom() <= 120 - 10 + 0.01); // never past the bottom margin
                if (item.kind != PageItem::Kind::RichText)
                    continue;
                QTextDocument piece;
                piece.setHtml(item.text);
                const QStringList words =
                    piece.toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                QVERIFY(!words.isEmpty());
                // Each piece starts with a paragraph, except inside the paragraph longer than a page.
                QVERIFY2(paragraphStarts.contains(words.first()) || words.first().startsWith(QLatin1String("s4w")),
                         qPrintable(words.first()));
                if (words.contains(QStringLiteral("s4w500")) || words.first().startsWith(QLatin1String("s4w")))
                    pagesOfLongParagraph << p;
                printed << words;
                lastPieceBottom = item.rect.bottom();
                lastPiecePage = p;
            }
        // Every word once, in order.
        QTextDocument whole;
        whole.setHtml(html);
        QCOMPARE(printed, whole.toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
        QVERIFY(pagesOfLongParagraph.size() >= 2);
        // The signature follows the text, whole.
        const PageItem &last = doc.pages.last().items.last();
        QCOMPARE(last.text, QStringLiteral("Podpis oceniającego"));
        QVERIFY(doc.pages.size() - 1 > lastPiecePage || last.rect.top() >= lastPieceBottom - 0.01);
    }

    void subreports()
    {
        // An accident with two independent lists: the injured (by a parameter of the subreport)
        // and the witnesses (their dataset reads the accident's row itself).
        const QByteArray xml = R"(<ochronixReport version="1">
  <datasets>
    <dataset name="Wypadki"><sql>select * from WYPADKI</sql></dataset>
    <dataset name="Osoby"><sql>select * from OSOBY where ID_WYPADKU = :ID</sql><param name="ID" value="IDWypadku"/></dataset>
    <dataset name="Swiad"><sql>select * from SWIADKOWIE where ID_WYPADKU = :ID</sql><param name="ID" value="Wypadki.ID"/></dataset>
  </datasets>
  <page height="120">
    <band type="masterData" name="Sprawy" dataset="Wypadki" height="14">
      <text x="0" y="0" width="100" height="6">Wypadek [Wypadki.ID]</text>
      <subreport x="5" y="6" width="150" page="Poszkodowani"><param name="IDWypadku" value="Wypadki.ID"/></subreport>
      <subreport x="10" y="6" width="150" page="Swiadkowie"/>
    </band>
    <band type="summary" height="6"><text x="0" y="0" width="100" height="6">Koniec</text></band>
  </page>
  <page name="Poszkodowani">
    <band type="reportTitle" height="6"><text x="0" y="0" width="100" height="6">Poszkodowani:</text></band>
    <band type="masterData" name="PWiersze" dataset="Osoby" height="6"><text x="0" y="0" width="100" height="6">[Osoby.NAZWISKO]</text></band>
    <band type="summary" height="6"><text x="0" y="0" width="100" height="6">Razem poszkodowanych: [COUNT(PWiersze)]</text></band>
  </page>
  <page name="Swiadkowie">
    <band type="masterData" name="SWiersze" dataset="Swiad" height="6"><text x="0" y="0" width="100" height="6">Świadek [Swiad.NAZWISKO]</text></band>
  </page>
</ochronixReport>
)";
        const ReportTemplate report = TemplateReader::read(xml, QStringLiteral("wypadki.fr3"));
        QCOMPARE(TemplateWriter::write(report), xml);
        auto table = [](const QStringList &columns, const QList<QVariantList> &rows) {
            auto t = std::make_shared<DataTable>();
            t->columns = columns;
            t->rows = rows;
            return t;
        };
        const QStringList person{QStringLiteral("ID_WYPADKU"), QStringLiteral("NAZWISKO")};
        QList<QVariantList> witnesses{{1, QStringLiteral("Adamski")}};
        for (int i = 1; i <= 25; ++i)
            witnesses << QVariantList{2, QStringLiteral("Świadek%1").arg(i)};
        MemoryDataProvider data;
        data.addTable(QStringLiteral("Wypadki"), table({QStringLiteral("ID")}, {{1}, {2}}));
        data.addTable(
            QStringLiteral("Osoby"),
            table(person,
                  {{1, QStringLiteral("Kowalska")}, {1, QStringLiteral("Nowak")}, {2, QStringLiteral("Wiśniewski")}}),
            QStringLiteral("ID_WYPADKU"));
        data.addTable(QStringLiteral("Swiad"), table(person, witnesses), QStringLiteral("ID_WYPADKU"));
        const Document doc = Renderer(report, data).render();

        // The subreport pages are not printed on their own; the lists follow their accident.
        QStringList lines;
        QList<double> lefts;
        for (const RenderedPage &page : doc.pages) {
            double y = -1;
            for (const PageItem &item : page.items) {
                QVERIFY(item.rect.top() >= y - 0.01); // top to bottom, nothing overprinted
                QVERIFY(item.rect.bottom() <= 120 - 10 + 0.01);
                y = item.rect.bottom();
                lines << item.text;
                lefts << item.rect.left();
            }
        }
        QStringList expected{QStringLiteral("Wypadek 1"),
                             QStringLiteral("Poszkodowani:"),
                             QStringLiteral("Kowalska"),
                             QStringLiteral("Nowak"),
                             QStringLiteral("Razem poszkodowanych: 2"),
                             QStringLiteral("Świadek Adamski"),
                             QStringLiteral("Wypadek 2"),
                             QStringLiteral("Poszkodowani:"),
                             QStringLiteral("Wiśniewski"),
                             QStringLiteral("Razem poszkodowanych: 1")};
        for (int i = 1; i <= 25; ++i)
            expected << QStringLiteral("Świadek Świadek%1").arg(i);
        expected << QStringLiteral("Koniec");
        QCOMPARE(lines, expected);
        QVERIFY(doc.pages.size() >= 2); // the witnesses continue on the next page
        QCOMPARE(lefts[0], 10.0);
        QCOMPARE(lefts[1], 15.0); // at the subreport's place
        QCOMPARE(lefts[5], 20.0);
    }

    void textLayout()
    {
        ReportTemplate report;
        PageDef page;
        Band band;
        band.type = BandType::ReportTitle;
        band.height = 20;
        auto add = [&band](HAlign align, bool canGrow, const QString &text) {
            ReportObject o;
            o.rect = QRectF(0, band.objects.size() * 20.0, 40, 10);
            o.text = text;
            o.hAlign = align;
            o.canGrow = canGrow;
            band.objects << o;
        };
        const QString longText =
            QStringLiteral("Poszkodowany pośliznął się na mokrej posadzce w hali produkcyjnej numer dwa");
        add(HAlign::Right, false, QStringLiteral("12,50"));
        add(HAlign::Center, false, QStringLiteral("środek"));
        add(HAlign::Left, false, longText);
        add(HAlign::Justify, true, longText);
        page.bands << band;
        report.pages << page;
        MemoryDataProvider none;
        const Document doc = Renderer(report, none).render();
        const QList<PageItem> &items = doc.pages[0].items;
        QCOMPARE(items.size(), 4);
        const TextLine &right = items[0].lines.first();
        QVERIFY(qAbs(right.x + right.width - (40 - 0.5)) < 0.01);
        const TextLine &center = items[1].lines.first();
        QVERIFY(qAbs(center.x + center.width / 2 - 20) < 0.01);
        // Without growing, only the lines that fit the object's height are printed.
        QCOMPARE(items[2].rect.height(), 10.0);
        for (const TextLine &l : items[2].lines)
            QVERIFY(l.top + l.height <= 10 + 0.01 && l.width <= 39 + 0.01);
        // Growing, every word is printed and the object is as high as its lines.
        QStringList words;
        for (const TextLine &l : items[3].lines)
            words << l.text.split(QLatin1Char(' '));
        QCOMPARE(words.join(QLatin1Char(' ')), longText);
        QVERIFY(items[3].lines.size() > items[2].lines.size());
        QVERIFY(qAbs(items[3].rect.height() - (items[3].lines.last().top + items[3].lines.last().height + 0.5)) < 0.01);
    }

    void imagesFromFiles()
    {
        QTemporaryDir dir;
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QVERIFY(logo.save(dir.filePath(QStringLiteral("logo.png"))));
        ReportTemplate report;
        PageDef page;
        Band band;
        band.type = BandType::ReportTitle;
        band.height = 30;
        for (const char *file : {"logo.png", "brak.png"}) {
            ReportObject o;
            o.kind = ReportObject::Kind::Image;
            o.rect = QRectF(0, 0, 40, 20);
            o.file = QString::fromLatin1(file);
            band.objects << o;
        }
        page.bands << band;
        report.pages << page;
        MemoryDataProvider none;
        const Document doc = Renderer(report, none, dir.path()).render();
        QCOMPARE(doc.pages[0].items[0].image.size(), QSize(20, 10));
        QVERIFY(doc.pages[0].items[1].image.isNull()); // a missing picture leaves its box empty
    }

    void databaseName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("plain name in the program folder") << "Ochronix.fdb"
                                                          << "/opt/ochronix/Ochronix.fdb";
        QTest::newRow("with a folder") << "/dane/Ochronix.fdb"
                                       << "/dane/Ochronix.fdb";
        QTest::newRow("windows folder") << "C:\\Dane\\Ochronix.fdb"
                                        << "C:\\Dane\\Ochronix.fdb";
        QTest::newRow("server path") << "serwer:/var/lib/firebird/Ochronix.fdb"
                                     << "serwer:/var/lib/firebird/Ochronix.fdb";
        QTest::newRow("server alias") << "serwer:ochronix"
                                      << "serwer:ochronix";
    }
    void databaseName()
    {
        QFETCH(QString, name);
        QFETCH(QString, resolved);
        QCOMPARE(TKomponentyWydrukowForm::resolveDatabaseName(name, QStringLiteral("/opt/ochronix")), resolved);
    }

    // The preview opens with the page's width filling the window, whatever size it opens at.
    void previewOpensAtPageWidth()
    {
        PreviewWindow preview(renderRegister(), false);
        preview.resize(1000, 800);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const auto *scroll = preview.findChild<QScrollArea *>();
        QVERIFY(scroll && scroll->widget());
        const int room = scroll->viewport()->width();
        QVERIFY2(scroll->widget()->width() > room * 8 / 10 && scroll->widget()->width() <= room,
                 qPrintable(QStringLiteral("%1 of %2").arg(scroll->widget()->width()).arg(room)));
        preview.resize(1400, 800);
        QTRY_VERIFY(scroll->widget()->width() > 1000);
    }

    void previewNavigationAndSearch()
    {
        Ochronix::Test::RecordingMessages messages;
        PreviewWindow preview(renderRegister(), false);
        QVERIFY(preview.pageCount() >= 3);
        QCOMPARE(preview.currentPage(), 0);
        preview.showPage(99);
        QCOMPARE(preview.currentPage(), preview.pageCount() - 1);
        preview.showPage(-1);
        QCOMPARE(preview.currentPage(), 0);
        preview.setZoom(2.0);
        QCOMPARE(preview.zoom(), 2.0);

        QVERIFY(preview.findNext(QStringLiteral("pozycja 25")));
        QCOMPARE(preview.currentPage(), preview.pageCount() - 1);
        QVERIFY(preview.findNext(QStringLiteral("Suma grupy A")));
        QVERIFY(preview.currentPage() < preview.pageCount() - 1); // wrapped around to the top
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!preview.findNext(QStringLiteral("nie ma takiego tekstu")));
        QCOMPARE(messages.lastText(), QStringLiteral("Nie znaleziono tekstu „nie ma takiego tekstu”."));

        QTemporaryDir dir;
        QVERIFY(preview.exportTo(*exporterFor(QStringLiteral("txt")), dir.filePath(QStringLiteral("p.txt"))));
        QVERIFY(
            !preview.exportTo(*exporterFor(QStringLiteral("txt")), dir.filePath(QStringLiteral("brak/folderu/p.txt"))));
        QVERIFY(messages.lastText().startsWith(QStringLiteral("Nie można zapisać pliku „p.txt”")));
    }

    void previewRendersPagesLazily()
    {
        Ochronix::Test::IsolatedSettings settings;
        Ochronix::Test::RecordingMessages messages;
        const QString file = dataDir() + QStringLiteral("/register.fr3");
        auto data = std::make_unique<MemoryDataProvider>();
        data->addTable(QStringLiteral("Rej"), registerRows(600));
        auto job = std::make_unique<ReportJob>(TemplateReader::readFile(file), std::move(data), dataDir(),
                                               QStringLiteral("register.fr3"));
        PreviewWindow preview(std::move(job), false);
        // The first page shows before the others are laid out; its page total follows later.
        QVERIFY(!preview.complete());
        QVERIFY(preview.pageCount() >= 1 && preview.pageCount() < 20);
        QCOMPARE(preview.document().pages[0].items[0].text, QString());
        QTRY_VERIFY_WITH_TIMEOUT(preview.complete(), 20000);
        const int pages = preview.pageCount();
        QVERIFY(pages > 50);
        QCOMPARE(preview.document().pages[0].items[0].text, QStringLiteral("Strona 1 z %1").arg(pages));
        preview.showPage(pages + 5);
        QCOMPARE(preview.currentPage(), pages - 1);
        QVERIFY(messages.shown.isEmpty());

        // Another paper: laid out again, and remembered for the template.
        PageSetup setup;
        setup.paper = QSizeF(210, 297);
        setup.landscape = true;
        setup.margins = QMarginsF(20, 15, 20, 15);
        QVERIFY(preview.applyPageSetup(setup));
        QCOMPARE(preview.currentPage(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(preview.complete(), 20000);
        QVERIFY(preview.pageCount() < pages);
        for (const RenderedPage &page : preview.document().pages) {
            QCOMPARE(page.width, 297.0);
            QCOMPARE(page.height, 210.0);
            for (const PageItem &item : page.items)
                QVERIFY(item.rect.left() >= 20 - 0.01 && item.rect.bottom() <= 210 - 15 + 0.01);
        }
        QCOMPARE(rememberedPageSetup(file), std::optional<PageSetup>(setup));
        auto again = std::make_unique<MemoryDataProvider>();
        again->addTable(QStringLiteral("Rej"), registerRows(5));
        ReportJob next(TemplateReader::readFile(file), std::move(again), dataDir(), QStringLiteral("register.fr3"));
        applyRememberedPageSetup(next);
        QCOMPARE(next.pageSetup(), setup);
        QCOMPARE(next.complete().pages[0].width, 297.0);

        // Margins wider than the paper are refused, in the dialog and by the job.
        setup.margins = QMarginsF(150, 10, 150, 10);
        QVERIFY(!preview.applyPageSetup(setup));
        QCOMPARE(messages.lastText(), QStringLiteral("Marginesy są za duże dla papieru 297 × 210 mm."));
        PageSetupDialog dialog(PageSetup{QSizeF(148, 210), false, QMarginsF(70, 10, 70, 10)});
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(messages.shown.last().caption, QStringLiteral("Ustawienia strony"));
        setup.margins = QMarginsF(5, 5, 5, 5);
        setup.paper = QSizeF(148, 210);
        dialog.setSetup(setup);
        QCOMPARE(dialog.setup(), setup);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void exports_data()
    {
        QTest::addColumn<QString>("format");
        for (const Exporter *e : exporters())
            QTest::newRow(qPrintable(e->format())) << e->format();
    }
    void exports()
    {
        QFETCH(QString, format);
        const Document doc = renderRegister();
        const Exporter *exporter = exporterFor(format);
        QVERIFY(exporter);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rejestr.") + exporter->extension());
        exporter->write(doc, path);
        const bool perPage =
            format == QLatin1String("png") || format == QLatin1String("jpg") || format == QLatin1String("bmp");
        const QString first = perPage ? dir.filePath(QStringLiteral("rejestr_1.") + exporter->extension()) : path;
        QFile file(first);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(first));
        const QByteArray data = file.readAll();
        const QByteArray total = QByteArrayLiteral("Razem: 325 w 25 pozycjach");
        if (format == QLatin1String("pdf")) {
            const QString text = Ochronix::Test::pdfText(path);
            QVERIFY2(text.contains(QString::fromUtf8(total)), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Suma grupy B: 247")));
        } else if (format == QLatin1String("txt") || format == QLatin1String("html")
                   || format == QLatin1String("xml")) {
            QVERIFY(data.contains(total));
            QVERIFY(data.contains("Strona 1 z "));
        } else if (format == QLatin1String("rtf")) {
            QVERIFY(data.startsWith("{\\rtf1"));
            QVERIFY(data.contains(total));
            QCOMPARE(data.count("\\page\n"), doc.pages.size() - 1);
        } else if (format == QLatin1String("xlsx")) {
            const auto entries = Ochronix::Test::readZip(data);
            QVERIFY(entries.contains(QStringLiteral("[Content_Types].xml")));
            const QByteArray sheet = entries.value(QStringLiteral("xl/worksheets/sheet1.xml"));
            QVERIFY(sheet.contains(total));
            QVERIFY(sheet.contains("<v>247</v>") || sheet.contains("<v>25</v>")); // amounts are numbers
        } else if (format == QLatin1String("odt")) {
            QVERIFY(data.mid(30, 8) == "mimetype");
            const auto entries = Ochronix::Test::readZip(data);
            QCOMPARE(entries.value(QStringLiteral("mimetype")), QByteArray("application/vnd.oasis.opendocument.text"));
            QVERIFY(entries.value(QStringLiteral("content.xml")).contains(total));
            QVERIFY(entries.contains(QStringLiteral("META-INF/manifest.xml")));
        } else if (format == QLatin1String("tiff")) {
            QVERIFY(data.startsWith(QByteArray("II*\0", 4)));
        } else {
            QImage image;
            QVERIFY(image.loadFromData(data));
            QCOMPARE(image.width(), qRound(148 / 25.4 * 150));
            QVERIFY(QFile::exists(
                dir.filePath(QStringLiteral("rejestr_%1.").arg(doc.pages.size()) + exporter->extension())));
        }
    }
};

QTEST_MAIN(TestDrukEngine)
#include "tst_drukengine.moc"
