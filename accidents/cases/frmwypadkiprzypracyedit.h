#pragma once
// TfrmWypadkiPrzyPracyEdit: one accident at work of a business entity (WYPADKI_PRZY_PRACY) with
// every document of the case on pages with tabs on the left: the notification with the injured
// persons, the post-accident team, the explanations, the witnesses, the site inspection with its
// photographs, the post-accident protocols, the post-accident instruction, the statistical cards
// and the letters to ZUS (one tab per injured person on the per-person pages).
//
// "OK" writes the case and every page in one transaction (savepart.h): a failure anywhere rolls
// all of it back with a message naming the page, and "OK" again writes it once.
//
// Notification rule: the date of notifying PIP and the prosecutor is open when two or more were
// injured or the case or a person is "Ciężki" or "Śmiertelny"; "Rodzaj wypadku" follows the
// number of injured (caserules.h).

#include "framework/frmbaseeditwindow.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QTabWidget;

namespace Ochronix {

class DateEdit;
class TOgledzinyEdit;
class TPoszkodowani;
class TSwiadkowieTabs;
class TZdjecia;
class TZespolPowypadkowy;
class TZgloszenieBhpEdit;
class TfrmWypadkiPrzyPracyPowypadkEdit;

class TfrmWypadkiPrzyPracyEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiPrzyPracyEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    int EntityID() const { return FPodmiotGospodarczyId; }
    /// The notification rule and the kind of accident (see above).
    void ApplySeverityRule();

    QComboBox *cbRodzajWypadku2 = nullptr;
    QComboBox *cbRodzajWypadku = nullptr;
    QSpinBox *seLiczbaPoszkodowanych = nullptr;
    DateEdit *dtpDataZgloszeniaPip = nullptr;
    TPoszkodowani *poszkodowani = nullptr;
    TZgloszenieBhpEdit *frmZgloszenie = nullptr;
    TZespolPowypadkowy *zespol = nullptr;
    TSwiadkowieTabs *swiadkowie = nullptr;
    TOgledzinyEdit *frmOgledziny = nullptr;
    TZdjecia *zdjecia = nullptr;
    TfrmWypadkiPrzyPracyPowypadkEdit *FframeProtokol = nullptr;
    QTabWidget *pgCtrlWyjasnieniaPoszk = nullptr;
    QTabWidget *pgCtrlProtokoly = nullptr;
    QTabWidget *pcStatKart = nullptr;
    QTabWidget *pcZgloZUS = nullptr;
    QStackedWidget *stKarty = nullptr;

protected:
    void NewRecord() override;
    void LoadData() override;

private:
    void numberChanged(int n);

    int FPodmiotGospodarczyId;
};

} // namespace Ochronix
