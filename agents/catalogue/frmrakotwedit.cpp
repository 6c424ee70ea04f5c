#include "agents/catalogue/frmrakotwedit.h"
#include "agents/common/childgrid.h"
#include "agents/common/companychoosers.h"
#include "agents/dictionaries/frmczynnikrakotwmut.h"

#include "framework/detailgrid.h"
#include "framework/formbuilder.h"
#include "framework/picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace Ochronix {

namespace {

const CodedChoice &noData()
{
    static const CodedChoice choice = CodedChoice::ThreeWay(QStringLiteral("Brak danych"));
    return choice;
}

// A name copied from the dictionary of carcinogenic agents into a line of a summary list.
void chooseAgentName(TfrmBaseWindow *owner, TDetailGrid &grid, int line, const QString &field)
{
    std::unique_ptr<TfrmCzynnikRakotwMut> list(
        new TfrmCzynnikRakotwMut(owner->Database(), owner->UserID(), TModeType::mtSelected, owner));
    list->SetSelectedFieldName(QStringLiteral("NAZWA"));
    list->SetSelectedFieldValue(grid.Text(line, field));
    list->exec();
    if (list->IsSelection() && list->RowCount() > 0)
        grid.SetValue(line, field, list->CurrentValue(QStringLiteral("NAZWA")));
}

QList<DetailColumn> summaryColumns(TfrmBaseWindow *owner, const QString &nameField, const QString &nameCaption,
                                   bool chosen, bool risk)
{
    DetailColumn name{.field = nameField, .caption = nameCaption, .width = 320};
    QList<DetailColumn> columns{name};
    if (chosen) {
        columns[0].readOnly = true;
        columns << DetailColumn{
            .caption = QStringLiteral("..."),
            .kind = CellKind::Chooser,
            .choose = [owner, nameField](TDetailGrid &grid,
                                         int line) { chooseAgentName(owner, grid, line, nameField); },
            .counts = false};
    }
    columns << DetailColumn{.field = QStringLiteral("LICZBA_KOBIET"),
                            .caption = QStringLiteral("Liczba narażonych kobiet"),
                            .kind = CellKind::Spin}
            << DetailColumn{.field = QStringLiteral("LICZBA_MEZCZYZN"),
                            .caption = QStringLiteral("Liczba narażonych mężczyzn"),
                            .kind = CellKind::Spin};
    if (risk)
        columns << DetailColumn{.field = QStringLiteral("RYZYKO"), .caption = QStringLiteral("Ryzyko")};
    columns << DetailColumn{.caption = QStringLiteral("Usuń"), .kind = CellKind::Delete};
    return columns;
}

void addHeading(FormBuilder &form, const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    form.AddWidget(label);
}

} // namespace

// ---------------------------------------------------------------- catalogue

TfrmRakotwKatalogEdit::TfrmRakotwKatalogEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRakotwKatalogEdit"));
    setWindowTitle(QStringLiteral("Informacje o czynnikach rakotwórczych - edycja"));
    SetTableName(QStringLiteral("INFORMACJE_CZYNN_RAKOTW"));
    FormBuilder form(this);
    form.Add(edNazwaZbioru,
             {.name = "edNazwaZbioru",
              .column = "NAZWA_ZBIORU",
              .caption = QStringLiteral("Nazwa katalogu:"),
              .required = true,
              .width = 50});
}

// ---------------------------------------------------------------- position rows

