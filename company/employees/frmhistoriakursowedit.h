#pragma once
// "Historia kursów - edycja": one course with its description and dates.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class DateEdit;

class TfrmHistoriaKursowEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmHistoriaKursowEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwa = nullptr;
    QPlainTextEdit *memOpis = nullptr;
    DateEdit *dtDataRozpoczecia = nullptr;
    DateEdit *dtDataZakonczenia = nullptr;
};

} // namespace Ochronix
