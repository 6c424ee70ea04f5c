#include "icalendar.h"

namespace Ochronix::ICalendar {

namespace {
constexpr int maxOctets = 75;

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString localTimeText(const QDateTime &dt)
{
    return dt.date().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T')
        + dt.time().toString(QStringLiteral("HHmmss"));
}
} // namespace

QString escapeText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 && c != QLatin1Char('\t')) {
            // other control characters are not allowed in a text value
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray foldLine(const QString &line)
{
    const QByteArray utf8 = line.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + utf8.size() / maxOctets * 3 + 2);
    int pos = 0;
    int room = maxOctets; // the first line has 75 octets, continuation lines 74 after the blank
    while (utf8.size() - pos > room) {
        int cut = pos + room;
        while (cut > pos && (uchar(utf8.at(cut)) & 0xC0) == 0x80) // never split a character
            --cut;
        out += utf8.mid(pos, cut - pos);
        out += "\r\n ";
        pos = cut;
        room = maxOctets - 1;
    }
    out += utf8.mid(pos);
    out += "\r\n";
    return out;
}

QByteArray write(const QList<Event> &events, const QDateTime &stamp)
{
    const QString dtstamp = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QByteArray out;
    auto line = [&out](const QString &text) { out += foldLine(text); };
    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("PRODID:-//Kalmora//Ochronix 3.0//PL"));
    line(QStringLiteral("CALSCALE:GREGORIAN"));
    line(QStringLiteral("METHOD:PUBLISH"));
    for (const Event &e : events) {
        line(QStringLiteral("BEGIN:VEVENT"));
        line(QStringLiteral("UID:") + escapeText(e.uid));
        line(QStringLiteral("DTSTAMP:") + dtstamp);
        if (e.start.isValid()) {
            line(QStringLiteral("DTSTART:") + localTimeText(e.start));
            line(QStringLiteral("DTEND:") + localTimeText(e.end.isValid() ? e.end : e.start));
        } else {
            line(QStringLiteral("DTSTART;VALUE=DATE:") + dateText(e.date));
            line(QStringLiteral("DTEND;VALUE=DATE:") + dateText(e.date.addDays(1)));
        }
        line(QStringLiteral("SUMMARY:") + escapeText(e.summary));
        if (!e.description.isEmpty())
            line(QStringLiteral("DESCRIPTION:") + escapeText(e.description));
        if (!e.category.isEmpty())
            line(QStringLiteral("CATEGORIES:") + escapeText(e.category));
        if (e.important)
            line(QStringLiteral("PRIORITY:1"));
        if (!e.start.isValid())
            line(QStringLiteral("TRANSP:TRANSPARENT")); // a deadline does not block the day
        line(QStringLiteral("END:VEVENT"));
    }
    line(QStringLiteral("END:VCALENDAR"));
    return out;
}

} // namespace Ochronix::ICalendar
