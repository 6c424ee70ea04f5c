#include "training/registers/frmrejestrszkolenkwalif.h"

#include "training/registers/frmszkoleniaspecjalistyczne.h"

#include "core/messageservice.h"
#include "framework/choosers.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"
#include "framework/picker.h"
#include "framework/registernames.h"

#include <QLineEdit>

#include <tuple>

namespace Ochronix {

TfrmRejestrSzkolenKwalif::TfrmRejestrSzkolenKwalif(Connection &database, int userID, int entityID, TModeType mode,
                                                   QWidget *parent)
    : TfrmBaseRegisterWindow(database, userID, entityID, mode, parent)
{
    setObjectName(QStringLiteral("frmRejestrSzkolenKwalif"));
    setWindowTitle(RegisterNames::caption(QStringLiteral("REJESTR_SZKOLENIA_KWALIF")));
    SetRegisterQuery(
        QStringLiteral("select rsk.ID_REJESTR_SZKOLENIA_KWALIF, rsk.ID_PRACOWNIK, rsk.ID_SZKOLENIA_BADAN_SPEC, "
                       "rsk.DATA_SZKOLENIA, rsk.DATA_WAZNOSCI, p.IMIE, p.NAZWISKO, p.PESEL, s.NAZWA, "
                       "pg.NAZWA as PODMIOT "),
        QStringLiteral(
            "from REJESTR_SZKOLENIA_KWALIF as rsk "
            "left outer join PRACOWNIK as p on rsk.ID_PRACOWNIK = p.ID_PRACOWNIK "
            "left outer join SZKOLENIA_BADAN_SPEC as s on s.ID_SZKOLENIA_BADAN_SPEC = rsk.ID_SZKOLENIA_BADAN_SPEC "
            "left outer join PODMIOT_GOSPODARCZY as pg on p.ID_PODMIOT_GOSPODARCZY = pg.ID_PODMIOT_GOSPODARCZY "
            "where pg.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY "));
    const QString order = QStringLiteral("order by p.NAZWISKO, p.IMIE, rsk.DATA_SZKOLENIA ");
    SetListOrder(order);
    SetPrintQuery({}, order);
    std::tie(dtSzkolenieOd, dtSzkolenieDo) = AddDateRange(
        QStringLiteral("Data szkolenia:"), QStringLiteral("rsk.DATA_SZKOLENIA"), QStringLiteral("DATA_SZKOLENIA_OD"),
        QStringLiteral("DATA_SZKOLENIA_DO"), "dtSzkolenieOd", "dtSzkolenieDo");
    edRodzajSzkolenia = AddNameFilter(QStringLiteral("Rodzaj szkolenia:"), QStringLiteral("s.NAZWA"),
                                      QStringLiteral("NAZWA"), NameMatch::Prefix, "edRodzajSzkolenia");
    edImie = AddNameFilter(QStringLiteral("Imię:"), QStringLiteral("p.IMIE"), QStringLiteral("IMIE"), NameMatch::Prefix,
                           "edImie");
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko"), QStringLiteral("p.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               NameMatch::Prefix, "edNazwisko");
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("PESEL"), QStringLiteral("PESEL"));
    AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa szkolenia"));
    AddColumn(QStringLiteral("DATA_SZKOLENIA"), QStringLiteral("Data szkolenia"));
    AddColumn(QStringLiteral("DATA_WAZNOSCI"), QStringLiteral("Data ważności"));
    for (const char *field : {"DATA_SZKOLENIA", "DATA_WAZNOSCI"})
        SetColumnFormat(QLatin1String(field), ColumnFormat::Date);
}

TfrmBaseEditWindow *TfrmRejestrSzkolenKwalif::CreateEditWindow()
{
    return new TfrmRejestrSzkolenKwalifEdit(Database(), UserID(), EntityID(), this);
}

TfrmRejestrSzkolenKwalifEdit::TfrmRejestrSzkolenKwalifEdit(Connection &database, int userID, int entityID,
                                                           QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmRejestrSzkolenKwalifEdit"));
    setWindowTitle(QStringLiteral("Rejestr szkoleń kwalifikacyjnych - edycja"));
    SetTableName(QStringLiteral("REJESTR_SZKOLENIA_KWALIF"));
    // The employee list belongs to the company module, which offers it for choosing.
    PickerSpec employee{
        .lookup = QStringLiteral("SELECT PESEL, NAZWISKO, IMIE FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID_PRACOWNIK"),
        .chooser =
            [this](TfrmBaseWindow &owner) {
                return Choosers::createList(QStringLiteral("frmPracownik"), owner.Database(), owner.UserID(),
                                            m_entityID, &owner);
            },
        .shown = {{QStringLiteral("PESEL:"), QStringLiteral("edPesel")},
                  {QStringLiteral("Nazwisko:"), QStringLiteral("edNazwisko")},
                  {QStringLiteral("Imię:"), QStringLiteral("edImie")}},
        .chooseCaption = QStringLiteral("Wybierz pracownika"),
        .chooseHint = QStringLiteral("Wybierz pracownika z listy"),
        .clearHint = QStringLiteral("Wyczyść dane pracownika"),
        .gridColumns = 1};
    PickerSpec training = TfrmSzkoleniaSpecjalistyczne::Picker();
    training.gridColumns = 1;

    FormBuilder form(this);
    form.Group("gbPracownik", QStringLiteral("Pracownik"));
    form.Add(m_employee,
             {.name = "Pracownik", .column = "ID_PRACOWNIK", .kind = FieldKind::Picker, .picker = &employee});
    form.EndGroup();
    form.Group("gbSzkolenie", QStringLiteral("Szkolenie"));
    form.Add(
        m_training,
        {.name = "Szkolenie", .column = "ID_SZKOLENIA_BADAN_SPEC", .kind = FieldKind::Picker, .picker = &training});
    form.Add(dtDataSzkolenia,
             {.name = "dtDataSzkolenia",
              .column = "DATA_SZKOLENIA",
              .caption = QStringLiteral("Data szkolenia:"),
              .kind = FieldKind::Date});
    form.Add(dtDataWaznosci,
             {.name = "dtDataWaznosci",
              .column = "DATA_WAZNOSCI",
              .caption = QStringLiteral("Data ważności:"),
              .kind = FieldKind::Date});
    form.EndGroup();
    edPesel = m_employee->Shown(0);
    edNazwisko = m_employee->Shown(1);
    edImie = m_employee->Shown(2);
    edRodzajSzkolenia = m_training->Shown(0);
}

bool TfrmRejestrSzkolenKwalifEdit::Accept()
{
    if (!m_employee->Value().isValid()) {
        messages().warning(this, QStringLiteral("Wybierz pracownika, którego dotyczy szkolenie."));
        return false;
    }
    return TfrmBaseEditWindow::Accept();
}

} // namespace Ochronix
