#pragma once
// OchronixImport without a window, for administrators:
//   OchronixImport --mdb FILE --payer ID --entity ID [--db DATABASE [--user U]]
//   OchronixImport --mdb FILE --list
// Passwords come from the environment only: OCHRONIX_MDB_PASSWORD (the Access file) and
// OCHRONIX_DB_PASSWORD (the Ochronix database server account).

#include <QStringList>

class QTextStream;

namespace Ochronix {

/// Whether the command line asks for the batch mode (any option beginning with "--").
bool isBatchCommandLine(const QStringList &arguments);

/// Runs the batch mode for the program's arguments (the first is the program itself);
/// writes the result to out and failures to err; returns the exit status (0 on success).
int runBatchImport(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace Ochronix
