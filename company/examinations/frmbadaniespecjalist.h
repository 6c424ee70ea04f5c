#pragma once
// "Badania specjalistyczne": the dictionary of specialist examinations (BADANIA_SPEC), listed
// whole. The employees' specialist-examination windows choose from it: the chosen row's second
// column (NAZWA) is copied into their "Rodzaj badania:" field as text, so renaming an entry later
// leaves the names already recorded unchanged.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"

class QLineEdit;
class QToolBar;

namespace Ochronix {

class TfrmBadanieSpecjalist : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmBadanieSpecjalist(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                          QWidget *parent = nullptr);

    /// Opens the dictionary for choosing, positioned on the name the field holds; when a row is
    /// chosen the field is emptied and then takes the row's name. False (field unchanged) when
    /// the list was closed without choosing.
    static bool ChooseInto(TfrmBaseWindow *owner, QLineEdit *field);
};

class TfrmBadanieSpecjalistEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmBadanieSpecjalistEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwa = nullptr;
};

/// The tool bar of an edit window whose read-only field takes a specialist examination from the
/// dictionary: "Wybierz rodzaj badania" (ChooseInto) and "Wyczyść" (empties the field).
QToolBar *createSpecialistExamChoice(TfrmBaseEditWindow *window, QLineEdit *field);

} // namespace Ochronix
