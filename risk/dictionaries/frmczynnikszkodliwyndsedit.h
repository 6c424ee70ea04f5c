#pragma once
// "Czynnik szkodliwy i niebezpieczny - edycja": a harmful factor of the user's own with its
// exposure limits NDS, NDSCh and NDSP, typed with the decimal comma and kept as typed.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;

namespace Ochronix {

class TfrmCzynnikSzkodliwyNDSEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmCzynnikSzkodliwyNDSEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwa = nullptr;
    QLineEdit *edNDS = nullptr;
    QLineEdit *edNDSCH = nullptr;
    QLineEdit *edNDSP = nullptr;
};

} // namespace Ochronix
