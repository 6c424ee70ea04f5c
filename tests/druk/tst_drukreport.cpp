// Templates run against a real database: the account templates by key and by query text,
// exported to text and PDF; page breaks of a long list; a failing dataset query; the
// library's exported functions as the program calls them; druk-run.

#include "druk/drukapi.h"
#include "druk/engine/komponentywydrukowform.h"
#include "druk/engine/reporterror.h"
#include "druk/export/exporter.h"
#include "druk/ui/printing.h"

#include "exportchecks.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Ochronix;
using namespace Ochronix::Druk;

namespace {

const QString ListTemplate = QStringLiteral("Użytkownicy - lista kont.fr3");
const QString CardTemplate = QStringLiteral("Użytkownicy - karta konta.fr3");

QString binDir()
{
    return qEnvironmentVariable("OCHRONIX_BIN_DIR");
}

QString dataDir()
{
    return qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/tests/druk/data");
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

/// The text of an exported file: PDFs through pdftotext, text files as they are.
QString exportedText(const Document &doc, const QString &format, const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("wydruk.") + format);
    exporterFor(format)->write(doc, path);
    return format == QLatin1String("pdf") ? Test::pdfText(path) : readText(path);
}

} // namespace

class TestDrukReport : public Test::DatabaseTestCase
{
    Q_OBJECT

    DatabaseSettings settingsForTest()
    {
        DatabaseSettings s;
        s.databaseName = database().databaseName();
        s.params = buildConnectionParams(database().userName(), database().password());
        return s;
    }

    /// A job host over the program folder (where the templates are) and the test database.
    std::unique_ptr<TKomponentyWydrukowForm> host(const QString &folder = binDir())
    {
        auto h = std::make_unique<TKomponentyWydrukowForm>(folder);
        h->setDatabase(settingsForTest());
        return h;
    }

