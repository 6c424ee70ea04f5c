#pragma once
// The lectures of one training on the page "Wykłady": one tab per lecture
// (BHP_SZKOLENIA_WYKLAD), each holding its TfrmDokumentySzkolenioweWykladyEdit, with "Dodaj kolejny
// wykład" and "Usuń wybrany wykład".
//
// Tabs are made when the training is loaded, captioned "1 - wykład", "2 - wykład", ...; a new
// one "<count> - Nowy wykład". Removing a tab only hides it: its row is deleted at the next save,
// Cancel keeps it. The tabs are one part of the training's save (savepart.h): removed rows are
// deleted and the others written inside the training's transaction.

#include "framework/savepart.h"

#include <QList>
#include <QWidget>

class QPushButton;
class QTabWidget;

namespace Ochronix {

class TfrmBaseWindow;
class TfrmDokumentySzkolenioweWykladyEdit;

class TWykladyTabs
    : public QWidget
    , public TSavePart
{
    Q_OBJECT
public:
    TWykladyTabs(TfrmBaseWindow *owner, QWidget *parent = nullptr);

    /// Closes every tab and makes one per stored lecture of the training (none for 0).
    void Load(int training);
    /// "Dodaj kolejny wykład": a tab with a new lecture, selected.
    TfrmDokumentySzkolenioweWykladyEdit *AddLecture();
    /// "Usuń wybrany wykład": hides the selected tab; its row goes at the next save.
    void RemoveSelected();
    /// The lecture windows of the tabs not removed, in tab order.
    QList<TfrmDokumentySzkolenioweWykladyEdit *> Lectures() const;

    // TSavePart
    QString PartCaption() const override;
    bool ValidateForSave() override;
    void SavePart(const QVariant &parentKey) override;
    void SaveRolledBack() override;
    void SaveCommitted() override;

    QTabWidget *pcWyklady = nullptr;
    QPushButton *btnDodajWyklad = nullptr;
    QPushButton *btnUsunWyklad = nullptr;

private:
    TfrmDokumentySzkolenioweWykladyEdit *addTab(int training, int key, const QString &caption);
    void clear();
    void updateButtons();

    struct Tab
    {
        TfrmDokumentySzkolenioweWykladyEdit *window;
        bool removed = false;
        bool deleted = false; // removed and its row deleted by the save in progress
    };

    TfrmBaseWindow *m_owner;
    int m_training = 0;
    QList<Tab> m_tabs;
};

} // namespace Ochronix
