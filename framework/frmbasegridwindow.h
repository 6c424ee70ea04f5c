#pragma once
// TfrmBaseGridWindow: the base of every window that lists the rows of a query.
//
// A derived window declares its list query, its columns and its edit window; the base does
// the rest (commands, tool bar, context menu, status bar, sorting by a header click, the
// quick-search box, refresh keeping the position, choosing, clipboard, column layout, the
// report menu):
//
//     TfrmUzytkownicy::TfrmUzytkownicy(Connection &db, int userID, TModeType mode, QWidget *parent)
//         : TfrmBaseGridWindow(db, userID, mode, parent) {
//         setObjectName("frmUzytkownicy");
//         setWindowTitle("Użytkownicy");
//         SetListQuery("select * from UZYTKOWNICY");
//         AddColumn("LOGIN", "Login");
//         AddColumn("IMIE", "Imię");
//         SetEditWindow<TfrmUzytkownicyEdit>("UZYTKOWNICY");
//     }
//
// The first column of the list query is the key of the listed table: editing, the generic
// delete ("DELETE FROM <first table after FROM> WHERE <first column>=:<first column>"),
// refreshing and printing take it as the row's key. Only the declared columns are shown
// (all columns when none is declared); every column of the query can be read from the
// current row by name (CurrentValue).
//
// Modes: mtNormal (an ordinary list), mtSelected (opened by another window to choose a row:
// "Wybierz", a double-click or Enter set IsSelection and close the window with Accepted),
// mtFrame (embedded: no frame, fills its parent, no "Zamknij").
//
// Choosing protocol: create in mtSelected; optionally SetSelectedFieldValue (the current key
// as text) and SetSelectedFieldName (its column; the first column when empty); exec(); then
// IsSelection() tells whether a row was chosen and CurrentValue()/CurrentKey() read it.
//
// The list query runs when the window is first shown (or OpenList() is called); its rows are
// read into a RecordListModel, so no transaction stays open. Refreshing runs it again. With
// "AutoBestFit" the columns are fitted to their content after every run (widened only, when
// the user's layout was restored or after a refresh, so a layout the user made stays).
// "Usuń" deletes every selected row after one question, in one transaction (nothing when the
// database refuses any). "Usuń" or "Wybierz" is disabled for good with
// action->setProperty("tag", 1).
// Other modules add commands to the context menu by the window's name (listcommands.h).
// The column layout of each grid view is stored under "FormPlacement\<window>\<view>".
//
// Declarations beyond the query and the columns:
//  - filter rows (AddDateRange, AddNameFilter, AddCondition): every run of the list query
//    appends the conditions whose fields hold something ("and (COLUMN >= :PARAM) ", ...); Enter
//    in a filter field runs the search action (actRefresh unless SetSearchAction);
//  - bands over runs of columns (SetColumnBands);
//  - column formats (SetColumnFormat): -1/0 as "Tak"/"Nie", dates, numbers, coded values;
//  - report actions of the window's own (AddReportAction), kept when the report menu is built;
//  - sub-windows of the current row (OpenForCurrentRow, ShowForCurrentRow), captioned with the
//    row's name (SetRowCaption) before their own caption (PrevCaption);
//  - a one-row child of the current row, found by its foreign key or created (OpenOneRowChild).

#include "framework/frmbasetoolbarwindow.h"
#include "framework/columnbands.h"
#include "core/connection.h"
#include "framework/printlibrary.h"

#include <QList>
#include <QSqlRecord>
#include <QVariant>

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QTableView;
class QTimer;
class QToolButton;

namespace Ochronix {

class DateEdit;
class RecordListModel;
class TfrmBaseEditWindow;
struct CodedChoice;

enum class TModeType { mtNormal, mtSelected, mtFrame };

class TfrmBaseGridWindow : public TfrmBaseToolbarWindow
{
    Q_OBJECT
public:
    TfrmBaseGridWindow(Connection &database, int userID, TModeType mode, QWidget *parent = nullptr);
    ~TfrmBaseGridWindow() override;

