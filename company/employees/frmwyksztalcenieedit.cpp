#include "company/employees/frmwyksztalcenieedit.h"

namespace Ochronix {

TfrmWyksztalcenieEdit::TfrmWyksztalcenieEdit(Connection &database, int userID, QWidget *parent)
    : TfrmCodeNameEdit(database, userID, QStringLiteral("WYKSZTALCENIE"), QStringLiteral("Nazwa"), parent)
{
    setObjectName(QStringLiteral("frmWyksztalcenieEdit"));
    setWindowTitle(QStringLiteral("Wykształcenie - edycja"));
}

} // namespace Ochronix
