#pragma once
// "Badania specjalistyczne wykonane": the specialist examinations one employee underwent
// (BADANIA_SPEC_WYKONANE), with the date of the next one as the user typed it; the examination
// is chosen from the dictionary.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class DateEdit;
class TPicker;

class TfrmPracownikBadanieWykonane : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmPracownikBadanieWykonane(Connection &database, int userID, int employeeID, TModeType mode = TModeType::mtNormal,
                                 QWidget *parent = nullptr);
};

class TfrmPracownikBadanieWykonaneEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmPracownikBadanieWykonaneEdit(Connection &database, int userID, QWidget *parent = nullptr);

    TPicker *pkBadaniaSpec = nullptr;
    /// The picker's field: the examination's name.
    QLineEdit *edBadaniaSpec = nullptr;
    DateEdit *dtDataBadania = nullptr;
    DateEdit *dtDataBadaniaKolejnego = nullptr;
    QPlainTextEdit *memPrzeciwskazania = nullptr;
    QPlainTextEdit *memUwagi = nullptr;
};

} // namespace Ochronix
