#pragma once
// TfrmWypadkiPrzyPracyPoszkodWyjasnEdit: the explanations of one injured person
// (WYPADKI_PP_WYJASNIEN under ID_WYPADKI_PP_POSZKOD), embedded by the case window, one per person.

#include "framework/frmbaseeditwindow.h"

namespace Ochronix {

class TfrmWypadkiPrzyPracyPoszkodWyjasnEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiPrzyPracyPoszkodWyjasnEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

} // namespace Ochronix
