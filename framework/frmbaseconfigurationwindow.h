#pragma once
// TfrmBaseConfigurationWindow: a dialog with a content panel (pnlContent) and "OK" (default)
// and "Anuluj". The derived window does its work in btnOKClick() and closes the window with
// accept() when it is done; "Anuluj" closes it with Rejected.

#include "framework/frmbasewindow.h"

class QPushButton;

namespace Ochronix {

class TfrmBaseConfigurationWindow : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmBaseConfigurationWindow(Connection &database, int userID, QWidget *parent = nullptr);

    QWidget *pnlContent = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

public Q_SLOTS:
    /// The work of the window; the base only closes it with Accepted.
    virtual void btnOKClick();
};

} // namespace Ochronix
