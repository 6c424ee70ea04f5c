#pragma once
// "Rejestr pomiarów instalacji odgromowej": the entity's measurements of the lightning-protection
// installation (REJESTR_INSTAL_ODGROM).

#include "company/registers/frmrejestrpomiarow.h"

namespace Ochronix {

class TfrmRejestrInstalacjiOdgrom : public TfrmRejestrPomiarow
{
    Q_OBJECT
public:
    TfrmRejestrInstalacjiOdgrom(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                                QWidget *parent = nullptr);
};

} // namespace Ochronix
