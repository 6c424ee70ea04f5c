#include "company/employees/frmhistoriazatrudnieniaedit.h"

#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QLineEdit>

namespace Ochronix {

TfrmHistoriaZatrudnieniaEdit::TfrmHistoriaZatrudnieniaEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmHistoriaZatrudnieniaEdit"));
    setWindowTitle(QStringLiteral("Historia zatrudnienia - edycja"));
    SetTableName(QStringLiteral("HISTORIA_ZATRUDNIENIA"));
    FormBuilder form(this);
    edNazwaZakladu = form.Add<QLineEdit>({.name = "edNazwaZakladu",
                                          .column = "NAZWA_ZAKLADU",
                                          .caption = QStringLiteral("Nazwa zakładu:"),
                                          .width = 45});
    edStanowisko =
        form.Add<QLineEdit>({.name = "edStanowisko", .column = "STANOWISKO", .caption = QStringLiteral("Stanowisko:")});
    dtZatrudnOd = form.Add<DateEdit>({.name = "dtZatrudnOd",
                                      .column = "ZATRUDN_OD",
                                      .caption = QStringLiteral("Zatrudniony od:"),
                                      .kind = FieldKind::Date});
    dtZatrudnDo = form.Add<DateEdit>({.name = "dtZatrudnDo",
                                      .column = "ZATRUDN_DO",
                                      .caption = QStringLiteral("Zatrudniony do:"),
                                      .kind = FieldKind::Date});
}

} // namespace Ochronix
