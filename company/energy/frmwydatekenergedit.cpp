#include "company/energy/frmwydatekenergedit.h"

#include "company/structure/frmstanowisko.h"
#include "core/messageservice.h"
#include "framework/columnbinding.h"
#include "framework/detailgrid.h"
#include "framework/formats.h"
#include "framework/formbuilder.h"
#include "framework/picker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace Ochronix {

namespace {

// The stored codes are the items' indexes; a stored value that is neither selects nothing.
const CodedChoice osoba{
    {{QStringLiteral("standardowy"), 0}, {QStringLiteral("obliczeniowy"), 1}}, 0, CodedChoice::OtherNone};
const CodedChoice plec{{{QStringLiteral("mężczyzna"), 0}, {QStringLiteral("kobieta"), 1}}, 0, CodedChoice::OtherNone};

const char captionCzasZmiany[] = "Czas trwania zmiany roboczej: ";
const char captionWzrost[] = "Wzrost [cm]";
const char captionMasa[] = "Masa [kg]";
const char captionWiek[] = "Wiek [lata]";
const char captionMetabolizm[] = "Metabolizm: ";
const char captionCzasTrwania[] = "Czas trwania czynności: ";

// The lines of the chronometry: the window's own fields edit them, the grid shows them.
const QList<DetailColumn> &chronometryColumns()
{
    static const QList<DetailColumn> columns{
        {.caption = QStringLiteral("Lp."), .kind = CellKind::RowNumber, .width = 40},
        {.field = QStringLiteral("CZYNNOSC"), .caption = QStringLiteral("Rodzaj wykonywanej czynności"), .width = 430},
        {.field = QStringLiteral("METABOLIZM"),
         .caption = QStringLiteral("Metabolizm [W/m2]"),
         .kind = CellKind::Spin,
         .width = 130},
        {.field = QStringLiteral("CZAS_TRWANIA"), .caption = QStringLiteral("Czas trwania [min]"), .width = 130},
        {.field = QStringLiteral("INDX_POZYCJA"),
         .caption = QStringLiteral("indexPozycjaCiala"),
         .kind = CellKind::Spin,
         .counts = false,
         .hidden = true},
        {.field = QStringLiteral("INDX_INTENSYWNOSC"),
         .caption = QStringLiteral("indexIntensywnoscPracy"),
         .kind = CellKind::Spin,
         .counts = false,
         .hidden = true},
        {.field = QStringLiteral("INDX_ZAANGAZOWANIE"),
         .caption = QStringLiteral("indexZaangazowanie"),
         .kind = CellKind::Spin,
         .counts = false,
         .hidden = true},
    };
    return columns;
}

// A list of unit rates as a drop-down list: an empty first entry for none, then each entry with
// its index as its code.
CodedChoice rateChoice(const QList<Energy::UnitRate> &rates)
{
    CodedChoice choice{{{QString(), QVariant()}}};
    for (int i = 0; i < rates.size(); ++i)
        choice.items.append({rates.at(i).name, i});
    return choice;
}

int chosenIndex(const QComboBox *combo)
{
    const QVariant code = Binding::save(combo);
    return code.isValid() ? code.toInt() : -1;
}

} // namespace