    // --- Declaration by the derived window
    void SetListQuery(const QString &sql) { m_listQuery = sql; }
    QString ListQuery() const { return m_listQuery; }
    /// A parameter of the list query (":ID_PODMIOT_GOSPODARCZY").
    void SetListParam(const QString &name, const QVariant &value);
    /// Forgets the parameters (a search that rebuilds the query sets those it uses).
    void ClearListParams() { m_listParams.clear(); }
    const NamedParams &ListParams() const { return m_listParams; }
    /// A shown column: field of the query and its caption, in the order of the grid.
    void AddColumn(const QString &field, const QString &caption);
    /// The edit window "Dodaj" and "Popraw" open, for the given table.
    template<class EditWindow>
    void SetEditWindow(const QString &table)
    {
        m_editTable = table;
        m_editFactory = [this]() -> TfrmBaseEditWindow * { return new EditWindow(Database(), UserID(), this); };
    }

    /// The filter bar above the grid, created on first use, for a window's search fields.
    QHBoxLayout *FilterBar();
    /// The grid of filter rows in the filter bar: date ranges on the left, name fields on the
    /// right (created on first use).
    QGridLayout *FilterPanel();

    // --- Filter rows
    enum class NameMatch { Prefix, Contains };
    /// A filter row: caption, "Od:" and "do:" date fields on a column; each date that is
    /// complete adds "and (COLUMN >= :FROM) " or "and (COLUMN <= :TO) ". With toColumn the
    /// "do:" date limits that column instead (a period from its start column to its end column).
    QPair<DateEdit *, DateEdit *> AddDateRange(const QString &caption, const QString &column, const QString &fromParam,
                                               const QString &toParam, const char *fromName, const char *toName,
                                               const QString &toColumn = {});
    /// A name field on a column: "AND (UPPER(COLUMN) like :PARAM || '%') " (Prefix) or
    /// "AND (UPPER(COLUMN) like '%'|| :PARAM || '%') " (Contains), the text in upper case.
    QLineEdit *AddNameFilter(const QString &caption, const QString &column, const QString &param, NameMatch match,
                             const char *objectName);
    /// Shows or hides the filter row that holds a field (its caption and fields).
    void SetFilterRowVisible(QWidget *field, bool visible);
    /// A condition of the window's own, appended (with its parameter) whenever value() is valid;
    /// an empty param: a condition without a parameter.
    void AddCondition(const QString &text, const QString &param, std::function<QVariant()> value);
    /// The conditions the last run of the list query appended (with their placeholders).
    QString SearchedConditions() const { return m_searchedConditions; }
    /// The order of the list query, after its conditions.
    void SetListOrder(const QString &orderBy) { m_listOrder = orderBy; }
    /// The list query as it runs: the query, a WHERE when it has none, the conditions, the order.
    QString EffectiveListQuery() const;
    /// The action Enter in a filter field runs (actRefresh unless set).
    void SetSearchAction(QAction *action) { m_searchAction = action; }

    // --- Column formats
    enum class ColumnFormat { YesNo, Date, Number };
    /// YesNo: any non-zero value "Tak", 0 "Nie", NULL empty; Date: the date part; Number: with
    /// the decimal comma (decimals: fixed digits after it, -1 as many as the value has).
    void SetColumnFormat(const QString &field, ColumnFormat format, int decimals = -1);
    /// The texts of a coded choice instead of its codes.
    void SetColumnFormat(const QString &field, const CodedChoice &choice);

    // --- Bands above the column headers (columnbands.h), each over the columns of its fields
    void SetColumnBands(const QList<ColumnBand> &bands);
    TColumnBands *ColumnBands() const { return m_bands; }

    // --- Report actions of the window's own, kept in the report menu after the print library's
    void AddReportAction(QAction *action);

