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
    SetRowCaption({QStringLiteral("NAZWA")}); // before the windows of a position
}

PickerSpec TfrmStanowisko::Picker(std::function<int()> entity)
{
    return {.lookup = QStringLiteral(
                "SELECT NAZWA, KOMORKA_ORGANIZACYJNA FROM STANOWISKO WHERE ID_STANOWISKO = :ID_STANOWISKO"),
            .chooser = [entity](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
                return new TfrmStanowisko(owner.Database(), owner.UserID(), entity(), TModeType::mtSelected, &owner);
            },
            .shown = {{}, {QStringLiteral("Komórka organizacyjna:")}}};
}

} // namespace Ochronix
