#include "formats.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Ochronix::Format {

namespace {
const QLocale &polish()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Polish, QLocale::Poland);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}
} // namespace

QString dateFormat()
{
    return QStringLiteral("dd.MM.yyyy");
}

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(dateFormat()) : QString();
}

QString dateTimeText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    if (dateTime.time() == QTime(0, 0))
        return dateText(dateTime.date());
    return dateTime.toString(dateFormat() + QStringLiteral(" hh:mm:ss"));
}

int fullYear(int twoDigits, const QDate &today)
{
    const int base = today.year() - 80;
    int year = base - base % 100 + twoDigits;
    if (year < base)
        year += 100;
    return year;
}

QDate parseDate(const QString &text, const QDate &today)
{
    QString t = text;
    t.remove(QLatin1Char('_'));
    t.remove(QLatin1Char(' '));
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})[./-](\\d{1,2})[./-](\\d{4}|\\d{2})$"));
    static const QRegularExpression ymd(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    QRegularExpressionMatch m = dmy.match(t);
    if (m.hasMatch()) {
        const QString year = m.captured(3);
        return QDate(year.size() == 2 ? fullYear(year.toInt(), today) : year.toInt(), m.captured(2).toInt(),
                     m.captured(1).toInt());
    }
    m = ymd.match(t);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    m = digits.match(t);
    if (m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return {};
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return polish().toString(value);
    if (value == 0)
        return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(14 - magnitude, 0, 330);
    QString text = polish().toString(value, 'f', decimals);
    if (text.contains(QLatin1Char(','))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(',')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

double parseNumber(const QString &text, bool *ok)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool converted = false;
    const double value = t.isEmpty() ? 0.0 : QLocale::c().toDouble(t, &converted);
    if (ok)
        *ok = converted;
    return converted ? value : 0.0;
}

QString valueText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QDateTime:
        return dateTimeText(value.toDateTime());
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

} // namespace Ochronix::Format
