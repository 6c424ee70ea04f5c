#pragma once
// Fields of an accident document filled from an employee chosen in the entity's employee list
// (the witness, the reporter, the person conducting the proceedings): the fields are emptied
// first, then each takes its employee column when that is not NULL.

#include <QList>
#include <QVariant>

#include <functional>

class QWidget;

namespace Ochronix {

class TfrmBaseWindow;

struct FieldFromColumn
{
    const char *field;
    const char *column;
};
using EmployeeFields = QList<FieldFromColumn>;

namespace EmployeeFill {
/// Empties the window's fields of the list (fields the window lacks are skipped).
void clear(QWidget *window, const EmployeeFields &fields);
/// Empties the fields, then fills them from a row's columns.
void fill(QWidget *window, const EmployeeFields &fields, const std::function<QVariant(const QString &)> &value);
/// Lets the user choose an employee of the entity and fills the fields; false when none chosen.
bool choose(TfrmBaseWindow &window, int entityID, const EmployeeFields &fields);
} // namespace EmployeeFill

} // namespace Ochronix
