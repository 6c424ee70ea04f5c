#pragma once
// The energy expenditure of the work on a job position, computed from its chronometry: the timed
// list of the activities of a shift, each with its metabolic rate in W/m² and its duration in
// minutes. No windows and no database here (Qt Core only), so the window, the printout's data and
// the tests all compute the same way.
//
//   T = Σ tᵢ (minutes), Mnet = Σ Mᵢ·tᵢ / T (0 without lines)
//   M0: the basal metabolic rate of a standard person (man 44, woman 41 W/m²) or of a person
//       described by mass m [kg], height h [cm] and age a [years]:
//       man 0,37·m + 1,79 + 0,13·h − 0,18·a, woman 0,29·m + 19,83 + 0,06·h − 0,14·a
//   A: the body surface, man 1,8 m², woman 1,6 m²
//   Mgross = Mnet + M0; total rate [W] = Mgross·A
//   R = shift minutes − T when T is shorter than the shift, else 0 (the rest of the shift is rest)
//   W_BRUTTO = A·60·(T·Mgross + R·M0) [J]; W_NETTO = A·60·Mnet·T [J]
//   U = 2·0,1155·W_NETTO [J]; U_C = 2·0,1155·Mnet [W/m²] (relative standard uncertainty 11,55 %,
//   coverage factor k = 2)
//
// The grade of the work is the heaviness class of the net (effective) expenditure of the shift,
// in kcal (1 kcal = 4,1868 kJ), with the upper bounds of each class:
//   men:   bardzo lekka ≤ 300, lekka ≤ 800, średnio ciężka ≤ 1500, ciężka ≤ 2000, bardzo ciężka above
//   women: bardzo lekka ≤ 200, lekka ≤ 700, średnio ciężka ≤ 1000, ciężka ≤ 1200, bardzo ciężka above
// An assessment without chronometry has no grade.

#include <QList>
#include <QString>

#include <optional>

namespace Ochronix::Energy {

/// The stored codes of STANDARDOWA_OSOBA and PLEC_KOBIETA.
enum class PersonKind { Standard = 0, Described = 1 };
enum class Sex { Man = 0, Woman = 1 };

struct Person
{
    PersonKind kind = PersonKind::Standard;
    Sex sex = Sex::Man;
    /// Used for a described person only.
    double heightCm = 0;
    double massKg = 0;
    double ageYears = 0;
};

/// One chronometry line; a line lacking either value is left out of the sums.
struct Line
{
    std::optional<double> metabolicRate; ///< W/m²
    std::optional<double> minutes;
};

enum class Grade { VeryLight, Light, ModeratelyHeavy, Heavy, VeryHeavy };

struct Results
{
    double totalMinutes = 0; ///< T
    double remainingMinutes = 0; ///< R
    double bodySurface = 0; ///< A, m²
    double m0 = 0; ///< W/m² (M_ZERO)
    double mNet = 0; ///< W/m² (M_NETTO)
    double mGross = 0; ///< W/m² (M_BRUTTO)
    double totalRate = 0; ///< W (M_PRIM_BRUT)
    double uC = 0; ///< W/m² (U_C)
    double wGross = 0; ///< J (W_BRUTTO)
    double wNet = 0; ///< J (W_NETTO)
    double u = 0; ///< J (U)
    /// None without chronometry.
    std::optional<Grade> grade;
};

/// Joules per kilocalorie.
inline constexpr double JoulesPerKcal = 4186.8;

double basalMetabolicRate(const Person &person);
double bodySurface(Sex sex);
Results compute(const Person &person, double shiftHours, const QList<Line> &lines);

/// The heaviness class of a shift's net expenditure in joules.
Grade gradeOf(double netJoules, Sex sex);
/// "bardzo lekka", "lekka", "średnio ciężka", "ciężka", "bardzo ciężka".
QString gradeName(Grade grade);

// --- Typed numbers ---------------------------------------------------------------------------

enum class NumberKind { Decimal, Whole };

struct TypedNumber
{
    enum class State { Empty, Valid, Invalid };
    State state = State::Empty;
    double value = 0;

    bool isEmpty() const { return state == State::Empty; }
    bool isValid() const { return state == State::Valid; }
    /// The value, 0 when empty or not a number.
    double orZero() const { return state == State::Valid ? value : 0; }
    std::optional<double> toOptional() const
    {
        return state == State::Valid ? std::optional<double>(value) : std::nullopt;
    }
};

/// A number as the user types it: digits with a decimal comma (or point) for a Decimal, digits
/// only for a Whole, blanks anywhere ignored; empty text is Empty; anything else (a sign, letters,
/// a second separator, an exponent) is Invalid.
TypedNumber readNumber(const QString &text, NumberKind kind);
/// The message refusing a field's text that is not a number of its kind; empty when the text is a
/// number or empty.
QString numberProblem(const QString &caption, const QString &text, NumberKind kind);

} // namespace Ochronix::Energy
