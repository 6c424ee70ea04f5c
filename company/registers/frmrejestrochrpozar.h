#pragma once
// "Rejestr pomiarów ochrony przeciwporażeniowej": the entity's measurements of the protection
// against electric shock (REJESTR_OCHRON_PRZECIW).

#include "company/registers/frmrejestrpomiarow.h"

namespace Ochronix {

class TfrmRejestrOchrPozar : public TfrmRejestrPomiarow
{
    Q_OBJECT
public:
    TfrmRejestrOchrPozar(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                         QWidget *parent = nullptr);
};

} // namespace Ochronix
