#include "company/employees/frmzawod.h"
#include "company/employees/frmzawodedit.h"

#include <QLineEdit>

namespace Ochronix {

TfrmZawod::TfrmZawod(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmZawod"));
    setWindowTitle(QStringLiteral("Zawód"));
    AddColumn(QStringLiteral("KOD"), QStringLiteral("Kod"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    SetEditWindow<TfrmZawodEdit>(QStringLiteral("ZAWOD"));
    SetCheckReferencesOnDelete(true);
    actEdit->setVisible(false);
    actRefresh->setText(QStringLiteral("Wyszukaj"));

    SetListQuery(QStringLiteral("select * from zawod where ID_ZAWOD_U is not null"));
    edNazwaZawodu = AddNameFilter(QStringLiteral("Nazwa zawodu:"), QStringLiteral("NAZWA"), QStringLiteral("NAZWA"),
                                  NameMatch::Contains, "edNazwaZawodu");
}

PickerSpec TfrmZawod::Picker()
{
    return {.lookup = QStringLiteral("SELECT KOD, NAZWA FROM ZAWOD WHERE ID_ZAWOD = :ID_ZAWOD"),
            .chooser = PickerSpec::ListOf<TfrmZawod>(),
            .shown = {{QStringLiteral("Kod:")}, {QStringLiteral("Zawód:")}}};
}

} // namespace Ochronix
