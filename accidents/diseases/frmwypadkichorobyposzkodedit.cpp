/*
 * Edits a disease case's person row (WYPADKI_CH_POSZK) over four pages, with pickers for post,
 * professions and education and a three-part insurance title derived from hidden key fields.
 * Choosing an employee copies every column that PRACOWNIK shares with this table. Clearing empties
 * all bound fields except the two keys. The insurance codes and the joined title are read again
 * from the keys after each load, choice, copy and clear, and the document-number fields follow the
 * document kind. Before saving, an empty correspondence address is filled from the registered
 * address.
 */
#include "accidents/diseases/frmwypadkichorobyposzkodedit.h"
#include "accidents/diseases/diseaselists.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "framework/choosers.h"
#include "framework/columnbinding.h"
#include "framework/formbuilder.h"
#include "framework/picker.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Ochronix {

namespace {

// A list another module offers for choosing (framework/choosers.h); without it, choosing says
// that the list is not available.
PickerSpec::Chooser offeredList(const QString &name, const QString &what, std::function<int()> entity = {})
{
    // The callback is called each time the list opens, so it gives the entity of that moment.
    // Without a callback the list gets 0.
    return [name, what, entity](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
        TfrmBaseGridWindow *list =
            Choosers::createList(name, owner.Database(), owner.UserID(), entity ? entity() : 0, &owner);
        // The null list is still returned after the message.
        if (!list)
            messages().information(&owner, QStringLiteral("Lista %1 nie jest dostępna.").arg(what));
        return list;
    };
}

PickerSpec codeAndName(const QString &table, const QString &key, const QString &column, const QString &nameCaption,
                       const QString &list, const QString &what)
{
    // For example ZAWOD, ID_ZAWOD and ID_ZAWOD_WYKONYWANY give "SELECT KOD, NAZWA FROM ZAWOD WHERE
    // ID_ZAWOD = :ID_ZAWOD_WYKONYWANY": the parameter carries the bound column's name. KOD and
    // NAZWA fill two shown fields, captioned "Kod:" and nameCaption.
    return {.lookup = QStringLiteral("SELECT KOD, NAZWA FROM %1 WHERE %2 = :%3").arg(table, key, column),
            .chooser = offeredList(list, what),
            .shown = {{QStringLiteral("Kod:")}, {nameCaption}},
            .gridColumns = 2};
}

// The parts of the insurance title: table, key, bound column.
struct InsurancePart
{
    // The dictionary table read for the part's code and name.
    const char *table;
    // Both the bound column of this table and the key column of the dictionary table, and also the
    // name of the lookup's parameter.
    const char *column;
    // Object name of the hidden field that holds the part's key.
    const char *field;
    // Object name of the shown code field; it has no column, so it is only read back from the
    // dictionary.
    const char *codeField;
};
// The order of these entries is the order of keys given to and taken from the title chooser, and
// the order of names in the joined title.
constexpr InsurancePart kInsurance[3] = {
    {"UBEZP_PODM_PODST", "ID_UBEZP_PODM_PODST", "edIdUbezpPodmPodst", "edKodUbezpPodmPodst"},
    {"UBEZP_PRAWO", "ID_UBEZP_PRAWO", "edIdUbezpPrawo", "edKodUbezpPrawo"},
    {"UBEZP_STOPIEN", "ID_UBEZP_STOPIEN", "edIdUbezpStopien", "edKodUbezpStopien"},
};

// The registered address and the correspondence address, column by column.
constexpr const char *kRegistered[] = {"KOD_POCZTOWY_ZAMELD", "MIEJSCOWOSC_ZAMELD", "ULICA_ZAMELD", "NUMER_DOMU_ZAMELD",
                                       "NUMER_MIESZK_ZAMELD"};
// Index i of kRegistered is copied into index i here. Gmina, powiat, voivodeship and phone of the
// registered address are not part of the copy.
constexpr const char *kCorrespondence[] = {"KOD_POCZTOWY_KORESP", "MIEJSCOWOSC_KORESP", "ULICA_KORESP",
                                           "NUMER_DOMU_KORESP", "NUMER_MIESZK_KORESP"};

} // namespace

