#pragma once
// The yearly accident statistics of a business entity, as Polish accident statistics count them:
//  - accidents: cases of the year (by the accident date) with at least one injured person; a
//    collective case counts once, however many were injured;
//  - the frequency index: injured persons per 1000 employed;
//  - the severity index: days of incapacity of the non-fatally injured per such person;
//  - both with two decimals; "inf." for the frequency of a year without employees, no severity
//    index for a year without non-fatally injured persons.
// An employee counts as employed in every year between the year of the hire date and that of the
// end of employment; one without a hire date in every year up to the end of employment, one
// without an end date in every year from the hire on.
//
// Two queries, whatever the number of years or employees: the injured persons of the entity's
// cases grouped by year, and the entity's employees grouped by the years of hire and end (a
// few hundred rows for any number of employees), summed here for each year.

#include "core/connection.h"

#include <QDate>
#include <QList>
#include <QString>

namespace Ochronix::AccidentStatistics {

struct Year
{
    int year = 0;
    int accidents = 0; // cases with at least one injured person
    int injured = 0;
    int fatal = 0; // injured persons of kind "Śmiertelny"
    int severe = 0; // of kind "Ciężki"
    int collective = 0; // cases of kind "Zbiorowy"
    int other = 0; // injured persons neither fatal nor severe in cases that are not collective
    qint64 days = 0; // days of incapacity of all injured persons
    int nonFatal = 0;
    qint64 nonFatalDays = 0;
    int employed = 0;
};

/// One line per year with an accident of the entity between the dates (an invalid date: no
/// limit), in year order.
QList<Year> compute(Connection &database, int entityID, const QDate &from = {}, const QDate &to = {});

/// The number of the entity's employees employed at some time in each year.
QList<int> employedIn(Connection &database, int entityID, const QList<int> &years);

/// Injured persons per 1000 employed, two decimals with a decimal comma; "inf." without employees.
QString frequencyText(const Year &year);
/// Days of incapacity of the non-fatally injured per such person, two decimals with a decimal
/// comma; empty when the year has none.
QString severityText(const Year &year);

} // namespace Ochronix::AccidentStatistics
