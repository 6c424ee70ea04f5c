#pragma once
// iCalendar files (RFC 5545) with deadlines and calendar entries, for calendar programs.
//
// The file is UTF-8 with CRLF line ends; content lines longer than 75 octets are folded (CRLF
// and one blank, never inside a UTF-8 character); text values escape "\", ";", "," and line
// breaks. Times are local ("floating") times; DTSTAMP is UTC.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace Ochronix::ICalendar {

struct Event
{
    QString uid;
    /// An all-day event on this date when start is not valid.
    QDate date;
    QDateTime start;
    QDateTime end;
    QString summary;
    QString description;
    QString category;
    bool important = false; ///< PRIORITY 1
};

/// The whole VCALENDAR with one VEVENT per event; stamp is written as DTSTAMP.
QByteArray write(const QList<Event> &events, const QDateTime &stamp);

/// A text value with "\", ";", "," and line breaks escaped.
QString escapeText(const QString &text);
/// One content line, folded at 75 octets, with its CRLF.
QByteArray foldLine(const QString &line);

} // namespace Ochronix::ICalendar