TfrmWypadkiChorobyPoszkodEdit::TfrmWypadkiChorobyPoszkodEdit(Connection &database, int userID, int entityID,
                                                             QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWypadkiChorobyPoszkodEdit"));
    setWindowTitle(QStringLiteral("Poszkodowany - edycja"));
    SetTableName(QStringLiteral("WYPADKI_CH_POSZK"));
    // The case key is set later, through the case window's Bind or BindToParent calls.
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_CHOROBY"));
    FormBuilder form(this);

    form.Group("pnlPracownik", {}, 2);
    auto *btnWybierz = form.Add<QPushButton>(
        {.name = "btnWybierzPracownika", .caption = QStringLiteral("Wybierz"), .kind = FieldKind::Button});
    btnWybierz->setToolTip(QStringLiteral("Wybierz pracownika z listy"));
    auto *btnWyczysc = form.Add<QPushButton>(
        {.name = "btnWyczyscPracownika", .caption = QStringLiteral("Wyczyść"), .kind = FieldKind::Button});
    btnWyczysc->setToolTip(QStringLiteral("Wyczyść dane pracownika"));
    connect(btnWybierz, &QPushButton::clicked, this, [this] { RunGuarded([this] { chooseEmployee(); }); });
    // Clearing empties the whole person row, not only the fields an employee copy filled.
    connect(btnWyczysc, &QPushButton::clicked, this, &TfrmWypadkiChorobyPoszkodEdit::ClearPerson);

    // --- Ogólne
    form.Page("tsOgolne", QStringLiteral("Ogólne"));
    form.Group("gbDaneOsobowe", QStringLiteral("Dane osobowe"), 2);
    form.Add({{.name = "edNazwisko",
               .column = "NAZWISKO",
               .caption = QStringLiteral("Nazwisko:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "edImie",
               .column = "IMIE",
               .caption = QStringLiteral("Imię pierwsze:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "edImie2",
               .column = "IMIE_2",
               .caption = QStringLiteral("Imię drugie:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "edNazwiskoRodowe",
               .column = "NAZWISKO_RODOWE",
               .caption = QStringLiteral("Nazwisko rodowe:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "edImieOjca",
               .column = "IMIE_OJCA",
               .caption = QStringLiteral("Imię ojca:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "edImieMatki",
               .column = "IMIE_MATKI",
               .caption = QStringLiteral("Imię matki:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "edNazwiskoRodoweMatki",
               .column = "NAZWISKO_RODOWE_MATKI",
               .caption = QStringLiteral("Nazwisko rodowe matki:"),
               .filter = KeyFilter::CharsOnly}});
    form.Group("gbUrodzony", QStringLiteral("Urodzony"), 2);
    form.Add({{.name = "dtDataUrodzenia",
               .column = "DATA_URODZENIA",
               .caption = QStringLiteral("Data urodzenia:"),
               .kind = FieldKind::Date},
              {.name = "edMiejsceUrodzenia",
               .column = "MIEJSCE_URODZENIA",
               .caption = QStringLiteral("Miejscowość:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "cbWojewodztwoUrodzenia",
               .column = "WOJEWODZTWO_URODZENIA",
               .caption = QStringLiteral("Województwo:"),
               .kind = FieldKind::List,
               .items = DiseaseLists::Voivodeships()},
              {.name = "cbStanCywilny",
               .column = "STAN_CYWILNY",
               .caption = QStringLiteral("Stan cywilny:"),
               .kind = FieldKind::List,
               .items = DiseaseLists::MaritalStatuses()}});
    form.Group("gbDokumenty", QStringLiteral("Dokumenty"), 2);
    form.Add({{.name = "edDowodOsobisty", .column = "DOWOD_OSOBISTY", .caption = QStringLiteral("Dowód osobisty:")},
              {.name = "edMiejsceWydania",
               .column = "MIEJSCE_WYDANIA",
               .caption = QStringLiteral("Wydany w:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "edOsobaWydajaca",
               .column = "OSOBA_WYDAJACA",
               .caption = QStringLiteral("Osoba wydająca:"),
               .filter = KeyFilter::CharsOnly},
              {.name = "edNip", .column = "NIP", .caption = QStringLiteral("NIP:"), .filter = KeyFilter::NumericNIP},
              {.name = "edPesel",
               .column = "PESEL",
               .caption = QStringLiteral("PESEL:"),
               .filter = KeyFilter::NumericREGONPESEL},
              {.name = "edPaszport", .column = "PASZPORT", .caption = QStringLiteral("Paszport:")},
              {.name = "edObywatelstwo",
               .column = "OBYWATELSTWO",
               .caption = QStringLiteral("Obywatelstwo:"),
               .filter = KeyFilter::CharsOnly}});
    // Kept in the member cbPlec. Under DiseaseLists::Sex a NULL column shows as "brak danych".
    form.Add(cbPlec,
             {.name = "cbPlec",
              .column = "PLEC",
              .caption = QStringLiteral("Płeć:"),
              .kind = FieldKind::Choice,
              .choice = &DiseaseLists::Sex()});

    // --- Adresy
    form.Page("tsAdresy", QStringLiteral("Adresy"));
    form.Group("gbAdresZameldowania", QStringLiteral("Adres zameldowania:"), 2);
    form.Add(
        {{.name = "edUlicaZameld",
          .column = "ULICA_ZAMELD",
          .caption = QStringLiteral("Ulica:"),
          .filter = KeyFilter::NameStreetChars},
         {.name = "edKodPocztowyZameld",
          .column = "KOD_POCZTOWY_ZAMELD",
          .caption = QStringLiteral("Kod pocztowy:"),
          .kind = FieldKind::PostCode},
         {.name = "edMiejscowoscZameld", .column = "MIEJSCOWOSC_ZAMELD", .caption = QStringLiteral("Miejscowość:")},
         {.name = "edNumerMieszkZameld",
          .column = "NUMER_MIESZK_ZAMELD",
          .caption = QStringLiteral("Numer mieszkania:")},
         {.name = "edNumerDomuZameld", .column = "NUMER_DOMU_ZAMELD", .caption = QStringLiteral("Numer domu:")},
         {.name = "edGminaZameld", .column = "GMINA_ZAMELD", .caption = QStringLiteral("Gmina:")},
         {.name = "edPowiatZameld", .column = "POWIAT_ZAMELD", .caption = QStringLiteral("Powiat:")},
         {.name = "cbWojewodztwoZameld",
          .column = "WOJEWODZTWO_ZAMELD",
          .caption = QStringLiteral("Województwo:"),
          .kind = FieldKind::List,
          .items = DiseaseLists::Voivodeships()},
         {.name = "edTelefonZameld",
          .column = "TELEFON_ZAMELD",
          .caption = QStringLiteral("Telefon:"),
          .filter = KeyFilter::NumericOnly}});
    form.Group("gbAdresKoresp", QStringLiteral("Adres do korespondencji:"), 2);
    form.Add(
        {{.name = "edUlicaKoresp", .column = "ULICA_KORESP", .caption = QStringLiteral("Ulica:")},
         {.name = "edKodPocztowyKoresp",
          .column = "KOD_POCZTOWY_KORESP",
          .caption = QStringLiteral("Kod pocztowy:"),
          .kind = FieldKind::PostCode},
         {.name = "edMiejscowoscKoresp", .column = "MIEJSCOWOSC_KORESP", .caption = QStringLiteral("Miejscowość:")},
         {.name = "edNumerMieszkKoresp",
          .column = "NUMER_MIESZK_KORESP",
          .caption = QStringLiteral("Numer mieszkania:")},
         {.name = "edNumerDomuKoresp", .column = "NUMER_DOMU_KORESP", .caption = QStringLiteral("Numer domu:")}});
    form.Group("gbWypadek", QStringLiteral("W razie wypadku powiadomić:"), 2);
    form.Add(
        {{.name = "edUlicaWypadek", .column = "ULICA_WYPADEK", .caption = QStringLiteral("Ulica:")},
         {.name = "edKodPocztowyWypadek",
          .column = "KOD_POCZTOWY_WYPADEK",
          .caption = QStringLiteral("Kod pocztowy:"),
          .kind = FieldKind::PostCode},
         {.name = "edMiejscowoscWypadek", .column = "MIEJSCOWOSC_WYPADEK", .caption = QStringLiteral("Miejscowość:")},
         {.name = "edNumerMieszkWypadek",
          .column = "NUMER_MIESZK_WYPADEK",
          .caption = QStringLiteral("Numer mieszkania:")},
         {.name = "edNumerDomuWypadek", .column = "NUMER_DOMU_WYPADEK", .caption = QStringLiteral("Numer domu:")},
         {.name = "edTelefonWypadek",
          .column = "TELEFON_WYPADEK",
          .caption = QStringLiteral("Telefon:"),
          .filter = KeyFilter::NumericOnly},
         {.name = "edNazwiskoWypadek", .column = "NAZWISKO_WYPADEK", .caption = QStringLiteral("Nazwisko:")},
         {.name = "edImieWypadek", .column = "IMIE_WYPADEK", .caption = QStringLiteral("Imię:")}});

    // --- Zatrudnienie
    form.Page("tsZatrudnienie", QStringLiteral("Zatrudnienie"));
    form.Group("gbZatrudnienie", QStringLiteral("Informacje o zatrudnieniu"), 1);
    // The post's lookup selects NAZWA and KOMORKA_ORGANIZACYJNA. Its list of posts is opened for
    // this editor's entity through the callback.
    PickerSpec stanowisko{
        .lookup = QStringLiteral(
            "SELECT NAZWA, KOMORKA_ORGANIZACYJNA FROM STANOWISKO WHERE ID_STANOWISKO = :ID_STANOWISKO_PRACY"),
        .chooser =
            offeredList(QStringLiteral("frmStanowisko"), QStringLiteral("stanowisk"), [this] { return m_entityID; }),
        .shown = {{QStringLiteral("Stanowisko pracy:")}, {QStringLiteral("Komórka organizacyjna:")}},
        .chooseCaption = QStringLiteral("Wybierz stanowisko"),
        .gridColumns = 2};
    form.Add({.name = "Stanowisko",
              .column = "ID_STANOWISKO_PRACY",
              .caption = QStringLiteral("Id:"),
              .kind = FieldKind::Picker,
              .picker = &stanowisko});
    // The performed and the learned profession read the same ZAWOD table and differ only in the
    // bound column.
    PickerSpec zawod =
        codeAndName(QStringLiteral("ZAWOD"), QStringLiteral("ID_ZAWOD"), QStringLiteral("ID_ZAWOD_WYKONYWANY"),
                    QStringLiteral("Zawód wykonywany:"), QStringLiteral("frmZawod"), QStringLiteral("zawodów"));
    zawod.chooseCaption = QStringLiteral("Wybierz zawód");
    form.Add({.name = "ZawodWykonywany",
              .column = "ID_ZAWOD_WYKONYWANY",
              .caption = QStringLiteral("Id:"),
              .kind = FieldKind::Picker,
              .picker = &zawod});
    form.Group("gbUmowa", {}, 2);
    form.Add({{.name = "dtDataZatrudnienia",
               .column = "DATA_ZATRUDNIENIA",
               .caption = QStringLiteral("Data zatrudnienia:"),
               .kind = FieldKind::Date},
              {.name = "edWymiarCzasuPracy",
               .column = "WYMIAR_CZASU_PRACY",
               .caption = QStringLiteral("Wymiar czasu zatrudnienia:")},
              {.name = "cbRodzajUmowy",
               .column = "RODZAJ_UMOWY_O_PRACE",
               .caption = QStringLiteral("Rodzaj umowy:"),
               .kind = FieldKind::List,
               .items = DiseaseLists::ContractKinds()},
              {.name = "edStazPracy",
               .column = "STAZ_PRACY",
               .caption = QStringLiteral("Staż pracy w chwili zatrudnienia (w latach):")}});
    form.Group("gbTytulUbezpieczenia", QStringLiteral("Tytuł ubezpieczenia"), 3);
    for (int part = 0; part < 3; ++part) {
        // Each part gets a hidden key field bound to its column.
        m_insuranceIds[part] = form.Add<QLineEdit>({.name = kInsurance[part].field,
                                                    .column = kInsurance[part].column,
                                                    .caption = QStringLiteral("Id:"),
                                                    .hidden = true});
        // The code field beside each key has no column, so of the title only the three keys reach
        // the row.
        m_insuranceCodes[part] = form.Add<QLineEdit>(
            {.name = kInsurance[part].codeField, .caption = QStringLiteral("Kod:"), .kind = FieldKind::Shown});
    }
    // The title line has no column either; refreshInsuranceTitle rebuilds its text from the three
    // keys.
    form.Add(edTytulUbezpieczenia,
             {.name = "edTytulUbezpieczenia",
              .caption = QStringLiteral("Tytuł ubezpieczenia:"),
              .kind = FieldKind::Shown,
              .span = 3});
    auto *btnWybierzTytul = form.Add<QPushButton>({.name = "btnWybierzTytul",
                                                   .caption = QStringLiteral("Wybierz tytuł ubezpieczenia"),
                                                   .kind = FieldKind::Button});
    auto *btnWyczyscTytul = form.Add<QPushButton>(
        {.name = "btnWyczyscTytul", .caption = QStringLiteral("Wyczyść"), .kind = FieldKind::Button});
    // Unlike the employee button, the title buttons call their slots directly.
    connect(btnWybierzTytul, &QPushButton::clicked, this, &TfrmWypadkiChorobyPoszkodEdit::chooseInsuranceTitle);
    connect(btnWyczyscTytul, &QPushButton::clicked, this, &TfrmWypadkiChorobyPoszkodEdit::ClearInsuranceTitle);

    // --- Inne
    form.Page("tsInne", QStringLiteral("Inne"));
    form.Group("gbObrona", QStringLiteral("Powszechny obowiązek obrony:"), 2);
    form.Add(
        {{.name = "edPrzydzialMobiliz",
          .column = "PRZYDZIAL_MOBILIZ",
          .caption = QStringLiteral("Przydział mobilizacyjny:")},
         {.name = "edPrzynaleznosc", .column = "PRZYNALEZNOSC", .caption = QStringLiteral("Przynależność:")},
         {.name = "edNumerKsiazeczki", .column = "NUMER_KSIAZECZKI_WOJSK", .caption = QStringLiteral("Nr książeczki:")},
         {.name = "edNumerSpecjalny", .column = "NUMER_SPECJALNY", .caption = QStringLiteral("Nr specjalności:")},
         {.name = "edStosunek", .column = "STOSUNEK", .caption = QStringLiteral("Stosunek:")},
         {.name = "edStopien", .column = "STOPIEN", .caption = QStringLiteral("Stopień:")}});
    // Education and the document the data agree with: loaded and saved, not shown.
    QWidget *gbWyksztalcenie = form.Group("gbWyksztalcenie", QStringLiteral("Wykształcenie"), 2);
    PickerSpec wyksztalcenie = codeAndName(QStringLiteral("WYKSZTALCENIE"), QStringLiteral("ID_WYKSZTALCENIE"),
                                           QStringLiteral("ID_WYKSZTALCENIA"), QStringLiteral("Wykształcenie:"),
                                           QStringLiteral("frmWyksztalcenie"), QStringLiteral("wykształcenia"));
    form.Add({.name = "Wyksztalcenie",
              .column = "ID_WYKSZTALCENIA",
              .caption = QStringLiteral("Id:"),
              .kind = FieldKind::Picker,
              .picker = &wyksztalcenie,
              .span = 2});
    form.Add({{.name = "edSzkola", .column = "SZKOLA", .caption = QStringLiteral("Nazwa szkoły:")},
              {.name = "edRokUkonczenia", .column = "ROK_UKONCZENIA", .caption = QStringLiteral("Rok ukończenia:")}});
    PickerSpec zawodWyuczony =
        codeAndName(QStringLiteral("ZAWOD"), QStringLiteral("ID_ZAWOD"), QStringLiteral("ID_ZAWOD_WYUCZONY"),
                    QStringLiteral("Zawód wyuczony:"), QStringLiteral("frmZawod"), QStringLiteral("zawodów"));
    form.Add({.name = "ZawodWyuczony",
              .column = "ID_ZAWOD_WYUCZONY",
              .caption = QStringLiteral("Id:"),
              .kind = FieldKind::Picker,
              .picker = &zawodWyuczony,
              .span = 2});
    form.Add({{.name = "edTytul", .column = "TYTUL", .caption = QStringLiteral("Stopień/tytuł:")},
              {.name = "edSpecjalnosc", .column = "SPECJALNOSC", .caption = QStringLiteral("Specjalność:")}});
    gbWyksztalcenie->hide();
    QWidget *gbZgodnosc = form.Group("gbZgodnosc", QStringLiteral("Dane zgodne z dokumentem:"), 2);
    // The document kind decides whether the number and description below can be typed; see
    // applyDocumentRule.
    form.Add(cbZgodnoscZDokumentem,
             {.name = "cbZgodnoscZDokumentem",
              .column = "ZGODNOSC_Z_DOKUMENTEM",
              .caption = QStringLiteral("Rodzaj dokumentu:"),
              .kind = FieldKind::Choice,
              .choice = &DiseaseLists::DocumentKind()});
    form.Add({{.name = "edZgodnoscNumer",
               .column = "ZGODNOSC_Z_NUMEREM_DOKUMENTU",
               .caption = QStringLiteral("Numer dokumentu:")},
              {.name = "edZgodnoscOpis",
               .column = "ZGODNOSC_Z_DOKUMENTEM_OPIS",
               .caption = QStringLiteral("Opis dokumentu")}});
    gbZgodnosc->hide();
    form.Group("gbBank", {}, 2);
    form.Add({{.name = "edNumerKonta", .column = "NUMER_KONTA_BANKOWEGO", .caption = QStringLiteral("Numer konta:")},
              {.name = "edNazwaUrzeduSkarbowego",
               .column = "NAZWA_URZEDU_SKARBOWEGO",
               .caption = QStringLiteral("Nazwa urzędu skarbowego:")},
              {.name = "edNazwaBanku", .column = "NAZWA_BANKU", .caption = QStringLiteral("Nazwa banku:")}});
    form.Group("gbDodatkowe", {}, 1, {.stretch = 1});
    form.Add({.name = "memDodatkoweInformacje",
              .column = "DODATKOWE_INFORMACJE",
              .caption = QStringLiteral("Dodatkowe uprawnienia, umiejętności, zainteresowania:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});

    // An index set in code also emits currentIndexChanged. LoadData still runs the rule itself,
    // for a load that leaves the index unchanged.
    connect(cbZgodnoscZDokumentem, &QComboBox::currentIndexChanged, this,
            &TfrmWypadkiChorobyPoszkodEdit::applyDocumentRule);
    // Run once so the two fields match the combo before any row is loaded.
    applyDocumentRule();
}

void TfrmWypadkiChorobyPoszkodEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    // The base load has already filled the hidden keys, which the refresh reads.
    refreshInsuranceTitle();
    applyDocumentRule();
}

void TfrmWypadkiChorobyPoszkodEdit::applyDocumentRule()
{
    // Any index above 0 counts as a chosen document. Index 0 or -1 disables both fields and clears
    // them, so their text is dropped from the row.
    const bool document = cbZgodnoscZDokumentem->currentIndex() > 0;
    for (const char *name : {"edZgodnoscNumer", "edZgodnoscOpis"}) {
        auto *field = findChild<QLineEdit *>(QLatin1String(name));
        field->setEnabled(document);
        if (!document)
            field->clear();
    }
}

void TfrmWypadkiChorobyPoszkodEdit::refreshInsuranceTitle()
{
    // Only parts with a key found in their table add a name.
    QStringList names;
    for (int part = 0; part < 3; ++part) {
        m_insuranceCodes[part]->clear();
        // An empty key skips its part, whose code was just cleared.
        const QString id = m_insuranceIds[part]->text().trimmed();
        if (id.isEmpty())
            continue;
        const QString table = QLatin1String(kInsurance[part].table);
        const QString key = QLatin1String(kInsurance[part].column);
        // The key column also names the parameter, as in "SELECT KOD, NAZWA FROM UBEZP_PRAWO WHERE
        // ID_UBEZP_PRAWO = :ID_UBEZP_PRAWO". A key that is not a number becomes 0 through toInt.
        QSqlQuery q = execSql(Database(), QStringLiteral("SELECT KOD, NAZWA FROM %1 WHERE %2 = :%2").arg(table, key),
                              {{kInsurance[part].column, id.toInt()}});
        if (q.next()) {
            m_insuranceCodes[part]->setText(q.value(0).toString());
            // A key missing from its table leaves the code empty and adds no name.
            names << q.value(1).toString();
        }
    }
    // For example, with names found for the first and third parts only, the title is "first -
    // third"; with none it is empty. The cursor moves to 0 so a long title shows its start.
    edTytulUbezpieczenia->setText(names.join(QStringLiteral(" - ")));
    edTytulUbezpieczenia->setCursorPosition(0);
}

void TfrmWypadkiChorobyPoszkodEdit::ClearInsuranceTitle()
{
    for (int part = 0; part < 3; ++part) {
        // The hidden keys, the codes and the title line are all emptied together.
        m_insuranceIds[part]->clear();
        m_insuranceCodes[part]->clear();
    }
    edTytulUbezpieczenia->clear();
}

void TfrmWypadkiChorobyPoszkodEdit::chooseInsuranceTitle()
{
    // An empty or non-numeric key is passed as 0.
    QList<int> current;
    for (int part = 0; part < 3; ++part)
        current << m_insuranceIds[part]->text().trimmed().toInt();
    const std::optional<QList<int>> chosen =
        Choosers::chooseKeys(QStringLiteral("frmTytulUbepieczenia"), *this, current,
                             QStringLiteral("Wybór tytułu ubezpieczenia nie jest dostępny."));
    // Without a result the keys and the shown title stay as they were.
    if (!chosen)
        return;
    for (int part = 0; part < 3; ++part) {
        // value() gives 0 past the end of the list, so a shorter result clears the remaining
        // parts. A key of 0 or less clears its part too.
        const int id = chosen->value(part);
        if (id > 0)
            m_insuranceIds[part]->setText(QString::number(id));
        else
            m_insuranceIds[part]->clear();
    }
    refreshInsuranceTitle();
}

void TfrmWypadkiChorobyPoszkodEdit::chooseEmployee()
{
    // The chosen list is owned here and deleted on return. A null result copies nothing.
    const std::unique_ptr<TfrmBaseGridWindow> list = Choosers::chooseRow(
        QStringLiteral("frmPracownik"), *this, m_entityID, QStringLiteral("Lista pracowników nie jest dostępna."));
    if (list)
        CopyEmployee(list->CurrentKey());
}

void TfrmWypadkiChorobyPoszkodEdit::CopyEmployee(int employeeID)
{
    // Copied are only the columns of this table that PRACOWNIK also has, leaving out this table's
    // key and the case key. For example NAZWISKO is copied when PRACOWNIK has a NAZWISKO column.
    const TableInfo employee = TableInfo::read(Database(), QStringLiteral("PRACOWNIK"));
    QStringList columns;
    for (const ColumnInfo &column : Columns().columns())
        if (column.name != PrimaryKey() && column.name != ForeignKeyName() && employee.find(column.name))
            columns << column.name;
    QSqlQuery q = execSql(Database(),
                          QStringLiteral("SELECT %1 FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID_PRACOWNIK")
                              .arg(columns.join(QStringLiteral(", "))),
                          {{"ID_PRACOWNIK", employeeID}});
    // When the employee is not found, the form stays as it was, because ClearPerson runs only
    // after a row has been read.
    if (!q.next())
        return;
    const QSqlRecord row = q.record();
    // Clearing first means fields that PRACOWNIK lacks end up empty, instead of keeping the
    // previous person's values.
    ClearPerson();
    for (QWidget *control : Binding::boundControls(this)) {
        const QString column = Binding::columnOf(control);
        // Only the columns that were selected are loaded, each through its own column's binding.
        if (columns.contains(column))
            Binding::load(control, row.value(column), Columns().column(column));
    }
    // The pickers, the insurance title and the document rule all read from fields that just
    // changed, so they are refreshed in that order.
    for (TPicker *picker : TPicker::InWindow(this))
        picker->Refresh();
    refreshInsuranceTitle();
    applyDocumentRule();
}

void TfrmWypadkiChorobyPoszkodEdit::ClearPerson()
{
    for (QWidget *control : Binding::boundControls(this)) {
        const QString column = Binding::columnOf(control);
        // The two keys keep their values, so the row stays tied to its case.
        if (column != ForeignKeyName() && column != PrimaryKey())
            Binding::load(control, QVariant(), Columns().column(column));
    }
    for (TPicker *picker : TPicker::InWindow(this))
        picker->Refresh();
    // Bound key fields are already empty here. This call also clears the code fields and the title
    // line, which are not bound to any column.
    ClearInsuranceTitle();
    applyDocumentRule();
}

void TfrmWypadkiChorobyPoszkodEdit::copyRegisteredAddress()
{
    // Finds the control bound to a column by searching all bound controls each time.
    auto field = [this](const char *column) {
        for (QWidget *control : Binding::boundControls(this))
            if (Binding::columnOf(control) == QLatin1String(column))
                return control;
        return static_cast<QWidget *>(nullptr);
    };
    // The copy runs only when both the correspondence town and street are empty. A correspondence
    // postcode or house number alone does not stop it and is overwritten.
    if (!Binding::isEmpty(field("MIEJSCOWOSC_KORESP")) || !Binding::isEmpty(field("ULICA_KORESP")))
        return;
    // Five pairs by index, for example KOD_POCZTOWY_ZAMELD into KOD_POCZTOWY_KORESP. Each value is
    // read with save and written with load through the target column's binding.
    for (int i = 0; i < 5; ++i)
        Binding::load(field(kCorrespondence[i]), Binding::save(field(kRegistered[i])),
                      Columns().column(QLatin1String(kCorrespondence[i])));
}

void TfrmWypadkiChorobyPoszkodEdit::SavePart(const QVariant &parentKey)
{
    // The copy runs before the base save, so the copied address is written in the same save.
    copyRegisteredAddress();
    TfrmBaseEditWindow::SavePart(parentKey);
}

} // namespace Ochronix
