#include "accidents/cases/frmwypadkiprzypracyswiadekedit.h"

#include "core/messageservice.h"
#include "framework/choosers.h"
#include "framework/columnbinding.h"
#include "framework/formbuilder.h"
#include "framework/frmbasegridwindow.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace Ochronix {

namespace {
// The witness field and the employee column it is filled from.
struct Filled
{
    const char *field;
    const char *employeeColumn;
};
const Filled filled[] = {
    {"edImie", "IMIE"},
    {"edNazwisko", "NAZWISKO"},
    {"edPesel", "PESEL"},
    {"edImieOjca", "IMIE_OJCA"},
    {"edMiejsceUrodzenia", "MIEJSCE_URODZENIA"},
    {"edDowodOsobisty", "DOWOD_OSOBISTY"},
    {"dtpDataUrodzenia", "DATA_URODZENIA"},
    {"edUlica", "ULICA_ZAMELD"},
    {"edNrDomu", "NUMER_DOMU_ZAMELD"},
    {"edNrMieszkania", "NUMER_MIESZK_ZAMELD"},
    {"edZatrudnienie", "PG_NAZWA"},
    {"edStanowisko", "NAZWA"},
    {"edMiejsceZamieszkania", "MIEJSCOWOSC_ZAMELD"},
};
} // namespace

TfrmWypadkiPrzyPracySwiadekEdit::TfrmWypadkiPrzyPracySwiadekEdit(Connection &database, int userID, int entityID,
                                                                 QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmWypadkiPrzyPracySwiadekEdit"));
    setWindowTitle(QStringLiteral("Informacje zebrane od świadka - edycja"));
    SetTableName(QStringLiteral("WYPADKI_PP_SWIADKOWIE"));
    SetForeignKeyName(QStringLiteral("ID_WYPADKI_PRZY_PRACY"));
    FormBuilder form(this);
    form.Group("gbDaneSwiadka", QStringLiteral("Dane świadka"), 2);
    auto *btnWybierz = new QPushButton(QStringLiteral("Wybierz z listy pracowników"));
    btnWybierz->setObjectName(QStringLiteral("btnWybierzPracownika"));
    auto *btnWyczysc = new QPushButton(QStringLiteral("Wyczyść"));
    btnWyczysc->setObjectName(QStringLiteral("btnWyczysc"));
    form.AddWidget(btnWybierz);
    form.AddWidget(btnWyczysc);
    form.Add(
        {{.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko:")},
         {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:")},
         {.name = "edImieOjca", .column = "IMIE_OJCA", .caption = QStringLiteral("Imię ojca:")},
         {.name = "edPesel",
          .column = "PESEL",
          .caption = QStringLiteral("PESEL:"),
          .filter = KeyFilter::NumericREGONPESEL},
         {.name = "edMiejsceUrodzenia", .column = "MIEJSCE_URODZENIA", .caption = QStringLiteral("Urodzony(a) w:")},
         {.name = "dtpDataUrodzenia",
          .column = "DATA_URODZENIA",
          .caption = QStringLiteral("dnia:"),
          .kind = FieldKind::Date},
         {.name = "edDowodOsobisty", .column = "DOWOD_OSOBISTY", .caption = QStringLiteral("Dowód osobisty:")},
         {.name = "edZatrudnienie", .column = "ZATRUDNIENIE", .caption = QStringLiteral("Zatrudniany w:")},
         {.name = "edStanowisko", .column = "STANOWISKO", .caption = QStringLiteral("na stanowisku:")},
         {.name = "edMiejsceZamieszkania",
          .column = "MIEJSCE_ZAMIESZKANIA",
          .caption = QStringLiteral("Zamieszkały(a):")},
         {.name = "edUlica", .column = "ULICA", .caption = QStringLiteral("Ulica:")},
         {.name = "edNrDomu", .column = "NR_DOMU", .caption = QStringLiteral("Numer:")},
         {.name = "edNrMieszkania", .column = "NR_MIESZKANIA", .caption = QStringLiteral("Mieszkania:")}});
    form.Group("gbInformacje", {}, 2, {.stretch = 1});
    form.Add({{.name = "memInformacje",
               .column = "INFORMACJE",
               .caption = QStringLiteral("Udziela informacji:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true},
              {.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")},
              {.name = "dtpData", .column = "DATA", .caption = QStringLiteral("Data:"), .kind = FieldKind::Date}});
    connect(btnWybierz, &QPushButton::clicked, this, &TfrmWypadkiPrzyPracySwiadekEdit::WybierzPracownika);
    connect(btnWyczysc, &QPushButton::clicked, this, &TfrmWypadkiPrzyPracySwiadekEdit::WyczyscDane);
}

void TfrmWypadkiPrzyPracySwiadekEdit::WyczyscDane()
{
    for (const Filled &f : filled)
        Binding::clear(findChild<QWidget *>(QLatin1String(f.field)));
}

void TfrmWypadkiPrzyPracySwiadekEdit::FillFromEmployee(const std::function<QVariant(const QString &column)> &value)
{
    WyczyscDane();
    for (const Filled &f : filled) {
        const QVariant v = value(QLatin1String(f.employeeColumn));
        QWidget *field = findChild<QWidget *>(QLatin1String(f.field));
        if (v.isValid() && !v.isNull())
            Binding::load(field, v, Columns().column(Binding::columnOf(field)));
    }
}

void TfrmWypadkiPrzyPracySwiadekEdit::WybierzPracownika()
{
    const std::unique_ptr<TfrmBaseGridWindow> list = Choosers::chooseRow(
        QStringLiteral("frmPracownik"), *this, m_entityID, QStringLiteral("Lista pracowników nie jest dostępna."));
    if (!list)
        return;
    FillFromEmployee([&](const QString &column) { return list->CurrentValue(column); });
}

} // namespace Ochronix
