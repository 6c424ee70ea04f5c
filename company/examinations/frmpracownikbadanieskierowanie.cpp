#include "company/examinations/frmpracownikbadanieskierowanie.h"

#include "framework/columnbinding.h"
#include "framework/fields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Ochronix {

namespace {
const QString statusColumn = QStringLiteral("STATUS_PRACOWNIKA");
const QString kindColumn = QStringLiteral("RODZAJ_BADANIA");
} // namespace

TfrmPracownikBadanieSkierowanie::TfrmPracownikBadanieSkierowanie(Connection &database, int userID, int employeeID,
                                                                 TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieSkierowanie"));
    setWindowTitle(QStringLiteral("Skierowania na badania profilaktyczne"));
    SetListQuery(QStringLiteral("select ID_BADANIE_SKIEROWANIE, MIEJSCOWOSC, DATA,"
                                "(case RODZAJ_BADANIA"
                                " when 1 then 'Wstępne'"
                                " when 2 then 'Okresowe'"
                                " when 3 then 'Kontrolne'"
                                " else INNY_RODZAJ"
                                " end) as RODZ_BADAN"
                                " from BADANIE_SKIEROWANIE "
                                "where ID_PRACOWNIK = :ID_PRACOWNIK"));
    SetListParam(QStringLiteral("ID_PRACOWNIK"), employeeID);
    SetEditForeignKey(QStringLiteral("ID_PRACOWNIK"), employeeID);
    AddColumn(QStringLiteral("MIEJSCOWOSC"), QStringLiteral("Miejscowość"));
    AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"));
    AddColumn(QStringLiteral("RODZ_BADAN"), QStringLiteral("Rodzaj badań"));
    SetEditWindow<TfrmPracownikBadanieSkierowanieEdit>(QStringLiteral("BADANIE_SKIEROWANIE"));
}

