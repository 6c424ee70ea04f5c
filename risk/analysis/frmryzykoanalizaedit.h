#pragma once
// One analysed hazard of an assessment (ZAW_RYZYKO_ANALIZA), shown on a tab of the assessment's
// page "Analiza ryzyka zawodowego".
//
// The assessment's method decides the scales (SetMethod: 0 "Risk score", 1 "PN-N-18002",
// 2 "PHA"; risk/methods/riskscales.h describes each): the window shows the method's input lists
// with what each chosen item means, the computed result, and the reduced-risk list; it stores the
// chosen items and the computed risk as the method's description says. A hazard that comes from
// a measured factor (TypCynnikaPN() not empty) shows under "PN-N-18002" the measurement's
// description and level instead of scales; its level is written by the measurement
// synchronisation, never here.
//
// While "Sposoby zmniejszania ryzyka:" and the protective-measures field are both empty, the
// reduced risk follows the computed one; once either holds text it is the user's choice.
// "Wybierz zagrożenie z listy" takes a hazard with its possible harm and source from the hazard
// dictionary.

#include "framework/frmbaseeditwindow.h"

#include "risk/methods/riskscales.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Ochronix {

class TfrmRyzykoAnalizaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmRyzykoAnalizaEdit(Connection &database, int userID, QWidget *parent = nullptr);

    /// Shows the scales of a method (0, 1, 2; any other value counts as 0). The row is not
    /// reloaded: the lists of another method start with no item chosen.
    void SetMethod(int Ano);
    /// The method in force: 0 "Risk score", 1 "PN-N-18002", 2 "PHA".
    int iMetoda() const { return int(m_method); }

    /// The type of the measured factor the row was made from (empty: a hazard on scales).
    QString TypCynnikaPN() const { return m_typCynnikaPN; }
    void SetTypCynnikaPN(const QString &type) { m_typCynnikaPN = type; }
    /// Reads the type of the linked measured factor of the row (empty when it has no existing one).
    void ReadTypCynnikaPN();

    /// The description of the method in force.
    const Risk::MethodScales &Scales() const;
    /// Whether the row shows the measurement instead of scales.
    bool ShowsMeasurement() const;

    /// "Wybierz zagrożenie z listy" and "Wyczyść".
    void ChooseHazard();
    void ClearHazard();

    void SetIndexID(int id) override;
    void LoadData() override;
    QVariant GetExtraFieldValue(const QString &column) override;
    void SetExtraFieldValue(const QString &column, const QVariant &value) override;

    QLineEdit *edCzynnik = nullptr;
    QPushButton *btnWybierzZagrozenie = nullptr;
    QPushButton *btnWyczysc = nullptr;
    QPlainTextEdit *memPomiar = nullptr;
    QPlainTextEdit *memMozliwySkutek = nullptr;
    QPlainTextEdit *memZrodlo = nullptr;
    QPlainTextEdit *memSrodkiOchrony = nullptr;
    QPlainTextEdit *memZmniejszenie = nullptr;
    QLabel *lblPomiar = nullptr;
    QLabel *lblSrodkiOchrony = nullptr;
    QLabel *lblZmniejszenie = nullptr;
    QGroupBox *gbOszacowanie = nullptr;
    /// The input lists of the method (up to three), with their captions and meaning.
    QLabel *lblSkala[3] = {};
    QComboBox *cbSkala[3] = {};
    QLabel *lblWartosc[3] = {};
    QLabel *lblWynik = nullptr;
    /// The computed risk (hidden).
    QComboBox *cbRyzyko = nullptr;
    /// The measured level "Ryzyko:".
    QGroupBox *gbRyzyko = nullptr;
    QLineEdit *edPoziom = nullptr;
    QLineEdit *edDopuszczalnosc = nullptr;
    QComboBox *cbRyzykoRedukcja = nullptr;
    QLabel *lblMetoda = nullptr;

private:
    void inputChosen();
    /// Computes the risk of the chosen items and shows it; with `follow` the reduced risk takes it
    /// (when the rule allows).
    void estimate(bool follow);
    void showMeasuredLevel();
    int inputOf(const QString &column) const;

    Risk::Method m_method = Risk::Method::RiskScore;
    QString m_typCynnikaPN;
};

} // namespace Ochronix
