#pragma once
// The hours of a lecture: planned = theoretical + practical. When the user has finished typing one
// of the three fields, the rule of that field completes a missing one or says that they do not add
// up (a hint at the field). Only the field left decides; an empty field changes nothing.

#include <QString>

#include <optional>

namespace Ochronix::Training {

enum class HoursField { Planned, Theoretical, Practical };

struct LectureHours
{
    std::optional<int> planned;
    std::optional<int> theoretical;
    std::optional<int> practical;
};

struct HoursOutcome
{
    LectureHours hours;
    /// The hint to show, at the field it names (empty: none).
    QString hint;
    HoursField hintAt = HoursField::Planned;
};

/// Applies the rule of the field the user left. A completed value is never negative: the rule
/// then says that the hours do not add up instead.
HoursOutcome applyHoursRule(HoursField changed, const LectureHours &hours);

/// Reads an hours field: empty is no value; a whole number from 0 up; anything else sets *ok false.
std::optional<int> readHours(const QString &text, bool *ok);

/// The hint texts.
QString hoursHint(HoursField mismatchAt);
QString completedHint(HoursField completed);

} // namespace Ochronix::Training
