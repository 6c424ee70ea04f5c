#include "accidents/commuting/frmwypadkiwdrodzeprint.h"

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
    AddItemsFromQuery(
        QStringLiteral("SELECT ID_WYPADKI_WD_SWIADKOWIE, IMIE, NAZWISKO FROM WYPADKI_WD_SWIADKOWIE "
                       "WHERE ID_WYPADKI_W_DRODZE=:ID_WYPADKI_W_DRODZE ORDER BY ID_WYPADKI_WD_SWIADKOWIE"),
        ofCase, QStringLiteral("Informacje od świadka w drodze.fr3"), [](const QSqlRecord &r) {
            return QStringLiteral("Informacje świadka: ") + r.value(2).toString() + QLatin1Char(' ')
                + r.value(1).toString();
        });
    CheckAll();
}

} // namespace Ochronix
