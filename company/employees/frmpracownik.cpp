#include "company/employees/frmpracownik.h"
#include "company/sheetimport/frmexcelimport.h"
#include "company/employees/frmpracownikedit.h"

#include "framework/fields.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>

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

    actSearch = CreateAction("actSearch", QStringLiteral("Wyszukaj"), QStringLiteral("Wyszukaj"));
    connect(actSearch, &QAction::triggered, this, [this] { RefreshData(); });
    tbMain->insertAction(actRefresh, actSearch);
    actImport = CreateAction("actImport", QStringLiteral("Importuj"),
                             QStringLiteral("Importuj dane pracowników z pliku Excela (xls)"));
    connect(actImport, &QAction::triggered, this, [this] { RunGuarded([this] { actImportExecute(); }); });
    actImport->setVisible(mode != TModeType::mtSelected);
    pmGrid->addSeparator();
    pmGrid->addAction(actImport);

    cbZatrudnieni = new QCheckBox(QStringLiteral("Zatrudnieni"), this);
    cbZatrudnieni->setObjectName(QStringLiteral("cbZatrudnieni"));
    cbZatrudnieni->setChecked(true);
    cbZwolnieni = new QCheckBox(QStringLiteral("Zwolnieni"), this);
    cbZwolnieni->setObjectName(QStringLiteral("cbZwolnieni"));
    edNazwisko = new QLineEdit(this);
    edNazwisko->setObjectName(QStringLiteral("edNazwisko"));
    dtOd = new DateEdit(this);
    dtOd->setObjectName(QStringLiteral("dtOd"));
    dtDo = new DateEdit(this);
    dtDo->setObjectName(QStringLiteral("dtDo"));
    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    QHBoxLayout *bar = FilterBar();
    bar->addWidget(cbZatrudnieni);
    bar->addWidget(cbZwolnieni);
    bar->addSpacing(12);
    bar->addWidget(label(QStringLiteral("Nazwisko: "), edNazwisko));
    bar->addWidget(edNazwisko, 1);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("Data urodzenia:"), this));
    bar->addWidget(label(QStringLiteral("Od:"), dtOd));
    bar->addWidget(dtOd);
    bar->addWidget(label(QStringLiteral("do:"), dtDo));
    bar->addWidget(dtDo);
    connect(cbZatrudnieni, &QCheckBox::clicked, this, [this] { RefreshData(); });
    connect(cbZwolnieni, &QCheckBox::clicked, this, [this] { RefreshData(); });
    connect(edNazwisko, &QLineEdit::returnPressed, this, [this] { RefreshData(); });

    BuildSearch();
}

void TfrmPracownik::SetDepartment(int departmentID)
{
    m_departmentID = departmentID;
    BuildSearch();
}

void TfrmPracownik::SetPosition(int positionID)
{
    m_positionID = positionID;
    BuildSearch();
}

void TfrmPracownik::BuildSearch(const QDate &today)
{
    // The grid needs only these columns; the whole row of the current employee (every
    // PRACOWNIK column, the position's NAZWA and the entity's PG_NAZWA) comes from the row query.
    QString sql = QStringLiteral("select p.ID_PRACOWNIK, p.IMIE, p.IMIE_2, p.NAZWISKO, p.NAZWISKO_RODOWE, "
                                 "p.DATA_URODZENIA, p.DOWOD_OSOBISTY, p.PESEL, p.NIP from pracownik as p ");
    ClearListParams();
    SetListParam(QStringLiteral("id_podmiot_gospodarczy"), m_entityID);
    const bool employed = cbZatrudnieni->isChecked();
    const bool dismissed = cbZwolnieni->isChecked();
    if (employed && dismissed) {
        sql += QStringLiteral("where p.id_podmiot_gospodarczy = :id_podmiot_gospodarczy ");
    } else if (employed) {
        sql += QStringLiteral(
            "where p.id_podmiot_gospodarczy = :id_podmiot_gospodarczy and (p.DATA_ROZWIAZANIA is null OR "
            "p.DATA_ROZWIAZANIA >= :CURRENT_DATE) ");
        SetListParam(QStringLiteral("CURRENT_DATE"), today);
    } else if (dismissed) {
        sql += QStringLiteral(
            "where p.id_podmiot_gospodarczy = :id_podmiot_gospodarczy and (p.DATA_ROZWIAZANIA is not null AND "
            "p.DATA_ROZWIAZANIA < :CURENT_DATE) ");
        SetListParam(QStringLiteral("CURENT_DATE"), today);
    } else {
        sql += QStringLiteral("where p.id_podmiot_gospodarczy = :id_podmiot_gospodarczy and 1 = 2 ");
    }
    const QString surname = edNazwisko->text().trimmed();
    if (!surname.isEmpty()) {
        sql += QStringLiteral("AND (UPPER(p.NAZWISKO) like '%'|| :NAZWISKO || '%')");
        SetListParam(QStringLiteral("NAZWISKO"), surname.toUpper());
    }
    if (dtOd->date().isValid()) {
        sql += QStringLiteral(" and (p.DATA_URODZENIA >= :DATA_OD) ");
        SetListParam(QStringLiteral("DATA_OD"), dtOd->date());
    }
    if (dtDo->date().isValid()) {
        sql += QStringLiteral(" and (p.DATA_URODZENIA <= :DATA_DO) ");
        SetListParam(QStringLiteral("DATA_DO"), dtDo->date());
    }
    if (m_departmentID != 0) {
        sql += QStringLiteral(" and (p.ID_WYDZIAL = :ID_WYDZIAL) ");
        SetListParam(QStringLiteral("ID_WYDZIAL"), m_departmentID);
    }
    if (m_positionID != 0) {
        sql += QStringLiteral(" and (p.ID_STANOWISKO_PRACY = :ID_STANOWISKO_PRACY) ");
        SetListParam(QStringLiteral("ID_STANOWISKO_PRACY"), m_positionID);
    }
    SetListQuery(sql);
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

} // namespace Ochronix
