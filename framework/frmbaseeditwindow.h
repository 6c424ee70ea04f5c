#pragma once
// TfrmBaseEditWindow: the base of every window that edits one row of one table.
//
// A derived window declares its form (formbuilder.h: pages, groups and rows, each row bound to
// its column; or controls of its own bound with columnbinding.h); the base builds the SELECT,
// UPDATE and INSERT itself:
//
//     TfrmWydzialEdit::TfrmWydzialEdit(Connection &db, int userID, QWidget *parent)
//         : TfrmBaseEditWindow(db, userID, parent) {
//         setObjectName("frmWydzialEdit");
//         setWindowTitle("Wydział - edycja");
//         SetTableName("WYDZIAL");
//         FormBuilder form(this);
//         form.Add({.name = "edNazwa", .column = "NAZWA", .caption = "Nazwa:", .required = true});
//         ...
//
// Calling order of every caller: create; SetTableName (and PrimaryKey, ForeignKeyName/Value
// where needed); SetIndexID(key) for an existing row, nothing for a new one; exec(). Showing
// runs, once, the base window's show step, SetBaseInfo, LoadData and InitHelpLinks. "OK" runs
// Accept (and so SaveData) and closes with QDialog::Accepted when the row was saved; a new
// row's key is then IndexID(). Closing any other way asks "Okno zostanie zamknięte bez
// zapisywania danych. Czy zakończyć edycję?".
//
// What the base does beyond the binding:
//  - NOT NULL columns and rows marked required keep "OK" disabled while empty (bold caption);
//    text fields stop at the column's length (the limit is the field's tool tip, and a hint
//    says so when typing or pasting reaches it; memos on character columns as well); decimal
//    columns get the decimal typing filter (also on editable drop-down lists); a loaded value
//    is never cut;
//  - a date field holding something that is no date refuses the save with a message naming
//    the field (it is never saved as NULL over the stored date);
//  - pickers (picker.h) are refreshed after every load;
//  - the window starts at its content's size, bounded by the screen's free area, and can be
//    resized; the row of buttons stays visible, the content scrolls;
//  - with SetPageNavigation the page control has its tabs on the left and "<< Poprzednie" /
//    "Dalej >>" under the pages (each disabled on the first, the last shown page).
//
// Saving: the row and every part added with AddSavePart (embedded editors, detail grids) are
// written in one transaction (savepart.h). A failed save shows "Komunikat o błędzie: " with the
// database's message (led by the part that failed) and "Wystąpił wyjątek w czasie zapisywania
// danych / Nie można zapisać danych.", rolls everything back, and after a failed INSERT sets
// IndexID back to 0, so that the next "OK" draws a new key.
//
// Several workstations: the row's stored values are remembered when it is loaded (and after each
// save); the UPDATE first locks the row and compares it with them. When another workstation
// changed it meanwhile nothing is written: the message "Ten rekord został w międzyczasie
// zmieniony przez innego użytkownika" says who and when (history of changes), lists the fields
// that differ (stored and typed), and lets the user reload the row (dropping what he typed) or,
// after a second question, save his values over the other ones. A save that waited longer than
// the lock timeout for a row another workstation is saving says so and offers to try again.
//
// Embedded mode (EmbedIn): the window sits inside another window without its footer; it is not
// loaded when first shown but when bound to its parent row (BindToParent finds its row by the
// foreign key, Bind takes a key), and again whenever the parent row changes; the parent saves
// it as one of its parts, setting the foreign key to the parent's key at save time.

#include "framework/frmbasewindow.h"
#include "framework/savepart.h"
#include "framework/tableinfo.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <optional>

class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QMenu;
class QHBoxLayout;

