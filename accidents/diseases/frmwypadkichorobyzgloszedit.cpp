/*
 * Builds the two-page form of the notification of a suspected occupational disease, stored in
 * WYPADKI_CH_ZGLOSZ and tied to its case through ID_WYPADKI_CHOROBY. Every field is declared as a
 * FormBuilder row naming its widget, column, caption and kind. The constructor adds no signal
 * handling and the class overrides nothing, so loading and saving follow TfrmBaseEditWindow
 * unchanged.
 */
#include "accidents/diseases/frmwypadkichorobyzgloszedit.h"
#include "accidents/diseases/diseaselists.h"
#include "accidents/diseases/frmchoroby.h"

#include "framework/formbuilder.h"

namespace Ochronix {

TfrmWypadkiChorobyZgloszEdit::TfrmWypadkiChorobyZgloszEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiChorobyZgloszEdit"));
    setWindowTitle(QStringLiteral("Zgłoszenie podejrzenia choroby zawodowej"));
    SetTableName(QStringLiteral("WYPADKI_CH_ZGLOSZ"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_CHOROBY"));
    FormBuilder form(this);

    form.Page("tsCzesc1", QStringLiteral("Część I"));
    // Untitled header group holding date, town, inspectorate and work status.
    form.Group("gbNaglowek", {}, 2);
    // RODZAJ_PRACOWNIKA is a fixed list whose items are copied from DiseaseLists::WorkStatuses(),
    // unlike the choice rows elsewhere that receive a pointer to their list.
    form.Add({{.name = "dtpData", .column = "DATA", .caption = QStringLiteral("Data:"), .kind = FieldKind::Date},
              {.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość")},
              {.name = "edDoMiejscowosc",
               .column = "DO_MIEJSCOWOSC",
               .caption = QStringLiteral("Państwowy Powiatowy Inspektorat Sanitarny w:")},
              {.name = "cbRodzajPracownika",
               .column = "RODZAJ_PRACOWNIKA",
               .caption = QStringLiteral("Status pracy:"),
               .kind = FieldKind::FixedList,
               .items = DiseaseLists::WorkStatuses()}});
    // The memo groups take stretch 1, while the header and disease groups take none.
    form.Group("gbStanowisko", {}, 1, {.stretch = 1});
    form.Add({{.name = "memStanowisko",
               .column = "STANOWISKO",
               .caption = QStringLiteral("Stanowisko i rodzaj pracy:"),
               .kind = FieldKind::Memo,
               .captionAbove = true},
              {.name = "memMiejsceZagrozenia",
               .column = "MIEJSCE_ZAGROZENIA",
               .caption = QStringLiteral("Miejsce zatrudnienia, w którym wystąpiło zagrożenie będące powodem "
                                         "zgłoszenia podejrzenia choroby zawodowej (pełna nazwa pracodawcy - zakładu "
                                         "pracy, adres, numer identyfikacyjny REGON):"),
               .kind = FieldKind::Memo,
               .captionAbove = true}});
    form.Group("gbChoroba", {}, 1);
    // Static for the same reason as in the report form: the picker row keeps only a pointer to the
    // spec. It is built once and shared by every window of this class.
    static const PickerSpec choroba =
        TfrmChoroby::Picker(QStringLiteral("Pełna nazwa choroby zawodowej, której dotyczy zgłoszenie:"),
                            QStringLiteral("Dodaj"), QStringLiteral("Usuń"));
    // The chosen disease is stored as its key in ID_CHOROBY.
    form.Add(pickChoroba,
             {.name = "Choroba",
              .column = "ID_CHOROBY",
              .caption = QStringLiteral("Id:"),
              .kind = FieldKind::Picker,
              .picker = &choroba});
    form.Group("gbNarazenie", {}, 1, {.stretch = 1});
    form.Add({.name = "memRodzajNarazenia",
              .column = "RODZAJ_NARAZENIA",
              .caption = QStringLiteral("Rodzaj narażenia zawodowego, które wskazuje się jako przyczynę choroby "
                                        "zawodowej:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});

    // The second page holds the exposure period, the justification and the person conducting the
    // case.
    form.Page("tsCzesc2", QStringLiteral("Część II"));
    form.Group("gbOkres", {}, 1, {.stretch = 1});
    form.Add({{.name = "memOkresNarazenia",
               .column = "OKRES_NARAZENIA",
               .caption = QStringLiteral("Okres narażenia zawodowego na czynniki, które wskazuje się jako przyczynę "
                                         "choroby zawodowej:"),
               .kind = FieldKind::Memo,
               .captionAbove = true},
              {.name = "memUzasadnienie",
               .column = "UZASADNIENIE",
               .caption = QStringLiteral("Uzasadnienie podejrzenia choroby zawodowej:"),
               .kind = FieldKind::Memo,
               .captionAbove = true}});
    // The conducting person is only a surname and a first name typed in, with no link to any
    // employee.
    form.Group("gbProwadzacy", QStringLiteral("Prowadzący postępowanie"), 2);
    form.Add({{.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko:")},
              {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:")}});
}

} // namespace Ochronix
