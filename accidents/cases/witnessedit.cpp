#include "accidents/cases/witnessedit.h"
#include "accidents/cases/employeefill.h"

#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPushButton>

namespace Ochronix {

namespace {
// The witness field and the employee column it is filled from (fields a form lacks are skipped).
const EmployeeFields filled{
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

TWitnessEdit::TWitnessEdit(Connection &database, int userID, int entityID, const WitnessForm &witness, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QLatin1String(witness.objectName));
    setWindowTitle(QStringLiteral("Informacje zebrane od świadka - edycja"));
    SetTableName(witness.table);
    SetForeignKeyName(witness.foreignKey);
    FormBuilder form(this);
    form.Group("gbDaneSwiadka", QStringLiteral("Dane świadka"), 2);
    auto *btnWybierz = new QPushButton(QStringLiteral("Wybierz z listy pracowników"));
    btnWybierz->setObjectName(QStringLiteral("btnWybierzPracownika"));
    btnWybierz->setToolTip(QStringLiteral("Wybierz świadka z listy pracowników"));
    auto *btnWyczysc = new QPushButton(witness.clearCaption);
    btnWyczysc->setObjectName(QStringLiteral("btnWyczysc"));
    form.AddWidget(btnWybierz);
    form.AddWidget(btnWyczysc);
    QList<FieldRow> rows{{.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko:")},
                         {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:")},
                         {.name = "edImieOjca", .column = "IMIE_OJCA", .caption = QStringLiteral("Imię ojca:")}};
    if (witness.employment)
        rows << FieldRow{.name = "edPesel",
                         .column = "PESEL",
                         .caption = QStringLiteral("PESEL:"),
                         .filter = KeyFilter::NumericREGONPESEL};
    rows << FieldRow{.name = "edMiejsceUrodzenia",
                     .column = "MIEJSCE_URODZENIA",
                     .caption = QStringLiteral("Urodzony(a) w:")}
         << FieldRow{.name = "dtpDataUrodzenia",
                     .column = "DATA_URODZENIA",
                     .caption = witness.birthDateCaption,
                     .kind = FieldKind::Date};
    if (witness.employment)
        rows << FieldRow{.name = "edDowodOsobisty",
                         .column = "DOWOD_OSOBISTY",
                         .caption = QStringLiteral("Dowód osobisty:")}
             << FieldRow{.name = "edZatrudnienie",
                         .column = "ZATRUDNIENIE",
                         .caption = QStringLiteral("Zatrudniany w:")}
             << FieldRow{.name = "edStanowisko", .column = "STANOWISKO", .caption = QStringLiteral("na stanowisku:")};
    rows << FieldRow{.name = "edMiejsceZamieszkania",
                     .column = "MIEJSCE_ZAMIESZKANIA",
                     .caption = witness.residenceCaption}
         << FieldRow{.name = "edUlica", .column = "ULICA", .caption = QStringLiteral("Ulica:")}
         << FieldRow{.name = "edNrDomu", .column = "NR_DOMU", .caption = QStringLiteral("Numer:")}
         << FieldRow{.name = "edNrMieszkania", .column = "NR_MIESZKANIA", .caption = witness.flatCaption};
    for (const FieldRow &row : std::as_const(rows))
        form.Add(row);
    form.Group("gbInformacje", {}, 2, {.stretch = 1});
    form.Add({{.name = "memInformacje",
               .column = "INFORMACJE",
               .caption = QStringLiteral("Udziela informacji:"),
               .kind = FieldKind::Memo,
               .span = 2,
               .captionAbove = true},
              {.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")},
              {.name = "dtpData", .column = "DATA", .caption = QStringLiteral("Data:"), .kind = FieldKind::Date}});
    connect(btnWybierz, &QPushButton::clicked, this, &TWitnessEdit::WybierzPracownika);
    connect(btnWyczysc, &QPushButton::clicked, this, &TWitnessEdit::WyczyscDane);
}

void TWitnessEdit::WyczyscDane()
{
    EmployeeFill::clear(this, filled);
}

void TWitnessEdit::FillFromEmployee(const std::function<QVariant(const QString &column)> &value)
{
    EmployeeFill::fill(this, filled, value);
}

void TWitnessEdit::WybierzPracownika()
{
    EmployeeFill::choose(*this, m_entityID, filled);
}

} // namespace Ochronix
