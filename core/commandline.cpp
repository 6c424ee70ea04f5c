#include "commandline.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace Ochronix {

namespace {
const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("pokazuje tę pomoc i kończy pracę"));
const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("pokazuje wersję programu i kończy pracę"));

QString optionNames(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QLatin1Char(' ') + option.valueName();
    return text;
}

QString table(const QList<QPair<QString, QString>> &rows)
{
    qsizetype width = 0;
    for (const auto &row : rows)
        width = qMax(width, row.first.size());
    QString text;
    for (const auto &row : rows)
        text += QStringLiteral("  ") + row.first.leftJustified(width + 2) + row.second + QLatin1Char('\n');
    return text;
}
} // namespace

CommandLine::CommandLine(const QString &usage, const QString &description)
    : m_usage(usage)
    , m_description(description)
{
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(helpOption);
    m_parser.addOption(versionOption);
}

void CommandLine::addOption(const QCommandLineOption &option)
{
    m_parser.addOption(option);
    m_options << option;
}

void CommandLine::addPositional(const QString &name, const QString &description)
{
    m_positional.append({name, description});
}

void CommandLine::addEnvironment(const QString &variable, const QString &description)
{
    m_environment.append({variable, description});
}

QString CommandLine::helpText() const
{
    QString text = QStringLiteral("Użycie: ") + m_usage + QStringLiteral("\n\n") + m_description + QLatin1Char('\n');
    if (!m_positional.isEmpty())
        text += QStringLiteral("\nArgumenty:\n") + table(m_positional);
    QList<QPair<QString, QString>> options;
    for (const QCommandLineOption &option : m_options)
        options.append({optionNames(option), option.description()});
    options.append({optionNames(helpOption), helpOption.description()});
    options.append({optionNames(versionOption), versionOption.description()});
    text += QStringLiteral("\nOpcje:\n") + table(options);
    if (!m_environment.isEmpty())
        text += QStringLiteral("\nZmienne środowiskowe:\n") + table(m_environment);
    return text;
}

QString CommandLine::versionText(const QString &program)
{
    return program + QLatin1Char(' ') + QStringLiteral(OCHRONIX_VERSION);
}

int CommandLine::parse(const QStringList &arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!m_parser.parse(arguments)) {
        QStringList unknown;
        for (const QString &name : m_parser.unknownOptionNames())
            unknown << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        err << (unknown.isEmpty() ? QStringLiteral("Błędne wywołanie: ") + m_parser.errorText()
                                  : QStringLiteral("Nieznana opcja: ") + unknown.join(QStringLiteral(", ")))
            << QStringLiteral("\n\n") << helpText();
        return 2;
    }
    if (m_parser.isSet(helpOption)) {
        out << helpText();
        return 0;
    }
    if (m_parser.isSet(versionOption)) {
        const QString program = arguments.isEmpty() ? QString() : arguments.first().section(QLatin1Char('/'), -1);
        out << versionText(program) << '\n';
        return 0;
    }
    return -1;
}

} // namespace Ochronix
