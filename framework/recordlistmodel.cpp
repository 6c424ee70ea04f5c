#include "recordlistmodel.h"
#include "formats.h"

#include "core/connection.h"

#include <QCollator>
#include <QDateTime>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <numeric>

namespace Ochronix {

struct RecordListModel::Column
{
    enum class Kind { Integer, Double, Date, DateTime, Time, Text, Other };
    Kind kind = Kind::Other;
    QString name;
    QString caption;
    std::vector<qint64> ints; // Integer; Date: Julian day; DateTime: ms since epoch; Time: ms of day
    std::vector<double> doubles; // Double
    std::vector<quint32> offsets; // Text: start of each row's text in chars, one more at the end
    QString chars; // Text
    std::vector<QVariant> others; // Other
    std::vector<bool> nulls;
    RecordListModel::Formatter formatter;

    bool numeric() const { return kind == Kind::Integer || kind == Kind::Double; }
    QStringView textAt(int row) const { return QStringView(chars).mid(offsets[row], offsets[row + 1] - offsets[row]); }
};

RecordListModel::RecordListModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

RecordListModel::~RecordListModel() = default;

void RecordListModel::clear()
{
    beginResetModel();
    m_columns.clear();
    m_rows = 0;
    m_order.clear();
    m_view.clear();
    endResetModel();
}

void RecordListModel::load(QSqlQuery &query)
{
    beginResetModel();
    const QSqlRecord record = query.record();
    std::vector<Column> columns(record.count());
    for (int c = 0; c < record.count(); ++c) {
        Column &col = columns[c];
        col.name = record.fieldName(c);
        if (c < int(m_columns.size()) && m_columns[c].name == col.name)
            col.caption = m_columns[c].caption;
        col.formatter = m_formatters.value(col.name.toUpper());
        switch (record.field(c).metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            col.kind = Column::Kind::Integer;
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            col.kind = Column::Kind::Double;
            break;
        case QMetaType::QDate:
            col.kind = Column::Kind::Date;
            break;
        case QMetaType::QDateTime:
            col.kind = Column::Kind::DateTime;
            break;
        case QMetaType::QTime:
            col.kind = Column::Kind::Time;
            break;
        case QMetaType::QString:
        case QMetaType::QByteArray:
            col.kind = Column::Kind::Text;
            break;
        default:
            col.kind = Column::Kind::Other;
            break;
        }
        if (col.kind == Column::Kind::Text)
            col.offsets.push_back(0);
    }
    int rows = 0;
    while (query.next()) {
        for (int c = 0; c < int(columns.size()); ++c) {
            Column &col = columns[c];
            const QVariant v = query.value(c);
            const bool null = v.isNull();
            col.nulls.push_back(null);
            switch (col.kind) {
            case Column::Kind::Integer:
                col.ints.push_back(null ? 0 : v.toLongLong());
                break;
            case Column::Kind::Double:
                col.doubles.push_back(null ? 0.0 : v.toDouble());
                break;
            case Column::Kind::Date:
                col.ints.push_back(null ? 0 : v.toDate().toJulianDay());
                break;
            case Column::Kind::DateTime:
                col.ints.push_back(null ? 0 : v.toDateTime().toMSecsSinceEpoch());
                break;
            case Column::Kind::Time:
                col.ints.push_back(null ? 0 : v.toTime().msecsSinceStartOfDay());
                break;
            case Column::Kind::Text:
                if (!null)
                    col.chars += v.typeId() == QMetaType::QByteArray ? blobText(v) : v.toString();
                col.offsets.push_back(quint32(col.chars.size()));
                break;
            case Column::Kind::Other:
                col.others.push_back(v);
                break;
            }
        }
        ++rows;
    }
    for (Column &col : columns) {
        col.chars.squeeze();
        col.ints.shrink_to_fit();
        col.doubles.shrink_to_fit();
        col.offsets.shrink_to_fit();
    }
    m_columns = std::move(columns);
    m_rows = rows;
    if (m_sortColumn >= int(m_columns.size()))
        m_sortColumn = -1;
    rebuildOrder();
    rebuildView();
    endResetModel();
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_view.size());
}

int RecordListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

void RecordListModel::setFormatter(const QString &field, Formatter formatter)
{
    m_formatters.insert(field.toUpper(), formatter);
    for (Column &col : m_columns)
        if (col.name.compare(field, Qt::CaseInsensitive) == 0)
            col.formatter = formatter;
}

