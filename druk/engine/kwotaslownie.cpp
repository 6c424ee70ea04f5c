#include "kwotaslownie.h"

#include <QStringList>

#include <cmath>

namespace Ochronix::Druk {

namespace {

const char *const units[] = {"", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"};
const char *const teens[] = {"dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
                             "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
const char *const tens[] = {"",
                            "dziesięć",
                            "dwadzieścia",
                            "trzydzieści",
                            "czterdzieści",
                            "pięćdziesiąt",
                            "sześćdziesiąt",
                            "siedemdziesiąt",
                            "osiemdziesiąt",
                            "dziewięćdziesiąt"};
const char *const hundreds[] = {"",        "sto",      "dwieście",  "trzysta",  "czterysta",
                                "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};

/// Words for 1..999.
void appendWords(QStringList &words, int n)
{
    if (n / 100 > 0)
        words << QString::fromUtf8(hundreds[n / 100]);
    const int r = n % 100;
    if (r >= 11 && r <= 19) {
        words << QString::fromUtf8(teens[r - 10]);
        return;
    }
    if (r / 10 > 0)
        words << QString::fromUtf8(tens[r / 10]);
    if (r % 10 > 0)
        words << QString::fromUtf8(units[r % 10]);
}

} // namespace

QString kwotaSlownie(double amount)
{
    if (!std::isfinite(amount))
        return QString(30, QLatin1Char('*'));
    // Whole grosze first; the extra rounding at 1e-6 grosz keeps decimal amounts such as
    // 0.285 (stored as 0.28499999...) from losing a grosz.
    const double grosze = std::round(std::round(std::abs(amount) * 100.0 * 1e6) / 1e6);
    if (grosze >= 1e11)
        return QString(30, QLatin1Char('*'));
    const qint64 total = qint64(grosze);
    const qint64 whole = total / 100;
    const int cents = int(total % 100);

    QStringList words;
    if (amount < 0 && total > 0)
        words << QStringLiteral("minus");
    if (whole == 0)
        words << QStringLiteral("zero");
    static const char *const suffixes[] = {"", "tys.", "mln."};
    for (int g = 2; g >= 0; --g) {
        const int n = int((whole / qint64(std::pow(1000, g))) % 1000);
        if (n == 0)
            continue;
        appendWords(words, n);
        if (g > 0)
            words << QString::fromLatin1(suffixes[g]);
    }
    words << QStringLiteral("zł i %1/100").arg(cents, 2, 10, QLatin1Char('0'));
    return words.join(QLatin1Char(' '));
}

} // namespace Ochronix::Druk
