#pragma once
// TfrmBaseMDIWindow: the frame of every large module. The main window creates it for the
// current business entity and puts it into its multi-document area as a child window (at most
// one of each kind); it is freed when it is closed (Qt::WA_DeleteOnClose) or when the business
// entity changes. Placement is the main window's business while it is a child.

#include "framework/frmbasewindow.h"

class QTabWidget;

namespace Ochronix {

class TfrmBaseMDIWindow : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmBaseMDIWindow(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    /// Key of the business entity the window works for (ID_PODMIOT_GOSPODARCZY).
    int EntityID() const { return m_entityID; }

protected:
    /// The page control filling the window (object name "pcMain"), made on first use.
    QTabWidget *PageControl();
    /// A new page at the end of the page control, with its object name and caption.
    QWidget *AddPage(const char *name, const QString &caption);

private:
    int m_entityID;
    QTabWidget *m_pages = nullptr;
};

} // namespace Ochronix