TfrmRakotwStanowiskoEdit::TfrmRakotwStanowiskoEdit(int kind, Connection &database, int userID, int entityID,
                                                   QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_kind(kind)
    , m_entityID(entityID)
{
    SetTableName(QStringLiteral("INFORMACJE_CZYNN_STANOW"));
    PickerSpec position = AgentChoosers::Position([this] { return m_entityID; });
    position.chooseCaption = QStringLiteral("Wybierz stanowisko");
    position.chooseHint = QStringLiteral("Wybierz stanowisko z listy");

    FormBuilder form(this);
    form.Add(edRodzaj, {.name = "edRodzaj", .column = "RODZAJ", .hidden = true});
    form.Add(m_position,
             {.name = "Stanowisko", .column = "ID_STANOWISKO", .kind = FieldKind::Picker, .picker = &position});
    form.Add(edLiczbaStanowisk,
             {.name = "edLiczbaStanowisk",
              .column = "LICZBA_STANOWISK",
              .caption = QStringLiteral("Liczba stanowisk pracy danego typu:"),
              .filter = KeyFilter::NumericInteger});
    form.Add(memLokalizacja,
             {.name = "memLokalizacja",
              .column = "LOKALIZACJA_STANOWISKA",
              .caption = QStringLiteral("Lokalizacja stanowiska w zakładzie:"),
              .kind = FieldKind::Memo,
              .width = 50});
    form.Add(memRodzajProdukcji,
             {.name = "memRodzajProdukcji",
              .column = "RODZAJ_PRODUKCJI",
              .caption = QStringLiteral("Rodzaj produkcji, usług lub inne działalności:"),
              .kind = FieldKind::Memo});
    form.Add(memNazwaWyrobu,
             {.name = "memNazwaWyrobu",
              .column = "NAZWA_WYROBU",
              .caption = QStringLiteral("Nazwa wyrobu:"),
              .kind = FieldKind::Memo});
    form.Group("gbNarazeni",
               QStringLiteral("Liczba osób narażonych na wszystkich zmianach roboczych na stanowisku pracy"), 3);
    form.Add(edMezczyzn,
             {.name = "edMezczyzn",
              .column = "NARAZON_MEZCZYZN",
              .caption = QStringLiteral("Mężczyzn:"),
              .filter = KeyFilter::NumericInteger});
    form.Add(edKobiet,
             {.name = "edKobiet",
              .column = "NARAZON_KOBIET",
              .caption = QStringLiteral("Kobiet:"),
              .filter = KeyFilter::NumericInteger});
    form.Add(edKobiet45,
             {.name = "edKobiet45",
              .column = "NARAZON_KOBIET_45",
              .caption = QStringLiteral("w tym kobiet w wieku do 45 lat:"),
              .filter = KeyFilter::NumericInteger});
}

void TfrmRakotwStanowiskoEdit::NewRecord()
{
    edRodzaj->setText(QString::number(m_kind));
}

TfrmRakotwCzynnikEdit::TfrmRakotwCzynnikEdit(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmRakotwStanowiskoEdit(0, database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmRakotwCzynnikEdit"));
    setWindowTitle(QStringLiteral("Dane charakteryzujące stanowisko pracy, na którym występują czynniki rakotwórcze"));
}

TfrmRakotwProcesEdit::TfrmRakotwProcesEdit(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmRakotwStanowiskoEdit(1, database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmRakotwProcesEdit"));
    setWindowTitle(QStringLiteral("Dane charakteryzujące stanowisko pracy, na którym dochodzi do emisji substancji "
                                  "rakotwórczych w wyniku procesów produkcyjnych"));
}

// ---------------------------------------------------------------- chemical substances

const QStringList &TfrmRakotwCzynnikSubstEdit::PolishStandards()
{
    static const QStringList standards{
        QStringLiteral("PN-N-01307:1994 \"Hałas...\""),
        QStringLiteral("PN-N-01321:1986 \"Hałas ultradźwiękowy...\""),
        QStringLiteral("PN-N-01338:1986 \"Hałas infradźwiękowy...\""),
        QStringLiteral("PN-EN ISO 9612:2009 Akustyka -- Wyznaczanie zawodowej ekspozycji na hałas -- Metoda techniczna "
                       "(oryg.)"),
        QStringLiteral(
            "PN-EN ISO 5349-2:2004 Drgania mechaniczne. Pomiar i wyznaczanie ekspozycji człowieka na drgania "
            "przenoszone przez kończyny górne. Część 2: Praktyczne wytyczne do wykonywania pomiarów na "
            "stanowisku pracy."),
        QStringLiteral(
            "PN-EN 14253+A1:2011 Drgania mechaniczne. Pomiar i obliczanie zawodowej ekspozycji na drgania o "
            "ogólnym działaniu na organizm człowieka dla potrzeb ochrony zdrowia. Wytyczne praktyczne (org.)"),
        QStringLiteral("PN-EN 27243:2005 Środowiska gorące -- Wyznaczanie obciążenia termicznego działającego na "
                       "człowieka podczas pracy, oparte na wskaźniku WBGT"),
        QStringLiteral("PN-EN ISO 11079:2008 Ergonomia środowiska termicznego -- Wyznaczanie i interpretacja stresu "
                       "termicznego wynikającego z ekspozycji na środowisko zimne z uwzględnieniem wymaganej "
                       "izolacyjności cieplnej odzieży (IREQ) oraz wpływu wychłodzenia miejscowego"),
        QStringLiteral(
            "PN-EN ISO 7730:2006 Ergonomia środowiska termicznego -- Analityczne wyznaczanie i interpretacja "
            "komfortu termicznego z zastosowaniem obliczania wskaźników PMV i PPD oraz kryteriów lokalnego "
            "komfortu termicznego"),
        QStringLiteral("PN-EN ISO 8996:2005 Ergonomia środowiska termicznego - Określanie tempa metabolizmu"),
        QStringLiteral("PN-E-04040-03:1983 „Pomiary fotometryczne i radiometryczne. Pomiar natężenia oświetlenia”"),
        QStringLiteral("PN-EN-12464-1:2004 “Światło i oświetlenie. Oświetlenie miejsc pracy. Część 1: Miejsce pracy we "
                       "wnętrzach”"),
        QStringLiteral("PN-EN 12464-2:2008/Ap1:2009 Światło i oświetlenie -- Oświetlenie miejsc pracy -- Część 2: "
                       "Miejsca pracy na zewnątrz"),
        QStringLiteral("PN-EN 12464-2:2008/Ap2:2010 Światło i oświetlenie –- Oświetlenie miejsc pracy –- Część 2: "
                       "Miejsca pracy na zewnątrz"),
        QStringLiteral("PN-EN 12464-2:2008 Światło i oświetlenie –- Oświetlenie miejsc pracy –- Część 2: Miejsca pracy "
                       "na zewnątrz"),
        QStringLiteral("PN-EN 1838:2005 Zastosowanie oświetlenia - Oświetlenie awaryjne"),
        QStringLiteral("PN-Z-04008-7:2002 Ochrona czystości powietrza. Pobieranie próbek. Zasady pobierania próbek "
                       "powietrza w środowisku pracy i interpretacji wyników"),
        QStringLiteral("PN-Z-04008-7:2002/Az1:2004 Ochrona czystości powietrza. Pobieranie próbek. Zasady pobierania "
                       "próbek powietrza w środowisku pracy i interpretacji wyników"),
        QStringLiteral("PN-Z-04030-05:1991 Ochrona czystości powietrza. Badania zawartości pyłu. Oznaczanie pyłu "
                       "całkowitego na stanowiskach pracy metodą filtracyjno-wagową;"),
        QStringLiteral("PN-Z-04030-06:1991 Ochrona czystości powietrza. Badania zawartości pyłu. Oznaczanie pyłu "
                       "respirabilnego na stanowiskach pracy metodą filtracyjno-wagową;"),
        QStringLiteral("PN-Z-04222-02:1991 Ochrona czystości powietrza. Badania zawartości sadzy technicznej. "
                       "Oznaczanie sadzy technicznej na stanowiskach pracy metodą filtracyjno wagową."),
    };
    return standards;
}

TfrmRakotwCzynnikSubstEdit::TfrmRakotwCzynnikSubstEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRakotwCzynnikSubstEdit"));
    setWindowTitle(QStringLiteral("Charakterystyka narażenia na substancje lub preparaty"));
    SetTableName(QStringLiteral("INFORMACJE_CZYNN_SUBST"));
    PickerSpec agent = TfrmCzynnikRakotwMut::Picker(QStringLiteral("Nazwa substancji/preparatu:"));
    agent.chooseCaption = QStringLiteral("Wybierz substancję/preparat");

    FormBuilder form(this);
    form.Page("tsOgolne", QStringLiteral("Ogólne"));
    form.Group("gbSubstancja", {});
    form.Add(m_agent,
             {.name = "Substancja",
              .column = "ID_CZYNN_RAKOTW_MUTAGEN",
              .kind = FieldKind::Picker,
              .required = true,
              .picker = &agent});
    form.Add(cbPolskaNorma,
             {.name = "cbPolskaNorma",
              .column = "POLSKA_NORMA",
              .caption = QStringLiteral("Nr Polskiej Normy:"),
              .kind = FieldKind::List,
              .width = 50,
              .items = PolishStandards()});
    form.Group("gbMetoda", QStringLiteral("Rodzaj metody analitycznej"));
    form.Add({{.name = "edMetodaAnalityczna", .column = "METODA_ANALITYCZNA", .caption = QStringLiteral("Rodzaj:")},
              {.name = "edZrodlaMetody",
               .column = "ZRODLA_METODY",
               .caption = QStringLiteral("Źródło metody, jeżeli stosuje się metodę nieobjętą Polską Normą:")}});
    form.Group("gbRodzajNarazenia", QStringLiteral("Rodzaj narażenia"), 2);
    form.Add(cbInhalacyjne,
             {.name = "cbInhalacyjne",
              .column = "RODZAJ_NARAZ_INHALACYJNE",
              .caption = QStringLiteral("inhalacyjne"),
              .kind = FieldKind::Check});
    form.Add(cbSkora,
             {.name = "cbSkora",
              .column = "RODZAJ_NARAZ_SKORA",
              .caption = QStringLiteral("kontakt ze skórą"),
              .kind = FieldKind::Check});
    form.Group("gbCzas", QStringLiteral("Średni czas narażenia"), 2);
    form.Add(
        {{.name = "edDni", .column = "SREDNI_CZAS_NARAZ_DZIEN", .caption = QStringLiteral("dni/rok")},
         {.name = "edGodz", .column = "SREDNI_CZAS_NARAZ_GODZ", .caption = QStringLiteral("Godz./zmiana robocza:")},
         {.name = "edIlosc", .column = "ILOSC_SUBSTANCJI", .caption = QStringLiteral("kg/rok"), .span = 2}});
    addHeading(form,
               QStringLiteral("W przypadku trudności w precyzyjnym ustaleniu ilości substancji (preparatu) "
                              "należy podać ilość szacunkową"));

    form.Page("tsStezenia", QStringLiteral("Stężenia"));
    form.Group("gbPomiar", {}, 2);
    form.Add(cbPomiarStezen,
             {.name = "cbPomiarStezen",
              .column = "POMIAR_STEZEN",
              .caption = QStringLiteral("Przeprowadzono pomiar stężeń w powietrzu?"),
              .kind = FieldKind::Choice,
              .choice = &noData(),
              .span = 2});
    form.Add({{.name = "edNajwyzsze",
               .column = "NAJWYZSZE_STEZENIE",
               .caption = QStringLiteral("Najwyższe średnie stężenie ważone czasem 8-godzinnego narażenia (mg/m3):")},
              {.name = "edNajwyzszeGran",
               .column = "NAJWYZSZE_STEZENIE_GRAN",
               .caption = QStringLiteral("Granice przedziału ufności:")},
              {.name = "edNajnizsze",
               .column = "NAJNIZSZE_STEZENIE",
               .caption = QStringLiteral("Najniższe średnie stężenie ważone czasem 8-godzinnego narażenia (mg/m3):")},
              {.name = "edNajnizszeGran",
               .column = "NAJNIZSZE_STEZENIE_GRAN",
               .caption = QStringLiteral("Granice przedziału ufności:")}});
    form.Group("gbAzbest",
               QStringLiteral("Poziom narażenia na azbest, inne naturalne włókna mineralne, sztuczne włókna mineralne "
                              "(MMMF), pyły drewna twardego"),
               2);
    form.Add(
        {{.name = "edAzbNajwyzsze",
          .column = "AZB_NAJWYZSZ_STEZENIE",
          .caption = QStringLiteral("Najwyższe stężenie mg/m3:")},
         {.name = "edAzbNajwyzszeWlok",
          .column = "AZB_NAJWYZSZ_STEZENIE_WLOK",
          .caption = QStringLiteral("włókien/cm3:")},
         {.name = "edAzbNajwyzszeOd",
          .column = "AZB_NAJWYZSZ_STEZENIE_OD",
          .caption = QStringLiteral("Granice przedziału ufności mg/m3 od:")},
         {.name = "edAzbNajwyzszeDo", .column = "AZB_NAJWYZSZ_STEZENIE_DO", .caption = QStringLiteral("do:")},
         {.name = "edAzbNajwyzszeOdWlok",
          .column = "AZB_NAJWYZSZ_STEZENIE_OD_WLOK",
          .caption = QStringLiteral("włókien/cm3 od:")},
         {.name = "edAzbNajwyzszeDoWlok", .column = "AZB_NAJWYZSZ_STEZENIE_DO_WLOK", .caption = QStringLiteral("do:")},
         {.name = "edAzbNajnizsze",
          .column = "AZB_NAJNIZSZE_STEZENIE",
          .caption = QStringLiteral("Najniższe stężenie mg/m3:")},
         {.name = "edAzbNajnizszeWlok",
          .column = "AZB_NAJNIZSZE_STEZENIE_WLOK",
          .caption = QStringLiteral("włókien/cm3:")},
         {.name = "edAzbNajnizszeOd",
          .column = "AZB_NAJNIZSZE_STEZENIE_OD",
          .caption = QStringLiteral("Granice przedziału ufności mg/m3 od:")},
         {.name = "edAzbNajnizszeDo", .column = "AZB_NAJNIZSZE_STEZENIE_DO", .caption = QStringLiteral("do:")},
         {.name = "edAzbNajnizszeOdWlok",
          .column = "AZB_NAJNIZSZE_STEZENIE_OD_WLOK",
          .caption = QStringLiteral("włókien/cm3 od:")},
         {.name = "edAzbNajnizszeDoWlok",
          .column = "AZB_NAJNIZSZE_STEZENIE_DO_WLOK",
          .caption = QStringLiteral("do:")}});
    SetPageNavigation();
}

// ---------------------------------------------------------------- biological agents

TfrmRakotwCzynnikBiologEdit::TfrmRakotwCzynnikBiologEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRakotwCzynnikBiologEdit"));
    setWindowTitle(QStringLiteral("Charakterystyka narażenia na czynniki biologiczne"));
    SetTableName(QStringLiteral("INFORMACJE_CZYNN_BIOLOG"));
    PickerSpec agent = TfrmCzynnikRakotwMut::Picker(QStringLiteral("Nazwa biologicznego czynnika rakotwórczego:"));
    agent.chooseCaption = QStringLiteral("Wybierz czynnik");

    FormBuilder form(this);
    form.Add(m_agent,
             {.name = "Czynnik",
              .column = "ID_CZYNN_RAKOTW_MUTAGEN",
              .kind = FieldKind::Picker,
              .required = true,
              .picker = &agent});
    form.Add(cbPomiar,
             {.name = "cbPomiar",
              .column = "POMIAR",
              .caption = QStringLiteral("Przeprowadzono pomiar stężeń w powietrzu?"),
              .kind = FieldKind::Choice,
              .choice = &noData()});
    form.Add(memWyniki,
             {.name = "memWyniki",
              .column = "WYNIKI",
              .caption = QStringLiteral("Wyniki przeprowadzonego pomiaru:"),
              .kind = FieldKind::Memo,
              .width = 50});
    form.Group("gbRodzaj", QStringLiteral("Rodzaj narażenia"), 2);
    form.Add({{.name = "cbInhalacyjne",
               .column = "RODZAJ_INHALACYJNE",
               .caption = QStringLiteral("inhalacyjne"),
               .kind = FieldKind::Check},
              {.name = "cbSkora",
               .column = "RODZAJ_SKORA",
               .caption = QStringLiteral("kontakt ze skórą"),
               .kind = FieldKind::Check},
              {.name = "edInne", .column = "RODZAJ_INNE", .caption = QStringLiteral("Inne (opisać):"), .span = 2}});
    form.Group("gbCzas", QStringLiteral("Średni czas narażenia"), 2);
    form.Add({{.name = "edDni", .column = "CZAS_DZIEN", .caption = QStringLiteral("Dzień/rok")},
              {.name = "edGodz", .column = "CZAS_GODZ", .caption = QStringLiteral("Godz./zmiana robocza:")}});
}

// ---------------------------------------------------------------- ionising radiation

TfrmRakotwCzynnikPromEdit::TfrmRakotwCzynnikPromEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRakotwCzynnikPromEdit"));
    setWindowTitle(QStringLiteral("Charakterystyka narażenia na promieniowanie jonizujące"));
    SetTableName(QStringLiteral("INFORMACJE_CZYNN_PROM"));

    FormBuilder form(this);
    form.Page("tsOgolne", QStringLiteral("Ogólne"));
    form.Add(cbRodzajPromien,
             {.name = "cbRodzajPromien",
              .column = "RODZAJ_PROMIEN",
              .caption = QStringLiteral("Rodzaj promieniowania jonizującego"),
              .kind = FieldKind::FixedList,
              .required = true,
              .items = {QStringLiteral("promieniowanie alfa"), QStringLiteral("promieniowanie beta"),
                        QStringLiteral("promieniowanie gamma"), QStringLiteral("promieniowanie rentgenowskie"),
                        QStringLiteral("neutrony")}});
    form.Group("gbNapromieniowanie", QStringLiteral("Rodzaj napromieniowania"), 3);
    form.Add(cbDrogaPokarmowa,
             {.name = "cbDrogaPokarmowa",
              .column = "DROGA_POKARMOWA",
              .caption = QStringLiteral("droga pokarmowa"),
              .kind = FieldKind::Check});
    form.Add(cbDrogaOddechowa,
             {.name = "cbDrogaOddechowa",
              .column = "DROGA_ODDECHOWA",
              .caption = QStringLiteral("droga oddechowa"),
              .kind = FieldKind::Check});
    // The box reads "wewnętrzne" but has always been stored in ZEWNETRZNE; the rows recorded so
    // far mean internal irradiation there, so the column keeps that meaning.
    form.Add(cbWewnetrzne,
             {.name = "cbWewnetrzne",
              .column = "ZEWNETRZNE",
              .caption = QStringLiteral("wewnętrzne"),
              .kind = FieldKind::Check});
    form.Group("gbKategoriaB", QStringLiteral("Wpisz dla osób zaliczonych do kategorii B narażenia"), 2);
    form.Add({{.name = "edBLiczbaKobiet45",
               .column = "B_LICZBA_KOBIET_45",
               .caption = QStringLiteral("Kobiety do 45 lat - Liczba osób:")},
              {.name = "edBDawkaKobiet45",
               .column = "B_DAWKA_KOBIET_45",
               .caption = QStringLiteral("Średnia roczna dawka efektywna [mSv]:")},
              {.name = "edBLiczbaKobiet",
               .column = "B_LICZBA_KOBIET",
               .caption = QStringLiteral("Kobiety ogółem - Liczba osób:")},
              {.name = "edBDawkaKobiet",
               .column = "B_DAWKA_KOBIET",
               .caption = QStringLiteral("Średnia roczna dawka efektywna [mSv]:")},
              {.name = "edBLiczbaOsob", .column = "B_LICZBA_OSOB", .caption = QStringLiteral("Ogółem - Liczba osób:")},
              {.name = "edBDawkaOsob",
               .column = "B_DAWKA_OSOB",
               .caption = QStringLiteral("Średnia roczna dawka efektywna [mSv]:")}});
    form.Group("gbKategoriaA", QStringLiteral("Wpisz dla osób zaliczonych do kategorii A narażenia"), 3);
    form.Add({{.name = "edALiczbaKobiet45",
               .column = "A_LICZBA_KOBIET_45",
               .caption = QStringLiteral("Kobiety do 45 lat - Liczba osób:")},
              {.name = "edADawkaKobiet45Maks",
               .column = "A_DAWKA_KOBIET_45_MAKS",
               .caption = QStringLiteral("Maksymalna roczna dawka efektywna [mSv]:")},
              {.name = "edADawkaKobiet45Sred",
               .column = "A_DAWKA_KOBIET_45_SRED",
               .caption = QStringLiteral("Średnia roczna dawka efektywna [mSv]:")},
              {.name = "edALiczbaKobiet",
               .column = "A_LICZBA_KOBIET",
               .caption = QStringLiteral("Kobiety ogółem - Liczba osób:")},
              {.name = "edADawkaKobietMaks",
               .column = "A_DAWKA_KOBIET_MAKS",
               .caption = QStringLiteral("Maksymalna roczna dawka efektywna [mSv]:")},
              {.name = "edADawkaKobietSred",
               .column = "A_DAWKA_KOBIET_SRED",
               .caption = QStringLiteral("Średnia roczna dawka efektywna [mSv]:")},
              {.name = "edALiczbaOsob", .column = "A_LICZBA_OSOB", .caption = QStringLiteral("Ogółem - Liczba osób:")},
              {.name = "edADawkaOsobMaks",
               .column = "A_DAWKA_OSOB_MAKS",
               .caption = QStringLiteral("Maksymalna roczna dawka efektywna [mSv]:")},
              {.name = "edADawkaOsobSred",
               .column = "A_DAWKA_OSOB_SRED",
               .caption = QStringLiteral("Średnia roczna dawka efektywna [mSv]:")}});

    const QString parent_ = QStringLiteral("ID_INFORMACJE_CZYNN_PROM");
    const DetailColumn remove{.caption = QStringLiteral("Usuń"), .kind = CellKind::Delete};
    form.Page("tsIzotopowe", QStringLiteral("Źródła promieniowania izotopowe"));
    gridIzotopy = AddChildGrid(
        form, this, QStringLiteral("PROMIENIOWANIE_IZOTOPOWE"), parent_,
        {{.field = QStringLiteral("NAZWA"), .caption = QStringLiteral("Nazwa izotopu"), .width = 200},
         {.field = QStringLiteral("AKTYWNOSC"), .caption = QStringLiteral("Aktywność [Bq]")},
         {.field = QStringLiteral("NA_DZIEN"), .caption = QStringLiteral("Na dzień"), .kind = CellKind::Date},
         {.field = QStringLiteral("TYP"),
          .caption = QStringLiteral("Typ izotopu"),
          .kind = CellKind::Choice,
          .items = {QString(), QStringLiteral("otwarte"), QStringLiteral("zamknięte")}},
         remove},
        QStringLiteral("Źródła promieniowania izotopowe"), QStringLiteral("gridIzotopy"));
    form.Page("tsUrzadzenia", QStringLiteral("Źródło promieniowania z urządzeń"));
    gridUrzadzenia =
        AddChildGrid(form, this, QStringLiteral("PROMIENIOWANIE_URZADZ"), parent_,
                     {{.field = QStringLiteral("NAZWA"), .caption = QStringLiteral("Nazwa urządzenia"), .width = 200},
                      {.field = QStringLiteral("TYP_URZADZENIA"), .caption = QStringLiteral("Typ urządzenia")},
                      {.field = QStringLiteral("TYP_PROMIENIOWANIA"), .caption = QStringLiteral("Typ promieniowania")},
                      remove},
                     QStringLiteral("Źródło promieniowania z urządzeń"), QStringLiteral("gridUrzadzenia"));
    form.Page("tsNaturalne", QStringLiteral("Źródło promieniowania naturalne"));
    gridNaturalne =
        AddChildGrid(form, this, QStringLiteral("PROMIENIOWANIE_NATUR"), parent_,
                     {{.field = QStringLiteral("NAZWA"), .caption = QStringLiteral("Nazwa izotopu"), .width = 200},
                      {.field = QStringLiteral("STEZENIE_BQ_KG"), .caption = QStringLiteral("Stężenie [Bq/kg]")},
                      {.field = QStringLiteral("STEZENIE_BQ_M3"), .caption = QStringLiteral("Stężenie [Bq/m3]")},
                      remove},
                     QStringLiteral("Źródło promieniowania naturalne"), QStringLiteral("gridNaturalne"));
}

void TfrmRakotwCzynnikPromEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    for (TDetailGrid *grid : {gridIzotopy, gridUrzadzenia, gridNaturalne})
        grid->Load(IndexID() > 0 ? QVariant(IndexID()) : QVariant());
}

// ---------------------------------------------------------------- general information

const QList<TfrmRakotwKatalogOgolneEdit::Question> &TfrmRakotwKatalogOgolneEdit::Questions()
{
    static const QList<Question> questions{
        {"ORGANIZACJA_SYSTEMU", "cbOrganizacjaSystemu",
         QStringLiteral("1. Czy pracodawca zorganizował system informacyjny służący informowaniu pracowników o "
                        "zagrożeniach ich zdrowia i bezpieczeństwa w wyniku narażenia na działanie substancji, "
                        "preparatów, czynników lub procesów technologicznych o działaniu rakotwórczym lub mutagennym "
                        "odpowiednio do sytuacji, czy narażenie to wystąpiło, występuje w bieżącej działalności lub "
                        "może wystąpić.")},
        {"MONITORING", "cbMonitoring", QStringLiteral("- wprowadzenie biologicznego monitorowania narażenia:")},
        {"WIELKOSC_RYZYKA", "cbWielkoscRyzyka",
         QStringLiteral("- oszacowanie wielkości ryzyka zawodowego związanego z narażeniem na substancje, preparaty, "
                        "czynniki lub procesy technologiczne o działaniu rakotwórczym lub mutagennym:")},
        {"LEKARSKIE_BADANIA", "cbLekarskieBadania",
         QStringLiteral("- przeprowadzenie lekarskich badań profilaktycznych pracowników:")},
        {"OGRANICZ_PRACOWNIKOW", "cbOgraniczPracownikow",
         QStringLiteral("- ograniczenie liczby pracowników mających kontakt z substancjami, preparatami, czynnikami "
                        "lub procesami technologicznymi o działaniu rakotwórczym lub mutagennym do najmniejszej "
                        "możliwej liczby:")},
        {"STOSOWANIE_ZABEZP", "cbStosowanieZabezp",
         QStringLiteral("- stosowanie zabezpieczeń i środków technicznych dla zapobieżenia lub ograniczenia do minimum "
                        "przedostawania się substancji, preparatów lub czynników o działaniu rakotwórczym lub "
                        "mutagennym do środowiska pracy:")},
        {"ODPROWADZANIE_SUBSTANCJI", "cbOdprowadzanieSubstancji",
         QStringLiteral("- odprowadzanie substancji, preparatów lub czynników o działaniu rakotwórczym lub mutagennym "
                        "do układów neutralizujących bezpośrednio z miejsc ich powstawania:")},
        {"WENTYLACJA", "cbWentylacja", QStringLiteral("- stosowanie miejscowej lub ogólnej wentylacji:")},
        {"KONTROLA_STEZEN", "cbKontrolaStezen",
         QStringLiteral("- stosowanie stałej kontroli stężeń lub natężeń umożliwiających wczesne wykrycie wzrostu "
                        "poziomu narażenia w następstwie nieprzewidzianych zdarzeń i awarii:")},
        {"SRODKI_OCHRONY", "cbSrodkiOchrony", QStringLiteral("- stosowanie środków ochrony indywidualnej:")},
        {"OBSZARY_ZAGROZENIA", "cbObszaryZagrozenia",
         QStringLiteral("- wyznaczenie obszarów zagrożenia i zaopatrzenia ich w znaki ostrzegawcze i informacyjne, "
                        "dotyczące bezpieczeństwa pracy:")},
        {"INSTR_POSTEPOWANIA", "cbInstrPostepowania",
         QStringLiteral("- sporządzenie instrukcji postępowania na wypadek awarii lub innych zakłóceń procesów "
                        "technologicznych o działaniu rakotwórczym lub mutagennym:")},
        {"RECYCLING_ODPADOW", "cbRecyclingOdpadow",
         QStringLiteral("- zapewnienie bezpieczeństwa gromadzenia, przetrzymywania i niszczenia odpadów zawierających "
                        "substancje, preparaty lub czynniki o działaniu rakotwórczym lub mutagennym:")},
        {"REDUKCJA_SUBSTANCJI", "cbRedukcjaSubstancji",
         QStringLiteral("- zmniejszanie ilości substancji, preparatów lub czynników o działaniu rakotwórczym lub "
                        "mutagennym stosowanych w procesach produkcyjnych:")},
    };
    return questions;
}

