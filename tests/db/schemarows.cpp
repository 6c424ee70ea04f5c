#include "schemarows.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>

namespace Ochronix::Test {

SchemaRows::SchemaRows(const Connection &connection)
    : m_connection(connection)
{
    QSqlQuery q = execSql(
        connection,
        QStringLiteral("SELECT TRIM(rf.RDB$RELATION_NAME), TRIM(rf.RDB$FIELD_NAME), COALESCE(rf.RDB$NULL_FLAG, "
                       "f.RDB$NULL_FLAG, 0), "
                       "f.RDB$FIELD_TYPE, IIF(rf.RDB$DEFAULT_SOURCE IS NULL AND f.RDB$DEFAULT_SOURCE IS NULL, 0, 1) "
                       "FROM RDB$RELATION_FIELDS rf JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME "
                       "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                       "WHERE r.RDB$SYSTEM_FLAG = 0 AND r.RDB$VIEW_BLR IS NULL ORDER BY 1, rf.RDB$FIELD_POSITION"));
    while (q.next())
        m_columns[q.value(0).toString()].append(
            {q.value(1).toString(), q.value(2).toInt() != 0, q.value(3).toInt(), q.value(4).toInt() != 0});
    q = execSql(connection,
                QStringLiteral(
                    "SELECT TRIM(rc.RDB$RELATION_NAME), TRIM(MIN(s.RDB$FIELD_NAME)) FROM RDB$RELATION_CONSTRAINTS rc "
                    "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
                    "WHERE rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' GROUP BY 1 HAVING COUNT(*) = 1"));
    while (q.next())
        m_primaryKey.insert(q.value(0).toString(), q.value(1).toString());
    q = execSql(connection,
                QStringLiteral("SELECT TRIM(rc.RDB$RELATION_NAME), TRIM(s.RDB$FIELD_NAME), TRIM(pk.RDB$RELATION_NAME) "
                               "FROM RDB$RELATION_CONSTRAINTS rc JOIN RDB$REF_CONSTRAINTS r ON r.RDB$CONSTRAINT_NAME = "
                               "rc.RDB$CONSTRAINT_NAME "
                               "JOIN RDB$RELATION_CONSTRAINTS pk ON pk.RDB$CONSTRAINT_NAME = r.RDB$CONST_NAME_UQ "
                               "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME WHERE "
                               "rc.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"));
    while (q.next())
        m_foreignKey.insert(q.value(0).toString() + QLatin1Char('.') + q.value(1).toString(), q.value(2).toString());
}

QStringList SchemaRows::tables() const
{
    return m_columns.keys();
}

bool SchemaRows::hasGeneratedKey(const QString &table) const
{
    const QString key = primaryKey(table);
    for (const Column &c : m_columns.value(table))
        if (c.name == key)
            return c.type == 7 || c.type == 8 || c.type == 16;
    return false;
}

QVariant SchemaRows::insertRow(const QString &table, const QMap<QString, QVariant> &given)
{
    const QString key = primaryKey(table);
    const bool generated = hasGeneratedKey(table);
    QStringList names;
    QList<QVariant> values;
    QVariant keyValue;
    for (const Column &c : m_columns.value(table)) {
        QVariant v;
        if (given.contains(c.name)) {
            v = given.value(c.name);
        } else if (c.name == key && generated) {
            // Written as the literal NULL: a NULL bound to a NOT NULL column's parameter reaches
            // Firebird as 0 (the parameter has no null indicator).
            names << c.name;
            values << QStringLiteral("NULL");
            continue;
        } else if (c.notNull && !c.hasDefault) {
            const QString parent = m_foreignKey.value(table + QLatin1Char('.') + c.name);
            if (!parent.isEmpty())
                v = insertRow(parent);
            else if (c.type == 7 || c.type == 8 || c.type == 16)
                v = 1;
            else if (c.type == 10 || c.type == 27)
                v = 1.0;
            else if (c.type == 12)
                v = QDate(2024, 1, 15);
            else if (c.type == 13)
                v = QTime(8, 0);
            else if (c.type == 35)
                v = QDateTime(QDate(2024, 1, 15), QTime(8, 0));
            else // unique, for text keys and unique constraints
                v = QStringLiteral("x%1").arg(++m_textKeys);
        } else {
            continue;
        }
        if (c.name == key)
            keyValue = v;
        names << c.name;
        values << v;
    }
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks << (names[i] == key && generated && !given.contains(key) ? QStringLiteral("NULL")
                                                                       : QStringLiteral(":P%1").arg(i));
    QSqlQuery q(m_connection.database());
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
        throw DatabaseError(table + QStringLiteral(": cannot prepare"));
    for (int i = 0; i < values.size(); ++i)
        if (marks[i] != QLatin1String("NULL"))
            q.bindValue(marks[i], values[i]);
    if (!q.exec())
        throw DatabaseError(table + QStringLiteral(": ") + q.lastError().text());
    if (generated && !given.contains(key)) {
        QSqlQuery g = execSql(m_connection, QStringLiteral("SELECT GEN_ID(GEN_ID_%1, 0) FROM RDB$DATABASE").arg(table));
        g.next();
        return g.value(0);
    }
    return keyValue;
}

bool fails(const Connection &connection, const QString &sql, SqlParams params)
{
    try {
        execSql(connection, sql, params);
    } catch (const DatabaseError &) {
        return true;
    }
    return false;
}

} // namespace Ochronix::Test
