#include "batchimport.h"

#include "core/connection.h"
#include "core/settingsstore.h"
#include "import/employeeimport.h"
#include "import/platnikdatabase.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace Ochronix {

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitFailure = 1;

const QString Usage =
    QStringLiteral("Użycie:\n"
                   "  OchronixImport                      (okno importu)\n"
                   "  OchronixImport --mdb PLIK --list\n"
                   "  OchronixImport --mdb PLIK --payer KLUCZ --entity KLUCZ [--db BAZA [--user UŻYTKOWNIK]]\n"
                   "\n"
                   "Kopiuje ubezpieczonych jednego płatnika z bazy programu Płatnik (.mdb) do pracowników zakładu.\n"
                   "\n"
                   "Opcje:\n"
                   "  --mdb PLIK               baza danych programu Płatnik\n"
                   "  --list                   płatnicy w bazie: klucz i nazwa skrócona\n"
                   "  --payer KLUCZ            klucz płatnika (z --list)\n"
                   "  --entity KLUCZ           klucz zakładu w bazie Ochronix\n"
                   "  --db BAZA                baza Ochronix (plik albo serwer:ścieżka); bez niej baza z ustawień "
                   "programu Ochronix\n"
                   "  --user UŻYTKOWNIK        użytkownik serwera bazy danych (wymaga --db)\n"
                   "  --help                   pokazuje tę pomoc i kończy pracę\n"
                   "  --version                pokazuje wersję programu i kończy pracę\n"
                   "\n"
                   "Zmienne środowiskowe:\n"
                   "  OCHRONIX_DB_PASSWORD     hasło użytkownika serwera bazy danych (--user)\n"
                   "  ISC_USER, ISC_PASSWORD   konto serwera, gdy nie podano --user\n"
                   "\n"
                   "Kod wyjścia: 0 - sukces, 1 - błąd importu, 2 - błędne wywołanie.");

int usageError(QTextStream &err, const QString &reason)
{
    err << reason << '\n' << Usage << '\n';
    err.flush();
    return ExitUsage;
}

bool keyValue(const QCommandLineParser &parser, const QString &name, int *key)
{
    bool ok = false;
    *key = parser.value(name).trimmed().toInt(&ok);
    return ok;
}

} // namespace

bool isBatchCommandLine(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments[i].startsWith(QLatin1String("--")))
            return true;
    return false;
}

int runBatchImport(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption mdb(QStringLiteral("mdb"), QString(), QStringLiteral("PLIK"));
    const QCommandLineOption payer(QStringLiteral("payer"), QString(), QStringLiteral("KLUCZ"));
    const QCommandLineOption entity(QStringLiteral("entity"), QString(), QStringLiteral("KLUCZ"));
    const QCommandLineOption database(QStringLiteral("db"), QString(), QStringLiteral("BAZA"));
    const QCommandLineOption user(QStringLiteral("user"), QString(), QStringLiteral("UŻYTKOWNIK"));
    const QCommandLineOption list(QStringLiteral("list"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({mdb, payer, entity, database, user, list, help, version});

    if (!parser.parse(arguments)) {
        // The parser's own text is English; an unknown option is the usual slip.
        const QStringList unknown = parser.unknownOptionNames();
        return usageError(
            err,
            unknown.isEmpty()
                ? QStringLiteral("Błędne wywołanie: %1").arg(parser.errorText())
                : QStringLiteral("Błędne wywołanie: nieznana opcja --%1").arg(unknown.join(QStringLiteral(", --"))));
    }
    if (parser.isSet(help)) {
        out << Usage << '\n';
        return 0;
    }
    if (parser.isSet(version)) {
        out << QStringLiteral("OchronixImport ") << QStringLiteral(OCHRONIX_VERSION) << '\n';
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(err, QStringLiteral("Nieznane argumenty: %1").arg(parser.positionalArguments().join(u' ')));
    if (!parser.isSet(mdb))
        return usageError(err, QStringLiteral("Brak opcji --mdb z plikiem bazy danych płatnika."));
    const bool listing = parser.isSet(list);
    if (listing && (parser.isSet(payer) || parser.isSet(entity) || parser.isSet(database) || parser.isSet(user)))
        return usageError(err, QStringLiteral("Opcji --list nie łączy się z --payer, --entity, --db ani --user."));
    int payerId = 0;
    int entityId = 0;
    if (!listing) {
        if (!parser.isSet(payer) || !keyValue(parser, payer.names().first(), &payerId))
            return usageError(err,
                              QStringLiteral("Podaj klucz płatnika liczbą: --payer KLUCZ (klucze pokazuje --list)."));
        if (!parser.isSet(entity) || !keyValue(parser, entity.names().first(), &entityId))
            return usageError(err, QStringLiteral("Podaj klucz zakładu liczbą: --entity KLUCZ."));
        if (parser.isSet(user) && !parser.isSet(database))
            return usageError(err, QStringLiteral("Opcja --user wymaga opcji --db."));
    }

    try {
        PlatnikDatabase platnik(parser.value(mdb));
        const QList<Payer> payers = platnik.payers();
        if (listing) {
            for (const Payer &p : payers)
                out << p.id << '\t' << p.shortName << '\n';
            return 0;
        }
        if (std::none_of(payers.begin(), payers.end(), [&](const Payer &p) { return p.id == payerId; })) {
            err << QStringLiteral("W bazie danych płatnika nie ma płatnika o kluczu %1.").arg(payerId) << '\n';
            return ExitFailure;
        }

        Connection connection(QStringLiteral("ochronix_import"));
        if (parser.isSet(database)) {
            connection.setDatabaseName(parser.value(database));
            connection.setParams(
                buildConnectionParams(parser.value(user), qEnvironmentVariable("OCHRONIX_DB_PASSWORD")));
        } else {
            configureFromProgramSettings(connection);
        }
        openOchronix(connection);
        const ImportCounts counts = importEmployees(connection, entityId, platnik.insured(payerId));
        for (const QString &line : countLines(counts))
            out << line << '\n';
        return 0;
    } catch (const ImportError &e) {
        err << e.message() << '\n';
    } catch (const DatabaseError &e) {
        err << QStringLiteral("Błąd bazy danych Ochronix: %1").arg(e.message()) << '\n';
    } catch (const SettingsError &e) {
        err << e.message() << '\n';
    }
    return ExitFailure;
}

} // namespace Ochronix
