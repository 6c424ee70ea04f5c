// Speed of the report engine: a 1,000-row register rendered and written as PDF, and the
// template catalogue of a folder of 300 templates. Prints the figures; never fails.

#include "druk/engine/catalogue.h"
#include "druk/engine/datasource.h"
#include "druk/engine/renderer.h"
#include "druk/engine/templatereader.h"
#include "druk/export/exporter.h"

#include <QGuiApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

using namespace Ochronix::Druk;

namespace {

ReportObject text(double x, double w, double h, const QString &content, bool bold = false, HAlign align = HAlign::Left)
{
    ReportObject o;
    o.rect = QRectF(x, 0, w, h);
    o.text = content;
    o.font.bold = bold;
    o.font.size = 9;
    o.hAlign = align;
    o.frame.sides = FrameAll;
    o.canGrow = true;
    return o;
}

/// An A4 register: a page header, a column header on every page, rows with six columns,
/// page totals and "Strona x z y" in the page footer, a grand total.
ReportTemplate registerTemplate()
{
    ReportTemplate report;
    report.variables << Variable{QStringLiteral("Program"), QStringLiteral("'Ochronix'")}
                     << Variable{QStringLiteral("Nazwa"), QStringLiteral("'Rejestr wydanych środków'")};
    report.datasets << DatasetDef{QStringLiteral("Rej"), QStringLiteral("SELECT * FROM REJESTR"), {}, {}};
    PageDef page;
    Band header;
    header.type = BandType::PageHeader;
    header.height = 10;
    header.objects << text(0, 190, 8, QStringLiteral("Rejestr wydanych środków ochrony indywidualnej"), true);
    Band data;
    data.type = BandType::MasterData;
    data.name = QStringLiteral("Wiersze");
    data.dataset = QStringLiteral("Rej");
    data.height = 8;
    data.objects << text(0, 12, 8, QStringLiteral("[Line]"), false, HAlign::Right)
                 << text(12, 50, 8, QStringLiteral("[Rej.NAZWISKO] [Rej.IMIE]"))
                 << text(62, 55, 8, QStringLiteral("[Rej.SRODEK]"))
                 << text(117, 25, 8, QStringLiteral("[FORMATDATETIME('DD.MM.YYYY', Rej.DATA)]"))
                 << text(142, 18, 8, QStringLiteral("[Rej.ILOSC]"), false, HAlign::Right)
                 << text(160, 30, 8, QStringLiteral("[FORMATFLOAT('#,##0.00', Rej.KWOTA)]"), false, HAlign::Right);
    Band columns;
    columns.type = BandType::DataHeader;
    columns.height = 7;
    columns.repeatOnEveryPage = true;
    columns.objects << text(0, 12, 7, QStringLiteral("Lp."), true) << text(12, 50, 7, QStringLiteral("Pracownik"), true)
                    << text(62, 55, 7, QStringLiteral("Środek"), true) << text(117, 25, 7, QStringLiteral("Data"), true)
                    << text(142, 18, 7, QStringLiteral("Ilość"), true)
                    << text(160, 30, 7, QStringLiteral("Wartość"), true);
    data.children << columns;
    Band footer;
    footer.type = BandType::PageFooter;
    footer.height = 8;
    footer.objects << text(0, 120, 6, QStringLiteral("Wartość na stronie: [FORMATFLOAT('#,##0.00', SUM(Rej.KWOTA))]"))
                   << text(120, 70, 6, QStringLiteral("Strona [Page] z [TotalPages]"), false, HAlign::Right);
    Band summary;
    summary.type = BandType::Summary;
    summary.height = 8;
    summary.objects << text(
        0, 190, 7,
        QStringLiteral("Razem: [FORMATFLOAT('#,##0.00', SUM(Rej.KWOTA))] zł, słownie: [KWOTASLOWNIE(SUM(Rej.KWOTA))]"),
        true);
    page.bands << header << data << summary << footer;
    report.pages << page;
    return report;
}

std::shared_ptr<DataTable> registerRows(int count)
{
    static const char *surnames[] = {"Kowalski", "Nowak",       "Wiśniewska", "Wójcik",
                                     "Kamińska", "Lewandowski", "Zieliński",  "Szymańska"};
    static const char *names[] = {"Jan", "Anna", "Piotr", "Małgorzata", "Krzysztof", "Agnieszka", "Tomasz", "Barbara"};
    static const char *items[] = {"Rękawice ochronne", "Obuwie robocze", "Okulary ochronne", "Kask ochronny",
                                  "Ubranie robocze"};
    auto table = std::make_shared<DataTable>();
    table->columns = {QStringLiteral("NAZWISKO"), QStringLiteral("IMIE"),  QStringLiteral("SRODEK"),
                      QStringLiteral("DATA"),     QStringLiteral("ILOSC"), QStringLiteral("KWOTA")};
    for (int i = 0; i < count; ++i)
        table->rows << QVariantList{QString::fromUtf8(surnames[i % 8]),
                                    QString::fromUtf8(names[(i / 8) % 8]),
                                    QString::fromUtf8(items[i % 5]),
                                    QDate(2024, 1, 1).addDays(i % 365),
                                    1 + i % 3,
                                    12.5 + (i % 17) * 3.25};
    return table;
}

template<typename F>
double medianMs(int runs, F &&f)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times << t.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;

