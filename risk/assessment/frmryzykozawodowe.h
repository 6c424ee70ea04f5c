#pragma once
// "Ryzyko zawodowe": the module window of one business entity with two pages, the assessments
// ("Ocena ryzyka zawodowego") and the energy expenditure assessments ("Wydatek energetyczny", the
// list the company module offers), both embedded for the window's lifetime.

#include "framework/frmbasemdiwindow.h"

class QLabel;
class QTabWidget;

namespace Ochronix {

class TfrmBaseGridWindow;
class TfrmRyzykoZawodoweOcena;

class TfrmRyzykoZawodowe : public TfrmBaseMDIWindow
{
    Q_OBJECT
public:
    TfrmRyzykoZawodowe(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    QTabWidget *pcMain = nullptr;
    TfrmRyzykoZawodoweOcena *frmOcena = nullptr;
    /// The energy expenditure list, or nullptr when no module offers it (a note is shown).
    TfrmBaseGridWindow *frmWydatekEnerg = nullptr;
    QLabel *lblBrakWydatku = nullptr;
};

} // namespace Ochronix