TfrmWydatekEnergEdit::TfrmWydatekEnergEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWydatekEnergEdit"));
    setWindowTitle(QStringLiteral("Wydatek energetyczny - edycja"));
    SetTableName(QStringLiteral("WYDATEK_ENERG"));
    RunGuarded([this] { m_rates = Energy::UnitRates::read(Database()); });
    m_postures = rateChoice(m_rates.postures);
    m_muscleGroups = rateChoice(m_rates.muscleGroups);
    PickerSpec stanowisko = TfrmStanowisko::Picker([this] { return ForeignKeyValue().toInt(); });
    stanowisko.shown = {{{}, QStringLiteral("edStanowisko")},
                        {QStringLiteral("Komórka organizacyjna:"), QStringLiteral("edKomorkaOrganizacyjna")}};
    stanowisko.chooseCaption = QStringLiteral("Wybierz stanowisko pracy");
    stanowisko.chooseHint = QStringLiteral("Wybierz stanowisko pracy z listy");
    stanowisko.clearHint = QStringLiteral("Wyczyść stanowisko pracy");
    stanowisko.gridColumns = 1;

    FormBuilder form(this);
    form.Group("gbObliczenieDla", QStringLiteral("Obliczenie dla:"), 2, {.row = 0, .column = 0});
    form.Add(rgOsoba,
             {.name = "rgOsoba",
              .column = "STANDARDOWA_OSOBA",
              .kind = FieldKind::Radio,
              .choice = &osoba,
              .buttonColumns = 1});
    form.Add(
        rgPlec,
        {.name = "rgPlec", .column = "PLEC_KOBIETA", .kind = FieldKind::Radio, .choice = &plec, .buttonColumns = 1});
    form.Add(edWzrost,
             {.name = "edWzrost",
              .column = "WZROST",
              .caption = QString::fromUtf8(captionWzrost),
              .filter = KeyFilter::NumericInteger,
              .width = 6});
    form.Add(edMasa,
             {.name = "edMasa",
              .column = "MASA_CIALA",
              .caption = QString::fromUtf8(captionMasa),
              .filter = KeyFilter::NumericInteger,
              .width = 6});
    form.Add(edWiek,
             {.name = "edWiek",
              .column = "WIEK",
              .caption = QString::fromUtf8(captionWiek),
              .filter = KeyFilter::NumericInteger,
              .width = 6});

    form.Group("gbStanowisko", {}, 1, {.row = 0, .column = 1});
    form.Add(pkStanowisko,
             {.name = "Stanowisko",
              .column = "ID_STANOWISKO",
              .caption = QStringLiteral("Stanowisko pracy:"),
              .kind = FieldKind::Picker,
              .picker = &stanowisko});
    edIdStanowisko = pkStanowisko->ValueField();
    edStanowisko = pkStanowisko->Shown(0);
    edKomorkaOrganizacyjna = pkStanowisko->Shown(1);
    btnWybierzStanowisko = pkStanowisko->ChooseButton();
    btnWyczyscStanowisko = pkStanowisko->ClearButton();

    // A line of buttons of the window's own under a group's fields.
    const auto buttons = [&form](std::initializer_list<std::pair<QPushButton **, FieldRow>> rows) {
        auto *panel = new QWidget;
        auto *line = new QHBoxLayout(panel);
        line->setContentsMargins(0, 0, 0, 0);
        for (const auto &[member, row] : rows)
            line->addWidget(*member = form.Make<QPushButton>(row, panel));
        line->addStretch();
        return panel;
    };

    form.Group("gbPozycjaChronometrazu", QStringLiteral("Pozycja chronometrażu"), 2,
               {.row = 1, .column = 0, .columnSpan = 2});
    form.Add(edCzynnosc,
             {.name = "edCzynnosc", .caption = QStringLiteral("Rodzaj wykonywanej czynności: "), .span = 2});
    edCzynnosc->setMaxLength(250);
    form.Add(cbZaangazowanie,
             {.name = "cbZaangazowanie",
              .caption = QStringLiteral("Zaangażowane w pracę grupy mięśni"),
              .kind = FieldKind::Choice,
              .choice = &m_muscleGroups,
              .span = 2});
    form.Add(cbPozycja,
             {.name = "cbPozycja",
              .caption = QStringLiteral("Pozycja ciała i intensywność pracy"),
              .kind = FieldKind::Choice,
              .choice = &m_postures,
              .span = 2});
    form.Add(edMetabolizm,
             {.name = "edMetabolizm",
              .caption = QString::fromUtf8(captionMetabolizm),
              .filter = KeyFilter::NumericInteger,
              .width = 8,
              .unit = QStringLiteral("W/m2")});
    edMetabolizm->setToolTip(QStringLiteral("Waty na metr kwadratowy"));
    form.Add(edCzasTrwania,
             {.name = "edCzasTrwania",
              .caption = QString::fromUtf8(captionCzasTrwania),
              .filter = KeyFilter::DecimalColumn,
              .width = 8,
              .unit = QStringLiteral("min")});
    form.AddWidget(
        buttons({{&btnDodaj, {.name = "btnDodaj", .caption = QStringLiteral("Dodaj"), .kind = FieldKind::Button}},
                 {&btnZmien, {.name = "btnZmien", .caption = QStringLiteral("Zmień"), .kind = FieldKind::Button}},
                 {&btnUsun, {.name = "btnUsun", .caption = QStringLiteral("Usuń"), .kind = FieldKind::Button}}}),
        {}, 2);

    form.Group("gbChronometraz", {}, 1, {.row = 2, .column = 0, .columnSpan = 2, .stretch = 1});
    gridChronometraz = new TDetailGrid(this, QStringLiteral("WYDATEK_E_CHRONOMETRAZ"),
                                       QStringLiteral("ID_WYDATEK_ENERG"), chronometryColumns());
    gridChronometraz->setObjectName(QStringLiteral("gridChronometraz"));
    gridChronometraz->SetPartCaption(QStringLiteral("Pozycje chronometrażu"));
    gridChronometraz->SetLineOrderColumn(QStringLiteral("KOLEJNOSC"));
    gridChronometraz->SetDeleteRemovesLine(true);
    gridChronometraz->SetEditable(false);
    form.AddWidget(gridChronometraz);
    form.AddWidget(
        buttons({{&btnGora, {.name = "btnGora", .caption = QStringLiteral("Góra"), .kind = FieldKind::Button}},
                 {&btnDol, {.name = "btnDol", .caption = QStringLiteral("Dół"), .kind = FieldKind::Button}}}));
    AddSavePart(gridChronometraz);

    form.Group("gbZmiana", {}, 2, {.row = 3, .column = 0, .columnSpan = 2});
    form.Add(edCzasZmiany,
             {.name = "edCzasZmiany",
              .column = "CZAS_ZMIANY",
              .caption = QString::fromUtf8(captionCzasZmiany),
              .width = 8,
              .unit = QStringLiteral("h")});
    lblCzasLaczny = new QLabel;
    lblCzasLaczny->setObjectName(QStringLiteral("lblCzasLaczny"));
    form.AddWidget(lblCzasLaczny);

    // The results, computed and never typed; saved as computed (extra fields).
    form.Group("gbWyniki", QStringLiteral("Wyniki"), 2, {.row = 4, .column = 0, .columnSpan = 2});
    const auto result = [&form](QLineEdit *&field, const char *name, const char *caption, const char *unit) {
        form.Add(field,
                 {.name = name,
                  .caption = QString::fromUtf8(caption),
                  .kind = FieldKind::Shown,
                  .width = 18,
                  .unit = QString::fromUtf8(unit)});
        field->setAlignment(Qt::AlignRight);
    };
    result(edMZero, "edMZero", "Podstawowa przemiana materii: ", "W/m2");
    result(edWNetto, "edWNetto", "Wydatek energetyczny netto: ", "J");
    result(edMNetto, "edMNetto", "Tempo metabolizmu bez przemiany podstawowej:", "W/m2");
    result(edU, "edU", "Niepewność rozszerzona dla k=2: ", "J");
    result(edUC, "edUC", "Niepewność rozszerzona dla k=2: ", "W/m2");
    result(edWBrutto, "edWBrutto", "Wydatek energetyczny brutto (z przemianą podstawową): ", "J");
    result(edMBrutto, "edMBrutto", "Całkowite tempo metabolizmu: ", "W/m2");
    form.Add(edCiezkoscPracy,
             {.name = "edCiezkoscPracy", .caption = QStringLiteral("Ciężkość pracy:"), .kind = FieldKind::Shown});
    edCiezkoscPracy->setToolTip(QStringLiteral(
        "Według wydatku energetycznego netto zmiany roboczej; mężczyźni: bardzo lekka do 300 kcal, lekka do 800 kcal, "
        "średnio ciężka do 1500 kcal, ciężka do 2000 kcal; kobiety: bardzo lekka do 200 kcal, lekka do 700 kcal, "
        "średnio ciężka do 1000 kcal, ciężka do 1200 kcal; powyżej: bardzo ciężka"));
    result(edMPrimBrut, "edMPrimBrut", "Całkowite tempo metabolizmu: ", "W");
    for (const char *column :
         {"M_ZERO", "M_NETTO", "M_BRUTTO", "U_C", "W_BRUTTO", "W_NETTO", "U", "M_PRIM_BRUT", "CIEZKOSC_PRACY"})
        AddExtraField(QLatin1String(column));

    connect(rgOsoba, &CodedRadioGroup::Changed, this, &TfrmWydatekEnergEdit::personChanged);
    connect(rgPlec, &CodedRadioGroup::Changed, this, &TfrmWydatekEnergEdit::personChanged);
    for (QLineEdit *field : {edWzrost, edMasa, edWiek, edCzasZmiany})
        connect(field, &QLineEdit::textChanged, this, &TfrmWydatekEnergEdit::Recompute);
    for (QComboBox *combo : {cbZaangazowanie, cbPozycja})
        connect(combo, &QComboBox::activated, this, &TfrmWydatekEnergEdit::proposeRate);
    connect(gridChronometraz, &TDetailGrid::Changed, this, &TfrmWydatekEnergEdit::Recompute);
    connect(gridChronometraz, &TDetailGrid::CurrentLineChanged, this, &TfrmWydatekEnergEdit::currentLineChanged);
    connect(btnDodaj, &QPushButton::clicked, this, &TfrmWydatekEnergEdit::btnDodajClick);
    connect(btnZmien, &QPushButton::clicked, this, &TfrmWydatekEnergEdit::btnZmienClick);
    connect(btnUsun, &QPushButton::clicked, this, &TfrmWydatekEnergEdit::btnUsunClick);
    connect(btnGora, &QPushButton::clicked, this, &TfrmWydatekEnergEdit::btnGoraClick);
    connect(btnDol, &QPushButton::clicked, this, &TfrmWydatekEnergEdit::btnDolClick);
    currentLineChanged(-1);
    personChanged();
}

