#pragma once
// Backup and restore through the Firebird services API (libfbclient).
//
// The service connection is derived from the program's connection: its database name
// "server:path" names a server (network protocol, service "server:service_mgr"), a plain path
// (or a one-letter drive "C:\...") a local database (local protocol, service "service_mgr");
// only the user name and password of the connection's parameters are passed.
//
// The services run verbosely; every line of their output goes to the line handler while they
// run. A failure throws DatabaseError with the engine's message. The calls block until the
// service has finished, so the windows run them in a worker thread.

#include <QString>

#include <functional>

namespace Ochronix {

class Connection;

struct ServiceTarget
{
    /// Server name ("host" or "host/port"); empty for a local database.
    QString server;
    /// The database path, on the server's machine for a server.
    QString databasePath;

    bool remote() const { return !server.isEmpty(); }
    /// "service_mgr" or "server:service_mgr".
    QString serviceName() const;
    /// The name a database of the same server is attached with ("server:path" or "path").
    QString databaseName(const QString &path) const;

    /// Splits a connection's database name.
    static ServiceTarget fromDatabaseName(const QString &databaseName);
};

class FirebirdService
{
public:
    using LineHandler = std::function<void(const QString &line)>;

    FirebirdService(const ServiceTarget &target, const QString &userName, const QString &password);
    /// For the program's connection (its database name, user name and password).
    explicit FirebirdService(const Connection &connection);

    const ServiceTarget &target() const { return m_target; }

    /// Backs the database up into a backup file.
    void backup(const QString &databasePath, const QString &backupFile, const LineHandler &lines) const;
    /// Restores a backup file into a database; replace allows overwriting an existing one.
    void restore(const QString &backupFile, const QString &databasePath, bool replace, const LineHandler &lines) const;
    /// Drops a database of the same server (or a local one).
    void dropDatabase(const QString &databasePath) const;

private:
    void run(const std::string &request, const LineHandler &lines) const;

    ServiceTarget m_target;
    QString m_userName;
    QString m_password;
};

} // namespace Ochronix
