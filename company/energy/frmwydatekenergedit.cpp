#include "company/energy/frmwydatekenergedit.h"

#include "company/structure/frmstanowisko.h"
#include "core/connection.h"
#include "core/messageservice.h"
#include "framework/choosingfield.h"
#include "framework/columnbinding.h"
#include "framework/formats.h"
#include "framework/inputfilters.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace Ochronix {

namespace {

// The grid's columns; the last four are technical and hidden.
enum Column {
    ColLp,
    ColCzynnosc,
    ColMetabolizm,
    ColCzasTrwania,
    ColKey,
    ColPozycja,
    ColIntensywnosc,
    ColZaangazowanie
};

const char captionCzasZmiany[] = "Czas trwania zmiany roboczej: ";
const char captionWzrost[] = "Wzrost [cm]";
const char captionMasa[] = "Masa [kg]";
const char captionWiek[] = "Wiek [lata]";
const char captionMetabolizm[] = "Metabolizm: ";
const char captionCzasTrwania[] = "Czas trwania czynności: ";

QLineEdit *resultField(const char *name)
{
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QWidget *withUnit(QWidget *field, const QString &unit)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(new QLabel(unit, row));
    return row;
}

void checkOnly(QButtonGroup *group, int id)
{
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(group->id(button) == id);
    group->setExclusive(true);
}

} // namespace

TfrmWydatekEnergEdit::TfrmWydatekEnergEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWydatekEnergEdit"));
    setWindowTitle(QStringLiteral("Wydatek energetyczny - edycja"));
    SetTableName(QStringLiteral("WYDATEK_ENERG"));
    RunGuarded([this] { m_rates = Energy::UnitRates::read(Database()); });

    auto *top = new QHBoxLayout;
    top->addWidget(createPersonGroup());
    top->addWidget(createPositionGroup(), 1);
    auto *shift = new QHBoxLayout;
    edCzasZmiany = Binding::create<QLineEdit>(Contents(), "edCzasZmiany", "CZAS_ZMIANY");
    attachKeyFilter(edCzasZmiany, KeyFilter::DecimalColumn);
    edCzasZmiany->setMaximumWidth(80);
    lblCzasLaczny = new QLabel(Contents());
    lblCzasLaczny->setObjectName(QStringLiteral("lblCzasLaczny"));
    shift->addWidget(new QLabel(QString::fromUtf8(captionCzasZmiany)));
    shift->addWidget(edCzasZmiany);
    shift->addWidget(new QLabel(QStringLiteral(" h")));
    shift->addSpacing(24);
    shift->addWidget(lblCzasLaczny, 1);

    auto *layout = new QVBoxLayout(Contents());
    layout->addLayout(top);
    layout->addWidget(createLineEditor());
    layout->addWidget(createGrid(), 1);
    layout->addLayout(shift);
    layout->addWidget(createResults());

    for (const char *column : {"STANDARDOWA_OSOBA", "PLEC_KOBIETA", "M_ZERO", "M_NETTO", "M_BRUTTO", "U_C", "W_BRUTTO",
                               "W_NETTO", "U", "M_PRIM_BRUT", "CIEZKOSC_PRACY"})
        AddExtraField(QLatin1String(column));

    for (QLineEdit *field : {edWzrost, edMasa, edWiek, edCzasZmiany})
        connect(field, &QLineEdit::textChanged, this, &TfrmWydatekEnergEdit::Recompute);
    connect(m_personKind, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            personKindChanged();
    });
    connect(m_sex, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            sexChanged();
    });
    resize(900, 760);
}

