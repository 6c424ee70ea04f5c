#pragma once
// "Badania specjalistyczne wymagane": the specialist examinations one employee must undergo
// (BADANIA_SPEC_WYMAGANE), with how often; the examination is chosen from the dictionary.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class TPicker;

class TfrmPracownikBadanieWymagane : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmPracownikBadanieWymagane(Connection &database, int userID, int employeeID, TModeType mode = TModeType::mtNormal,
                                 QWidget *parent = nullptr);
};

class TfrmPracownikBadanieWymaganeEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmPracownikBadanieWymaganeEdit(Connection &database, int userID, QWidget *parent = nullptr);

    TPicker *pkBadaniaSpec = nullptr;
    /// The picker's field: the examination's name.
    QLineEdit *edBadaniaSpec = nullptr;
    QLineEdit *edCzestosc = nullptr;
    QPlainTextEdit *memUwagi = nullptr;
};

} // namespace Ochronix
