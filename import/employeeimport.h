#pragma once
// Writing the chosen insured persons into the employees (PRACOWNIK) of one business entity.

#include "import/insuredselection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace Ochronix {

class Connection;

struct Entity
{
    int id = 0;
    QString shortName; // NAZWA_SKROCONA
};

struct ImportCounts
{
    int added = 0;
    int existing = 0; // an employee of the entity has the PESEL already
    int withoutAddress = 0; // no current registered or correspondence address
    int withoutIdentity = 0; // no current identification row
    QStringList refused; // persons whose data are unfit to store: "label: reason"
};

/// Sets the connection up from the main program's settings (never writing them); throws
/// ImportError when no database is configured.
void configureFromProgramSettings(Connection &connection);
/// Opens the connection when it is not open; throws ImportError with the database's reason.
void openOchronix(Connection &connection);

/// The business entities, ordered by their short names.
QList<Entity> readEntities(const Connection &connection);

/// Inserts the persons not yet employed by the entity, all in one transaction that is
/// committed at the end. Every person is checked first: persons whose data are unfit
/// (dataProblem, a text longer than its column) are refused and listed with the reason, as is a
/// person the database refuses to store; the others go in. On any other failure nothing of this
/// import stays and ImportError or DatabaseError is thrown.
/// The entity is locked meanwhile: an import of it elsewhere waits for this one and then adds
/// only what is still missing. `progress` hears how many of the selection's persons are done
/// before each one is written; it may throw to stop the import, and then nothing of it stays.
ImportCounts importEmployees(Connection &connection, int entityId, const InsuredSelection &selection,
                             const std::function<void(int done)> &progress = {});

/// One line per count, for the final message and the batch output.
QStringList countLines(const ImportCounts &counts);

} // namespace Ochronix
