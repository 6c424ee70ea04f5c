#include "company/structure/frmstanowisko.h"
#include "company/structure/frmstanowiskoedit.h"

namespace Ochronix {

TfrmStanowisko::TfrmStanowisko(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmStanowisko"));
    setWindowTitle(QStringLiteral("Stanowisko"));
    SetListQuery(QStringLiteral("select * from stanowisko where id_podmiot_gospodarczy = :id_podmiot_gospodarczy "));
    SetListParam(QStringLiteral("id_podmiot_gospodarczy"), entityID);
    AddColumn(QStringLiteral("NAZWA_KROTKA"), QStringLiteral("Nazwa krótka"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa stanowiska"));
    AddColumn(QStringLiteral("KOD"), QStringLiteral("Kod stanowiska"));
    AddColumn(QStringLiteral("ZATRUDN_OGOLEM"), QStringLiteral("Zatrudnionych ogółem"));
    AddColumn(QStringLiteral("ZATRUDN_KOBIET"), QStringLiteral("Zatrudnionych kobiet"));
    AddColumn(QStringLiteral("ZATRUDN_MEZCZYZN"), QStringLiteral("Zatrudnionych mężczyzn"));
    AddColumn(QStringLiteral("ZATRUDN_MLODOCIAN"), QStringLiteral("Zatrudnionych młodocianych"));
    AddColumn(QStringLiteral("ZATRUDN_NIEPELNOSPRAW"), QStringLiteral("Zatrudnionych niepełnosprawnych"));
    SetEditWindow<TfrmStanowiskoEdit>(QStringLiteral("STANOWISKO"));
    SetEditForeignKey(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    SetCheckReferencesOnDelete(true);
}

} // namespace Ochronix
