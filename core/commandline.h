#pragma once
// The command lines of the programs: options described once, help and version in Polish, and a
// wrong command line answered with the usage on standard error and exit status 2.
//
//     CommandLine line(QStringLiteral("ochronix-initdb ŚCIEŻKA [opcje]"),
//                      QStringLiteral("Tworzy bazę danych programu Ochronix."));
//     line.addOption({QStringLiteral("force"), QStringLiteral("zastąp istniejący plik")});
//     line.addEnvironment(QStringLiteral("OCHRONIX_DB_PASSWORD"), QStringLiteral("hasło ..."));
//     if (const int status = line.parse(app.arguments()); status >= 0)
//         return status;          // help, version or a wrong command line
//     line.parser().value(...)

#include <QCommandLineParser>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Ochronix {

class CommandLine
{
public:
    CommandLine(const QString &usage, const QString &description);

    void addOption(const QCommandLineOption &option);
    void addPositional(const QString &name, const QString &description);
    void addEnvironment(const QString &variable, const QString &description);

    /// Parses the arguments (the program's name first). Returns 0 after printing the help or
    /// the version, 2 after a wrong command line (message and usage on standard error), and -1
    /// when the program goes on.
    int parse(const QStringList &arguments);

    const QCommandLineParser &parser() const { return m_parser; }
    /// The Polish help text: usage, description, arguments, options, environment variables.
    QString helpText() const;
    /// "NAME VERSION".
    static QString versionText(const QString &program);

private:
    QCommandLineParser m_parser;
    QString m_usage;
    QString m_description;
    QList<QCommandLineOption> m_options;
    QList<QPair<QString, QString>> m_positional;
    QList<QPair<QString, QString>> m_environment;
};

} // namespace Ochronix
