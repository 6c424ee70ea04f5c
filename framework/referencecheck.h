#pragma once
// Which rows still refer to a row that is about to be deleted.
//
// The database refuses to delete a row while rows of other tables refer to it through a foreign
// key without ON DELETE CASCADE / SET NULL; rows that go with it (CASCADE) are followed, since
// rows referring to them refuse the delete as well. List windows call this before deleting, so
// the user reads which records still depend on the row instead of a constraint's name:
//
//     const QList<ReferringRows> rows = referringRows(db, "STANOWISKO", "ID_STANOWISKO", key);
//     if (!rows.isEmpty())
//         messages().warning(this, deleteRefusalMessage(rows));
//
// Tables are named in messages by their Polish descriptions (tableDescription), the
// table's own name for a table that has none.

#include <QList>
#include <QString>
#include <QVariant>

namespace Ochronix {

class Connection;

struct ReferringRows
{
    QString table; ///< the referring table
    QString column; ///< its column that holds the key
    int rows = 0; ///< how many of its rows refer to the deleted row (directly or through cascades)
};

/// The tables whose rows keep the row of table with keyColumn = key from being deleted,
/// each with the number of referring rows; empty when the row can go.
QList<ReferringRows> referringRows(const Connection &connection, const QString &table, const QString &keyColumn,
                                   const QVariant &key);

/// "pracownicy" for PRACOWNIK: how messages name the records of a table.
QString tableDescription(const QString &table);

/// "Nie można usunąć wybranej pozycji, ponieważ nadal odwołują się do niej: pracownicy (3),
/// stanowiska pracy (1). ..."
QString deleteRefusalMessage(const QList<ReferringRows> &rows);

} // namespace Ochronix
