#include "accidents/cases/frmwypadkiprzypracyposzkodwyjasnedit.h"

#include "framework/formbuilder.h"

namespace Ochronix {

TfrmWypadkiPrzyPracyPoszkodWyjasnEdit::TfrmWypadkiPrzyPracyPoszkodWyjasnEdit(Connection &database, int userID,
                                                                             QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiPrzyPracyPoszkodWyjasnEdit"));
    setWindowTitle(QStringLiteral("Wyjaśnienia poszkodowanego"));
    SetTableName(QStringLiteral("WYPADKI_PP_WYJASNIEN"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_PP_POSZKOD"));
    FormBuilder form(this);
    form.Group("gbMiejsce", {}, 2);
    form.Add({{.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")},
              {.name = "dtpData", .column = "DATA", .caption = QStringLiteral("Dzień:"), .kind = FieldKind::Date}});
    form.Group("gbWyjasnienia", {}, 1, {.stretch = 1});
    form.Add({.name = "memWyjasnienia",
              .column = "WYJASNIENIA",
              .caption = QStringLiteral("Wyjaśnienia:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});
}

} // namespace Ochronix
