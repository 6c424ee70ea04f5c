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

} // namespace Ochronix::Db
