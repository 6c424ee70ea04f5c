#pragma once
// The embedded editors of a non-work accident: an injured person (WYPADKI_NP_POSZK, any number
// per case) with his explanations, the person's accident card (WYPADKI_NP_KARTA, one per
// person), a witness (WYPADKI_NP_SWIADKOWIE) and the site-inspection record
// (WYPADKI_NP_PROTOKOL, one per case).

#include "accidents/cases/witnessedit.h"
#include "framework/frmbaseeditwindow.h"
#include "framework/picker.h"

class QLineEdit;

namespace Ochronix {

/// "Poszkodowany - edycja": the person's data on the tabs "Ogólne", "Wyjaśnienia", "Adresy",
/// "Zatrudnienie", "Inne"; the surname is required. "Wybierz z listy pracowników" copies every
/// column of the chosen employee that the person has by the same name; "Wyczyść" empties them.
class TfrmWypadkiNiepracPoszkodEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiNiepracPoszkodEdit(int entityID, int userID, Connection &database, QWidget *parent = nullptr);
    /// Copies the employee's columns into the fields of the same columns.
    void FillFromEmployee(int employeeKey);
    void WybierzPracownika();
    void Wyczysc();
    /// "Jak wyżej": the registered address becomes the correspondence address.
    void JakWyzej();

    /// Saved without a correspondence town and street, the person gets the registered address.
    void SavePart(const QVariant &parentKey) override;

private:
    int m_entityID;
    PickerSpec m_stanowisko;
};

/// "Karta wypadku" of one injured person of a non-work accident, in the parts of the card.
class TfrmWypadkiNiepracPoszkodKartaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiNiepracPoszkodKartaEdit(Connection &database, int userID, QWidget *parent = nullptr);
    /// "Wybierz" of the insurance title: the company module's dialog on the three parts.
    void WybierzTytul();
    /// "Usuń" of the insurance title: empties its three ids, codes and the title.
    void UsunTytul();
    /// The "..." of "Określenie wypadku": the dictionary on the field's code; OK takes its code.
    void WybierzOkreslenie();

    QLineEdit *edTytulUbezpieczenia = nullptr;
    QLineEdit *edKodOkreslenie = nullptr;

protected:
    void LoadData() override;

private:
    void showTitle();
};

/// "Informacje zebrane od świadka - edycja" (WYPADKI_NP_SWIADKOWIE).
class TfrmWypadkiNiepracSwiadekEdit : public TWitnessEdit
{
    Q_OBJECT
public:
    TfrmWypadkiNiepracSwiadekEdit(int entityID, int userID, Connection &database, QWidget *parent = nullptr);
};

/// "Protokół z oględzin miejsca wypadku" (WYPADKI_NP_PROTOKOL under ID_WYPADKU_NIEPRACOWN);
/// "Wybierz stanowisko" writes the chosen position's name into "Nazwa stanowiska:".
class TfrmWypadkiNiepracProtokolEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiNiepracProtokolEdit(int entityID, int userID, Connection &database, QWidget *parent = nullptr);
    void WybierzStanowisko();

private:
    int m_entityID;
};

} // namespace Ochronix
