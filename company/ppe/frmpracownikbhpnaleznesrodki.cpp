#include "company/ppe/frmpracownikbhpnaleznesrodki.h"

namespace Ochronix {

namespace {
// The items of the employee's current position not yet due to the employee.
const QString positionItems =
    QStringLiteral("FROM BHP_SRODKI_STANOW st "
                   "JOIN PRACOWNIK p ON p.ID_STANOWISKO_PRACY = st.ID_STANOWISKA "
                   "WHERE p.ID_PRACOWNIK = :ID_PRACOWNIK AND st.ID_BHP_RODZAJ IS NOT NULL "
                   "AND NOT EXISTS (SELECT 1 FROM BHP_NALEZNE_SRODKI xns "
                   "WHERE xns.ID_PRACOWNIK = p.ID_PRACOWNIK AND xns.ID_BHP_RODZAJ = st.ID_BHP_RODZAJ)");
} // namespace

TfrmPracownikBHPNalezneSrodki::TfrmPracownikBHPNalezneSrodki(Connection &database, int userID, int employeeID,
                                                             TModeType mode, QWidget *parent)
    : TfrmBHPSrodkiLista(database, userID, QStringLiteral("BHP_NALEZNE_SRODKI"), QStringLiteral("ID_PRACOWNIK"),
                         employeeID, false, mode, parent)
{
    setObjectName(QStringLiteral("frmPracownikBHPNalezneSrodki"));
    setWindowTitle(QStringLiteral("Należne środki BHP"));
    actKopiujZeStanowiska =
        AddCopyCommand("actKopiujZeStanowiska", QStringLiteral("Kopiuj ze stanowiska"),
                       QStringLiteral("Kopiuj należne środki BHP ze środków wymaganych dla stanowiska"),
                       QStringLiteral("INSERT INTO BHP_NALEZNE_SRODKI (ID_PRACOWNIK, ID_BHP_RODZAJ) "
                                      "SELECT DISTINCT p.ID_PRACOWNIK, st.ID_BHP_RODZAJ ")
                           + positionItems,
                       QStringLiteral("SELECT FIRST 1 st.ID_BHP_SRODKI_STANOW ") + positionItems);
}

} // namespace Ochronix