// --- Person and results ------------------------------------------------------------------------

Energy::Person TfrmWydatekEnergEdit::person() const
{
    Energy::Person p;
    const QVariant kind = rgOsoba->Code();
    const QVariant sex = rgPlec->Code();
    p.kind = kind.isValid() && kind.toInt() == int(Energy::PersonKind::Described) ? Energy::PersonKind::Described
                                                                                  : Energy::PersonKind::Standard;
    p.sex = sex.isValid() && sex.toInt() == int(Energy::Sex::Woman) ? Energy::Sex::Woman : Energy::Sex::Man;
    p.heightCm = Energy::readNumber(edWzrost->text(), Energy::NumberKind::Whole).orZero();
    p.massKg = Energy::readNumber(edMasa->text(), Energy::NumberKind::Whole).orZero();
    p.ageYears = Energy::readNumber(edWiek->text(), Energy::NumberKind::Whole).orZero();
    return p;
}

void TfrmWydatekEnergEdit::personChanged()
{
    const Energy::Person p = person();
    const bool described = p.kind == Energy::PersonKind::Described;
    for (QLineEdit *field : {edWzrost, edMasa, edWiek}) {
        field->setEnabled(described);
        if (QLabel *label = Binding::labelFor(field))
            label->setEnabled(described);
    }
    const bool woman = p.sex == Energy::Sex::Woman;
    rgOsoba->Button(0)->setText(woman ? QStringLiteral("standardowa") : QStringLiteral("standardowy"));
    rgOsoba->Button(1)->setText(woman ? QStringLiteral("obliczeniowa") : QStringLiteral("obliczeniowy"));
    Recompute();
}

