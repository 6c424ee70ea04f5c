// druk-run: the report engine from the command line, for headless use and batch printing.
//   druk-run --db DATABASE [--user U] --template NAME.fr3 (--key N | --sql TEXT)
//            (--export FORMAT --out FILE | --print [--printer NAME])
//   druk-run --list WINDOWNAME
//   druk-run --eval EXPRESSION
// The database password comes from OCHRONIX_DB_PASSWORD, never from the command line.

#include "druk/engine/expression.h"
#include "druk/engine/komponentywydrukowform.h"
#include "druk/engine/renderer.h"
#include "druk/engine/reporterror.h"
#include "druk/export/exporter.h"
#include "druk/ui/printing.h"

#include "core/commandline.h"
#include "core/connection.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <QTextStream>

using namespace Ochronix;
using namespace Ochronix::Druk;

namespace {

int fail(const QString &message, int code = 1)
{
    QTextStream(stderr) << "druk-run: " << message << Qt::endl;
    return code;
}

QStringList formatNames()
{
    QStringList names;
    for (const Exporter *e : exporters())
        names << e->format();
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    // Only the tool's own messages reach standard error; Qt's notes about the platform do not.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            QTextStream(stderr) << message << Qt::endl;
    });
    // A tool for scripts and servers: no display is needed unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("druk-run"));

    CommandLine line(QStringLiteral("druk-run --db BAZA --template SZABLON.fr3 (--key N | --sql ZAPYTANIE) "
                                    "(--export FORMAT --out PLIK | --print [--printer NAZWA])\n"
                                    "       druk-run --list NAZWA_OKNA\n"
                                    "       druk-run --eval WYRAŻENIE"),
                     QStringLiteral("Uruchamia szablony wydruków programu Ochronix bez okien."));
    for (const QCommandLineOption &option : {
             QCommandLineOption{QStringLiteral("db"), QStringLiteral("baza danych (plik albo serwer:ścieżka)"),
                                QStringLiteral("BAZA")},
             QCommandLineOption{QStringLiteral("user"), QStringLiteral("użytkownik bazy danych (domyślnie SYSDBA)"),
                                QStringLiteral("UŻYTKOWNIK")},
             QCommandLineOption{QStringLiteral("template"),
                                QStringLiteral("szablon wydruku (*.fr3) z folderu programu albo ścieżka"),
                                QStringLiteral("SZABLON")},
             QCommandLineOption{QStringLiteral("key"), QStringLiteral("klucz drukowanego rekordu (IDZasobu)"),
                                QStringLiteral("N")},
             QCommandLineOption{QStringLiteral("sql"), QStringLiteral("zapytanie SQL dla szablonu (SQLTekst)"),
                                QStringLiteral("ZAPYTANIE")},
             QCommandLineOption{QStringLiteral("export"),
                                QStringLiteral("format eksportu: ") + formatNames().join(QStringLiteral(", ")),
                                QStringLiteral("FORMAT")},
             QCommandLineOption{QStringLiteral("out"), QStringLiteral("plik wynikowy eksportu"),
                                QStringLiteral("PLIK")},
             QCommandLineOption{QStringLiteral("print"),
                                QStringLiteral("drukuj na drukarce domyślnej (albo --printer)")},
             QCommandLineOption{QStringLiteral("printer"), QStringLiteral("nazwa drukarki"), QStringLiteral("NAZWA")},
             QCommandLineOption{QStringLiteral("list"), QStringLiteral("szablony okna: plik <TAB> nazwa"),
                                QStringLiteral("NAZWA_OKNA")},
             QCommandLineOption{QStringLiteral("eval"),
                                QStringLiteral("wartość wyrażenia szablonu, np. KWOTASLOWNIE(1234.56)"),
                                QStringLiteral("WYRAŻENIE")},
         })
        line.addOption(option);
    line.addEnvironment(QStringLiteral("OCHRONIX_DB_PASSWORD"), QStringLiteral("hasło użytkownika bazy danych"));
    line.addEnvironment(QStringLiteral("QT_QPA_PLATFORM"),
                        QStringLiteral("platforma okien (domyślnie offscreen: bez ekranu)"));
    if (const int status = line.parse(app.arguments()); status >= 0)
        return status;
    const QCommandLineParser &parser = line.parser();
    QTextStream out(stdout);
    const QString programFolder = QCoreApplication::applicationDirPath();

    try {
        if (parser.isSet(QStringLiteral("eval"))) {
            const ReportTemplate empty;
            MemoryDataProvider none;
            Renderer renderer(empty, none, programFolder);
            renderer.setVariable(QStringLiteral("DataWydruku"), QDateTime::currentDateTime());
            renderer.setVariableExpression(QStringLiteral("FormatDaty"), QStringLiteral("'YYYY-MM-DD'"));
            out << displayText(renderer.evaluate(parser.value(QStringLiteral("eval")))) << Qt::endl;
            return 0;
        }
        if (parser.isSet(QStringLiteral("list"))) {
            TKomponentyWydrukowForm host(programFolder);
            for (const TParametryWydruku &entry : host.templatesFor(parser.value(QStringLiteral("list"))))
                out << entry.Plik << '\t' << entry.Nazwa << '\n';
            out.flush();
            return 0;
        }

        const QString templateName = parser.value(QStringLiteral("template"));
        const bool byKey = parser.isSet(QStringLiteral("key"));
        const bool bySql = parser.isSet(QStringLiteral("sql"));
        const bool toPrinter = parser.isSet(QStringLiteral("print"));
        const bool toFile = parser.isSet(QStringLiteral("export")) || parser.isSet(QStringLiteral("out"));
        if (templateName.isEmpty() || byKey == bySql || toPrinter == toFile)
            return fail(QStringLiteral(
                            "podaj --template oraz --key albo --sql oraz --export z --out albo --print (zob. --help)"),
                        2);

        const Exporter *exporter = nullptr;
        if (toFile) {
            exporter = exporterFor(parser.value(QStringLiteral("export")));
            if (!exporter)
                return fail(QStringLiteral("nieznany format eksportu „%1” (dostępne: %2)")
                                .arg(parser.value(QStringLiteral("export")), formatNames().join(QStringLiteral(", "))),
                            2);
            if (parser.value(QStringLiteral("out")).isEmpty())
                return fail(QStringLiteral("brak pliku wynikowego (--out)"), 2);
        }

        const QFileInfo templateFile(templateName);
        const bool hasFolder = templateName.contains(QLatin1Char('/')) || templateName.contains(QLatin1Char('\\'));
        TKomponentyWydrukowForm host(hasFolder ? templateFile.absolutePath() : programFolder);
        if (parser.isSet(QStringLiteral("db"))) {
            QString database = parser.value(QStringLiteral("db"));
            if (QFileInfo::exists(database))
                database = QFileInfo(database).absoluteFilePath(); // a local file named from the current folder
            DatabaseSettings settings;
            settings.databaseName = database;
            settings.params = buildConnectionParams(parser.value(QStringLiteral("user")).isEmpty()
                                                        ? QStringLiteral("SYSDBA")
                                                        : parser.value(QStringLiteral("user")),
                                                    qEnvironmentVariable("OCHRONIX_DB_PASSWORD"));
            host.setDatabase(settings);
        }
        if (byKey) {
            bool ok = false;
            const int key = parser.value(QStringLiteral("key")).toInt(&ok);
            if (!ok)
                return fail(
                    QStringLiteral("klucz „%1” nie jest liczbą całkowitą").arg(parser.value(QStringLiteral("key"))), 2);
            host.setKey(key);
        } else
            host.setSql(parser.value(QStringLiteral("sql")));

        // A path names that very file; a bare name is the user's changed copy or the installed one.
        const Document document = host.prepare(hasFolder ? templateFile.absoluteFilePath() : templateName);
        if (exporter) {
            exporter->write(document, parser.value(QStringLiteral("out")));
            return 0;
        }
        printDocument(document, false, nullptr, parser.value(QStringLiteral("printer")));
        return 0;
    } catch (const ReportError &e) {
        return fail(e.message());
    } catch (const std::exception &e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
