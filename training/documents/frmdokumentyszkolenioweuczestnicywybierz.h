#pragma once
// "Szkolenia BHP - wyszukiwanie pracowników": choosing the participants of a training from the
// employees of a business entity. Candidates are the employees whose latest periodic training
// (SZKOLENIA_BHP, RODZAJ 'Okresowe', the highest key) falls due between "Termin szkolenia mija
// od:" and "Do:" (each bound only when its field holds a date), and every employee who has had
// no periodic training. The chosen ones are listed below as "Lista uczestników szkolenia:".

#include "framework/frmbasemultichooser.h"

namespace Ochronix {

class DateEdit;

class TfrmDokumentySzkolenioweUczestnicyWybierz : public TfrmBaseMultiChooser
{
    Q_OBJECT
public:
    TfrmDokumentySzkolenioweUczestnicyWybierz(Connection &database, int userID, int entityID,
                                              QWidget *parent = nullptr);

    DateEdit *dtTerminOd = nullptr;
    DateEdit *dtTerminDo = nullptr;
};

} // namespace Ochronix
