#pragma once
// One planned action reducing the risk (ZAW_RYZYKO_DZIALANIE), on a tab of the page "Plan
// działań zmniejszających ryzyko"; made for a hazard of the assessment, whose name it starts with.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class DateEdit;

class TfrmRyzykoDzialaniaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRyzykoDzialaniaEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edCzynnik = nullptr;
    QPlainTextEdit *memDzialanie = nullptr;
    DateEdit *dtTermin = nullptr;
    QLineEdit *edOdpowiedzialny = nullptr;
};

} // namespace Ochronix
