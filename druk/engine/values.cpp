#include "values.h"
#include "reporterror.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace Ochronix::Druk {

bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

bool isIntegral(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isNumeric(const QVariant &v)
{
    return isIntegral(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float
        || v.typeId() == QMetaType::Bool;
}

bool isDate(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

QString numberText(double v)
{
    if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    QString s = QString::number(v, 'f', 10);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString displayText(const QVariant &value)
{
    if (isNull(value))
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Tak") : QStringLiteral("Nie");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
        return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    }
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm"));
    case QMetaType::QByteArray: {
        // Text BLOBs arrive as bytes in the connection's character set: UTF-8 or WIN1250.
        const QByteArray bytes = value.toByteArray();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
        QStringDecoder cp1250("windows-1250");
        return cp1250.isValid() ? cp1250(bytes) : QString::fromLatin1(bytes);
    }
    default:
        if (isIntegral(value))
            return QString::number(value.toLongLong());
        return value.toString();
    }
}

double toNumber(const QVariant &value, bool *ok)
{
    if (ok)
        *ok = true;
    if (isNull(value))
        return 0;
    if (isNumeric(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        QString s = value.toString().trimmed();
        if (s.isEmpty())
            return 0;
        s.remove(QLatin1Char(' ')).remove(QChar(0xA0)).replace(QLatin1Char(','), QLatin1Char('.'));
        bool good = false;
        const double d = s.toDouble(&good);
        if (good)
            return d;
    }
    if (ok)
        *ok = false;
    return 0;
}

qint64 checkedInteger(double value, const QString &operation)
{
    // 2^63 is exactly representable; every double below it in magnitude fits.
    if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0)
        throw ReportError(QStringLiteral("Wynik działania „%1” wykracza poza zakres liczb.").arg(operation));
    return qint64(std::trunc(value));
}

int clampedInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(
        qBound(double(std::numeric_limits<int>::min()), std::trunc(value), double(std::numeric_limits<int>::max())));
}

bool toBool(const QVariant &value)
{
    if (isNull(value))
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString().trimmed().toLower();
        if (s == QLatin1String("t") || s == QLatin1String("tak") || s == QLatin1String("true")
            || s == QLatin1String("y"))
            return true;
        bool ok = false;
        const double d = toNumber(value, &ok);
        return ok && d != 0;
    }
    if (isNumeric(value))
        return value.toDouble() != 0;
    return value.toBool();
}

QDateTime toDateTime(const QVariant &value)
{
    if (isNull(value))
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString().trimmed();
        for (const char *f :
             {"yyyy-MM-dd", "dd.MM.yyyy", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-ddThh:mm:ss", "dd.MM.yyyy hh:mm"}) {
            const QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(f));
            if (dt.isValid())
                return dt;
        }
    }
    return {};
}

QString formatDateTime(const QString &format, const QDateTime &value)
{
    if (!value.isValid())
        return {};
    static const QLocale polish(QLocale::Polish, QLocale::Poland);
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool lastWasHour = false;
    int i = 0;
    const int n = format.size();
    auto run = [&](QChar c) {
        int k = i;
        while (k < n && format[k].toLower() == c)
            ++k;
        return k - i;
    };
    while (i < n) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        int len = 0;
        if (lc == QLatin1Char('y')) {
            len = run(lc);
            out += len <= 2 ? QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'))
                            : QString::number(d.year());
            lastWasHour = false;
        } else if (lc == QLatin1Char('m')) {
            len = run(lc);
            if (lastWasHour && len <= 2)
                out += len == 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'))
                                : QString::number(t.minute());
            else if (len >= 4)
                out += polish.monthName(d.month(), QLocale::LongFormat);
            else if (len == 3)
                out += polish.monthName(d.month(), QLocale::ShortFormat);
            else
                out += len == 2 ? QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'))
                                : QString::number(d.month());
            lastWasHour = false;
        } else if (lc == QLatin1Char('d')) {
            len = run(lc);
            if (len >= 4)
                out += polish.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (len == 3)
                out += polish.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else
                out += len == 2 ? QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')) : QString::number(d.day());
            lastWasHour = false;
        } else if (lc == QLatin1Char('h')) {
            len = run(lc);
            out += len >= 2 ? QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0')) : QString::number(t.hour());
            lastWasHour = true;
        } else if (lc == QLatin1Char('n')) {
            len = run(lc);
            out +=
                len >= 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) : QString::number(t.minute());
            lastWasHour = false;
        } else if (lc == QLatin1Char('s')) {
            len = run(lc);
            out +=
                len >= 2 ? QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0')) : QString::number(t.second());
            lastWasHour = false;
        } else {
            out += c;
            len = 1;
            if (!c.isSpace() && c != QLatin1Char(':'))
                lastWasHour = false;
        }
        i += len;
    }
    return out;
}

QString formatFloat(const QString &format, double value)
{
    auto isPattern = [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
    };
    int first = 0;
    while (first < format.size() && !isPattern(format[first]))
        ++first;
    int last = format.size() - 1;
    while (last >= first && !isPattern(format[last]))
        --last;
    if (first > last)
        return format;
    const QString prefix = format.left(first);
    const QString suffix = format.mid(last + 1);
    const QString core = format.mid(first, last - first + 1);
    const int point = core.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? core : core.left(point);
    const QString fracPart = point < 0 ? QString() : core.mid(point + 1);
    const bool grouping = intPart.contains(QLatin1Char(','));
    const int minDecimals = int(fracPart.count(QLatin1Char('0')));
    const int maxDecimals = int(fracPart.count(QLatin1Char('0')) + fracPart.count(QLatin1Char('#')));
    const int minInt = int(intPart.count(QLatin1Char('0')));

    QString digits = QString::number(std::abs(value), 'f', maxDecimals);
    QString ip = digits.section(QLatin1Char('.'), 0, 0);
    QString fp = digits.section(QLatin1Char('.'), 1, 1);
    while (fp.size() > minDecimals && fp.endsWith(QLatin1Char('0')))
        fp.chop(1);
    while (ip.size() < minInt)
        ip.prepend(QLatin1Char('0'));
    if (minInt == 0 && ip == QLatin1String("0"))
        ip.clear();
    if (grouping) {
        for (int k = int(ip.size()) - 3; k > 0; k -= 3)
            ip.insert(k, QLatin1Char(' '));
    }
    QString out = ip;
    if (!fp.isEmpty())
        out += QLatin1Char(',') + fp;
    const bool negative = value < 0 && (out.contains(QRegularExpression(QStringLiteral("[1-9]"))));
    return prefix + (negative ? QStringLiteral("-") : QString()) + out + suffix;
}

} // namespace Ochronix::Druk
