#include "company/entities/frmpodmiotgospodarczyedit.h"
#include "company/entities/frmslownikiformy.h"
#include "company/entities/frmurzad.h"
#include "company/entities/voivodeships.h"

#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace Ochronix {

TfrmPodmiotGospodarczyEdit::TfrmPodmiotGospodarczyEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPodmiotGospodarczyEdit"));
    setWindowTitle(QStringLiteral("Podmiot gospodarczy - edycja"));
    SetTableName(QStringLiteral("PODMIOT_GOSPODARCZY"));

    static const CodedChoice rodzajDokumentu{
        {{QStringLiteral("Brak"), 0}, {QStringLiteral("Dowód osobisty"), 1}, {QStringLiteral("Paszport"), 2}}};
    static const CodedChoice formaOrganizacyjna{{{QStringLiteral("Brak"), 0},
                                                 {QStringLiteral("Podmiot jednozakładowy"), 1},
                                                 {QStringLiteral("Podmiot wielozakładowy"), 2}}};
    static const CodedChoice statusPracodawcy{{{QStringLiteral("Brak"), 0},
                                               {QStringLiteral("Jednostka gospodarki uspołecznionej"), 1},
                                               {QStringLiteral("Jednostka gospodarki nieuspołecznionej"), 2}}};
    static const PickerSpec formaPrawna{.lookup = {},
                                        .chooser = {},
                                        .dictionary = PickerSpec::DictionaryOf<TfrmSlownikFormaPrawnaPodstawowa>(),
                                        .chooseCaption = QStringLiteral("..."),
                                        .chooseHint = QStringLiteral("Wybierz z klasyfikacji"),
                                        .clearButton = false};
    static const PickerSpec formaSzczegolowa{.lookup = {},
                                             .chooser = {},
                                             .dictionary =
                                                 PickerSpec::DictionaryOf<TfrmSlownikFormaPrawnaSzczegolowa>(),
                                             .chooseCaption = QStringLiteral("..."),
                                             .chooseHint = QStringLiteral("Wybierz z klasyfikacji"),
                                             .clearButton = false};
    static const PickerSpec formaWlasnosci{.lookup = {},
                                           .chooser = {},
                                           .dictionary = PickerSpec::DictionaryOf<TfrmSlownikFormaWlasnosci>(),
                                           .chooseCaption = QStringLiteral("..."),
                                           .chooseHint = QStringLiteral("Wybierz z klasyfikacji"),
                                           .clearButton = false};

    FormBuilder form(this);
    pcMain = PageControl();

    // "Dane organizacyjne"
    form.Page("tsDaneOrganizacyjne", QStringLiteral("Dane organizacyjne"));
    form.Group("pnlIdentyfikacja", {}, 1, {.row = 0, .column = 0});
    form.Add(edNazwa, {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa zakładu:"), .width = 35});
    form.Add(edNazwaSkrocona,
             {.name = "edNazwaSkrocona", .column = "NAZWA_SKROCONA", .caption = QStringLiteral("Nazwa skrócona:")});
    form.Add(edRegon,
             {.name = "edRegon",
              .column = "REGON",
              .caption = QStringLiteral("REGON:"),
              .filter = KeyFilter::NumericREGONPESEL});
    form.Add(edRegon2,
             {.name = "edRegon2", .column = "REGON2", .filter = KeyFilter::NumericREGONPESEL, .hidden = true});
    form.Add(edNip,
             {.name = "edNip", .column = "NIP", .caption = QStringLiteral("NIP:"), .filter = KeyFilter::NumericNIP});
    edNip->setMaxLength(10);
    form.Add(edNusp, {.name = "edNusp", .column = "NUSP", .caption = QStringLiteral("Numer NUSP:"), .hidden = true});
    form.Group("pnlOsoba", {}, 1, {.row = 1, .column = 0, .rowSpan = 3});
    form.Add(edImie, {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:")});
    form.Add(edImie2, {.name = "edImie2", .column = "IMIE2", .caption = QStringLiteral("Drugie imię:")});
    form.Add(edNazwisko, {.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko:")});
    form.Add(edPesel,
             {.name = "edPesel",
              .column = "PESEL",
              .caption = QStringLiteral("PESEL:"),
              .filter = KeyFilter::NumericREGONPESEL});
    form.Add(dtDataUrodzenia,
             {.name = "dtDataUrodzenia",
              .column = "DATA_URODZENIA",
              .caption = QStringLiteral("Data urodzenia:"),
              .kind = FieldKind::Date});
    form.Add(
        edMiejsceUrodzenia,
        {.name = "edMiejsceUrodzenia", .column = "MIEJSCE_URODZENIA", .caption = QStringLiteral("Miejsce urodzenia:")});
    form.Add(edObywatelstwo,
             {.name = "edObywatelstwo", .column = "OBYWATELSTWO", .caption = QStringLiteral("Obywatelstwo:")});
    form.Add(cbRodzajDokumentu,
             {.name = "cbRodzajDokumentu",
              .column = "RODZAJ_DOKUMENTU",
              .caption = QStringLiteral("Rodzaj dokumentu:"),
              .kind = FieldKind::Choice,
              .choice = &rodzajDokumentu});
    form.Add(edNumerDokumentu,
             {.name = "edNumerDokumentu", .column = "NUMER_DOKUMENTU", .caption = QStringLiteral("Numer dokumentu:")});

    form.Group("gbFormaPrawna", QStringLiteral("Forma prawna"), 1, {.row = 0, .column = 1});
    form.Add(pkFormaPrawna,
             {.name = "edFormaPrawna",
              .column = "FORMA_PRAWNA",
              .caption = QStringLiteral("Podstawowa:"),
              .kind = FieldKind::Picker,
              .picker = &formaPrawna});
    form.Add(pkFormaPrawnaSzczegolowa,
             {.name = "edFormaPrawnaSzczegolowa",
              .column = "FORMA_PRAWNA_SZCZEGOLOWA",
              .caption = QStringLiteral("Szczegółowa:"),
              .kind = FieldKind::Picker,
              .picker = &formaSzczegolowa});
    form.Group("pnlKlasyfikacja", {}, 1, {.row = 1, .column = 1});
    form.Add(
        edLokalizacja,
        {.name = "edLokalizacja", .column = "LOKALIZACJA", .caption = QStringLiteral("Lokalizacja:"), .hidden = true});
    form.Add(pkFormaWlasnosci,
             {.name = "edFormaWlasnosci",
              .column = "FORMA_WLASNOSCI",
              .caption = QStringLiteral("Forma własności:"),
              .kind = FieldKind::Picker,
              .picker = &formaWlasnosci});
    form.Add(edSzczebelOrganizacji,
             {.name = "edSzczebelOrganizacji",
              .column = "SZCZEBEL_ORGANIZACJI",
              .caption = QStringLiteral("Szczebel organizacyjny:")});
    form.Add(cbFormaOrganizacyjna,
             {.name = "cbFormaOrganizacyjna",
              .column = "FORMA_ORGANIZACYJNA",
              .caption = QStringLiteral("Forma organizacyjna:"),
              .kind = FieldKind::Choice,
              .choice = &formaOrganizacyjna});
    form.Add(cbStatusPracodawcy,
             {.name = "cbStatusPracodawcy",
              .column = "STATUS_PRACODAWCY",
              .caption = QStringLiteral("Status pracodawcy:"),
              .kind = FieldKind::Choice,
              .choice = &statusPracodawcy,
              .hidden = true});
    form.Group("gbDzialalnosc", QStringLiteral("Rodzaj działalności EKD/PKD:"), 2, {.row = 2, .column = 1});
    form.Add(edEkd1, {.name = "edEkd1", .column = "EKD_1", .caption = QStringLiteral("Podstawowa:")});
    form.Add(edPkd1, {.name = "edPkd1", .column = "PKD_1"});
    form.Add(edEkd2, {.name = "edEkd2", .column = "EKD_2", .caption = QStringLiteral("Drugorzędna:"), .hidden = true});
    form.Add(edPkd2, {.name = "edPkd2", .column = "PKD_2", .hidden = true});
    form.Add(edEkd3,
             {.name = "edEkd3", .column = "EKD_3", .caption = QStringLiteral("Trzeciorzędna:"), .hidden = true});
    form.Add(edPkd3, {.name = "edPkd3", .column = "PKD_3", .hidden = true});
    form.Group("pnlZus", {}, 1, {.row = 3, .column = 1});
    form.Add(cbSposobRozliczeniaZus,
             {.name = "cbSposobRozliczeniaZus",
              .column = "SPOSOB_ROZLICZENIA_ZUS",
              .caption = QStringLiteral("Sposób rozliczenia ZUS:"),
              .kind = FieldKind::List,
              .items = {QStringLiteral("imienny"), QStringLiteral("bezimienny")},
              .hidden = true});
    form.Add(edKontoZus,
             {.name = "edKontoZus", .column = "KONTO_ZUS", .caption = QStringLiteral("Konto ZUS:"), .hidden = true});
    form.Add(cbStatusPracyChronionej,
             {.name = "cbStatusPracyChronionej",
              .column = "STATUS_PRACY_CHRONIONEJ",
              .caption = QStringLiteral("Zakład posiada status zakładu pracy chronionej"),
              .kind = FieldKind::Check});
    form.Add(dtDataOtrzStatPracyChr,
             {.name = "dtDataOtrzStatPracyChr",
              .column = "DATA_OTRZ_STAT_PRACY_CHR",
              .caption = QStringLiteral("Data otrzymania statusu:"),
              .kind = FieldKind::Date});
    form.Add(edLiczbaPracujacych,
             {.name = "edLiczbaPracujacych",
              .column = "LICZBA_PRACUJACYCH",
              .caption = QStringLiteral("Liczba pracujących (bez przeliczenia na pełen etat):"),
              .filter = KeyFilter::NumericInteger});
    form.Stretch();

    // "Adres"
    form.Page("tsAdres", QStringLiteral("Adres"));
    form.Add(edUlica, {.name = "edUlica", .column = "ULICA", .caption = QStringLiteral("Ulica:"), .width = 35});
    form.Add(edKodPocztowy,
             {.name = "edKodPocztowy",
              .column = "KOD_POCZTOWY",
              .caption = QStringLiteral("Kod pocztowy:"),
              .kind = FieldKind::PostCode});
    form.Add(edMiejscowosc,
             {.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")});
    form.Add(edNumer, {.name = "edNumer", .column = "NUMER", .caption = QStringLiteral("Numer:")});
    form.Add(edGmina, {.name = "edGmina", .column = "GMINA", .caption = QStringLiteral("Gmina:")});
    form.Add(edPowiat, {.name = "edPowiat", .column = "POWIAT", .caption = QStringLiteral("Powiat:")});
    form.Add(cbWojewodztwo,
             {.name = "cbWojewodztwo",
              .column = "WOJEWODZTWO",
              .caption = QStringLiteral("Województwo:"),
              .kind = FieldKind::List,
              .items = voivodeships()});
    form.Add(edTelefon,
             {.name = "edTelefon",
              .column = "TELEFON",
              .caption = QStringLiteral("Telefon:"),
              .filter = KeyFilter::NumericOnly});
    form.Add(edFax,
             {.name = "edFax", .column = "FAX", .caption = QStringLiteral("Fax:"), .filter = KeyFilter::NumericOnly});
    form.Stretch();

    // "Ważne adresy"
    static const PickerSpec sadPracy = TfrmUrzad::Picker<TfrmSadPracy>(QStringLiteral("SAD_PRACY"));
    static const PickerSpec prokuratura =
        TfrmUrzad::Picker<TfrmProkuraturaRejonowa>(QStringLiteral("PROKURATURA_REJONOWA"));
    static const PickerSpec inspekcja =
        TfrmUrzad::Picker<TfrmPanstwowaInspekcjaPracy>(QStringLiteral("PANSTW_INSPEKCJA_PRACY"));
    static const PickerSpec zus = TfrmUrzad::Picker<TfrmZUS>(QStringLiteral("ZAKLAD_UBEZP_SPOLECZNYCH"));
    static const PickerSpec statystyczny =
        TfrmUrzad::Picker<TfrmFormUrzadStatystyczny>(QStringLiteral("URZAD_STATYSTYCZNY"));
    form.Page("tsWazneAdresy", QStringLiteral("Ważne adresy"));
    for (const auto &[member, group, caption, name, column, spec] :
         {std::tuple{&pkSadPracy, "gbSadPracy", QStringLiteral("Sąd Pracy"), "SadPracy", "ID_SAD_PRACY", &sadPracy},
          std::tuple{&pkProkuraturaRejonowa, "gbProkuraturaRejonowa", QStringLiteral("Prokuratura Rejonowa"),
                     "ProkuraturaRejonowa", "ID_PROKURATURA_REJONOWA", &prokuratura},
          std::tuple{&pkPanstwowaInspekcjaPracy, "gbPanstwowaInspekcjaPracy",
                     QStringLiteral("Państwowa Inspekcja Pracy"), "PanstwowaInspekcjaPracy", "ID_PANSTW_INSP_PRACY",
                     &inspekcja},
          std::tuple{&pkZUS, "gbZUS", QStringLiteral("Zakład Ubezpieczeń Społecznych"), "ZUS", "ID_ZUS", &zus},
          std::tuple{&pkUrzadStatystyczny, "gbUrzadStatystyczny", QStringLiteral("Urząd Statystyczny"),
                     "UrzadStatystyczny", "ID_URZAD_STATYSTYCZNY", &statystyczny}}) {
        form.Group(group, caption);
        form.Add(*member, {.name = name, .column = column, .kind = FieldKind::Picker, .picker = spec});
    }
    form.EndGroup();
    form.Stretch();

    edFormaPrawna = pkFormaPrawna->ValueField();
    edFormaPrawnaSzczegolowa = pkFormaPrawnaSzczegolowa->ValueField();
    edFormaWlasnosci = pkFormaWlasnosci->ValueField();
    connect(cbRodzajDokumentu, &QComboBox::currentIndexChanged, this, [this] {
        if (!IsLoading())
            documentKindChanged(true);
    });
    documentKindChanged(false);
}

QList<TPicker *> TfrmPodmiotGospodarczyEdit::UrzadPickers() const
{
    return {pkSadPracy, pkProkuraturaRejonowa, pkPanstwowaInspekcjaPracy, pkZUS, pkUrzadStatystyczny};
}

void TfrmPodmiotGospodarczyEdit::documentKindChanged(bool byUser)
{
    const bool hasNumber = cbRodzajDokumentu->currentIndex() == 1 || cbRodzajDokumentu->currentIndex() == 2;
    edNumerDokumentu->setEnabled(hasNumber);
    if (!hasNumber && byUser)
        edNumerDokumentu->clear();
}

void TfrmPodmiotGospodarczyEdit::NewRecord()
{
    documentKindChanged(false);
}

void TfrmPodmiotGospodarczyEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    documentKindChanged(false);
}

} // namespace Ochronix
