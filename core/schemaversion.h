#pragma once

#include <QString>

class QWidget;

namespace Ochronix {

class Connection;

/// The schema version this program works with.
inline constexpr char ExpectedDatabaseVersion[] = "2.5.0.7";

/// "DATABASE_VERSION" from PARAMETERS; empty when the row is missing. Throws DatabaseError.
QString readDatabaseVersion(const Connection &connection);

/// Compares the version (exact text) and, when it differs, asks whether to stop.
/// Returns false when the user chose to stop the program.
bool confirmDatabaseVersion(QWidget *parent, const QString &version);

/// The safeguards this program relies on that the database lacks (a database created before
/// them): the refusal of a second employee with the same PESEL in one entity, and the employees
/// it would refuse now, and the history of changes. Empty when nothing is missing. Throws DatabaseError.
QString missingSafeguards(const Connection &connection);

/// Shows missingSafeguards() as a warning of the version check; shows nothing when it is empty.
void warnAboutMissingSafeguards(QWidget *parent, const Connection &connection);

/// The program's version "major.minor.release.build".
QString programVersion();

} // namespace Ochronix
