#pragma once
// The deadlines of a business entity: the dates other modules store (examinations, training,
// vaccinations, qualification training, measurements and inspections), read by the desktop
// calendar panel and the deadline overview.
//
// Every category is one query of the same shape, returning IMIE_NAZWISKO (person, last name
// first, or "-"), RODZAJ (kind) and DATA (the due date), with the parameters
//  - ID_PODMIOT_GOSPODARCZY: the business entity,
//  - DNI: days ahead; a deadline is listed when it lies at most DNI days after the server's
//    current date,
//  - TODAY: the client's date minus the days back; a deadline before it is not listed.
// "Wszystkie" joins the eight queries by UNION, so identical rows are listed once.

#include "core/connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Ochronix::Terminarz {

/// The eight deadline categories, in their fixed order.
inline constexpr int CategoryCount = 8;
/// The list entry "Wszystkie" (all categories), after the eight.
inline constexpr int All = CategoryCount;

/// The heading of a category on the desktop panel ("Badania profilaktyczne").
QString heading(int category);
/// The nine entries of the deadline list's drop-down ("Badanie profilaktyczne" ... "Wszystkie").
QStringList listEntries();
/// The query of a category (0..7), or of all of them (All).
QString query(int category);
/// The parameters of a deadline query.
NamedParams params(int entityID, int daysAhead, const QDate &today);
/// TODAY for a number of days back: the client's date minus the days.
QDate todayMinus(int daysBack);

} // namespace Ochronix::Terminarz
