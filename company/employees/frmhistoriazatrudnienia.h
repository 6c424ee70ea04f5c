#pragma once
// "Historia zatrudnienia": the previous employment of one employee.

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmHistoriaZatrudnienia : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmHistoriaZatrudnienia(Connection &database, int userID, int employeeID, TModeType mode = TModeType::mtNormal,
                             QWidget *parent = nullptr);
};

} // namespace Ochronix
