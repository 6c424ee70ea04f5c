#pragma once
// "Wydatek energetyczny - edycja": one energy expenditure assessment (WYDATEK_ENERG) with its
// chronometry (WYDATEK_E_CHRONOMETRAZ): the person the expenditure is computed for, the assessed
// position, the timed activities of the shift and the results (energyassessment.h).
//
// The lines are edited through the fields of "Pozycja chronometrażu" ("Dodaj", "Zmień", "Usuń";
// "Góra"/"Dół" move the selected line); a line's metabolic rate is proposed from the chosen
// posture and muscle groups (unitrates.h) and may be overwritten. The results follow every change
// of the person, the shift length or the lines, so what "OK" saves is what the window shows; a
// field holding something that is not a number empties the results and stops the save with a
// message naming it. The assessment and its lines are saved in one transaction (the grid is a
// part of the window's save): when anything fails nothing is kept, and "OK" can be tried again.

#include "company/energy/energyassessment.h"
#include "company/energy/unitrates.h"
#include "framework/codedchoice.h"
#include "framework/frmbaseeditwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ochronix {

class TDetailGrid;
class TPicker;

class TfrmWydatekEnergEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWydatekEnergEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// The position a new assessment is made for (0: none).
    void SetDefaultPosition(int positionID) { m_defaultPosition = positionID; }

    /// One chronometry line as the grid holds it.
    struct ChronometryLine
    {
        QString activity;
        int rate = 0; ///< W/m²
        double minutes = 0;
        int posture = -1; ///< index in the posture list, -1 for none
        int intensity = -1;
        int muscles = -1;
    };
    ChronometryLine Line(int line) const;
    /// The results as last computed from the fields.
    const Energy::Results &Results() const { return m_results; }

    CodedRadioGroup *rgOsoba = nullptr;
    CodedRadioGroup *rgPlec = nullptr;
    QLineEdit *edWzrost = nullptr;
    QLineEdit *edMasa = nullptr;
    QLineEdit *edWiek = nullptr;
    TPicker *pkStanowisko = nullptr;
    QLineEdit *edIdStanowisko = nullptr;
    QLineEdit *edStanowisko = nullptr;
    QLineEdit *edKomorkaOrganizacyjna = nullptr;
    QPushButton *btnWybierzStanowisko = nullptr;
    QPushButton *btnWyczyscStanowisko = nullptr;
    QLineEdit *edCzynnosc = nullptr;
    QComboBox *cbZaangazowanie = nullptr;
    QComboBox *cbPozycja = nullptr;
    QLineEdit *edMetabolizm = nullptr;
    QLineEdit *edCzasTrwania = nullptr;
    QPushButton *btnDodaj = nullptr;
    QPushButton *btnZmien = nullptr;
    QPushButton *btnUsun = nullptr;
    TDetailGrid *gridChronometraz = nullptr;
    QPushButton *btnGora = nullptr;
    QPushButton *btnDol = nullptr;
    QLineEdit *edCzasZmiany = nullptr;
    QLabel *lblCzasLaczny = nullptr;
    QLineEdit *edMZero = nullptr;
    QLineEdit *edMNetto = nullptr;
    QLineEdit *edMBrutto = nullptr;
    QLineEdit *edUC = nullptr;
    QLineEdit *edMPrimBrut = nullptr;
    QLineEdit *edWBrutto = nullptr;
    QLineEdit *edWNetto = nullptr;
    QLineEdit *edU = nullptr;
    QLineEdit *edCiezkoscPracy = nullptr;

    void btnDodajClick();
    void btnZmienClick();
    void btnUsunClick();
    void btnGoraClick();
    void btnDolClick();

    void NewRecord() override;
    void LoadData() override;
    bool ValidateForSave() override;
    QVariant GetExtraFieldValue(const QString &column) override;

private:
    /// The person as typed (numbers that are not numbers count 0).
    Energy::Person person() const;
    /// Computes the results from the fields and shows them (empty while a field is no number).
    void Recompute();
    /// The first field whose text is not a number of its kind: its message, and focus on it.
    bool CheckInputs();
    void personChanged();
    void proposeRate();
    /// The editor's line; false (message shown) when its rate or time is not a number.
    bool editorLine(ChronometryLine &line);
    void setLine(int line, const ChronometryLine &values);
    void clearEditor();
    void currentLineChanged(int line);

    Energy::UnitRates m_rates;
    CodedChoice m_postures;
    CodedChoice m_muscleGroups;
    Energy::Results m_results;
    int m_defaultPosition = 0;
};

} // namespace Ochronix
