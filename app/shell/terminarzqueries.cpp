#include "terminarzqueries.h"

#include "framework/deadlines.h"

namespace Ochronix::Terminarz {

namespace {
const QList<DeadlineCategory> &categories()
{
    return DeadlineRegistry::instance().categories();
}
} // namespace

int count()
{
    return int(categories().size());
}

int all()
{
    return count();
}

QString heading(int category)
{
    return categories().at(category).heading;
}

QStringList listEntries()
{
    QStringList entries;
    for (const DeadlineCategory &c : categories())
        entries << c.listEntry;
    entries << QStringLiteral("Wszystkie");
    return entries;
}

QString query(int category)
{
    if (category >= 0 && category < count())
        return categories().at(category).sql;
    QStringList parts;
    for (const DeadlineCategory &c : categories())
        parts << c.sql;
    // Without any category the list stays empty instead of failing on an empty statement.
    if (parts.isEmpty())
        return QStringLiteral("SELECT CAST(NULL AS VARCHAR(1)) AS IMIE_NAZWISKO, CAST(NULL AS VARCHAR(1)) AS RODZAJ, "
                              "CAST(NULL AS DATE) AS DATA FROM RDB$DATABASE WHERE 1 = 0");
    // Soonest first, then by person (a UNION alone would come back ordered by person).
    return parts.join(QStringLiteral("\nUNION\n")) + QStringLiteral("\nORDER BY 3, 1");
}

NamedParams params(int entityID, int daysAhead, const QDate &today)
{
    return {{QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID},
            {QStringLiteral("DNI"), daysAhead},
            {QStringLiteral("TODAY"), today}};
}

QDate todayMinus(int daysBack)
{
    return QDate::currentDate().addDays(-daysBack);
}

} // namespace Ochronix::Terminarz
