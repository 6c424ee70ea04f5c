#pragma once
// "Opcje": the user's interface settings. "&OK" and "Zastosuj" save them and apply them at once
// (OptionsSaved: the main window shows or hides its tool bars and reloads the desktop
// calendar); "Wyczyść" deletes every stored window placement and grid layout.

#include "framework/frmbasewindow.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolBar;

namespace Ochronix {

class TfrmOptions : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmOptions(Connection &database, int userID, QWidget *parent = nullptr);

    /// Fills the controls from the settings (design values when the program key is missing).
    void LoadOptions();
    /// Writes the settings and emits OptionsSaved.
    void SaveOptions();

    QToolBar *tbPages = nullptr;
    QAction *actInterfejs = nullptr;
    QStackedWidget *pcPages = nullptr;
    QWidget *tsInterfejs = nullptr;
    QCheckBox *cbShowModuly = nullptr;
    QCheckBox *cbShowNarzedzia = nullptr;
    QCheckBox *cbShowKonfiguracja = nullptr;
    QGroupBox *gbPlacement = nullptr;
    QPushButton *btnWyczysc = nullptr;
    QCheckBox *cbAutoBestFit = nullptr;
    QCheckBox *cbPrintPreview = nullptr;
    QCheckBox *cbShowKalendarz = nullptr;
    QLabel *lblKalendarzNa = nullptr;
    QLabel *lblKalendarzWstecz = nullptr;
    QLabel *lblKalendarzNaprzod = nullptr;
    QSpinBox *edKalendarzBefore = nullptr;
    QSpinBox *edKalendarzAfter = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnZastosuj = nullptr;
    QPushButton *btnCancel = nullptr;

Q_SIGNALS:
    /// The settings were saved: tool bars and desktop calendar are to be applied.
    void OptionsSaved();

public Q_SLOTS:
    void btnOKClick();
    void btnZastosujClick();
    void btnWyczyscClick();

protected:
    void FormShow() override;

private:
    void cbShowKalendarzChange();
};

} // namespace Ochronix
