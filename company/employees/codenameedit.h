#pragma once
// The edit window of a dictionary row made of a code ("Kod:", KOD) and a name (NAZWA, required),
// the base of the profession and education edit windows.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;

namespace Ochronix {

class TfrmCodeNameEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    QLineEdit *edKod = nullptr;
    QLineEdit *edNazwa = nullptr;

protected:
    TfrmCodeNameEdit(Connection &database, int userID, const QString &table, const QString &nameCaption,
                     QWidget *parent);
};

} // namespace Ochronix
