#pragma once
// TfrmWypadkiPrzyPracySwiadekEdit: the statement of one witness of an accident at work
// (WYPADKI_PP_SWIADKOWIE under ID_WYPADKI_PRZY_PRACY), embedded by the case window, one tab per
// witness; with the witness's PESEL, identity card, employer and position (witnessedit.h).

#include "accidents/cases/witnessedit.h"

namespace Ochronix {

class TfrmWypadkiPrzyPracySwiadekEdit : public TWitnessEdit
{
    Q_OBJECT
public:
    TfrmWypadkiPrzyPracySwiadekEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
};

} // namespace Ochronix
