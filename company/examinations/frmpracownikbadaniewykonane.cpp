#include "company/examinations/frmpracownikbadaniewykonane.h"
#include "company/examinations/frmbadaniespecjalist.h"

#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmPracownikBadanieWykonane::TfrmPracownikBadanieWykonane(Connection &database, int userID, int employeeID,
                                                           TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieWykonane"));
    setWindowTitle(QStringLiteral("Badania specjalistyczne wykonane"));
    SetListQuery(QStringLiteral("select * from BADANIA_SPEC_WYKONANE where ID_PRACOWNIK = :ID_PRACOWNIK"));
    SetListParam(QStringLiteral("ID_PRACOWNIK"), employeeID);
    SetEditForeignKey(QStringLiteral("ID_PRACOWNIK"), employeeID);
    AddColumn(QStringLiteral("BADANIA_SPEC"), QStringLiteral("Rodzaj badania"));
    AddColumn(QStringLiteral("DATA_BADANIA"), QStringLiteral("Data badania"));
    AddColumn(QStringLiteral("DATA_BADANIA_KOLEJNEGO"), QStringLiteral("Data następnego badania"));
    AddColumn(QStringLiteral("PRZECIWSKAZANIA"), QStringLiteral("Przeciwwskazania"));
    AddColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    SetEditWindow<TfrmPracownikBadanieWykonaneEdit>(QStringLiteral("BADANIA_SPEC_WYKONANE"));
}

TfrmPracownikBadanieWykonaneEdit::TfrmPracownikBadanieWykonaneEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieWykonaneEdit"));
    setWindowTitle(QStringLiteral("Badania specjalistyczne wykonane - edycja"));
    SetTableName(QStringLiteral("BADANIA_SPEC_WYKONANE"));
    static const PickerSpec badanie = TfrmBadanieSpecjalist::Picker();
    FormBuilder form(this);
    pkBadaniaSpec = form.Add<TPicker>({.name = "edBadaniaSpec",
                                       .column = "BADANIA_SPEC",
                                       .caption = QStringLiteral("Rodzaj badania:"),
                                       .kind = FieldKind::Picker,
                                       .width = 45,
                                       .picker = &badanie});
    edBadaniaSpec = pkBadaniaSpec->ValueField();
    dtDataBadania = form.Add<DateEdit>({.name = "dtDataBadania",
                                        .column = "DATA_BADANIA",
                                        .caption = QStringLiteral("Data badania:"),
                                        .kind = FieldKind::Date});
    dtDataBadaniaKolejnego = form.Add<DateEdit>({.name = "dtDataBadaniaKolejnego",
                                                 .column = "DATA_BADANIA_KOLEJNEGO",
                                                 .caption = QStringLiteral("Data kolejnego badania:"),
                                                 .kind = FieldKind::Date});
    memPrzeciwskazania = form.Add<QPlainTextEdit>({.name = "memPrzeciwskazania",
                                                   .column = "PRZECIWSKAZANIA",
                                                   .caption = QStringLiteral("Przeciwwskazania:"),
                                                   .kind = FieldKind::Memo});
    memUwagi = form.Add<QPlainTextEdit>(
        {.name = "memUwagi", .column = "UWAGI", .caption = QStringLiteral("Uwagi:"), .kind = FieldKind::Memo});
}

} // namespace Ochronix
