#include "company/energy/unitrates.h"

#include "core/connection.h"

namespace Ochronix::Energy {

int UnitRates::proposedRate(int postureIndex, int muscleGroupIndex) const
{
    const auto rateAt = [](const QList<UnitRate> &list, int index) {
        return index >= 0 && index < list.size() ? list.at(index).rate : 0;
    };
    return rateAt(postures, postureIndex) + rateAt(muscleGroups, muscleGroupIndex);
}

UnitRates UnitRates::read(const Connection &connection)
{
    UnitRates rates;
    QSqlQuery q = execSql(connection, QStringLiteral("SELECT NAZWA, METABOLIZM FROM WYDATEK_E_POZYCJA ORDER BY INDX"));
    while (q.next())
        rates.postures.append({q.value(0).toString(), q.value(1).toInt()});
    q = execSql(connection, QStringLiteral("SELECT NAZWA, METABOLIZM FROM WYDATEK_E_ZAANGAZOWANIE ORDER BY INDX"));
    while (q.next())
        rates.muscleGroups.append({q.value(0).toString(), q.value(1).toInt()});
    return rates;
}

} // namespace Ochronix::Energy
