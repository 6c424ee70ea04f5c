// ochronix-initdb PATH [--admin-password P] [--force] [--user U] [--demo [--employees N]]
// ochronix-initdb PATH --upgrade [--user U]
// Creates an Ochronix database from the scripts built into the tool.

#include "databasebuilder.h"

#include "core/commandline.h"
#include "core/passwordhash.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace Ochronix;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ochronix-initdb"));
    QTextStream out(stdout), err(stderr);

    CommandLine line(QStringLiteral("ochronix-initdb ŚCIEŻKA [opcje]"),
                     QStringLiteral("Tworzy bazę danych programu Ochronix ze schematu i danych słownikowych."));
    line.addPositional(QStringLiteral("ŚCIEŻKA"), QStringLiteral("plik bazy danych albo serwer:ścieżka"));
    line.addOption({QStringLiteral("admin-password"),
                    QStringLiteral("hasło konta admin (inaczej OCHRONIX_ADMIN_PASSWORD albo hasło losowe)"),
                    QStringLiteral("HASŁO")});
    line.addOption({QStringLiteral("force"), QStringLiteral("zastąp istniejący plik")});
    line.addOption(
        {QStringLiteral("user"), QStringLiteral("użytkownik serwera bazy danych"), QStringLiteral("UŻYTKOWNIK")});
    line.addOption({QStringLiteral("demo"), QStringLiteral("dodaj dane demonstracyjne")});
    line.addOption({QStringLiteral("upgrade"),
                    QStringLiteral("uzupełnij istniejącą bazę danych (historia zmian) zamiast tworzyć nową")});
    line.addOption({QStringLiteral("employees"),
                    QStringLiteral("liczba pracowników danych demonstracyjnych (domyślnie 200)"), QStringLiteral("N"),
                    QStringLiteral("200")});
    line.addEnvironment(QStringLiteral("OCHRONIX_ADMIN_PASSWORD"), QStringLiteral("hasło konta admin"));
    line.addEnvironment(QStringLiteral("OCHRONIX_DB_PASSWORD"), QStringLiteral("hasło użytkownika serwera (--user)"));
    if (const int status = line.parse(app.arguments()); status >= 0)
        return status;
    const QCommandLineParser &parser = line.parser();
    if (parser.positionalArguments().size() != 1) {
        err << QStringLiteral("Podaj jedną ścieżkę bazy danych.\n\n") << line.helpText();
        return 2;
    }

    Db::BuildOptions options;
    options.databaseName = parser.positionalArguments().first();
    options.force = parser.isSet(QStringLiteral("force"));
    if (parser.isSet(QStringLiteral("user")))
        options.user = parser.value(QStringLiteral("user"));
    options.password = qEnvironmentVariable("OCHRONIX_DB_PASSWORD");
    options.demo = parser.isSet(QStringLiteral("demo"));
    bool validCount = false;
    options.demoEmployees = parser.value(QStringLiteral("employees")).toInt(&validCount);
    if (!validCount || options.demoEmployees < 0 || options.demoEmployees > 1000000) {
        err << "Nieprawidłowa liczba pracowników: " << parser.value(QStringLiteral("employees")) << Qt::endl;
        return 2;
    }

    if (parser.isSet(QStringLiteral("upgrade"))) {
        try {
            Db::upgradeDatabase(options);
        } catch (const std::exception &e) {
            err << QString::fromUtf8(e.what()) << Qt::endl;
            return 1;
        }
        out << "Uzupełniono bazę danych: " << options.databaseName << Qt::endl;
        return 0;
    }

    bool generated = false;
    options.adminPassword = parser.value(QStringLiteral("admin-password"));
    if (options.adminPassword.isEmpty())
        options.adminPassword = qEnvironmentVariable("OCHRONIX_ADMIN_PASSWORD");
    if (options.adminPassword.isEmpty()) {
        options.adminPassword = PasswordHash::generate();
        generated = true;
    }

    try {
        Db::buildDatabase(options);
    } catch (const std::exception &e) {
        err << QString::fromUtf8(e.what()) << Qt::endl;
        return 1;
    }
    out << "Utworzono bazę danych: " << options.databaseName << Qt::endl;
    if (generated)
        out << "Hasło konta admin: " << options.adminPassword << Qt::endl;
    return 0;
}
