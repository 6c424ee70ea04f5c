#pragma once
// "Szkolenia specjalistyczne": the dictionary of specialist (qualifying) trainings
// (SZKOLENIA_BADAN_SPEC), chosen by the register of qualifying trainings and by the trainings a
// job position requires; rows can be added and edited while choosing. A training still named by
// a register row or a position is not deleted.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"
#include "framework/picker.h"

class QLineEdit;

namespace Ochronix {

class TfrmSzkoleniaSpecjalistyczne : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmSzkoleniaSpecjalistyczne(Connection &database, int userID, TModeType mode = TModeType::mtSelected,
                                 QWidget *parent = nullptr);

    /// Choosing a training: the key, its name shown beside "Rodzaj szkolenia:".
    static PickerSpec Picker();
};

class TfrmSzkoleniaSpecjalistyczneEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmSzkoleniaSpecjalistyczneEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwa = nullptr;
};

} // namespace Ochronix
