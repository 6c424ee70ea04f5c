#include "risk/assessment/frmryzykozawodoweocena.h"

#include "risk/assessment/frmryzykozawodoweocenaedit.h"

namespace Ochronix {

TfrmRyzykoZawodoweOcena::TfrmRyzykoZawodoweOcena(Connection &database, int userID, int entityID, TModeType mode,
                                                 QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmRyzykoZawodoweOcena"));
    setWindowTitle(QStringLiteral("Ocena ryzyka zawodowego"));
    SetListQuery(QStringLiteral("SELECT r.ID_ZAW_RYZYKO, r.NAZWA_OCENY, r.DATA_OCENY, r.NUMER_KARTY\n"
                                "FROM ZAW_RYZYKO r \n"
                                "WHERE ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY"));
    SetListParam(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    AddColumn(QStringLiteral("NAZWA_OCENY"), QStringLiteral("Nazwa"));
    AddColumn(QStringLiteral("DATA_OCENY"), QStringLiteral("Data oceny"));
    AddColumn(QStringLiteral("NUMER_KARTY"), QStringLiteral("Numer karty"));
    SetColumnFormat(QStringLiteral("DATA_OCENY"), ColumnFormat::Date);
}

TfrmBaseEditWindow *TfrmRyzykoZawodoweOcena::CreateEditWindow()
{
    return new TfrmRyzykoZawodoweOcenaEdit(Database(), UserID(), m_entityID, this);
}

} // namespace Ochronix
