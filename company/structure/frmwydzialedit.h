#pragma once
// "Wydział - edycja": one department (table WYDZIAL) of the entity given as the foreign key; the
// name is required.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class TfrmWydzialEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWydzialEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edNazwaSkrocona = nullptr;
    QLineEdit *edNazwa = nullptr;
    QPlainTextEdit *memOpisWydzialu = nullptr;
};

} // namespace Ochronix
