#pragma once
// TfrmBaseEditWindow: the base of every window that edits one row of one table.
//
// A derived window only creates its controls in Contents() and binds each to its column
// (columnbinding.h); the base builds the SELECT, UPDATE and INSERT itself:
//
//     class TfrmUzytkownicyEdit : public TfrmBaseEditWindow {
//         TfrmUzytkownicyEdit(Connection &db, int userID, QWidget *parent = nullptr)
//             : TfrmBaseEditWindow(db, userID, parent) {
//             setObjectName("frmUzytkownicyEdit");
//             setWindowTitle("Użytkownicy - edycja");
//             auto *form = new QFormLayout(Contents());
//             form->addRow("Login", edLogin = new QLineEdit);
//             Binding::bind(edLogin, "LOGIN", true);
//             ...
//
// Calling order of every caller: create; SetTableName (and PrimaryKey, ForeignKeyName/Value
// where needed); SetIndexID(key) for an existing row, nothing for a new one; exec(). Showing
// runs, once, the base window's show step, SetBaseInfo, LoadData and InitHelpLinks. "OK" runs
// Accept (and so SaveData) and closes with QDialog::Accepted when the row was saved; a new
// row's key is then IndexID(). Closing any other way asks "Okno zostanie zamknięte bez
// zapisywania danych. Czy zakończyć edycję?".
//
// Saving runs in a Transaction guard: a parent window that saves children after its own row
// puts its own guard around Accept() and the children's saves, so either all are stored or
// nothing. A failed save shows the database's message and "Wystąpił wyjątek w czasie
// zapisywania danych / Nie można zapisać danych.", rolls back, and after a failed INSERT sets
// IndexID back to 0, so that the next "OK" draws a new key.

#include "framework/frmbasewindow.h"
#include "framework/tableinfo.h"

#include <QStringList>
#include <QVariant>

#include <optional>

class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QMenu;

namespace Ochronix {

class TfrmBaseEditWindow : public TfrmBaseWindow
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

    /// True while LoadData fills the controls (change handlers may ignore such changes).
    bool IsLoading() const { return m_isLoading; }

    /// The scroll box's widget that holds the derived window's controls.
    QWidget *Contents() const { return m_contents; }
    /// The page control "pcMain" of a window with tabs, added to Contents() on first use.
    QTabWidget *PageControl();
    /// Adds a tab (a page named objectName) to the page control and returns the page.
    QWidget *AddPage(const char *objectName, const QString &caption);

    /// The address of a legal-help page: the help site + "ochronix/help/" + page + ".html".
    static QUrl HelpPageUrl(const QString &page);

    // Hooks, in the order of their slots.
    /// Stores the key of the row to edit (0: a new row) and enables "OK".
    virtual void SetIndexID(int id);
    /// Presets the fields of a new row; run by LoadData instead of loading when IndexID is 0.
    virtual void NewRecord() { }
    /// Loads the row into the bound controls and the extra fields.
    virtual void LoadData();
    /// Saves the row; false (messages shown, window stays open) when it failed.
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

private:
    QString selectText(bool withExtraFields) const;
    QStringList savedColumns() const;

    QString m_tableName;
    QString m_primaryKey;
    int m_indexID = 0;
    QString m_foreignKeyName;
    QVariant m_foreignKeyValue;
    QStringList m_extraFields;
    bool m_isLoading = false;
    bool m_hasRequired = false;
    std::optional<TableInfo> m_columns;
    QList<QWidget *> m_watched; // controls whose changes already run the required check
    QWidget *m_contents = nullptr;
    QScrollArea *m_scrollBox = nullptr;
    QTabWidget *m_pageControl = nullptr;
    QMenu *m_helpMenu = nullptr;
};

} // namespace Ochronix