QGroupBox *TfrmWydatekEnergEdit::createPersonGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Obliczenie dla:"), Contents());
    group->setObjectName(QStringLiteral("gbObliczenieDla"));
    rbStandardowa = new QRadioButton(QStringLiteral("standardowy"), group);
    rbStandardowa->setObjectName(QStringLiteral("rbStandardowa"));
    rbObliczeniowa = new QRadioButton(QStringLiteral("obliczeniowy"), group);
    rbObliczeniowa->setObjectName(QStringLiteral("rbObliczeniowa"));
    rbMezczyzna = new QRadioButton(QStringLiteral("mężczyzna"), group);
    rbMezczyzna->setObjectName(QStringLiteral("rbMezczyzna"));
    rbKobieta = new QRadioButton(QStringLiteral("kobieta"), group);
    rbKobieta->setObjectName(QStringLiteral("rbKobieta"));
    // The ids are the stored codes.
    m_personKind = new QButtonGroup(group);
    m_personKind->addButton(rbStandardowa, int(Energy::PersonKind::Standard));
    m_personKind->addButton(rbObliczeniowa, int(Energy::PersonKind::Described));
    m_sex = new QButtonGroup(group);
    m_sex->addButton(rbMezczyzna, int(Energy::Sex::Man));
    m_sex->addButton(rbKobieta, int(Energy::Sex::Woman));

    edWzrost = Binding::create<QLineEdit>(group, "edWzrost", "WZROST");
    edMasa = Binding::create<QLineEdit>(group, "edMasa", "MASA_CIALA");
    edWiek = Binding::create<QLineEdit>(group, "edWiek", "WIEK");
    auto *grid = new QGridLayout(group);
    grid->addWidget(rbStandardowa, 0, 0);
    grid->addWidget(rbObliczeniowa, 1, 0);
    grid->addWidget(rbMezczyzna, 0, 1);
    grid->addWidget(rbKobieta, 1, 1);
    int row = 2;
    for (const auto &[field, caption] :
         {std::pair{edWzrost, captionWzrost}, std::pair{edMasa, captionMasa}, std::pair{edWiek, captionWiek}}) {
        attachKeyFilter(field, KeyFilter::NumericInteger);
        field->setMaximumWidth(80);
        auto *label = new QLabel(QString::fromUtf8(caption), group);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
        m_personFields << field << label;
    }
    return group;
}

