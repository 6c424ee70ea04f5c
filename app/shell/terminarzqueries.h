#pragma once
// The deadlines of a business entity for the desktop calendar panel and the deadline overview:
// the categories the modules registered (framework/deadlines.h), in their order. "Wszystkie"
// joins the queries of all categories by UNION, so identical rows are listed once.

#include "core/connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Ochronix::Terminarz {

/// The number of registered deadline categories.
int count();
/// The list entry "Wszystkie" (all categories), after the categories.
int all();

/// The heading of a category on the desktop panel ("Badania profilaktyczne").
QString heading(int category);
/// The entries of the deadline list's drop-down ("Badanie profilaktyczne" ... "Wszystkie").
QStringList listEntries();
/// The query of a category (0..count()-1), or of all of them (all()).
QString query(int category);
/// The parameters of a deadline query.
NamedParams params(int entityID, int daysAhead, const QDate &today);
/// TODAY for a number of days back: the client's date minus the days.
QDate todayMinus(int daysBack);

} // namespace Ochronix::Terminarz
