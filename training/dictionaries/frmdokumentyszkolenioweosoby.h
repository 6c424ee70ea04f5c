#pragma once
// The shared list of persons who lead, lecture or examine (BHP_OSOBY), with its edit window. The
// caller captions the list ("Wykładowcy", "Egzaminatorzy"); the edit window takes that caption
// followed by " - edycja".

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class TfrmDokumentySzkolenioweOsoby : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkolenioweOsoby(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                                  QWidget *parent = nullptr);

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;
};

class TfrmDokumentySzkolenioweOsobyEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkolenioweOsobyEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;
    QLineEdit *edStanowisko = nullptr;
    QPlainTextEdit *memMiejscePracy = nullptr;
};

} // namespace Ochronix
