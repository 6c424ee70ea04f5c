#pragma once
// "Rejestr wydanych środków BHP": every issue of clothing and protective equipment to the
// employees of the current business entity (of all entities when none is chosen), read only,
// searched by the date of issue, the employee's names and the item's category and name.

#include "framework/frmbaseregisterwindow.h"

class QLineEdit;

namespace Ochronix {

class DateEdit;

class TfrmRejestrWydanychSrodkowBHP : public TfrmBaseRegisterWindow
{
    Q_OBJECT
public:
    TfrmRejestrWydanychSrodkowBHP(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                                  QWidget *parent = nullptr);

    DateEdit *dtDataOd = nullptr;
    DateEdit *dtDataDo = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;
    QLineEdit *edGrupa = nullptr;
    QLineEdit *edNazwa = nullptr;
};

} // namespace Ochronix
