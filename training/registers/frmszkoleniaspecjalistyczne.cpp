#include "training/registers/frmszkoleniaspecjalistyczne.h"

#include "framework/formbuilder.h"

#include <QLineEdit>

namespace Ochronix {

TfrmSzkoleniaSpecjalistyczne::TfrmSzkoleniaSpecjalistyczne(Connection &database, int userID, TModeType mode,
                                                           QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmSzkoleniaSpecjalistyczne"));
    setWindowTitle(QStringLiteral("Szkolenia specjalistyczne"));
    SetListQuery(QStringLiteral("select ID_SZKOLENIA_BADAN_SPEC, NAZWA from SZKOLENIA_BADAN_SPEC"));
    SetListOrder(QStringLiteral("order by NAZWA"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    SetEditWindow<TfrmSzkoleniaSpecjalistyczneEdit>(QStringLiteral("SZKOLENIA_BADAN_SPEC"));
    SetCheckReferencesOnDelete(true);
}

PickerSpec TfrmSzkoleniaSpecjalistyczne::Picker()
{
    return {.lookup = QStringLiteral("SELECT NAZWA FROM SZKOLENIA_BADAN_SPEC "
                                     "WHERE ID_SZKOLENIA_BADAN_SPEC = :ID_SZKOLENIA_BADAN_SPEC"),
            .chooser = PickerSpec::ListOf<TfrmSzkoleniaSpecjalistyczne>(),
            .shown = {{QStringLiteral("Rodzaj szkolenia:"), QStringLiteral("edRodzajSzkolenia")}},
            .chooseCaption = QStringLiteral("Wybierz rodzaj szkolenia"),
            .chooseHint = QStringLiteral("Wybierz rodzaj szkolenia z listy"),
            .clearHint = QStringLiteral("Wyczyść rodzaj szkolenia")};
}

TfrmSzkoleniaSpecjalistyczneEdit::TfrmSzkoleniaSpecjalistyczneEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmSzkoleniaSpecjalistyczneEdit"));
    setWindowTitle(QStringLiteral("Szkolenie specjalistyczne - edycja"));
    SetTableName(QStringLiteral("SZKOLENIA_BADAN_SPEC"));
    FormBuilder form(this);
    form.Add(
        edNazwa,
        {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa:"), .required = true, .width = 50});
}

} // namespace Ochronix
