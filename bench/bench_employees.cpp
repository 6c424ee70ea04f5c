// Speed of the employee list of one business entity with many employees (opening, the searches
// of the filter bar, opening for choosing on a key) and of the spreadsheet import of a 10,000-row
// sheet (.csv and .xlsx written by the benchmark; reading, preview, writing). Prints the figures.
//
//     build/bin/bench_employees [employees] [sheet rows]     (default 100000 and 10000)
//
// The database is made like `ochronix-initdb --demo --employees N` in a temporary folder, and
// all its employees are then moved to the first entity.

#include "bench/benchdatabase.h"
#include "core/connection.h"
#include "company/sheetimport/employeesheetimport.h"
#include "company/employees/frmpracownik.h"
#include "company/sheetimport/spreadsheet.h"
#include "db/databasebuilder.h"
#include "db/demodata.h"
#include "framework/fields.h"
#include "framework/recordlistmodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <array>
#include <cstdio>

using namespace Ochronix;

namespace {

void print(const char *what, double ms, const QString &note = {})
{
    std::printf("%-48s %9.1f ms  %s\n", what, ms, qPrintable(note));
}

int addEntity(Connection &db, const QString &name)
{
    const int id = db.nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
    execSql(db,
            QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA) VALUES (:ID, :N)"),
            {{"ID", id}, {"N", name}});
    return id;
}

// ------------------------------------------------------------------ sheets written for the benchmark

const char *const surnames[] = {"Kowalski", "Nowak",       "Wiśniewska", "Wójcik",    "Kowalczyk",
                                "Kamińska", "Lewandowski", "Zieliński",  "Szymańska", "Woźniak"};
const char *const firstNames[] = {"Jan", "Anna", "Piotr", "Małgorzata", "Łukasz", "Zofia", "Grzegorz", "Ewa"};
const char *const positions[] = {"Spawacz", "Księgowa",       "Magazynier", "Kierowca",
                                 "Tokarz",  "Operator wózka", "Monter",     "Referent"};
const char *const professionCodes[] = {"7212", "3313", "8322", "9112", "2411"};

QStringList sheetRow(int i)
{
    const QDate birth = QDate(1960, 1, 1).addDays(i * 37 % 15000);
    return {QString::fromUtf8(surnames[i % 10]) + QString::number(i),
            QString::fromUtf8(firstNames[i % 8]),
            {},
            {},
            {},
            {},
            {},
            birth.toString(QStringLiteral("dd.MM.yyyy")),
            QStringLiteral("Kraków"),
            QStringLiteral("ABC%1").arg(i, 6, 10, QLatin1Char('0')),
            {},
            Db::makePesel(birth, i % 2 == 0, i),
            {},
            QStringLiteral("polskie"),
            {},
            {},
            QStringLiteral("małopolskie"),
            QStringLiteral("30-%1").arg(i % 1000, 3, 10, QLatin1Char('0')),
            QStringLiteral("Kraków"),
            QStringLiteral("Długa"),
            QString::number(i % 200 + 1),
            {},
            {},
            QString::fromLatin1(professionCodes[i % 5]),
            QString::fromUtf8(positions[i % 8]),
            QStringLiteral("Wydział %1").arg(i % 8),
            QStringLiteral("01.09.2015"),
            QStringLiteral("011000"),
            {},
            {}};
}

void writeCsv(const QString &path, int rows)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("\xEF\xBB\xBF");
    for (int i = 0; i < rows; ++i)
        file.write(sheetRow(i).join(QLatin1Char(';')).toUtf8() + "\r\n");
}

