#pragma once
// The sub-records of an assessment on the tabs of one page control: one tab per row (a dust pair:
// one tab with two rows), each holding the rows' edit windows embedded without their footer, and
// a row of buttons above the tabs for the page's commands.
//
// A tab caption is the tab's number, a separator and a name part; it is made with the tab and not
// updated afterwards. The number counts the record tabs (a fixed first tab, like the chairman's,
// is not counted). Removing a tab only hides it: the rows behind it are deleted when the
// assessment is saved, in the same transaction as everything else, and "Anuluj" keeps them.
//
// The tabs are a part of the assessment's save (savepart.h): every window of a tab not removed
// writes its row under the assessment's key, the rows of removed tabs are deleted.

#include "framework/savepart.h"

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QTabWidget;

namespace Ochronix {

class TfrmBaseEditWindow;

class TSubRecordTabs
    : public QWidget
    , public TSavePart
{
    Q_OBJECT
public:
    struct Tab
    {
        QWidget *page = nullptr;
        QList<TfrmBaseEditWindow *> windows;
        bool removed = false;
    };

    /// partCaption names the tabs in a failure message ("Zespół oceniający").
    TSubRecordTabs(const char *objectName, const QString &partCaption, QWidget *parent = nullptr);

    QTabWidget *pcTabs = nullptr;
    /// The row of buttons above the tabs.
    QHBoxLayout *Buttons() const { return m_buttons; }

    /// The foreign-key column the windows are bound by ("ID_ZAW_RYZYKO").
    void SetForeignKeyName(const QString &column) { m_foreignKeyName = column; }
    /// " - " unless set.
    void SetSeparator(const QString &separator) { m_separator = separator; }
    /// A first tab that holds no row (it is never removed nor counted).
    void SetFixedTab(QWidget *page, const QString &caption);

    /// A page for a new tab; the caller embeds the tab's windows into it (Embed) and adds it.
    QWidget *NewPage();
    /// Embeds a window into a page of this control, bound to the parent row and its own row
    /// (0: a new row), loaded.
    void Embed(TfrmBaseEditWindow *window, QWidget *page, const QVariant &parentKey, int key);
    /// Adds a tab made on NewPage with its windows; returns its index in Tabs().
    int AddTab(QWidget *page, const QList<TfrmBaseEditWindow *> &windows, const QString &namePart);

    /// Removes every tab (the fixed one stays).
    void Clear();
    /// Hides the selected record tab; its rows go at the next save.
    void RemoveSelected();
    /// Hides a record tab by its index in Tabs().
    void Remove(int index);
    /// The record tabs, removed ones included, in tab order.
    const QList<Tab> &Tabs() const { return m_tabs; }
    /// The windows of the tabs not removed (with removed: of every tab), in tab order.
    QList<TfrmBaseEditWindow *> Windows(bool withRemoved = false) const;
    /// The record tab selected (its index in Tabs()), or -1 (none, or the fixed tab).
    int SelectedRecord() const;
    /// Whether a tab not removed is left.
    bool HasRecords() const;
    /// Selects the first tab.
    void SelectFirst();

    /// Makes every window a new row (a copy of the assessment); the rows behind removed tabs are
    /// then left where they are.
    void ForgetKeys();

    QString PartCaption() const override { return m_partCaption; }
    void SavePart(const QVariant &parentKey) override;
    void SaveRolledBack() override;
    void SaveCommitted() override;

Q_SIGNALS:
    /// The selection or the set of tabs changed (for the enabling of the page's buttons).
    void Changed();

protected:
    /// Deletes a stored row of a removed tab, inside the save's transaction; throws DatabaseError.
    virtual void DeleteRow(TfrmBaseEditWindow *window);
    /// Run before the windows of a tab not removed are saved.
    virtual void BeforeSaveTab(const Tab &) { }

private:
    int recordIndexOf(int tabIndex) const;

    QString m_partCaption;
    QString m_foreignKeyName;
    QString m_separator = QStringLiteral(" - ");
    QWidget *m_fixed = nullptr;
    QList<Tab> m_tabs;
    QList<TfrmBaseEditWindow *> m_saved; // windows written by the running save
    QHBoxLayout *m_buttons = nullptr;
};

} // namespace Ochronix
