#pragma once
// The program's one Firebird connection (QtSql QIBASE driver, character set WIN1250),
// the save-transaction guard and the few statement helpers every window uses.
// How the four transaction kinds map onto QtSql is written down in docs/transactions.md.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace Ochronix {

/// A failed database operation; message() is the database's own text.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &message, int sqlCode = 0);
    /// A statement that waited longer than the connection's lock timeout for a row another
    /// transaction holds (see Connection::setLockTimeout).
    static DatabaseError lockTimeout();
    QString message() const;
    /// The database's SQL error code (-913 for a conflict with a concurrent transaction);
    /// 0 when the failure did not come from the database.
    int sqlCode() const { return m_sqlCode; }
    /// A write or lock that collided with another transaction's change of the same row.
    bool isConcurrentUpdate() const { return m_sqlCode == -913; }
    /// The statement gave up waiting for a row another workstation is saving.
    bool isLockTimeout() const { return m_lockTimeout; }

private:
    int m_sqlCode = 0;
    bool m_lockTimeout = false;
};

/// The database name: "server:path" for a server, the plain path for a local file.
QString buildDatabaseName(const QString &server, const QString &path);
/// The three parameter lines: character set, user name and password, in this order.
QStringList buildConnectionParams(const QString &userName, const QString &password);

class LockWatchdog;
class Connection;
using SqlParams = std::initializer_list<std::pair<const char *, QVariant>>;
using NamedParams = QList<std::pair<QString, QVariant>>;
QSqlQuery execSql(const Connection &connection, const QString &sql, SqlParams params);
QSqlQuery execSqlNamed(const Connection &connection, const QString &sql, const NamedParams &params);

/// The text shown when a save gave up waiting for another workstation.
QString lockTimeoutText();

class Connection
{
public:
    explicit Connection(const QString &connectionName = QStringLiteral("ochronix"));
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    void setDatabaseName(const QString &name);
    QString databaseName() const { return m_databaseName; }
    void setParams(const QStringList &params);
    QStringList params() const { return m_params; }
    /// The value of one parameter line ("user_name", "password", "lc_ctype").
    QString param(const QString &name) const;
    int dialect() const { return 3; }

    /// Database name and parameters from the settings store.
    void configureFromSettings();

    /// Opens the connection; does nothing when already open. False with lastError() on failure.
    bool open();
    void close();
    bool isConnected() const;
    QString lastError() const { return m_lastError; }

    QSqlDatabase database() const;
    QString connectionName() const { return m_connectionName; }

    /// User names of the user attachments of the database (the engine's own are not counted).
    QStringList attachedUsers() const;

    /// Draws the next key of a table from its generator ("GEN_ID_" + table).
    int nextKey(const QString &table) const;

    /// Whether a save transaction is running on this connection.
    bool inTransaction() const { return m_transactionDepth > 0; }

    /// How long (seconds) a write may wait for a row another transaction holds; 0 waits without
    /// limit. Every statement inside a Transaction and every statement that is not a plain SELECT
    /// is watched: when it is still running after the timeout, it is cancelled and fails with
    /// DatabaseError::lockTimeout() (the guard then rolls everything back). The Qt driver offers
    /// no transaction parameter block, so the timeout is kept by the program, not by Firebird.
    /// Read from "LockTimeout" (settings, default 10) when the connection opens.
    void setLockTimeout(int seconds) { m_lockTimeout = seconds; }
    int lockTimeout() const { return m_lockTimeout; }

    /// Puts the program's account into the attachment's context (USER_SESSION, "OCHRONIX_KONTO"),
    /// where the history triggers read who made a change; an empty name clears it (the database
    /// user is then recorded). Throws DatabaseError.
    void setSessionAccount(const QString &account);

    /// query.next() under the lock-timeout watch: a SELECT ... WITH LOCK waits for the row while
    /// its row is fetched. Throws DatabaseError (lockTimeout() after the timeout).
    bool nextWatched(QSqlQuery &query) const;

private:
    friend class LockWatchdog;
    friend QSqlQuery execSqlNamed(const Connection &, const QString &, const NamedParams &);
    friend QSqlQuery execSql(const Connection &, const QString &, SqlParams);
    /// Runs a statement under the lock-timeout watch (see setLockTimeout).
    QSqlQuery runWatched(const QString &sql, const NamedParams &params) const;
    bool armWatch() const;
    /// Ends the watch; true when it cancelled the statement.
    bool disarmWatch(bool succeeded) const;
    int m_lockTimeout = 10;
    LockWatchdog *m_watchdog = nullptr;
    friend class Transaction;
    QString m_connectionName;
    QString m_databaseName;
    QStringList m_params;
    QString m_lastError;
    int m_transactionDepth = 0;
    bool m_rollbackOnly = false; // an inner guard rolled back: the outer one may not commit
};

/// A save transaction: begins on construction, rolls back on destruction unless committed.
/// A guard created while another is active joins it and leaves commit to the outer guard.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();

private:
    Connection &m_connection;
    bool m_outer = false;
    bool m_done = false;
};

/// Prepares and runs a statement with named parameters (":NAME"); throws DatabaseError.
/// Null values are written into the statement as NULL literals (see inlineNullParameters).
QSqlQuery execSql(const Connection &connection, const QString &sql, SqlParams params = {});
QSqlQuery execSql(const QSqlDatabase &db, const QString &sql, SqlParams params = {});

/// The statement with every placeholder of the named parameters replaced by NULL (outside
/// literals and quoted names). Use it wherever null values are bound: the driver stores 0 or an
/// empty text for a null bound to a NOT NULL column instead of failing.
QString inlineNullParameters(const QString &sql, const QStringList &nullNames);

/// execSql for statements a window builds itself, whose parameter names are known only at run time.
QSqlQuery execSqlNamed(const Connection &connection, const QString &sql, const NamedParams &params);

// Statement texts with values written as SQL literals: core/sqlliteral.h.

/// One column of the first row where keyColumn equals :FIELD_VALUE; an invalid QVariant when
/// there is no row (read as 0 by callers that want a key).
QVariant singleValue(const Connection &connection, const QString &table, const QString &column,
                     const QString &keyColumn, const QVariant &value);

/// Text BLOBs (BLOB SUB_TYPE TEXT) travel as bytes in the attachment's character set. QtSql's
/// Firebird driver attaches with UTF8 whatever lc_ctype says, and the server converts to and
/// from the columns' WIN1250; so a text BLOB is bound as UTF-8 bytes (blobFromText, never a
/// null array: an empty text stays an empty text) and read back from UTF-8 (blobText).
QByteArray blobFromText(const QString &text);
QString blobText(const QVariant &value);

} // namespace Ochronix