QGroupBox *TfrmWydatekEnergEdit::createPositionGroup()
{
    auto *group = new QGroupBox(Contents());
    group->setObjectName(QStringLiteral("gbStanowisko"));
    edIdStanowisko = Binding::create<QLineEdit>(group, "edIdStanowisko", "ID_STANOWISKO");
    edIdStanowisko->setReadOnly(true);
    edIdStanowisko->hide();
    edStanowisko = new QLineEdit(group);
    edStanowisko->setObjectName(QStringLiteral("edStanowisko"));
    edStanowisko->setReadOnly(true);
    edKomorkaOrganizacyjna = new QLineEdit(group);
    edKomorkaOrganizacyjna->setObjectName(QStringLiteral("edKomorkaOrganizacyjna"));
    edKomorkaOrganizacyjna->setReadOnly(true);
    btnWybierzStanowisko = new QPushButton(QStringLiteral("Wybierz stanowisko pracy"), group);
    btnWybierzStanowisko->setObjectName(QStringLiteral("btnWybierzStanowisko"));
    btnWybierzStanowisko->setToolTip(QStringLiteral("Wybierz stanowisko pracy z listy"));
    btnWyczyscStanowisko = new QPushButton(QStringLiteral("Wyczyść"), group);
    btnWyczyscStanowisko->setObjectName(QStringLiteral("btnWyczyscStanowisko"));
    btnWyczyscStanowisko->setToolTip(QStringLiteral("Wyczyść stanowisko pracy"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnWybierzStanowisko);
    buttons->addWidget(btnWyczyscStanowisko);
    buttons->addStretch();
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Stanowisko pracy:"), edStanowisko);
    form->addRow(QStringLiteral("Komórka organizacyjna:"), edKomorkaOrganizacyjna);
    form->addRow(buttons);

    m_position = new ChoosingField(edIdStanowisko, {edStanowisko, edKomorkaOrganizacyjna}, this);
    m_position->SetLookup(ChoosingField::QueryLookup(
        Database(),
        QStringLiteral("SELECT NAZWA, KOMORKA_ORGANIZACYJNA FROM STANOWISKO WHERE ID_STANOWISKO = :ID_STANOWISKO"),
        "ID_STANOWISKO"));
    m_position->SetChooser([this](QWidget *parent) -> TfrmBaseGridWindow * {
        return new TfrmStanowisko(Database(), UserID(), ForeignKeyValue().toInt(), TModeType::mtSelected, parent);
    });
    m_position->SetButtons(btnWybierzStanowisko, btnWyczyscStanowisko);
    return group;
}

QGroupBox *TfrmWydatekEnergEdit::createLineEditor()
{
    auto *group = new QGroupBox(QStringLiteral("Pozycja chronometrażu"), Contents());
    group->setObjectName(QStringLiteral("gbPozycjaChronometrazu"));
    edCzynnosc = new QLineEdit(group);
    edCzynnosc->setObjectName(QStringLiteral("edCzynnosc"));
    edCzynnosc->setMaxLength(250);
    cbZaangazowanie = new QComboBox(group);
    cbZaangazowanie->setObjectName(QStringLiteral("cbZaangazowanie"));
    cbPozycja = new QComboBox(group);
    cbPozycja->setObjectName(QStringLiteral("cbPozycja"));
    // The first entry (empty) is "none"; each entry carries its index in its table.
    for (const auto &[combo, rates] :
         {std::pair{cbZaangazowanie, &m_rates.muscleGroups}, std::pair{cbPozycja, &m_rates.postures}}) {
        combo->addItem(QString(), -1);
        for (int i = 0; i < rates->size(); ++i)
            combo->addItem(rates->at(i).name, i);
        combo->setMinimumContentsLength(40);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        connect(combo, &QComboBox::activated, this, &TfrmWydatekEnergEdit::proposeRate);
    }
    edMetabolizm = new QLineEdit(group);
    edMetabolizm->setObjectName(QStringLiteral("edMetabolizm"));
    edMetabolizm->setToolTip(QStringLiteral("Waty na metr kwadratowy"));
    attachKeyFilter(edMetabolizm, KeyFilter::NumericInteger);
    edCzasTrwania = new QLineEdit(group);
    edCzasTrwania->setObjectName(QStringLiteral("edCzasTrwania"));
    attachKeyFilter(edCzasTrwania, KeyFilter::DecimalColumn);
    btnDodaj = new QPushButton(QStringLiteral("Dodaj"), group);
    btnDodaj->setObjectName(QStringLiteral("btnDodaj"));
    btnZmien = new QPushButton(QStringLiteral("Zmień"), group);
    btnZmien->setObjectName(QStringLiteral("btnZmien"));
    btnUsun = new QPushButton(QStringLiteral("Usuń"), group);
    btnUsun->setObjectName(QStringLiteral("btnUsun"));
    connect(btnDodaj, &QPushButton::clicked, this, &TfrmWydatekEnergEdit::btnDodajClick);
    connect(btnZmien, &QPushButton::clicked, this, &TfrmWydatekEnergEdit::btnZmienClick);
    connect(btnUsun, &QPushButton::clicked, this, &TfrmWydatekEnergEdit::btnUsunClick);

    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Rodzaj wykonywanej czynności: "), edCzynnosc);
    form->addRow(QStringLiteral("Zaangażowane w pracę grupy mięśni"), cbZaangazowanie);
    form->addRow(QStringLiteral("Pozycja ciała i intensywność pracy"), cbPozycja);
    auto *values = new QHBoxLayout;
    values->addWidget(withUnit(edMetabolizm, QStringLiteral("W/m2")));
    values->addSpacing(16);
    values->addWidget(new QLabel(QString::fromUtf8(captionCzasTrwania), group));
    values->addWidget(withUnit(edCzasTrwania, QStringLiteral("min")));
    values->addStretch();
    values->addWidget(btnDodaj);
    values->addWidget(btnZmien);
    values->addWidget(btnUsun);
    form->addRow(QString::fromUtf8(captionMetabolizm), values);
    return group;
}

QWidget *TfrmWydatekEnergEdit::createGrid()
{
    auto *panel = new QWidget(Contents());
    gridChronometraz = new QTableWidget(0, 8, panel);
    gridChronometraz->setObjectName(QStringLiteral("gridChronometraz"));
    gridChronometraz->setHorizontalHeaderLabels(
        {QStringLiteral("Lp."), QStringLiteral("Rodzaj wykonywanej czynności"), QStringLiteral("Metabolizm [W/m2]"),
         QStringLiteral("Czas trwania [min]"), QStringLiteral("ID_WYDATEK_E_CHRONOMETRAZ"),
         QStringLiteral("indexPozycjaCiala"), QStringLiteral("indexIntensywnoscPracy"),
         QStringLiteral("indexZaangazowanie")});
    for (int c = ColKey; c <= ColZaangazowanie; ++c)
        gridChronometraz->setColumnHidden(c, true);
    gridChronometraz->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridChronometraz->setSelectionMode(QAbstractItemView::SingleSelection);
    gridChronometraz->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridChronometraz->verticalHeader()->hide();
    gridChronometraz->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    gridChronometraz->horizontalHeader()->setStretchLastSection(false);
    gridChronometraz->setColumnWidth(ColLp, 40);
    gridChronometraz->setColumnWidth(ColCzynnosc, 460);
    gridChronometraz->setColumnWidth(ColMetabolizm, 130);
    gridChronometraz->setColumnWidth(ColCzasTrwania, 130);
    gridChronometraz->setMinimumHeight(160);
    connect(gridChronometraz, &QTableWidget::itemSelectionChanged, this, &TfrmWydatekEnergEdit::currentLineChanged);

    btnGora = new QPushButton(QStringLiteral("Góra"), panel);
    btnGora->setObjectName(QStringLiteral("btnGora"));
    btnDol = new QPushButton(QStringLiteral("Dół"), panel);
    btnDol->setObjectName(QStringLiteral("btnDol"));
    connect(btnGora, &QPushButton::clicked, this, &TfrmWydatekEnergEdit::btnGoraClick);
    connect(btnDol, &QPushButton::clicked, this, &TfrmWydatekEnergEdit::btnDolClick);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnGora);
    buttons->addWidget(btnDol);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gridChronometraz, 1);
    layout->addLayout(buttons);
    currentLineChanged();
    return panel;
}

