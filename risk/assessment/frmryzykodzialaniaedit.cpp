#include "risk/assessment/frmryzykodzialaniaedit.h"

#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmRyzykoDzialaniaEdit::TfrmRyzykoDzialaniaEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRyzykoDzialaniaEdit"));
    setWindowTitle(QStringLiteral("Działanie zmniejszające ryzyko"));
    SetTableName(QStringLiteral("ZAW_RYZYKO_DZIALANIE"));
    FormBuilder form(this);
    form.Add(edCzynnik,
             {.name = "edCzynnik", .column = "CZYNNIK", .caption = QStringLiteral("Czynnik szkodliwy:"), .width = 50});
    form.Add(memDzialanie,
             {.name = "memDzialanie",
              .column = "DZIALANIE",
              .caption = QStringLiteral("Rodzaj i zakres proponowanego działania:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});
    form.Add(dtTermin,
             {.name = "dtTermin",
              .column = "TERMIN",
              .caption = QStringLiteral("Termin realizacji:"),
              .kind = FieldKind::Date});
    form.Add(edOdpowiedzialny,
             {.name = "edOdpowiedzialny",
              .column = "ODPOWIEDZIALNY",
              .caption = QStringLiteral("Osoba odpowiedzialna:"),
              .width = 40});
}

} // namespace Ochronix
