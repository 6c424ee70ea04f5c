#pragma once
// "Skierowania na badania profilaktyczne": the employer's referrals of one employee for a
// preventive examination (BADANIE_SKIEROWANIE).
//
// The list shows the kind as text ("Wstępne", "Okresowe", "Kontrolne", otherwise the typed
// purpose INNY_RODZAJ). The edit window has two coded choices (framework/codedchoice.h):
//  - STATUS_PRACOWNIKA, "Pracownik:": "-" (NULL), "jest zatrudniony" (0), "jest przyjmowany do
//    pracy" (1); any other stored value opens as "-" and is saved back as NULL;
//  - RODZAJ_BADANIA, the radio group "Rodzaj badań": "Wstępne" 1, "Okresowe" 2, "Kontrolne" 3,
//    "Inne " 4, none checked NULL. The list of other purposes (INNY_RODZAJ) is enabled only while
//    "Inne " is checked, and its text is saved whatever is checked.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class CodedRadioGroup;
class DateEdit;

class TfrmPracownikBadanieSkierowanie : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmPracownikBadanieSkierowanie(Connection &database, int userID, int employeeID,
                                    TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr);
};

class TfrmPracownikBadanieSkierowanieEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmPracownikBadanieSkierowanieEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// The checked kind: 1 to 4, 0 when none is checked.
    int CheckedKind() const;
    /// Checks the button of a kind (1 to 4); any other value unchecks all four.
    void SetCheckedKind(int kind);

    QLineEdit *edMiejscowosc = nullptr;
    DateEdit *dtData = nullptr;
    QComboBox *cbStatusPracownika = nullptr;
    CodedRadioGroup *gbRodzajBadan = nullptr;
    QAbstractButton *rbWstepne = nullptr;
    QAbstractButton *rbOkresowe = nullptr;
    QAbstractButton *rbKontrolne = nullptr;
    QAbstractButton *rbInne = nullptr;
    QComboBox *cbInnyRodzaj = nullptr;
    QPlainTextEdit *memCzynnikiSzkodliwe = nullptr;
};

} // namespace Ochronix