QGroupBox *TfrmWydatekEnergEdit::createResults()
{
    auto *group = new QGroupBox(QStringLiteral("Wyniki"), Contents());
    group->setObjectName(QStringLiteral("gbWyniki"));
    edMZero = resultField("edMZero");
    edMNetto = resultField("edMNetto");
    edMBrutto = resultField("edMBrutto");
    edUC = resultField("edUC");
    edMPrimBrut = resultField("edMPrimBrut");
    edWBrutto = resultField("edWBrutto");
    edWNetto = resultField("edWNetto");
    edU = resultField("edU");
    edCiezkoscPracy = resultField("edCiezkoscPracy");
    edCiezkoscPracy->setAlignment(Qt::AlignLeft);
    edCiezkoscPracy->setToolTip(QStringLiteral(
        "Według wydatku energetycznego netto zmiany roboczej; mężczyźni: bardzo lekka do 300 kcal, lekka do 800 kcal, "
        "średnio ciężka do 1500 kcal, ciężka do 2000 kcal; kobiety: bardzo lekka do 200 kcal, lekka do 700 kcal, "
        "średnio ciężka do 1000 kcal, ciężka do 1200 kcal; powyżej: bardzo ciężka"));
    auto *grid = new QGridLayout(group);
    const auto row = [grid, group](int r, int c, const QString &caption, QLineEdit *field, const QString &unit) {
        auto *label = new QLabel(caption, group);
        label->setBuddy(field);
        grid->addWidget(label, r, c * 3);
        grid->addWidget(field, r, c * 3 + 1);
        grid->addWidget(new QLabel(unit, group), r, c * 3 + 2);
    };
    row(0, 0, QStringLiteral("Podstawowa przemiana materii: "), edMZero, QStringLiteral("W/m2"));
    row(1, 0, QStringLiteral("Tempo metabolizmu bez przemiany podstawowej:"), edMNetto, QStringLiteral("W/m2"));
    row(2, 0, QStringLiteral("Niepewność rozszerzona dla k=2: "), edUC, QStringLiteral("W/m2"));
    row(3, 0, QStringLiteral("Całkowite tempo metabolizmu: "), edMBrutto, QStringLiteral("W/m2"));
    row(4, 0, QStringLiteral("Całkowite tempo metabolizmu: "), edMPrimBrut, QStringLiteral("W"));
    row(0, 1, QStringLiteral("Wydatek energetyczny netto: "), edWNetto, QStringLiteral("J"));
    row(1, 1, QStringLiteral("Niepewność rozszerzona dla k=2: "), edU, QStringLiteral("J"));
    row(2, 1, QStringLiteral("Wydatek energetyczny brutto (z przemianą podstawową): "), edWBrutto, QStringLiteral("J"));
    row(3, 1, QStringLiteral("Ciężkość pracy:"), edCiezkoscPracy, QString());
    return group;
}

