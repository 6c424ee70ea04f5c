#pragma once
// TDetailGrid: an editable grid of child rows inside an edit window (training participants,
// injured persons, the post-accident team, chronometry lines). Each line is one row of a child
// table under the parent row's key; the child's own key is a hidden value of the line.
//
//     static const QList<DetailColumn> columns{
//         {.caption = "Lp.", .kind = CellKind::RowNumber},
//         {.field = "NR_SWIADECTWA", .caption = "Nr świadectwa"},
//         {.field = "DATA_URODZENIA", .caption = "Data urodzenia", .kind = CellKind::Date},
//         {.field = "OCENA", .caption = "Ocena", .kind = CellKind::Choice,
//          .items = {"", "Zaliczono", "Nie zaliczono"}},
//         {.caption = "Usuń", .kind = CellKind::Delete},
//     };
//     gridUczestnicy = new TDetailGrid(this, "BHP_SZKOLENIA_UCZESTN", "ID_BHP_SZKOLENIA", columns, page);
//     AddSavePart(gridUczestnicy);            // saved with the window's row, in its transaction
//     ...after loading the parent: gridUczestnicy->Load(IndexID());
//
// Cell kinds: text, date (typed like a date field, with the calendar), a drop-down list of
// fixed texts or of a coded choice, a whole number, a "..." button that runs the column's
// chooser for the line, a delete button, the line number.
//
// Deleting a line ("Usuń") empties it - or takes it out (SetDeleteRemovesLine) - and remembers
// its key; remembered keys are deleted at the next save. Saving (as a part of the window's
// save, savepart.h) deletes the remembered keys, updates the lines that have a key, inserts the
// other non-empty lines with keys drawn from the table's generator; a rolled-back save puts the
// lines' keys back as they were, so saving again works. A line is empty when every cell that
// counts (DetailColumn::counts) is empty. A date cell holding something that is no date stops
// the save with a message naming line and column.
//
// Lines in an order of their own (chronometry, lectures): SetLineOrderColumn names the child
// column that keeps it - written as the saved lines' numbers 1, 2, 3 ..., loaded in its order -
// and MoveLine moves a line with its key. A grid whose lines the window edits through fields of
// its own (SetEditable(false)) takes no typing in its cells and selects whole lines, one at a time.

#include "framework/codedchoice.h"
#include "framework/savepart.h"
#include "framework/tableinfo.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QTableWidget;

namespace Ochronix {

class TfrmBaseWindow;
class TDetailGrid;

enum class CellKind { Text, Date, Choice, Spin, Chooser, Delete, RowNumber };

struct DetailColumn
{
    /// The column of the child table ("" for the line number, the buttons).
    QString field = {};
    QString caption = {};
    CellKind kind = CellKind::Text;
    /// Width in pixels (0: fitted to the caption and content).
    int width = 0;
    /// The entries of a drop-down list, stored as their texts.
    QStringList items = {};
    /// A coded drop-down list (instead of items), stored as codes.
    const CodedChoice *choice = nullptr;
    /// The "..." button of a line.
    std::function<void(TDetailGrid &grid, int line)> choose = {};
    /// Whether the cell decides that its line is not empty.
    bool counts = true;
    bool readOnly = false;
    bool hidden = false;
};

class TDetailGrid
    : public QWidget
    , public TSavePart
{
    Q_OBJECT
public:
    TDetailGrid(TfrmBaseWindow *owner, const QString &table, const QString &parentKeyColumn,
                const QList<DetailColumn> &columns, QWidget *parent = nullptr);
    ~TDetailGrid() override;

    /// The child's key column: "ID_" + table unless set.
    void SetKeyColumn(const QString &column) { m_keyColumn = column; }
    QString KeyColumn() const;
    void SetOrderBy(const QString &orderBy) { m_orderBy = orderBy; }
    /// The child column holding the lines' order (see above).
    void SetLineOrderColumn(const QString &column);
    /// Cells editable in place (the default), or lines edited by the window only.
    void SetEditable(bool editable);
    /// "Usuń" takes the line out instead of emptying it.
    void SetDeleteRemovesLine(bool removes) { m_deleteRemoves = removes; }
    /// Lines the grid always has (empty ones added at the end).
    void SetMinimumLines(int lines);
    void SetPartCaption(const QString &caption) { m_caption = caption; }

    /// Reads the child rows of a parent key (none for an empty key); forgets deleted keys.
    void Load(const QVariant &parentKey);

    int LineCount() const;
    /// Adds an empty line at the end and returns it.
    int AddLine();
    /// "Usuń" of a line.
    void DeleteLine(int line);
    /// Empties a line's cells (its key stays).
    void ClearLine(int line);
    /// Moves a line, with its key, to the place `to`; the lines between shift by one.
    void MoveLine(int line, int to);
    /// The selected line (-1 when none is selected).
    int CurrentLine() const;
    void SetCurrentLine(int line);
    bool IsLineEmpty(int line) const;
    /// The first line after the last non-empty one, added when needed.
    int NextFreeLine();
    /// A cell's value: text, date, code or number (an invalid QVariant when empty).
    QVariant Value(int line, const QString &field) const;
    QString Text(int line, const QString &field) const;
    void SetValue(int line, const QString &field, const QVariant &value);
    /// The line's key (an invalid QVariant for a line not saved yet).
    QVariant Key(int line) const { return m_keys.value(line); }
    QList<QVariant> DeletedKeys() const { return m_deleted; }
    QTableWidget *Table() const { return m_table; }
    int ColumnOf(const QString &field) const;
    void SetColumnHidden(const QString &field, bool hidden);
    void SetColumnWidth(const QString &field, int width);

    // TSavePart
    QString PartCaption() const override { return m_caption; }
    bool ValidateForSave() override;
    void SavePart(const QVariant &parentKey) override;
    void SaveRolledBack() override;
    void SaveCommitted() override;

Q_SIGNALS:
    void Changed();
    /// Another line (or none, -1) was selected.
    void CurrentLineChanged(int line);

private:
    void fillLine(int line);
    void renumber();
    QVariant cellValue(int line, int column) const;
    void setCellValue(int line, int column, const QVariant &value);
    const TableInfo &columnsInfo();

    TfrmBaseWindow *m_owner;
    QString m_tableName;
    QString m_parentKeyColumn;
    QString m_keyColumn;
    QString m_orderBy;
    QString m_lineOrderColumn;
    QString m_caption;
    QList<DetailColumn> m_columns;
    QTableWidget *m_table;
    QList<QVariant> m_keys;
    QList<QVariant> m_keysBeforeSave;
    QList<QVariant> m_deleted;
    bool m_deleteRemoves = false;
    int m_minimumLines = 0;
    bool m_filling = false;
    std::optional<TableInfo> m_info;
};

} // namespace Ochronix
