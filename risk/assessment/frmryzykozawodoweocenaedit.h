#pragma once
// "Ocena ryzyka zawodowego": one assessment (ZAW_RYZYKO) of a business entity on eight pages with
// their tabs on the left: the assessment and its team, the position, the workers, the measured
// factors (shown only under "PN-N-18002"), the hazard analysis, prevention, the action plan and
// the general information in two parts.
//
// The team, the workers, the measured factors, the actions and the hazards are rows of their own
// tables on tabs of their pages (subrecordtabs.h); "OK" writes the assessment and all of them in
// one transaction (factors, team, workers, actions, hazards), and deletes then the rows of tabs
// removed since the last save. "Anuluj" keeps what is stored.
//
// "Zapisz jako kopię" stores what the window holds as a new assessment and leaves the one it was
// opened from as it was: every row is written anew, in one transaction; the copied hazards are
// linked to the copied measured factors by the keys of their sources, and the factors' hazards
// brought up to date. A copy either completes or leaves nothing.
//
// Entering the hazard analysis under "PN-N-18002" saves the assessment (as "OK" does, the window
// stays open) and makes the measured factors hazards (measurementsync.h). "Drukuj" saves and
// prints "Ryzyko zawodowe.fr3" for the assessment.
//
// A new assessment starts with the default texts of CONSTANTY; changing the method replaces the
// method description by the method's default unless the user edited it (then he is asked).

#include "framework/frmbaseeditwindow.h"
#include "framework/picker.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;

namespace Ochronix {

class DateEdit;
class TRyzykoAnalizaTabs;
class TRyzykoPomiarTabs;
class TSubRecordTabs;
class TfrmRyzykoDzialaniaEdit;
class TfrmRyzykoPracownikEdit;
class TfrmRyzykoZespolEdit;

class TfrmRyzykoZawodoweOcenaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    /// The report template of an assessment.
    static const QString TemplateName;
    /// The methods in the order of "Metoda oceny ryzyka zawodowego:" (the stored codes 0, 1, 2).
    enum Method { NoMethod = -1, RiskScore = 0, PN18002 = 1, PHA = 2 };

    TfrmRyzykoZawodoweOcenaEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    int EntityID() const { return m_entityID; }
    /// The method chosen (NoMethod: none).
    int Method() const;

    /// "Dodaj członka zespołu", "Dodaj pracownika", an action for a hazard.
    TfrmRyzykoZespolEdit *AddMember();
    TfrmRyzykoPracownikEdit *AddWorker();
    TfrmRyzykoDzialaniaEdit *AddAction(const QString &hazard);
    /// The hazards "Wybierz zagrożenie" offers now (those no action tab carries).
    QStringList OfferedHazards() const;

    /// Fills what is still empty from the position's data (a new choice: after clearing them).
    void RefreshPosition();
    /// "Zapisz jako kopię"; true when the copy was stored (the window then closes with OK).
    bool SaveAsCopy();
    /// The print button: saves, then prints the assessment card.
    void Print();
    /// Makes the measured factors hazards (entering the analysis under "PN-N-18002").
    void SynchroniseMeasurements();

    void NewRecord() override;
    void LoadData() override;

    // Page 0
    QLineEdit *edNazwaOceny = nullptr;
    QLineEdit *edNumerKarty = nullptr;
    DateEdit *dtDataOceny = nullptr;
    DateEdit *dtDataNastOceny = nullptr;
    QComboBox *cbMetoda = nullptr;
    QPlainTextEdit *memAutor = nullptr;
    QLineEdit *edPrzewodniczacy = nullptr;
    TSubRecordTabs *tabsZespol = nullptr;
    QPushButton *btnDodajCzlonka = nullptr;
    QPushButton *btnUsunCzlonka = nullptr;
    // Page 1
    TPicker *pickStanowisko = nullptr;
    QPlainTextEdit *memLokalizacja = nullptr;
    QSpinBox *seZatrudnionych = nullptr;
    QSpinBox *seKobiet = nullptr;
    QSpinBox *seMezczyzn = nullptr;
    QSpinBox *seMlodocianych = nullptr;
    QSpinBox *seNiepelnosprawnych = nullptr;
    QPlainTextEdit *memOpisWarunkow = nullptr;
    QPlainTextEdit *memWymagania = nullptr;
    // Page 2
    TSubRecordTabs *tabsPracownicy = nullptr;
    QPushButton *btnDodajPracownika = nullptr;
    QPushButton *btnUsunPracownika = nullptr;
    // Pages 3 and 4
    TRyzykoPomiarTabs *tabsCzynniki = nullptr;
    TRyzykoAnalizaTabs *tabsAnaliza = nullptr;
    // Page 5
    QComboBox *cbBadaniaLekarskie = nullptr;
    QComboBox *cbSzkolDorazne = nullptr;
    QCheckBox *cbPodlegaSzOk = nullptr;
    QComboBox *cbSzkolOkresowe = nullptr;
    QComboBox *cbSzkolInstrukt = nullptr;
    // Page 6
    TSubRecordTabs *tabsDzialania = nullptr;
    QPushButton *btnWybierzZagrozenie = nullptr;
    QMenu *pmZagrozenia = nullptr;
    QPushButton *btnUsunDzialanie = nullptr;
    // Page 7
    QTabWidget *pcInformacje = nullptr;
    QTextEdit *reWstep[6] = {};
    QTextEdit *reWnioski = nullptr;
    // Buttons
    QPushButton *btnZapiszKopie = nullptr;
    QPushButton *btnDrukuj = nullptr;
    QPushButton *btnListyKontrolne = nullptr;

    QWidget *tsCzynniki = nullptr;
    QWidget *tsAnaliza = nullptr;

private:
    class CopyLinks;

    void applyMethod();
    void methodChosen();
    void applyPeriodicTraining();
    void pageChanged();
    void buildHazardMenu();
    void updateButtons();
    void positionChosen();
    void setMethodDescription(const QVariant &text);

    int m_entityID;
    PickerSpec m_positionPicker;
    bool m_wstep6Edited = false;
    bool m_filling = false;
    bool m_synchronising = false;
    CopyLinks *m_copyLinks = nullptr;
};

} // namespace Ochronix
