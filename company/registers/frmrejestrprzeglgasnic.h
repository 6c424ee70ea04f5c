#pragma once
// "Rejestr przeglądów gaśnic": the inspections of the entity's fire extinguishers
// (REJESTR_PRZEGLAD_GASNIC), searched by the inspection date and the date of the next one.

#include "company/registers/frmrejestrpomiarow.h"

namespace Ochronix {

class TfrmRejestrPrzeglGasnic : public TfrmRejestrPomiarow
{
    Q_OBJECT
public:
    TfrmRejestrPrzeglGasnic(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                            QWidget *parent = nullptr);
};

} // namespace Ochronix