TfrmPracownikBadanieSkierowanieEdit::TfrmPracownikBadanieSkierowanieEdit(Connection &database, int userID,
                                                                         QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieSkierowanieEdit"));
    setWindowTitle(QStringLiteral("Skierowanie na badanie profilaktyczne - edycja"));
    QWidget *page = Contents();
    edMiejscowosc = Binding::create<QLineEdit>(page, "edMiejscowosc", "MIEJSCOWOSC");
    dtData = Binding::create<DateEdit>(page, "dtData", "DATA");

    cbStatusPracownika = new QComboBox(page);
    cbStatusPracownika->setObjectName(QStringLiteral("cbStatusPracownika"));
    cbStatusPracownika->addItems(
        {QStringLiteral("-"), QStringLiteral("jest zatrudniony"), QStringLiteral("jest przyjmowany do pracy")});
    cbStatusPracownika->setCurrentIndex(0);

    gbRodzajBadan = new QGroupBox(QStringLiteral("Rodzaj badań"), page);
    gbRodzajBadan->setObjectName(QStringLiteral("gbRodzajBadan"));
    rbWstepne = new QRadioButton(QStringLiteral("Wstępne"), gbRodzajBadan);
    rbWstepne->setObjectName(QStringLiteral("rbWstepne"));
    rbOkresowe = new QRadioButton(QStringLiteral("Okresowe"), gbRodzajBadan);
    rbOkresowe->setObjectName(QStringLiteral("rbOkresowe"));
    rbKontrolne = new QRadioButton(QStringLiteral("Kontrolne"), gbRodzajBadan);
    rbKontrolne->setObjectName(QStringLiteral("rbKontrolne"));
    rbInne = new QRadioButton(QStringLiteral("Inne "), gbRodzajBadan);
    rbInne->setObjectName(QStringLiteral("rbInne"));
    m_kinds = new QButtonGroup(this);
    m_kinds->addButton(rbWstepne, 1);
    m_kinds->addButton(rbOkresowe, 2);
    m_kinds->addButton(rbKontrolne, 3);
    m_kinds->addButton(rbInne, 4);

    cbInnyRodzaj = Binding::create<QComboBox>(gbRodzajBadan, "cbInnyRodzaj", "INNY_RODZAJ");
    cbInnyRodzaj->setEditable(true);
    cbInnyRodzaj->addItems(
        {QString(), QStringLiteral("o utracie przez pracownika zdolności do wykonywania pracy na ww. stanowisku"),
         QStringLiteral("o konieczności przeniesienia pracownika do innej pracy"),
         QStringLiteral("stwierdzającego, że z uwagi na stan ciąży kobieta nie powinna wykonywać "
                        "dotychczasowej pracy"),
         QStringLiteral("o braku przeciwwskazań do wykonywania pracy przez młodocianego"),
         QStringLiteral("o braku przeciwwskazań do wykonywania pracy na ww. stanowisku"),
         QStringLiteral("stwierdzającego u pracownika objawy choroby zawodowej"),
         QStringLiteral("o utracie zdolności wykonywania pracy przez pracownika, który uległ "
                        "wypadkowi przy pracy")});
    cbInnyRodzaj->setCurrentIndex(0);
    cbInnyRodzaj->setMinimumWidth(420);
    cbInnyRodzaj->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbInnyRodzaj->setEnabled(false);
    connect(rbInne, &QRadioButton::toggled, cbInnyRodzaj, &QWidget::setEnabled);

    auto *kinds = new QGridLayout(gbRodzajBadan);
    kinds->addWidget(rbWstepne, 0, 0);
    kinds->addWidget(rbOkresowe, 0, 1);
    kinds->addWidget(rbKontrolne, 0, 2);
    kinds->addWidget(rbInne, 1, 0);
    kinds->addWidget(cbInnyRodzaj, 1, 1, 1, 2);

    memCzynnikiSzkodliwe = Binding::create<QPlainTextEdit>(page, "memCzynnikiSzkodliwe", "CZYNNIKI_SZKODLIWE");
    auto *lblCzynniki = new QLabel(QStringLiteral("Na wymienionym stanowisku występują następujące czynniki szkodliwe "
                                                  "lub uciążliwe dla zdrowia:"),
                                   page);
    lblCzynniki->setWordWrap(true);
    lblCzynniki->setBuddy(memCzynnikiSzkodliwe);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Miejscowość:"), edMiejscowosc);
    form->addRow(QStringLiteral("Dzień:"), dtData);
    form->addRow(QStringLiteral("Pracownik:"), cbStatusPracownika);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(gbRodzajBadan);
    layout->addWidget(lblCzynniki);
    layout->addWidget(memCzynnikiSzkodliwe, 1);

    SetTableName(QStringLiteral("BADANIE_SKIEROWANIE"));
    AddExtraField(statusColumn);
    AddExtraField(kindColumn);
}

int TfrmPracownikBadanieSkierowanieEdit::CheckedKind() const
{
    const int id = m_kinds->checkedId();
    return id > 0 ? id : 0;
}

void TfrmPracownikBadanieSkierowanieEdit::SetCheckedKind(int kind)
{
    if (QAbstractButton *button = m_kinds->button(kind)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last checked button by itself.
    m_kinds->setExclusive(false);
    for (QAbstractButton *button : m_kinds->buttons())
        button->setChecked(false);
    m_kinds->setExclusive(true);
}

QVariant TfrmPracownikBadanieSkierowanieEdit::GetExtraFieldValue(const QString &column)
{
    QVariant value = TfrmBaseEditWindow::GetExtraFieldValue(column);
    if (column == statusColumn) {
        const int status = cbStatusPracownika->currentIndex();
        value = status == 1 || status == 2 ? QVariant(status - 1) : QVariant();
    } else if (column == kindColumn) {
        const int kind = CheckedKind();
        value = kind != 0 ? QVariant(kind) : QVariant();
    }
    return value;
}

void TfrmPracownikBadanieSkierowanieEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    TfrmBaseEditWindow::SetExtraFieldValue(column, value);
    bool isNumber = false;
    const int code = value.isNull() ? -1 : value.toInt(&isNumber);
    if (column == statusColumn)
        cbStatusPracownika->setCurrentIndex(isNumber && (code == 0 || code == 1) ? code + 1 : 0);
    else if (column == kindColumn)
        SetCheckedKind(isNumber ? code : 0);
}

} // namespace Ochronix
