#include "accidents/cases/caseprints.h"

#include "framework/frmbaseprintmanager.h"
#include "framework/tableinfo.h"

namespace Ochronix {

int CasePrints::AddWitnesses(TfrmBasePrintManager &manager, const QString &table, const QString &caseColumn,
                             int caseKey, const QString &templateFile)
{
    checkIdentifier(table);
    checkIdentifier(caseColumn);
    return manager.AddItemsFromQuery(
        QStringLiteral("SELECT ID_%1, IMIE, NAZWISKO FROM %1 WHERE %2=:%2 ORDER BY ID_%1").arg(table, caseColumn),
        {{caseColumn, caseKey}}, templateFile, [](const QSqlRecord &r) {
            return QStringLiteral("Informacje świadka: ") + r.value(2).toString() + QLatin1Char(' ')
                + r.value(1).toString();
        });
}

} // namespace Ochronix
