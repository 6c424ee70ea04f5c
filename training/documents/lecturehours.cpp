#include "training/documents/lecturehours.h"

namespace Ochronix::Training {

QString hoursHint(HoursField mismatchAt)
{
    switch (mismatchAt) {
    case HoursField::Planned:
        return QStringLiteral("Godziny planowane nie są sumą godzin teoretycznych i praktycznych.    ");
    case HoursField::Theoretical:
        return QStringLiteral("Godziny teoretyczne nie są różnicą godzin planowanych i praktycznych.    ");
    case HoursField::Practical:
        return QStringLiteral("Godziny praktyczne nie są różnicą godzin planowanych i teoretycznych.    ");
    }
    return {};
}

QString completedHint(HoursField completed)
{
    switch (completed) {
    case HoursField::Planned:
        return QStringLiteral("Uzupełniono godziny planowane.    ");
    case HoursField::Theoretical:
        return QStringLiteral("Uzupełniono godziny teoretyczne.    ");
    case HoursField::Practical:
        return QStringLiteral("Uzupełniono godziny praktyczne.    ");
    }
    return {};
}

namespace {

std::optional<int> &slot(LectureHours &hours, HoursField field)
{
    switch (field) {
    case HoursField::Theoretical:
        return hours.theoretical;
    case HoursField::Practical:
        return hours.practical;
    case HoursField::Planned:
        break;
    }
    return hours.planned;
}

} // namespace

HoursOutcome applyHoursRule(HoursField changed, const LectureHours &hours)
{
    HoursOutcome out{hours, {}, changed};
    LectureHours &h = out.hours;
    if (!slot(h, changed))
        return out;
    // The two other fields, in the order their rules name them.
    HoursField first = HoursField::Theoretical;
    HoursField second = HoursField::Practical;
    if (changed == HoursField::Theoretical) {
        first = HoursField::Planned;
        second = HoursField::Practical;
    } else if (changed == HoursField::Practical) {
        first = HoursField::Planned;
        second = HoursField::Theoretical;
    }
    // The value of a missing field from the two others (planned is the sum).
    const auto complete = [&h](HoursField missing) -> int {
        if (missing == HoursField::Planned)
            return *h.theoretical + *h.practical;
        return *h.planned - (missing == HoursField::Theoretical ? *h.practical : *h.theoretical);
    };
    const auto fill = [&](HoursField missing) {
        const int value = complete(missing);
        if (value < 0) {
            out.hint = hoursHint(changed);
            out.hintAt = changed;
            return;
        }
        slot(h, missing) = value;
        out.hint = completedHint(missing);
        out.hintAt = missing;
    };
    std::optional<int> &a = slot(h, first);
    std::optional<int> &b = slot(h, second);
    if (a && b) {
        if (!h.planned || !h.theoretical || !h.practical || *h.planned != *h.theoretical + *h.practical) {
            out.hint = hoursHint(changed);
            out.hintAt = changed;
        }
    } else if (a && !b) {
        fill(second);
    } else if (b && !a) {
        fill(first);
    }
    return out;
}

std::optional<int> readHours(const QString &text, bool *ok)
{
    *ok = true;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool read = false;
    const int value = t.toInt(&read);
    if (!read || value < 0) {
        *ok = false;
        return std::nullopt;
    }
    return value;
}

} // namespace Ochronix::Training
