#pragma once
// "Odzież i środki BHP wymagane na stanowisku": the catalogue items a position requires
// (BHP_SRODKI_STANOW); the employees' due items are copied from them.

#include "company/ppe/frmbhpsrodkilista.h"

namespace Ochronix {

class TfrmStanowiskoBHPSrodki : public TfrmBHPSrodkiLista
{
    Q_OBJECT
public:
    TfrmStanowiskoBHPSrodki(Connection &database, int userID, int positionID, TModeType mode = TModeType::mtNormal,
                            QWidget *parent = nullptr);
};

} // namespace Ochronix