TfrmRakotwKatalogOgolneEdit::TfrmRakotwKatalogOgolneEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRakotwKatalogOgolneEdit"));
    setWindowTitle(QStringLiteral("Informacja o czynnikach rakotwórczych"));
    SetTableName(QStringLiteral("RAKOTWORCZE"));
    static const CodedChoice answer = CodedChoice::ThreeWay(QStringLiteral("Brak"));

    FormBuilder form(this);
    form.Page("tsOgolne", QStringLiteral("Ogólne"));
    form.Group("gbNaglowek", {}, 2);
    form.Add(edRok,
             {.name = "edRok",
              .column = "ROK",
              .caption = QStringLiteral("Za rok:"),
              .filter = KeyFilter::NumericInteger,
              .required = true});
    form.Add(edSporzadzil, {.name = "edSporzadzil", .column = "SPORZADZIL", .caption = QStringLiteral("Sporządził:")});
    form.Group("gbSrodki", QStringLiteral("Środki profilaktyczne"));
    for (const Question &question : Questions()) {
        if (QLatin1String(question.column) == QLatin1String("MONITORING"))
            addHeading(form, QStringLiteral("2. Czy stosowano niżej podane środki profilaktyczne?"));
        addHeading(form, question.text);
        form.Add(
            {.name = question.objectName, .column = question.column, .kind = FieldKind::Choice, .choice = &answer});
    }
    form.Group("gbFormaInformacji", QStringLiteral("Informacja o zagrożeniach jest przekazywana w formie:"), 3);
    form.Add({{.name = "cbUstne",
               .column = "ZAGROZENIA_USTNE",
               .caption = QStringLiteral("instrukcji ustnej"),
               .kind = FieldKind::Check},
              {.name = "cbMaterialy",
               .column = "ZAGROZENIA_MATERIALY",
               .caption = QStringLiteral("materiałów szkoleniowych"),
               .kind = FieldKind::Check},
              {.name = "cbPisemne",
               .column = "ZAGROZENIA_PISEMNE",
               .caption = QStringLiteral("instrukcji pisemnej"),
               .kind = FieldKind::Check}});

    const QString parent_ = QStringLiteral("ID_RAKOTWORCZE");
    form.Page("tsChemiczne", QStringLiteral("Chemiczne substancje"));
    addHeading(form, QStringLiteral("Substancje chemiczne i ich mieszaniny o działaniu rakotwórczym lub mutagennym"));
    gridChemiczne = AddChildGrid(form, this, QStringLiteral("RAKOTW_SUBST_CHEMICZNE"), parent_,
                                 summaryColumns(this, QStringLiteral("NAZWA_SUBSTANCJI"),
                                                QStringLiteral("Nazwa substancji lub preparatu"), true, true),
                                 QStringLiteral("Chemiczne substancje"), QStringLiteral("gridChemiczne"));
    form.Page("tsPromieniowanie", QStringLiteral("Promieniowanie jonizujące"));
    addHeading(form, QStringLiteral("Promieniowanie jonizujące"));
    gridPromieniowanie =
        AddChildGrid(form, this, QStringLiteral("RAKOTW_PROMIEN_JONIZ"), parent_,
                     summaryColumns(this, QStringLiteral("RODZAJ_PROMIENIOWANIA"),
                                    QStringLiteral("Rodzaj promieniowania"), false, true),
                     QStringLiteral("Promieniowanie jonizujące"), QStringLiteral("gridPromieniowanie"));
    form.Page("tsBiologiczne", QStringLiteral("Biologiczne czynniki rakotwórcze"));
    addHeading(form, QStringLiteral("Biologiczne czynniki rakotwórcze"));
    gridBiologiczne = AddChildGrid(
        form, this, QStringLiteral("RAKOTW_SUBST_BIOLOGICZNE"), parent_,
        summaryColumns(this, QStringLiteral("NAZWA_SUBSTANCJI"), QStringLiteral("Nazwa czynnika"), true, true),
        QStringLiteral("Biologiczne czynniki rakotwórcze"), QStringLiteral("gridBiologiczne"));
    form.Page("tsProcesy", QStringLiteral("Procesy technologiczne"));
    addHeading(form, QStringLiteral("Procesy technologiczne o działaniu rakotwórczym lub mutagennym"));
    gridProcesy = AddChildGrid(form, this, QStringLiteral("RAKOTW_PROCESY_TECHN"), parent_,
                               summaryColumns(this, QStringLiteral("RODZAJ_PROCESU"),
                                              QStringLiteral("Nazwa procesu produkcyjnego"), true, false),
                               QStringLiteral("Procesy technologiczne"), QStringLiteral("gridProcesy"));
    form.Add(memUzasadnienie,
             {.name = "memUzasadnienie",
              .column = "UZASADNIENIE",
              .caption = QStringLiteral("Uzasadnienie konieczności stosowania substancji, preparatów lub czynników o "
                                        "działaniu rakotwórczym lub mutagennym:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});
}

void TfrmRakotwKatalogOgolneEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    for (TDetailGrid *grid : {gridChemiczne, gridPromieniowanie, gridBiologiczne, gridProcesy})
        grid->Load(IndexID() > 0 ? QVariant(IndexID()) : QVariant());
}

} // namespace Ochronix
