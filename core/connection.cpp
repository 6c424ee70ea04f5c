#include "connection.h"
#include "settingsstore.h"
#include "sqlliteral.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <ibase.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Ochronix {

DatabaseError::DatabaseError(const QString &message, int sqlCode)
    : std::runtime_error(message.toStdString())
    , m_sqlCode(sqlCode)
{ }

DatabaseError DatabaseError::lockTimeout()
{
    DatabaseError error(lockTimeoutText());
    error.m_lockTimeout = true;
    return error;
}

QString lockTimeoutText()
{
    return QStringLiteral("Inny użytkownik zapisuje właśnie ten sam rekord na innym stanowisku. "
                          "Nic nie zostało zapisane; spróbuj ponownie za chwilę.");
}

QString DatabaseError::message() const
{
    return QString::fromStdString(what());
}

namespace {
QString errorText(const QSqlError &error)
{
    const QString db = error.databaseText().trimmed();
    return db.isEmpty() ? error.text().trimmed() : db;
}
} // namespace

QString buildDatabaseName(const QString &server, const QString &path)
{
    return server.isEmpty() ? path : server + QLatin1Char(':') + path;
}

QStringList buildConnectionParams(const QString &userName, const QString &password)
{
    return {QStringLiteral("lc_ctype=win1250"), QStringLiteral("user_name=") + userName,
            QStringLiteral("password=") + password};
}

// --- lock-timeout watch ----------------------------------------------------------

// One thread per connection that cancels the running statement of the connection's attachment
// (fb_cancel_operation) when it is still running at its deadline. Arming and disarming are a
// lock and a notification, so watching every statement of a long import costs nothing to speak of.
class LockWatchdog
{
public:
    LockWatchdog()
        : m_thread([this] { run(); })
    { }
    ~LockWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    void arm(isc_db_handle handle, std::chrono::milliseconds timeout)
    {
        {
            std::lock_guard lock(m_mutex);
            m_handle = handle;
            m_deadline = std::chrono::steady_clock::now() + timeout;
            m_fired = false;
        }
        m_changed.notify_all();
    }

