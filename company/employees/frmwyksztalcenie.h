#pragma once
// "Wykształcenie": the education levels, for choosing and for keeping the dictionary.

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmWyksztalcenie : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmWyksztalcenie(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                      QWidget *parent = nullptr);
};

} // namespace Ochronix
