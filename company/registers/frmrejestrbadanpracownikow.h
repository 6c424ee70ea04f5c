#pragma once
// "Rejestr badań lekarskich pracowników": the preventive examinations (BADANIA_PROFILAKTYCZNE) of
// the employees of one business entity, read only: rows are kept in each employee's
// "Badania profilaktyczne". Searched by the examination date, the date of the next one and any
// part of the first and last name (any letter case). Printouts list the same rows, ordered by
// the date of the next examination.

#include "framework/frmbaseregisterwindow.h"

class QLineEdit;

namespace Ochronix {

class DateEdit;

class TfrmRejestrBadanPracownikow : public TfrmBaseRegisterWindow
{
    Q_OBJECT
public:
    TfrmRejestrBadanPracownikow(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                                QWidget *parent = nullptr);

    DateEdit *dtBadanieOd = nullptr;
    DateEdit *dtBadanieDo = nullptr;
    DateEdit *dtNastepneOd = nullptr;
    DateEdit *dtNastepneDo = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;

protected:
    void actAddExecute() override { }
    void actEditExecute() override { }
    void actDeleteExecute() override { }
};

} // namespace Ochronix
