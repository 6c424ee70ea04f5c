#pragma once
// The three methods of estimating the risk of one hazard on scales, without windows:
// "Risk score" (R = S x E x P), "PN-N-18002" (severity and probability on three-item scales,
// five-level category) and "PHA" (R = S x P). A hazard that comes from a measured harmful factor
// under "PN-N-18002" is graded from its measurement instead (measuredlevel.h); its description
// here only says how its reduced risk is chosen and stored.
//
// Each method is described as data (MethodScales): the input scales with the column each one is
// stored in, the items of the computed-risk list and of the reduced-risk list and how their items
// are stored, and the estimate of the chosen items. The hazard-analysis window builds its lists
// from this description and stores what it says; it computes nothing itself.
//
// Stored values (ZAW_RYZYKO_ANALIZA): an input scale stores its item number (0 = the first item)
// in its column; RYZYKO and RYZYKO_REDUKCJA store the risk list's item number plus `riskCodeBase`
// (0 for the scale methods, 1 for a measured factor, whose levels are 1-3). A column whose list has
// no item chosen is NULL, and so is every column the method has no list for.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Ochronix::Risk {

/// The estimation method of an assessment: its code in ZAW_RYZYKO.METODA and the item of the
/// method list "Risk score", "PN-N-18002", "PHA".
enum class Method { RiskScore = 0, PN18002 = 1, PHA = 2 };

/// The items of the method list, in code order.
const QStringList &methodNames();
/// The method of a code; any other value counts as "Risk score".
Method methodOf(int code);
/// The label beside the reduced-risk list ("Metoda: Risk score", ...).
QString methodLabel(Method method);

/// One item of an input scale: its text in the list, its value in the formula and what the
/// window shows under the list for it (lines separated by '\n').
struct ScaleItem
{
    QString text;
    double value = 0;
    QString shown;
};

/// An input scale of a method.
struct Scale
{
    /// The column of ZAW_RYZYKO_ANALIZA that stores the chosen item's number.
    QString column;
    QString caption;
    QList<ScaleItem> items;
};

/// What a method computes from the chosen items.
struct Estimate
{
    /// The item of the computed-risk list; -1 when not every input has an item chosen.
    int risk = -1;
    /// The result text, one entry per line.
    QStringList lines;

    bool isComplete() const { return risk >= 0; }
    QString text() const { return lines.join(QLatin1Char('\n')); }
};

struct MethodScales
{
    /// The input scales in the order of the window; empty for a measured factor.
    QList<Scale> inputs;
    /// The items of the computed-risk list (stored in RYZYKO).
    QStringList riskItems;
    /// The items of the reduced-risk list "Ryzyko po redukcji:" (stored in RYZYKO_REDUKCJA).
    QStringList reducedItems;
    /// The stored code of the first item of the risk and reduced-risk lists.
    int riskCodeBase = 0;
    /// The caption of the protective-measures field SRODKI_OCHRONY.
    QString protectionCaption;
    /// Whether the field "Sposoby zmniejszania ryzyka:" (ZMNIEJSZENIE) is shown.
    bool showsReduction = true;
    /// The estimate of the chosen items (one per input, -1 for none); nullptr for a measured
    /// factor, whose level is not computed from scales.
    Estimate (*estimate)(const QList<int> &chosen) = nullptr;

    /// The stored code of a risk or reduced-risk item (NULL for -1 or an item the list lacks).
    QVariant riskCode(int item, const QStringList &items) const;
    /// The item of a stored risk code (-1 for NULL and for a code the list lacks).
    int riskItem(const QVariant &code, const QStringList &items) const;
};

/// The scales of a method; `measuredFactor` selects the "PN-N-18002" description of a hazard
/// that comes from a measured factor (ignored for the other methods).
const MethodScales &scalesOf(Method method, bool measuredFactor = false);

/// The stored code of an input item (NULL for -1 or an item the scale lacks).
QVariant itemCode(const Scale &scale, int item);
/// The item of a stored input code (-1 for NULL and for a number not below the item count).
int itemOf(const Scale &scale, const QVariant &code);

/// Whether the reduced risk follows the computed risk: only while the window is not loading the
/// row and both "Sposoby zmniejszania ryzyka:" and the protective-measures field are empty;
/// otherwise it is the user's choice.
bool reducedRiskFollows(bool loading, const QString &reduction, const QString &protection);

namespace RiskScore {
const Scale &consequences();
const Scale &exposures();
const Scale &probabilities();
/// "Zaniedbywalne", "Akceptowalne", "Średnie", "Poważne", "Nieakceptowalne".
const QStringList &categories();
/// The category of R (item of categories()).
int categoryOf(double r);
/// R = S x E x P of the chosen items, exact to the scales' decimals; -1 when an item is missing.
double product(int consequence, int exposure, int probability);
/// "R = 0,05   Ryzyko zaniedbywalne, wskazana kontrola." as one line.
Estimate estimate(int consequence, int exposure, int probability);
} // namespace RiskScore

namespace PN18002 {
/// "Mała", "Średnia", "Duża".
const Scale &severity();
/// "Mało prawdopodobne", "Prawdopodobne", "Wysoce prawdopodobne".
const Scale &probability();
/// "bardzo małe", "małe", "średnie", "duże", "bardzo duże".
const QStringList &categories();
/// The category (sum of the two items) with its two result lines.
Estimate estimate(int severity, int probability);
} // namespace PN18002

namespace PHA {
/// S = 1-6.
const Scale &damage();
/// P = 1-6.
const Scale &probability();
/// R = S x P (1-36) with its result line; the risk item is R - 1.
Estimate estimate(int damage, int probability);
} // namespace PHA

/// The number as the windows show it: the decimal comma, no group separators, at most 15
/// significant digits and never in exponent form ("0,05", "1440").
QString numberText(double value);

} // namespace Ochronix::Risk