// --- Person ------------------------------------------------------------------------------------

Energy::Person TfrmWydatekEnergEdit::person() const
{
    Energy::Person p;
    p.kind = m_personKind->checkedId() == int(Energy::PersonKind::Described) ? Energy::PersonKind::Described
                                                                             : Energy::PersonKind::Standard;
    p.sex = m_sex->checkedId() == int(Energy::Sex::Woman) ? Energy::Sex::Woman : Energy::Sex::Man;
    p.heightCm = Energy::readNumber(edWzrost->text(), Energy::NumberKind::Whole).orZero();
    p.massKg = Energy::readNumber(edMasa->text(), Energy::NumberKind::Whole).orZero();
    p.ageYears = Energy::readNumber(edWiek->text(), Energy::NumberKind::Whole).orZero();
    return p;
}

void TfrmWydatekEnergEdit::personKindChanged()
{
    const bool described = m_personKind->checkedId() == int(Energy::PersonKind::Described);
    for (QWidget *field : std::as_const(m_personFields))
        field->setEnabled(described);
    Recompute();
}

void TfrmWydatekEnergEdit::sexChanged()
{
    const bool woman = m_sex->checkedId() == int(Energy::Sex::Woman);
    rbStandardowa->setText(woman ? QStringLiteral("standardowa") : QStringLiteral("standardowy"));
    rbObliczeniowa->setText(woman ? QStringLiteral("obliczeniowa") : QStringLiteral("obliczeniowy"));
    Recompute();
}

// --- Results -----------------------------------------------------------------------------------

void TfrmWydatekEnergEdit::Recompute()
{
    using Energy::NumberKind;
    bool valid = true;
    for (QLineEdit *field : {edWzrost, edMasa, edWiek})
        valid =
            valid && Energy::readNumber(field->text(), NumberKind::Whole).state != Energy::TypedNumber::State::Invalid;
    const Energy::TypedNumber shift = Energy::readNumber(edCzasZmiany->text(), NumberKind::Decimal);
    valid = valid && shift.state != Energy::TypedNumber::State::Invalid;

    QList<Energy::Line> lines;
    for (int row = 0; row < LineCount(); ++row) {
        const ChronometryLine line = Line(row);
        lines.append({double(line.rate), line.minutes});
    }
    m_results = Energy::compute(person(), shift.orZero(), lines);
    m_resultsValid = valid;

    const double total = m_results.totalMinutes;
    const double hours = std::floor(total / 60);
    const double rest = total - hours * 60;
    QString summary = QStringLiteral("Czas łączny: ") + Format::numberText(total) + QStringLiteral("min (")
        + Format::numberText(hours) + QStringLiteral("h");
    if (rest > 0)
        summary += QStringLiteral(" i ") + Format::numberText(rest) + QStringLiteral("min");
    lblCzasLaczny->setText(summary + QLatin1Char(')'));

    const auto show = [valid](QLineEdit *field, double value) {
        field->setText(valid ? Format::numberText(value) : QString());
    };
    show(edMZero, m_results.m0);
    show(edMNetto, m_results.mNet);
    show(edMBrutto, m_results.mGross);
    show(edUC, m_results.uC);
    show(edMPrimBrut, m_results.totalRate);
    show(edWBrutto, m_results.wGross);
    show(edWNetto, m_results.wNet);
    show(edU, m_results.u);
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
    if (m_personKind->checkedId() == int(Energy::PersonKind::Described))
        for (const auto &[field, caption] : personFields)
            if (Energy::readNumber(field->text(), NumberKind::Whole).isEmpty())
                return refuse(field,
                              QStringLiteral("Dla osoby obliczeniowej podaj wzrost, masę i wiek "
                                             "(brak wartości w polu „%1”).")
                                  .arg(QString::fromUtf8(caption)));
    const QString problem =
        Energy::numberProblem(QString::fromUtf8(captionCzasZmiany), edCzasZmiany->text(), NumberKind::Decimal);
    if (!problem.isEmpty())
        return refuse(edCzasZmiany, problem);
    return true;
}

