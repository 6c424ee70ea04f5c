#include "company/energy/frmwydatekenerg.h"
#include "company/energy/frmwydatekenergedit.h"

namespace Ochronix {

namespace {
const char listQuery[] = "SELECT e.ID_WYDATEK_ENERG, e.ID_PODMIOT_GOSPODARCZY, e.ID_STANOWISKO, s.NAZWA AS STANOWISKO, "
                         "e.WIEK, e.M_ZERO, e.W_BRUTTO, e.W_NETTO, e.CIEZKOSC_PRACY\n"
                         "FROM WYDATEK_ENERG e\n"
                         "LEFT JOIN STANOWISKO s ON s.ID_STANOWISKO = e.ID_STANOWISKO\n"
                         "WHERE e.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY";
} // namespace

TfrmWydatekEnerg::TfrmWydatekEnerg(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWydatekEnerg"));
    setWindowTitle(QStringLiteral("Wydatek energetyczny"));
    SetListQuery(QString::fromUtf8(listQuery));
    SetListParam(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    AddColumn(QStringLiteral("STANOWISKO"), QStringLiteral("Stanowisko pracy"));
    AddColumn(QStringLiteral("M_ZERO"), QStringLiteral("Podstawowa przemiana materii"));
    AddColumn(QStringLiteral("W_NETTO"), QStringLiteral("Wydatek energetyczny netto"));
    AddColumn(QStringLiteral("W_BRUTTO"), QStringLiteral("Wydatek energetyczny brutto"));
    AddColumn(QStringLiteral("CIEZKOSC_PRACY"), QStringLiteral("Ciężkość pracy"));
    SetColumnFormat(QStringLiteral("M_ZERO"), ColumnFormat::Number, 2);
    SetColumnFormat(QStringLiteral("W_NETTO"), ColumnFormat::Number, 0);
    SetColumnFormat(QStringLiteral("W_BRUTTO"), ColumnFormat::Number, 0);
    SetEditWindow<TfrmWydatekEnergEdit>(QStringLiteral("WYDATEK_ENERG"));
    SetEditForeignKey(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
}

void TfrmWydatekEnerg::SetPosition(int positionID)
{
    m_positionID = positionID;
    SetListQuery(QString::fromUtf8(listQuery) + QStringLiteral(" AND e.ID_STANOWISKO = :ID_STANOWISKO"));
    SetListParam(QStringLiteral("ID_STANOWISKO"), positionID);
}

TfrmBaseEditWindow *TfrmWydatekEnerg::CreateEditWindow()
{
    auto *window = new TfrmWydatekEnergEdit(Database(), UserID(), this);
    window->SetDefaultPosition(m_positionID);
    return window;
}

} // namespace Ochronix
