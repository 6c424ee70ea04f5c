#pragma once
// One worker of the assessed position (ZAW_RYZYKO_WORKER), on a tab of the page "Pracujący na
// stanowisku". The names are typed, or copied from an employee chosen from the employee list of
// the business entity (no employee key is stored).

#include "framework/frmbaseeditwindow.h"

class QLineEdit;
class QPushButton;

namespace Ochronix {

class TfrmRyzykoPracownikEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRyzykoPracownikEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    /// "Wybierz pracownika z listy": copies the chosen employee's names.
    void ChooseEmployee();
    /// "Wyczyść".
    void ClearNames();

    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;
    QPushButton *btnWybierz = nullptr;
    QPushButton *btnWyczysc = nullptr;

private:
    int m_entityID;
};

} // namespace Ochronix
