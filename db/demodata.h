#pragma once
// A deterministic demonstration data set: business entities with their authorities,
// departments and positions, employees with Polish names and valid-looking identifiers, their
// examinations, vaccinations, equipment, trainings and histories, the inspection registers,
// calendar entries, risk assessments, accident and disease cases.

#include <QDate>
#include <QMap>
#include <QString>

namespace Ochronix {
class Connection;
}

namespace Ochronix::Db {

struct DemoOptions
{
    int employees = 200; ///< employees in all, spread over the entities
    quint32 seed = 20240514; ///< the same seed and day give the same data
    QDate today = QDate::currentDate(); ///< deadlines are spread around this day
};

/// Rows inserted per table.
using DemoCounts = QMap<QString, int>;

/// Fills an empty database (schema and seed data in place) in one transaction.
/// Throws DatabaseError on failure; nothing is kept then.
DemoCounts fillDemoData(Connection &connection, const DemoOptions &options = {});

/// Valid-looking identifiers (correct check digits), exposed for the tests.
QString makePesel(const QDate &birth, bool female, int serial);
QString makeNip(int taxOffice, int serial);
QString makeRegon(int voivodeship, int serial);

} // namespace Ochronix::Db
