#pragma once
// "Badania specjalistyczne": the dictionary of specialist examinations (BADANIA_SPEC), listed
// whole. The employees' specialist-examination windows pick from it (Picker): the chosen row's
// name (NAZWA) is copied into their "Rodzaj badania:" field as text, so renaming an entry later
// leaves the names already recorded unchanged.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

class QLineEdit;

namespace Ochronix {

class TfrmBadanieSpecjalist : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmBadanieSpecjalist(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                          QWidget *parent = nullptr);

    /// "Wybierz rodzaj badania" / "Wyczyść": the name of the chosen examination as the value,
    /// the dictionary opened on the name the field holds.
    static PickerSpec Picker();
};

class TfrmBadanieSpecjalistEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmBadanieSpecjalistEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwa = nullptr;
};

} // namespace Ochronix
