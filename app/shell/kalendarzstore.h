#pragma once
// The user's calendar entries (table KALENDARZ): one row per entry, keyed by IDENT, a text
// created with the entry (a UUID) before it is first saved.

#include "core/connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace Ochronix {

struct KalendarzEntry
{
    QString ident;
    int userID = 0;
    QDate date; ///< EVENT_DATE
    QTime start; ///< START_TIME
    QTime stop; ///< STOP_TIME
    QString message;
    bool alarm = false; ///< "Ważne"

    bool operator==(const KalendarzEntry &) const = default;
};

namespace KalendarzStore {

/// A new entry identifier (a UUID without braces).
QString newIdent();

/// The user's entries from begin to end (both included), ordered by date and start time.
QList<KalendarzEntry> load(const Connection &connection, int userID, const QDate &begin, const QDate &end);
/// The stored entry of an identifier, if there is one.
std::optional<KalendarzEntry> read(const Connection &connection, const QString &ident);
/// Inserts the entry, or updates it when its IDENT is stored already, in a transaction of its
/// own; throws DatabaseError (nothing stored) when that fails.
void save(Connection &connection, const KalendarzEntry &entry);
/// Deletes the entry in a transaction of its own; throws DatabaseError when that fails.
void remove(Connection &connection, const QString &ident);

} // namespace KalendarzStore
} // namespace Ochronix
