#pragma once
// "Zakres obowiązków, uprawnień i odpowiedzialności pracownika": the employee's scope of duties,
// powers and responsibilities (ZAKRES_ODPOWIEDZIALNOSCI, one row per employee).

#include "framework/frmbaseeditwindow.h"

namespace Ochronix {

class TfrmPracownikZakresObowiazkowEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmPracownikZakresObowiazkowEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

} // namespace Ochronix
