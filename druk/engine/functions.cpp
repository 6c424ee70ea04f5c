#include "functions.h"
#include "kwotaslownie.h"
#include "reporterror.h"
#include "values.h"

#include <QDateTime>
#include <QHash>

#include <cmath>
#include <limits>

namespace Ochronix::Druk {

namespace {

void needArgs(const QString &name, const QVariantList &args, int min, int max)
{
    if (args.size() < min || args.size() > max)
        throw ReportError(QStringLiteral("Funkcja %1 ma złą liczbę argumentów (%2).").arg(name).arg(args.size()));
}

const QHash<QString, Function> &table()
{
    static const QHash<QString, Function> table = [] {
        QHash<QString, Function> f;
        auto add = [&f](const char *name, int min, int max, std::function<QVariant(const QVariantList &)> fn) {
            const QString n = QString::fromLatin1(name);
            f.insert(n, [n, min, max, fn](const QVariantList &a) {
                needArgs(n, a, min, max);
                return fn(a);
            });
        };
        add("KWOTASLOWNIE", 1, 1, [](const QVariantList &a) { return kwotaSlownie(toNumber(a[0])); });
        add("FORMATDATETIME", 2, 2,
            [](const QVariantList &a) { return formatDateTime(a[0].toString(), toDateTime(a[1])); });
        add("FORMATFLOAT", 2, 2, [](const QVariantList &a) {
            return isNull(a[1]) ? QString() : formatFloat(a[0].toString(), toNumber(a[1]));
        });
        add("DATETOSTR", 1, 1,
            [](const QVariantList &a) { return formatDateTime(QStringLiteral("dd.mm.yyyy"), toDateTime(a[0])); });
        add("TIMETOSTR", 1, 1,
            [](const QVariantList &a) { return formatDateTime(QStringLiteral("hh:nn"), toDateTime(a[0])); });
        add("DATETIMETOSTR", 1, 1,
            [](const QVariantList &a) { return formatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), toDateTime(a[0])); });
        add("NOW", 0, 0, [](const QVariantList &) { return QDateTime::currentDateTime(); });
        add("TODAY", 0, 0, [](const QVariantList &) { return QDate::currentDate(); });
        add("YEAROF", 1, 1, [](const QVariantList &a) { return toDateTime(a[0]).date().year(); });
        add("MONTHOF", 1, 1, [](const QVariantList &a) { return toDateTime(a[0]).date().month(); });
        add("DAYOF", 1, 1, [](const QVariantList &a) { return toDateTime(a[0]).date().day(); });
        add("UPPERCASE", 1, 1, [](const QVariantList &a) { return displayText(a[0]).toUpper(); });
        add("LOWERCASE", 1, 1, [](const QVariantList &a) { return displayText(a[0]).toLower(); });
        add("TRIM", 1, 1, [](const QVariantList &a) { return displayText(a[0]).trimmed(); });
        add("LENGTH", 1, 1, [](const QVariantList &a) { return qint64(displayText(a[0]).size()); });
        add("COPY", 2, 3, [](const QVariantList &a) {
            const QString s = displayText(a[0]);
            const int from = qMax(1, clampedInt(toNumber(a[1])));
            return a.size() == 3 ? s.mid(from - 1, qMax(0, clampedInt(toNumber(a[2])))) : s.mid(from - 1);
        });
        add("POS", 2, 2,
            [](const QVariantList &a) { return qint64(displayText(a[1]).indexOf(displayText(a[0])) + 1); });
        add("STR", 1, 1, [](const QVariantList &a) { return displayText(a[0]); });
        add("INTTOSTR", 1, 1, [](const QVariantList &a) {
            return QString::number(checkedInteger(toNumber(a[0]), QStringLiteral("INTTOSTR")));
        });
        add("FLOATTOSTR", 1, 1, [](const QVariantList &a) { return numberText(toNumber(a[0])); });
        add("STRTOFLOAT", 1, 1, [](const QVariantList &a) {
            bool ok = false;
            const double d = toNumber(a[0], &ok);
            if (!ok)
                throw ReportError(QStringLiteral("„%1” nie jest liczbą.").arg(displayText(a[0])));
            return d;
        });
        add("STRTOINT", 1, 1, [](const QVariantList &a) {
            bool ok = false;
            const double d = toNumber(a[0], &ok);
            if (!ok)
                throw ReportError(QStringLiteral("„%1” nie jest liczbą.").arg(displayText(a[0])));
            return checkedInteger(d, QStringLiteral("STRTOINT"));
        });
        add("ROUND", 1, 2, [](const QVariantList &a) {
            const int decimals = a.size() > 1 ? qBound(-18, clampedInt(toNumber(a[1])), 18) : 0;
            const double scale = std::pow(10.0, decimals);
            const double r = std::round(toNumber(a[0]) * scale) / scale;
            return decimals <= 0 ? QVariant(checkedInteger(r, QStringLiteral("ROUND"))) : QVariant(r);
        });
        add("TRUNC", 1, 1,
            [](const QVariantList &a) { return checkedInteger(toNumber(a[0]), QStringLiteral("TRUNC")); });
        add("ABS", 1, 1, [](const QVariantList &a) {
            if (!isIntegral(a[0]))
                return QVariant(std::abs(toNumber(a[0])));
            const qint64 v = a[0].toLongLong();
            if (v == std::numeric_limits<qint64>::min())
                throw ReportError(QStringLiteral("Wynik działania „ABS” wykracza poza zakres liczb."));
            return QVariant(v < 0 ? -v : v);
        });
        add("ISNULL", 1, 1, [](const QVariantList &a) { return isNull(a[0]); });
        add("NVL", 2, 2, [](const QVariantList &a) { return isNull(a[0]) ? a[1] : a[0]; });
        f.insert(QStringLiteral("UPPER"), f.value(QStringLiteral("UPPERCASE")));
        f.insert(QStringLiteral("LOWER"), f.value(QStringLiteral("LOWERCASE")));
        f.insert(QStringLiteral("INT"), f.value(QStringLiteral("TRUNC")));
        return f;
    }();
    return table;
}

} // namespace

const Function *builtInFunction(const QString &upperName)
{
    const auto &functions = table();
    const auto it = functions.constFind(upperName);
    return it == functions.constEnd() ? nullptr : &*it;
}

QStringList builtInFunctionNames()
{
    QStringList names = table().keys();
    names.sort();
    return names;
}

} // namespace Ochronix::Druk
