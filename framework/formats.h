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
/// A date typed as d.M.yyyy (also with '-' or '/' between the parts) or yyyy-MM-dd;
/// an invalid QDate when the text is no complete date.
QDate parseDate(const QString &text);

/// A number with the decimal comma and no group separators, as short as it reads exactly.
QString numberText(double value);
/// A decimal number typed with a comma or a point (blanks ignored); nullopt-like: ok=false.
double parseNumber(const QString &text, bool *ok);

/// Any value fetched from the database as the text a field shows (NULL as empty text).
QString valueText(const QVariant &value);

} // namespace Ochronix::Format
