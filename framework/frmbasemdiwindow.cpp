#include "frmbasemdiwindow.h"

namespace Ochronix {

TfrmBaseMDIWindow::TfrmBaseMDIWindow(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 600);
}

} // namespace Ochronix
