/*
 * Sets up the register of pupils' accidents in schools and its edit window. The register lists the
 * entity's REJESTR_WYP_UCZNIOW rows sorted by date and then name, and it searches by place, first
 * name, surname and a date range. Its printout adds the entity's name. Unlike the
 * accidents-at-work register, this one is editable: the edit window writes directly to
 * REJESTR_WYP_UCZNIOW and gets the entity's key from the register.
 */
#include "accidents/registers/frmrejestrwypadkiuczniow.h"

#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <tuple>

namespace Ochronix {

namespace {
// The row key comes first; ID_PODMIOT_GOSPODARCZY is selected but not shown as a column, and no ID
// is added to the columns below.
const QString pupilColumns =
    QStringLiteral("SELECT r.ID_REJESTR_WYP_UCZNIOW, r.ID_PODMIOT_GOSPODARCZY, r.IMIE, r.NAZWISKO, r.KLASA, r.DATA, "
                   "r.RODZAJ_WYPADKU, r.MIEJSCE, r.RODZAJ_ZAJEC, r.URAZ, r.OKOLICZNOSCI, r.UDZIELONA_POMOC, "
                   "r.SRODKI_ZAPOBIEGAWCZE, r.UWAGI ");
// Every row is limited to the entity whose key the base window binds to :ID_PODMIOT_GOSPODARCZY,
// so another entity's pupils never appear.
const QString pupilsOfEntity =
    QStringLiteral("FROM REJESTR_WYP_UCZNIOW r where r.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY ");
} // namespace

TfrmRejestrWypadkiUczniow::TfrmRejestrWypadkiUczniow(Connection &database, int userID, int entityID, TModeType mode,
                                                     QWidget *parent)
    : TfrmBaseRegisterWindow(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmRejestrWypadkiUczniow"));
    setWindowTitle(QStringLiteral("Rejestr wypadków w publicznych i niepublicznych szkołach i placówkach"));
    SetRegisterQuery(pupilColumns, pupilsOfEntity);
    const QString order = QStringLiteral("order by r.DATA asc, r.NAZWISKO, r.IMIE ");
    SetListOrder(order);
    // The entity's name for the heading of the printout only: the list's first table stays the
    // register's, which "Usuń" deletes from.
    SetPrintQuery(pupilColumns
                      + QStringLiteral(", (select pg.NAZWA from PODMIOT_GOSPODARCZY pg where "
                                       "pg.ID_PODMIOT_GOSPODARCZY = r.ID_PODMIOT_GOSPODARCZY) as PODMIOT "),
                  order);
    // The filters are registered in this order, place first, unlike the accidents-at-work
    // register; each matches the text anywhere in the column.
    edMiejsce = AddNameFilter(QStringLiteral("Miejsce wypadku:"), QStringLiteral("r.MIEJSCE"),
                              QStringLiteral("MIEJSCE"), NameMatch::Contains, "edMiejsce");
    edImie = AddNameFilter(QStringLiteral("Imię:"), QStringLiteral("r.IMIE"), QStringLiteral("IMIE"),
                           NameMatch::Contains, "edImie");
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko"), QStringLiteral("r.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               NameMatch::Contains, "edNazwisko");
    std::tie(dtDataOd, dtDataDo) =
        AddDateRange(QStringLiteral("Data wypadku:"), QStringLiteral("r.DATA"), QStringLiteral("DATA_OD"),
                     QStringLiteral("DATA_DO"), "dtDataOd", "dtDataDo");
    const std::pair<const char *, const char *> columns[] = {
        {"IMIE", "Imię"},
        {"NAZWISKO", "Nazwisko"},
        {"KLASA", "Klasa"},
        {"DATA", "Data wypadku"},
        {"RODZAJ_WYPADKU", "Rodzaj wypadku"},
        {"MIEJSCE", "Miejsce wypadku"},
        {"RODZAJ_ZAJEC", "Rodzaj zajęć"},
        {"URAZ", "Rodzaj urazu"},
        {"OKOLICZNOSCI", "Okoliczności"},
        {"UDZIELONA_POMOC", "Udzielona pomoc"},
        {"SRODKI_ZAPOBIEGAWCZE", "Środki zapobiegawcze"},
        {"UWAGI", "Uwagi"},
    };
    for (const auto &[field, caption] : columns)
        AddColumn(QLatin1String(field), QString::fromUtf8(caption));
    // DATA is the only date column here, so it is the only one formatted as a date.
    SetColumnFormat(QStringLiteral("DATA"), ColumnFormat::Date);
    // The edit window is bound to the same table the list reads, so a saved edit shows up on the
    // next refresh.
    SetEditWindow<TfrmRejestrWypadkiUczniowEdit>(QStringLiteral("REJESTR_WYP_UCZNIOW"));
    // Passes this register's entity key as ID_PODMIOT_GOSPODARCZY, which is the column
    // pupilsOfEntity filters on; without it, a new record would not be tied to the entity and
    // would not match the list.
    SetEditForeignKey(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
}

TfrmRejestrWypadkiUczniowEdit::TfrmRejestrWypadkiUczniowEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRejestrWypadkiUczniowEdit"));
    setWindowTitle(QStringLiteral("Rejestr wypadków w publicznych i niepublicznych szkołach i placówkach - edycja"));
    SetTableName(QStringLiteral("REJESTR_WYP_UCZNIOW"));
    FormBuilder form(this);
    // The two groups are laid out two fields to a row; the memo fields added after EndGroup sit
    // below both groups at full width.
    form.Group("gbPoszkodowany", QStringLiteral("Poszkodowany"), 2);
    // Each .column must name a REJESTR_WYP_UCZNIOW column, since SetTableName makes the edit
    // window read and write that table through these names.
    form.Add(edNazwisko, {.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko:")});
    form.Add(edImie, {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:")});
    form.Add(edKlasa,
             {.name = "edKlasa",
              .column = "KLASA",
              .caption = QStringLiteral("Klasa lub inna jednostka podziału organizacyjnego:")});
    form.EndGroup();
    form.Group("gbWypadek", QStringLiteral("Wypadek"), 2);
    form.Add(dtData,
             {.name = "dtData", .column = "DATA", .caption = QStringLiteral("Data wypadku:"), .kind = FieldKind::Date});
    form.Add(edRodzajZajec,
             {.name = "edRodzajZajec", .column = "RODZAJ_ZAJEC", .caption = QStringLiteral("Rodzaj zajęć:")});
    form.Add(edMiejsce, {.name = "edMiejsce", .column = "MIEJSCE", .caption = QStringLiteral("Miejsce wypadku:")});
    form.Add(edRodzajWypadku,
             {.name = "edRodzajWypadku", .column = "RODZAJ_WYPADKU", .caption = QStringLiteral("Rodzaj wypadku:")});
    form.EndGroup();
    // The memo kind gives the multi-line editors, matching the long texts of the injury,
    // circumstances, help given, measures and remarks that the register shows as columns.
    form.Add(memUraz,
             {.name = "memUraz",
              .column = "URAZ",
              .caption = QStringLiteral("Rodzaj urazu i jego opis:"),
              .kind = FieldKind::Memo});
    form.Add(memOkolicznosci,
             {.name = "memOkolicznosci",
              .column = "OKOLICZNOSCI",
              .caption = QStringLiteral("Okoliczności wypadku:"),
              .kind = FieldKind::Memo});
    form.Add(memUdzielonaPomoc,
             {.name = "memUdzielonaPomoc",
              .column = "UDZIELONA_POMOC",
              .caption = QStringLiteral("Udzielona pomoc:"),
              .kind = FieldKind::Memo});
    form.Add(memSrodkiZapobiegawcze,
             {.name = "memSrodkiZapobiegawcze",
              .column = "SRODKI_ZAPOBIEGAWCZE",
              .caption = QStringLiteral("Środki zapobiegawcze, wydane zarządzenia:"),
              .kind = FieldKind::Memo});
    form.Add(memUwagi,
             {.name = "memUwagi", .column = "UWAGI", .caption = QStringLiteral("Uwagi:"), .kind = FieldKind::Memo});
}

} // namespace Ochronix
