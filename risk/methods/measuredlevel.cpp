#include "risk/methods/measuredlevel.h"

#include <QLocale>

#include <cmath>

namespace Ochronix::Risk {

namespace {

QString limitText(double nds)
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Polish, QLocale::Poland);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale.toString(nds, 'f', 2);
}

// The lines of a graded measurement by kind and level: prefix, unit, limit line (with %1 for the
// limit) and conclusion.
struct Wording
{
    const char *prefix;
    const char *unit;
    const char *limit;
    const char *conclusion;
};

const Wording *wordingOf(FactorKind kind, int level)
{
    static const Wording chemical[3] = {
        {" Ps = ", " mg/m3,", " NDS = %1 mg/m3,", " Ps < 0,5 NDS"},
        {"Ps = ", " mg/m3,", " NDS = %1 mg/m3,", " 0,5 NDS < Ps < NDS"},
        {" Ps = ", " mg/m3,", " NDS = %1 mg/m3,", " Ps > NDS"},
    };
    static const Wording respirable[3] = {
        {" Ps = ", " włókien w cm3,", " NDS = %1 włókien w cm3,", " Ps < 0,5 NDS"},
        {"Ps = ", " włókien w cm3,", " NDS = %1 włókien w cm3,", " 0,5 NDS < Ps < NDS"},
        {" Ps = ", " włókien w cm3,", " NDS = %1 włókien w cm3,", " Ps > NDS"},
    };
    static const Wording vibration[3] = {
        {" Wartość zmierzona = ", " m/s2,", " wartość dopuszczalna = %1 m/s2,",
         " Wartość zmierzona < 0,5 wartości dopuszczalnej"},
        {" Wartość zmierzona = ", " m/s2,", " wartość dopuszczalna %1 m/s2",
         " wartość zmierzona < wartości dopuszczalnej"},
        {" Wartość zmierzona = ", " m/s2,", " wartość dopuszczalna %1 m/s2",
         "Wartość zmierzona > wartości dopuszczalnej"},
    };
    switch (kind) {
    case FactorKind::Chemical:
    case FactorKind::TotalDust:
        return &chemical[level - 1];
    case FactorKind::RespirableDust:
        return &respirable[level - 1];
    case FactorKind::Vibration:
        return &vibration[level - 1];
    default:
        return nullptr;
    }
}

MeasuredRisk noiseRisk(const QString &typed, double lex)
{
    MeasuredRisk risk;
    QString conclusion;
    if (lex < 82) {
        risk.level = 1;
        conclusion = QStringLiteral(" Lex(8h) < 82 dB (0,5 NDN)");
    } else if (lex < 85) {
        risk.level = 2;
        conclusion = QStringLiteral(" 82 dB (0,5 NDN) < Lex(8h) < 85 dB (NDN)");
    } else {
        risk.level = 3;
        conclusion = QStringLiteral(" Lex(8h) > 85 dB (NDN)");
    }
    risk.lines = {QStringLiteral(" Lex(8h) = ") + typed + QStringLiteral(" dB,"), QStringLiteral(" NDN = 85 dB,"),
                  conclusion};
    return risk;
}

} // namespace

FactorKind factorKind(const QString &type)
{
    if (type == FactorType::Chemical)
        return FactorKind::Chemical;
    if (type == FactorType::Noise)
        return FactorKind::Noise;
    if (type == FactorType::Vibration)
        return FactorKind::Vibration;
    if (type == FactorType::Other)
        return FactorKind::Other;
    if (type.contains(QLatin1String("PYL_CALKOWITY")))
        return FactorKind::TotalDust;
    if (type.contains(QLatin1String("PYL_RESPRABILNY")))
        return FactorKind::RespirableDust;
    return FactorKind::Unknown;
}

QString dustPairingStamp(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

QString dustStampOf(const QString &type)
{
    for (const QString &code : {FactorType::TotalDust, FactorType::RespirableDust}) {
        const int at = type.indexOf(code);
        if (at >= 0)
            return type.mid(at + code.size(), 17);
    }
    return {};
}

QString badInputText()
{
    return QStringLiteral("Błąd wprowadzonych danych pomiarowych");
}

std::optional<double> parseTypedNumber(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.isEmpty() ? 0.0 : QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

MeasuredRisk RyzykoAnalizaPN(const QString &multiple, const QString &result, const QString &factorType)
{
    const std::optional<double> ps = parseTypedNumber(result);
    const std::optional<double> k = parseTypedNumber(multiple);
    // A limit needs a measured value and a multiple above 0: 0 or less gives none (or one of 0,
    // against which any measurement would count as above the limit).
    if (!ps || !k || *ps <= 0 || *k <= 0)
        return {std::nullopt, {badInputText()}, false};

    const FactorKind kind = factorKind(factorType);
    if (kind == FactorKind::Noise)
        return noiseRisk(result, *ps);

    const double nds = *ps / *k;
    MeasuredRisk risk;
    if (*ps >= nds)
        risk.level = 3;
    else if (*ps >= 0.5 * nds)
        risk.level = 2;
    else
        risk.level = 1;
    if (const Wording *w = wordingOf(kind, *risk.level))
        risk.lines = {QString::fromUtf8(w->prefix) + result + QString::fromUtf8(w->unit),
                      QString::fromUtf8(w->limit).arg(limitText(nds)), QString::fromUtf8(w->conclusion)};
    return risk;
}

const QStringList &otherLevelItems()
{
    static const QStringList items{QStringLiteral("małe"), QStringLiteral("średnie"), QStringLiteral("duże")};
    return items;
}

std::optional<int> otherFactorLevel(const QString &result)
{
    bool ok = false;
    const int level = result.trimmed().toInt(&ok);
    if (ok && level >= 1 && level <= 3)
        return level;
    return std::nullopt;
}

QStringList levelWords(int level)
{
    switch (level) {
    case 1:
        return {QStringLiteral("małe"), QStringLiteral("dopuszczalne")};
    case 2:
        return {QStringLiteral("średnie"), QStringLiteral("dopuszczalne")};
    case 3:
        return {QStringLiteral("duże"), QStringLiteral("niedopuszczalne")};
    default:
        return {};
    }
}

} // namespace Ochronix::Risk
