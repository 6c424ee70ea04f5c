#pragma once
// "Wykłady - edycja": one lecture of a training (BHP_SZKOLENIA_WYKLAD), embedded in a tab of the
// training window's page "Wykłady".
//
// "Wybierz wykład z listy" takes topic and hours from the topic dictionary, "Wybierz wykładowcę z
// listy" the lecturer from the list of persons. When the user leaves an hours field (or presses
// Enter in it), the rules of lecturehours.h complete the missing one or say that they do not add
// up; a value that is no whole number is refused with a message, and saving refuses it too.

#include "framework/frmbaseeditwindow.h"
#include "training/documents/lecturehours.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Ochronix {

class DateEdit;

class TfrmDokumentySzkolenioweWykladyEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmDokumentySzkolenioweWykladyEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// "Wybierz wykład z listy" / "Wyczyść tematykę wykładu".
    void ChooseTopic();
    void ClearTopic();
    /// "Wybierz wykładowcę z listy" / "Wyczyść dane wykładowcy".
    void ChooseLecturer();
    void ClearLecturer();

    /// Runs the rule of an hours field the user has left.
    void HoursFieldLeft(Training::HoursField field);

    bool ValidateForSave() override;

    DateEdit *dtData = nullptr;
    QLineEdit *edIloscGodzin = nullptr;
    QLineEdit *edGodzinyTeoretyczne = nullptr;
    QLineEdit *edGodzinyPraktyczne = nullptr;
    QPlainTextEdit *memTematNauczania = nullptr;
    QLineEdit *edIdTematyka = nullptr;
    QLineEdit *edIdOsoby = nullptr;
    QLineEdit *edProwadzacyImie = nullptr;
    QLineEdit *edProwadzacyNazwisko = nullptr;
    QLineEdit *edProwadzacyStanowisko = nullptr;
    QPushButton *btnWybierzWyklad = nullptr;
    QPushButton *btnWyczyscWyklad = nullptr;
    QPushButton *btnWybierzWykladowce = nullptr;
    QPushButton *btnWyczyscWykladowce = nullptr;

private:
    QLineEdit *hoursField(Training::HoursField field) const;
    /// The message for an hours field that holds no whole number (false), or true.
    bool checkHoursField(Training::HoursField field);
};

} // namespace Ochronix
