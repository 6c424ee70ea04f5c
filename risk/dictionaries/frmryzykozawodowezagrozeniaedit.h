#pragma once
// "Zagrożenia zawodowe - edycja": one occupational hazard with its possible harm and its source.

#include "framework/frmbaseeditwindow.h"

class QPlainTextEdit;

namespace Ochronix {

class TfrmRyzykoZawodoweZagrozeniaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRyzykoZawodoweZagrozeniaEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QPlainTextEdit *memZagrozenie = nullptr;
    QPlainTextEdit *memMozliweSzkody = nullptr;
    QPlainTextEdit *memZrodlo = nullptr;
};

} // namespace Ochronix
