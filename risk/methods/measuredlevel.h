#pragma once
// The risk of a measured harmful factor under "PN-N-18002": the level (1 small, 2 medium,
// 3 large) from the measured value Ps and its multiple k of the exposure limit, with the text
// that describes the estimate, and the factor types of ZAW_RYZYKO_POMIAR.TYP_CZYNNIKA.
//
// The limit is NDS = Ps / k, graded as it is: level 1 when Ps < 0,5 NDS, level 2 when
// 0,5 NDS <= Ps < NDS, level 3 when Ps >= NDS (so, for positive numbers, by k against 0,5 and 1),
// and written with two decimals ("NDS = 1,50 mg/m3,"). Noise is graded by its daily exposure
// level Lex in dB instead: below 82 small, from 82 to below 85 medium, from 85 large.
// Numbers are typed with the decimal comma (a point is taken as well). Input that gives no
// limit - not a number, a multiple or a measured value of 0 or below - yields no level and the
// text "Błąd wprowadzonych danych pomiarowych".

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace Ochronix::Risk {

/// The type codes of a measured factor. A dust pair carries a pairing stamp after its code.
namespace FactorType {
inline const QString Chemical = QStringLiteral("TYP_CHEMICZNY");
inline const QString Noise = QStringLiteral("TYP_FIZYCZNY_HALAS");
inline const QString Vibration = QStringLiteral("TYP_FIZYCZNY_DRGANIA");
inline const QString TotalDust = QStringLiteral("TYP_PYL_CALKOWITY");
inline const QString RespirableDust = QStringLiteral("TYP_PYL_RESPRABILNY");
inline const QString Other = QStringLiteral("TYP_INNY");
} // namespace FactorType

enum class FactorKind { Chemical, Noise, Vibration, TotalDust, RespirableDust, Other, Unknown };

/// The kind of a type code: exact codes, except dust, whose code only has to contain
/// "PYL_CALKOWITY" or "PYL_RESPRABILNY" (it carries its pairing stamp).
FactorKind factorKind(const QString &type);

/// The pairing stamp of a dust pair: the local date and time as "yyyyMMddhhmmsszzz" (17 characters).
QString dustPairingStamp(const QDateTime &when);
/// The stamp a total-dust or respirable type code carries (empty for a bare code).
QString dustStampOf(const QString &type);

/// What a measurement gives.
struct MeasuredRisk
{
    /// 1 small, 2 medium, 3 large; none for bad input (and for an "Inne" factor without level).
    std::optional<int> level;
    /// The description, one entry per line.
    QStringList lines;
    /// False when the numbers gave no limit (the text then says so).
    bool valid = true;

    QString text() const { return lines.join(QLatin1Char('\n')); }
};

/// The text of bad measurement input.
QString badInputText();

/// The level and description of a measured factor from its multiple of the limit and its
/// measured value, both as typed, and its type code.
MeasuredRisk RyzykoAnalizaPN(const QString &multiple, const QString &result, const QString &factorType);

/// The items of the level list of an "Inne" factor: "małe", "średnie", "duże".
const QStringList &otherLevelItems();
/// The level of an "Inne" factor, whose result holds its chosen level "1", "2" or "3" (none
/// for anything else).
std::optional<int> otherFactorLevel(const QString &result);

/// The two words of the level box: "małe"/"dopuszczalne", "średnie"/"dopuszczalne",
/// "duże"/"niedopuszczalne"; empty for anything else.
QStringList levelWords(int level);

/// A number typed with the decimal comma or a point (blanks around it ignored).
std::optional<double> parseTypedNumber(const QString &text);

} // namespace Ochronix::Risk
