/*
 * Editor windows for one non-work accident: the injured person, the person's accident card, the
 * witness and the site-inspection record. Each one names its table and foreign-key column, then
 * builds its pages with FormBuilder, which binds each field row to a column. The person editor can
 * be filled from an employee row, and it copies the registered address into the correspondence
 * address on request or at save when that address is blank. The card editor keeps the three parts
 * of the insurance title as hidden ids and rebuilds their readable text from dictionary tables
 * after every load or change. The site-inspection editor fills a free-text job name from the
 * entity's job list.
 */
#include "accidents/nonwork/nonworkeditors.h"
#include "accidents/dictionaries/frmslownikkartastat.h"

#include "core/connection.h"
#include "framework/choosers.h"
#include "framework/codedchoice.h"
#include "framework/columnbinding.h"
#include "framework/formbuilder.h"
#include "framework/frmbasegridwindow.h"
#include "framework/tableinfo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace Ochronix {

namespace {
// The "-" entry carries an empty value; the other two store 0 for a man and 1 for a woman in PLEC.
const CodedChoice plec{{{QStringLiteral("-"), {}}, {QStringLiteral("mężczyzna"), 0}, {QStringLiteral("kobieta"), 1}}};
// Used only by cbZgodnosc on the person's documents group.
const CodedChoice zgodnosc = CodedChoice::ThreeWay(QStringLiteral("Brak"));

// The registered address field and the correspondence field it is copied into.
const struct
{
    const char *registered;
    const char *correspondence;
} addressCopy[] = {{"edKodZameld", "edKodKoresp"},
                   {"edMiejscowoscZameld", "edMiejscowoscKoresp"},
                   {"edUlicaZameld", "edUlicaKoresp"},
                   {"edNumerDomuZameld", "edNumerDomuKoresp"},
                   {"edNumerMieszkZameld", "edNumerMieszkKoresp"}};

// Builds a plain text row that accepts letters only (KeyFilter::CharsOnly); used for names, places
// and other wordy fields of the person editor.
FieldRow name(const char *objectName, const char *column, const QString &caption)
{
    return {.name = objectName, .column = column, .caption = caption, .filter = KeyFilter::CharsOnly};
}
} // namespace

// --- Injured person