// --- Extra fields ------------------------------------------------------------------------------

QVariant TfrmWydatekEnergEdit::GetExtraFieldValue(const QString &column)
{
    const auto checked = [](QButtonGroup *group) {
        return group->checkedId() < 0 ? QVariant() : QVariant(group->checkedId());
    };
    if (column == QLatin1String("STANDARDOWA_OSOBA"))
        return checked(m_personKind);
    if (column == QLatin1String("PLEC_KOBIETA"))
        return checked(m_sex);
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

void TfrmWydatekEnergEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    // The results are not loaded: they are computed again from what is loaded.
    const auto check = [&value](QButtonGroup *group) {
        const bool known = !value.isNull() && (value.toInt() == 0 || value.toInt() == 1);
        checkOnly(group, known ? value.toInt() : -1);
    };
    if (column == QLatin1String("STANDARDOWA_OSOBA"))
        check(m_personKind);
    else if (column == QLatin1String("PLEC_KOBIETA"))
        check(m_sex);
}

// --- Loading and saving ------------------------------------------------------------------------

void TfrmWydatekEnergEdit::NewRecord()
{
    rbStandardowa->setChecked(true);
    rbMezczyzna->setChecked(true);
    if (m_defaultPosition != 0)
        m_position->SetKey(m_defaultPosition);
}

void TfrmWydatekEnergEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    if (IndexID() != 0) {
        m_position->Refresh();
        readLines();
    }
    personKindChanged();
    sexChanged();
}

void TfrmWydatekEnergEdit::readLines()
{
    gridChronometraz->setRowCount(0);
    m_deletedKeys.clear();
    QSqlQuery q = execSql(
        Database(),
        QStringLiteral("SELECT ID_WYDATEK_E_CHRONOMETRAZ, KOLEJNOSC, CZYNNOSC, METABOLIZM, CZAS_TRWANIA, INDX_POZYCJA, "
                       "INDX_INTENSYWNOSC, INDX_ZAANGAZOWANIE FROM WYDATEK_E_CHRONOMETRAZ WHERE ID_WYDATEK_ENERG = "
                       ":ID_WYDATEK_ENERG ORDER BY KOLEJNOSC"),
        {{"ID_WYDATEK_ENERG", IndexID()}});
    const auto index = [](const QVariant &v) { return v.isNull() ? -1 : v.toInt(); };
    while (q.next()) {
        ChronometryLine line;
        line.key = q.value(0);
        line.activity = q.value(2).toString();
        line.rate = q.value(3).toInt();
        line.minutes = q.value(4).toDouble();
        line.posture = index(q.value(5));
        line.intensity = index(q.value(6));
        line.muscles = index(q.value(7));
        const int row = gridChronometraz->rowCount();
        gridChronometraz->insertRow(row);
        setLine(row, line);
    }
    if (LineCount() > 0)
        gridChronometraz->selectRow(0);
    Recompute();
}