    // --- Sub-windows of the current row
    /// The columns whose values, joined by blanks, name the current row ("IMIE", "NAZWISKO").
    void SetRowCaption(const QStringList &columns) { m_rowCaptionColumns = columns; }
    /// The current row's name for the captions of its sub-windows.
    virtual QString RowCaption() const;
    /// Shows a window modally for the current row, its caption led by RowCaption().
    void ShowForCurrentRow(TfrmBaseWindow *window);
    /// Creates Window(connection, user, current key, mtNormal, this) and shows it for the row.
    template<class Window>
    void OpenForCurrentRow()
    {
        if (RowCount() == 0 || CurrentKey() <= 0)
            return;
        Window window(Database(), UserID(), CurrentKey(), TModeType::mtNormal, this);
        ShowForCurrentRow(&window);
    }
    /// Opens the one row of `table` that belongs to the current row (its foreignKey equals the
    /// current key), or a new one when there is none, in EditWindow(connection, user, this);
    /// true after OK.
    template<class EditWindow>
    bool OpenOneRowChild(const QString &table, const QString &foreignKey)
    {
        if (RowCount() == 0 || CurrentKey() <= 0)
            return false;
        EditWindow window(Database(), UserID(), this);
        return openOneRowChild(&window, table, foreignKey);
    }
    /// For lists of wide rows: the list query selects only what the grid shows and the window
    /// needs, and this query - with one parameter named like the list's first column - gives the
    /// whole row of a key. CurrentValue then reads from it the columns the list query lacks, and
    /// every column by its position in this query's row (the key stays column 0).
    void SetRowQuery(const QString &sql);
    QString RowQuery() const { return m_rowQuery; }
    /// A parent-key column the edit window saves with its row ("ID_PODMIOT_GOSPODARCZY" of
    /// the entity a list belongs to): set as its ForeignKeyName and ForeignKeyValue.
    void SetEditForeignKey(const QString &column, const QVariant &value)
    {
        m_editForeignKey = column;
        m_editForeignKeyValue = value;
    }

    // --- State
    TModeType ModeType() const { return m_mode; }
    bool IsSelection() const { return m_isSelection; }
    QString SelectedFieldName() const { return m_selectedFieldName; }
    void SetSelectedFieldName(const QString &name) { m_selectedFieldName = name; }
    QString SelectedFieldValue() const { return m_selectedFieldValue; }
    void SetSelectedFieldValue(const QString &value) { m_selectedFieldValue = value; }

    // --- Rows
    /// Runs the list query unless it ran already (the first showing does it).
    void OpenList();
    bool IsOpen() const { return m_open; }
    RecordListModel *Model() const { return m_model; }
    /// Rows shown (after the quick search).
    int RowCount() const;
    int CurrentRow() const;
    void SetCurrentRow(int row);
    QVariant CurrentValue(int column) const;
    QVariant CurrentValue(const QString &field) const;
    /// The whole current row from the row query (read once per key and list run; an empty
    /// record without a row query or without rows). Throws DatabaseError.
    QSqlRecord CurrentRecord() const;
    /// The first column of the current row as an integer (0 when there is no row).
    int CurrentKey() const;
    /// The first column of every selected row (the current row when none is selected), in the
    /// order of the list.
    QList<QVariant> SelectedKeys() const;
    /// Makes the first row whose field equals the value current; false (first row) when none.
    bool Locate(const QString &field, const QVariant &value);
    /// The grid as tab-separated text, one line per row (selected rows, or all).
    QString ClipboardText(bool selectedOnly) const;
    /// The table the generic delete deletes from: the first name after FROM in the list query.
    virtual QString DeleteTableName() const;
    /// The question "Usuń" asks about the selected rows (SelectedKeys); a list whose rows take
    /// others with them when deleted names them here.
    virtual QString DeleteQuestion();
    /// Whether the generic delete first looks for rows that still refer to the row and, when
    /// there are any, refuses with a message naming them (referencecheck.h) instead of leaving
    /// it to the database's constraint message. Off unless set.
    void SetCheckReferencesOnDelete(bool check) { m_checkReferences = check; }
    bool CheckReferencesOnDelete() const { return m_checkReferences; }
    static QString TableFromQuery(const QString &sql);

    // --- Commands
    /// Runs the list query again and keeps the current row (by its key); the first row when
    /// that row is gone.
    virtual void RefreshData();
    /// Run before every run of the list query (opening and refreshing): a window with a filter
    /// bar rebuilds its query and parameters from the filter here. Empty in the base.
    virtual void BuildListQuery() { }
    /// Run before a report fed by a query text (SqlQueryWydrukBool) is printed and whenever the
    /// report menu opens: a window whose printouts follow its search sets SqlQueryWydrukText
    /// here. Empty in the base.
    virtual void BuildReportQuery() { }
    /// Builds the report menu from the print library (WydrukTablicaId with the object name).
    void EnumReports();
    /// Prints a report for the current row (or SqlQueryWydrukText).
    void PrintReport(const QString &fileName);
    QList<PrintLibrary::Report> Reports() const { return m_reports; }

    /// Grid views whose layouts are stored with the window (the main grid is registered).
    void RegisterGridView(QTableView *view);
    /// Restores a view's stored layout; false when none was stored (or the columns changed).
    bool RestoreGridLayout(QTableView *view);
    void StoreGridLayout(QTableView *view);

