#pragma once
// "Wydatek energetyczny - edycja": one energy expenditure assessment (WYDATEK_ENERG) with its
// chronometry (WYDATEK_E_CHRONOMETRAZ): the person the expenditure is computed for, the assessed
// position, the timed activities of the shift and the results (energyassessment.h).
//
// A line's metabolic rate is proposed from the chosen posture and muscle groups (unitrates.h)
// and may be overwritten. The results follow every change of the person, the shift length or the
// lines, so what "OK" saves is what the window shows; a field holding something that is not a
// number empties the results and stops the save with a message naming it. The assessment and its
// lines are saved in one transaction: when anything fails nothing is kept, and "OK" can be tried
// again.

#include "company/energy/energyassessment.h"
#include "company/energy/unitrates.h"
#include "framework/frmbaseeditwindow.h"

#include <QVariant>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace Ochronix {

class ChoosingField;

class TfrmWydatekEnergEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWydatekEnergEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// The position a new assessment is made for (0: none).
    void SetDefaultPosition(int positionID) { m_defaultPosition = positionID; }

    /// One line of the chronometry grid.
    struct ChronometryLine
    {
        QVariant key; ///< ID_WYDATEK_E_CHRONOMETRAZ; invalid for a line not saved yet
        QString activity;
        int rate = 0; ///< W/m²
        double minutes = 0;
        int posture = -1;
        int intensity = -1;
        int muscles = -1;
    };
    int LineCount() const;
    ChronometryLine Line(int row) const;
    /// The results as last computed from the fields.
    const Energy::Results &Results() const { return m_results; }

    QRadioButton *rbStandardowa = nullptr;
    QRadioButton *rbObliczeniowa = nullptr;
    QRadioButton *rbMezczyzna = nullptr;
    QRadioButton *rbKobieta = nullptr;
    QLineEdit *edWzrost = nullptr;
    QLineEdit *edMasa = nullptr;
    QLineEdit *edWiek = nullptr;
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
    QTableWidget *gridChronometraz = nullptr;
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

    // Line editing
    void btnDodajClick();
    void btnZmienClick();
    void btnUsunClick();
    void btnGoraClick();
    void btnDolClick();

    void NewRecord() override;
    void LoadData() override;
    bool Accept() override;
    QVariant GetExtraFieldValue(const QString &column) override;
    void SetExtraFieldValue(const QString &column, const QVariant &value) override;

private:
    QGroupBox *createPersonGroup();
    QGroupBox *createPositionGroup();
    QGroupBox *createLineEditor();
    QWidget *createGrid();
    QGroupBox *createResults();

    /// The person as typed (numbers that are not numbers count 0).
    Energy::Person person() const;
    /// Computes the results from the fields and shows them (empty while a field is no number).
    void Recompute();
    /// The first field whose text is not a number of its kind: its message, and focus on it.
    bool CheckInputs();
    void personKindChanged();
    void sexChanged();
    void proposeRate();
    /// The editor's line; false (message shown) when its rate or time is not a number.
    bool editorLine(ChronometryLine &line);
    void clearEditor();
    void showLine(int row);
    void setLine(int row, const ChronometryLine &line);
    void currentLineChanged();
    void swapLines(int row, int other);
    void readLines();
    void saveLines();

    Energy::UnitRates m_rates;
    Energy::Results m_results;
    bool m_resultsValid = false;
    QList<QVariant> m_deletedKeys;
    ChoosingField *m_position = nullptr;
    int m_defaultPosition = 0;
    QButtonGroup *m_personKind = nullptr;
    QButtonGroup *m_sex = nullptr;
    QList<QWidget *> m_personFields;
};

} // namespace Ochronix
