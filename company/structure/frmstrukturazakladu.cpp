#include "company/structure/frmstrukturazakladu.h"
#include "company/structure/frmstanowisko.h"
#include "company/structure/frmwydzial.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

namespace {
TfrmStrukturaZakladu::EmployeeListFactory &employeeListFactory()
{
    static TfrmStrukturaZakladu::EmployeeListFactory factory;
    return factory;
}
} // namespace

void TfrmStrukturaZakladu::SetEmployeeListFactory(EmployeeListFactory factory)
{
    employeeListFactory() = std::move(factory);
}

bool TfrmStrukturaZakladu::HasEmployeeListFactory()
{
    return bool(employeeListFactory());
}

TfrmStrukturaZakladu::TfrmStrukturaZakladu(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseMDIWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmStrukturaZakladu"));
    setWindowTitle(QStringLiteral("Struktura zakładu"));
    SetMaximizeOnDefault(true);

    pcMain = PageControl();
    QWidget *departments = AddPage("tsWydzial", QStringLiteral("Wydział"));
    QWidget *employees = AddPage("tsPracownicy", QStringLiteral("Pracownicy"));
    QWidget *positions = AddPage("tsStanowiska", QStringLiteral("Stanowiska"));

    frmWydzial = new TfrmWydzial(database, userID, entityID, TModeType::mtFrame, departments);
    if (employeeListFactory())
        frmPracownik = employeeListFactory()(database, userID, entityID, employees);
    if (!frmPracownik) {
        auto *layout = new QVBoxLayout(employees);
        lblBrakPracownikow =
            new QLabel(QStringLiteral("Lista pracowników nie jest dostępna w tej wersji programu."), employees);
        lblBrakPracownikow->setObjectName(QStringLiteral("lblBrakPracownikow"));
        lblBrakPracownikow->setAlignment(Qt::AlignCenter);
        layout->addWidget(lblBrakPracownikow);
    }
    frmStanowisko = new TfrmStanowisko(database, userID, entityID, TModeType::mtFrame, positions);

    pcMain->setCurrentIndex(TabStanowiska);
    connect(pcMain, &QTabWidget::currentChanged, this, &TfrmStrukturaZakladu::tabChanged);
}

void TfrmStrukturaZakladu::FormShow()
{
    TfrmBaseMDIWindow::FormShow(); // the common look opens the first tab
    pcMain->setCurrentIndex(TabStanowiska);
}

void TfrmStrukturaZakladu::tabChanged(int index)
{
    if (index == TabPracownicy && frmPracownik)
        frmPracownik->RefreshData();
    else if (index == TabStanowiska)
        frmStanowisko->RefreshData();
}

} // namespace Ochronix