namespace Ochronix {

class TfrmBaseEditWindow
    : public TfrmBaseWindow
    , public TSavePart
{
    Q_OBJECT
public:
    TfrmBaseEditWindow(Connection &database, int userID, QWidget *parent = nullptr);
    ~TfrmBaseEditWindow() override;

    QString TableName() const { return m_tableName; }
    void SetTableName(const QString &table) { m_tableName = table; }
    /// The key column: "ID_" + TableName unless set.
    QString PrimaryKey() const;
    void SetPrimaryKey(const QString &column) { m_primaryKey = column; }
    int IndexID() const { return m_indexID; }
    QString ForeignKeyName() const { return m_foreignKeyName; }
    /// Also registers the column as an extra field.
    void SetForeignKeyName(const QString &column);
    QVariant ForeignKeyValue() const { return m_foreignKeyValue; }
    void SetForeignKeyValue(const QVariant &value) { m_foreignKeyValue = value; }

    QStringList ExtraFields() const { return m_extraFields; }
    /// Registers a column read and written without a bound control (once).
    void AddExtraField(const QString &column);

    void ForceLoadData() { LoadData(); }
    bool ForceSaveData() { return SaveData(); }
    void ForceSetBaseInfo() { SetBaseInfo(); }
    void InitHelpLinks();

    /// Shows the page that holds a control and gives it the focus (a field a message names).
    static void BringForward(QWidget *control);

    /// True while LoadData fills the controls (change handlers may ignore such changes).
    bool IsLoading() const { return m_isLoading; }

    /// The scroll box's widget that holds the derived window's controls.
    QWidget *Contents() const { return m_contents; }
    /// The page control "pcMain" of a window with tabs, added to Contents() on first use.
    QTabWidget *PageControl();
    /// Adds a tab (a page named objectName) to the page control and returns the page.
    QWidget *AddPage(const char *objectName, const QString &caption);
    /// Tabs on the left with "<< Poprzednie" and "Dalej >>" under the pages.
    void SetPageNavigation();
    QPushButton *btnPoprzednie = nullptr;
    QPushButton *btnDalej = nullptr;
    /// Shows the previous or next page that is shown (hidden tabs are skipped).
    void PreviousPage();
    void NextPage();

    /// The address of a legal-help page: the help site + "ochronix/help/" + page + ".html".
    static QUrl HelpPageUrl(const QString &page);

    // --- Parts saved with the row
    void AddSavePart(TSavePart *part);
    void RemoveSavePart(TSavePart *part);
    QList<TSavePart *> SaveParts() const { return m_parts; }

    // --- Embedded mode
    /// Puts the window into a host widget: borderless, filling it, without its footer.
    void EmbedIn(QWidget *host);
    bool IsEmbedded() const { return m_embedded; }
    /// The key of the row of this window's table whose foreign key is parentKey (the first
    /// one); 0 when there is none or parentKey is empty.
    int FindByForeignKey(const QVariant &parentKey);
    /// Binds the window to a parent row: the row found by the foreign key, or a new one.
    void BindToParent(const QVariant &parentKey);
    /// Binds the window to a parent row and one row of its own (0: a new row); the controls are
    /// emptied and the row loaded.
    void Bind(const QVariant &parentKey, int key);
    /// A caption for the failure message when the window fails as a part of its parent's save
    /// (the window's caption unless set).
    void SetPartCaption(const QString &caption) { m_partCaption = caption; }

    // TSavePart: an embedded editor is saved as a part of its parent.
    QString PartCaption() const override;
    bool ValidateForSave() override;
    void SavePart(const QVariant &parentKey) override;
    void SaveRolledBack() override;
    void SaveCommitted() override;

    // Hooks, in the order of their slots.
    /// Stores the key of the row to edit (0: a new row) and enables "OK".
    virtual void SetIndexID(int id);
    /// Presets the fields of a new row; run by LoadData instead of loading when IndexID is 0.
    virtual void NewRecord() { }
    /// Loads the row into the bound controls and the extra fields.
    virtual void LoadData();
    /// Saves the row and its parts; false (messages shown, window stays open) when it failed.
    virtual bool SaveData();
    /// Run by "OK" before the window closes; the base saves. False keeps the window open.
    virtual bool Accept();
    /// Run by "Anuluj" (and Escape, the close box) before the window closes.
    virtual void CancelEdit() { }
    /// Shows the save-failure message.
    virtual void SaveFailed();
    /// The value to save for an extra field: ForeignKeyValue for ForeignKeyName, else NULL.
    virtual QVariant GetExtraFieldValue(const QString &column);
    /// Receives the loaded value of an extra field.
    virtual void SetExtraFieldValue(const QString &column, const QVariant &value);

    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    QToolButton *btnPomocPrawna = nullptr;

public Q_SLOTS:
    void btnOKClick();
    void reject() override;

protected:
    void FormShow() override;
    /// Marks required columns, attaches the decimal filter, limits lengths, enables "OK".
    virtual void SetBaseInfo();
    /// Re-evaluates "OK" after a required control changed.
    void RequiredChanged(QWidget *control);
    /// The column descriptions of TableName (read once per window).
    const TableInfo &Columns();
    /// Writes the window's own row (no transaction of its own, no messages); throws
    /// DatabaseError. Derived windows that write more rows of their own extend it.
    virtual void SaveRow();
    /// The size the window starts with: its content's, with the footer.
    QSize FittedSize() const;

public:
    void setVisible(bool visible) override;

private:
    QString selectText(bool withExtraFields) const;
    /// Keeps the stored values of the row as read by selectText(true) (the row's version).
    void rememberStored(const QSqlQuery &q);
    /// Reads the row again and remembers it (after a save); forgets it when the row is gone.
    void rememberStoredRow();
    /// Locks the row and compares it with the remembered values; throws when another
    /// workstation changed it (the message names the fields, theirs and ours).
    void checkUnchanged(const QStringList &columns, const QList<QVariant> &values);
    /// Handles a save refused because the row changed; the result of SaveData.
    bool resolveConflict(const QString &description);
    QStringList savedColumns() const;
    void updatePageButtons();

    QString m_tableName;
    QString m_primaryKey;
    int m_indexID = 0;
    int m_indexBeforeSave = 0;
    QString m_foreignKeyName;
    QVariant m_foreignKeyValue;
    QStringList m_extraFields;
    bool m_isLoading = false;
    bool m_hasRequired = false;
    bool m_baseInfoDone = false;
    bool m_embedded = false;
    bool m_sized = false;
    QString m_partCaption;
    QHash<QString, QVariant> m_stored; // column (upper case) -> value when the row was loaded or saved
    bool m_overwrite = false; // the user chose to save over another workstation's change
    bool m_retried = false;
    std::optional<TableInfo> m_columns;
    QList<QWidget *> m_watched; // controls whose changes already run the required check
    QList<TSavePart *> m_parts;
    QWidget *m_contents = nullptr;
    QScrollArea *m_scrollBox = nullptr;
    QWidget *m_footer = nullptr;
    QHBoxLayout *m_footerLayout = nullptr;
    QTabWidget *m_pageControl = nullptr;
    QMenu *m_helpMenu = nullptr;
};

} // namespace Ochronix
