#include "training/documents/certificatenumbers.h"

#include <QSet>

namespace Ochronix::Training {

namespace {

// The sequence of a number of the year, or -1 when the number is not one of its numbers.
int sequenceOf(const QString &number, int year)
{
    const qsizetype slash = number.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return -1;
    bool sequenceRead = false;
    bool yearRead = false;
    const int sequence = number.left(slash).trimmed().toInt(&sequenceRead);
    const int numberYear = number.mid(slash + 1).trimmed().toInt(&yearRead);
    if (!sequenceRead || !yearRead || numberYear != year || sequence < 0)
        return -1;
    return sequence;
}

} // namespace

int certificateYear(const QDate &examDate, const QDate &today)
{
    return examDate.isValid() && examDate.year() >= 1900 ? examDate.year() : today.year();
}

QString certificateNumber(int sequence, int year)
{
    return QStringLiteral("%1/%2").arg(sequence, 4).arg(year, 4);
}

QString nextCertificateNumber(const QStringList &existing, int year)
{
    int largest = 0;
    QSet<QString> taken;
    for (const QString &number : existing) {
        largest = qMax(largest, sequenceOf(number, year));
        taken.insert(number.trimmed());
    }
    int sequence = largest + 1;
    while (taken.contains(certificateNumber(sequence, year).trimmed()))
        ++sequence;
    return certificateNumber(sequence, year);
}

} // namespace Ochronix::Training
