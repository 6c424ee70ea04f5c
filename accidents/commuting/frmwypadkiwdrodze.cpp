#include "accidents/commuting/frmwypadkiwdrodze.h"
#include "accidents/commuting/frmwypadkiwdrodzeedit.h"
#include "accidents/commuting/frmwypadkiwdrodzeprint.h"

namespace Ochronix {

TfrmWypadkiWDrodze::TfrmWypadkiWDrodze(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent)
    : TAccidentCaseList(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmWypadkiWDrodze"));
    setWindowTitle(QStringLiteral("Wypadki w drodze"));
    SetListQuery(QStringLiteral(
        "select wpp.ID_WYPADKI_W_DRODZE, wpp.nazwa, wpp.data_wprowadzenia, wpp.NR_AKT_DOCHODZENIA, wpp.DATA_ZAJSCIA, "
        "p.imie, p.nazwisko from WYPADKI_W_DRODZE as wpp "
        "left outer join WYPADKI_WD_POSZKOD as wpp3 on wpp3.ID_WYPADKI_W_DRODZE = wpp.ID_WYPADKI_W_DRODZE "
        "left outer join pracownik as p on p.id_pracownik = wpp3.id_pracownik "
        "where wpp.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY"));
    SetListOrder(QStringLiteral("ORDER BY wpp.DATA_ZAJSCIA DESC, wpp.ID_WYPADKI_W_DRODZE DESC"));
    AddColumn(QStringLiteral("DATA_WPROWADZENIA"), QStringLiteral("Data wprowadzenia"));
    AddColumn(QStringLiteral("NR_AKT_DOCHODZENIA"), QStringLiteral("Nr akt. dochodzenia"));
    AddColumn(QStringLiteral("DATA_ZAJSCIA"), QStringLiteral("Data zajścia"));
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię poszkodowanego"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko poszkodowanego"));
    SetColumnFormat(QStringLiteral("DATA_WPROWADZENIA"), ColumnFormat::Date);
    SetColumnFormat(QStringLiteral("DATA_ZAJSCIA"), ColumnFormat::Date);
    SetCaseDocuments(
        [](Connection &db, int caseKey, int user, QWidget *parent) -> QDialog * {
            return new TfrmWypadkiWDrodzePrint(db, caseKey, user, parent);
        },
        QStringLiteral("Usunięte zostaną także poszkodowany z jego wyjaśnieniami, świadkowie i karta wypadku."));
}

TfrmBaseEditWindow *TfrmWypadkiWDrodze::CreateEditWindow()
{
    return new TfrmWypadkiWDrodzeEdit(EntityID(), UserID(), Database(), this);
}

} // namespace Ochronix
