#include "company/structure/frmwydzialedit.h"

#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmWydzialEdit::TfrmWydzialEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWydzialEdit"));
    setWindowTitle(QStringLiteral("Wydział - edycja"));
    SetTableName(QStringLiteral("WYDZIAL"));

    FormBuilder form(this);
    edNazwaSkrocona = form.Add<QLineEdit>(
        {.name = "edNazwaSkrocona", .column = "NAZWA_SKROCONA", .caption = QStringLiteral("Nazwa krótka:")});
    edNazwa = form.Add<QLineEdit>(
        {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa:"), .required = true, .width = 50});
    memOpisWydzialu = form.Add<QPlainTextEdit>({.name = "memOpisWydzialu",
                                                .column = "OPIS_WYDZIALU",
                                                .caption = QStringLiteral("Opis wydziału:"),
                                                .kind = FieldKind::Memo});
}

} // namespace Ochronix
