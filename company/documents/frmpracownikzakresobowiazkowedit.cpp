#include "company/documents/frmpracownikzakresobowiazkowedit.h"

#include "framework/formbuilder.h"

namespace Ochronix {

TfrmPracownikZakresObowiazkowEdit::TfrmPracownikZakresObowiazkowEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPracownikZakresObowiazkowEdit"));
    setWindowTitle(QStringLiteral("Zakres obowiązków, uprawnień i odpowiedzialności pracownika - edycja"));
    SetTableName(QStringLiteral("ZAKRES_ODPOWIEDZIALNOSCI"));
    FormBuilder form(this);
    form.Add({.name = "memZakresObowiazkow",
              .column = "ZAKRES_OBOWIAZKOW",
              .caption = QStringLiteral("Ogólny zakres obowiązków i zadań:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});
    form.Add({.name = "memZakresObowiazkowSzczegoly",
              .column = "ZAKRES_OBOWIAZKOW_SZCZEGOLY",
              .caption = QStringLiteral("Szczegółowy zakres obowiązków i zadań:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});
    form.Add({.name = "memZakresUprawnien",
              .column = "ZAKRES_UPRAWNIEN",
              .caption = QStringLiteral("Zakres uprawnień:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});
    form.Add({.name = "memZakresOdpowiedzialnosci",
              .column = "ZAKRES_ODPOWIEDZIALNOSCI",
              .caption = QStringLiteral("Zakres odpowiedzialności:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});
    form.Add({.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")});
    form.Add({.name = "dtData", .column = "DATA", .caption = QStringLiteral("Dzień:"), .kind = FieldKind::Date});
}

} // namespace Ochronix
