#include "connection.h"
#include "settingsstore.h"
#include "sqlliteral.h"

#include <QSqlError>
#include <QSqlRecord>

namespace Ochronix {

DatabaseError::DatabaseError(const QString &message, int sqlCode)
    : std::runtime_error(message.toStdString())
    , m_sqlCode(sqlCode)
{ }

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

Connection::Connection(const QString &connectionName)
    : m_connectionName(connectionName)
    , m_params{QStringLiteral("lc_ctype=win1250")}
{
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
}

Connection::~Connection()
{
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
    return true;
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
    return execSql(connection.database(), sql, params);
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
    return runStatement(connection.database(), sql, params);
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
