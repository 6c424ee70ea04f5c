#pragma once
// "Użytkownicy": the list of user accounts. The account that is logged in cannot be deleted,
// so that nobody locks himself - or, with the last account, everybody - out of the program.

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmUzytkownicy : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmUzytkownicy(Connection &database, int userID, TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr);

protected:
    void actDeleteExecute() override;
    QString DeleteQuestion() override;
};

} // namespace Ochronix
