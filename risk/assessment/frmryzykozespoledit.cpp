#include "risk/assessment/frmryzykozespoledit.h"

#include "framework/formbuilder.h"

#include <QLineEdit>

namespace Ochronix {

TfrmRyzykoZespolEdit::TfrmRyzykoZespolEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRyzykoZespolEdit"));
    setWindowTitle(QStringLiteral("Członek zespołu oceniającego"));
    SetTableName(QStringLiteral("ZAW_RYZYKO_ZESPOL"));
    FormBuilder form(this);
    form.Add(edCzlonek,
             {.name = "edCzlonek",
              .column = "CZLONEK",
              .caption = QStringLiteral("Imię i nazwisko członka zespołu oceniającego ryzyko zawodowe:"),
              .width = 40});
    form.Stretch();
}

} // namespace Ochronix
