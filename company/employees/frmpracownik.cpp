#include "company/employees/frmpracownik.h"
#include "company/sheetimport/frmexcelimport.h"
#include "company/employees/frmpracownikedit.h"

#include "framework/fields.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>

#include <tuple>

namespace Ochronix {

TfrmPracownik::TfrmPracownik(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    setObjectName(QStringLiteral("frmPracownik"));
    setWindowTitle(QStringLiteral("Pracownik"));
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię pierwsze"));
    AddColumn(QStringLiteral("IMIE_2"), QStringLiteral("Imię drugie"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("NAZWISKO_RODOWE"), QStringLiteral("Nazwisko rodowe"));
    AddColumn(QStringLiteral("DATA_URODZENIA"), QStringLiteral("Data urodzenia"));
    AddColumn(QStringLiteral("DOWOD_OSOBISTY"), QStringLiteral("Dowód osobisty"));
    AddColumn(QStringLiteral("PESEL"), QStringLiteral("PESEL"));
    AddColumn(QStringLiteral("NIP"), QStringLiteral("NIP"));
    SetEditWindow<TfrmPracownikEdit>(QStringLiteral("PRACOWNIK"));
    SetRowQuery(QStringLiteral(
        "select p.*, s.NAZWA, pg.NAZWA as PG_NAZWA from pracownik as p "
        "left outer join PODMIOT_GOSPODARCZY  as pg on pg.ID_PODMIOT_GOSPODARCZY = p.ID_PODMIOT_GOSPODARCZY "
        "left outer join STANOWISKO as s on s.id_stanowisko = p.id_stanowisko_pracy "
        "where p.ID_PRACOWNIK = :ID_PRACOWNIK"));
    SetCheckReferencesOnDelete(true);
    SetRowCaption({QStringLiteral("IMIE"), QStringLiteral("NAZWISKO")}); // before the windows of an employee

    actSearch = CreateAction("actSearch", QStringLiteral("Wyszukaj"), QStringLiteral("Wyszukaj"));
    connect(actSearch, &QAction::triggered, this, [this] { RefreshData(); });
    tbMain->insertAction(actRefresh, actSearch);
    actImport = CreateAction("actImport", QStringLiteral("Importuj"),
                             QStringLiteral("Importuj dane pracowników z pliku Excela (xls)"));
    connect(actImport, &QAction::triggered, this, [this] { RunGuarded([this] { actImportExecute(); }); });
    actImport->setVisible(mode != TModeType::mtSelected);
    pmGrid->addSeparator();
    pmGrid->addAction(actImport);

    // The grid needs only these columns; the whole row of the current employee (every
    // PRACOWNIK column, the position's NAZWA and the entity's PG_NAZWA) comes from the row query.
    SetListQuery(QStringLiteral("select p.ID_PRACOWNIK, p.IMIE, p.IMIE_2, p.NAZWISKO, p.NAZWISKO_RODOWE, "
                                "p.DATA_URODZENIA, p.DOWOD_OSOBISTY, p.PESEL, p.NIP from pracownik as p "
                                "where p.id_podmiot_gospodarczy = :id_podmiot_gospodarczy "));
    SetListParam(QStringLiteral("id_podmiot_gospodarczy"), m_entityID);
    SetSearchAction(actSearch);

    cbZatrudnieni = new QCheckBox(QStringLiteral("Zatrudnieni"), this);
    cbZatrudnieni->setObjectName(QStringLiteral("cbZatrudnieni"));
    cbZatrudnieni->setChecked(true);
    cbZwolnieni = new QCheckBox(QStringLiteral("Zwolnieni"), this);
    cbZwolnieni->setObjectName(QStringLiteral("cbZwolnieni"));
    FilterBar()->addWidget(cbZatrudnieni);
    FilterBar()->addWidget(cbZwolnieni);
    connect(cbZatrudnieni, &QCheckBox::clicked, this, [this] { RefreshData(); });
    connect(cbZwolnieni, &QCheckBox::clicked, this, [this] { RefreshData(); });
    // An employee is employed on a day when DATA_ROZWIAZANIA is empty or not earlier.
    auto today = [this] { return m_today.isValid() ? m_today : QDate::currentDate(); };
    AddCondition(QStringLiteral("and (p.DATA_ROZWIAZANIA is null OR p.DATA_ROZWIAZANIA >= :CURRENT_DATE) "),
                 QStringLiteral("CURRENT_DATE"), [this, today]() -> QVariant {
                     return cbZatrudnieni->isChecked() && !cbZwolnieni->isChecked() ? QVariant(today()) : QVariant();
                 });
    AddCondition(QStringLiteral("and (p.DATA_ROZWIAZANIA is not null AND p.DATA_ROZWIAZANIA < :CURENT_DATE) "),
                 QStringLiteral("CURENT_DATE"), [this, today]() -> QVariant {
                     return !cbZatrudnieni->isChecked() && cbZwolnieni->isChecked() ? QVariant(today()) : QVariant();
                 });
    AddCondition(QStringLiteral("and 1 = 2 "), {}, [this]() -> QVariant {
        return !cbZatrudnieni->isChecked() && !cbZwolnieni->isChecked() ? QVariant(true) : QVariant();
    });
    edNazwisko = AddNameFilter(QStringLiteral("Nazwisko: "), QStringLiteral("p.NAZWISKO"), QStringLiteral("NAZWISKO"),
                               NameMatch::Contains, "edNazwisko");
    std::tie(dtOd, dtDo) = AddDateRange(QStringLiteral("Data urodzenia:"), QStringLiteral("p.DATA_URODZENIA"),
                                        QStringLiteral("DATA_OD"), QStringLiteral("DATA_DO"), "dtOd", "dtDo");
    AddCondition(QStringLiteral("and (p.ID_WYDZIAL = :ID_WYDZIAL) "), QStringLiteral("ID_WYDZIAL"),
                 [this]() -> QVariant { return m_departmentID != 0 ? QVariant(m_departmentID) : QVariant(); });
    AddCondition(QStringLiteral("and (p.ID_STANOWISKO_PRACY = :ID_STANOWISKO_PRACY) "),
                 QStringLiteral("ID_STANOWISKO_PRACY"),
                 [this]() -> QVariant { return m_positionID != 0 ? QVariant(m_positionID) : QVariant(); });
}

void TfrmPracownik::SetDepartment(int departmentID)
{
    m_departmentID = departmentID;
}

void TfrmPracownik::SetPosition(int positionID)
{
    m_positionID = positionID;
}

TfrmBaseEditWindow *TfrmPracownik::CreateEditWindow()
{
    auto *window = new TfrmPracownikEdit(Database(), UserID(), this);
    window->SetTableName(QStringLiteral("PRACOWNIK"));
    window->SetEntityID(m_entityID);
    window->SetDefaultLinks(m_departmentID, m_positionID);
    return window;
}

void TfrmPracownik::actImportExecute()
{
    TfrmExcelImport import(Database(), UserID(), m_entityID, this);
    if (import.exec() == QDialog::Accepted)
        RefreshData();
}

PickerSpec TfrmPracownik::Picker(std::function<int()> entity)
{
    return {.lookup = QStringLiteral("SELECT IMIE, NAZWISKO, PESEL FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID_PRACOWNIK"),
            .chooser = [entity](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
                return new TfrmPracownik(owner.Database(), owner.UserID(), entity(), TModeType::mtSelected, &owner);
            },
            .shown = {{QStringLiteral("Imię:")}, {QStringLiteral("Nazwisko:")}, {QStringLiteral("PESEL:")}}};
}

} // namespace Ochronix
