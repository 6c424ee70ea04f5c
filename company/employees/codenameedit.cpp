#include "company/employees/codenameedit.h"

#include "framework/formbuilder.h"

#include <QLineEdit>

namespace Ochronix {

TfrmCodeNameEdit::TfrmCodeNameEdit(Connection &database, int userID, const QString &table, const QString &nameCaption,
                                   QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    SetTableName(table);
    FormBuilder form(this);
    edKod = form.Add<QLineEdit>({.name = "edKod", .column = "KOD", .caption = QStringLiteral("Kod:")});
    edNazwa = form.Add<QLineEdit>(
        {.name = "edNazwa", .column = "NAZWA", .caption = nameCaption, .required = true, .width = 45});
}

} // namespace Ochronix
