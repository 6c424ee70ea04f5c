#pragma once
// The unit metabolic rates a chronometry line's rate is proposed from (WYDATEK_E_POZYCJA,
// WYDATEK_E_ZAANGAZOWANIE, supplied with the database): body postures and motions, and the
// muscle groups engaged. A line stores the index of each chosen entry (-1 for none).

#include <QList>
#include <QString>

namespace Ochronix {
class Connection;
}

namespace Ochronix::Energy {

struct UnitRate
{
    QString name;
    int rate = 0; ///< W/m²
};

struct UnitRates
{
    QList<UnitRate> postures;
    QList<UnitRate> muscleGroups;

    /// The proposed rate of a line: posture plus muscle groups (an index out of range, -1
    /// included, counts 0).
    int proposedRate(int postureIndex, int muscleGroupIndex) const;

    /// Reads both tables in the order of their indexes. Throws DatabaseError.
    static UnitRates read(const Connection &connection);
};

} // namespace Ochronix::Energy
