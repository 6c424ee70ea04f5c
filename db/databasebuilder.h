#pragma once
// Creation of an Ochronix database from the ordered scripts of db/schema and db/data.

#include <QString>
#include <QStringList>

#include <functional>

namespace Ochronix {
class Connection;
}

namespace Ochronix::Db {

struct BuildOptions
{
    QString databaseName; ///< a plain path (embedded engine) or "host:path" (server)
    QString user = QStringLiteral("SYSDBA");
    QString password; ///< needed for a server only
    QString adminPassword; ///< password of the program account "admin"
    bool force = false; ///< replace an existing local file
    bool demo = false; ///< add the demonstration data set
    int demoEmployees = 200; ///< employees of the demonstration data set
};

/// Thrown with a message for the user of the tool.
class BuildError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The embedded script names in order ("schema/..." before "data/...").
QStringList scriptNames();
/// The text of one embedded script.
QString scriptText(const QString &name);

/// Creates the database file, runs every script, gives every table with a single integer
/// primary key its generator and key trigger, and creates the account "admin".
void buildDatabase(const BuildOptions &options, const std::function<void(const QString &)> &progress = {});

/// Creates the generator "GEN_ID_" + table and a before-insert trigger filling a NULL key,
/// for every user table with a one-column integer primary key that lacks them.
void createKeyGenerators(const Connection &connection);

/// The tables whose inserts, changes and deletes are recorded in HISTORIA_ZMIAN: employees and
/// their employment, examinations and vaccinations, equipment issued, trainings, risk
/// assessments, accidents, diseases and the registers.
QStringList historyTables();

/// Creates (or brings up to date) the trigger "HZ_" + table of every table of historyTables()
/// that exists: it records each insert, update and delete with the table, key, account (the
/// program's from the attachment's context, else the database user), time and every changed
/// column's old and new value (BLOB columns are not recorded).
void createHistoryTriggers(const Connection &connection);

/// Brings an existing database up to what this program expects: the history table, key
/// generators and history triggers. Does nothing that is already there.
void upgradeDatabase(const BuildOptions &options, const std::function<void(const QString &)> &progress = {});

} // namespace Ochronix::Db
