#include "company/ppe/frmpracownikbhpwydanesrodki.h"
#include "company/ppe/frmpracownikbhpwydanesrodkiprint.h"

#include <QAction>

namespace Ochronix {

namespace {
// The employee's due items not issued to the employee on the database's current date.
const QString dueItems =
    QStringLiteral("FROM BHP_NALEZNE_SRODKI ns "
                   "WHERE ns.ID_PRACOWNIK = :ID_PRACOWNIK AND ns.ID_BHP_RODZAJ IS NOT NULL "
                   "AND NOT EXISTS (SELECT 1 FROM BHP_WYDANE_SRODKI xw "
                   "WHERE xw.ID_PRACOWNIK = ns.ID_PRACOWNIK AND xw.ID_BHP_RODZAJ = ns.ID_BHP_RODZAJ "
                   "AND xw.DATA_WYDANIA = CURRENT_DATE)");
} // namespace

TfrmPracownikBHPWydaneSrodki::TfrmPracownikBHPWydaneSrodki(Connection &database, int userID, int employeeID,
                                                           TModeType mode, QWidget *parent)
    : TfrmBHPSrodkiLista(database, userID, QStringLiteral("BHP_WYDANE_SRODKI"), QStringLiteral("ID_PRACOWNIK"),
                         employeeID, true, mode, parent)
    , m_employeeID(employeeID)
{
    setObjectName(QStringLiteral("frmPracownikBHPWydaneSrodki"));
    setWindowTitle(QStringLiteral("Wydane środki BHP"));
    actKopiujZNaleznych =
        AddCopyCommand("actKopiujZNaleznych", QStringLiteral("Kopiuj z należnych"),
                       QStringLiteral("Kopiuj wydane środki BHP z należnych środków BHP"),
                       QStringLiteral("INSERT INTO BHP_WYDANE_SRODKI (ID_PRACOWNIK, ID_BHP_RODZAJ, "
                                      "DATA_WYDANIA) "
                                      "SELECT DISTINCT ns.ID_PRACOWNIK, ns.ID_BHP_RODZAJ, CURRENT_DATE ")
                           + dueItems,
                       QStringLiteral("SELECT FIRST 1 ns.ID_BHP_NALEZNE_SRODKI ") + dueItems);
    actWydruk = CreateAction("actWydruk", QStringLiteral("Wydane środki BHP ..."),
                             QStringLiteral("Karta wydanej odzieży i środków BHP pracownika"));
    AddReportAction(actWydruk);
    connect(actWydruk, &QAction::triggered, this, [this] {
        RunGuarded([this] {
            TfrmPracownikBHPWydaneSrodkiPrint manager(
                Database(), UserID(), TfrmPracownikBHPWydaneSrodkiPrint::EmployeeDocument(Database(), m_employeeID),
                this);
            manager.SetPrevCaption(PrevCaption());
            manager.exec();
        });
    });
}

} // namespace Ochronix
