#pragma once
// TfrmWypadkiChorobyPoszkodEdit, "Poszkodowany - edycja": the person of an occupational-disease
// case (WYPADKI_CH_POSZK, one row per case), a copy of an employee's data or typed in: personal
// data, addresses, employment with position, performed profession and insurance title, the
// rest. "Wybierz" copies an employee of the entity (chosen from the list offered as
// "frmPracownik"): the page is emptied, then every column the employee has of the same name is
// taken over; the case does not stay linked to the employee. "Wyczyść" empties the page.
//
// Saving: when the correspondence town and street are both empty, the registered address is
// copied into the correspondence address first.

#include "framework/frmbaseeditwindow.h"

class QComboBox;
class QLineEdit;

namespace Ochronix {

class TPicker;

class TfrmWypadkiChorobyPoszkodEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiChorobyPoszkodEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    /// "Wybierz": copies an employee (by key) into the page.
    void CopyEmployee(int employeeID);
    /// "Wyczyść": empties every field, "brak danych" and "Brak" in the coded lists.
    void ClearPerson();
    /// "Wyczyść" of the insurance title: the three ids, their codes and the title.
    void ClearInsuranceTitle();

    QComboBox *cbPlec = nullptr;
    QComboBox *cbZgodnoscZDokumentem = nullptr;
    QLineEdit *edTytulUbezpieczenia = nullptr;

    void SavePart(const QVariant &parentKey) override;

protected:
    void LoadData() override;

private:
    void chooseEmployee();
    void chooseInsuranceTitle();
    void applyDocumentRule();
    void refreshInsuranceTitle();
    void copyRegisteredAddress();

    int m_entityID;
    QLineEdit *m_insuranceIds[3] = {};
    QLineEdit *m_insuranceCodes[3] = {};
};

} // namespace Ochronix
