#pragma once
// TfrmBaseInformationWindow: a fixed-size dialog, caption "Informacja" unless the derived
// window sets another, with a picture and a text at the top (lblInfo), a tool area (pnlTools)
// for the derived window's controls, and "OK" (default, closes with Accepted) and "Anuluj".

#include "framework/frmbasewindow.h"

class QLabel;
class QPushButton;

namespace Ochronix {

class TfrmBaseInformationWindow : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmBaseInformationWindow(Connection &database, int userID, QWidget *parent = nullptr);

    void SetInformation(const QString &text);

    QLabel *imgInfo = nullptr;
    QLabel *lblInfo = nullptr;
    QWidget *pnlTools = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
};

} // namespace Ochronix