QString RecordListModel::cellText(const Column &col, int r) const
{
    if (col.formatter)
        return col.formatter(cellValue(col, r));
    if (col.nulls[r])
        return {};
    switch (col.kind) {
    case Column::Kind::Integer:
        return QString::number(col.ints[r]);
    case Column::Kind::Double:
        return Format::numberText(col.doubles[r]);
    case Column::Kind::Date:
        return Format::dateText(QDate::fromJulianDay(col.ints[r]));
    case Column::Kind::DateTime:
        return Format::dateTimeText(QDateTime::fromMSecsSinceEpoch(col.ints[r]));
    case Column::Kind::Time:
        return QTime::fromMSecsSinceStartOfDay(int(col.ints[r])).toString(QStringLiteral("hh:mm:ss"));
    case Column::Kind::Text:
        return col.textAt(r).toString();
    case Column::Kind::Other:
        return Format::valueText(col.others[r]);
    }
    return {};
}

QVariant RecordListModel::cellValue(const Column &col, int r) const
{
    if (col.nulls[r])
        return {};
    switch (col.kind) {
    case Column::Kind::Integer:
        return col.ints[r];
    case Column::Kind::Double:
        return col.doubles[r];
    case Column::Kind::Date:
        return QDate::fromJulianDay(col.ints[r]);
    case Column::Kind::DateTime:
        return QDateTime::fromMSecsSinceEpoch(col.ints[r]);
    case Column::Kind::Time:
        return QTime::fromMSecsSinceStartOfDay(int(col.ints[r]));
    case Column::Kind::Text:
        return col.textAt(r).toString();
    case Column::Kind::Other:
        return col.others[r];
    }
    return {};
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_view.size()) || index.column() >= int(m_columns.size()))
        return {};
    const Column &col = m_columns[index.column()];
    const int r = m_view[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(col, r);
    case Qt::EditRole:
    case Qt::UserRole:
        return cellValue(col, r);
    case Qt::TextAlignmentRole:
        if (col.numeric())
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        const Column &col = m_columns[section];
        return col.caption.isEmpty() ? col.name : col.caption;
    }
    return {};
}

QString RecordListModel::fieldName(int column) const
{
    return column >= 0 && column < int(m_columns.size()) ? m_columns[column].name : QString();
}