void TfrmWydatekEnergEdit::Recompute()
{
    using Energy::NumberKind;
    using State = Energy::TypedNumber::State;
    bool valid = true;
    for (QLineEdit *field : {edWzrost, edMasa, edWiek})
        valid = valid && Energy::readNumber(field->text(), NumberKind::Whole).state != State::Invalid;
    const Energy::TypedNumber shift = Energy::readNumber(edCzasZmiany->text(), NumberKind::Decimal);
    valid = valid && shift.state != State::Invalid;

    QList<Energy::Line> lines;
    for (int line = 0; line < gridChronometraz->LineCount(); ++line) {
        const QVariant rate = gridChronometraz->Value(line, QStringLiteral("METABOLIZM"));
        const Energy::TypedNumber minutes =
            Energy::readNumber(gridChronometraz->Text(line, QStringLiteral("CZAS_TRWANIA")), NumberKind::Decimal);
        lines.append({rate.isValid() ? std::optional<double>(rate.toDouble()) : std::nullopt, minutes.toOptional()});
    }
    m_results = Energy::compute(person(), shift.orZero(), lines);

    const double total = m_results.totalMinutes;
    const double hours = std::floor(total / 60);
    const double rest = total - hours * 60;
    QString summary = QStringLiteral("Czas łączny: ") + Format::numberText(total) + QStringLiteral("min (")
        + Format::numberText(hours) + QStringLiteral("h");
    if (rest > 0)
        summary += QStringLiteral(" i ") + Format::numberText(rest) + QStringLiteral("min");
    lblCzasLaczny->setText(summary + QLatin1Char(')'));

    const std::pair<QLineEdit *, double> shown[] = {{edMZero, m_results.m0},
                                                    {edMNetto, m_results.mNet},
                                                    {edMBrutto, m_results.mGross},
                                                    {edUC, m_results.uC},
                                                    {edMPrimBrut, m_results.totalRate},
                                                    {edWBrutto, m_results.wGross},
                                                    {edWNetto, m_results.wNet},
                                                    {edU, m_results.u}};
    for (const auto &[field, value] : shown)
        field->setText(valid ? Format::numberText(value) : QString());
    edCiezkoscPracy->setText(valid && m_results.grade ? Energy::gradeName(*m_results.grade) : QString());
}

