#pragma once
// TfrmRejestrChorobZawod, "Rejestr zachorowań na choroby zawodowe": one line per occupational-
// disease case of the business entity, with the person, the disease, the performed profession
// and the decision establishing it. Searched by the date of the decision (from, to) and by any
// part of the profession, first name and surname in any letter case; the printout lists the rows
// of the last search (framework/frmbaseregisterwindow.h), ordered by the date of the decision
// as the list is.

#include "framework/frmbaseregisterwindow.h"

class QLineEdit;

namespace Ochronix {

class DateEdit;

class TfrmRejestrChorobZawod : public TfrmBaseRegisterWindow
{
    Q_OBJECT
public:
    TfrmRejestrChorobZawod(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                           QWidget *parent = nullptr);

    DateEdit *dtDataOd = nullptr;
    DateEdit *dtDataDo = nullptr;
    QLineEdit *edZawod = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;
};

} // namespace Ochronix
