/*
 * Sets up the read-only register of one entity's occupational-disease cases. One select joins each
 * case to its person row, that person's performed profession, the report on effects and the
 * disease named in that report. Rows are filtered by the entity, by a range on the decision date
 * and by three name filters. The same select, with the entity's name added as a last column, feeds
 * the printout, and both use the list's order.
 */
#include "accidents/diseases/frmrejestrchorobzawod.h"

#include "framework/fields.h"

#include <QAction>
#include <QLineEdit>

#include <tuple>

namespace Ochronix {

TfrmRejestrChorobZawod::TfrmRejestrChorobZawod(Connection &database, int userID, int entityID, TModeType mode,
                                               QWidget *parent)
    : TfrmBaseRegisterWindow(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmRejestrChorobZawod"));
    setWindowTitle(QStringLiteral("Rejestr zachorowań na choroby zawodowe"));
    // The case's key first: the list keeps its row when it refreshes.
    const QString select = QStringLiteral(
        "SELECT ch.ID_WYPADKI_CHOROBY, ch.ID_PODMIOT_GOSPODARCZY, po.IMIE, po.NAZWISKO, po.PESEL, h.NUMER, "
        "h.NAZWA as NAZWA_CHOROBY, "
        "       z.NAZWA as ZAWOD, za.DATA_DECYZJI, za.NR_DECYZJI, "
        " case when za.OKRESOWA_NIEZDOLNOSC=1 then 'Orzeczono okresową niezdolność do pracy na ' || "
        "CAST (za.OKRESOWA_NIEZDOLNOSC_DNI as varchar(20)) || ' dni' else ' ' end as SKUTKI, "
        "za.USZCZERBEK_PROCENT ");
    // The WHERE part takes the entity through the parameter ID_PODMIOT_GOSPODARCZY; the joins stay
    // in the FROM part given apart from the select.
    SetRegisterQuery(select,
                     QStringLiteral("FROM WYPADKI_CHOROBY ch "
                                    "LEFT JOIN WYPADKI_CH_POSZK po ON po.ID_WYPADKI_CHOROBY = ch.ID_WYPADKI_CHOROBY "
                                    "LEFT JOIN ZAWOD z ON z.ID_ZAWOD = po.ID_ZAWOD_WYKONYWANY "
                                    "LEFT JOIN WYPADKI_CH_ZAWIADOM za ON za.ID_WYPADKI_CHOROBY = ch.ID_WYPADKI_CHOROBY "
                                    "LEFT JOIN CHOROBY h ON h.ID_CHOROBY = za.ID_CHOROBY "
                                    "WHERE ch.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY "));
    // Cases with the same decision date are ordered by their key, so the list and the printout
    // show the rows in the same order.
    const QString order = QStringLiteral("order by za.DATA_DECYZJI asc, ch.ID_WYPADKI_CHOROBY asc ");
    SetListOrder(order);
    // The printout names the entity above its rows.
    SetPrintQuery(select
                      + QStringLiteral(", (SELECT pg.NAZWA FROM PODMIOT_GOSPODARCZY pg "
                                       "WHERE pg.ID_PODMIOT_GOSPODARCZY = ch.ID_PODMIOT_GOSPODARCZY) AS PODMIOT "),
                  order);
    // The caption speaks of the date the disease was established, but the range is applied to the
    // decision date in the report on effects.
    std::tie(dtDataOd, dtDataDo) = AddDateRange(QStringLiteral("Data stw. choroby:"), QStringLiteral("za.DATA_DECYZJI"),
                                                QStringLiteral("DATA_STW_CHOROBY_OD"),
                                                QStringLiteral("DATA_STW_CHOROBY_DO"), "dtDataOd", "dtDataDo");
    // All three filters use Contains on the joined columns, so a part of a profession, first name
    // or surname is enough to match.
    edZawod = AddNameFilter(QStringLiteral("Zawód wykonywany:"), QStringLiteral("z.NAZWA"), QStringLiteral("ZAWOD"),
                            NameMatch::Contains, "edZawod");
    edImie = AddNameFilter(QStringLiteral("Imię:"), QStringLiteral("po.IMIE"), QStringLiteral("IMIE"),
                           NameMatch::Contains, "edImie");
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko"), QStringLiteral("po.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               NameMatch::Contains, "edNazwisko");
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("PESEL"), QStringLiteral("PESEL"));
    AddColumn(QStringLiteral("NUMER"), QStringLiteral("Numer choroby"));
    AddColumn(QStringLiteral("NAZWA_CHOROBY"), QStringLiteral("Nazwa choroby"));
    AddColumn(QStringLiteral("ZAWOD"), QStringLiteral("Zawód wykonywany"));
    AddColumn(QStringLiteral("DATA_DECYZJI"), QStringLiteral("Data stw. choroby"));
    AddColumn(QStringLiteral("NR_DECYZJI"), QStringLiteral("Numer decyzji PIS"));
    AddColumn(QStringLiteral("SKUTKI"), QStringLiteral("Skutki choroby"));
    AddColumn(QStringLiteral("USZCZERBEK_PROCENT"), QStringLiteral("% uszczerbku na zdrowiu"));
    // Only the decision date gets a date format; the other columns are shown as the query returns
    // them.
    SetColumnFormat(QStringLiteral("DATA_DECYZJI"), ColumnFormat::Date);
    actSearch->setToolTip(QStringLiteral("Wyszukaj"));

    // Read only: the cases are kept in the accidents window.
    for (QAction *action : {actAdd, actEdit, actDelete}) {
        action->setVisible(false);
        action->setEnabled(false);
    }
    actDelete->setProperty("tag", 1);
}

} // namespace Ochronix
