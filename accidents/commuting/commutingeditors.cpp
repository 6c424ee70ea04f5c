#include "accidents/commuting/commutingeditors.h"

#include "framework/choosers.h"
#include "framework/codedchoice.h"
#include "framework/formbuilder.h"

namespace Ochronix {

namespace {
const QString caseColumn = QStringLiteral("ID_WYPADKI_W_DRODZE");

const CodedChoice ubezpieczenie{
    {{QStringLiteral("Brak danych"), {}}, {QStringLiteral("Rentowe"), 0}, {QStringLiteral("Chorobowe"), 1}}};
const CodedChoice miejsceWypadku{
    {{QStringLiteral("Brak danych"), {}},
     {QStringLiteral("W drodze z domu do pracy"), 0},
     {QStringLiteral("W drodze z pracy do domu"), 1},
     {QStringLiteral("W drodze do miejsca lub z miejsca innego zatrudnienia lub innej działalności stanowiącej "
                     "tytuł ubezpieczenia rentowego"),
      2},
     {QStringLiteral("W drodze do lub z miejsca zwykłego wykonywania funkcji lub zadań zawodowych albo "
                     "społecznych"),
      3},
     {QStringLiteral("W drodze do lub z miejsca zwykłego spożywania posiłków"), 4},
     {QStringLiteral("W drodze do lub z miejsca odbywania nauki lub studiów"), 5}}};
const CodedChoice czyPodjeto{
    {{QStringLiteral("Brak danych"), {}}, {QStringLiteral("Były"), 1}, {QStringLiteral("Nie były"), 0}}};
const CodedChoice czyZgon = CodedChoice::ThreeWay();
const CodedChoice czyJest{
    {{QStringLiteral("Brak danych"), {}}, {QStringLiteral("Jest"), 1}, {QStringLiteral("Nie jest"), 0}}};
} // namespace

// --- Injured employee

TfrmWypadkiWDrodzePoszkodEdit::TfrmWypadkiWDrodzePoszkodEdit(int entityID, int userID, Connection &database,
                                                             QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_pracownik{.lookup =
                      QStringLiteral("SELECT PESEL, NAZWISKO, IMIE FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID_PRACOWNIK"),
                  .chooser = [entityID](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
                      return Choosers::createList(QStringLiteral("frmPracownik"), owner.Database(), owner.UserID(),
                                                  entityID, &owner);
                  },
                  .shown = {{QStringLiteral("PESEL:"), QStringLiteral("edPesel")},
                            {QStringLiteral("Nazwisko:"), QStringLiteral("edNazwisko")},
                            {QStringLiteral("Imię:"), QStringLiteral("edImie")}},
                  .chooseCaption = QStringLiteral("Wybierz z listy pracowników"),
                  .chooseHint = QStringLiteral("Wybierz poszkodowanego z listy pracowników"),
                  .clearCaption = QStringLiteral("Wyczyść dane poszkodowanego"),
                  .gridColumns = 3}
{
    setObjectName(QStringLiteral("frmWypadkiWDrodzePoszkodEdit"));
    setWindowTitle(QStringLiteral("Poszkodowani w wypadku - edycja"));
    SetTableName(QStringLiteral("WYPADKI_WD_POSZKOD"));
    SetForeignKeyName(caseColumn);
    FormBuilder form(this);
    form.Group("gbPoszkodowany", QStringLiteral("Poszkodowany"));
    form.Add(pickPracownik,
             {.name = "Pracownik",
              .column = "ID_PRACOWNIK",
              .caption = QStringLiteral("Id:"),
              .kind = FieldKind::Picker,
              .picker = &m_pracownik});
    form.Group("gbRejestr", QStringLiteral("Informacje do rejestru wypadków"), 1, {.stretch = 1});
    form.Add({{.name = "memSkutkiWypadku",
               .column = "SKUTKI_WYPADKU",
               .caption = QStringLiteral("Skutki wypadku dla poszkodowanego:"),
               .kind = FieldKind::Memo,
               .captionAbove = true},
              {.name = "memSwiadczenia",
               .column = "SWIADCZENIA",
               .caption = QStringLiteral("Świadczenia wypłacone poszkodowanemu (lub przyczyny ich pozbawienia):"),
               .kind = FieldKind::Memo,
               .captionAbove = true}});
}

// --- Explanations

TfrmWypadkiWDrodzePoszkodWyjasnEdit::TfrmWypadkiWDrodzePoszkodWyjasnEdit(Connection &database, int userID,
                                                                         QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiWDrodzePoszkodWyjasnEdit"));
    setWindowTitle(QStringLiteral("Wyjaśnienia poszkodowanego"));
    SetTableName(QStringLiteral("WYPADKI_WD_WYJASNIEN"));
    SetForeignKeyName(caseColumn);
    FormBuilder form(this);
    form.Group("gbWyjasnienia", QStringLiteral("Wyjaśnienia poszkodowanego"), 2, {.stretch = 1});
    form.Add({{.name = "dtpData", .column = "DATA", .caption = QStringLiteral("Dzień:"), .kind = FieldKind::Date},
              {.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")},
              {.name = "memWyjasnienia",
               .column = "WYJASNIENIA",
               .caption = QStringLiteral("Wyjaśnienia:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true}});
}

// --- Witness

TfrmWypadkiWDrodzeSwiadekEdit::TfrmWypadkiWDrodzeSwiadekEdit(int entityID, int userID, Connection &database,
                                                             QWidget *parent)
    : TWitnessEdit(database, userID, entityID,
                   {.objectName = "frmWypadkiWDrodzeSwiadekEdit",
                    .table = QStringLiteral("WYPADKI_WD_SWIADKOWIE"),
                    .foreignKey = caseColumn,
                    .flatCaption = QStringLiteral("Mieszkanie:"),
                    .clearCaption = QStringLiteral("Wyczyść dane świadka")},
                   parent)
{ }

// --- Card

TfrmWypadkiWDrodzePoszkodKartaEdit::TfrmWypadkiWDrodzePoszkodKartaEdit(Connection &database, int userID,
                                                                       QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiWDrodzePoszkodKartaEdit"));
    setWindowTitle(QStringLiteral("Karta wypadku w drodze do/z pracy"));
    SetTableName(QStringLiteral("WYPADKI_WD_KARTA"));
    SetForeignKeyName(caseColumn);
    FormBuilder form(this);
    form.Page("tsCzesc1", QStringLiteral("Część I - IIIa"));
    form.Group("gbPlatnik", QStringLiteral("I. DANE IDENTYFIKACYJNE PŁATNIKA SKŁADEK"));
    form.Add({.name = "cbCzyPlatnik",
              .column = "CZY_PLATNIK",
              .caption = QStringLiteral("Podmiot nie jest płatnikiem składek na ubezpieczenie rentowe/chorobowe"),
              .kind = FieldKind::Check});
    form.Group("gbPoszkodowany", QStringLiteral("II. DANE IDENTYFIKACYJNE POSZKODOWANEGO"), 2);
    form.Add({{.name = "cbUbezpieczenie",
               .column = "UBEZPIECZENIE",
               .caption = QStringLiteral("Tytuł ubezpieczenia:"),
               .kind = FieldKind::Choice,
               .choice = &ubezpieczenie},
              {.name = "edTytulUbezp", .column = "TYTUL_UBEZP"}});
    form.Group("gbWypadek", QStringLiteral("III. INFORMACJE O WYPADKU"), 2, {.stretch = 1});
    form.Add({{.name = "edGodzRozpoczPracy",
               .column = "GODZ_ROZPOCZ_PRACY",
               .caption = QStringLiteral("Miał rozpocząć pracę o godzinie:"),
               .filter = KeyFilter::NumericTime},
              {.name = "edGodzZakonczPracy",
               .column = "GODZ_ZAKONCZ_PRACY",
               .caption = QStringLiteral("Miał zakończyć pracę o godzinie:"),
               .filter = KeyFilter::NumericTime},
              {.name = "cbMiejsceWypadku",
               .column = "MIEJSCE_WYPADKU",
               .caption = QStringLiteral("Wypadek zdarzył się:"),
               .kind = FieldKind::Choice,
               .choice = &miejsceWypadku,
               .span = 2},
              {.name = "memOpis",
               .column = "OPIS",
               .caption = QStringLiteral("Szczegółowy opis okoliczności, miejsca i przyczyn wypadku:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true},
              {.name = "cbCzyPodjetoCzynn",
               .column = "CZY_PODJETO_CZYNN",
               .caption = QStringLiteral("Czy w sprawie wypadku były podjęte czynności przez odpowiednie organy:"),
               .kind = FieldKind::Choice,
               .choice = &czyPodjeto,
               .span = 2},
              {.name = "memOrgany", .column = "ORGANY", .kind = FieldKind::Memo, .span = 2}});

    form.Page("tsCzesc2", QStringLiteral("Część IIIb - IV"));
    form.Group("gbWypadekCd", QStringLiteral("III. INFORMACJE O WYPADKU cd."), 2, {.stretch = 1});
    form.Add({{.name = "dtpNiezdolnoscOd",
               .column = "NIEZDOLNOSC_OD",
               .caption = QStringLiteral("Wypadek spowodował niezdolność do pracy od:"),
               .kind = FieldKind::Date},
              {.name = "dtpNiezdolnoscDo",
               .column = "NIEZDOLNOSC_DO",
               .caption = QStringLiteral("Wypadek spowodował niezdolność do pracy do:"),
               .kind = FieldKind::Date},
              {.name = "cbCzyZgon",
               .column = "CZY_ZGON",
               .caption = QStringLiteral("Wypadek spowodował zgon:"),
               .kind = FieldKind::Choice,
               .choice = &czyZgon},
              {.name = "cbCzyJestWDrodze",
               .column = "CZY_JEST_W_DRODZE",
               .caption = QStringLiteral("Wypadek jest wypadkiem w drodze do pracy lub z pracy:"),
               .kind = FieldKind::Choice,
               .choice = &czyJest},
              {.name = "memUzasadnienieNieuznania",
               .column = "UZASADNIENIE_NIEUZNANIA",
               .caption = QStringLiteral("Uzasadnienie nieuznania wypadku za wypadek w drodze do pracy lub z pracy:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true}});
    form.Group("gbPozostale", QStringLiteral("IV POZOSTAŁE INFORMACJE"), 2, {.stretch = 1});
    form.Add({{.name = "dtpDataSporzadzenia",
               .column = "DATA_SPORZADZENIA",
               .caption = QStringLiteral("Kartę sporządzono w dniu:"),
               .kind = FieldKind::Date},
              {.name = "edMiejsceSporzadzenia",
               .column = "MIEJSCE_SPORZADZENIA",
               .caption = QStringLiteral("Miejsce sporządzenia karty:")},
              {.name = "edNazwaPodmiotu",
               .column = "NAZWA_PODMIOTU",
               .caption = QStringLiteral("Nazwa podmiotu zobowiązanego do sporządzenia karty:"),
               .span = 2},
              {.name = "edDaneSporzadzajacego",
               .column = "DANE_SPORZADZAJACEGO",
               .caption = QStringLiteral("Imię i nazwisko sporządzającego:"),
               .span = 2},
              {.name = "memPrzeszkody",
               .column = "PRZESZKODY",
               .caption = QStringLiteral("Przeszkody i trudności uniemożliwiające sporządzenie karty wypadku w "
                                         "wymaganym terminie 14 dni:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true}});
}

} // namespace Ochronix
