#pragma once
// The measured harmful factors of an assessment on the page "Czynniki szkodliwe ": one tab per
// factor (ZAW_RYZYKO_POMIAR) with its TfrmRyzykoPomiarEdit; a dust tab holds the pair of total
// dust (above) and respirable dust (below).
//
// "Dodaj czynnik" offers the types ("Chemiczny", "Fizyczny" > "Hałas" / "Drgania", "Pyły",
// "Inne"); a new tab is captioned with the type ("1 - czynnik chemiczny"), a loaded one with the
// factor's name cut at 20 characters. "Usuń wybrany czynnik" hides the tab: its rows, and the
// hazard analyses made from them, are deleted with the next save (Cancel keeps them).
//
// The two rows of a dust pair carry one pairing stamp in their type codes
// ("TYP_PYL_CALKOWITY" + stamp, "TYP_PYL_RESPRABILNY" + stamp); a pair is stamped when it is
// saved without a stamp, and the respirable row always takes the total-dust row's name then.
// Loading pairs a total-dust row with the first respirable row of the same stamp.

#include "risk/assessment/subrecordtabs.h"

#include <QDateTime>

class QMenu;
class QPushButton;

namespace Ochronix {

class TfrmBaseWindow;
class TfrmRyzykoPomiarEdit;

class TRyzykoPomiarTabs : public TSubRecordTabs
{
    Q_OBJECT
public:
    explicit TRyzykoPomiarTabs(TfrmBaseWindow *owner, QWidget *parent = nullptr);

    /// The label of a new factor's tab for its type ("czynnik chemiczny").
    static QString TypeLabel(const QString &type);

    /// Closes every tab and makes one per stored factor (a dust pair: one), the first selected.
    void Load(int assessment);
    /// A tab with a new factor of a type (dust: the pair), selected; returns its windows.
    QList<TfrmRyzykoPomiarEdit *> AddFactor(const QString &type);
    /// "Usuń wybrany czynnik".
    void RemoveFactor();
    /// The factor windows of the tabs not removed (with removed: of every tab).
    QList<TfrmRyzykoPomiarEdit *> Factors(bool withRemoved = false) const;

    QPushButton *btnDodajCzynnik = nullptr;
    QPushButton *btnUsunCzynnik = nullptr;
    QMenu *pmDodajCzynnik = nullptr;

Q_SIGNALS:
    /// Stored factors whose tab was removed (their analyses go with them).
    void FactorsRemoved(const QList<int> &keys);

protected:
    void DeleteRow(TfrmBaseEditWindow *window) override;
    void BeforeSaveTab(const Tab &tab) override;

private:
    TfrmRyzykoPomiarEdit *makeWindow(QWidget *page, int key, const QString &type);
    QString newStamp();
    void updateButtons();

    TfrmBaseWindow *m_owner;
    int m_assessment = 0;
    QString m_lastStamp;
};

} // namespace Ochronix
