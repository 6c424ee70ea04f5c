#pragma once
// "Zawód - edycja": code and name of a profession.

#include "company/employees/codenameedit.h"

namespace Ochronix {

class TfrmZawodEdit : public TfrmCodeNameEdit
{
    Q_OBJECT
public:
    TfrmZawodEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

} // namespace Ochronix
