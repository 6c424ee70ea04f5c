/*
 * Sets up the read-only register of accidents at work: one line per injured person of the entity's
 * accidents, with the post-accident protocol's fields joined in. The list and the printout share
 * the same columns and order, and the printout adds the entity's name. The filters and the date
 * range are registered on the base window, which combines them with the entity condition. The add,
 * edit and delete actions are hidden and disabled.
 */
#include "accidents/registers/frmrejestrwypadkiprzypracy.h"

#include "framework/fields.h"

#include <QAction>
#include <QLineEdit>

#include <tuple>

namespace Ochronix {

namespace {
// The injured person's key first. "Uznanie wypadku" is the protocol's answer: "Jest", "Nie jest"
// or "Brak", followed by the phrases of the two ticks (fixed texts cast to VARCHAR: a CHAR
// literal comes back padded).
const QString registerColumns = QStringLiteral(
    "select s.ID_WYPADKI_PP_POSZKOD, p.IMIE, p.NAZWISKO, p.PESEL, w.MIEJSCE_ZAJSCIA, w.DATA_ZAJSCIA, "
    "pp.OKOLICZNOSCI_WYPADKU, pp.SKUTKI_WYPADKU, pp.NR_PROTOKOL, pp.DATA_SPORZADZENIA, "
    "(case pp.CZY_JEST when 1 then cast('Jest' as varchar(10)) when 0 then cast('Nie jest' as varchar(10)) "
    "else cast('Brak' as varchar(10)) end) "
    "|| (case when coalesce(pp.WYPADEK_PRZY_PRACY, 0) <> 0 then cast(' wypadkiem przy pracy' as varchar(30)) "
    "else cast('' as varchar(30)) end) "
    "|| (case when coalesce(pp.TRAKTOWANIE, 0) <> 0 "
    "then cast(' traktowanym na równi z wypadkiem przy pracy' as varchar(50)) else cast('' as varchar(50)) end) "
    "as UZNANIE, "
    "pp.DATA_WNIOSKU_ZUS, s.DNI_NIEZDOLN_DO_PRACY, pp.WNIOSKI_I_ZALECENIA ");
// The joins are LEFT so that a person without a protocol or without an employee record still gets
// a line; the WHERE on w still drops a person whose case row is missing.
const QString injuredOfEntity =
    QStringLiteral("from WYPADKI_PP_POSZKOD s "
                   "left join PRACOWNIK p on p.ID_PRACOWNIK = s.ID_PRACOWNIK "
                   "left join WYPADKI_PRZY_PRACY w on w.ID_WYPADKI_PRZY_PRACY = s.ID_WYPADKI_PRZY_PRACY "
                   "left join WYPADKI_PP_PROT_POWYP pp on pp.ID_WYPADKI_PP_POSZKOD = s.ID_WYPADKI_PP_POSZKOD "
                   "WHERE w.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY ");
} // namespace

TfrmRejestrWypadkiPrzyPracy::TfrmRejestrWypadkiPrzyPracy(Connection &database, int userID, int entityID, TModeType mode,
                                                         QWidget *parent)
    : TfrmBaseRegisterWindow(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmRejestrWypadkiPrzyPracy"));
    setWindowTitle(QStringLiteral("Rejestr wypadków przy pracy"));
    SetRegisterQuery(registerColumns, injuredOfEntity);
    // Kept in one variable so the list and the printout are sorted alike: by accident date, and
    // within a day by surname and then first name.
    const QString order = QStringLiteral("order by w.DATA_ZAJSCIA asc, p.NAZWISKO, p.IMIE ");
    SetListOrder(order);
    // The PODMIOT subquery is appended only to the print columns, so the list's columns stay
    // exactly registerColumns.
    SetPrintQuery(registerColumns
                      + QStringLiteral(", (select pg.NAZWA from PODMIOT_GOSPODARCZY pg where "
                                       "pg.ID_PODMIOT_GOSPODARCZY = w.ID_PODMIOT_GOSPODARCZY) as PODMIOT "),
                  order);
    edImie = AddNameFilter(QStringLiteral("Imię:"), QStringLiteral("p.IMIE"), QStringLiteral("IMIE"),
                           NameMatch::Contains, "edImie");
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko"), QStringLiteral("p.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               NameMatch::Contains, "edNazwisko");
    edMiejsce = AddNameFilter(QStringLiteral("Miejsce wypadku:"), QStringLiteral("w.MIEJSCE_ZAJSCIA"),
                              QStringLiteral("MIEJSCE"), NameMatch::Contains, "edMiejsce");
    std::tie(dtDataOd, dtDataDo) =
        AddDateRange(QStringLiteral("Data wypadku:"), QStringLiteral("w.DATA_ZAJSCIA"), QStringLiteral("DATA_OD"),
                     QStringLiteral("DATA_DO"), "dtDataOd", "dtDataDo");
    const std::pair<const char *, const char *> columns[] = {
        {"IMIE", "Imię"},
        {"NAZWISKO", "Nazwisko"},
        {"PESEL", "PESEL"},
        {"MIEJSCE_ZAJSCIA", "Miejsce wypadku"},
        {"DATA_ZAJSCIA", "Data wypadku"},
        {"OKOLICZNOSCI_WYPADKU", "Okoliczności"},
        {"SKUTKI_WYPADKU", "Skutki wypadku"},
        {"NR_PROTOKOL", "Nr protokołu"},
        {"DATA_SPORZADZENIA", "Data sporządzenia"},
        {"UZNANIE", "Uznanie wypadku"},
        {"DATA_WNIOSKU_ZUS", "Data wniosku do ZUS"},
        {"DNI_NIEZDOLN_DO_PRACY", "Liczba dni niezdolności do pracy"},
        {"WNIOSKI_I_ZALECENIA", "Wnioski i zalecenia"},
    };
    // The captions are UTF-8 while the field names are plain ASCII, hence the two different
    // conversions.
    for (const auto &[field, caption] : columns)
        AddColumn(QLatin1String(field), QString::fromUtf8(caption));
    for (const char *field : {"DATA_ZAJSCIA", "DATA_SPORZADZENIA", "DATA_WNIOSKU_ZUS"})
        SetColumnFormat(QLatin1String(field), ColumnFormat::Date);
    // Both hidden and disabled, so neither the toolbar nor a shortcut can reach them; the register
    // only reads rows kept in the case files.
    for (QAction *action : {actAdd, actEdit, actDelete}) {
        action->setVisible(false);
        action->setEnabled(false);
    }
    actDelete->setProperty("tag", 1);
    actSearch->setToolTip(QStringLiteral("Wyszukaj"));
    actSearch->setStatusTip(QStringLiteral("Wyszukaj"));
}

} // namespace Ochronix
