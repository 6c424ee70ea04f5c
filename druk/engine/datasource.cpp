#include "datasource.h"
#include "reporterror.h"

namespace Ochronix::Druk {

TableCursor::TableCursor(std::shared_ptr<const DataTable> table)
    : m_table(std::move(table))
{
    for (int i = 0; i < m_table->columns.size(); ++i)
        m_index.insert(m_table->columns[i].toUpper(), i);
}

int TableCursor::columnIndex(const QString &name) const
{
    return m_index.value(name.toUpper(), -1);
}

QVariant TableCursor::value(int column) const
{
    if (eof() || column < 0)
        return {};
    const QVariantList &row = m_table->rows[m_row];
    return column < row.size() ? row[column] : QVariant();
}

void MemoryDataProvider::addTable(const QString &dataset, std::shared_ptr<const DataTable> table,
                                  const QString &filterColumn)
{
    m_tables.insert(dataset.toUpper(), {std::move(table), filterColumn});
}

std::unique_ptr<DataSource> MemoryDataProvider::open(const DatasetDef &def, const QString &, const ParamValues &params)
{
    const auto it = m_tables.constFind(def.name.toUpper());
    if (it == m_tables.constEnd())
        throw ReportError(QStringLiteral("Brak danych dla zbioru „%1”.").arg(def.name));
    if (it->filterColumn.isEmpty() || params.isEmpty())
        return std::make_unique<TableCursor>(it->table);
    const int column = int(it->table->columns.indexOf(it->filterColumn));
    auto filtered = std::make_shared<DataTable>();
    filtered->columns = it->table->columns;
    for (const QVariantList &row : it->table->rows)
        if (column >= 0 && row.value(column) == params.first().second)
            filtered->rows << row;
    return std::make_unique<TableCursor>(filtered);
}

} // namespace Ochronix::Druk
