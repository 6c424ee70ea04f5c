#pragma once
// TfrmRejestrWypadkiPrzyPracy ("Rejestr wypadków przy pracy"): the register of accidents at work
// as employers keep it, one line per injured person of the entity's accidents at work with the
// person's post-accident protocol (number, date, circumstances, effects, whether the accident
// was recognised as an accident at work, the date of the letter to ZUS, conclusions) and the
// days of incapacity. Read-only: the lines belong to the case files. It searches by the first
// name, the surname and the place (anywhere in the text, any letter case) and by the accident
// date between "Od:" and "do:"; list and printout are in the order of the accident date, and
// the printout lists exactly the lines of the search (TfrmBaseRegisterWindow).

#include "framework/frmbaseregisterwindow.h"

class QLineEdit;

namespace Ochronix {

class DateEdit;

class TfrmRejestrWypadkiPrzyPracy : public TfrmBaseRegisterWindow
{
    Q_OBJECT
public:
    TfrmRejestrWypadkiPrzyPracy(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                                QWidget *parent = nullptr);

    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;
    QLineEdit *edMiejsce = nullptr;
    DateEdit *dtDataOd = nullptr;
    DateEdit *dtDataDo = nullptr;
};

} // namespace Ochronix