    int addAccount(const QString &login, const QString &imie, const QString &nazwisko, const QString &telefon)
    {
        const int id = db().nextKey(QStringLiteral("UZYTKOWNICY"));
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (ID_UZYTKOWNICY, LOGIN, IMIE, NAZWISKO, TELEFON) "
                           "VALUES (:ID, :LOGIN, :IMIE, :NAZWISKO, :TELEFON)"),
            {{"ID", id}, {"LOGIN", login}, {"IMIE", imie}, {"NAZWISKO", nazwisko}, {"TELEFON", telefon}});
        return id;
    }

    QString runTool(const QStringList &args, int *exitCode, QString *errors = nullptr)
    {
        // An embedded database is opened by one process at a time: let the tool have it.
        if (!Test::TestDatabase::serverMode())
            db().close();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OCHRONIX_DB_PASSWORD"), database().password());
        p.setProcessEnvironment(env);
        p.start(binDir() + QStringLiteral("/druk-run"), args);
        p.waitForFinished(60000);
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        if (errors)
            *errors = QString::fromUtf8(p.readAllStandardError());
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private Q_SLOTS:
    void reportByKey_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << "txt";
        QTest::newRow("pdf") << "pdf";
    }
    void reportByKey()
    {
        QFETCH(QString, format);
        const int id = addAccount(QStringLiteral("zlecka"), QStringLiteral("Żaneta"), QStringLiteral("Łęcka-Źdźbło"),
                                  QStringLiteral("600 100 200"));
        addAccount(QStringLiteral("inny"), QStringLiteral("Jan"), QStringLiteral("Kowalski"), QString());
        auto h = host();
        h->setKey(id);
        const Document doc = h->prepare(CardTemplate);
        QCOMPARE(doc.pages.size(), 1);
        QTemporaryDir dir;
        const QString text = exportedText(doc, format, dir);
        for (const char *expected : {"Karta konta użytkownika", "zlecka", "Żaneta", "Łęcka-Źdźbło", "600 100 200"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Identyfikator konta")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Kowalski")));
        QVERIFY(text.contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))); // FormatDaty
    }

    void cardOfMissingKey()
    {
        auto h = host();
        h->setKey(987654);
        const Document doc = h->prepare(CardTemplate);
        QVERIFY(doc.pageText(0).contains(QStringLiteral("Nie znaleziono konta użytkownika o identyfikatorze 987654.")));
    }

    void reportBySql_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << "txt";
        QTest::newRow("pdf") << "pdf";
    }
    void reportBySql()
    {
        QFETCH(QString, format);
        addAccount(QStringLiteral("kbiel"), QStringLiteral("Krystyna"), QStringLiteral("Biel"),
                   QStringLiteral("11 222 33 44"));
        addAccount(QStringLiteral("kzawada"), QStringLiteral("Karol"), QStringLiteral("Zawada"), QString());
        addAccount(QStringLiteral("mnowak"), QStringLiteral("Marek"), QStringLiteral("Nowak"), QString());
        auto h = host();
        h->setSql(QStringLiteral("select * from UZYTKOWNICY where LOGIN starting with 'k' order by LOGIN"));
        const Document doc = h->prepare(ListTemplate);
        QTemporaryDir dir;
        const QString text = exportedText(doc, format, dir);
        QVERIFY2(text.contains(QStringLiteral("Krystyna")) && text.contains(QStringLiteral("Zawada")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("11 222 33 44")));
        QVERIFY(!text.contains(QStringLiteral("Nowak")) && !text.contains(QStringLiteral("admin")));
        QVERIFY(text.contains(QStringLiteral("Liczba kont: 2")));
        QVERIFY(text.contains(QStringLiteral("Strona 1 z 1")));
        QVERIFY(text.indexOf(QStringLiteral("kbiel")) < text.indexOf(QStringLiteral("kzawada")));
    }

    void longListBreaksPages()
    {
        for (int i = 1; i <= 120; ++i)
            addAccount(QStringLiteral("konto%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Imię %1").arg(i),
                       QStringLiteral("Nazwisko %1").arg(i), QString());
        auto h = host();
        h->setKey(1);
        const Document doc = h->prepare(ListTemplate);
        QVERIFY(doc.pages.size() >= 3);
        int rows = 0;
        for (int p = 0; p < doc.pages.size(); ++p) {
            const QString text = doc.pageText(p);
            QVERIFY2(text.contains(QStringLiteral("Strona %1 z %2").arg(p + 1).arg(doc.pages.size())),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Nazwisko\n"))); // the column header repeats on each page
            rows += int(
                text.count(QRegularExpression(QStringLiteral("^konto\\d{3}$"), QRegularExpression::MultilineOption)));
        }
        QCOMPARE(rows, 120);
        QVERIFY(doc.pageText(int(doc.pages.size()) - 1).contains(QStringLiteral("Liczba kont: 121")));
    }

    void masterDetailWithPhotos()
    {
        sql(QStringLiteral("CREATE TABLE ZDJECIA (ID_UZYTKOWNICY INTEGER, NR INTEGER, OPIS BLOB SUB_TYPE TEXT, "
                           "FOTO BLOB SUB_TYPE 0, PILNE INTEGER)"));
        const int first = addAccount(QStringLiteral("foto1"), QString(), QString(), QString());
        const int second = addAccount(QStringLiteral("foto2"), QString(), QString(), QString());
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::red);
        const QByteArray png = pngData(photo);
        auto addPhoto = [&](int account, int nr, const QString &opis, int pilne) {
            sql(QStringLiteral("INSERT INTO ZDJECIA VALUES (:ID, :NR, :OPIS, :FOTO, :PILNE)"),
                {{"ID", account}, {"NR", nr}, {"OPIS", opis}, {"FOTO", png}, {"PILNE", pilne}});
        };
        addPhoto(first, 1, QStringLiteral("<p>Miejsce <b>wypadku</b>: hala nr 2</p>"), 1);
        addPhoto(first, 2, QStringLiteral("Widok ogólny"), 0);
        addPhoto(second, 1, QStringLiteral("Inne konto"), 0);

        auto h = host(dataDir());
        h->setKey(first);
        const Document doc = h->prepare(QStringLiteral("photos.fr3"));
        QCOMPARE(doc.pages.size(), 1);
        QVERIFY(doc.pages[0].landscape());
        QList<const PageItem *> images, checks, rich;
        for (const PageItem &item : doc.pages[0].items) {
            if (item.kind == PageItem::Kind::Image)
                images << &item;
            if (item.kind == PageItem::Kind::CheckBox)
                checks << &item;
            if (item.kind == PageItem::Kind::RichText)
                rich << &item;
        }
        QCOMPARE(images.size(), 2); // the photos of this account only
        QCOMPARE(images[0]->image.size(), QSize(40, 30));
        QCOMPARE(images[0]->image.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(checks.size(), 2);
        QVERIFY(checks[0]->checked && !checks[1]->checked);
        QVERIFY(rich[0]->text.contains(QStringLiteral("<b>wypadku</b>")));
        QVERIFY(images[1]->rect.top() > images[0]->rect.bottom()); // the second row below the first
        const QString text = doc.pageText(0);
        QVERIFY(text.contains(QStringLiteral("Konto foto1")) && text.contains(QStringLiteral("Zdjęć: 2")));
        QVERIFY(!text.contains(QStringLiteral("Inne konto")));

        QTemporaryDir dir;
        const QString pdf = exportedText(doc, QStringLiteral("pdf"), dir);
        QVERIFY2(pdf.contains(QStringLiteral("Miejsce wypadku: hala nr 2")), qPrintable(pdf));
        QVERIFY(exportedText(doc, QStringLiteral("html"), dir).contains(QStringLiteral("data:image/png;base64,")));
    }

    void failingQueryWritesNothing()
    {
        auto h = host(dataDir());
        h->setKey(1);
        try {
            h->prepare(QStringLiteral("failing.fr3"));
            QFAIL("no error");
        } catch (const ReportError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("Błąd zapytania zbioru danych „Brak”")),
                     qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("TABELA_KTOREJ_NIE_MA")), qPrintable(e.message()));
        }
        // The same from the command line: an error, a non-zero status, no file.
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("wynik.pdf"));
        int code = 0;
        QString errors;
        runTool({QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"), database().userName(),
                 QStringLiteral("--template"), dataDir() + QStringLiteral("/failing.fr3"), QStringLiteral("--key"),
                 QStringLiteral("1"), QStringLiteral("--export"), QStringLiteral("pdf"), QStringLiteral("--out"), out},
                &code, &errors);
        QVERIFY(code != 0);
        QVERIFY2(errors.contains(QStringLiteral("TABELA_KTOREJ_NIE_MA")), qPrintable(errors));
        QVERIFY(!QFile::exists(out));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    void boxedFormThroughDrukRun()
    {
        // The sample form with boxed fields, from the database through druk-run to a text file.
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("karta.txt"));
        int code = 0;
        QString errors;
        runTool({QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"), database().userName(),
                 QStringLiteral("--template"), dataDir() + QStringLiteral("/formularz.fr3"), QStringLiteral("--key"),
                 QStringLiteral("1"), QStringLiteral("--export"), QStringLiteral("txt"), QStringLiteral("--out"), out},
                &code, &errors);
        QVERIFY2(code == 0, qPrintable(errors));
        const QString text = readText(out);
        for (const char *line :
             {"1. PESEL +85010112345", "2. NIP +526-104-08-28", "3. REGON +012345675", "4. Data wypadku +05 03 2024",
              "5. Kod pocztowy +02-495", "6. Dni niezdolności +14", "7. Płeć +\\[X\\] kobieta +\\[ \\] mężczyzna",
              "8. Skutek wypadku +\\[ \\] 1 lekki +\\[X\\] 2 ciężki +\\[ \\] 3 śmiertelny"})
            QVERIFY2(QRegularExpression(QString::fromUtf8(line)).match(text).hasMatch(), qPrintable(text));
    }

    void printerPathPaintsAllPages()
    {
        addAccount(QStringLiteral("drukarz"), QStringLiteral("Dorota"), QStringLiteral("Drukarska"), QString());
        auto h = host();
        h->setKey(1);
        const Document doc = h->prepare(ListTemplate);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("druk.pdf")));
        paintToPrinter(printer, doc);
        const QString text = Test::pdfText(dir.filePath(QStringLiteral("druk.pdf")));
        QVERIFY2(text.contains(QStringLiteral("Drukarska")) && text.contains(QStringLiteral("Strona 1 z 1")),
                 qPrintable(text));
    }

    void libraryExports()
    {
        QLibrary library(binDir() + QStringLiteral("/libdruk.so"));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        for (const char *name : {"WydrukInitialize", "WydrukTablicaId", "WydrukProjektant", "Wydruk", "WydrukSqlQuery",
                                 "WydrukPreview", "WydrukSqlQueryPreview"})
            QVERIFY2(library.resolve(name), name);
        auto tablicaId = reinterpret_cast<WydrukTablicaIdProc>(library.resolve("WydrukTablicaId"));
        auto preview = reinterpret_cast<WydrukProc>(library.resolve("WydrukPreview"));
        auto print = reinterpret_cast<WydrukProc>(library.resolve("Wydruk"));
        auto sqlPreview = reinterpret_cast<WydrukSqlQueryProc>(library.resolve("WydrukSqlQueryPreview"));
        auto designer = reinterpret_cast<WydrukProjektantProc>(library.resolve("WydrukProjektant"));

        // The catalogue of the account list window.
        TWydruk list[4] = {};
        QCOMPARE(tablicaId(list, 4, u"frmUzytkownicy"), 2);
        QCOMPARE(QString::fromUtf16(list[0].NazwaPliku), CardTemplate);
        QCOMPARE(QString::fromUtf16(list[0].NazwaWydruku), QStringLiteral("Karta konta użytkownika"));
        QCOMPARE(QString::fromUtf16(list[1].NazwaPliku), ListTemplate);
        QVERIFY(!QString::fromUtf16(list[1].Hint).isEmpty());
        TWydruk one[1] = {};
        QCOMPARE(tablicaId(one, 1, u"frmUzytkownicy"), 2); // the count of all, one filled
        QCOMPARE(QString::fromUtf16(one[0].NazwaPliku), CardTemplate);
        QCOMPARE(tablicaId(nullptr, 0, u"frmNicNieMa"), 0);

        const QString name = database().databaseName();
        const QString params =
            buildConnectionParams(database().userName(), database().password()).join(QLatin1Char('\n'));
        const DrukDatabase handle{reinterpret_cast<const char16_t *>(name.utf16()),
                                  reinterpret_cast<const char16_t *>(params.utf16()), 3};

        // Preview of a card: a modal window titled with the template's name.
        const int id =
            addAccount(QStringLiteral("podglad"), QStringLiteral("Paweł"), QStringLiteral("Podglądowy"), QString());
        QString title;
        QTimer::singleShot(0, this, [&title] {
            QWidget *w = QApplication::activeModalWidget();
            if (w && w->objectName() == QLatin1String("PreviewWindow")) {
                title = w->windowTitle();
                QMetaObject::invokeMethod(w, "reject");
            }
        });
        QCOMPARE(preview(&handle, reinterpret_cast<const char16_t *>(CardTemplate.utf16()), id, 0), int(DrukOk));
        QCOMPARE(title, QStringLiteral("Podgląd wydruku - Karta konta użytkownika"));
        QVERIFY(msgs().shown.isEmpty());

        // The SQL path of a list window.
        title.clear();
        QTimer::singleShot(0, this, [&title] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                title = w->windowTitle();
                QMetaObject::invokeMethod(w, "reject");
            }
        });
        QCOMPARE(sqlPreview(&handle, reinterpret_cast<const char16_t *>(ListTemplate.utf16()),
                            "select * from UZYTKOWNICY", 2),
                 int(DrukOk));
        QCOMPARE(title, QStringLiteral("Podgląd wydruku - Lista kont użytkowników"));

        // A template that fails to prepare shows the error and shows no preview.
        const QString failing = dataDir() + QStringLiteral("/failing.fr3");
        QCOMPARE(preview(&handle, reinterpret_cast<const char16_t *>(failing.utf16()), 1, 0), int(DrukFailed));
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown.last().caption, QStringLiteral("Błąd"));
        QVERIFY(msgs().lastText().contains(QStringLiteral("TABELA_KTOREJ_NIE_MA")));

        const QString missing = QStringLiteral("Nie ma takiego.fr3");
        QCOMPARE(print(&handle, reinterpret_cast<const char16_t *>(missing.utf16()), 1, 2), int(DrukFailed));
        QVERIFY(msgs().lastText().contains(QStringLiteral("Nie znaleziono szablonu wydruku „Nie ma takiego.fr3”")));

        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            QCOMPARE(print(&handle, reinterpret_cast<const char16_t *>(CardTemplate.utf16()), id, 2), int(DrukFailed));
            QVERIFY(msgs().lastText().contains(QStringLiteral("Nie znaleziono żadnej drukarki")));
        }

        // The designer: a modal window on the caller's database, closed by the user.
        QString designerTitle;
        QTimer::singleShot(0, this, [&designerTitle] {
            QWidget *w = QApplication::activeModalWidget();
            if (w && w->objectName() == QLatin1String("DesignerWindow")) {
                designerTitle = w->windowTitle();
                QMetaObject::invokeMethod(w, "reject");
            }
        });
        QCOMPARE(designer(&handle), int(DrukOk));
        QCOMPARE(designerTitle, QStringLiteral("Projektant wydruków - nowy szablon"));
        library.unload();
    }

    void commandLineTool()
    {
        const int id = addAccount(QStringLiteral("wsadowy"), QStringLiteral("Wiesław"), QStringLiteral("Wsadowy"),
                                  QStringLiteral("500 600 700"));
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("karta.pdf"));
        int code = -1;
        QString errors;
        runTool({QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"), database().userName(),
                 QStringLiteral("--template"), CardTemplate, QStringLiteral("--key"), QString::number(id),
                 QStringLiteral("--export"), QStringLiteral("pdf"), QStringLiteral("--out"), out},
                &code, &errors);
        QVERIFY2(code == 0, qPrintable(errors));
        const QString text = Test::pdfText(out);
        QVERIFY2(text.contains(QStringLiteral("Wiesław")) && text.contains(QStringLiteral("500 600 700")),
                 qPrintable(text));

        const QString listed = runTool({QStringLiteral("--list"), QStringLiteral("frmUzytkownicy")}, &code);
        QCOMPARE(code, 0);
        QCOMPARE(listed,
                 CardTemplate + QStringLiteral("\tKarta konta użytkownika\n") + ListTemplate
                     + QStringLiteral("\tLista kont użytkowników\n"));

        QCOMPARE(runTool({QStringLiteral("--eval"), QStringLiteral("KWOTASLOWNIE(1234.56)")}, &code),
                 QStringLiteral("jeden tys. dwieście trzydzieści cztery zł i 56/100\n"));
        QCOMPARE(code, 0);

        runTool({QStringLiteral("--eval"), QStringLiteral("1 +")}, &code, &errors);
        QVERIFY(code != 0);
        QVERIFY(errors.contains(QStringLiteral("wyrażenie jest niepełne")));

        runTool({QStringLiteral("--template"), CardTemplate, QStringLiteral("--key"), QStringLiteral("1")}, &code,
                &errors);
        QCOMPARE(code, 2); // neither an export nor printing asked for
    }
};

QTEST_MAIN(TestDrukReport)
#include "tst_drukreport.moc"