    bool SqlQueryWydrukBool = false;
    QString SqlQueryWydrukText;

    QTableView *grid = nullptr;
    QLineEdit *edSearch = nullptr;
    QWidget *pnlFilter = nullptr;
    QStatusBar *sbMain = nullptr;
    QLabel *lblRecords = nullptr;
    QLabel *lblRecordCount = nullptr;
    QAction *actAdd = nullptr;
    QAction *actEdit = nullptr;
    QAction *actDelete = nullptr;
    QAction *actSelect = nullptr;
    QAction *actRefresh = nullptr;
    QAction *actCopyRow = nullptr;
    QAction *actCopyAll = nullptr;
    /// "Historia zmian" of the current row (shown when the list's table records its changes).
    QAction *actHistory = nullptr;
    QToolButton *btnClipboard = nullptr;
    QToolButton *btnReports = nullptr;
    QMenu *pmGrid = nullptr;
    QMenu *pmClipboard = nullptr;
    QMenu *pmReports = nullptr;

Q_SIGNALS:
    /// The generic delete deleted the row of this key.
    void RowDeleted(const QVariant &key);

protected:
    void FormShow() override;

    virtual void actAddExecute();
    virtual void actEditExecute();
    virtual void actDeleteExecute();
    virtual void actSelectExecute();
    virtual void actRefreshExecute() { RefreshData(); }
    virtual void actCopyRowExecute();
    virtual void actCopyAllExecute();
    /// Double-click or Enter on a row: choose in mtSelected, otherwise "Popraw".
    virtual void gridDblClick();

    /// The edit window of the list (SetEditWindow), or nullptr.
    virtual TfrmBaseEditWindow *CreateEditWindow();
    /// Opens the edit window for a key (0: a new row); refreshes and returns true after OK.
    bool OpenEditWindow(int key);

    /// Enables the commands for the current row.
    void UpdateActions();
    void UpdateRecordCount();

    bool eventFilter(QObject *watched, QEvent *event) override;

    /// Runs the list query and loads its rows into the model; a failure throws and leaves the
    /// rows as they were. Derived windows may wrap it (a failure message of their own).
    virtual void runListQuery();

private:
    struct Condition
    {
        QString text; // with the placeholder :param
        QString param;
        std::function<QVariant()> value; // an invalid QVariant: the condition is left out
    };

    void applyColumns();
    /// Fits the columns to their content (growOnly: never narrower than they are).
    void bestFit(bool growOnly);
    void applyConditions();
    bool openOneRowChild(TfrmBaseEditWindow *window, const QString &table, const QString &foreignKey);
    QStringList viewFields(const QTableView *view) const;
    int firstVisibleColumn() const;
    void searchChanged(const QString &text);
    /// Adds the commands other modules registered for this window (listcommands.h).
    void addListCommands();

    TModeType m_mode;
    bool m_isSelection = false;
    QString m_selectedFieldName;
    QString m_selectedFieldValue;
    QString m_listQuery;
    NamedParams m_listParams;
    QList<QPair<QString, QString>> m_columns;
    QString m_editTable;
    QString m_rowQuery;
    mutable QSqlRecord m_rowRecord; // the row query's record of m_rowRecordKey
    mutable QVariant m_rowRecordKey;
    QString m_editForeignKey;
    QVariant m_editForeignKeyValue;
    std::function<TfrmBaseEditWindow *()> m_editFactory;
    RecordListModel *m_model = nullptr;
    bool m_open = false;
    bool m_checkReferences = false;
    qint64 m_historyMark = 0; // the newest recorded change when the list was read
    QList<QTableView *> m_views;
    QList<PrintLibrary::Report> m_reports;
    QAction *m_reportsAction = nullptr;
    QTimer *m_searchTimer = nullptr;
    QList<QAction *> m_rowCommands;
    QList<QAction *> m_ownReports;
    QList<Condition> m_conditions;
    QString m_searchedConditions;
    QString m_listOrder;
    QGridLayout *m_filterPanel = nullptr;
    int m_dateRows = 0;
    int m_nameRows = 0;
    QAction *m_searchAction = nullptr;
    QStringList m_rowCaptionColumns;
    bool m_layoutRestored = false;
    TColumnBands *m_bands = nullptr;
};

} // namespace Ochronix
