#pragma once
// "Stanowisko": the job positions of one business entity. Also opened by other windows for
// choosing a position. A position that employees or records (measurements, assessments,
// exposures) still refer to is not deleted; the message names them.

#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

#include <functional>

namespace Ochronix {

class TfrmStanowisko : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmStanowisko(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                   QWidget *parent = nullptr);

    int EntityID() const { return m_entityID; }

    /// A position of the entity the function gives: its name and organisational unit shown.
    static PickerSpec Picker(std::function<int()> entity);

private:
    int m_entityID;
};

} // namespace Ochronix
