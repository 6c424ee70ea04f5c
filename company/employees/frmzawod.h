#pragma once
// "Zawód": the professions offered for choosing (rows with their mark ID_ZAWOD_U), searched by
// "Nazwa zawodu:" (any part of the name, any letter case). "Popraw" is hidden and does nothing;
// "Dodaj" adds a profession, which the database marks so that the list offers it.

#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

class QLineEdit;

namespace Ochronix {

class TfrmZawod : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmZawod(Connection &database, int userID, TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr);

    QLineEdit *edNazwaZawodu = nullptr;

    /// A profession: its code and name shown.
    static PickerSpec Picker();

protected:
    void actEditExecute() override { }
};

} // namespace Ochronix
