#include "company/registers/frmrejestrszczepien.h"
#include "company/employees/frmpracownik.h"

#include "core/messageservice.h"
#include "framework/choosingfield.h"
#include "framework/columnbinding.h"
#include "framework/fields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

#include "framework/registernames.h"

namespace Ochronix {

TfrmRejestrSzczepien::TfrmRejestrSzczepien(Connection &database, int userID, int entityID, TModeType mode,
                                           QWidget *parent)
    : TfrmBaseRegisterWindow(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmRejestrSzczepien"));
    setWindowTitle(RegisterNames::caption(QStringLiteral("REJESTR_SZCZEPIEN")));
    SetRegisterQuery(
        QStringLiteral("select * "),
        QStringLiteral(
            "from REJESTR_SZCZEPIEN as rbo "
            "left outer join PRACOWNIK as p on rbo.ID_PRACOWNIK = p.ID_PRACOWNIK "
            "left outer join PODMIOT_GOSPODARCZY as pg on p.ID_PODMIOT_GOSPODARCZY = pg.ID_PODMIOT_GOSPODARCZY "
            "where pg.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY "));
    SetPrintQuery(QStringLiteral("select rbo.*, p.IMIE, p.NAZWISKO, p.PESEL, pg.NAZWA as PODMIOT "),
                  QStringLiteral("order by p.NAZWISKO, p.IMIE, rbo.DATA_SZCZEPIENIA "));
    std::tie(dtSzczepienieOd, dtSzczepienieDo) =
        AddDateRange(QStringLiteral("Data szczepienia:"), QStringLiteral("rbo.DATA_SZCZEPIENIA"),
                     QStringLiteral("DATA_SZCZEPIENIA_OD"), QStringLiteral("DATA_SZCZEPIENIA_DO"), "dtSzczepienieOd",
                     "dtSzczepienieDo");
    std::tie(dtWaznoscOd, dtWaznoscDo) = AddDateRange(
        QStringLiteral("Data ważności:"), QStringLiteral("rbo.DATA_WAZNOSCI"), QStringLiteral("DATA_WAZNOSCI_OD"),
        QStringLiteral("DATA_WAZNOSCI_DO"), "dtWaznoscOd", "dtWaznoscDo");
    edImie = AddNameFilter(QStringLiteral("Imię:"), QStringLiteral("p.IMIE"), QStringLiteral("IMIE"), NameMatch::Prefix,
                           "edImie");
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko"), QStringLiteral("p.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               NameMatch::Prefix, "edNazwisko");
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("PESEL"), QStringLiteral("Pesel"));
    AddColumn(QStringLiteral("DATA_SZCZEPIENIA"), QStringLiteral("Data szczepienia"));
    AddColumn(QStringLiteral("DATA_WAZNOSCI"), QStringLiteral("Data ważności"));
    AddColumn(QStringLiteral("RODZAJ_SZCZEPIEN"), QStringLiteral("Rodzaj szczepienia"));
}

TfrmBaseEditWindow *TfrmRejestrSzczepien::CreateEditWindow()
{
    return new TfrmRejestrSzczepienEdit(Database(), UserID(), EntityID(), this);
}

TfrmRejestrSzczepienEdit::TfrmRejestrSzczepienEdit(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmRejestrSzczepienEdit"));
    setWindowTitle(QStringLiteral("Rejestr szczepień - edycja"));
    QWidget *page = Contents();

    auto *gbPracownik = new QGroupBox(QStringLiteral("Pracownik"), page);
    gbPracownik->setObjectName(QStringLiteral("gbPracownik"));
    edIdPracownik = Binding::create<QLineEdit>(gbPracownik, "edIdPracownik", "ID_PRACOWNIK");
    Binding::setRequired(edIdPracownik, true);
    edIdPracownik->hide();
    auto readOnly = [gbPracownik](const char *name) {
        auto *field = new QLineEdit(gbPracownik);
        field->setObjectName(QLatin1String(name));
        return field;
    };
    edNazwisko = readOnly("edNazwisko");
    edImie = readOnly("edImie");
    edPesel = readOnly("edPesel");
    btnDodajPracownika = new QPushButton(QStringLiteral("Dodaj"), gbPracownik);
    btnDodajPracownika->setObjectName(QStringLiteral("btnDodajPracownika"));
    btnDodajPracownika->setToolTip(QStringLiteral("Wybierz pracownika z listy"));
    btnUsunPracownika = new QPushButton(QStringLiteral("Usuń"), gbPracownik);
    btnUsunPracownika->setObjectName(QStringLiteral("btnUsunPracownika"));
    btnUsunPracownika->setToolTip(QStringLiteral("Usuń pracownika ze szczepienia"));
    auto *employeeForm = new QFormLayout;
    employeeForm->addRow(QStringLiteral("Nazwisko:"), edNazwisko);
    employeeForm->addRow(QStringLiteral("Imię:"), edImie);
    employeeForm->addRow(QStringLiteral("PESEL:"), edPesel);
    auto *employeeButtons = new QVBoxLayout;
    employeeButtons->addWidget(btnDodajPracownika);
    employeeButtons->addWidget(btnUsunPracownika);
    employeeButtons->addStretch();
    auto *employeeBox = new QHBoxLayout(gbPracownik);
    employeeBox->addLayout(employeeForm, 1);
    employeeBox->addLayout(employeeButtons);
    employeeBox->addWidget(edIdPracownik);

    m_employee = new ChoosingField(edIdPracownik, {edImie, edNazwisko, edPesel}, this);
    m_employee->SetLookup(ChoosingField::QueryLookup(
        Database(), QStringLiteral("SELECT IMIE, NAZWISKO, PESEL FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID_PRACOWNIK"),
        "ID_PRACOWNIK"));
    m_employee->SetChooser([this](QWidget *parent) -> TfrmBaseGridWindow * {
        return new TfrmPracownik(Database(), UserID(), m_entityID, TModeType::mtSelected, parent);
    });
    m_employee->SetButtons(btnDodajPracownika, btnUsunPracownika);

    dtDataSzczepienia = Binding::create<DateEdit>(page, "dtDataSzczepienia", "DATA_SZCZEPIENIA");
    dtDataWaznosci = Binding::create<DateEdit>(page, "dtDataWaznosci", "DATA_WAZNOSCI");
    memRodzajSzczepien = Binding::create<QPlainTextEdit>(page, "memRodzajSzczepien", "RODZAJ_SZCZEPIEN");
    memRodzajSzczepien->setMinimumWidth(360);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Data szczepienia:"), dtDataSzczepienia);
    form->addRow(QStringLiteral("Data ważności:"), dtDataWaznosci);
    form->addRow(QStringLiteral("Rodzaj szczepienia:"), memRodzajSzczepien);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(gbPracownik);
    layout->addLayout(form, 1);

    SetTableName(QStringLiteral("REJESTR_SZCZEPIEN"));
}

void TfrmRejestrSzczepienEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    m_employee->Refresh();
    // A stored row without an employee is not saved again until one is chosen.
    if (!m_employee->Key().isValid())
        btnOK->setEnabled(false);
}

bool TfrmRejestrSzczepienEdit::Accept()
{
    if (!m_employee->Key().isValid()) {
        messages().warning(this, QStringLiteral("Wybierz pracownika, którego dotyczy szczepienie."));
        return false;
    }
    return TfrmBaseEditWindow::Accept();
}

} // namespace Ochronix
