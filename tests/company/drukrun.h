#pragma once
// Running a report template through the print library's command-line tool (druk-run) on the
// test database, as the program's print menu would, and reading back the text export.

#include "tests/support/testsupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace Ochronix::Test {

/// The tool beside the programs (the tests skip themselves when it is not built).
inline QString drukRunTool()
{
    return qEnvironmentVariable("OCHRONIX_BIN_DIR") + QStringLiteral("/druk-run");
}

/// Runs the tool; the text it printed on its outputs. An embedded database is closed first (one
/// process at a time opens it).
inline QString runDrukRun(Connection &connection, const TestDatabase &database, const QStringList &args, int *exitCode)
{
    if (!TestDatabase::serverMode())
        connection.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OCHRONIX_DB_PASSWORD"), database.password());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(drukRunTool(), args);
    p.waitForFinished(60000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

/// The text export of a template of reports/ printed for one key; a line saying what failed
/// otherwise.
inline QString printedText(Connection &connection, const TestDatabase &database, const QString &templateName, int key)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("wydruk.txt"));
    int code = 0;
    const QString messages =
        runDrukRun(connection, database,
                   {QStringLiteral("--db"), database.databaseName(), QStringLiteral("--user"), database.userName(),
                    QStringLiteral("--template"),
                    qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports/") + templateName,
                    QStringLiteral("--key"), QString::number(key), QStringLiteral("--export"), QStringLiteral("txt"),
                    QStringLiteral("--out"), out},
                   &code);
    if (code != 0)
        return QStringLiteral("druk-run failed: ") + messages;
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no output");
    return QString::fromUtf8(file.readAll());
}

} // namespace Ochronix::Test
