#pragma once
// The embedded editors of a commuting accident (one row each per case, under
// ID_WYPADKI_W_DRODZE): the injured employee, his explanations, the witnesses and the card of
// an accident on the way to or from work.

#include "accidents/cases/witnessedit.h"
#include "framework/frmbaseeditwindow.h"
#include "framework/picker.h"

namespace Ochronix {

/// "Poszkodowani w wypadku - edycja" (WYPADKI_WD_POSZKOD): the injured employee, chosen from the
/// entity's employee list (required), and what the accident register records of him.
class TfrmWypadkiWDrodzePoszkodEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiWDrodzePoszkodEdit(int entityID, int userID, Connection &database, QWidget *parent = nullptr);
    TPicker *pickPracownik = nullptr;

private:
    PickerSpec m_pracownik;
};

/// "Wyjaśnienia poszkodowanego" (WYPADKI_WD_WYJASNIEN).
class TfrmWypadkiWDrodzePoszkodWyjasnEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiWDrodzePoszkodWyjasnEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

/// "Informacje zebrane od świadka - edycja" (WYPADKI_WD_SWIADKOWIE).
class TfrmWypadkiWDrodzeSwiadekEdit : public TWitnessEdit
{
    Q_OBJECT
public:
    TfrmWypadkiWDrodzeSwiadekEdit(int entityID, int userID, Connection &database, QWidget *parent = nullptr);
};

/// "Karta wypadku w drodze do/z pracy" (WYPADKI_WD_KARTA), in the parts of the official card.
class TfrmWypadkiWDrodzePoszkodKartaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiWDrodzePoszkodKartaEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

} // namespace Ochronix
