#pragma once
// The register of accidents of pupils in public and non-public schools and institutions
// (REJESTR_WYP_UCZNIOW), kept for the entity: TfrmRejestrWypadkiUczniow lists and searches it
// (place, first name and surname anywhere in the text, any letter case; the accident date between
// "Od:" and "do:"), in the order of the accident date; TfrmRejestrWypadkiUczniowEdit edits one
// line, always for the entity the register was opened for. The printout lists the lines of the
// search (TfrmBaseRegisterWindow).

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbaseregisterwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace Ochronix {

class DateEdit;

class TfrmRejestrWypadkiUczniow : public TfrmBaseRegisterWindow
{
    Q_OBJECT
public:
    TfrmRejestrWypadkiUczniow(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                              QWidget *parent = nullptr);

    QLineEdit *edMiejsce = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;
    DateEdit *dtDataOd = nullptr;
    DateEdit *dtDataDo = nullptr;
};

class TfrmRejestrWypadkiUczniowEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRejestrWypadkiUczniowEdit(Connection &database, int userID, QWidget *parent = nullptr);

    DateEdit *dtData = nullptr;
    QLineEdit *edRodzajZajec = nullptr;
    QLineEdit *edMiejsce = nullptr;
    QLineEdit *edRodzajWypadku = nullptr;
    QLineEdit *edKlasa = nullptr;
    QLineEdit *edNazwisko = nullptr;
    QLineEdit *edImie = nullptr;
    QPlainTextEdit *memUraz = nullptr;
    QPlainTextEdit *memOkolicznosci = nullptr;
    QPlainTextEdit *memUdzielonaPomoc = nullptr;
    QPlainTextEdit *memSrodkiZapobiegawcze = nullptr;
    QPlainTextEdit *memUwagi = nullptr;
};

} // namespace Ochronix