bool TfrmWydatekEnergEdit::CheckInputs()
{
    using Energy::NumberKind;
    const std::pair<QLineEdit *, const char *> personFields[] = {
        {edWzrost, captionWzrost}, {edMasa, captionMasa}, {edWiek, captionWiek}};
    const auto refuse = [this](QLineEdit *field, const QString &message) {
        messages().warning(this, message);
        field->setFocus();
        field->selectAll();
        return false;
    };
    for (const auto &[field, caption] : personFields) {
        const QString problem = Energy::numberProblem(QString::fromUtf8(caption), field->text(), NumberKind::Whole);
        if (!problem.isEmpty())
            return refuse(field, problem);
    }
    if (person().kind == Energy::PersonKind::Described)
        for (const auto &[field, caption] : personFields)
            if (Energy::readNumber(field->text(), NumberKind::Whole).isEmpty())
                return refuse(field,
                              QStringLiteral("Dla osoby obliczeniowej podaj wzrost, masę i wiek "
                                             "(pole „%1” jest puste).")
                                  .arg(QString::fromUtf8(caption)));
    const QString problem =
        Energy::numberProblem(QString::fromUtf8(captionCzasZmiany), edCzasZmiany->text(), NumberKind::Decimal);
    if (!problem.isEmpty())
        return refuse(edCzasZmiany, problem);
    return true;
}

// --- Loading and saving ------------------------------------------------------------------------

