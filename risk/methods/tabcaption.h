#pragma once
// The captions of the tabs of an assessment's sub-records: a number, a separator and a name part.

#include <QString>

namespace Ochronix::Risk {

/// The name part of a tab for a stored name: a name of up to 20 characters whole; a longer one
/// cut after the last blank within its first 20 characters (the blank kept), or after its 20th
/// character when there is none.
QString tabNamePart(const QString &name);

/// "3 - Hałas" for the third tab of a page control.
QString tabCaption(int number, const QString &namePart, const QString &separator = QStringLiteral(" - "));

} // namespace Ochronix::Risk
