#include "company/documents/frmpracownikoswiadczenie.h"

#include "framework/formbuilder.h"

namespace Ochronix {

TfrmPracownikOswiadczenie::TfrmPracownikOswiadczenie(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPracownikOswiadczenie"));
    setWindowTitle(QStringLiteral("Oświadczenie o zapoznaniu - edycja"));
    SetTableName(QStringLiteral("OSWIADCZ_O_ZAPOZNANIU"));
    FormBuilder form(this);
    form.Add({.name = "dtDataOswiadcz",
              .column = "DATA_OSWIADCZ",
              .caption = QStringLiteral("Data oświadczenia:"),
              .kind = FieldKind::Date});
    form.Group("gbUklad", {}, 2);
    form.Add({.name = "cbUkladZbiorowy",
              .column = "UKLAD_ZBIOROWY",
              .caption = QStringLiteral("Zapoznanie z układem zbiorowym pracy"),
              .kind = FieldKind::Check});
    form.Add({.name = "dtUkladZbiorowyData",
              .column = "UKLAD_ZBIOROWY_DATA",
              .caption = QStringLiteral("Data wejścia:"),
              .kind = FieldKind::Date});
    form.Add({.name = "cbRegulaminPracy",
              .column = "REGULAMIN_PRACY",
              .caption = QStringLiteral("Zapoznanie z regulaminem pracy"),
              .kind = FieldKind::Check});
    form.Add({.name = "dtRegulaminPracyData",
              .column = "REGULAMIN_PRACY_DATA",
              .caption = QStringLiteral("Data wejścia w życie regulaminu:"),
              .kind = FieldKind::Date});
    form.Add({.name = "cbNormaCzasu",
              .column = "NORMA_CZASU",
              .caption = QStringLiteral("Zapoznanie z obowiązującą dobową i tygodniową normą pracy"),
              .kind = FieldKind::Check});
    form.Add(
        {.name = "edNormaCzasuOpis", .column = "NORMA_CZASU_OPIS", .caption = QStringLiteral("Wartość normy pracy:")});
    form.Add({.name = "cbOkresWypowiedzenia",
              .column = "OKRES_WYPOWIEDZENIA",
              .caption = QStringLiteral("Zapoznanie z długością okresu wypowiedzenia umowy o pracę"),
              .kind = FieldKind::Check,
              .span = 2});
    form.Add({.name = "cbPoraNocna",
              .column = "PORA_NOCNA",
              .caption = QStringLiteral("Zapoznanie się z obowiązującą porą nocną"),
              .kind = FieldKind::Check,
              .span = 2});
    form.Add({.name = "edPoraNocnaOd",
              .column = "PORA_NOCNA_OD",
              .caption = QStringLiteral("Godzina rozpoczęcia:"),
              .filter = KeyFilter::NumericTime});
    form.Add({.name = "edPoraNocnaDo",
              .column = "PORA_NOCNA_DO",
              .caption = QStringLiteral("Godzina zakończenia:"),
              .filter = KeyFilter::NumericTime});
    form.Add({.name = "cbWyplataWynagrodz",
              .column = "WYPLATA_WYNAGRODZ",
              .caption = QStringLiteral("Zapoznanie z miejscem, częstotliwością i terminem wypłat wynagrodzenia"),
              .kind = FieldKind::Check,
              .span = 2});
    form.Add({.name = "edWyplataWynagrodzOpis",
              .column = "WYPLATA_WYNAGRODZ_OPIS",
              .caption = QStringLiteral("Miejsce, częstotliwość i termin wypłat wynagrodzenia:"),
              .span = 2});
    form.Add({.name = "cbSposobPotwierdzania",
              .column = "SPOSOB_POTWIERDZANIA",
              .caption = QStringLiteral("Zapoznanie z przyjętym sposobem potwierdzenia przez pracownika przybycia i "
                                        "obecności w pracy oraz usprawiedliwiania nieobecności w pracy"),
              .kind = FieldKind::Check,
              .span = 2});
    form.Add({.name = "cbWymiarUrlopu",
              .column = "WYMIAR_URLOPU",
              .caption = QStringLiteral("Zapoznanie z wymiarem urlopu wypoczynkowego"),
              .kind = FieldKind::Check});
    form.Add({.name = "edWymiarUrlopuOpis",
              .column = "WYMIAR_URLOPU_OPIS",
              .caption = QStringLiteral("Wymiar urlopu wypoczynkowego:")});
    form.Add({.name = "cbBezpieczenstwoPracy",
              .column = "BEZPIECZENSTWO_PRACY",
              .caption = QStringLiteral("Zapoznanie z przepisami i zasadami dotyczącymi bezpieczeństwa i higieny pracy "
                                        "obowiązującymi w zakładzie pracy i na zajmowanym przez pracownika stanowisku"),
              .kind = FieldKind::Check,
              .span = 2});
    form.Add(
        {.name = "cbZakresInformacji",
         .column = "ZAKRES_INFORMACJI",
         .caption = QStringLiteral("Zapoznanie z zakresem informacji objętych tajemnicą, wprowadzonych zarządzeniem"),
         .kind = FieldKind::Check});
    form.Add({.name = "edZakresInformacjiOpis",
              .column = "ZAKRES_INFORMACJI_OPIS",
              .caption = QStringLiteral("Zarządzenie nr:")});
    form.Add({.name = "cbRejestrBadan",
              .column = "REJESTR_BADAN",
              .caption = QStringLiteral("Zapoznanie z rejestrem badań i pomiarów czynników szkodliwych występujących w "
                                        "zakładzie i na zajmowanym przez pracownika stanowisku"),
              .kind = FieldKind::Check,
              .span = 2});
    form.Add({.name = "cbRyzykoZawodowe",
              .column = "RYZYKO_ZAWODOWE",
              .caption = QStringLiteral("Zapoznanie z ryzykiem zawodowym związanym z pracą wykonywaną na zajmowanym "
                                        "przez pracownika stanowisku"),
              .kind = FieldKind::Check,
              .span = 2});
    form.Add({.name = "cbPrzepisyPpoz",
              .column = "PRZEPISY_PPOZ",
              .caption = QStringLiteral("Zapoznanie z przepisami przeciwpożarowymi obowiązującymi w zakładzie pracy"),
              .kind = FieldKind::Check,
              .span = 2});
}

} // namespace Ochronix
