#pragma once
// "Wykształcenie": the education levels, for choosing and for keeping the dictionary.

#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

namespace Ochronix {

class TfrmWyksztalcenie : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmWyksztalcenie(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                      QWidget *parent = nullptr);

    /// An education level: its code and name shown.
    static PickerSpec Picker();
};

} // namespace Ochronix
