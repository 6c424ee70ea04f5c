#include "accidents/commuting/frmwypadkiwdrodzeedit.h"
#include "accidents/cases/casepages.h"
#include "accidents/cases/employeefill.h"
#include "accidents/commuting/commutingeditors.h"

#include "core/messageservice.h"
#include "framework/editortabs.h"
#include "framework/formbuilder.h"

#include <QPushButton>
#include <QTabWidget>

namespace Ochronix {

namespace {
const EmployeeFields reporter{{"edZglosilImie", "IMIE"},
                              {"edZglosilNazwisko", "NAZWISKO"},
                              {"edZglosilNumer", "NUMER_DOMU_ZAMELD"},
                              {"edZglosilUlica", "ULICA_ZAMELD"},
                              {"edZglosilMieszkanie", "NUMER_MIESZK_ZAMELD"},
                              {"edZglosilMiejsceZam", "MIEJSCOWOSC_ZAMELD"}};
const EmployeeFields conductor{{"edImieProwadz", "IMIE"}, {"edNazwiskoProwadz", "NAZWISKO"}};
} // namespace

TfrmWypadkiWDrodzeEdit::TfrmWypadkiWDrodzeEdit(int entityID, int userID, Connection &database, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWypadkiWDrodzeEdit"));
    setWindowTitle(QStringLiteral("Wypadki w drodze - edycja"));
    SetTableName(QStringLiteral("WYPADKI_W_DRODZE"));
    SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
    SetForeignKeyValue(entityID);
    FormBuilder form(this);

    form.Page("tsZgloszenie", QStringLiteral("Zgłoszenie wypadku w drodze"));
    form.Group("gbWypadek", {}, 2);
    form.Add({{.name = "dtpDataZajscia",
               .column = "DATA_ZAJSCIA",
               .caption = QStringLiteral("Data zajścia wypadku:"),
               .kind = FieldKind::Date},
              {.name = "edGodzinaWypadku",
               .column = "GODZINA_WYPADKU",
               .caption = QStringLiteral("Godzina wypadku:"),
               .filter = KeyFilter::NumericTime},
              {.name = "cbRodzajWypadku",
               .column = "RODZAJ_WYPADKU",
               .caption = QStringLiteral("Rodzaj wypadku:"),
               .kind = FieldKind::FixedList,
               .items = {QString(), QStringLiteral("W drodze do pracy"), QStringLiteral("W drodze z pracy")}},
              {.name = "edNrAktDochodzenia",
               .column = "NR_AKT_DOCHODZENIA",
               .caption = QStringLiteral("Nr akt. dochodzenia:")},
              {.name = "memOpisOkolicznosci",
               .column = "OPIS",
               .caption = QStringLiteral("Opis okoliczności wypadku:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true}});
    form.Group("gbZglosil", QStringLiteral("Wypadek zgłosił"), 2);
    auto *btnWybierzZglaszajacego = form.Add<QPushButton>({.name = "btnWybierzZglaszajacego",
                                                           .caption = QStringLiteral("Wybierz z listy pracowników"),
                                                           .kind = FieldKind::Button});
    btnWybierzZglaszajacego->setToolTip(QStringLiteral("Wybierz zgłaszającego z listy pracowników"));
    auto *btnWyczyscZglaszajacego = form.Add<QPushButton>({.name = "btnWyczyscZglaszajacego",
                                                           .caption = QStringLiteral("Wyczyść dane zgłaszającego"),
                                                           .kind = FieldKind::Button});
    form.Add({{.name = "edZglosilNazwisko", .column = "ZGLOSIL_NAZWISKO", .caption = QStringLiteral("Nazwisko:")},
              {.name = "edZglosilImie", .column = "ZGLOSIL_IMIE", .caption = QStringLiteral("Imię:")},
              {.name = "edZglosilUlica", .column = "ZGLOSIL_ULICA", .caption = QStringLiteral("Ulica:")},
              {.name = "edZglosilNumer", .column = "ZGLOSIL_NUMER", .caption = QStringLiteral("Numer:")},
              {.name = "edZglosilMieszkanie", .column = "ZGLOSIL_MIESZKANIE", .caption = QStringLiteral("Mieszkania:")},
              {.name = "edZglosilMiejsceZam",
               .column = "ZLOSIL_MIEJSCE_ZAM",
               .caption = QStringLiteral("Miejsce zamieszkania:")},
              {.name = "dtpDataZgloszenia",
               .column = "DATA_ZGLOSZENIA",
               .caption = QStringLiteral("Data zgłoszenia:"),
               .kind = FieldKind::Date},
              {.name = "cbZgloszenie",
               .column = "ZGLOSZENIE",
               .caption = QStringLiteral("Zgłoszenie wypadku do:"),
               .kind = FieldKind::List,
               .items = {QString(), QStringLiteral("Działu BHP"), QStringLiteral("Działu Kadr")}}});
    form.Group("gbProwadzacy", QStringLiteral("Prowadzący postępowanie powypadkowe"), 2);
    auto *btnWybierzProwadzacego = form.Add<QPushButton>({.name = "btnWybierzProwadzacego",
                                                          .caption = QStringLiteral("Wybierz z listy pracowników"),
                                                          .kind = FieldKind::Button});
    btnWybierzProwadzacego->setToolTip(QStringLiteral("Wybierz prowadzącego postępowanie z listy pracowników"));
    auto *btnWyczyscProwadzacego = form.Add<QPushButton>({.name = "btnWyczyscProwadzacego",
                                                          .caption = QStringLiteral("Wyczyść dane prowadzącego"),
                                                          .kind = FieldKind::Button});
    form.Add({{.name = "edNazwiskoProwadz", .column = "NAZWISKO_PROWADZ", .caption = QStringLiteral("Nazwisko:")},
              {.name = "edImieProwadz", .column = "IMIE_PROWADZ", .caption = QStringLiteral("Imię:")}});

    form.Page("tsPoszkodowany", QStringLiteral("Poszkodowany"));
    form.Group("gbPoszkodowany", {}, 1, {.stretch = 1});
    frmPoszkodowany = new TfrmWypadkiWDrodzePoszkodEdit(entityID, userID, database);
    frmPoszkodowany->EmbedIn(CasePages::Host(form, "pnlPoszkodowany"));
    form.Group("gbWyjasnienia", {}, 1, {.stretch = 1});
    frmWyjasnienia = new TfrmWypadkiWDrodzePoszkodWyjasnEdit(database, userID);
    frmWyjasnienia->EmbedIn(CasePages::Host(form, "pnlWyjasnienia"));

    form.Page("tsSwiadkowie", QStringLiteral("Informacje od świadków"));
    form.Group("gbSwiadkowie", {}, 1, {.stretch = 1});
    swiadkowie =
        new TSwiadkowieTabs(this, QStringLiteral("WYPADKI_WD_SWIADKOWIE"), QStringLiteral("ID_WYPADKI_W_DRODZE"),
                            [this, entityID](QWidget *page) -> TWitnessEdit * {
                                return new TfrmWypadkiWDrodzeSwiadekEdit(entityID, UserID(), Database(), page);
                            });
    form.AddWidget(swiadkowie);

    form.Page("tsKarta", QStringLiteral("Karta wypadku"));
    form.Group("gbKarta", {}, 1, {.stretch = 1});
    frmKarta = new TfrmWypadkiWDrodzePoszkodKartaEdit(database, userID);
    frmKarta->EmbedIn(CasePages::Host(form, "pnlKarta"));

    SetPageNavigation();

    // The parts of the save, in the order they are written.
    AddSavePart(frmKarta);
    AddSavePart(frmPoszkodowany);
    AddSavePart(frmWyjasnienia);
    AddSavePart(swiadkowie);

    connect(btnWybierzZglaszajacego, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { WybierzZglaszajacego(); }); });
    connect(btnWyczyscZglaszajacego, &QPushButton::clicked, this, &TfrmWypadkiWDrodzeEdit::WyczyscZglaszajacego);
    connect(btnWybierzProwadzacego, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { WybierzProwadzacego(); }); });
    connect(btnWyczyscProwadzacego, &QPushButton::clicked, this, &TfrmWypadkiWDrodzeEdit::WyczyscProwadzacego);
}

void TfrmWypadkiWDrodzeEdit::WybierzZglaszajacego()
{
    EmployeeFill::choose(*this, m_entityID, reporter);
}

void TfrmWypadkiWDrodzeEdit::WyczyscZglaszajacego()
{
    EmployeeFill::clear(this, reporter);
}

void TfrmWypadkiWDrodzeEdit::WybierzProwadzacego()
{
    EmployeeFill::choose(*this, m_entityID, conductor);
}

void TfrmWypadkiWDrodzeEdit::WyczyscProwadzacego()
{
    EmployeeFill::clear(this, conductor);
}

void TfrmWypadkiWDrodzeEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    const QVariant parent = IndexID() == 0 ? QVariant() : QVariant(IndexID());
    frmKarta->BindToParent(parent);
    frmPoszkodowany->BindToParent(parent);
    frmWyjasnienia->BindToParent(parent);
    swiadkowie->Load(IndexID());
    if (PageControl()->count() > 0)
        PageControl()->setCurrentIndex(0);
}

bool TfrmWypadkiWDrodzeEdit::Accept()
{
    if (!requiredFilled(*frmPoszkodowany)) {
        messages().information(this,
                               QStringLiteral("Nie jest podany poszkodowany w wypadku. Musisz uzupełnić dane "
                                              "poszkodowanego."),
                               QStringLiteral("Wypełnianie danych"));
        return false;
    }
    return TfrmBaseEditWindow::Accept();
}

} // namespace Ochronix
