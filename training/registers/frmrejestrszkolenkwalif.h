#pragma once
// "Rejestr szkoleń kwalifikacyjnych": the qualifying trainings of the employees of one business
// entity (REJESTR_SZKOLENIA_KWALIF) with their validity dates. A row belongs to the entity of its
// employee. Searched by the training date, the beginning of the training's name, of the first
// name and of the surname (any letter case); the printouts list the rows of the search.
//
// The edit window holds the employee (chosen from the entity's employee list, which the company
// module offers) and the training (from "Szkolenia specjalistyczne") as choosing fields. A row
// is never saved without an employee, because no register would list it.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbaseregisterwindow.h"

class QLineEdit;
class QPushButton;

namespace Ochronix {

class DateEdit;
class TPicker;

class TfrmRejestrSzkolenKwalif : public TfrmBaseRegisterWindow
{
    Q_OBJECT
public:
    TfrmRejestrSzkolenKwalif(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                             QWidget *parent = nullptr);

    DateEdit *dtSzkolenieOd = nullptr;
    DateEdit *dtSzkolenieDo = nullptr;
    QLineEdit *edRodzajSzkolenia = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;
};

class TfrmRejestrSzkolenKwalifEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRejestrSzkolenKwalifEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    TPicker *Employee() const { return m_employee; }
    TPicker *Training() const { return m_training; }

    DateEdit *dtDataSzkolenia = nullptr;
    DateEdit *dtDataWaznosci = nullptr;
    QLineEdit *edPesel = nullptr;
    QLineEdit *edNazwisko = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edRodzajSzkolenia = nullptr;

protected:
    bool Accept() override;

private:
    int m_entityID;
    TPicker *m_employee = nullptr;
    TPicker *m_training = nullptr;
};

} // namespace Ochronix