int RecordListModel::fieldIndex(const QString &name) const
{
    for (int c = 0; c < int(m_columns.size()); ++c)
        if (m_columns[c].name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void RecordListModel::setCaption(int column, const QString &caption)
{
    if (column < 0 || column >= int(m_columns.size()))
        return;
    m_columns[column].caption = caption;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QVariant RecordListModel::value(int row, int column) const
{
    if (row < 0 || row >= int(m_view.size()) || column < 0 || column >= int(m_columns.size()))
        return {};
    return cellValue(m_columns[column], m_view[row]);
}

QString RecordListModel::text(int row, int column) const
{
    if (row < 0 || row >= int(m_view.size()) || column < 0 || column >= int(m_columns.size()))
        return {};
    return cellText(m_columns[column], m_view[row]);
}

int RecordListModel::find(int column, const QVariant &value) const
{
    if (column < 0 || column >= int(m_columns.size()) || !value.isValid())
        return -1;
    const Column &col = m_columns[column];
    auto search = [&](auto &&equal) {
        for (int i = 0; i < int(m_view.size()); ++i)
            if (!col.nulls[m_view[i]] && equal(m_view[i]))
                return i;
        return -1;
    };
    bool ok = false;
    switch (col.kind) {
    case Column::Kind::Integer: {
        const qint64 wanted =
            value.typeId() == QMetaType::QString ? value.toString().trimmed().toLongLong(&ok) : value.toLongLong(&ok);
        return ok ? search([&](int r) { return col.ints[r] == wanted; }) : -1;
    }
    case Column::Kind::Double: {
        const double wanted =
            value.typeId() == QMetaType::QString ? Format::parseNumber(value.toString(), &ok) : value.toDouble(&ok);
        return ok ? search([&](int r) { return col.doubles[r] == wanted; }) : -1;
    }
    case Column::Kind::Date: {
        const QDate d = value.typeId() == QMetaType::QString ? Format::parseDate(value.toString()) : value.toDate();
        return d.isValid() ? search([&](int r) { return col.ints[r] == d.toJulianDay(); }) : -1;
    }
    case Column::Kind::Text: {
        const QString wanted = value.toString();
        return search([&](int r) { return col.textAt(r) == wanted; });
    }
    default: {
        const QString wanted = Format::valueText(value);
        return search([&](int r) { return cellText(col, r) == wanted; });
    }
    }
}

void RecordListModel::sort(int column, Qt::SortOrder order)
{
    if (column >= int(m_columns.size()))
        column = -1;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> sourceRows;
    sourceRows.reserve(before.size());
    for (const QModelIndex &i : before)
        sourceRows.push_back(i.row() < int(m_view.size()) ? m_view[i.row()] : -1);

    m_sortColumn = column;
    m_sortOrder = order;
    rebuildOrder();
    rebuildView();

    std::vector<int> position(m_rows, -1);
    for (int i = 0; i < int(m_view.size()); ++i)
        position[m_view[i]] = i;
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i) {
        const int r = sourceRows[i] < 0 ? -1 : position[sourceRows[i]];
        after << (r < 0 ? QModelIndex() : index(r, before[i].column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void RecordListModel::rebuildOrder()
{
    m_order.resize(m_rows);
    std::iota(m_order.begin(), m_order.end(), 0);
    if (m_sortColumn < 0)
        return;
    const Column &col = m_columns[m_sortColumn];
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    auto ordered = [&](auto &&less) {
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            const bool na = col.nulls[a], nb = col.nulls[b];
            if (na || nb) // NULLs first when ascending, last when descending
                return ascending ? (na && !nb) : (!na && nb);
            return ascending ? less(a, b) : less(b, a);
        });
    };
    switch (col.kind) {
    case Column::Kind::Integer:
    case Column::Kind::Date:
    case Column::Kind::DateTime:
    case Column::Kind::Time:
        ordered([&](int a, int b) { return col.ints[a] < col.ints[b]; });
        break;
    case Column::Kind::Double:
        ordered([&](int a, int b) { return col.doubles[a] < col.doubles[b]; });
        break;
    case Column::Kind::Text:
    case Column::Kind::Other: {
        QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(m_rows);
        for (int r = 0; r < m_rows; ++r)
            keys.push_back(
                collator.sortKey(col.kind == Column::Kind::Text ? col.textAt(r).toString() : cellText(col, r)));
        ordered([&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
        break;
    }
    }
}

bool RecordListModel::matches(int r) const
{
    auto matchColumn = [&](int c) {
        const Column &col = m_columns[c];
        if (col.nulls[r])
            return false;
        if (col.kind == Column::Kind::Text)
            return col.textAt(r).contains(m_filterText, Qt::CaseInsensitive);
        return cellText(col, r).contains(m_filterText, Qt::CaseInsensitive);
    };
    if (m_filterColumns.isEmpty()) {
        for (int c = 0; c < int(m_columns.size()); ++c)
            if (matchColumn(c))
                return true;
        return false;
    }
    for (int c : m_filterColumns)
        if (c >= 0 && c < int(m_columns.size()) && matchColumn(c))
            return true;
    return false;
}

void RecordListModel::rebuildView()
{
    if (m_filterText.isEmpty()) {
        m_view = m_order;
        return;
    }
    m_view.clear();
    for (int r : m_order)
        if (matches(r))
            m_view.push_back(r);
}

void RecordListModel::setFilterText(const QString &text)
{
    if (text == m_filterText)
        return;
    beginResetModel();
    m_filterText = text;
    rebuildView();
    endResetModel();
}

void RecordListModel::setFilterColumns(const QList<int> &columns)
{
    m_filterColumns = columns;
    if (!m_filterText.isEmpty()) {
        beginResetModel();
        rebuildView();
        endResetModel();
    }
}

qint64 RecordListModel::memoryUsed() const
{
    qint64 bytes = qint64(m_order.capacity() + m_view.capacity()) * sizeof(int);
    for (const Column &col : m_columns) {
        bytes += qint64(col.ints.capacity()) * sizeof(qint64) + qint64(col.doubles.capacity()) * sizeof(double)
            + qint64(col.offsets.capacity()) * sizeof(quint32) + qint64(col.chars.capacity()) * 2
            + qint64(col.others.capacity()) * sizeof(QVariant) + qint64(col.nulls.capacity()) / 8;
    }
    return bytes;
}

} // namespace Ochronix
