/*
 * Lists the entity's non-work accidents, each with the name of the injured person who has the
 * lowest key. The derived table "po" takes min(ID_WYPADKI_NP_POSZK) for each accident, and that
 * person is then joined by key. Both joins are left outer, so an accident with no injured persons
 * still appears, with empty name columns. Editing goes through CreateEditWindow, while printing
 * and deletion go through the factory and warning given to SetCaseDocuments.
 */
#include "accidents/nonwork/frmwypadkinieprac.h"
#include "accidents/nonwork/frmwypadkiniepracedit.h"
#include "accidents/nonwork/frmwypadkiniepracprint.h"

namespace Ochronix {

TfrmWypadkiNieprac::TfrmWypadkiNieprac(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent)
    : TAccidentCaseList(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmWypadkiNieprac"));
    setWindowTitle(QStringLiteral("Wypadki niepracownicze"));
    SetListQuery(QStringLiteral(
        "select wn.id_WYPADKI_NIEPRACOWN, wn.nazwa, wn.data_wprowadzenia, wn.NR_AKT_DOCHODZENIA, wn.DATA_ZAJSCIA, "
        "wnp.imie, wnp.nazwisko, wn.LICZBA_POSZKODOW FROM WYPADKI_NIEPRACOWN wn "
        "LEFT OUTER JOIN (select min(x.ID_WYPADKI_NP_POSZK) as hhh, x.ID_WYPADKI_NIEPRACOWN from WYPADKI_NP_POSZK x "
        "Group by x.ID_WYPADKI_NIEPRACOWN) AS po ON po.ID_WYPADKI_NIEPRACOWN = wn.ID_WYPADKI_NIEPRACOWN "
        "left outer join WYPADKI_NP_POSZK wnp on wnp.ID_WYPADKI_NP_POSZK = po.hhh "
        "where wn.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY"));
    // Newest accident first, with the key descending to order accidents of the same date.
    SetListOrder(QStringLiteral("ORDER BY wn.DATA_ZAJSCIA DESC, wn.ID_WYPADKI_NIEPRACOWN DESC"));
    AddColumn(QStringLiteral("DATA_WPROWADZENIA"), QStringLiteral("Data wprowadzenia"));
    AddColumn(QStringLiteral("NR_AKT_DOCHODZENIA"), QStringLiteral("Nr akt. dochodzenia"));
    AddColumn(QStringLiteral("DATA_ZAJSCIA"), QStringLiteral("Data zajścia wypadku"));
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię poszkodowanego"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko poszkodowanego"));
    SetColumnFormat(QStringLiteral("DATA_WPROWADZENIA"), ColumnFormat::Date);
    SetColumnFormat(QStringLiteral("DATA_ZAJSCIA"), ColumnFormat::Date);
    // The factory builds the print dialog for one case key. The text states what is removed
    // together with an accident.
    SetCaseDocuments(
        [](Connection &db, int caseKey, int user, QWidget *parent) -> QDialog * {
            return new TfrmWypadkiNiepracPrint(db, caseKey, user, parent);
        },
        QStringLiteral("Usunięci zostaną także poszkodowani z ich kartami wypadku i wyjaśnieniami, świadkowie i "
                       "protokół z oględzin miejsca wypadku."));
}

TfrmBaseEditWindow *TfrmWypadkiNieprac::CreateEditWindow()
{
    // The arguments run entity, user, connection, matching TfrmWypadkiNiepracEdit's constructor,
    // unlike the edit windows that take the connection first.
    return new TfrmWypadkiNiepracEdit(EntityID(), UserID(), Database(), this);
}

} // namespace Ochronix
