#pragma once
// Splitting of SQL scripts written for Firebird's isql: statements end with the current
// terminator (";" unless changed with "SET TERM"), comments and string literals are honoured.

#include <QString>
#include <QStringList>

namespace Ochronix::Db {

/// The statements of a script, without terminators, comments-only pieces, SET TERM and COMMIT.
QStringList splitSqlScript(const QString &script);

} // namespace Ochronix::Db