    // 1. The register.
    const ReportTemplate report = registerTemplate();
    MemoryDataProvider data;
    data.addTable(QStringLiteral("Rej"), registerRows(1000));
    Document doc;
    const double renderMs = medianMs(5, [&] {
        Renderer renderer(report, data);
        doc = renderer.render();
    });
    const QString pdf = dir.filePath(QStringLiteral("rejestr.pdf"));
    const double pdfMs = medianMs(5, [&] { exporterFor(QStringLiteral("pdf"))->write(doc, pdf); });
    out << "druk: rejestr 1000 wierszy, " << doc.pages.size() << " stron (A4)\n";
    out << QStringLiteral("  renderowanie (mediana z 5):  %1 ms\n").arg(renderMs, 0, 'f', 1);
    out << QStringLiteral("  zapis PDF (mediana z 5):     %1 ms, %2 KiB\n")
               .arg(pdfMs, 0, 'f', 1)
               .arg(QFileInfo(pdf).size() / 1024);
    out << QStringLiteral("  razem do PDF:                %1 ms\n").arg(renderMs + pdfMs, 0, 'f', 1);
    for (const char *format : {"txt", "html", "xlsx", "odt", "rtf"}) {
        const Exporter *e = exporterFor(QString::fromLatin1(format));
        const QString path = dir.filePath(QStringLiteral("rejestr.") + e->extension());
        const double ms = medianMs(3, [&] { e->write(doc, path); });
        out << QStringLiteral("  eksport %1: %2 ms\n").arg(QString::fromLatin1(format), -5).arg(ms, 0, 'f', 1);
    }

    // 2. The catalogue of 300 templates (each a full register template).
    QTemporaryDir folder;
    ReportTemplate entry = report;
    for (int i = 0; i < 300; ++i) {
        entry.variables = {Variable{QStringLiteral("Program"), QStringLiteral("'Ochronix'")},
                           Variable{QStringLiteral("Nazwa"), QStringLiteral("'Wydruk %1'").arg(i)},
                           Variable{QStringLiteral("Hint"), QStringLiteral("'Podpowiedź %1'").arg(i)},
                           Variable{QStringLiteral("Formy"), QStringLiteral("'frmOkno%1,frmWspolne'").arg(i % 30)}};
        TemplateWriter::writeFile(entry,
                                  folder.filePath(QStringLiteral("Wydruk %1.fr3").arg(i, 3, 10, QLatin1Char('0'))));
    }
    int listed = 0;
    const double catalogueMs =
        medianMs(10, [&] { listed = int(Catalogue::forWindow(folder.path(), QStringLiteral("frmOkno7")).size()); });
    out << "druk: katalog 300 szablonów\n";
    out << QStringLiteral("  lista dla okna (mediana z 10): %1 ms (%2 pozycji)\n")
               .arg(catalogueMs, 0, 'f', 2)
               .arg(listed);
    out.flush();
    return 0;
}