void TfrmWydatekEnergEdit::NewRecord()
{
    if (m_defaultPosition != 0)
        pkStanowisko->SetValue(m_defaultPosition);
}

void TfrmWydatekEnergEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    gridChronometraz->Load(IndexID());
    gridChronometraz->SetCurrentLine(0);
    personChanged();
}

bool TfrmWydatekEnergEdit::ValidateForSave()
{
    if (!CheckInputs())
        return false;
    Recompute();
    return TfrmBaseEditWindow::ValidateForSave();
}

QVariant TfrmWydatekEnergEdit::GetExtraFieldValue(const QString &column)
{
    if (column == QLatin1String("CIEZKOSC_PRACY"))
        return m_results.grade ? QVariant(Energy::gradeName(*m_results.grade)) : QVariant();
    const std::pair<const char *, double> results[] = {
        {"M_ZERO", m_results.m0}, {"M_NETTO", m_results.mNet},         {"M_BRUTTO", m_results.mGross},
        {"U_C", m_results.uC},    {"W_BRUTTO", m_results.wGross},      {"W_NETTO", m_results.wNet},
        {"U", m_results.u},       {"M_PRIM_BRUT", m_results.totalRate}};
    for (const auto &[name, value] : results)
        if (column == QLatin1String(name))
            return value;
    return TfrmBaseEditWindow::GetExtraFieldValue(column);
}

// --- Chronometry lines -------------------------------------------------------------------------

TfrmWydatekEnergEdit::ChronometryLine TfrmWydatekEnergEdit::Line(int line) const
{
    const auto index = [this, line](const char *field) {
        const QVariant value = gridChronometraz->Value(line, QLatin1String(field));
        return value.isValid() ? value.toInt() : -1;
    };
    ChronometryLine l;
    l.activity = gridChronometraz->Text(line, QStringLiteral("CZYNNOSC"));
    l.rate = gridChronometraz->Value(line, QStringLiteral("METABOLIZM")).toInt();
    l.minutes =
        Energy::readNumber(gridChronometraz->Text(line, QStringLiteral("CZAS_TRWANIA")), Energy::NumberKind::Decimal)
            .orZero();
    l.posture = index("INDX_POZYCJA");
    l.intensity = index("INDX_INTENSYWNOSC");
    l.muscles = index("INDX_ZAANGAZOWANIE");
    return l;
}

void TfrmWydatekEnergEdit::setLine(int line, const ChronometryLine &values)
{
    gridChronometraz->SetValue(line, QStringLiteral("CZYNNOSC"), values.activity);
    gridChronometraz->SetValue(line, QStringLiteral("METABOLIZM"), values.rate);
    gridChronometraz->SetValue(line, QStringLiteral("CZAS_TRWANIA"), values.minutes);
    gridChronometraz->SetValue(line, QStringLiteral("INDX_POZYCJA"), values.posture);
    gridChronometraz->SetValue(line, QStringLiteral("INDX_INTENSYWNOSC"), values.intensity);
    gridChronometraz->SetValue(line, QStringLiteral("INDX_ZAANGAZOWANIE"), values.muscles);
}

void TfrmWydatekEnergEdit::proposeRate()
{
    edMetabolizm->setText(QString::number(m_rates.proposedRate(chosenIndex(cbPozycja), chosenIndex(cbZaangazowanie))));
}

