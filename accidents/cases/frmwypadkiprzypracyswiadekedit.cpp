#include "accidents/cases/frmwypadkiprzypracyswiadekedit.h"

namespace Ochronix {

TfrmWypadkiPrzyPracySwiadekEdit::TfrmWypadkiPrzyPracySwiadekEdit(Connection &database, int userID, int entityID,
                                                                 QWidget *parent)
    : TWitnessEdit(database, userID, entityID,
                   {.objectName = "frmWypadkiPrzyPracySwiadekEdit",
                    .table = QStringLiteral("WYPADKI_PP_SWIADKOWIE"),
                    .foreignKey = QStringLiteral("ID_WYPADKI_PRZY_PRACY"),
                    .employment = true},
                   parent)
{ }

} // namespace Ochronix
