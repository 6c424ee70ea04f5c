#pragma once
// "Pracownik": the employees of one business entity. The same window is the module's list
// (mtNormal), the list embedded on the "Pracownicy" tab of the structure window (mtFrame) and
// the list every other module opens to choose an employee (mtSelected).
//
// The chosen row is every column of PRACOWNIK, in the table's order, followed by the position's
// name (NAZWA) and the entity's name (PG_NAZWA); a caller that chose an employee reads them by
// name or position (CurrentValue("NAZWISKO"), CurrentValue(38), CurrentKey()). The grid itself
// fetches only the columns it shows, so that a list of 100,000 employees opens quickly; the
// whole row of the current employee is read when asked for (the framework's row query).
//
// The filter bar: "Zatrudnieni" (checked at start) and "Zwolnieni", "Nazwisko: " (any part,
// any letter case; Enter runs the search) and the birth-date range "Od:" / "do:". The search
// runs when either box is clicked, on "Wyszukaj" and on "Odśwież", and once when the list
// first opens, so that a fresh list shows the employees employed today. An employee is employed
// on a day when DATA_ROZWIAZANIA is empty or not earlier than that day.
//
// Opened for a department or a position (SetDepartment, SetPosition) the list shows only their
// employees, and an employee added there starts in that department or on that position.
//
// "Importuj" (context menu; the tool-bar button is hidden) opens the spreadsheet import for the
// entity and refreshes the list after it.

#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

#include <functional>

#include <QDate>

class QCheckBox;
class QLineEdit;

namespace Ochronix {

class DateEdit;

class TfrmPracownik : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmPracownik(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                  QWidget *parent = nullptr);

    int EntityID() const { return m_entityID; }
    /// Shows only the employees of a department (0: all).
    void SetDepartment(int departmentID);
    /// Shows only the employees on a position (0: all).
    void SetPosition(int positionID);

    /// The day the employed and dismissed boxes refer to (today unless set).
    void SetToday(const QDate &today) { m_today = today; }

    /// An employee of the entity the function gives: first name, surname and PESEL shown.
    static PickerSpec Picker(std::function<int()> entity);

    QCheckBox *cbZatrudnieni = nullptr;
    QCheckBox *cbZwolnieni = nullptr;
    QLineEdit *edNazwisko = nullptr;
    DateEdit *dtOd = nullptr;
    DateEdit *dtDo = nullptr;
    QAction *actSearch = nullptr;
    QAction *actImport = nullptr;

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;
    virtual void actImportExecute();

private:
    int m_entityID;
    int m_departmentID = 0;
    int m_positionID = 0;
    QDate m_today;
};

} // namespace Ochronix