bool TfrmWydatekEnergEdit::editorLine(ChronometryLine &line)
{
    using Energy::NumberKind;
    const auto refuse = [this](QLineEdit *field, const QString &message) {
        messages().warning(this, message);
        field->setFocus();
        return false;
    };
    const Energy::TypedNumber rate = Energy::readNumber(edMetabolizm->text(), NumberKind::Whole);
    const Energy::TypedNumber minutes = Energy::readNumber(edCzasTrwania->text(), NumberKind::Decimal);
    QString problem =
        Energy::numberProblem(QString::fromUtf8(captionMetabolizm), edMetabolizm->text(), NumberKind::Whole);
    if (!problem.isEmpty())
        return refuse(edMetabolizm, problem);
    if (rate.isEmpty())
        return refuse(edMetabolizm,
                      QStringLiteral("Podaj metabolizm czynności w W/m2 "
                                     "(albo wybierz pozycję ciała i grupy mięśni)."));
    if (rate.value > 10000)
        return refuse(edMetabolizm, QStringLiteral("Metabolizm czynności nie może przekraczać 10000 W/m2."));
    problem = Energy::numberProblem(QString::fromUtf8(captionCzasTrwania), edCzasTrwania->text(), NumberKind::Decimal);
    if (!problem.isEmpty())
        return refuse(edCzasTrwania, problem);
    if (minutes.isEmpty())
        return refuse(edCzasTrwania, QStringLiteral("Podaj czas trwania czynności w minutach."));
    if (minutes.value >= 10000000)
        return refuse(edCzasTrwania, QStringLiteral("Czas trwania czynności jest zbyt długi."));
    line.activity = edCzynnosc->text().trimmed();
    line.rate = int(rate.value);
    line.minutes = std::round(minutes.value * 100) / 100; // the column keeps two decimals
    line.posture = chosenIndex(cbPozycja);
    line.muscles = chosenIndex(cbZaangazowanie);
    return true;
}

void TfrmWydatekEnergEdit::clearEditor()
{
    edCzynnosc->clear();
    edMetabolizm->clear();
    edCzasTrwania->clear();
    cbPozycja->setCurrentIndex(0);
    cbZaangazowanie->setCurrentIndex(0);
}

void TfrmWydatekEnergEdit::btnDodajClick()
{
    if (edCzynnosc->text().trimmed().isEmpty() && edMetabolizm->text().trimmed().isEmpty()
        && edCzasTrwania->text().trimmed().isEmpty())
        return;
    ChronometryLine line;
    if (!editorLine(line))
        return;
    setLine(gridChronometraz->AddLine(), line);
    clearEditor();
    Recompute();
}

void TfrmWydatekEnergEdit::btnZmienClick()
{
    const int current = gridChronometraz->CurrentLine();
    if (current < 0)
        return;
    ChronometryLine line = Line(current);
    if (!editorLine(line))
        return;
    setLine(current, line);
    Recompute();
}

void TfrmWydatekEnergEdit::btnUsunClick()
{
    const int current = gridChronometraz->CurrentLine();
    if (current >= 0)
        gridChronometraz->DeleteLine(current);
}

void TfrmWydatekEnergEdit::btnGoraClick()
{
    const int current = gridChronometraz->CurrentLine();
    if (current > 0)
        gridChronometraz->MoveLine(current, current - 1);
}

void TfrmWydatekEnergEdit::btnDolClick()
{
    const int current = gridChronometraz->CurrentLine();
    if (current >= 0 && current + 1 < gridChronometraz->LineCount())
        gridChronometraz->MoveLine(current, current + 1);
}

void TfrmWydatekEnergEdit::currentLineChanged(int line)
{
    btnZmien->setEnabled(line >= 0);
    btnUsun->setEnabled(line >= 0);
    btnGora->setEnabled(line > 0);
    btnDol->setEnabled(line >= 0 && line + 1 < gridChronometraz->LineCount());
    if (line < 0)
        return;
    const ChronometryLine values = Line(line);
    edCzynnosc->setText(values.activity);
    edMetabolizm->setText(QString::number(values.rate));
    edCzasTrwania->setText(Format::numberText(values.minutes));
    cbPozycja->setCurrentIndex(std::max(0, m_postures.indexOf(values.posture < 0 ? QVariant() : values.posture)));
    cbZaangazowanie->setCurrentIndex(
        std::max(0, m_muscleGroups.indexOf(values.muscles < 0 ? QVariant() : values.muscles)));
}

} // namespace Ochronix
