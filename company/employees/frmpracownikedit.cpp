#include "company/employees/frmpracownikedit.h"
#include "company/employees/frmtytulubepieczenia.h"
#include "company/employees/frmwyksztalcenie.h"
#include "company/employees/frmzawod.h"
#include "company/structure/frmstanowisko.h"
#include "company/structure/frmwydzial.h"
#include "company/entities/voivodeships.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "framework/fields.h"
#include "framework/formats.h"
#include "framework/formbuilder.h"
#include "framework/identifiers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace Ochronix {

namespace {
const char *const insuranceTables[3] = {"UBEZP_PODM_PODST", "UBEZP_PRAWO", "UBEZP_STOPIEN"};
} // namespace

TfrmPracownikEdit::TfrmPracownikEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPracownikEdit"));
    setWindowTitle(QStringLiteral("Pracownik - edycja"));
    SetTableName(QStringLiteral("PRACOWNIK"));

    static const CodedChoice plec{
        {{QStringLiteral("-"), {}}, {QStringLiteral("mężczyzna"), 0}, {QStringLiteral("kobieta"), 1}}};
    static const CodedChoice zgodnosc{
        {{QStringLiteral("Brak"), 0}, {QStringLiteral("Dowód osobisty"), 1}, {QStringLiteral("Paszport"), 2}}};
    static const PickerSpec wyksztalcenie = [] {
        PickerSpec spec = TfrmWyksztalcenie::Picker();
        spec.chooseCaption = QStringLiteral("Wybierz wykształcenie");
        return spec;
    }();
    static const PickerSpec zawodWyuczony = [] {
        PickerSpec spec = TfrmZawod::Picker();
        spec.chooseCaption = QStringLiteral("Wybierz zawód wyuczony");
        return spec;
    }();
    static const PickerSpec zawodWykonywany = [] {
        PickerSpec spec = TfrmZawod::Picker();
        spec.chooseCaption = QStringLiteral("Wybierz zawód wykonywany");
        return spec;
    }();
    PickerSpec stanowisko = TfrmStanowisko::Picker([this] { return m_entityID; });
    stanowisko.chooseCaption = QStringLiteral("Wybierz stanowisko pracy");
    PickerSpec wydzial = TfrmWydzial::Picker([this] { return m_entityID; });
    wydzial.chooseCaption = QStringLiteral("Dodaj wydział");

    FormBuilder form(this);
    pcMain = PageControl();

    // "Ogólne"
    form.Page("tsOgolne", QStringLiteral("Ogólne"));
    form.Group("pnlNazwiska", {}, 1, {.row = 0, .column = 0});
    form.Add(edImie,
             {.name = "edImie",
              .column = "IMIE",
              .caption = QStringLiteral("Imię pierwsze:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edImie2,
             {.name = "edImie2",
              .column = "IMIE_2",
              .caption = QStringLiteral("Imię drugie:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edNazwisko,
             {.name = "edNazwisko",
              .column = "NAZWISKO",
              .caption = QStringLiteral("Nazwisko:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edNazwiskoRodowe,
             {.name = "edNazwiskoRodowe",
              .column = "NAZWISKO_RODOWE",
              .caption = QStringLiteral("Nazwisko rodowe:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edImieOjca,
             {.name = "edImieOjca",
              .column = "IMIE_OJCA",
              .caption = QStringLiteral("Imię ojca:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edImieMatki,
             {.name = "edImieMatki",
              .column = "IMIE_MATKI",
              .caption = QStringLiteral("Imię matki:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edNazwiskoRodoweMatki,
             {.name = "edNazwiskoRodoweMatki",
              .column = "NAZWISKO_RODOWE_MATKI",
              .caption = QStringLiteral("Nazwisko rodowe matki:"),
              .filter = KeyFilter::CharsOnly});
    form.Group("gbUrodzony", QStringLiteral("Urodzony"), 1, {.row = 1, .column = 0});
    form.Add(dtDataUrodzenia,
             {.name = "dtDataUrodzenia",
              .column = "DATA_URODZENIA",
              .caption = QStringLiteral("Data urodzenia:"),
              .kind = FieldKind::Date});
    form.Add(edMiejsceUrodzenia,
             {.name = "edMiejsceUrodzenia",
              .column = "MIEJSCE_URODZENIA",
              .caption = QStringLiteral("Miejscowość:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(cbWojewodztwoUrodzenia,
             {.name = "cbWojewodztwoUrodzenia",
              .column = "WOJEWODZTWO_URODZENIA",
              .caption = QStringLiteral("Województwo:"),
              .kind = FieldKind::List,
              .items = voivodeships()});
    form.Group("pnlTozsamosc", {}, 1, {.row = 0, .column = 1, .rowSpan = 2});
    form.Add(cbStanCywilny,
             {.name = "cbStanCywilny",
              .column = "STAN_CYWILNY",
              .caption = QStringLiteral("Stan cywilny:"),
              .kind = FieldKind::List,
              .items = {QStringLiteral("kawaler"), QStringLiteral("panna"), QStringLiteral("żonaty"),
                        QStringLiteral("mężatka"), QStringLiteral("rozwiedziony"), QStringLiteral("rozwiedziona"),
                        QStringLiteral("wdowiec"), QStringLiteral("wdowa")}});
    form.Add(edDowodOsobisty,
             {.name = "edDowodOsobisty", .column = "DOWOD_OSOBISTY", .caption = QStringLiteral("Dowód osobisty:")});
    form.Add(edMiejsceWydania,
             {.name = "edMiejsceWydania",
              .column = "MIEJSCE_WYDANIA",
              .caption = QStringLiteral("Wydany w:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edOsobaWydajaca,
             {.name = "edOsobaWydajaca",
              .column = "OSOBA_WYDAJACA",
              .caption = QStringLiteral("Osoba wydająca:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edPesel,
             {.name = "edPesel",
              .column = "PESEL",
              .caption = QStringLiteral("PESEL:"),
              .filter = KeyFilter::NumericREGONPESEL});
    form.Add(edNip,
             {.name = "edNip", .column = "NIP", .caption = QStringLiteral("NIP:"), .filter = KeyFilter::NumericNIP});
    edNip->setMaxLength(10);
    form.Add(edObywatelstwo,
             {.name = "edObywatelstwo",
              .column = "OBYWATELSTWO",
              .caption = QStringLiteral("Obywatelstwo:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(cbPlec,
             {.name = "cbPlec",
              .column = "PLEC",
              .caption = QStringLiteral("Płeć:"),
              .kind = FieldKind::Choice,
              .choice = &plec});
    form.Add(edPaszport, {.name = "edPaszport", .column = "PASZPORT", .caption = QStringLiteral("Paszport:")});
    gbZgodnosc = qobject_cast<QGroupBox *>(form.Group("gbZgodnosc", QStringLiteral("Dane zgodne z dokumentem:"), 1,
                                                      {.row = 2, .column = 0, .columnSpan = 2}));
    form.Add(cbRodzajDokumentu,
             {.name = "cbRodzajDokumentu",
              .column = "ZGODNOSC_Z_DOKUMENTEM",
              .caption = QStringLiteral("Rodzaj dokumentu:"),
              .kind = FieldKind::Choice,
              .choice = &zgodnosc});
    form.Add(edNumerDokumentu,
             {.name = "edNumerDokumentu",
              .column = "ZGODNOSC_Z_NUMEREM_DOKUMENTU",
              .caption = QStringLiteral("Numer dokumentu:")});
    form.Add(edOpisDokumentu,
             {.name = "edOpisDokumentu",
              .column = "ZGODNOSC_Z_DOKUMENTEM_OPIS",
              .caption = QStringLiteral("Opis dokumentu:")});
    gbZgodnosc->hide();
    form.EndGroup();
    form.Stretch();
    attachIdentifierCheck(edPesel, IdentifierKind::Pesel);
    attachIdentifierCheck(edNip, IdentifierKind::Nip);

    // "Adresy"
    form.Page("tsAdresy", QStringLiteral("Adresy"));
    form.Group("gbAdresZameldowania", QStringLiteral("Adres zameldowania:"), 1, {.row = 0, .column = 0, .rowSpan = 2});
    form.Add(edMiejscowoscZameld,
             {.name = "edMiejscowoscZameld",
              .column = "MIEJSCOWOSC_ZAMELD",
              .caption = QStringLiteral("Miejscowość:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edUlicaZameld,
             {.name = "edUlicaZameld",
              .column = "ULICA_ZAMELD",
              .caption = QStringLiteral("Ulica:"),
              .filter = KeyFilter::NameStreetChars});
    form.Add(edKodPocztowyZameld,
             {.name = "edKodPocztowyZameld",
              .column = "KOD_POCZTOWY_ZAMELD",
              .caption = QStringLiteral("Kod pocztowy:"),
              .kind = FieldKind::PostCode});
    form.Add(edNumerDomuZameld,
             {.name = "edNumerDomuZameld", .column = "NUMER_DOMU_ZAMELD", .caption = QStringLiteral("Numer domu:")});
    form.Add(edNumerMieszkZameld,
             {.name = "edNumerMieszkZameld",
              .column = "NUMER_MIESZK_ZAMELD",
              .caption = QStringLiteral("Numer mieszkania:")});
    form.Add(edGminaZameld,
             {.name = "edGminaZameld",
              .column = "GMINA_ZAMELD",
              .caption = QStringLiteral("Gmina:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edPowiatZameld,
             {.name = "edPowiatZameld",
              .column = "POWIAT_ZAMELD",
              .caption = QStringLiteral("Powiat:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(cbWojewodztwoZameld,
             {.name = "cbWojewodztwoZameld",
              .column = "WOJEWODZTWO_ZAMELD",
              .caption = QStringLiteral("Województwo:"),
              .kind = FieldKind::List,
              .items = voivodeships()});
    form.Add(edTelefonZameld,
             {.name = "edTelefonZameld",
              .column = "TELEFON_ZAMELD",
              .caption = QStringLiteral("Telefon:"),
              .filter = KeyFilter::NumericOnly});
    form.Group("gbAdresKoresp", QStringLiteral("Adres do korespondencji:"), 1, {.row = 0, .column = 1});
    form.Add(btnJakWyzej, {.name = "btnJakWyzej", .caption = QStringLiteral("Jak wyżej"), .kind = FieldKind::Button});
    form.Add(edMiejscowoscKoresp,
             {.name = "edMiejscowoscKoresp",
              .column = "MIEJSCOWOSC_KORESP",
              .caption = QStringLiteral("Miejscowość:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edUlicaKoresp,
             {.name = "edUlicaKoresp",
              .column = "ULICA_KORESP",
              .caption = QStringLiteral("Ulica:"),
              .filter = KeyFilter::NameStreetChars});
    form.Add(edKodPocztowyKoresp,
             {.name = "edKodPocztowyKoresp",
              .column = "KOD_POCZTOWY_KORESP",
              .caption = QStringLiteral("Kod pocztowy:"),
              .kind = FieldKind::PostCode});
    form.Add(edNumerDomuKoresp,
             {.name = "edNumerDomuKoresp", .column = "NUMER_DOMU_KORESP", .caption = QStringLiteral("Numer domu:")});
    form.Add(edNumerMieszkKoresp,
             {.name = "edNumerMieszkKoresp",
              .column = "NUMER_MIESZK_KORESP",
              .caption = QStringLiteral("Numer mieszkania:")});
    form.Group("gbWypadek", QStringLiteral("W razie wypadku powiadomić:"), 1, {.row = 1, .column = 1});
    form.Add(edNazwiskoWypadek,
             {.name = "edNazwiskoWypadek",
              .column = "NAZWISKO_WYPADEK",
              .caption = QStringLiteral("Nazwisko:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edImieWypadek,
             {.name = "edImieWypadek",
              .column = "IMIE_WYPADEK",
              .caption = QStringLiteral("Imię:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edMiejscowoscWypadek,
             {.name = "edMiejscowoscWypadek",
              .column = "MIEJSCOWOSC_WYPADEK",
              .caption = QStringLiteral("Miejscowość:"),
              .filter = KeyFilter::CharsOnly});
    form.Add(edUlicaWypadek,
             {.name = "edUlicaWypadek",
              .column = "ULICA_WYPADEK",
              .caption = QStringLiteral("Ulica:"),
              .filter = KeyFilter::NameStreetChars});
    form.Add(edKodPocztowyWypadek,
             {.name = "edKodPocztowyWypadek",
              .column = "KOD_POCZTOWY_WYPADEK",
              .caption = QStringLiteral("Kod pocztowy:"),
              .kind = FieldKind::PostCode});
    form.Add(edNumerDomuWypadek,
             {.name = "edNumerDomuWypadek", .column = "NUMER_DOMU_WYPADEK", .caption = QStringLiteral("Numer domu:")});
    form.Add(edNumerMieszkWypadek,
             {.name = "edNumerMieszkWypadek",
              .column = "NUMER_MIESZK_WYPADEK",
              .caption = QStringLiteral("Numer mieszkania:")});
    form.Add(edTelefonWypadek,
             {.name = "edTelefonWypadek",
              .column = "TELEFON_WYPADEK",
              .caption = QStringLiteral("Telefon:"),
              .filter = KeyFilter::NumericOnly});
    form.EndGroup();
    form.Stretch();

    // "Zatrudnienie"
    form.Page("tsZatrudnienie", QStringLiteral("Zatrudnienie"));
    form.Group("gbStanowisko");
    form.Add(pkStanowisko,
             {.name = "Stanowisko",
              .column = "ID_STANOWISKO_PRACY",
              .caption = QStringLiteral("Stanowisko pracy:"),
              .kind = FieldKind::Picker,
              .picker = &stanowisko});
    form.Add(pkWydzial,
             {.name = "Wydzial",
              .column = "ID_WYDZIAL",
              .caption = QStringLiteral("Wydział:"),
              .kind = FieldKind::Picker,
              .picker = &wydzial});
    form.Add(pkZawodWykonywany,
             {.name = "ZawodWykonywany",
              .column = "ID_ZAWOD_WYKONYWANY",
              .caption = QStringLiteral("Zawód wykonywany:"),
              .kind = FieldKind::Picker,
              .picker = &zawodWykonywany});
    form.Group("gbUmowa");
    form.Add(dtDataZatrudnienia,
             {.name = "dtDataZatrudnienia",
              .column = "DATA_ZATRUDNIENIA",
              .caption = QStringLiteral("Data zatrudnienia:"),
              .kind = FieldKind::Date});
    form.Add(edWymiarCzasuPracy,
             {.name = "edWymiarCzasuPracy",
              .column = "WYMIAR_CZASU_PRACY",
              .caption = QStringLiteral("Wymiar czasu zatrudnienia:")});
    form.Add(
        cbRodzajUmowy,
        {.name = "cbRodzajUmowy",
         .column = "RODZAJ_UMOWY_O_PRACE",
         .caption = QStringLiteral("Rodzaj umowy:"),
         .kind = FieldKind::List,
         .items = {QStringLiteral("o pracę na okres próbny"), QStringLiteral("o pracę na czas określony"),
                   QStringLiteral("o pracę na czas nieokreślony"),
                   QStringLiteral("o pracę na czas wykonania określonej pracy"),
                   QStringLiteral("o pracę na zastępstwo"), QStringLiteral("o pracę w celu przygotowania zawodowego"),
                   QStringLiteral("cywilnoprawna (np. zlecenie)")}});
    form.Add(edStazPracy,
             {.name = "edStazPracy",
              .column = "STAZ_PRACY",
              .caption = QStringLiteral("Staż pracy w chwili zatrudnienia (w latach):"),
              .filter = KeyFilter::NumericInteger});
    form.Add(
        edTytulUbezpieczenia,
        {.name = "edTytulUbezpieczenia", .caption = QStringLiteral("Tytuł ubezpieczenia:"), .kind = FieldKind::Shown});
    form.Add(dtDataRozwiazania,
             {.name = "dtDataRozwiazania",
              .column = "DATA_ROZWIAZANIA",
              .caption = QStringLiteral("Data rozwiązania stosunku pracy:"),
              .kind = FieldKind::Date});
    // The three parts of the insurance title: their codes, the two buttons, the hidden keys.
    form.Group("pnlTytulUbezpieczenia", {}, 5);
    for (int i = 0; i < 3; ++i) {
        const QByteArray codeName = "edKodUbezp" + QByteArray::number(i + 1);
        form.Add(
            edKodUbezp[i],
            {.name = codeName.constData(), .caption = QStringLiteral("Kod:"), .kind = FieldKind::Shown, .width = 4});
    }
    form.Add(btnWybierzTytul,
             {.name = "btnWybierzTytul",
              .caption = QStringLiteral("Wybierz tytuł ubezpieczenia"),
              .kind = FieldKind::Button});
    form.Add(btnWyczyscTytul,
             {.name = "btnWyczyscTytul", .caption = QStringLiteral("Wyczyść"), .kind = FieldKind::Button});
    for (int i = 0; i < 3; ++i) {
        const QByteArray idName = "edIdUbezp" + QByteArray::number(i + 1);
        const QByteArray column = QByteArray("ID_") + insuranceTables[i];
        form.Add(edIdUbezp[i], {.name = idName.constData(), .column = column.constData(), .hidden = true});
    }
    form.EndGroup();
    form.Stretch();

    // "Inne"
    form.Page("tsInne", QStringLiteral("Inne"));
    form.Group("gbObrona", QStringLiteral("Powszechny obowiązek obrony:"));
    form.Add(edStosunek, {.name = "edStosunek", .column = "STOSUNEK", .caption = QStringLiteral("Stosunek:")});
    form.Add(edStopien, {.name = "edStopien", .column = "STOPIEN", .caption = QStringLiteral("Stopień:")});
    form.Add(edNumerSpecjalny,
             {.name = "edNumerSpecjalny", .column = "NUMER_SPECJALNY", .caption = QStringLiteral("Nr specjalności:")});
    form.Add(edPrzynaleznosc,
             {.name = "edPrzynaleznosc", .column = "PRZYNALEZNOSC", .caption = QStringLiteral("Przynależność:")});
    form.Add(edNumerKsiazeczkiWojsk,
             {.name = "edNumerKsiazeczkiWojsk",
              .column = "NUMER_KSIAZECZKI_WOJSK",
              .caption = QStringLiteral("Nr książeczki:")});
    form.Add(edPrzydzialMobiliz,
             {.name = "edPrzydzialMobiliz",
              .column = "PRZYDZIAL_MOBILIZ",
              .caption = QStringLiteral("Przydział mobilizacyjny:")});
    form.Group("pnlInne");
    form.Add(edNazwaUrzeduSkarbowego,
             {.name = "edNazwaUrzeduSkarbowego",
              .column = "NAZWA_URZEDU_SKARBOWEGO",
              .caption = QStringLiteral("Nazwa urzędu skarbowego:")});
    form.Add(edNazwaBanku,
             {.name = "edNazwaBanku", .column = "NAZWA_BANKU", .caption = QStringLiteral("Nazwa banku:")});
    form.Add(edNumerKontaBankowego,
             {.name = "edNumerKontaBankowego",
              .column = "NUMER_KONTA_BANKOWEGO",
              .caption = QStringLiteral("Numer konta:"),
              .filter = KeyFilter::NumericOnly});
    form.Add(memDodatkoweInformacje,
             {.name = "memDodatkoweInformacje",
              .column = "DODATKOWE_INFORMACJE",
              .caption = QStringLiteral("Dodatkowe uprawnienia, umiejętności, zainteresowania:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});
    gbWyksztalcenie = qobject_cast<QGroupBox *>(form.Group("gbWyksztalcenie", QStringLiteral("Wykształcenie")));
    form.Add(pkWyksztalcenie,
             {.name = "Wyksztalcenie",
              .column = "ID_WYKSZTALCENIA",
              .caption = QStringLiteral("Wykształcenie:"),
              .kind = FieldKind::Picker,
              .picker = &wyksztalcenie});
    form.Add(edSzkola, {.name = "edSzkola", .column = "SZKOLA", .caption = QStringLiteral("Nazwa szkoły:")});
    form.Add(edRokUkonczenia,
             {.name = "edRokUkonczenia",
              .column = "ROK_UKONCZENIA",
              .caption = QStringLiteral("Rok ukończenia:"),
              .filter = KeyFilter::NumericInteger});
    form.Add(pkZawodWyuczony,
             {.name = "ZawodWyuczony",
              .column = "ID_ZAWOD_WYUCZONY",
              .caption = QStringLiteral("Zawód wyuczony:"),
              .kind = FieldKind::Picker,
              .picker = &zawodWyuczony});
    form.Add(edTytul, {.name = "edTytul", .column = "TYTUL", .caption = QStringLiteral("Stopień / tytuł:")});
    form.Add(edSpecjalnosc,
             {.name = "edSpecjalnosc", .column = "SPECJALNOSC", .caption = QStringLiteral("Specjalność:")});
    gbWyksztalcenie->hide();
    pcMain->setCurrentIndex(0);

    // The pickers' parts under the names the window has always had.
    edIdStanowisko = pkStanowisko->ValueField();
    edStanowisko = pkStanowisko->Shown(0);
    edKomorkaOrganizacyjna = pkStanowisko->Shown(1);
    btnWybierzStanowisko = pkStanowisko->ChooseButton();
    btnWyczyscStanowisko = pkStanowisko->ClearButton();
    edIdWydzial = pkWydzial->ValueField();
    edKodWydzialu = pkWydzial->Shown(0);
    edWydzial = pkWydzial->Shown(1);
    btnDodajWydzial = pkWydzial->ChooseButton();
    btnWyczyscWydzial = pkWydzial->ClearButton();
    btnWyczyscWydzial->hide();
    edIdZawodWykonywany = pkZawodWykonywany->ValueField();
    edKodZawoduWykonywanego = pkZawodWykonywany->Shown(0);
    edZawodWykonywany = pkZawodWykonywany->Shown(1);
    btnWybierzZawodWykonywany = pkZawodWykonywany->ChooseButton();
    btnWyczyscZawodWykonywany = pkZawodWykonywany->ClearButton();
    edIdWyksztalcenia = pkWyksztalcenie->ValueField();
    edKodWyksztalcenia = pkWyksztalcenie->Shown(0);
    edWyksztalcenie = pkWyksztalcenie->Shown(1);
    btnWybierzWyksztalcenie = pkWyksztalcenie->ChooseButton();
    btnWyczyscWyksztalcenie = pkWyksztalcenie->ClearButton();
    edIdZawodWyuczony = pkZawodWyuczony->ValueField();
    edKodZawoduWyuczonego = pkZawodWyuczony->Shown(0);
    edZawodWyuczony = pkZawodWyuczony->Shown(1);
    btnWybierzZawodWyuczony = pkZawodWyuczony->ChooseButton();
    btnWyczyscZawodWyuczony = pkZawodWyuczony->ClearButton();

    connect(btnJakWyzej, &QPushButton::clicked, this, &TfrmPracownikEdit::btnJakWyzejClick);
    connect(btnWybierzTytul, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnWybierzTytulClick(); }); });
    connect(btnWyczyscTytul, &QPushButton::clicked, this, &TfrmPracownikEdit::btnWyczyscTytulClick);
    connect(cbRodzajDokumentu, &QComboBox::currentIndexChanged, this, [this] { documentKindChanged(!IsLoading()); });
    // Dates in the wrong order raise a hint on the other date field; they never block saving.
    connect(dtDataZatrudnienia, &QLineEdit::textChanged, this, [this] {
        datesChanged(dtDataRozwiazania,
                     QStringLiteral("Data rozwiązania stosunku pracy jest wcześniejsza niż data zatrudnienia.    "));
    });
    connect(dtDataRozwiazania, &QLineEdit::textChanged, this, [this] {
        datesChanged(dtDataZatrudnienia,
                     QStringLiteral("Data zatrudnienia jest późniejsza niż data rozwiązania stosunku pracy.    "));
    });
    connect(edPesel, &QLineEdit::editingFinished, this, [this] { RunGuarded([this] { edPeselExit(); }); });
    documentKindChanged(false);
}

void TfrmPracownikEdit::SetDefaultLinks(int departmentID, int positionID)
{
    m_defaultDepartment = departmentID;
    m_defaultPosition = positionID;
}

void TfrmPracownikEdit::NewRecord()
{
    SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
    SetForeignKeyValue(m_entityID);
    if (m_defaultPosition != 0)
        pkStanowisko->SetValue(m_defaultPosition);
    if (m_defaultDepartment != 0)
        pkWydzial->SetValue(m_defaultDepartment);
}

void TfrmPracownikEdit::LoadData()
{
    // The pickers of the position and department look for the employee's entity.
    if (IndexID() != 0 && m_entityID == 0)
        m_entityID = singleValue(Database(), QStringLiteral("PRACOWNIK"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                                 QStringLiteral("ID_PRACOWNIK"), IndexID())
                         .toInt();
    TfrmBaseEditWindow::LoadData();
    if (IndexID() == 0)
        return;
    loadInsuranceTitle();
    documentKindChanged(false);
}

void TfrmPracownikEdit::loadInsuranceTitle()
{
    edTytulUbezpieczenia->clear();
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        edKodUbezp[i]->clear();
        bool ok = false;
        const int id = edIdUbezp[i]->text().toInt(&ok);
        if (!ok)
            continue;
        const QString table = QLatin1String(insuranceTables[i]);
        QSqlQuery q =
            execSql(Database(), QStringLiteral("SELECT KOD, NAZWA FROM %1 WHERE ID_%1 = :ID").arg(table), {{"ID", id}});
        if (!q.next())
            continue;
        edKodUbezp[i]->setText(q.value(0).toString());
        if (!q.value(1).toString().isEmpty())
            names << q.value(1).toString();
    }
    edTytulUbezpieczenia->setText(names.join(QStringLiteral(" - ")));
}

void TfrmPracownikEdit::btnWybierzTytulClick()
{
    TfrmTytulUbepieczenia dialog(Database(), UserID(), this);
    dialog.SetIds(edIdUbezp[0]->text().toInt(), edIdUbezp[1]->text().toInt(), edIdUbezp[2]->text().toInt());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString title;
    for (int i = 0; i < 3; ++i) {
        if (dialog.Id(i) <= 0)
            continue;
        edIdUbezp[i]->setText(QString::number(dialog.Id(i)));
        edKodUbezp[i]->setText(dialog.Code(i));
        const QString name = dialog.Name(i);
        if (name.isEmpty())
            continue;
        title = title.isEmpty() ? name : title + QStringLiteral(" - ") + name;
    }
    edTytulUbezpieczenia->setText(title);
}

void TfrmPracownikEdit::btnWyczyscTytulClick()
{
    for (int i = 0; i < 3; ++i) {
        edIdUbezp[i]->clear();
        edKodUbezp[i]->clear();
    }
    edTytulUbezpieczenia->clear();
}

void TfrmPracownikEdit::copyRegisteredAddress()
{
    edKodPocztowyKoresp->setText(edKodPocztowyZameld->text());
    edMiejscowoscKoresp->setText(edMiejscowoscZameld->text());
    edUlicaKoresp->setText(edUlicaZameld->text());
    edNumerDomuKoresp->setText(edNumerDomuZameld->text());
    edNumerMieszkKoresp->setText(edNumerMieszkZameld->text());
}

void TfrmPracownikEdit::btnJakWyzejClick()
{
    copyRegisteredAddress();
}

bool TfrmPracownikEdit::SaveData()
{
    if (edMiejscowoscKoresp->text().isEmpty() && edUlicaKoresp->text().isEmpty())
        copyRegisteredAddress();
    // The database refuses a PESEL twice in one entity; say so in words, naming the other one.
    const QString pesel = edPesel->text().trimmed();
    if (!pesel.isEmpty()) {
        QSqlQuery other = execSql(Database(),
                                  QStringLiteral("SELECT NAZWISKO, IMIE FROM PRACOWNIK WHERE ID_PODMIOT_GOSPODARCZY = "
                                                 ":ID_PODMIOT_GOSPODARCZY AND PESEL = :PESEL AND ID_PRACOWNIK <> :ID"),
                                  {{"ID_PODMIOT_GOSPODARCZY", m_entityID}, {"PESEL", pesel}, {"ID", IndexID()}});
        if (other.next()) {
            messages().error(this,
                             QStringLiteral("W tym zakładzie jest już pracownik o numerze PESEL %1: %2 %3.")
                                 .arg(pesel, other.value(0).toString(), other.value(1).toString()));
            return false;
        }
    }
    return TfrmBaseEditWindow::SaveData();
}

void TfrmPracownikEdit::documentKindChanged(bool byUser)
{
    const bool document = cbRodzajDokumentu->currentIndex() == 1 || cbRodzajDokumentu->currentIndex() == 2;
    edNumerDokumentu->setEnabled(document);
    edOpisDokumentu->setEnabled(document);
    // A number loaded with the kind "Brak" (or an unknown kind) stays; only the user's own
    // choice of "Brak" empties it.
    if (!document && byUser) {
        edNumerDokumentu->clear();
        edOpisDokumentu->clear();
    }
}

void TfrmPracownikEdit::datesChanged(QWidget *hintField, const QString &hint)
{
    if (IsLoading())
        return;
    const QDate start = dtDataZatrudnienia->date();
    const QDate end = dtDataRozwiazania->date();
    if (start.isValid() && end.isValid() && end < start)
        ShowBalloonHint(hintField, hint, 5000);
}

void TfrmPracownikEdit::edPeselExit()
{
    if (IsLoading())
        return;
    const QString pesel = edPesel->text().trimmed();
    if (pesel == m_offeredPesel)
        return;
    const PeselInfo info = decodePesel(pesel);
    if (!info.birthDate.isValid())
        return;
    const bool fillDate = dtDataUrodzenia->isBlank();
    const bool fillSex = cbPlec->currentIndex() == 0;
    if (!fillDate && !fillSex)
        return;
    m_offeredPesel = pesel;
    QStringList what;
    if (fillDate)
        what << QStringLiteral("datę urodzenia %1").arg(Format::dateText(info.birthDate));
    if (fillSex)
        what << QStringLiteral("płeć: %1").arg(info.female ? QStringLiteral("kobieta") : QStringLiteral("mężczyzna"));
    if (!messages().question(
            this, windowTitle(),
            QStringLiteral("Numer PESEL wskazuje %1.\nCzy wpisać %2 w puste pola?")
                .arg(what.join(QStringLiteral(" i ")), what.size() > 1 ? QStringLiteral("je") : QStringLiteral("ją"))))
        return;
    if (fillDate)
        dtDataUrodzenia->setDate(info.birthDate);
    if (fillSex)
        cbPlec->setCurrentIndex(info.female ? 2 : 1);
}

} // namespace Ochronix
