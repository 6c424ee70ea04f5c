#pragma once
// Certificate numbers of a periodic training: "sequence/year", the sequence right-aligned in at
// least four characters ("   7/2011"), as the certificates print them.
//
// The next number of a year follows the largest sequence among the numbers of that year: the
// part before "/" read as a whole number (blanks around it allowed), the part after it as the
// year. Numbers of other years, and numbers whose parts are no whole numbers, do not count. A
// number that exists already is never produced.

#include <QDate>
#include <QString>
#include <QStringList>

namespace Ochronix::Training {

/// The year of the numbers: the exam date's, or today's when the exam date is empty or before 1900.
int certificateYear(const QDate &examDate, const QDate &today);

/// "%4d/%4d" of a sequence and a year.
QString certificateNumber(int sequence, int year);

/// The number after those given, for the year.
QString nextCertificateNumber(const QStringList &existing, int year);

} // namespace Ochronix::Training
