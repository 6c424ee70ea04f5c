#include "company/examinations/frmpracownikbadanieskierowanie.h"

#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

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
    SetTableName(QStringLiteral("BADANIE_SKIEROWANIE"));
    static const CodedChoice status{{{QStringLiteral("-"), {}},
                                     {QStringLiteral("jest zatrudniony"), 0},
                                     {QStringLiteral("jest przyjmowany do pracy"), 1}}};
    static const CodedChoice rodzaj{.items = {{QStringLiteral("Wstępne"), 1},
                                              {QStringLiteral("Okresowe"), 2},
                                              {QStringLiteral("Kontrolne"), 3},
                                              {QStringLiteral("Inne "), 4}},
                                    .defaultItem = CodedChoice::OtherNone};

    FormBuilder form(this);
    edMiejscowosc = form.Add<QLineEdit>(
        {.name = "edMiejscowosc", .column = "MIEJSCOWOSC", .caption = QStringLiteral("Miejscowość:")});
    dtData = form.Add<DateEdit>(
        {.name = "dtData", .column = "DATA", .caption = QStringLiteral("Dzień:"), .kind = FieldKind::Date});
    cbStatusPracownika = form.Add<QComboBox>({.name = "cbStatusPracownika",
                                              .column = "STATUS_PRACOWNIKA",
                                              .caption = QStringLiteral("Pracownik:"),
                                              .kind = FieldKind::Choice,
                                              .choice = &status});
    gbRodzajBadan = form.Add<CodedRadioGroup>({.name = "gbRodzajBadan",
                                               .column = "RODZAJ_BADANIA",
                                               .caption = QStringLiteral("Rodzaj badań"),
                                               .kind = FieldKind::Radio,
                                               .choice = &rodzaj,
                                               .buttonColumns = 3});
    rbWstepne = gbRodzajBadan->Button(0);
    rbOkresowe = gbRodzajBadan->Button(1);
    rbKontrolne = gbRodzajBadan->Button(2);
    rbInne = gbRodzajBadan->Button(3);
    rbWstepne->setObjectName(QStringLiteral("rbWstepne"));
    rbOkresowe->setObjectName(QStringLiteral("rbOkresowe"));
    rbKontrolne->setObjectName(QStringLiteral("rbKontrolne"));
    rbInne->setObjectName(QStringLiteral("rbInne"));

    // The other purposes, beside "Inne ", inside the group.
    cbInnyRodzaj = form.Make<QComboBox>(
        {.name = "cbInnyRodzaj",
         .column = "INNY_RODZAJ",
         .kind = FieldKind::List,
         .width = 60,
         .items = {QString(),
                   QStringLiteral("o utracie przez pracownika zdolności do wykonywania pracy na ww. stanowisku"),
                   QStringLiteral("o konieczności przeniesienia pracownika do innej pracy"),
                   QStringLiteral("stwierdzającego, że z uwagi na stan ciąży kobieta nie powinna wykonywać "
                                  "dotychczasowej pracy"),
                   QStringLiteral("o braku przeciwwskazań do wykonywania pracy przez młodocianego"),
                   QStringLiteral("o braku przeciwwskazań do wykonywania pracy na ww. stanowisku"),
                   QStringLiteral("stwierdzającego u pracownika objawy choroby zawodowej"),
                   QStringLiteral("o utracie zdolności wykonywania pracy przez pracownika, który uległ "
                                  "wypadkowi przy pracy")}},
        gbRodzajBadan);
    auto *grid = static_cast<QGridLayout *>(gbRodzajBadan->layout());
    grid->addWidget(cbInnyRodzaj, 1, 1, 1, 2);
    cbInnyRodzaj->setCurrentIndex(0);
    cbInnyRodzaj->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbInnyRodzaj->setEnabled(false);
    connect(rbInne, &QAbstractButton::toggled, cbInnyRodzaj, &QWidget::setEnabled);

    memCzynnikiSzkodliwe = form.Add<QPlainTextEdit>(
        {.name = "memCzynnikiSzkodliwe",
         .column = "CZYNNIKI_SZKODLIWE",
         .caption = QStringLiteral("Na wymienionym stanowisku występują następujące czynniki szkodliwe lub uciążliwe "
                                   "dla zdrowia:"),
         .kind = FieldKind::Memo,
         .captionAbove = true});
}

int TfrmPracownikBadanieSkierowanieEdit::CheckedKind() const
{
    return gbRodzajBadan->Code().isValid() ? gbRodzajBadan->Code().toInt() : 0;
}

void TfrmPracownikBadanieSkierowanieEdit::SetCheckedKind(int kind)
{
    gbRodzajBadan->SetCode(kind);
}

} // namespace Ochronix
