#pragma once
// "Historia kursów": the courses of one employee.

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmHistoriaKursow : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmHistoriaKursow(Connection &database, int userID, int employeeID, TModeType mode = TModeType::mtNormal,
                       QWidget *parent = nullptr);
};

} // namespace Ochronix