bool TfrmWydatekEnergEdit::Accept()
{
    if (!CheckInputs())
        return false;
    Recompute();
    const bool inserting = IndexID() == 0;
    QString failure;
    try {
        Transaction transaction(Database());
        if (!TfrmBaseEditWindow::Accept())
            return false; // the assessment was not saved; its message is shown
        saveLines();
        transaction.commit();
        m_deletedKeys.clear();
        return true;
    } catch (const DatabaseError &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    // Nothing of the assessment is kept: a new one is new again and the lines are as typed.
    if (inserting)
        SetIndexID(0);
    messages().error(this, QStringLiteral("Komunikat o błędzie (pozycje chronometrażu): \r\n") + failure);
    SaveFailed();
    return false;
}

void TfrmWydatekEnergEdit::saveLines()
{
    for (const QVariant &key : std::as_const(m_deletedKeys))
        execSql(Database(),
                QStringLiteral("DELETE FROM WYDATEK_E_CHRONOMETRAZ WHERE "
                               "ID_WYDATEK_E_CHRONOMETRAZ=:ID_WYDATEK_E_CHRONOMETRAZ"),
                {{"ID_WYDATEK_E_CHRONOMETRAZ", key}});
    for (int row = 0; row < LineCount(); ++row) {
        const ChronometryLine line = Line(row);
        const QVariant activity = line.activity.isEmpty() ? QVariant() : QVariant(line.activity);
        if (line.key.isValid())
            execSql(Database(),
                    QStringLiteral("UPDATE WYDATEK_E_CHRONOMETRAZ SET KOLEJNOSC = :KOLEJNOSC, CZYNNOSC = :CZYNNOSC, "
                                   "METABOLIZM = :METABOLIZM, CZAS_TRWANIA = :CZAS_TRWANIA, INDX_POZYCJA = "
                                   ":INDX_POZYCJA, INDX_INTENSYWNOSC = :INDX_INTENSYWNOSC, INDX_ZAANGAZOWANIE = "
                                   ":INDX_ZAANGAZOWANIE WHERE ID_WYDATEK_E_CHRONOMETRAZ = :ID_WYDATEK_E_CHRONOMETRAZ"),
                    {{"KOLEJNOSC", row + 1},
                     {"CZYNNOSC", activity},
                     {"METABOLIZM", line.rate},
                     {"CZAS_TRWANIA", line.minutes},
                     {"INDX_POZYCJA", line.posture},
                     {"INDX_INTENSYWNOSC", line.intensity},
                     {"INDX_ZAANGAZOWANIE", line.muscles},
                     {"ID_WYDATEK_E_CHRONOMETRAZ", line.key}});
        else
            execSql(Database(),
                    QStringLiteral("INSERT INTO WYDATEK_E_CHRONOMETRAZ(ID_WYDATEK_ENERG, KOLEJNOSC, CZYNNOSC, "
                                   "METABOLIZM, CZAS_TRWANIA, INDX_POZYCJA, INDX_INTENSYWNOSC, INDX_ZAANGAZOWANIE) "
                                   "VALUES (:ID_WYDATEK_ENERG, :KOLEJNOSC, :CZYNNOSC, :METABOLIZM, :CZAS_TRWANIA, "
                                   ":INDX_POZYCJA, :INDX_INTENSYWNOSC, :INDX_ZAANGAZOWANIE)"),
                    {{"ID_WYDATEK_ENERG", IndexID()},
                     {"KOLEJNOSC", row + 1},
                     {"CZYNNOSC", activity},
                     {"METABOLIZM", line.rate},
                     {"CZAS_TRWANIA", line.minutes},
                     {"INDX_POZYCJA", line.posture},
                     {"INDX_INTENSYWNOSC", line.intensity},
                     {"INDX_ZAANGAZOWANIE", line.muscles}});
    }
}

// --- Chronometry lines -------------------------------------------------------------------------

int TfrmWydatekEnergEdit::LineCount() const
{
    return gridChronometraz->rowCount();
}

TfrmWydatekEnergEdit::ChronometryLine TfrmWydatekEnergEdit::Line(int row) const
{
    const auto data = [this, row](int column) {
        const QTableWidgetItem *item = gridChronometraz->item(row, column);
        return item ? item->data(Qt::UserRole) : QVariant();
    };
    ChronometryLine line;
    line.key = data(ColKey);
    line.activity = data(ColCzynnosc).toString();
    line.rate = data(ColMetabolizm).toInt();
    line.minutes = data(ColCzasTrwania).toDouble();
    line.posture = data(ColPozycja).toInt();
    line.intensity = data(ColIntensywnosc).toInt();
    line.muscles = data(ColZaangazowanie).toInt();
    return line;
}

void TfrmWydatekEnergEdit::setLine(int row, const ChronometryLine &line)
{
    const auto set = [this, row](int column, const QString &text, const QVariant &value) {
        auto *item = new QTableWidgetItem(text);
        item->setData(Qt::UserRole, value);
        if (column == ColMetabolizm || column == ColCzasTrwania || column == ColLp)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridChronometraz->setItem(row, column, item);
    };
    set(ColLp, QString::number(row + 1), row + 1);
    set(ColCzynnosc, line.activity, line.activity);
    set(ColMetabolizm, QString::number(line.rate), line.rate);
    set(ColCzasTrwania, Format::numberText(line.minutes), line.minutes);
    set(ColKey, line.key.isValid() ? line.key.toString() : QString(), line.key);
    set(ColPozycja, QString::number(line.posture), line.posture);
    set(ColIntensywnosc, QString::number(line.intensity), line.intensity);
    set(ColZaangazowanie, QString::number(line.muscles), line.muscles);
}

void TfrmWydatekEnergEdit::proposeRate()
{
    edMetabolizm->setText(QString::number(
        m_rates.proposedRate(cbPozycja->currentData().toInt(), cbZaangazowanie->currentData().toInt())));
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
    line.minutes = std::round(minutes.value * 100) / 100;
    line.posture = cbPozycja->currentData().toInt();
    line.muscles = cbZaangazowanie->currentData().toInt();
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
    const int row = LineCount();
    gridChronometraz->insertRow(row);
    setLine(row, line);
    clearEditor();
    Recompute();
}

void TfrmWydatekEnergEdit::btnZmienClick()
{
    const int row = gridChronometraz->currentRow();
    if (row < 0)
        return;
    ChronometryLine line = Line(row);
    if (!editorLine(line))
        return;
    setLine(row, line);
    Recompute();
}

void TfrmWydatekEnergEdit::btnUsunClick()
{
    const int row = gridChronometraz->currentRow();
    if (row < 0)
        return;
    const QVariant key = Line(row).key;
    if (key.isValid())
        m_deletedKeys.append(key);
    gridChronometraz->removeRow(row);
    for (int r = row; r < LineCount(); ++r)
        setLine(r, Line(r)); // "Lp." counts down the grid
    Recompute();
}

void TfrmWydatekEnergEdit::swapLines(int row, int other)
{
    const ChronometryLine first = Line(row);
    setLine(row, Line(other));
    setLine(other, first);
    gridChronometraz->selectRow(other);
    Recompute();
}

void TfrmWydatekEnergEdit::btnGoraClick()
{
    const int row = gridChronometraz->currentRow();
    if (row > 0)
        swapLines(row, row - 1);
}

void TfrmWydatekEnergEdit::btnDolClick()
{
    const int row = gridChronometraz->currentRow();
    if (row >= 0 && row + 1 < LineCount())
        swapLines(row, row + 1);
}

void TfrmWydatekEnergEdit::currentLineChanged()
{
    const bool selected = !gridChronometraz->selectedItems().isEmpty();
    const int row = selected ? gridChronometraz->currentRow() : -1;
    btnZmien->setEnabled(row >= 0);
    btnUsun->setEnabled(row >= 0);
    btnGora->setEnabled(row > 0);
    btnDol->setEnabled(row >= 0 && row + 1 < LineCount());
    if (row >= 0)
        showLine(row);
}

void TfrmWydatekEnergEdit::showLine(int row)
{
    const ChronometryLine line = Line(row);
    edCzynnosc->setText(line.activity);
    edMetabolizm->setText(QString::number(line.rate));
    edCzasTrwania->setText(Format::numberText(line.minutes));
    const auto select = [](QComboBox *combo, int index) {
        const int item = combo->findData(index);
        combo->setCurrentIndex(item < 0 ? 0 : item);
    };
    select(cbPozycja, line.posture);
    select(cbZaangazowanie, line.muscles);
}

} // namespace Ochronix
