#include "company/examinations/frmbadaniespecjalist.h"

#include "framework/formbuilder.h"

#include <QLineEdit>

namespace Ochronix {

TfrmBadanieSpecjalist::TfrmBadanieSpecjalist(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmBadanieSpecjalist"));
    setWindowTitle(QStringLiteral("Badania specjalistyczne"));
    SetListQuery(QStringLiteral("select * from BADANIA_SPEC"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    SetEditWindow<TfrmBadanieSpecjalistEdit>(QStringLiteral("BADANIA_SPEC"));
}

PickerSpec TfrmBadanieSpecjalist::Picker()
{
    return {.lookup = {},
            .chooser = PickerSpec::ListOf<TfrmBadanieSpecjalist>(),
            .valueColumn = QStringLiteral("NAZWA"),
            .valueIsText = true,
            .chooseCaption = QStringLiteral("Wybierz rodzaj badania"),
            .chooseHint = QStringLiteral("Wybierz rodzaj badania z listy"),
            .clearHint = QStringLiteral("Wyczyść rodzaj badania")};
}

TfrmBadanieSpecjalistEdit::TfrmBadanieSpecjalistEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmBadanieSpecjalistEdit"));
    setWindowTitle(QStringLiteral("Badanie specjalistyczne - edycja"));
    SetTableName(QStringLiteral("BADANIA_SPEC"));
    edNazwa = FormBuilder(this).Add<QLineEdit>(
        {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa:"), .width = 45});
}

} // namespace Ochronix
