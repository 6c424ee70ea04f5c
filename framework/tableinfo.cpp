#include "tableinfo.h"
#include "formats.h"

#include "core/connection.h"

#include <QDateTime>
#include <QRegularExpression>

namespace Ochronix {

int ColumnInfo::displayWidth() const
{
    switch (type) {
    case Type::Text:
        return length;
    case Type::Integer:
        return (digits > 0 ? digits : 18) + 1;
    case Type::Decimal:
        return (digits > 0 ? digits : 18) + 2;
    case Type::Float:
        return 24;
    case Type::Timestamp:
        return 19;
    case Type::TextBlob:
    case Type::BinaryBlob:
        return 0;
    case Type::Date:
    case Type::Time:
    case Type::Boolean:
    case Type::Other:
        break;
    }
    return 10;
}

void checkIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!identifier.match(name).hasMatch())
        throw DatabaseError(QStringLiteral("Nieprawidłowa nazwa tabeli lub kolumny: \"%1\".").arg(name));
}

TableInfo TableInfo::read(const Connection &connection, const QString &table)
{
    checkIdentifier(table);
    QSqlQuery q = execSql(
        connection,
        QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), "
                       "COALESCE(F.RDB$CHARACTER_LENGTH, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
                       "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), COALESCE(F.RDB$FIELD_PRECISION, 0) "
                       "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                       "WHERE RF.RDB$RELATION_NAME = :RELATION ORDER BY RF.RDB$FIELD_POSITION"),
        {{"RELATION", table.toUpper()}});
    TableInfo info;
    info.m_table = table;
    while (q.next()) {
        ColumnInfo c;
        c.name = q.value(0).toString();
        const int type = q.value(1).toInt();
        const int subType = q.value(2).toInt();
        c.length = q.value(3).toInt();
        c.scale = -q.value(4).toInt();
        c.notNull = q.value(5).toInt() != 0;
        c.digits = q.value(6).toInt();
        switch (type) {
        case 7:
        case 8:
        case 16: // SMALLINT, INTEGER, BIGINT; NUMERIC/DECIMAL when scaled
            c.type = c.scale > 0 ? ColumnInfo::Type::Decimal : ColumnInfo::Type::Integer;
            if (c.digits == 0 && c.type == ColumnInfo::Type::Integer)
                c.digits = type == 7 ? 5 : type == 8 ? 10 : 19;
            break;
        case 10:
        case 27:
            c.type = ColumnInfo::Type::Float;
            break;
        case 12:
            c.type = ColumnInfo::Type::Date;
            break;
        case 13:
            c.type = ColumnInfo::Type::Time;
            break;
        case 35:
            c.type = ColumnInfo::Type::Timestamp;
            break;
        case 14:
        case 37:
            c.type = ColumnInfo::Type::Text;
            break;
        case 261:
            c.type = subType == 1 ? ColumnInfo::Type::TextBlob : ColumnInfo::Type::BinaryBlob;
            break;
        case 23:
            c.type = ColumnInfo::Type::Boolean;
            break;
        default:
            c.type = ColumnInfo::Type::Other;
            break;
        }
        info.m_columns.append(c);
    }
    if (info.m_columns.isEmpty())
        throw DatabaseError(QStringLiteral("Tabela %1 nie istnieje w bazie danych.").arg(table));
    return info;
}

const ColumnInfo *TableInfo::find(const QString &name) const
{
    for (const ColumnInfo &c : m_columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const ColumnInfo &TableInfo::column(const QString &name) const
{
    const ColumnInfo *c = find(name);
    if (!c)
        throw DatabaseError(QStringLiteral("Tabela %1 nie ma kolumny %2.").arg(m_table, name));
    return *c;
}

namespace {
[[noreturn]] void conversionError(const QString &text)
{
    throw DatabaseError(QStringLiteral("conversion error from string \"%1\"").arg(text));
}

QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    const int blank = t.indexOf(QLatin1Char(' '));
    const QDate date = Format::parseDate(blank < 0 ? t : t.left(blank));
    if (!date.isValid())
        return {};
    if (blank < 0)
        return QDateTime(date, QTime(0, 0));
    const QString timeText = t.mid(blank + 1).trimmed();
    QTime time = QTime::fromString(timeText, QStringLiteral("H:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(timeText, QStringLiteral("H:mm"));
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}
} // namespace

QVariant TableInfo::parameter(const QString &name, const QVariant &value) const
{
    const ColumnInfo &c = column(name);
    if (!value.isValid() || value.isNull()) {
        if (c.notNull)
            throw DatabaseError(QStringLiteral("validation error for column \"%1\".\"%2\", value \"*** null ***\"")
                                    .arg(m_table, c.name));
        return QVariant();
    }
    const bool isText = value.typeId() == QMetaType::QString;
    const QString text = isText ? value.toString() : Format::valueText(value);
    switch (c.type) {
    case ColumnInfo::Type::Integer: {
        if (!isText)
            return value.toLongLong();
        bool ok = false;
        const qlonglong v = text.trimmed().toLongLong(&ok);
        if (!ok)
            conversionError(text);
        return v;
    }
    case ColumnInfo::Type::Decimal:
    case ColumnInfo::Type::Float: {
        if (!isText)
            return value.toDouble();
        bool ok = false;
        const double v = Format::parseNumber(text, &ok);
        if (!ok)
            conversionError(text);
        return v;
    }
    case ColumnInfo::Type::Date: {
        if (value.typeId() == QMetaType::QDate)
            return value;
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().date();
        const QDate d = Format::parseDate(text);
        if (!d.isValid())
            conversionError(text);
        return d;
    }
    case ColumnInfo::Type::Timestamp: {
        if (value.typeId() == QMetaType::QDateTime)
            return value;
        if (value.typeId() == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        const QDateTime dt = parseDateTime(text);
        if (!dt.isValid())
            conversionError(text);
        return dt;
    }
    case ColumnInfo::Type::Time: {
        if (value.typeId() == QMetaType::QTime)
            return value;
        QTime t = QTime::fromString(text.trimmed(), QStringLiteral("H:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
        if (!t.isValid())
            conversionError(text);
        return t;
    }
    case ColumnInfo::Type::TextBlob:
        return blobFromText(text);
    case ColumnInfo::Type::BinaryBlob:
        return value.toByteArray();
    case ColumnInfo::Type::Boolean:
        return value.toBool();
    case ColumnInfo::Type::Text:
    case ColumnInfo::Type::Other:
        break;
    }
    return text;
}

} // namespace Ochronix
