#pragma once
// Data behind a report: a dataset is read through a cursor, so the renderer never sees SQL.
// A DataProvider opens the datasets of a template; the SQL provider reads the database, the
// memory provider serves tables built in code (tests, benchmarks).

#include "druk/engine/reporttemplate.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace Ochronix::Druk {

class DataSource
{
public:
    virtual ~DataSource() = default;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual void prior() = 0;
    /// Past the last row (also when there are no rows).
    virtual bool eof() const = 0;
    virtual bool isEmpty() const = 0;
    /// Index of a column by name (letter case ignored); -1 when there is none.
    virtual int columnIndex(const QString &name) const = 0;
    virtual QVariant value(int column) const = 0;
    /// The names of the columns, in their order.
    virtual QStringList columnNames() const { return {}; }
};

/// Rows held in memory.
struct DataTable
{
    QStringList columns;
    QList<QVariantList> rows;
};

/// A cursor over a shared table.
class TableCursor : public DataSource
{
public:
    explicit TableCursor(std::shared_ptr<const DataTable> table);
    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    void prior() override { m_row = qMax(0, m_row - 1); }
    bool eof() const override { return m_row >= m_table->rows.size(); }
    bool isEmpty() const override { return m_table->rows.isEmpty(); }
    int columnIndex(const QString &name) const override;
    QVariant value(int column) const override;
    QStringList columnNames() const override { return m_table->columns; }

private:
    std::shared_ptr<const DataTable> m_table;
    QHash<QString, int> m_index;
    int m_row = 0;
};

using ParamValues = QList<QPair<QString, QVariant>>;

class DataProvider
{
public:
    virtual ~DataProvider() = default;
    /// Opens a dataset: its query text (already chosen) with the values of its parameters.
    /// Throws ReportError when the data cannot be read.
    virtual std::unique_ptr<DataSource> open(const DatasetDef &def, const QString &sql, const ParamValues &params) = 0;
};

/// Tables by dataset name; the query text and parameters are ignored, except that a table
/// registered with a filter column keeps only the rows whose column equals the first parameter.
class MemoryDataProvider : public DataProvider
{
public:
    void addTable(const QString &dataset, std::shared_ptr<const DataTable> table, const QString &filterColumn = {});
    std::unique_ptr<DataSource> open(const DatasetDef &def, const QString &sql, const ParamValues &params) override;

private:
    struct Entry
    {
        std::shared_ptr<const DataTable> table;
        QString filterColumn;
    };
    QHash<QString, Entry> m_tables;
};

} // namespace Ochronix::Druk
