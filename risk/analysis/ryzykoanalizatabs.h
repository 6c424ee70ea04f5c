#pragma once
// The hazards of one assessment on the page "Analiza ryzyka zawodowego": one tab per analysed
// hazard (ZAW_RYZYKO_ANALIZA), each holding its TfrmRyzykoAnalizaEdit, with "Dodaj zagrożenie"
// and "Usuń wybrane zagrożenie".
//
// Tabs are made when the page is loaded, in the order the database returns the rows, captioned
// with their number and the hazard's name ("2 - Hałas"; a new one "Nowe zagrożenie"); captions
// are not updated afterwards. A stored hazard's window is made when its tab is first shown (or
// the window is asked for): a tab never shown keeps its row as it is stored. Removing a tab only hides it: its row is deleted at the next save,
// and Cancel keeps it. The method of the assessment applies to every tab (SetMethod).
//
// Synchronise makes the measured factors of the assessment hazards (measurementsync.h) and
// rebuilds the tabs from the database, so that they show the factors' levels and texts.

#include "risk/methods/measurementsync.h"

#include "framework/savepart.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTabWidget;

namespace Ochronix {

class TfrmBaseWindow;
class TfrmRyzykoAnalizaEdit;

class TRyzykoAnalizaTabs
    : public QWidget
    , public TSavePart
{
    Q_OBJECT
public:
    /// The owner gives the connection and the user of the hazard windows.
    TRyzykoAnalizaTabs(TfrmBaseWindow *owner, QWidget *parent = nullptr);

    /// The method of every tab, and of tabs made later (0 "Risk score", 1 "PN-N-18002", 2 "PHA").
    void SetMethod(int method);
    int Method() const { return m_method; }

    /// Closes every tab and makes one per stored hazard of the assessment; the first is selected.
    void Load(int assessment);
    /// "Dodaj zagrożenie": a tab with a new hazard, selected.
    TfrmRyzykoAnalizaEdit *AddHazard();
    /// "Usuń wybrane zagrożenie": hides the selected tab; its row goes at the next save.
    void RemoveSelected();
    /// Hides the tabs of the analyses made from these measured factors (removed with them).
    void RemoveMadeFrom(const QList<int> &factorKeys);
    /// Makes every hazard a new row (a copy of the assessment).
    void ForgetKeys();
    /// Every hazard window, removed ones included, in tab order.
    QList<TfrmRyzykoAnalizaEdit *> AllHazards();

    /// The hazard windows of the tabs not removed, in tab order.
    QList<TfrmRyzykoAnalizaEdit *> Hazards();
    /// The hazards typed on the tabs not removed, in tab order.
    QStringList HazardNames() const;

    /// Saves every hazard under the assessment and deletes the rows of removed tabs, inside the
    /// caller's transaction; throws DatabaseError.
    void Save(int assessment);

    // The hazards as a part of the assessment's save.
    QString PartCaption() const override;
    void SavePart(const QVariant &parentKey) override;
    void SaveRolledBack() override;
    void SaveCommitted() override;

    /// Makes the assessment's measured factors hazards and rebuilds the tabs from the database.
    /// Throws DatabaseError, having written nothing.
    Risk::SyncReport Synchronise(int assessment, Risk::AnalysisMatch match = Risk::AnalysisMatch::ByLink);

    QTabWidget *pcZagrozenia = nullptr;
    QPushButton *btnDodajZagrozenie = nullptr;
    QPushButton *btnUsunZagrozenie = nullptr;

private:
    struct Tab
    {
        QWidget *page = nullptr;
        TfrmRyzykoAnalizaEdit *window = nullptr; // made on first need
        int key = 0; // the stored row (0: new)
        QString name; // the stored hazard
        bool removed = false;
    };

    Tab &addTab(int assessment, int key, const QString &name, const QString &namePart);
    /// The tab's window, made and loaded when it is first needed.
    TfrmRyzykoAnalizaEdit *windowOf(Tab &tab);
    int keyOf(const Tab &tab) const;
    void clear();
    void updateButtons();

    TfrmBaseWindow *m_owner;
    int m_method = 0;
    int m_assessment = 0;
    QList<Tab> m_tabs;
    QList<TfrmRyzykoAnalizaEdit *> m_saved; // windows written by the running save
};

} // namespace Ochronix