TfrmWypadkiNiepracPoszkodEdit::TfrmWypadkiNiepracPoszkodEdit(int entityID, int userID, Connection &database,
                                                             QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
    , m_stanowisko{.lookup = QStringLiteral("SELECT NAZWA FROM STANOWISKO WHERE ID_STANOWISKO = :ID_STANOWISKO"),
                   .chooser = [entityID](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
                       // entityID is captured by value, so the job list opened later is always for
                       // the entity the editor was created with; the list is parented to the
                       // owning window.
                       return Choosers::createList(QStringLiteral("frmStanowisko"), owner.Database(), owner.UserID(),
                                                   entityID, &owner);
                   },
                   .shown = {{QStringLiteral("Stanowisko:")}}}
{
    setObjectName(QStringLiteral("frmWypadkiNiepracPoszkodEdit"));
    setWindowTitle(QStringLiteral("Poszkodowany - edycja"));
    // Person rows live in WYPADKI_NP_POSZK and hang on the case through ID_WYPADKI_NIEPRACOWN.
    SetTableName(QStringLiteral("WYPADKI_NP_POSZK"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_NIEPRACOWN"));
    FormBuilder form(this);

    form.Page("tsOgolne", QStringLiteral("Ogólne"));
    // Captionless two-column group holding just the two action buttons; they bind to no column.
    form.Group("gbPrzyciski", {}, 2);
    // Created outside the field rows so they are not bound controls; Wyczysc and FillFromEmployee
    // therefore never touch them. They are connected at the end of the constructor.
    auto *btnWybierz = new QPushButton(QStringLiteral("Wybierz z listy pracowników"));
    btnWybierz->setObjectName(QStringLiteral("btnWybierzPracownika"));
    auto *btnWyczysc = new QPushButton(QStringLiteral("Wyczyść"));
    btnWyczysc->setObjectName(QStringLiteral("btnWyczysc"));
    form.AddWidget(btnWybierz);
    form.AddWidget(btnWyczysc);
    form.Group("gbDaneOsobowe", QStringLiteral("Dane osobowe"), 2);
    form.Add({name("edNazwisko", "NAZWISKO", QStringLiteral("Nazwisko:")),
              name("edImie", "IMIE", QStringLiteral("Imię:")),
              name("edImie2", "IMIE_2", QStringLiteral("Drugie imię:")),
              name("edNazwiskoRodowe", "NAZWISKO_RODOWE", QStringLiteral("Nazwisko rodowe:")),
              name("edImieOjca", "IMIE_OJCA", QStringLiteral("Imię ojca:")),
              name("edImieMatki", "IMIE_MATKI", QStringLiteral("Imię matki:")),
              name("edNazwiskoRodoweMatki", "NAZWISKO_RODOWE_MATKI", QStringLiteral("Nazwisko rodowe matki:")),
              {.name = "dtpDataUrodzenia",
               .column = "DATA_URODZENIA",
               .caption = QStringLiteral("Data urodzenia:"),
               .kind = FieldKind::Date},
              name("edMiejsceUrodzenia", "MIEJSCE_URODZENIA", QStringLiteral("Miejsce urodzenia:")),
              {.name = "edWojewodztwoUrodzenia",
               .column = "WOJEWODZTWO_URODZENIA",
               .caption = QStringLiteral("Województwo urodzenia:")},
              {.name = "cbPlec",
               .column = "PLEC",
               .caption = QStringLiteral("Płeć:"),
               .kind = FieldKind::Choice,
               .choice = &plec},
              {.name = "cbStanCywilny",
               .column = "STAN_CYWILNY",
               .caption = QStringLiteral("Stan cywilny:"),
               .kind = FieldKind::List,
               .items = {QString(), QStringLiteral("kawaler"), QStringLiteral("panna"), QStringLiteral("żonaty"),
                         QStringLiteral("zamężna"), QStringLiteral("wdowiec"), QStringLiteral("wdowa"),
                         QStringLiteral("rozwiedziony"), QStringLiteral("rozwiedziona")}},
              name("edObywatelstwo", "OBYWATELSTWO", QStringLiteral("Obywatelstwo:"))});
    form.Group("gbDokumenty", QStringLiteral("Dokumenty"), 2);
    // PESEL and NIP use their own numeric key filters; the identity card and passport numbers
    // accept any text.
    form.Add({{.name = "edPesel",
               .column = "PESEL",
               .caption = QStringLiteral("PESEL:"),
               .filter = KeyFilter::NumericREGONPESEL},
              {.name = "edNip", .column = "NIP", .caption = QStringLiteral("NIP:"), .filter = KeyFilter::NumericNIP},
              {.name = "edDowodOsobisty", .column = "DOWOD_OSOBISTY", .caption = QStringLiteral("Dowód osobisty:")},
              name("edMiejsceWydania", "MIEJSCE_WYDANIA", QStringLiteral("Wydany w:")),
              name("edOsobaWydajaca", "OSOBA_WYDAJACA", QStringLiteral("Osoba wydająca:")),
              {.name = "edPaszport", .column = "PASZPORT", .caption = QStringLiteral("Paszport:")},
              {.name = "cbZgodnosc",
               .column = "ZGODNOSC_Z_DOKUMENTEM",
               .caption = QStringLiteral("Zgodność z dokumentem:"),
               .kind = FieldKind::Choice,
               .choice = &zgodnosc},
              {.name = "edZgodnoscNumer",
               .column = "ZGODNOSC_Z_NUMEREM_DOKUMENTU",
               .caption = QStringLiteral("Numer dokumentu:")},
              {.name = "edZgodnoscOpis",
               .column = "ZGODNOSC_Z_DOKUMENTEM_OPIS",
               .caption = QStringLiteral("Opis dokumentu:"),
               .span = 2}});

    form.Page("tsWyjasnienia", QStringLiteral("Wyjaśnienia"));
    // stretch = 1 lets this group take the spare height of the page, so the memo grows with the
    // window.
    form.Group("gbWyjasnienia", {}, 2, {.stretch = 1});
    form.Add(
        {{.name = "dtpDataWyjasn",
          .column = "DATA_WYJASN",
          .caption = QStringLiteral("Data:"),
          .kind = FieldKind::Date},
         {.name = "edMiejscowoscWyjasn", .column = "MIEJSCOWOSC_WYJASN", .caption = QStringLiteral("Miejscowość:")},
         {.name = "memWyjasnienia",
          .column = "WYJASNIENIA",
          .caption = QStringLiteral("Wyjaśnienia poszkodowanego w wypadku:"),
          .kind = FieldKind::Memo,
          .span = 2,
          .captionAbove = true}});

    form.Page("tsAdresy", QStringLiteral("Adresy"));
    form.Group("gbZameldowanie", QStringLiteral("Adres zameldowania"), 2);
    // The five registered fields listed in addressCopy are what "Jak wyżej" copies; gmina, powiat,
    // województwo and phone have no correspondence counterpart and are never copied.
    form.Add(
        {name("edMiejscowoscZameld", "MIEJSCOWOSC_ZAMELD", QStringLiteral("Miejscowość:")),
         name("edUlicaZameld", "ULICA_ZAMELD", QStringLiteral("Ulica:")),
         {.name = "edKodZameld",
          .column = "KOD_POCZTOWY_ZAMELD",
          .caption = QStringLiteral("Kod pocztowy:"),
          .kind = FieldKind::PostCode,
          .filter = KeyFilter::PostCode},
         {.name = "edNumerDomuZameld", .column = "NUMER_DOMU_ZAMELD", .caption = QStringLiteral("Numer domu:")},
         {.name = "edNumerMieszkZameld",
          .column = "NUMER_MIESZK_ZAMELD",
          .caption = QStringLiteral("Numer mieszkania:")},
         name("edGminaZameld", "GMINA_ZAMELD", QStringLiteral("Gmina:")),
         name("edPowiatZameld", "POWIAT_ZAMELD", QStringLiteral("Powiat:")),
         {.name = "edWojewodztwoZameld", .column = "WOJEWODZTWO_ZAMELD", .caption = QStringLiteral("Województwo:")},
         {.name = "edTelefonZameld",
          .column = "TELEFON_ZAMELD",
          .caption = QStringLiteral("Telefon:"),
          .filter = KeyFilter::NumericOnly}});
    form.Group("gbKorespondencja", QStringLiteral("Adres do korespondencji"), 2);
    // Added through the form as a Button row with no column, so it shows in the group layout but
    // stores nothing.
    auto *btnJakWyzej = form.Add<QPushButton>(
        {.name = "btnJakWyzej", .caption = QStringLiteral("Jak wyżej"), .kind = FieldKind::Button});
    form.Add({name("edMiejscowoscKoresp", "MIEJSCOWOSC_KORESP", QStringLiteral("Miejscowość:")),
              name("edUlicaKoresp", "ULICA_KORESP", QStringLiteral("Ulica:")),
              {.name = "edKodKoresp",
               .column = "KOD_POCZTOWY_KORESP",
               .caption = QStringLiteral("Kod pocztowy:"),
               .kind = FieldKind::PostCode,
               .filter = KeyFilter::PostCode},
              {.name = "edNumerDomuKoresp", .column = "NUMER_DOMU_KORESP", .caption = QStringLiteral("Numer domu:")},
              {.name = "edNumerMieszkKoresp",
               .column = "NUMER_MIESZK_KORESP",
               .caption = QStringLiteral("Numer mieszkania:")}});
    form.Group("gbNaWypadek", QStringLiteral("Osoba do powiadomienia w razie wypadku"), 2);
    form.Add({name("edNazwiskoWypadek", "NAZWISKO_WYPADEK", QStringLiteral("Nazwisko:")),
              name("edImieWypadek", "IMIE_WYPADEK", QStringLiteral("Imię:")),
              name("edMiejscowoscWypadek", "MIEJSCOWOSC_WYPADEK", QStringLiteral("Miejscowość:")),
              name("edUlicaWypadek", "ULICA_WYPADEK", QStringLiteral("Ulica:")),
              {.name = "edKodWypadek",
               .column = "KOD_POCZTOWY_WYPADEK",
               .caption = QStringLiteral("Kod pocztowy:"),
               .kind = FieldKind::PostCode,
               .filter = KeyFilter::PostCode},
              {.name = "edNumerDomuWypadek", .column = "NUMER_DOMU_WYPADEK", .caption = QStringLiteral("Numer domu:")},
              {.name = "edNumerMieszkWypadek",
               .column = "NUMER_MIESZK_WYPADEK",
               .caption = QStringLiteral("Numer mieszkania:")},
              {.name = "edTelefonWypadek",
               .column = "TELEFON_WYPADEK",
               .caption = QStringLiteral("Telefon:"),
               .filter = KeyFilter::NumericOnly}});

    form.Page("tsZatrudnienie", QStringLiteral("Zatrudnienie"));
    form.Group("gbZatrudnienie", QStringLiteral("Zatrudnienie"), 2);
    // The picker stores the job id in ID_STANOWISKO_PRACY; m_stanowisko looks up NAZWA for the
    // shown id and opens the entity's frmStanowisko list to pick a new one.
    form.Add({{.name = "Stanowisko",
               .column = "ID_STANOWISKO_PRACY",
               .caption = QStringLiteral("Id:"),
               .kind = FieldKind::Picker,
               .picker = &m_stanowisko,
               .span = 2},
              {.name = "dtpDataZatrudnienia",
               .column = "DATA_ZATRUDNIENIA",
               .caption = QStringLiteral("Data zatrudnienia:"),
               .kind = FieldKind::Date},
              {.name = "edWymiarCzasuPracy",
               .column = "WYMIAR_CZASU_PRACY",
               .caption = QStringLiteral("Wymiar czasu pracy:")},
              {.name = "edRodzajUmowy",
               .column = "RODZAJ_UMOWY_O_PRACE",
               .caption = QStringLiteral("Rodzaj umowy o pracę:")},
              {.name = "edStazPracy",
               .column = "STAZ_PRACY",
               .caption = QStringLiteral("Staż pracy:"),
               .filter = KeyFilter::NumericInteger}});
    form.Group("gbWyksztalcenie", QStringLiteral("Wykształcenie"), 2);
    form.Add({{.name = "edSzkola", .column = "SZKOLA", .caption = QStringLiteral("Szkoła:"), .span = 2},
              {.name = "edRokUkonczenia",
               .column = "ROK_UKONCZENIA",
               .caption = QStringLiteral("Rok ukończenia:"),
               .filter = KeyFilter::NumericInteger},
              {.name = "edTytul", .column = "TYTUL", .caption = QStringLiteral("Tytuł:")},
              {.name = "edSpecjalnosc", .column = "SPECJALNOSC", .caption = QStringLiteral("Specjalność:")}});

    form.Page("tsInne", QStringLiteral("Inne"));
    form.Group("gbFinanse", {}, 2);
    form.Add({{.name = "edUrzadSkarbowy",
               .column = "NAZWA_URZEDU_SKARBOWEGO",
               .caption = QStringLiteral("Urząd skarbowy:"),
               .span = 2},
              {.name = "edBank", .column = "NAZWA_BANKU", .caption = QStringLiteral("Bank:")},
              {.name = "edKonto", .column = "NUMER_KONTA_BANKOWEGO", .caption = QStringLiteral("Numer konta:")}});
    form.Group("gbWojsko", QStringLiteral("Stosunek do służby wojskowej"), 2);
    form.Add({{.name = "edStosunek", .column = "STOSUNEK", .caption = QStringLiteral("Stosunek:")},
              {.name = "edStopien", .column = "STOPIEN", .caption = QStringLiteral("Stopień:")},
              {.name = "edNumerSpecjalny", .column = "NUMER_SPECJALNY", .caption = QStringLiteral("Numer specjalny:")},
              {.name = "edPrzynaleznosc", .column = "PRZYNALEZNOSC", .caption = QStringLiteral("Przynależność:")},
              {.name = "edKsiazeczka",
               .column = "NUMER_KSIAZECZKI_WOJSK",
               .caption = QStringLiteral("Numer książeczki wojskowej:")},
              {.name = "edPrzydzial",
               .column = "PRZYDZIAL_MOBILIZ",
               .caption = QStringLiteral("Przydział mobilizacyjny:")}});
    // One-column group with stretch so the extra-information memo fills the rest of the page.
    form.Group("gbDodatkowe", {}, 1, {.stretch = 1});
    form.Add({.name = "memDodatkowe",
              .column = "DODATKOWE_INFORMACJE",
              .caption = QStringLiteral("Dodatkowe informacje:"),
              .kind = FieldKind::Memo,
              .captionAbove = true});

    // Choosing an employee runs through RunGuarded; clearing and copying the address are connected
    // directly.
    connect(btnWybierz, &QPushButton::clicked, this, [this] { RunGuarded([this] { WybierzPracownika(); }); });
    connect(btnWyczysc, &QPushButton::clicked, this, &TfrmWypadkiNiepracPoszkodEdit::Wyczysc);
    connect(btnJakWyzej, &QPushButton::clicked, this, &TfrmWypadkiNiepracPoszkodEdit::JakWyzej);
}

// Overwrites each correspondence field with the text of its registered field, blank values
// included. It relies on all ten line edits existing under the object names in addressCopy, as the
// constructor creates them.
void TfrmWypadkiNiepracPoszkodEdit::JakWyzej()
{
    for (const auto &pair : addressCopy)
        findChild<QLineEdit *>(QLatin1String(pair.correspondence))
            ->setText(findChild<QLineEdit *>(QLatin1String(pair.registered))->text());
}

// When both the correspondence town and street are blank after trimming, the registered address is
// copied first, so the saved correspondence columns follow the registered ones. For example, town
// "  " and street "" trigger the copy, while a street alone filled in keeps the correspondence
// fields as typed. The base save with the parent key runs in both cases.
void TfrmWypadkiNiepracPoszkodEdit::SavePart(const QVariant &parentKey)
{
    if (findChild<QLineEdit *>(QStringLiteral("edMiejscowoscKoresp"))->text().trimmed().isEmpty()
        && findChild<QLineEdit *>(QStringLiteral("edUlicaKoresp"))->text().trimmed().isEmpty())
        JakWyzej();
    TfrmBaseEditWindow::SavePart(parentKey);
}

// Clears every bound control on every page, hidden ones included. The pickers are then refreshed
// so their shown text follows the now-empty ids.
void TfrmWypadkiNiepracPoszkodEdit::Wyczysc()
{
    for (QWidget *control : Binding::boundControls(this))
        Binding::clear(control);
    for (TPicker *picker : TPicker::InWindow(this))
        picker->Refresh();
}

// Reads the employee's PRACOWNIK row. If no row is found it returns before clearing anything, so
// the form keeps its current values.
void TfrmWypadkiNiepracPoszkodEdit::FillFromEmployee(int employeeKey)
{
    QSqlQuery q = execSql(Database(), QStringLiteral("SELECT * FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID_PRACOWNIK"),
                          {{"ID_PRACOWNIK", employeeKey}});
    if (!q.next())
        return;
    const QSqlRecord row = q.record();
    // The form is cleared only once the row is known to exist, so fields the employee row cannot
    // fill end up empty instead of keeping old values.
    Wyczysc();
    // Matching is by column name: a control is loaded only when PRACOWNIK has a column of the same
    // name and it is not null. Columns().column supplies this editor's own column description for
    // the conversion; for example, NAZWISKO is copied, while a column PRACOWNIK lacks stays
    // cleared.
    for (QWidget *control : Binding::boundControls(this)) {
        const QString column = Binding::columnOf(control);
        const int index = row.indexOf(column);
        if (index >= 0 && !row.value(index).isNull())
            Binding::load(control, row.value(index), Columns().column(column));
    }
    // Refreshed after loading so a copied job id shows its name.
    for (TPicker *picker : TPicker::InWindow(this))
        picker->Refresh();
}

void TfrmWypadkiNiepracPoszkodEdit::WybierzPracownika()
{
    // chooseRow gets the entity and the message to use when the employee list cannot be shown; it
    // hands back an owned list or null.
    const std::unique_ptr<TfrmBaseGridWindow> list = Choosers::chooseRow(
        QStringLiteral("frmPracownik"), *this, m_entityID, QStringLiteral("Lista pracowników nie jest dostępna."));
    // A null list leaves the form untouched; otherwise the list's current row key selects the
    // employee.
    if (list)
        FillFromEmployee(list->CurrentKey());
}

// --- Card

TfrmWypadkiNiepracPoszkodKartaEdit::TfrmWypadkiNiepracPoszkodKartaEdit(Connection &database, int userID,
                                                                       QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiNiepracPoszkodKartaEdit"));
    setWindowTitle(QStringLiteral("Karta wypadku"));
    // One card row per injured person, linked by ID_WYPADKI_NP_POSZKOD rather than by the case.
    SetTableName(QStringLiteral("WYPADKI_NP_KARTA"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_NP_POSZKOD"));
    // Static, so it is built once and shared by every card window; the field row below keeps only
    // its address, which must stay valid for the form's lifetime.
    static const PickerSpec okreslenie = TfrmSlownikKartaStat::Picker(
        CardDictionary::OkreslenieWypadku, QString(), QStringLiteral("Wybierz określenie wypadku"),
        QStringLiteral("Usuń określenie wypadku"), TfrmSlownikKartaStat::TextKind::None);
    FormBuilder form(this);
    form.Page("tsCzesc1", QStringLiteral("Część I"));
    form.Group("gbPlatnik", QStringLiteral("I. DANE IDENTYFIKACYJNE PŁATNIKA SKŁADEK"));
    form.Add({.name = "cbCzyPlatnik",
              .column = "CZY_PLATNIK",
              .caption = QStringLiteral("Podmiot nie jest płatnikiem składek na ubezpieczenie wypadkowe."),
              .kind = FieldKind::Check});
    form.Group("gbPoszkodowany", QStringLiteral("II. DANE IDENTYFIKACYJNE POSZKODOWANEGO"), 1);
    // The three hidden ids of the insurance title parts are the only stored form of the title;
    // WybierzTytul and UsunTytul write them and showTitle reads them.
    form.Add({{.name = "edIdUbezpPodmPodst", .column = "ID_UBEZP_PODM_PODST", .hidden = true},
              {.name = "edIdUbezpPrawo", .column = "ID_UBEZP_PRAWO", .hidden = true},
              {.name = "edIdUbezpStopien", .column = "ID_UBEZP_STOPIEN", .hidden = true}});
    // A Shown field with no column, so its text is never saved; showTitle recreates it from the
    // three hidden ids.
    form.Add(edTytulUbezpieczenia,
             {.name = "edTytulUbezpieczenia",
              .caption = QStringLiteral("Tytuł ubezpieczenia wypadkowego (wymienić numer pozycji i pełny tytuł "
                                        "ubezpieczenia społecznego, zgodnie z art. 3 ust. 3 ustawy z dnia 30 "
                                        "października 2002 r. o ubezpieczeniu społecznym z tytułu wypadków przy pracy "
                                        "i chorób zawodowych):"),
              .kind = FieldKind::Shown,
              .captionAbove = true});
    auto *btnWybierzTytul = new QPushButton(QStringLiteral("Wybierz"));
    btnWybierzTytul->setObjectName(QStringLiteral("btnWybierzTytul"));
    form.AddWidget(btnWybierzTytul);
    auto *btnUsunTytul = new QPushButton(QStringLiteral("Usuń"));
    btnUsunTytul->setObjectName(QStringLiteral("btnUsunTytul"));
    form.AddWidget(btnUsunTytul);
    form.Group("gbWypadek", QStringLiteral("III. INFORMACJE O WYPADKU"), 2, {.stretch = 1});
    // CZY_JEST's first item is empty, so a card can be left without choosing "Jest" or "Nie jest".
    form.Add({{.name = "memOkolicznosci",
               .column = "OKOLICZNOSCI",
               .caption = QStringLiteral("Informacje dotyczące okoliczności, przyczyn, czasu i miejsca wypadku:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true},
              {.name = "cbCzyJest",
               .column = "CZY_JEST",
               .caption = QStringLiteral("Wypadek"),
               .kind = FieldKind::FixedList,
               .items = {QString(), QStringLiteral("Jest"), QStringLiteral("Nie jest")}},
              {.name = "Okreslenie",
               .column = "KOD_OKRESLENIE_WYPADKU",
               .caption = QStringLiteral("wypadkiem określonym w art. 3 ust. 3 pkt"),
               .kind = FieldKind::Picker,
               .picker = &okreslenie},
              {.name = "memUzasadnienie",
               .column = "UZASADNIENIE",
               .caption = QStringLiteral("ustawy z dnia 30 października 2002 r. o ubezpieczeniu społecznym z tytułu "
                                         "wypadków przy pracy i chorób zawodowych (uzasadnić, jeżeli zdarzenia nie "
                                         "uznano za wypadek przy pracy):"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true},
              {.name = "edSwiadekImie1", .column = "SWIADEK_IMIE_1", .hidden = true},
              {.name = "edSwiadekNazwisko1", .column = "SWIADEK_NAZWISKO_1", .hidden = true},
              {.name = "edSwiadekAdres1", .column = "SWIADEK_ADRES_1", .hidden = true},
              {.name = "edSwiadekImie2", .column = "SWIADEK_IMIE_2", .hidden = true},
              {.name = "edSwiadekNazwisko2", .column = "SWIADEK_NAZWISKO_2", .hidden = true},
              {.name = "edSwiadekAdres2", .column = "SWIADEK_ADRES_2", .hidden = true}});

    form.Page("tsCzesc2", QStringLiteral("Część II"));
    form.Group("gbWypadekCd", QStringLiteral("III. INFORMACJE O WYPADKU cd."), 1, {.stretch = 1});
    form.Add({{.name = "memStanNietrzezwy",
               .column = "STAN_NIETRZEZWY",
               .caption = QStringLiteral("Stwierdzono, że poszkodowany, będąc w stanie nietrzeźwości, pod wpływem "
                                         "środków odurzających lub substancji psychotropowych, przyczynił się w "
                                         "znacznym stopniu do spowodowania wypadku (podać dowody, a w przypadku "
                                         "odmowy przez poszkodowanego poddania się badaniu na zawartość tych "
                                         "substancji w organizmie - zamieścić informacje o tym fakcie):"),
               .kind = FieldKind::Memo,
               .captionAbove = true},
              {.name = "memPrzyczynaWypadku",
               .column = "PRZYCZYNA_WYPADKU",
               .caption = QStringLiteral("Stwierdzono, że wyłączną przyczyną wypadku było udowodnione naruszenie "
                                         "przez poszkodowanego przepisów dotyczących ochrony życia i zdrowia, "
                                         "spowodowane przez niego umyślnie lub wskutek rażącego niedbalstwa (podać "
                                         "dowody):"),
               .kind = FieldKind::Memo,
               .captionAbove = true}});
    form.Group("gbPozostale", QStringLiteral("IV POZOSTAŁE INFORMACJE"), 2, {.stretch = 1});
    form.Add({{.name = "dtpDataSporzadzenia",
               .column = "DATA_SPORZADZENIA",
               .caption = QStringLiteral("Kartę sporządzono w dniu:"),
               .kind = FieldKind::Date},
              {.name = "dtpDataOdebrania",
               .column = "DATA_ODEBRANIA",
               .caption = QStringLiteral("Kartę odebrano w dniu:"),
               .kind = FieldKind::Date},
              {.name = "edDanePoszkodowanego",
               .column = "DANE_POSZKODOWANEGO",
               .caption = QStringLiteral("Imię i nazwisko poszkodowanego (członka rodziny):"),
               .span = 2},
              {.name = "edNazwaPodmiotu",
               .column = "NAZWA_PODMIOTU",
               .caption = QStringLiteral("Nazwa podmiotu zobowiązanego do sporządzenia karty:"),
               .span = 2},
              {.name = "edDaneSporzadzajacego",
               .column = "DANE_SPORZADZAJACEGO",
               .caption = QStringLiteral("Imię i nazwisko sporządzającego:"),
               .span = 2},
              {.name = "memZalacznik",
               .column = "ZALACZNIK",
               .caption = QStringLiteral("Kartę sporządza się w 3 egzemplarzach: pierwszy egzemplarz otrzymuje "
                                         "poszkodowany, drugi egzemplarz pozostaje u podmiotu ustalającego "
                                         "okoliczności wypadku, trzeci egzemplarz przekazywany jest do Zakładu "
                                         "Ubezpieczeń Społecznych (jeżeli zdarzenie uznano za wypadek przy pracy)\n"
                                         "Załączniki:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true},
              {.name = "memPrzeszkody",
               .column = "PRZESZKODY",
               .caption = QStringLiteral("Przeszkody i trudności uniemożliwiające sporządzenie karty wypadku w "
                                         "wymaganym terminie 14 dni:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true}});
    connect(btnWybierzTytul, &QPushButton::clicked, this, &TfrmWypadkiNiepracPoszkodKartaEdit::WybierzTytul);
    connect(btnUsunTytul, &QPushButton::clicked, this, &TfrmWypadkiNiepracPoszkodKartaEdit::UsunTytul);
}

// The base load must run first so the hidden ids hold the record's values before showTitle reads
// them.
void TfrmWypadkiNiepracPoszkodKartaEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    showTitle();
}

// For each title part with a stored id, the table name fills both placeholders. For UBEZP_PRAWO
// the query becomes SELECT KOD, NAZWA FROM UBEZP_PRAWO WHERE ID_UBEZP_PRAWO = :ID. Each found row
// gives "KOD NAZWA", and the parts are joined with " - ", e.g. "A x - B y - C z". Parts with no
// id, or whose id matches no row, are dropped, so the text may have fewer than three parts or be
// empty.
void TfrmWypadkiNiepracPoszkodKartaEdit::showTitle()
{
    // Code and name of each of the three parts of the insurance title, as the employee shows it.
    QStringList parts;
    const struct
    {
        const char *field;
        const char *table;
    } titleParts[] = {{"edIdUbezpPodmPodst", "UBEZP_PODM_PODST"},
                      {"edIdUbezpPrawo", "UBEZP_PRAWO"},
                      {"edIdUbezpStopien", "UBEZP_STOPIEN"}};
    for (const auto &part : titleParts) {
        const QVariant id = Binding::save(findChild<QWidget *>(QLatin1String(part.field)));
        // Empty fields give a null or invalid variant; those parts add no query and no text.
        if (id.isNull() || !id.isValid())
            continue;
        QSqlQuery q = execSqlNamed(
            Database(), QStringLiteral("SELECT KOD, NAZWA FROM %1 WHERE ID_%1 = :ID").arg(QLatin1String(part.table)),
            {{QStringLiteral("ID"), id}});
        if (q.next())
            parts << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
    }
    edTytulUbezpieczenia->setText(parts.join(QStringLiteral(" - ")));
}

void TfrmWypadkiNiepracPoszkodKartaEdit::WybierzTytul()
{
    // The order of these fields is the order the chooser gets and returns the three keys in.
    static const char *const fields[] = {"edIdUbezpPodmPodst", "edIdUbezpPrawo", "edIdUbezpStopien"};
    QList<int> current;
    // An empty id field converts to 0 here, and is passed on to the chooser as 0.
    for (const char *field : fields)
        current << Binding::save(findChild<QWidget *>(QLatin1String(field))).toInt();
    const std::optional<QList<int>> chosen =
        Choosers::chooseKeys(QStringLiteral("frmTytulUbepieczenia"), *this, current,
                             QStringLiteral("Wybór tytułu ubezpieczenia nie jest dostępny."));
    // A cancelled or unavailable choice leaves both the ids and the shown title as they were.
    if (!chosen)
        return;
    for (int part = 0; part < 3; ++part) {
        auto *edit = findChild<QLineEdit *>(QLatin1String(fields[part]));
        // QList::value returns 0 for an index past the end, so a shorter result clears the missing
        // parts; any non-positive id also clears its field.
        const int id = chosen->value(part);
        edit->setText(id > 0 ? QString::number(id) : QString());
    }
    // Rebuilt from the ids just written, so the shown text matches the new choice.
    showTitle();
}

void TfrmWypadkiNiepracPoszkodKartaEdit::UsunTytul()
{
    // Clears the three ids and the shown text directly, with no dictionary query.
    for (const char *field : {"edIdUbezpPodmPodst", "edIdUbezpPrawo", "edIdUbezpStopien"})
        Binding::clear(findChild<QWidget *>(QLatin1String(field)));
    edTytulUbezpieczenia->clear();
}

// --- Witness

TfrmWypadkiNiepracSwiadekEdit::TfrmWypadkiNiepracSwiadekEdit(int entityID, int userID, Connection &database,
                                                             QWidget *parent)
    : TWitnessEdit(database, userID, entityID,
                   {.objectName = "frmWypadkiNiepracSwiadekEdit",
                    .table = QStringLiteral("WYPADKI_NP_SWIADKOWIE"),
                    .foreignKey = QStringLiteral("ID_WYPADKI_NIEPRACOWN"),
                    .birthDateCaption = QStringLiteral("Dnia:"),
                    .residenceCaption = QStringLiteral("Zamieszkały(a) w:")},
                   parent)
{ }

// --- Site inspection

TfrmWypadkiNiepracProtokolEdit::TfrmWypadkiNiepracProtokolEdit(int entityID, int userID, Connection &database,
                                                               QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWypadkiNiepracProtokolEdit"));
    setWindowTitle(QStringLiteral("Protokół z oględzin miejsca wypadku"));
    // Linked through ID_WYPADKU_NIEPRACOWN; the print manager checks for a row of this table
    // through the same column.
    SetTableName(QStringLiteral("WYPADKI_NP_PROTOKOL"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKU_NIEPRACOWN"));
    // Every long text of the record is a two-column memo with its caption above.
    const auto memo = [](const char *objectName, const char *column, const QString &caption) {
        return FieldRow{.name = objectName,
                        .column = column,
                        .caption = caption,
                        .kind = FieldKind::Memo,
                        .span = 2,
                        .captionAbove = true};
    };
    FormBuilder form(this);
    form.Page("tsCzesc1", QStringLiteral("Część I"));
    form.Group("gbOgledziny", {}, 2);
    form.Add({{.name = "dtpDataPrzeprowadzenia",
               .column = "DATA_PRZEPROWADZENIA",
               .caption = QStringLiteral("Data przeprowadzenia:"),
               .kind = FieldKind::Date},
              {.name = "edGodzina",
               .column = "GODZINA",
               .caption = QStringLiteral("Godzina przeprowadzenia:"),
               .filter = KeyFilter::NumericTime}});
    form.Group("gbOsobaObecna", QStringLiteral("Osoba obecna przy zespole powypadkowym"), 2);
    // The person present is stored as plain text; STANOWISKO holds the job name, not a job id.
    form.Add({{.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko:")},
              {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:")},
              {.name = "edStanowisko", .column = "STANOWISKO", .caption = QStringLiteral("Nazwa stanowiska:")}});
    auto *btnWybierzStanowisko = new QPushButton(QStringLiteral("Wybierz stanowisko"));
    btnWybierzStanowisko->setObjectName(QStringLiteral("btnWybierzStanowisko"));
    form.AddWidget(btnWybierzStanowisko);
    form.Group("gbMiejsce", {}, 2, {.stretch = 1});
    form.Add(
        {memo("memOkreslenieMiejsca", "OKRESLENIE_MIEJSCA_WYPADKU",
              QStringLiteral("Dokładne określenie miejsca wypadku: (podać warunki na stanowisku pracy):")),
         memo("memSytuacjaPoWypadku", "SYTUACJA_PO_WYPADKU",
              QStringLiteral("Sytuacja po wypadku: (podać dokładne miejsce z określeniem sytuacji w terenie "
                             "bezpośrednio po zaistniałym wypadku, oświetlenie w terenie i miejscu wypadku itp.)")),
         memo("memOrganizacjaPracy", "ORGANIZACJA_PRACY",
              QStringLiteral("Organizacja pracy: (czy odpowiadała ona obowiązującym wymogom, podać dokładnie "
                             "jak zorganizowano pracę, czy była właściwa, zgodna z obowiązującymi zasadami bhp, "
                             "regulaminami, instrukcjami itp.):"))});
    // Three columns make each row one team member: first name, surname, job.
    form.Group("gbZespol", QStringLiteral("Zespół powypadkowy"), 3);
    form.Add(
        {{.name = "edZespolImie1", .column = "ZESPOL_IMIE_1", .caption = QStringLiteral("Imię:")},
         {.name = "edZespolNazwisko1", .column = "ZESPOL_NAZWISKO_1", .caption = QStringLiteral("Nazwisko:")},
         {.name = "edZespolStanowisko1", .column = "ZESPOL_STANOWISKO_1", .caption = QStringLiteral("Stanowisko:")},
         {.name = "edZespolImie2", .column = "ZESPOL_IMIE_2", .caption = QStringLiteral("Imię:")},
         {.name = "edZespolNazwisko2", .column = "ZESPOL_NAZWISKO_2", .caption = QStringLiteral("Nazwisko:")},
         {.name = "edZespolStanowisko2", .column = "ZESPOL_STANOWISKO_2", .caption = QStringLiteral("Stanowisko:")}});
    form.Page("tsCzesc2", QStringLiteral("Część II"));
    form.Group("gbWarunki", {}, 2, {.stretch = 1});
    form.Add({memo("memWarunkiPracy", "WARUNKI_PRACY",
                   QStringLiteral("Warunki pracy: (czy odpowiadały obowiązującym normom):")),
              memo("memUbranie", "UBRANIE_POSZKODOWANEGO",
                   QStringLiteral("Poszkodowany był ubrany: (podać dokładnie opis odzieży, obuwia, ochron osobistych "
                                  "z ewentualnym ich uszkodzeniem w związku z wypadkiem):")),
              memo("memNarzedzia", "NARZEDZIA",
                   QStringLiteral("Stan narzędzi, urządzeń, maszyn mających związek z wypadkiem:")),
              memo("memPierwszaPomoc", "PIERWSZA_POMOC", QStringLiteral("Pierwszej pomocy poszkodowanemu udzielił:")),
              memo("memSwiadkowieWypadku", "SWIADKOWIE_WYPADKU",
                   QStringLiteral("Świadkowie wypadku i osoby, które powinny być wysłuchane w toku dochodzenia "
                                  "(podać nazwiska i imiona, ewentualnie stanowiska pracy)"))});
    // The job choice runs through RunGuarded like the employee choice in the person editor.
    connect(btnWybierzStanowisko, &QPushButton::clicked, this, [this] { RunGuarded([this] { WybierzStanowisko(); }); });
}

void TfrmWypadkiNiepracProtokolEdit::WybierzStanowisko()
{
    auto *edStanowisko = findChild<QLineEdit *>(QStringLiteral("edStanowisko"));
    // Finds the entity's job whose NAZWA equals the typed text, to preselect it in the list; with
    // duplicate names the lowest ID_STANOWISKO is used.
    QSqlQuery q = execSql(Database(),
                          QStringLiteral("SELECT FIRST 1 ID_STANOWISKO FROM STANOWISKO WHERE ID_PODMIOT_GOSPODARCZY = "
                                         ":ID_PODMIOT_GOSPODARCZY AND NAZWA = :NAZWA ORDER BY ID_STANOWISKO"),
                          {{"ID_PODMIOT_GOSPODARCZY", m_entityID}, {"NAZWA", edStanowisko->text()}});
    // With no match an empty variant is passed, so the list opens with nothing preselected.
    const QVariant current = q.next() ? q.value(0) : QVariant();
    const std::unique_ptr<TfrmBaseGridWindow> list =
        Choosers::chooseRow(QStringLiteral("frmStanowisko"), *this, m_entityID,
                            QStringLiteral("Lista stanowisk nie jest dostępna."), current);
    // Only the chosen job's NAZWA is written into the field; a null list leaves the typed text
    // unchanged.
    if (list)
        edStanowisko->setText(list->CurrentValue(QStringLiteral("NAZWA")).toString());
}

} // namespace Ochronix
