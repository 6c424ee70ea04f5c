#include "accidents/commuting/frmwypadkiwdrodzeprint.h"
#include "accidents/cases/caseprints.h"

namespace Ochronix {

TfrmWypadkiWDrodzePrint::TfrmWypadkiWDrodzePrint(Connection &database, int caseKey, int userID, QWidget *parent)
    : TfrmBasePrintManager(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiWDrodzePrint"));
    setWindowTitle(QStringLiteral("Wypadki w drodze - menager wydruku"));
    const NamedParams ofCase{{QStringLiteral("ID_WYPADKI_W_DRODZE"), caseKey}};
    const bool exists = RowExists(
        QStringLiteral("SELECT FIRST 1 1 FROM WYPADKI_W_DRODZE WHERE ID_WYPADKI_W_DRODZE=:ID_WYPADKI_W_DRODZE"),
        ofCase);
    AddItem({.caption = QStringLiteral("Zawiadomienie o wypadku"),
             .templateFile = QStringLiteral("Zawiadomienie o wypadku w drodze.fr3"),
             .key = caseKey,
             .enabled = exists});
    AddItem({.caption = QStringLiteral("Karta wypadku do/z pracy"),
             .templateFile = QStringLiteral("Karta wypadku w drodze.fr3"),
             .key = caseKey,
             .enabled = RowExists(QStringLiteral("SELECT FIRST 1 1 FROM WYPADKI_WD_KARTA WHERE "
                                                 "ID_WYPADKI_W_DRODZE=:ID_WYPADKI_W_DRODZE"),
                                  ofCase)});
    AddItem({.caption = QStringLiteral("Okładka"),
             .templateFile = QStringLiteral("Okładka w drodze.fr3"),
             .key = caseKey,
             .enabled = exists});
    AddItem({.caption = QStringLiteral("Wyjaśnienia poszkodowanego"),
             .templateFile = QStringLiteral("Wyjaśnienia poszkodowanego w drodze.fr3"),
             .key = caseKey,
             .enabled = RowExists(QStringLiteral("SELECT FIRST 1 1 FROM WYPADKI_WD_WYJASNIEN WHERE "
                                                 "ID_WYPADKI_W_DRODZE=:ID_WYPADKI_W_DRODZE"),
                                  ofCase)});
    AddItem({.caption = QStringLiteral("Rejestr wypadków"),
             .templateFile = QStringLiteral("Rejestr wypadków w drodze.fr3"),
             .key = caseKey,
             .enabled = exists});
    CasePrints::AddWitnesses(*this, QStringLiteral("WYPADKI_WD_SWIADKOWIE"), QStringLiteral("ID_WYPADKI_W_DRODZE"),
                             caseKey, QStringLiteral("Informacje od świadka w drodze.fr3"));
    CheckAll();
}

} // namespace Ochronix
