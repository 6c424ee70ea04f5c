#include "accidents/cases/employeefill.h"

#include "framework/choosers.h"
#include "framework/columnbinding.h"
#include "framework/frmbasegridwindow.h"
#include "framework/tableinfo.h"

#include <memory>

namespace Ochronix::EmployeeFill {

void clear(QWidget *window, const EmployeeFields &fields)
{
    for (const FieldFromColumn &f : fields)
        if (QWidget *field = window->findChild<QWidget *>(QLatin1String(f.field)))
            Binding::clear(field);
}

void fill(QWidget *window, const EmployeeFields &fields, const std::function<QVariant(const QString &)> &value)
{
    clear(window, fields);
    for (const FieldFromColumn &f : fields) {
        QWidget *field = window->findChild<QWidget *>(QLatin1String(f.field));
        const QVariant v = value(QLatin1String(f.column));
        if (field && v.isValid() && !v.isNull())
            Binding::load(field, v, ColumnInfo{});
    }
}

bool choose(TfrmBaseWindow &window, int entityID, const EmployeeFields &fields)
{
    const std::unique_ptr<TfrmBaseGridWindow> list = Choosers::chooseRow(
        QStringLiteral("frmPracownik"), window, entityID, QStringLiteral("Lista pracowników nie jest dostępna."));
    if (!list)
        return false;
    fill(&window, fields, [&](const QString &column) { return list->CurrentValue(column); });
    return true;
}

} // namespace Ochronix::EmployeeFill
