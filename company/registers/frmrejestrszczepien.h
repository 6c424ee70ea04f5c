#pragma once
// "Rejestr szczepień": the vaccinations of the employees of one business entity
// (REJESTR_SZCZEPIEN). A row belongs to the entity its employee belongs to, so a vaccination of
// an employee moved to another entity is listed there. Searched by the vaccination date, the
// validity date and the beginning of the first and last name (any letter case).
//
// The edit window holds the employee as a choosing field (hidden key, read-only names and
// PESEL); a vaccination is never saved without an employee: "OK" stays disabled until one is
// chosen.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbaseregisterwindow.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Ochronix {

class TPicker;
class DateEdit;

class TfrmRejestrSzczepien : public TfrmBaseRegisterWindow
{
    Q_OBJECT
public:
    TfrmRejestrSzczepien(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                         QWidget *parent = nullptr);

    DateEdit *dtSzczepienieOd = nullptr;
    DateEdit *dtSzczepienieDo = nullptr;
    DateEdit *dtWaznoscOd = nullptr;
    DateEdit *dtWaznoscDo = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;
};

class TfrmRejestrSzczepienEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRejestrSzczepienEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    /// The employee vaccinated, chosen from the entity's employees.
    TPicker *Employee() const { return m_employee; }

    DateEdit *dtDataSzczepienia = nullptr;
    DateEdit *dtDataWaznosci = nullptr;
    QPlainTextEdit *memRodzajSzczepien = nullptr;
    QLineEdit *edIdPracownik = nullptr;
    QLineEdit *edNazwisko = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edPesel = nullptr;
    QPushButton *btnDodajPracownika = nullptr;
    QPushButton *btnUsunPracownika = nullptr;

protected:
    void LoadData() override;
    bool Accept() override;

private:
    int m_entityID;
    TPicker *m_employee = nullptr;
};

} // namespace Ochronix
