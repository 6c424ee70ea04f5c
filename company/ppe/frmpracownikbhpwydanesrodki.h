#pragma once
// "Wydane środki BHP": what was issued to one employee (BHP_WYDANE_SRODKI) and when; items are
// chosen in the catalogue with their date of issue, or issued at once from the due items
// ("Kopiuj z należnych", dated today). "Wydane środki BHP ..." opens the print manager of the
// employee's card of issued clothing and equipment.

#include "company/ppe/frmbhpsrodkilista.h"

namespace Ochronix {

class TfrmPracownikBHPWydaneSrodki : public TfrmBHPSrodkiLista
{
    Q_OBJECT
public:
    TfrmPracownikBHPWydaneSrodki(Connection &database, int userID, int employeeID, TModeType mode = TModeType::mtNormal,
                                 QWidget *parent = nullptr);

    int EmployeeID() const { return m_employeeID; }

    /// Issues, dated today, every due item not issued to the employee today already.
    QAction *actKopiujZNaleznych = nullptr;
    /// The print manager of the employee's card of issues.
    QAction *actWydruk = nullptr;

private:
    int m_employeeID;
};

} // namespace Ochronix
