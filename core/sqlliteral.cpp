#include "sqlliteral.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace Ochronix {

namespace {
QString timeText(const QTime &time)
{
    return time.toString(time.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

QString quoted(QString text)
{
    text.remove(QChar(0)); // a statement text cannot carry it, and no column holds it
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}
} // namespace

QString sqlLiteral(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            throw DatabaseError(QStringLiteral("Wartości %1 nie można zapisać w zapytaniu.").arg(value.toString()));
        return QString::number(d, 'g', 17);
    }
    case QMetaType::QDate:
        if (!value.toDate().isValid())
            return QStringLiteral("NULL");
        return QStringLiteral("DATE '") + value.toDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
    case QMetaType::QTime:
        if (!value.toTime().isValid())
            return QStringLiteral("NULL");
        return QStringLiteral("TIME '") + timeText(value.toTime()) + QLatin1Char('\'');
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return QStringLiteral("NULL");
        return QStringLiteral("TIMESTAMP '") + dt.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
            + timeText(dt.time()) + QLatin1Char('\'');
    }
    case QMetaType::QByteArray:
        return QStringLiteral("X'") + QString::fromLatin1(value.toByteArray().toHex().toUpper()) + QLatin1Char('\'');
    default:
        return quoted(value.toString());
    }
}

QString replacePlaceholders(const QString &sql,
                            const std::function<std::optional<QString>(const QString &name)> &replacement)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) { // literal or quoted identifier: copy as is
            int j = i + 1;
            while (j < n && !(sql.at(j) == c && (j + 1 >= n || sql.at(j + 1) != c)))
                j += (sql.at(j) == c) ? 2 : 1;
            out += QStringView(sql).mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) { // comment to the end of the line
            int j = int(sql.indexOf(QLatin1Char('\n'), i));
            j = j < 0 ? n : j;
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) { // block comment
            int j = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            j = j < 0 ? n : j + 2;
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && isNameChar(sql.at(i + 1)) && (i == 0 || !isNameChar(sql.at(i - 1)))) {
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            if (const std::optional<QString> text = replacement(sql.mid(i + 1, j - i - 1))) {
                out += *text;
                i = j;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

QString inlineParameters(const QString &sql, const NamedParams &params)
{
    return replacePlaceholders(sql, [&params](const QString &name) -> std::optional<QString> {
        for (const auto &[paramName, value] : params)
            if (paramName.compare(name, Qt::CaseInsensitive) == 0)
                return sqlLiteral(value);
        throw DatabaseError(QStringLiteral("Brak wartości parametru :%1 zapytania.").arg(name));
    });
}

} // namespace Ochronix
