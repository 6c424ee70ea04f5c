#include "company/employees/frmhistoriakursow.h"
#include "company/employees/frmhistoriakursowedit.h"

namespace Ochronix {

TfrmHistoriaKursow::TfrmHistoriaKursow(Connection &database, int userID, int employeeID, TModeType mode,
                                       QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmHistoriaKursow"));
    setWindowTitle(QStringLiteral("Historia kursów"));
    SetListQuery(QStringLiteral("select * from HISTORIA_KURSOW where ID_PRACOWNIK = :ID_PRACOWNIK"));
    SetListParam(QStringLiteral("ID_PRACOWNIK"), employeeID);
    SetEditForeignKey(QStringLiteral("ID_PRACOWNIK"), employeeID);
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa kursu"));
    AddColumn(QStringLiteral("DATA_ROZPOCZECIA"), QStringLiteral("Data rozpoczęcia"));
    AddColumn(QStringLiteral("DATA_ZAKONCZENIA"), QStringLiteral("Data zakończenia"));
    AddColumn(QStringLiteral("OPIS"), QStringLiteral("Opis"));
    SetEditWindow<TfrmHistoriaKursowEdit>(QStringLiteral("HISTORIA_KURSOW"));
}

} // namespace Ochronix
