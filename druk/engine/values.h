#pragma once
// Values of template expressions (null, booleans, integers, doubles, texts, dates, bytes):
// how they print and how they read as numbers, conditions and dates.

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace Ochronix::Druk {

bool isNull(const QVariant &value);
bool isIntegral(const QVariant &value);
/// Integers, doubles and booleans.
bool isNumeric(const QVariant &value);
bool isDate(const QVariant &value);

/// The text a value shows in a report (dates as DD.MM.YYYY, decimal comma, null as empty;
/// text BLOBs decoded from UTF-8 or WIN1250).
QString displayText(const QVariant &value);
/// A number without trailing zeros and with a decimal comma.
QString numberText(double value);
/// A value read as a number (null and empty text are 0; text may use a comma or a point).
double toNumber(const QVariant &value, bool *ok = nullptr);
/// A number as a whole number, its fraction dropped; throws ReportError naming the operation
/// when it is not finite or beyond the range of 64-bit integers (never wraps).
qint64 checkedInteger(double value, const QString &operation);
/// A number as a position or count for texts: clamped to the range of int (not finite: 0).
int clampedInt(double value);

/// A value read as a condition (non-zero numbers, true, "T"/"Tak"/"true").
bool toBool(const QVariant &value);
/// A date or date-time value (also from text "YYYY-MM-DD" or "DD.MM.YYYY").
QDateTime toDateTime(const QVariant &value);

/// Delphi-style date format: YYYY YY MMMM MMM MM M DDDD DDD DD D HH H NN N SS S, 'literal'.
QString formatDateTime(const QString &format, const QDateTime &value);
/// Delphi-style number format: "0.00", "#,##0.00", with a decimal comma and grouping blanks.
QString formatFloat(const QString &format, double value);

} // namespace Ochronix::Druk
