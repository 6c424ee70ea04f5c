#pragma once
// TEditorTabs: the child rows of a parent row shown as tabs, one embedded edit window each (the
// witnesses of an accident, its injured persons), with the buttons to add and remove a tab.
// A tab is captioned its number, " - " and the row's names; a new one number + " - " + the new
// caption. Numbers are never reused within one opening: removed tabs still count.
//
// Removing only hides the tab; the part's save (savepart.h, in the parent's transaction) writes
// the shown tabs in order and deletes the stored rows of the removed ones. Each tab may carry a
// companion editor in a second page control (the accident card of an injured person), keyed by
// the tab's row: it is saved right after its tab's row and deleted with it; selecting a tab
// selects its companion.

#include "framework/frmbaseeditwindow.h"
#include "framework/savepart.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;
class QTabWidget;

namespace Ochronix {

/// Whether every required field of an edit window holds something: what its "OK" asks of a row,
/// also for an embedded window whose own "OK" is not shown.
bool requiredFilled(const TfrmBaseEditWindow &window);

struct EditorTabsSpec
{
    using Factory = std::function<TfrmBaseEditWindow *(QWidget *page)>;

    /// The child table, its key and the column holding the parent's key.
    QString table;
    QString key;
    QString foreignKey;
    /// Columns (and the editor's fields) naming a row in its tab caption.
    QStringList captionColumns = {QStringLiteral("NAZWISKO"), QStringLiteral("IMIE")};
    QStringList captionFields = {QStringLiteral("edNazwisko"), QStringLiteral("edImie")};
    /// Creates the editor of one tab (embedded in the page by the tabs).
    Factory create;
    QString newCaption;
    QString addCaption;
    QString removeCaption;
    /// Names the part in a failure message.
    QString partCaption;
    QString tabsName = QStringLiteral("pcTabs");
};

class TEditorTabs
    : public QWidget
    , public TSavePart
{
    Q_OBJECT
public:
    TEditorTabs(TfrmBaseWindow *owner, EditorTabsSpec spec, QWidget *parent = nullptr);

    /// The companion editors of the tabs, in `tabs`, captioned like their tab (a new one count +
    /// " - " + newCaption).
    void SetCompanion(QTabWidget *tabs, EditorTabsSpec::Factory create, const QString &newCaption);

    /// Shows the rows of a parent (0: a new parent, no rows).
    void Load(int parentKey);
    /// Adds a tab for a new row and shows it.
    TfrmBaseEditWindow *Add();
    /// Hides the shown tab (its row goes at the save).
    void RemoveSelected();
    /// The editors of the tabs not removed, in order.
    QList<TfrmBaseEditWindow *> Editors() const;
    TfrmBaseEditWindow *Companion(const TfrmBaseEditWindow *editor) const;
    int Count() const { return int(Editors().size()); }
    /// Whether every shown editor has its required fields filled.
    bool AllComplete() const;

    QString PartCaption() const override { return m_spec.partCaption; }
    bool ValidateForSave() override;
    void SavePart(const QVariant &parentKey) override;
    void SaveRolledBack() override;
    void SaveCommitted() override;

    QTabWidget *pcTabs = nullptr;
    QPushButton *btnDodaj = nullptr;
    QPushButton *btnUsun = nullptr;

Q_SIGNALS:
    /// A tab was added or removed, or the rows were loaded.
    void CountChanged(int count);

private:
    struct Tab
    {
        TfrmBaseEditWindow *window;
        QWidget *page;
        TfrmBaseEditWindow *companion = nullptr;
        QWidget *companionPage = nullptr;
        bool removed = false;
    };
    TfrmBaseEditWindow *addTab(int key, const QString &caption);
    void updateButtons();
    QString captionOf(int number, const QStringList &names) const;

    TfrmBaseWindow *m_owner;
    EditorTabsSpec m_spec;
    QTabWidget *m_companionTabs = nullptr;
    EditorTabsSpec::Factory m_createCompanion;
    QString m_companionNewCaption;
    int m_parent = 0;
    int m_added = 0; // tabs added since the load, removed ones included
    QList<Tab> m_tabs;
    QList<int> m_deletedBySave;
};

} // namespace Ochronix
