#pragma once
// "Historia zatrudnienia - edycja": one former employer, the position held there and the dates.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;

namespace Ochronix {

class DateEdit;

class TfrmHistoriaZatrudnieniaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmHistoriaZatrudnieniaEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwaZakladu = nullptr;
    QLineEdit *edStanowisko = nullptr;
    DateEdit *dtZatrudnOd = nullptr;
    DateEdit *dtZatrudnDo = nullptr;
};

} // namespace Ochronix
