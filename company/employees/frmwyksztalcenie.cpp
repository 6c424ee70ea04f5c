#include "company/employees/frmwyksztalcenie.h"
#include "company/employees/frmwyksztalcenieedit.h"

namespace Ochronix {

TfrmWyksztalcenie::TfrmWyksztalcenie(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmWyksztalcenie"));
    setWindowTitle(QStringLiteral("Wykształcenie"));
    SetListQuery(QStringLiteral("select * from wyksztalcenie"));
    AddColumn(QStringLiteral("KOD"), QStringLiteral("Kod"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    SetEditWindow<TfrmWyksztalcenieEdit>(QStringLiteral("WYKSZTALCENIE"));
    SetCheckReferencesOnDelete(true);
}

PickerSpec TfrmWyksztalcenie::Picker()
{
    return {.lookup = QStringLiteral("SELECT KOD, NAZWA FROM WYKSZTALCENIE WHERE ID_WYKSZTALCENIE = :ID_WYKSZTALCENIE"),
            .chooser = PickerSpec::ListOf<TfrmWyksztalcenie>(),
            .shown = {{QStringLiteral("Kod:")}, {QStringLiteral("Wykształcenie:")}}};
}

} // namespace Ochronix
