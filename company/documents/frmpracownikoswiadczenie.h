#pragma once
// "Oświadczenie o zapoznaniu": the employee's statement of acquaintance with the workplace rules
// (OSWIADCZ_O_ZAPOZNANIU, one row per employee, opened from the employee's document).

#include "framework/frmbaseeditwindow.h"

namespace Ochronix {

class TfrmPracownikOswiadczenie : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmPracownikOswiadczenie(Connection &database, int userID, QWidget *parent = nullptr);
};

} // namespace Ochronix
