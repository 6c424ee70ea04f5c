#pragma once
// One member of the assessing team other than the chairman (ZAW_RYZYKO_ZESPOL), on a tab of the
// assessment's first page.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;

namespace Ochronix {

class TfrmRyzykoZespolEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRyzykoZespolEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edCzlonek = nullptr;
};

} // namespace Ochronix
