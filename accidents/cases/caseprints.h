#pragma once
// What the print managers of every kind of accident case print alike: one item per witness of
// the case, "Informacje świadka: " + surname + " " + first name, keyed by the witness's row.

#include <QString>

namespace Ochronix {

class TfrmBasePrintManager;

namespace CasePrints {
/// Adds the witness items of a case (rows of `table` under `caseColumn`, in the order stored);
/// returns how many.
int AddWitnesses(TfrmBasePrintManager &manager, const QString &table, const QString &caseColumn, int caseKey,
                 const QString &templateFile);
} // namespace CasePrints

} // namespace Ochronix