    /// Ends the watch; true when the statement was cancelled.
    bool disarm()
    {
        std::lock_guard lock(m_mutex);
        m_deadline.reset();
        return m_fired;
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (!m_deadline) {
                m_changed.wait(lock);
                continue;
            }
            if (m_changed.wait_until(lock, *m_deadline) == std::cv_status::timeout && m_deadline
                && std::chrono::steady_clock::now() >= *m_deadline) {
                ISC_STATUS_ARRAY status{};
                isc_db_handle handle = m_handle;
                fb_cancel_operation(status, &handle, fb_cancel_raise);
                m_fired = true;
                m_deadline.reset();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    isc_db_handle m_handle = 0;
    bool m_fired = false;
    bool m_stop = false;
    std::thread m_thread;
};

Connection::Connection(const QString &connectionName)
    : m_connectionName(connectionName)
    , m_params{QStringLiteral("lc_ctype=win1250")}
{
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
}

Connection::~Connection()
{
    delete m_watchdog;
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Connection::setDatabaseName(const QString &name)
{
    m_databaseName = name;
}

void Connection::setParams(const QStringList &params)
{
    m_params = params;
}

QString Connection::param(const QString &name) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString &line : m_params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

void Connection::configureFromSettings()
{
    setParams(buildConnectionParams(SettingsStore::string(Settings::DBUserName),
                                    SettingsStore::string(Settings::DBPassword)));
    setDatabaseName(
        buildDatabaseName(SettingsStore::string(Settings::DBServer), SettingsStore::string(Settings::DBPath)));
}

bool Connection::open()
{
    QSqlDatabase db = database();
    if (db.isOpen())
        return true;
    db.setDatabaseName(m_databaseName);
    db.setUserName(param(QStringLiteral("user_name")));
    db.setPassword(param(QStringLiteral("password")));
    const QString charset = param(QStringLiteral("lc_ctype"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=")
                         + (charset.isEmpty() ? QStringLiteral("WIN1250") : charset.toUpper()));
    if (!db.open()) {
        m_lastError = errorText(db.lastError());
        // The driver keeps the password; do not leave it behind in a closed connection.
        db.setPassword(QString());
        return false;
    }
    m_lastError.clear();
    m_lockTimeout = SettingsStore::integer(Settings::LockTimeout);
    return true;
}

void Connection::setSessionAccount(const QString &account)
{
    QSqlQuery q = execSql(*this,
                          QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'OCHRONIX_KONTO', :KONTO) FROM "
                                         "RDB$DATABASE"),
                          {{"KONTO", account.isEmpty() ? QVariant() : QVariant(account)}});
    q.next(); // the function runs when its row is fetched
}

void Connection::close()
{
    QSqlDatabase db = database();
    if (db.isOpen())
        db.close();
    m_transactionDepth = 0;
}

bool Connection::isConnected() const
{
    return database().isOpen();
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QStringList Connection::attachedUsers() const
{
    QSqlQuery q =
        execSql(*this,
                QStringLiteral(
                    "SELECT TRIM(MON$USER) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 ORDER BY MON$ATTACHMENT_ID"));
    QStringList users;
    while (q.next())
        users << q.value(0).toString();
    return users;
}

int Connection::nextKey(const QString &table) const
{
    // Table names come from the program, never from input; keep them to identifier characters anyway.
    for (QChar c : table)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            throw DatabaseError(QStringLiteral("Nieprawidłowa nazwa tabeli: %1").arg(table));
    QSqlQuery q = execSql(*this, QStringLiteral("SELECT GEN_ID(GEN_ID_%1,1) FROM RDB$DATABASE").arg(table));
    if (!q.next())
        throw DatabaseError(QStringLiteral("Nie można pobrać klucza dla tabeli %1").arg(table));
    return q.value(0).toInt();
}

QSqlQuery execSql(const Connection &connection, const QString &sql, SqlParams params)
{
    NamedParams named;
    for (const auto &[name, value] : params)
        named.append({QLatin1String(name), value});
    return connection.runWatched(sql, named);
}

QString inlineNullParameters(const QString &sql, const QStringList &nullNames)
{
    if (nullNames.isEmpty())
        return sql;
    return replacePlaceholders(sql, [&nullNames](const QString &name) -> std::optional<QString> {
        if (nullNames.contains(name, Qt::CaseInsensitive))
            return QStringLiteral("NULL");
        return std::nullopt;
    });
}

namespace {
// The driver cannot mark a parameter of a NOT NULL column as null and would store 0 or an
// empty text instead; a NULL literal lets the database refuse it with its own message.
QSqlQuery runStatement(const QSqlDatabase &db, const QString &sql, const NamedParams &params)
{
    QStringList nullNames;
    for (const auto &[name, value] : params)
        if (value.isNull())
            nullNames << name;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(inlineNullParameters(sql, nullNames)))
        throw DatabaseError(errorText(q.lastError()), q.lastError().nativeErrorCode().toInt());
    for (const auto &[name, value] : params)
        if (!value.isNull())
            q.bindValue(QLatin1Char(':') + name, value);
    if (!q.exec())
        throw DatabaseError(errorText(q.lastError()), q.lastError().nativeErrorCode().toInt());
    return q;
}
} // namespace

QSqlQuery execSql(const QSqlDatabase &db, const QString &sql, SqlParams params)
{
    NamedParams named;
    for (const auto &[name, value] : params)
        named.append({QLatin1String(name), value});
    return runStatement(db, sql, named);
}

QSqlQuery execSqlNamed(const Connection &connection, const QString &sql, const NamedParams &params)
{
    return connection.runWatched(sql, params);
}

namespace {
// A statement that can wait for another transaction's row: anything inside a save transaction
// (its reads may lock), and every statement but a plain SELECT.
bool canWaitForLocks(const Connection &connection, const QString &sql)
{
    if (connection.inTransaction())
        return true;
    const QString head = sql.trimmed().left(6);
    return head.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0
        || sql.contains(QLatin1String("WITH LOCK"), Qt::CaseInsensitive);
}
} // namespace

bool Connection::armWatch() const
{
    if (m_lockTimeout <= 0)
        return false;
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    // The driver hands out its attachment handle (registered as "isc_db_handle", an integer).
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(isc_db_handle)))
        return false;
    auto *self = const_cast<Connection *>(this);
    if (!self->m_watchdog)
        self->m_watchdog = new LockWatchdog;
    m_watchdog->arm(*static_cast<const isc_db_handle *>(handle.constData()), std::chrono::seconds(m_lockTimeout));
    return true;
}

