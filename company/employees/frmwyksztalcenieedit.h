#pragma once
// "Wykształcenie - edycja": code and name of an education level.

#include "company/employees/codenameedit.h"

namespace Ochronix {

class TfrmWyksztalcenieEdit : public TfrmCodeNameEdit
{
    Q_OBJECT
public:
    TfrmWyksztalcenieEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

} // namespace Ochronix
