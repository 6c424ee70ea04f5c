#include "entitylock.h"
#include "connection.h"

#include <QSqlError>

namespace Ochronix {

namespace {

// Waiting for the other workstation ends in a conflict with its committed change of the row
// (our snapshot is older); a new transaction then sees its work. A few rounds are plenty: each
// one waits for a whole other import.
constexpr int Attempts = 20;

} // namespace

bool runWithEntityLocked(Connection &connection, int entityId, const std::function<void()> &work)
{
    // Inside a caller's transaction there is no fresh start to make: a conflict is the caller's.
    const bool own = !connection.inTransaction();
    for (int attempt = 1;; ++attempt) {
        Transaction transaction(connection);
        bool found = false;
        try {
            // Waiting here for another import is intended: no lock timeout for this one statement.
            struct NoLockTimeout
            {
                Connection &c;
                int before = c.lockTimeout();
                ~NoLockTimeout() { c.setLockTimeout(before); }
            } noLimit{connection};
            connection.setLockTimeout(0);
            QSqlQuery lock = execSql(connection,
                                     QStringLiteral("SELECT ID_PODMIOT_GOSPODARCZY FROM PODMIOT_GOSPODARCZY "
                                                    "WHERE ID_PODMIOT_GOSPODARCZY = :ID WITH LOCK"),
                                     {{"ID", entityId}});
            found = lock.next();
            if (!found && lock.lastError().isValid())
                throw DatabaseError(lock.lastError().databaseText().trimmed(),
                                    lock.lastError().nativeErrorCode().toInt());
        } catch (const DatabaseError &e) {
            if (!e.isConcurrentUpdate() || attempt == Attempts || !own)
                throw;
            transaction.rollback();
            continue;
        }
        if (!found)
            return false;
        work();
        transaction.commit();
        return true;
    }
}

} // namespace Ochronix
