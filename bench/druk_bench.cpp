// Speed of the report engine, each figure beside the raw cost of the same work:
//  1. a 1,000-row register whose rows stretch together, rendered and written as PDF, against
//     plain QPdfWriter drawing the same cells;
//  2. the first page of a 200-page report in the preview (pages laid out on demand);
//  3. a 1,500-row register printed by druk-run from a real database to PDF, against isql
//     fetching the same rows;
//  4. the template catalogue of a folder of 300 templates.
// Prints the figures and their ratios; never fails.
//
//     build/bin/bench_druk [pamiec] [podglad] [baza] [katalog]     (all four without arguments)

#include "druk/engine/catalogue.h"
#include "druk/engine/datasource.h"
#include "druk/engine/pagepainter.h"
#include "druk/engine/renderer.h"
#include "druk/engine/reportjob.h"
#include "druk/engine/sqldataprovider.h"
#include "druk/engine/templatereader.h"
#include "druk/engine/textlayout.h"
#include "druk/engine/values.h"
#include "druk/export/exporter.h"

#include "core/connection.h"
#include "db/databasebuilder.h"

#include <QBuffer>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

using namespace Ochronix;
using namespace Ochronix::Druk;

namespace {

QTextStream out(stdout);

ReportObject cell(double x, double w, double h, const QString &content, bool bold = false, HAlign align = HAlign::Left)
{
    ReportObject o;
    o.rect = QRectF(x, 0, w, h);
    o.text = content;
    o.font.bold = bold;
    o.font.size = 9;
    o.hAlign = align;
    o.vAlign = VAlign::Center;
    o.frame.sides = FrameAll;
    o.stretchToBand = true;
    return o;
}

struct Column
{
    double x, width;
    const char *title;
    const char *expression;
    HAlign align;
};

const Column Columns[] = {
    {0, 12, "Lp.", "[Line]", HAlign::Right},
    {12, 50, "Pracownik", "[Rej.NAZWISKO] [Rej.IMIE]", HAlign::Left},
    {62, 55, "Środek", "[Rej.SRODEK]", HAlign::Left},
    {117, 25, "Data", "[FORMATDATETIME('DD.MM.YYYY', Rej.DATA)]", HAlign::Center},
    {142, 18, "Ilość", "[Rej.ILOSC]", HAlign::Right},
    {160, 30, "Wartość", "[FORMATFLOAT('#,##0.00', Rej.KWOTA)]", HAlign::Right},
};

/// An A4 register: a page header, a column header on every page, rows of six framed cells
/// that stretch together ("Środek" wraps now and then), page totals and "Strona x z y" in the
/// page footer, a grand total.
ReportTemplate registerTemplate()
{
    ReportTemplate report;
    report.variables << Variable{QStringLiteral("Program"), QStringLiteral("'Ochronix'"), {}}
                     << Variable{QStringLiteral("Nazwa"), QStringLiteral("'Rejestr wydanych środków'"), {}};
    report.datasets << DatasetDef{QStringLiteral("Rej"), QStringLiteral("SELECT * FROM REJESTR"), {}, {}, {}, {}};
    PageDef page;
    Band header;
    header.type = BandType::PageHeader;
    header.height = 10;
    header.objects << cell(0, 190, 8, QStringLiteral("Rejestr wydanych środków ochrony indywidualnej"), true);
    Band data;
    data.type = BandType::MasterData;
    data.name = QStringLiteral("Wiersze");
    data.dataset = QStringLiteral("Rej");
    data.height = 8;
    Band columns;
    columns.type = BandType::DataHeader;
    columns.height = 7;
    columns.repeatOnEveryPage = true;
    for (const Column &c : Columns) {
        ReportObject o = cell(c.x, c.width, 8, QString::fromUtf8(c.expression), false, c.align);
        o.canGrow = c.align == HAlign::Left;
        data.objects << o;
        columns.objects << cell(c.x, c.width, 7, QString::fromUtf8(c.title), true);
    }
    data.children << columns;
    Band footer;
    footer.type = BandType::PageFooter;
    footer.height = 8;
    footer.objects << cell(0, 120, 6, QStringLiteral("Wartość na stronie: [FORMATFLOAT('#,##0.00', SUM(Rej.KWOTA))]"))
                   << cell(120, 70, 6, QStringLiteral("Strona [Page] z [TotalPages]"), false, HAlign::Right);
    Band summary;
    summary.type = BandType::Summary;
    summary.height = 8;
    summary.objects << cell(
        0, 190, 7,
        QStringLiteral("Razem: [FORMATFLOAT('#,##0.00', SUM(Rej.KWOTA))] zł, słownie: [KWOTASLOWNIE(SUM(Rej.KWOTA))]"),
        true);
    page.bands << header << data << summary << footer;
    report.pages << page;
    return report;
}

const char *Surnames[] = {"Kowalski", "Nowak",       "Wiśniewska", "Wójcik",
                          "Kamińska", "Lewandowski", "Zieliński",  "Szymańska"};
const char *Names[] = {"Jan", "Anna", "Piotr", "Małgorzata", "Krzysztof", "Agnieszka", "Tomasz", "Barbara"};
const char *Items[] = {"Rękawice ochronne", "Obuwie robocze", "Okulary ochronne", "Kask ochronny",
                       "Ubranie robocze ocieplane z kamizelką odblaskową i nakryciem głowy, rozmiar L"};

std::shared_ptr<DataTable> registerRows(int count)
{
    auto table = std::make_shared<DataTable>();
    table->columns = {QStringLiteral("NAZWISKO"), QStringLiteral("IMIE"),  QStringLiteral("SRODEK"),
                      QStringLiteral("DATA"),     QStringLiteral("ILOSC"), QStringLiteral("KWOTA")};
    for (int i = 0; i < count; ++i)
        table->rows << QVariantList{QString::fromUtf8(Surnames[i % 8]),
                                    QString::fromUtf8(Names[(i / 8) % 8]),
                                    QString::fromUtf8(Items[i % 5]),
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

QString ms(double v)
{
    return QString::number(v, 'f', 1) + QStringLiteral(" ms");
}

QString ratio(double a, double b)
{
    return b > 0 ? QString::number(a / b, 'f', 2) + QStringLiteral("×") : QStringLiteral("–");
}

/// The same register drawn with QPdfWriter alone: the cells of every row framed and their
/// texts wrapped by Qt, page by page, with the same fonts and resolution; written to a file.
void plainPdf(const DataTable &rows, const QString &path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&writer);
        const double dpm = 600 / 25.4;
        p.scale(dpm / UnitsPerMm, dpm / UnitsPerMm); // hundredths of a millimetre, like the engine
        const double U = UnitsPerMm;
        QFont normal = layoutFont(FontDef{QStringLiteral("DejaVu Sans"), 9, false, false, false});
        QFont bold = layoutFont(FontDef{QStringLiteral("DejaVu Sans"), 9, true, false, false});
        QPen pen(Qt::black, 0.2 * U);
        p.setPen(pen);
        const double left = 10, top = 10, bottom = 297 - 10 - 8;
        double y = 0;
        double pageSum = 0, total = 0;
        int page = 1;
        auto header = [&] {
            p.setFont(bold);
            p.drawRect(QRectF(left * U, top * U, 190 * U, 8 * U));
            p.drawText(QRectF((left + 0.5) * U, top * U, 189 * U, 8 * U), Qt::AlignVCenter,
                       QStringLiteral("Rejestr wydanych środków ochrony indywidualnej"));
            y = top + 10;
            for (const Column &c : Columns) {
                const QRectF r((left + c.x) * U, y * U, c.width * U, 7 * U);
                p.drawRect(r);
                p.drawText(r.adjusted(0.5 * U, 0, -0.5 * U, 0), Qt::AlignVCenter, QString::fromUtf8(c.title));
            }
            y += 7;
            p.setFont(normal);
        };
        auto footer = [&] {
            const QRectF r(left * U, (297 - 10 - 8) * U, 190 * U, 6 * U);
            p.drawText(r, Qt::AlignVCenter,
                       QStringLiteral("Wartość na stronie: %1").arg(formatFloat(QStringLiteral("#,##0.00"), pageSum)));
            p.drawText(r, Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Strona %1").arg(page));
        };
        header();
        for (int i = 0; i < rows.rows.size(); ++i) {
            const QVariantList &row = rows.rows[i];
            const QString texts[] = {QString::number(i + 1) + QLatin1Char('.'),
                                     row[0].toString() + QLatin1Char(' ') + row[1].toString(),
                                     row[2].toString(),
                                     row[3].toDate().toString(QStringLiteral("dd.MM.yyyy")),
                                     row[4].toString(),
                                     formatFloat(QStringLiteral("#,##0.00"), row[5].toDouble())};
            // Row height: the tallest wrapped cell.
            double height = 8;
            for (int c = 0; c < 6; ++c) {
                const QRectF need =
                    p.boundingRect(QRectF(0, 0, (Columns[c].width - 1) * U, 1000 * U), Qt::TextWordWrap, texts[c]);
                height = qMax(height, need.height() / U + 1);
            }
            if (y + height > bottom) {
                footer();
                writer.newPage();
                ++page;
                pageSum = 0;
                header();
            }
            for (int c = 0; c < 6; ++c) {
                const QRectF r((left + Columns[c].x) * U, y * U, Columns[c].width * U, height * U);
                p.drawRect(r);
                const Qt::Alignment align = Columns[c].align == HAlign::Right ? Qt::AlignRight
                    : Columns[c].align == HAlign::Center                      ? Qt::AlignHCenter
                                                                              : Qt::AlignLeft;
                p.drawText(r.adjusted(0.5 * U, 0.5 * U, -0.5 * U, -0.5 * U),
                           int(align | Qt::AlignVCenter | Qt::TextWordWrap), texts[c]);
            }
            y += height;
            pageSum += row[5].toDouble();
            total += row[5].toDouble();
        }
        p.setFont(bold);
        p.drawText(QRectF(left * U, y * U, 190 * U, 7 * U), Qt::AlignVCenter,
                   QStringLiteral("Razem: %1 zł").arg(formatFloat(QStringLiteral("#,##0.00"), total)));
        footer();
    }
    writeFileAtomically(path, buffer.data());
}

// --- from a real database -------------------------------------------------------------------

/// Runs a program and waits; its time in milliseconds, or -1 when it failed.
double runProcess(const QString &program, const QStringList &args, const QByteArray &input = {},
                  const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return -1;
    if (!input.isEmpty()) {
        p.write(input);
        p.closeWriteChannel();
    }
    QByteArray output;
    while (p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(60000);
        output += p.readAllStandardOutput(); // read as isql's caller would
    }
    const double elapsed = t.nsecsElapsed() / 1e6;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        out << "    " << program << ": " << QString::fromLocal8Bit(p.readAllStandardError()).trimmed() << "\n";
        return -1;
    }
    return elapsed;
}

void fromDatabase(const QString &folder)
{
    constexpr int Rows = 1500;
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString templatePath = binDir + QStringLiteral("/Rejestr szczepień.fr3");
    const QString drukRun = binDir + QStringLiteral("/druk-run");
    if (!QFileInfo::exists(templatePath) || !QFileInfo::exists(drukRun)) {
        out << "druk: rejestr z bazy danych pominięty (brak druk-run albo szablonu w " << binDir << ")\n";
        return;
    }
    const QString path = folder + QStringLiteral("/rejestr.fdb");
    {
        Db::BuildOptions o;
        o.databaseName = path;
        o.adminPassword = QStringLiteral("bench-admin");
        o.force = true;
        Db::buildDatabase(o);
    }
    {
        Connection db(QStringLiteral("bench-druk"));
        db.setDatabaseName(path);
        db.setParams(buildConnectionParams(QStringLiteral("SYSDBA"), QString()));
        if (!db.open()) {
            out << "druk: nie można otworzyć bazy: " << db.lastError() << "\n";
            return;
        }
        QSqlDatabase sql = db.database();
        sql.transaction();
        execSql(db,
                QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA) VALUES (1, "
                               "'Zakład Produkcyjny Kalmora sp. z o.o.')"));
        QSqlQuery person(sql);
        person.prepare(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIK, ID_PODMIOT_GOSPODARCZY, IMIE, NAZWISKO, "
                                      "PESEL) VALUES (:ID, 1, :IMIE, :NAZWISKO, :PESEL)"));
        for (int i = 1; i <= 500; ++i) {
            person.bindValue(QStringLiteral(":ID"), i);
            person.bindValue(QStringLiteral(":IMIE"), QString::fromUtf8(Names[i % 8]));
            person.bindValue(QStringLiteral(":NAZWISKO"),
                             QString::fromUtf8(Surnames[(i / 8) % 8]) + QString::number(i));
            person.bindValue(QStringLiteral(":PESEL"), QStringLiteral("850101%1").arg(i, 5, 10, QLatin1Char('0')));
            person.exec();
        }
        QSqlQuery vaccination(sql);
        vaccination.prepare(QStringLiteral("INSERT INTO REJESTR_SZCZEPIEN (ID_REJESTR_SZCZEPIEN, ID_PRACOWNIK, "
                                           "DATA_SZCZEPIENIA, DATA_WAZNOSCI, RODZAJ_SZCZEPIEN) VALUES (:ID, :P, :D, "
                                           ":W, :R)"));
        const char *kinds[] = {"WZW typu B, dawka przypominająca", "Tężec i błonica",
                               "Grypa sezonowa, szczepionka czterowalentna podana domięśniowo, seria przyspieszona",
                               "Kleszczowe zapalenie mózgu"};
        for (int i = 1; i <= Rows; ++i) {
            vaccination.bindValue(QStringLiteral(":ID"), i);
            vaccination.bindValue(QStringLiteral(":P"), 1 + i % 500);
            vaccination.bindValue(QStringLiteral(":D"), QDate(2023, 1, 1).addDays(i % 700));
            vaccination.bindValue(QStringLiteral(":W"), QDate(2026, 1, 1).addDays(i % 900));
            vaccination.bindValue(QStringLiteral(":R"), QString::fromUtf8(kinds[i % 4]));
            vaccination.exec();
        }
        sql.commit();
    }
    // The query the register runs: the one its template carries.
    const ReportTemplate report = TemplateReader::readFile(templatePath);
    const QString query = report.dataset(QStringLiteral("Rejestr"))->sql;

    // isql fetching the rows, and druk-run printing them, each as a process of its own.
    const QByteArray isqlInput = QStringLiteral("SET LIST OFF;\n%1;\nQUIT;\n").arg(query).toUtf8();
    const QStringList isqlArgs{QStringLiteral("-q"),  QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                               QStringLiteral("-ch"), QStringLiteral("UTF8"),  path};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OCHRONIX_DB_PASSWORD"), QString());
    const QString pdf = folder + QStringLiteral("/szczepienia.pdf");
    const QStringList drukArgs{QStringLiteral("--db"),  path,  QStringLiteral("--template"), templatePath,
                               QStringLiteral("--sql"), query, QStringLiteral("--export"),   QStringLiteral("pdf"),
                               QStringLiteral("--out"), pdf};
    runProcess(QStringLiteral("isql-fb"), isqlArgs, isqlInput); // warm the caches
    runProcess(drukRun, drukArgs, {}, env);
    QList<double> isqlTimes, drukTimes;
    for (int i = 0; i < 5; ++i) {
        isqlTimes << runProcess(QStringLiteral("isql-fb"), isqlArgs, isqlInput);
        drukTimes << runProcess(drukRun, drukArgs, {}, env);
    }
    std::sort(isqlTimes.begin(), isqlTimes.end());
    std::sort(drukTimes.begin(), drukTimes.end());
    const double isql = isqlTimes[2], druk = drukTimes[2];

    // The same inside one process, step by step.
    double fetchMs = 0, renderMs = 0, pdfMs = 0;
    int pages = 0;
    {
        DatabaseSettings settings;
        settings.databaseName = path;
        settings.params = buildConnectionParams(QStringLiteral("SYSDBA"), QString());
        fetchMs = medianMs(3, [&] {
            SqlDataProvider data(settings);
            data.open(*report.dataset(QStringLiteral("Rejestr")), query, {});
        });
        SqlDataProvider data(settings);
        data.open(*report.dataset(QStringLiteral("Rejestr")), query, {});
        Document doc;
        renderMs = medianMs(3, [&] {
            Renderer renderer(report, data, binDir);
            renderer.setVariable(QStringLiteral("SQLTekst"), query);
            renderer.setVariable(QStringLiteral("DataWydruku"), QDateTime::currentDateTime());
            doc = renderer.render();
        });
        pages = int(doc.pages.size());
        pdfMs = medianMs(3, [&] { exporterFor(QStringLiteral("pdf"))->write(doc, pdf); });
    }
    out << QStringLiteral("druk: „Rejestr szczepień.fr3”, %1 wierszy z bazy danych, %2 stron, do PDF\n")
               .arg(Rows)
               .arg(pages);
    out << QStringLiteral("  isql: pobranie tych samych wierszy (mediana z 5):  %1\n").arg(ms(isql));
    out << QStringLiteral("  druk-run: wydruk do PDF (mediana z 5):            %1\n").arg(ms(druk));
    out << QStringLiteral("  stosunek druk-run / isql:                         %1   (cel: najwyżej 2,5×)\n")
               .arg(ratio(druk, isql));
    out << QStringLiteral("  w jednym procesie: pobranie %1, układ stron %2, zapis PDF %3\n")
               .arg(ms(fetchMs), ms(renderMs), ms(pdfMs));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList parts = app.arguments().mid(1);
    if (parts.isEmpty())
        parts = {QStringLiteral("pamiec"), QStringLiteral("podglad"), QStringLiteral("baza"),
                 QStringLiteral("katalog")};
    QTemporaryDir dir;

    // 1. The register in memory, against plain QPdfWriter.
    const ReportTemplate report = registerTemplate();
    if (parts.contains(QStringLiteral("pamiec"))) {
        MemoryDataProvider data;
        const auto rows = registerRows(1000);
        data.addTable(QStringLiteral("Rej"), rows);
        Document doc;
        const QString pdf = dir.filePath(QStringLiteral("rejestr.pdf"));
        const QString plain = dir.filePath(QStringLiteral("zwykly.pdf"));
        // Warm the font caches of both sides once.
        Renderer(report, data).render();
        plainPdf(*rows, plain);
        const double renderMs = medianMs(5, [&] {
            Renderer renderer(report, data);
            doc = renderer.render();
        });
        const double pdfMs = medianMs(5, [&] { exporterFor(QStringLiteral("pdf"))->write(doc, pdf); });
        const double plainMs = medianMs(5, [&] { plainPdf(*rows, plain); });
        out << "druk: rejestr 1000 wierszy w pamięci (komórki wierszy rosną razem), " << doc.pages.size()
            << " stron A4\n";
        out << QStringLiteral("  układ stron (mediana z 5):    %1\n").arg(ms(renderMs));
        out << QStringLiteral("  zapis PDF (mediana z 5):      %1, %2 KiB\n")
                   .arg(ms(pdfMs))
                   .arg(QFileInfo(pdf).size() / 1024);
        out << QStringLiteral("  razem do PDF:                 %1   (cel: poniżej 500 ms)\n").arg(ms(renderMs + pdfMs));
        out << QStringLiteral("  sam QPdfWriter, te same komórki: %1, %2 KiB\n")
                   .arg(ms(plainMs))
                   .arg(QFileInfo(plain).size() / 1024);
        out << QStringLiteral("  stosunek silnik / QPdfWriter: %1   (cel: najwyżej 1,3×)\n")
                   .arg(ratio(renderMs + pdfMs, plainMs));
        for (const char *format : {"txt", "html", "xlsx", "odt", "rtf"}) {
            const Exporter *e = exporterFor(QString::fromLatin1(format));
            const QString path = dir.filePath(QStringLiteral("rejestr.") + e->extension());
            const double t = medianMs(3, [&] { e->write(doc, path); });
            out << QStringLiteral("  eksport %1: %2\n").arg(QString::fromLatin1(format), -5).arg(ms(t));
        }
        out.flush();
    }

    // 2. The first page of a 200-page report in the preview.
    if (parts.contains(QStringLiteral("podglad"))) {
        MemoryDataProvider big;
        big.addTable(QStringLiteral("Rej"), registerRows(6200));
        QImage screen(int(210 * 96 / 25.4), int(297 * 96 / 25.4), QImage::Format_ARGB32_Premultiplied);
        int total = 0;
        const double firstMs = medianMs(5, [&] {
            ReportJob job(report, std::make_unique<MemoryDataProvider>(big), {}, QStringLiteral("rejestr.fr3"));
            job.renderUntil(1);
            QPainter p(&screen);
            paintPageAt(p, job.document().pages[0], 96 / 25.4);
        });
        const double allMs = medianMs(3, [&] {
            ReportJob job(report, std::make_unique<MemoryDataProvider>(big), {}, QStringLiteral("rejestr.fr3"));
            total = int(job.complete().pages.size());
        });
        out << "druk: podgląd raportu o " << total << " stronach\n";
        out << QStringLiteral("  pierwsza strona na ekranie (mediana z 5): %1   (cel: poniżej 300 ms)\n")
                   .arg(ms(firstMs));
        out << QStringLiteral("  wszystkie strony (mediana z 3):           %1\n").arg(ms(allMs));
        out.flush();
    }

    // 3. From a real database, against isql.
    if (parts.contains(QStringLiteral("baza"))) {
        try {
            fromDatabase(dir.path());
        } catch (const std::exception &e) {
            out << "druk: rejestr z bazy danych: " << QString::fromUtf8(e.what()) << "\n";
        }
        out.flush();
    }
    if (!parts.contains(QStringLiteral("katalog")))
        return 0;

    // 4. The catalogue of 300 templates (each a full register template).
    QTemporaryDir folder;
    ReportTemplate entry = report;
    for (int i = 0; i < 300; ++i) {
        entry.variables = {Variable{QStringLiteral("Program"), QStringLiteral("'Ochronix'"), {}},
                           Variable{QStringLiteral("Nazwa"), QStringLiteral("'Wydruk %1'").arg(i), {}},
                           Variable{QStringLiteral("Hint"), QStringLiteral("'Podpowiedź %1'").arg(i), {}},
                           Variable{QStringLiteral("Formy"), QStringLiteral("'frmOkno%1,frmWspolne'").arg(i % 30), {}}};
        TemplateWriter::writeFile(entry,
                                  folder.filePath(QStringLiteral("Wydruk %1.fr3").arg(i, 3, 10, QLatin1Char('0'))));
    }
    int listed = 0;
    const double catalogueMs =
        medianMs(10, [&] { listed = int(Catalogue::forWindow(folder.path(), QStringLiteral("frmOkno7")).size()); });
    out << "druk: katalog 300 szablonów\n";
    out << QStringLiteral("  lista dla okna (mediana z 10): %1 (%2 pozycji)\n")
               .arg(QString::number(catalogueMs, 'f', 2) + QStringLiteral(" ms"))
               .arg(listed);
    out.flush();
    return 0;
}
