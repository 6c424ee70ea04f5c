#pragma once
// The rows of a list query, held compactly for the list windows, so a list of 100,000 rows
// opens, sorts, filters and finds a key in a fraction of a second and takes little more memory
// than its values:
//  - every column is one typed array (integers and dates 4 bytes a value, big integers, date
//    times and numbers 8), stored in blocks that grow one at a time and are never copied;
//  - a text column keeps UTF-8 bytes in blocks with a 2-byte offset per value, decoded only for
//    display; a column that repeats few values (first names, positions, towns) keeps each value
//    once and a 1- or 2-byte code per row;
//  - NULLs take a bit per row, and only in a column that has one.
//
// The model shows the rows in "view order": sorted by a column (sort(), a header click) and
// narrowed by a case-insensitive filter text (setFilterText(), the quick-search box). Row
// numbers given to and returned by the functions below are rows of that view.

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QSqlQuery;
class QSqlRecord;

namespace Ochronix {

class RecordListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RecordListModel(QObject *parent = nullptr);
    ~RecordListModel() override;

    /// Reads every row of an executed query, keeping the sort order and the filter.
    void load(QSqlQuery &query);
    /// Reads rows computed by a window (a value per field of the record, whose field types give
    /// the columns' kinds), keeping the sort order and the filter.
    void load(const QSqlRecord &fields, const QList<QVariantList> &rows);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// Sorts the view (column -1: the query's own order); NULLs come first in ascending order,
    /// texts in Polish alphabetical order without regard to letter case.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    /// Rows of the query, whatever the filter.
    int totalRows() const { return m_rows; }
    QString fieldName(int column) const;
    /// The column of a field name (case-insensitive), -1 when there is none.
    int fieldIndex(const QString &name) const;
    void setCaption(int column, const QString &caption);
    /// How the cells of a field are shown (kept over reloads); the value stays as fetched for
    /// sorting and CurrentValue. The formatter gets the cell's value (invalid for NULL).
    using Formatter = std::function<QString(const QVariant &value)>;
    void setFormatter(const QString &field, Formatter formatter);

    /// The value of a cell as fetched (an invalid QVariant for NULL).
    QVariant value(int row, int column) const;
    /// The text a cell shows.
    QString text(int row, int column) const;
    /// The first row whose column equals a value (numbers and dates compared as such, texts
    /// exactly); -1 when none.
    int find(int column, const QVariant &value) const;

    /// Shows only the rows that contain the text (case-insensitive) in one of the filter columns.
    void setFilterText(const QString &text);
    QString filterText() const { return m_filterText; }
    /// The columns searched by the filter (all when empty).
    void setFilterColumns(const QList<int> &columns);

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    /// Bytes held by the rows (for the benchmark).
    qint64 memoryUsed() const;

private:
    struct Column;
    template<class Next, class Value>
    void loadRows(const QSqlRecord &record, Next next, Value value);
    void rebuildOrder();
    void rebuildView();
    /// The query's row shown in a row of the view.
    int sourceRow(int row) const { return m_filtered ? m_view[row] : m_order.empty() ? row : m_order[row]; }
    int viewCount() const { return m_filtered ? int(m_view.size()) : m_rows; }
    QString cellText(const Column &column, int sourceRow) const;
    QVariant cellValue(const Column &column, int sourceRow) const;

    std::vector<Column> m_columns;
    int m_rows = 0;
    std::vector<int> m_order; // source rows in sort order; empty: the query's order
    std::vector<int> m_view; // the shown rows while filtered: the order narrowed by the filter
    bool m_filtered = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_filterText;
    QList<int> m_filterColumns;
    QHash<QString, Formatter> m_formatters; // by upper-case field name
};

} // namespace Ochronix
