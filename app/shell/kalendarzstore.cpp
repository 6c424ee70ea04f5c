#include "kalendarzstore.h"

#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

namespace Ochronix::KalendarzStore {

namespace {
KalendarzEntry entryOf(const QSqlQuery &q)
{
    KalendarzEntry e;
    e.ident = q.value(0).toString();
    e.userID = q.value(1).toInt();
    e.date = q.value(2).toDate();
    e.start = q.value(3).toTime();
    e.stop = q.value(4).toTime();
    e.message = q.value(5).toString();
    e.alarm = q.value(6).toInt() != 0;
    return e;
}
} // namespace

QString newIdent()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QList<KalendarzEntry> load(const Connection &connection, int userID, const QDate &begin, const QDate &end)
{
    QSqlQuery q =
        execSql(connection,
                QStringLiteral("SELECT IDENT, ID_UZYTKOWNIKA, EVENT_DATE, START_TIME, STOP_TIME, MESSAGE, ALARM "
                               "FROM KALENDARZ WHERE ID_UZYTKOWNIKA = :ID_UZYTKOWNIKA AND EVENT_DATE >=:BEGIN_DATE "
                               "AND EVENT_DATE <=:END_DATE"),
                {{"ID_UZYTKOWNIKA", userID}, {"BEGIN_DATE", begin}, {"END_DATE", end}});
    QList<KalendarzEntry> entries;
    while (q.next())
        entries << entryOf(q);
    std::stable_sort(entries.begin(), entries.end(), [](const KalendarzEntry &a, const KalendarzEntry &b) {
        return a.date != b.date ? a.date < b.date : a.start < b.start;
    });
    return entries;
}

std::optional<KalendarzEntry> read(const Connection &connection, const QString &ident)
{
    QSqlQuery q =
        execSql(connection,
                QStringLiteral("SELECT IDENT, ID_UZYTKOWNIKA, EVENT_DATE, START_TIME, STOP_TIME, MESSAGE, ALARM "
                               "FROM KALENDARZ WHERE IDENT = :IDENT"),
                {{"IDENT", ident}});
    if (!q.next())
        return std::nullopt;
    return entryOf(q);
}

void save(Connection &connection, const KalendarzEntry &entry)
{
    Transaction transaction(connection);
    QSqlQuery exists =
        execSql(connection, QStringLiteral("SELECT 1 FROM KALENDARZ WHERE IDENT = :IDENT"), {{"IDENT", entry.ident}});
    const bool stored = exists.next();
    exists.finish();
    const QString sql = stored
        ? QStringLiteral(
            "UPDATE KALENDARZ SET ID_UZYTKOWNIKA=:ID_UZYTKOWNIKA, EVENT_DATE=:EVENT_DATE, START_TIME=:START_TIME, "
            "STOP_TIME=:STOP_TIME, MESSAGE=:MESSAGE, ALARM=:ALARM WHERE IDENT=:IDENT")
        : QStringLiteral(
            "INSERT INTO KALENDARZ(IDENT, ID_UZYTKOWNIKA, EVENT_DATE, START_TIME, STOP_TIME, MESSAGE, ALARM) "
            "VALUES(:IDENT, :ID_UZYTKOWNIKA, :EVENT_DATE, :START_TIME, :STOP_TIME, :MESSAGE, :ALARM)");
    execSql(connection, sql,
            {{"IDENT", entry.ident},
             {"ID_UZYTKOWNIKA", entry.userID},
             {"EVENT_DATE", entry.date},
             {"START_TIME", entry.start},
             {"STOP_TIME", entry.stop},
             {"MESSAGE", entry.message},
             {"ALARM", entry.alarm ? 1 : 0}});
    transaction.commit();
}

void remove(Connection &connection, const QString &ident)
{
    Transaction transaction(connection);
    execSql(connection, QStringLiteral("DELETE FROM KALENDARZ WHERE IDENT=:IDENT"), {{"IDENT", ident}});
    transaction.commit();
}

} // namespace Ochronix::KalendarzStore
