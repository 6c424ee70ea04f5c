#pragma once
// "Należne środki BHP": the catalogue items due to one employee (BHP_NALEZNE_SRODKI), chosen one
// by one or copied from the items the employee's position requires ("Kopiuj ze stanowiska").

#include "company/ppe/frmbhpsrodkilista.h"

namespace Ochronix {

class TfrmPracownikBHPNalezneSrodki : public TfrmBHPSrodkiLista
{
    Q_OBJECT
public:
    TfrmPracownikBHPNalezneSrodki(Connection &database, int userID, int employeeID,
                                  TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr);

    /// Copies the items of the employee's current position that are not due yet, each once.
    QAction *actKopiujZeStanowiska = nullptr;
};

} // namespace Ochronix
