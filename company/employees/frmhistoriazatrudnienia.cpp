#include "company/employees/frmhistoriazatrudnienia.h"
#include "company/employees/frmhistoriazatrudnieniaedit.h"

namespace Ochronix {

TfrmHistoriaZatrudnienia::TfrmHistoriaZatrudnienia(Connection &database, int userID, int employeeID, TModeType mode,
                                                   QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmHistoriaZatrudnienia"));
    setWindowTitle(QStringLiteral("Historia zatrudnienia"));
    SetListQuery(QStringLiteral("select * from HISTORIA_ZATRUDNIENIA where ID_PRACOWNIK = :ID_PRACOWNIK"));
    SetListParam(QStringLiteral("ID_PRACOWNIK"), employeeID);
    SetEditForeignKey(QStringLiteral("ID_PRACOWNIK"), employeeID);
    AddColumn(QStringLiteral("NAZWA_ZAKLADU"), QStringLiteral("Nazwa zakładu"));
    AddColumn(QStringLiteral("ZATRUDN_OD"), QStringLiteral("Zatrudniony od"));
    AddColumn(QStringLiteral("ZATRUDN_DO"), QStringLiteral("Zatrudniony do"));
    AddColumn(QStringLiteral("STANOWISKO"), QStringLiteral("Stanowisko"));
    SetEditWindow<TfrmHistoriaZatrudnieniaEdit>(QStringLiteral("HISTORIA_ZATRUDNIENIA"));
}

} // namespace Ochronix
