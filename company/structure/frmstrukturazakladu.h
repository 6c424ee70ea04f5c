#pragma once
// "Struktura zakładu": the module window of the current business entity's structure. Three
// tabs embed the lists of the entity: "Wydział" (departments), "Pracownicy" (employees) and
// "Stanowiska" (positions, active when the window opens). Switching to "Pracownicy" or
// "Stanowiska" refreshes that list, so rows added meanwhile in other windows show; switching
// to "Wydział" does not.
//
// The employee list comes from the employee module, which plugs it in at start:
//
//     TfrmStrukturaZakladu::SetEmployeeListFactory(
//         [](Connection &db, int userID, int entityID, QWidget *page) -> TfrmBaseGridWindow * {
//             return new TfrmPracownik(db, userID, entityID, TModeType::mtFrame, page);
//         });
//
// The factory creates the list in the embedded mode (mtFrame) with the tab page as parent;
// while no factory is set the tab shows a note instead.

#include "framework/frmbasemdiwindow.h"

#include <functional>

class QLabel;
class QTabWidget;

namespace Ochronix {

class TfrmBaseGridWindow;
class TfrmStanowisko;
class TfrmWydzial;

class TfrmStrukturaZakladu : public TfrmBaseMDIWindow
{
    Q_OBJECT
public:
    using EmployeeListFactory =
        std::function<TfrmBaseGridWindow *(Connection &database, int userID, int entityID, QWidget *page)>;

    TfrmStrukturaZakladu(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    /// The factory of the employee list embedded on "Pracownicy" (set once at start).
    static void SetEmployeeListFactory(EmployeeListFactory factory);
    static bool HasEmployeeListFactory();

    enum Tab { TabWydzial = 0, TabPracownicy = 1, TabStanowiska = 2 };

    QTabWidget *pcMain = nullptr;
    TfrmWydzial *frmWydzial = nullptr;
    /// The employee list, nullptr while the employee module has set no factory.
    TfrmBaseGridWindow *frmPracownik = nullptr;
    TfrmStanowisko *frmStanowisko = nullptr;
    /// The note shown on "Pracownicy" without an employee list.
    QLabel *lblBrakPracownikow = nullptr;

protected:
    void FormShow() override;

private:
    void tabChanged(int index);
};

} // namespace Ochronix
