#include "company/employees/frmzawodedit.h"

namespace Ochronix {

TfrmZawodEdit::TfrmZawodEdit(Connection &database, int userID, QWidget *parent)
    : TfrmCodeNameEdit(database, userID, QStringLiteral("ZAWOD"), QStringLiteral("Nazwa:"), parent)
{
    setObjectName(QStringLiteral("frmZawodEdit"));
    setWindowTitle(QStringLiteral("Zawód - edycja"));
}

} // namespace Ochronix
