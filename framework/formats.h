#pragma once
// How the windows show and read dates and numbers: the Polish short date format
// ("dd.MM.yyyy") and the decimal comma. Typing accepts a point as well.

#include <QDate>
#include <QString>
#include <QVariant>

namespace Ochronix::Format {

/// "dd.MM.yyyy".
QString dateFormat();
QString dateText(const QDate &date);
QString dateTimeText(const QDateTime &dateTime);
/// A date typed as d.M.yyyy (also with '-' or '/' between the parts), as d.M.yy (a two-digit
/// year lies within 80 years back and 19 years ahead of today: "5.12.26" is 5 December 2026),
/// as eight digits ddMMyyyy ("14051944") or as yyyy-MM-dd; an invalid QDate when the text is no
/// complete date. Blanks and '_' place-holders around the parts are ignored.
QDate parseDate(const QString &text, const QDate &today = QDate::currentDate());
/// The four-digit year of a two-digit one (see parseDate).
int fullYear(int twoDigits, const QDate &today = QDate::currentDate());

/// A number with the decimal comma and no group separators: at most 15 significant digits,
/// trailing zeros dropped, never in exponent form (0,0001 rather than 1E-04).
QString numberText(double value);
/// A decimal number typed with a comma or a point (blanks ignored); nullopt-like: ok=false.
double parseNumber(const QString &text, bool *ok);

/// Any value fetched from the database as the text a field shows (NULL as empty text).
QString valueText(const QVariant &value);

} // namespace Ochronix::Format
