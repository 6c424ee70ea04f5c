#include "company/registers/frmrejestrszczepien.h"
#include "company/employees/frmpracownik.h"

#include "core/messageservice.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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
    SetTableName(QStringLiteral("REJESTR_SZCZEPIEN"));
    PickerSpec employee = TfrmPracownik::Picker([this] { return m_entityID; });
    employee.chooseCaption = QStringLiteral("Dodaj");
    employee.chooseHint = QStringLiteral("Wybierz pracownika z listy");
    employee.clearCaption = QStringLiteral("Usuń");
    employee.clearHint = QStringLiteral("Usuń pracownika ze szczepienia");
    employee.gridColumns = 1;

    FormBuilder form(this);
    form.Group("gbPracownik", QStringLiteral("Pracownik"));
    form.Add(m_employee,
             {.name = "Pracownik",
              .column = "ID_PRACOWNIK",
              .kind = FieldKind::Picker,
              .required = true,
              .picker = &employee});
    form.EndGroup();
    form.Add(dtDataSzczepienia,
             {.name = "dtDataSzczepienia",
              .column = "DATA_SZCZEPIENIA",
              .caption = QStringLiteral("Data szczepienia:"),
              .kind = FieldKind::Date});
    form.Add(dtDataWaznosci,
             {.name = "dtDataWaznosci",
              .column = "DATA_WAZNOSCI",
              .caption = QStringLiteral("Data ważności:"),
              .kind = FieldKind::Date});
    form.Add(memRodzajSzczepien,
             {.name = "memRodzajSzczepien",
              .column = "RODZAJ_SZCZEPIEN",
              .caption = QStringLiteral("Rodzaj szczepienia:"),
              .kind = FieldKind::Memo,
              .width = 45});
    edIdPracownik = m_employee->ValueField();
    edImie = m_employee->Shown(0);
    edNazwisko = m_employee->Shown(1);
    edPesel = m_employee->Shown(2);
    btnDodajPracownika = m_employee->ChooseButton();
    btnUsunPracownika = m_employee->ClearButton();
}

void TfrmRejestrSzczepienEdit::LoadData()
{
    TfrmBaseEditWindow::LoadData();
    // A stored row without an employee is not saved again until one is chosen.
    if (!m_employee->Value().isValid())
        btnOK->setEnabled(false);
}

bool TfrmRejestrSzczepienEdit::Accept()
{
    if (!m_employee->Value().isValid()) {
        messages().warning(this, QStringLiteral("Wybierz pracownika, którego dotyczy szczepienie."));
        return false;
    }
    return TfrmBaseEditWindow::Accept();
}

} // namespace Ochronix
