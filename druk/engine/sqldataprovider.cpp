#include "sqldataprovider.h"
#include "reporterror.h"

#include "core/connection.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Ochronix::Druk {

namespace {

QString connectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("druk-%1-%2").arg(quintptr(&counter)).arg(counter.fetchAndAddRelaxed(1));
}

QString errorText(const QSqlError &error)
{
    const QString db = error.databaseText().trimmed();
    return db.isEmpty() ? error.text().trimmed() : db;
}

QString cacheKey(const QString &sql, const ParamValues &params)
{
    QString key = sql;
    for (const auto &[name, value] : params)
        key += QLatin1Char('\x1f') + name + QLatin1Char('=') + QString::fromLatin1(value.typeName()) + QLatin1Char(':')
            + value.toString();
    return key;
}

} // namespace

SqlDataProvider::SqlDataProvider(DatabaseSettings settings)
    : m_settings(std::move(settings))
{ }

SqlDataProvider::~SqlDataProvider()
{
    if (m_connection && m_connection->isConnected())
        m_connection->database().rollback(); // the job only reads
}

Connection &SqlDataProvider::connection()
{
    if (m_connection)
        return *m_connection;
    auto connection = std::make_unique<Connection>(connectionName());
    connection->setDatabaseName(m_settings.databaseName);
    connection->setParams(m_settings.params);
    if (!connection->open())
        throw ReportError(QStringLiteral("Nie można połączyć się z bazą danych „%1”:\n%2")
                              .arg(m_settings.databaseName, connection->lastError()));
    // One snapshot for all datasets of the job; nothing the job runs is ever committed.
    QSqlDatabase db = connection->database();
    if (!db.transaction())
        throw ReportError(QStringLiteral("Nie można rozpocząć transakcji: %1").arg(errorText(db.lastError())));
    m_connection = std::move(connection);
    return *m_connection;
}

std::unique_ptr<DataSource> SqlDataProvider::open(const DatasetDef &def, const QString &sql, const ParamValues &params)
{
    if (sql.trimmed().isEmpty())
        throw ReportError(QStringLiteral("Zbiór danych „%1” nie ma zapytania SQL.").arg(def.name));
    const QString key = cacheKey(sql, params);
    if (auto cached = m_cache.value(key))
        return std::make_unique<TableCursor>(cached);

    auto fail = [&](const QSqlError &error) -> ReportError {
        return ReportError(QStringLiteral("Błąd zapytania zbioru danych „%1”:\n%2").arg(def.name, errorText(error)));
    };
    auto table = std::make_shared<DataTable>();
    {
        QSqlQuery q(connection().database());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw fail(q.lastError());
        for (const auto &[name, value] : params)
            q.bindValue(QLatin1Char(':') + name, value);
        if (!q.exec())
            throw fail(q.lastError());
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i)
            table->columns << record.fieldName(i);
        while (q.next()) {
            QVariantList row;
            row.reserve(record.count());
            for (int i = 0; i < record.count(); ++i)
                row << q.value(i);
            table->rows << row;
        }
        if (q.lastError().isValid())
            throw fail(q.lastError());
    }
    m_cache.insert(key, table);
    return std::make_unique<TableCursor>(table);
}

} // namespace Ochronix::Druk
