#include "company/examinations/frmpracownikbadaniewymagane.h"
#include "company/examinations/frmbadaniespecjalist.h"

#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmPracownikBadanieWymagane::TfrmPracownikBadanieWymagane(Connection &database, int userID, int employeeID,
                                                           TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieWymagane"));
    setWindowTitle(QStringLiteral("Badania specjalistyczne wymagane"));
    SetListQuery(QStringLiteral("select * from BADANIA_SPEC_WYMAGANE where ID_PRACOWNIK = :ID_PRACOWNIK"));
    SetListParam(QStringLiteral("ID_PRACOWNIK"), employeeID);
    SetEditForeignKey(QStringLiteral("ID_PRACOWNIK"), employeeID);
    AddColumn(QStringLiteral("BADANIA_SPEC"), QStringLiteral("Rodzaj badania"));
    AddColumn(QStringLiteral("CZESTOSC"), QStringLiteral("Częstość co"));
    AddColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    SetEditWindow<TfrmPracownikBadanieWymaganeEdit>(QStringLiteral("BADANIA_SPEC_WYMAGANE"));
}

TfrmPracownikBadanieWymaganeEdit::TfrmPracownikBadanieWymaganeEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieWymaganeEdit"));
    setWindowTitle(QStringLiteral("Badania specjalistyczne wymagane - edycja"));
    SetTableName(QStringLiteral("BADANIA_SPEC_WYMAGANE"));
    static const PickerSpec badanie = TfrmBadanieSpecjalist::Picker();
    FormBuilder form(this);
    pkBadaniaSpec = form.Add<TPicker>({.name = "edBadaniaSpec",
                                       .column = "BADANIA_SPEC",
                                       .caption = QStringLiteral("Rodzaj badania:"),
                                       .kind = FieldKind::Picker,
                                       .width = 45,
                                       .picker = &badanie});
    edBadaniaSpec = pkBadaniaSpec->ValueField();
    edCzestosc =
        form.Add<QLineEdit>({.name = "edCzestosc", .column = "CZESTOSC", .caption = QStringLiteral("Częstotliwość:")});
    memUwagi = form.Add<QPlainTextEdit>(
        {.name = "memUwagi", .column = "UWAGI", .caption = QStringLiteral("Uwagi:"), .kind = FieldKind::Memo});
}

} // namespace Ochronix
