#pragma once
// The occupational-risk assessments of one business entity: name, date and card number. "Dodaj"
// and "Popraw" open the assessment window; the list is read again after "OK" (also after "Zapisz
// jako kopię"). Deleting an assessment deletes its team, workers, actions, hazards and measured
// factors with it.

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmRyzykoZawodoweOcena : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmRyzykoZawodoweOcena(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                            QWidget *parent = nullptr);

    int EntityID() const { return m_entityID; }

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;

private:
    int m_entityID;
};

} // namespace Ochronix
