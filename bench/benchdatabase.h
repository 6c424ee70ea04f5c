#pragma once
// What the database benchmarks start with: the settings kept in the scratch folder, a new database
// built there (embedded engine), and a connection to it.

#include "core/connection.h"
#include "db/databasebuilder.h"

#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace Ochronix::Bench {

/// Keeps the program's settings in the scratch folder, away from the user's.
inline void keepSettingsIn(const QTemporaryDir &dir)
{
    const QString settingsDir = dir.filePath(QStringLiteral("settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir);
}

/// The options for a new, empty database in the scratch folder; callers add demonstration data.
inline Db::BuildOptions databaseOptions(const QTemporaryDir &dir)
{
    Db::BuildOptions options;
    options.databaseName = dir.filePath(QStringLiteral("bench.fdb"));
    options.adminPassword = QStringLiteral("bench-admin");
    options.force = true;
    return options;
}

/// Opens the built database; false, with the reason on stderr, when it cannot.
inline bool open(Connection &db, const QString &databaseName)
{
    db.setDatabaseName(databaseName);
    db.setParams(buildConnectionParams(QStringLiteral("SYSDBA"), QString()));
    if (db.open())
        return true;
    std::fprintf(stderr, "cannot open the database: %s\n", qPrintable(db.lastError()));
    return false;
}

} // namespace Ochronix::Bench
