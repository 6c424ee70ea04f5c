#pragma once
// "Czynniki szkodliwe i niebezpieczne - edycja": one measured harmful factor of an assessment
// (ZAW_RYZYKO_POMIAR), shown on a tab of the assessment's page "Czynniki szkodliwe ".
//
// The assessment window sets the factor's type (SetFactorType) before the window is shown; the
// type decides the captions, the limits shown and whether the factor is chosen from the list of
// factors with exposure limits, from the two vibration exposures, or typed (noise). The window
// shows the risk level at once from the multiple of the limit and the measured value
// (RyzykoAnalizaPN); an "Inne" factor takes its level from the list "małe", "średnie", "duże".
// A typed number that gives no limit marks its field, and the level box says the data are wrong;
// LevelProblem() gives the text the assessment window reports when it saves.
//
// The limits shown are not stored with the measurement: they are looked up in the list of
// factors by the factor's name (vibration: by the two fixed names). A new factor starts with
// empty numbers (no level until it is measured).

#include "framework/frmbaseeditwindow.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;

namespace Ochronix {

class TfrmRyzykoPomiarEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRyzykoPomiarEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// The type code (TYP_CZYNNIKA) of a new factor; an existing one has its stored type.
    void SetFactorType(const QString &type);
    QString FactorType() const;
    /// The factor's name, as the respirable half of a dust pair takes it from the total one.
    void SetFactorName(const QString &name);
    QString FactorName() const;
    QString Multiple() const;
    QString Result() const;

    /// The two vibration exposures with their limits.
    static const QList<QPair<QString, QString>> &VibrationLimits();

    /// Lays the window out for its type, looks up the limits and shows the level.
    void ApplyType();
    /// Shows the level of the typed numbers (or of the chosen item of an "Inne" factor).
    void ShowLevel();
    /// The level shown (1-3; 0: none).
    int Level() const { return m_level; }
    /// What is wrong with the typed numbers ("Błąd wprowadzonych danych pomiarowych") while the
    /// level box says so; empty otherwise.
    QString LevelProblem() const { return m_problem; }

    /// Looks the limits of the factor's name up (vibration: the fixed ones).
    void LookUpLimits();
    /// "Wybierz czynniki": the list of factors (vibration: the menu of the two exposures).
    void ChooseFactor();
    /// "Wyczyść": name, multiple, result and limits emptied.
    void ClearFactor();
    /// Takes a vibration exposure from the menu.
    void SetVibration(int index);

    void LoadData() override;
    QVariant GetExtraFieldValue(const QString &column) override;
    void SetExtraFieldValue(const QString &column, const QVariant &value) override;

    QLineEdit *edNazwa = nullptr;
    QLineEdit *edKrotnosc = nullptr;
    QLineEdit *edWynik = nullptr;
    QComboBox *cbRyzyko = nullptr;
    QLabel *lblNazwa = nullptr;
    QLabel *lblKrotnosc = nullptr;
    QLabel *lblWynik = nullptr;
    QToolBar *tbCzynnik = nullptr;
    QAction *actWybierz = nullptr;
    QAction *actWyczysc = nullptr;
    QMenu *pmDrgania = nullptr;
    QGroupBox *gbNormy = nullptr;
    QLabel *lblNDS = nullptr;
    QLabel *lblNDSCH = nullptr;
    QLabel *lblNDSP = nullptr;
    QLineEdit *edNDS = nullptr;
    QLineEdit *edNDSCH = nullptr;
    QLineEdit *edNDSP = nullptr;
    QLabel *lblJednostkaNDS = nullptr;
    QLabel *lblJednostkaNDSCH = nullptr;
    QGroupBox *gbRyzyko = nullptr;
    QLineEdit *edPoziom = nullptr;
    QLineEdit *edDopuszczalnosc = nullptr;
    QLabel *lblBlad = nullptr;

Q_SIGNALS:
    /// The user changed the measured value (the assessment window stamps a dust pair then).
    void ResultEdited();

private:
    void setLimits(const QString &nds, const QString &ndsch, const QString &ndsp);
    void otherLevelChosen(int item);

    QString m_type;
    int m_level = 0;
    QString m_problem;
    bool m_applying = false;
};

} // namespace Ochronix