bool Connection::disarmWatch(bool succeeded) const
{
    if (!m_watchdog->disarm())
        return false;
    if (succeeded) {
        // Cancelled just as it finished: clear the request so that it does not hit the next statement.
        isc_db_handle h = *static_cast<const isc_db_handle *>(database().driver()->handle().constData());
        ISC_STATUS_ARRAY status{};
        fb_cancel_operation(status, &h, fb_cancel_disable);
        fb_cancel_operation(status, &h, fb_cancel_enable);
    }
    return true;
}

QSqlQuery Connection::runWatched(const QString &sql, const NamedParams &params) const
{
    if (!canWaitForLocks(*this, sql) || !armWatch())
        return runStatement(database(), sql, params);
    try {
        QSqlQuery q = runStatement(database(), sql, params);
        disarmWatch(true);
        return q;
    } catch (const DatabaseError &) {
        if (disarmWatch(false))
            throw DatabaseError::lockTimeout();
        throw;
    }
}

bool Connection::nextWatched(QSqlQuery &query) const
{
    const bool watched = armWatch();
    const bool found = query.next();
    const QSqlError error = query.lastError();
    const bool failed = !found && error.isValid();
    if (watched && disarmWatch(!failed) && failed)
        throw DatabaseError::lockTimeout();
    if (failed)
        throw DatabaseError(errorText(error), error.nativeErrorCode().toInt());
    return found;
}

QVariant singleValue(const Connection &connection, const QString &table, const QString &column,
                     const QString &keyColumn, const QVariant &value)
{
    QSqlQuery q =
        execSql(connection, QStringLiteral("SELECT %1 FROM %2 WHERE %3=:FIELD_VALUE").arg(column, table, keyColumn),
                {{"FIELD_VALUE", value}});
    return q.next() ? q.value(0) : QVariant();
}

QByteArray blobFromText(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

QString blobText(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

// --- Transaction -----------------------------------------------------------------

Transaction::Transaction(Connection &connection)
    : m_connection(connection)
{
    m_outer = connection.m_transactionDepth == 0;
    if (m_outer) {
        connection.m_rollbackOnly = false;
        QSqlDatabase db = connection.database();
        if (!db.transaction())
            throw DatabaseError(errorText(db.lastError()));
    }
    ++connection.m_transactionDepth;
}

Transaction::~Transaction()
{
    if (!m_done)
        rollback();
}

void Transaction::commit()
{
    if (m_done)
        return;
    m_done = true;
    --m_connection.m_transactionDepth;
    if (!m_outer)
        return;
    QSqlDatabase db = m_connection.database();
    if (m_connection.m_rollbackOnly) {
        db.rollback();
        throw DatabaseError(
            QStringLiteral("Transakcja została wycofana, ponieważ jedna z jej części nie powiodła się."));
    }
    if (!db.commit()) {
        const QString message = errorText(db.lastError());
        db.rollback();
        throw DatabaseError(message);
    }
}

void Transaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    --m_connection.m_transactionDepth;
    if (m_outer)
        m_connection.database().rollback();
    else
        m_connection.m_rollbackOnly = true;
}

} // namespace Ochronix
