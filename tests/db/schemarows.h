#pragma once
// Inserts rows into any table of the schema, filling NOT NULL columns with plain values and
// NOT NULL foreign keys with new parent rows; used by the schema and demo-data tests.

#include "core/connection.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>

namespace Ochronix::Test {

class SchemaRows
{
public:
    explicit SchemaRows(const Connection &connection);

    /// User tables in name order.
    QStringList tables() const;
    /// The one-column primary key of a table.
    QString primaryKey(const QString &table) const { return m_primaryKey.value(table); }
    /// Whether the key is an integer filled from the table's generator.
    bool hasGeneratedKey(const QString &table) const;
    /// Inserts a row; a key column left out is NULL. Returns the row's key (for generated keys
    /// the generator's current value).
    QVariant insertRow(const QString &table, const QMap<QString, QVariant> &values = {});

private:
    struct Column
    {
        QString name;
        bool notNull;
        int type;
        bool hasDefault;
    };
    const Connection &m_connection;
    QMap<QString, QList<Column>> m_columns;
    QHash<QString, QString> m_primaryKey;
    QHash<QString, QString> m_foreignKey; // "TABLE.COLUMN" -> parent table
    int m_textKeys = 0;
};

/// Whether a statement fails with a database error.
bool fails(const Connection &connection, const QString &sql, SqlParams params = {});

} // namespace Ochronix::Test
