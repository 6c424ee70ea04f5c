#pragma once
// "Egzaminator - edycja": one member of a training's examination committee
// (BHP_SZKOLENIA_EGZAMINAT), embedded on the training window's page "Komisja egzaminacyjna".
// "Wybierz egzaminatora z listy" takes a person of the list "Egzaminatorzy"; "Wyczyść" empties.

#include "framework/frmbaseeditwindow.h"

class QLineEdit;
class QPushButton;

namespace Ochronix {

class TfrmDokumentySzkolenioweEgzaminatorzyEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkolenioweEgzaminatorzyEdit(Connection &database, int userID, QWidget *parent = nullptr);

    void ChooseExaminer();
    void ClearExaminer();

    QLineEdit *edIdOsoby = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;
    QPushButton *btnWybierzEgzaminatora = nullptr;
    QPushButton *btnWyczysc = nullptr;
};

} // namespace Ochronix
