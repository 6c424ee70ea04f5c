#pragma once
// "Wydatek energetyczny": the energy expenditure assessments of one business entity, or of one of
// its job positions (opened from the position list). Deleting an assessment deletes its
// chronometry with it.

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmWydatekEnerg : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmWydatekEnerg(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                     QWidget *parent = nullptr);

    /// Lists the assessments of one position only; new ones are made for it.
    void SetPosition(int positionID);
    int EntityID() const { return m_entityID; }

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;

private:
    int m_entityID;
    int m_positionID = 0;
};

} // namespace Ochronix