quint32 crc32(const QByteArray &data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char byte : data)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void le(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// A workbook of one sheet with inline strings, in a ZIP archive of stored (uncompressed) parts.
void writeXlsx(const QString &path, int rows)
{
    QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
                       "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (int i = 0; i < rows; ++i) {
        sheet += "<row r=\"" + QByteArray::number(i + 1) + "\">";
        const QStringList cells = sheetRow(i);
        for (int c = 0; c < cells.size(); ++c)
            if (!cells[c].isEmpty())
                sheet += "<c r=\"" + QByteArray(1, char('A' + c % 26)).prepend(c >= 26 ? "A" : "")
                    + QByteArray::number(i + 1) + "\" t=\"inlineStr\"><is><t>" + cells[c].toHtmlEscaped().toUtf8()
                    + "</t></is></c>";
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    const QList<QPair<QByteArray, QByteArray>> parts = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
         "<sheet name=\"Arkusz1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet}};
    QByteArray zip, directory;
    for (const auto &[name, data] : parts) {
        const quint32 offset = quint32(zip.size());
        const quint32 crc = crc32(data);
        le(zip, 0x04034b50, 4);
        le(zip, 20, 2);
        le(zip, 0, 2);
        le(zip, 0, 2);
        le(zip, 0, 4);
        le(zip, crc, 4);
        le(zip, quint32(data.size()), 4);
        le(zip, quint32(data.size()), 4);
        le(zip, quint32(name.size()), 2);
        le(zip, 0, 2);
        zip += name + data;
        le(directory, 0x02014b50, 4);
        le(directory, 20, 2);
        le(directory, 20, 2);
        le(directory, 0, 2);
        le(directory, 0, 2);
        le(directory, 0, 4);
        le(directory, crc, 4);
        le(directory, quint32(data.size()), 4);
        le(directory, quint32(data.size()), 4);
        le(directory, quint32(name.size()), 2);
        le(directory, 0, 2);
        le(directory, 0, 2);
        le(directory, 0, 2);
        le(directory, 0, 2);
        le(directory, 0, 4);
        le(directory, offset, 4);
        directory += name;
    }
    const quint32 start = quint32(zip.size());
    zip += directory;
    le(zip, 0x06054b50, 4);
    le(zip, 0, 2);
    le(zip, 0, 2);
    le(zip, quint32(parts.size()), 2);
    le(zip, quint32(parts.size()), 2);
    le(zip, quint32(directory.size()), 4);
    le(zip, start, 4);
    le(zip, 0, 2);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(zip);
}

void benchImport(Connection &db, const QString &path, const char *label)
{
    const int entity = addEntity(db, QString::fromLatin1(label));
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<Workbook> workbook = Workbook::open(path);
    const SheetRows sheet = workbook->readSheet(0);
    const double read = timer.restart();
    const SheetImport::Preview preview = SheetImport::buildPreview(sheet, SheetImport::Mapping());
    const double mapped = timer.restart();
    const SheetImport::Counts counts = SheetImport::importEmployees(db, entity, preview);
    const double written = timer.restart();
    std::printf("import of %s (%d rows, %.1f MiB):\n", label, int(sheet.size()), QFile(path).size() / 1048576.0);
    print("  reading the sheet", read);
    print("  mapping (preview)", mapped);
    print("  writing the employees (one transaction)", written,
          QStringLiteral("%1 added, %2 rows/s").arg(counts.added).arg(int(counts.added / (written / 1000.0))));
    print("  in all", read + mapped + written);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int employees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int sheetRows = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;

    QTemporaryDir dir;
    Bench::keepSettingsIn(dir);

    try {
        QElapsedTimer timer;
        timer.start();
        Db::BuildOptions options = Bench::databaseOptions(dir);
        options.demo = true;
        options.demoEmployees = employees;
        Db::buildDatabase(options);
        Connection db;
        if (!Bench::open(db, options.databaseName))
            return 1;
        QSqlQuery first = execSql(db, QStringLiteral("SELECT MIN(ID_PODMIOT_GOSPODARCZY) FROM PODMIOT_GOSPODARCZY"));
        first.next();
        const int entity = first.value(0).toInt();
        execSql(db, QStringLiteral("UPDATE PRACOWNIK SET ID_PODMIOT_GOSPODARCZY = :E"), {{"E", entity}});
        std::printf("employees of one entity: %d\n", employees);
        print("database with demo data, all in one entity", timer.restart());

        auto *list = new TfrmPracownik(db, 1, entity);
        list->show();
        QCoreApplication::processEvents();
        print("open the list (employed today)", timer.restart(),
              QStringLiteral("%1 rows").arg(list->lblRecordCount->text()));

        list->cbZwolnieni->click();
        print("\"Zwolnieni\" ticked as well (all)", timer.restart(), QStringLiteral("%1 rows").arg(list->RowCount()));
        list->edNazwisko->setText(QStringLiteral("kowal"));
        list->actSearch->trigger();
        print("surname \"kowal\"", timer.restart(), QStringLiteral("%1 rows").arg(list->RowCount()));
        list->edNazwisko->clear();
        list->dtOd->setText(QStringLiteral("01.01.1980"));
        list->dtDo->setText(QStringLiteral("31.12.1989"));
        list->actSearch->trigger();
        print("born in the 1980s", timer.restart(), QStringLiteral("%1 rows").arg(list->RowCount()));
        list->dtOd->clear();
        list->dtDo->clear();
        list->actRefresh->trigger();
        print("refresh", timer.restart(), QStringLiteral("%1 rows").arg(list->RowCount()));
        const int key = list->Model()->value(list->RowCount() - 5, 0).toInt();
        delete list;
        timer.restart();

        TfrmPracownik chooser(db, 1, entity, TModeType::mtSelected);
        chooser.SetSelectedFieldValue(QString::number(key));
        chooser.show();
        QCoreApplication::processEvents();
        print("open for choosing, positioned on a key", timer.restart(),
              QStringLiteral("current %1").arg(chooser.CurrentKey()));
        chooser.hide();

        const QString csv = dir.filePath(QStringLiteral("pracownicy.csv"));
        const QString xlsx = dir.filePath(QStringLiteral("pracownicy.xlsx"));
        writeCsv(csv, sheetRows);
        writeXlsx(xlsx, sheetRows);
        benchImport(db, csv, "CSV");
        benchImport(db, xlsx, "XLSX");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
