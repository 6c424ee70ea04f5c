#include "recordlistmodel.h"
#include "formats.h"

#include "core/connection.h"

#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>

namespace Ochronix {

namespace {

/// Values appended one at a time. The first block grows by doubling up to the block size (a
/// short list stays small); after it, full blocks are added: what is stored is never copied.
template<class T>
class BlockArray
{
public:
    static constexpr int Bits = 13;
    static constexpr qsizetype BlockSize = qsizetype(1) << Bits;
    static constexpr qsizetype Mask = BlockSize - 1;

    void push_back(T value)
    {
        if (m_size < BlockSize) {
            if (m_size == m_firstCapacity)
                growFirst();
        } else if ((m_size & Mask) == 0) {
            m_blocks.push_back(std::make_unique_for_overwrite<T[]>(BlockSize));
        }
        m_blocks[m_size >> Bits][m_size & Mask] = value;
        ++m_size;
    }
    T operator[](qsizetype i) const { return m_blocks[i >> Bits][i & Mask]; }
    qsizetype size() const { return m_size; }
    void clear()
    {
        m_blocks.clear();
        m_blocks.shrink_to_fit();
        m_size = 0;
        m_firstCapacity = 0;
    }
    qint64 memoryUsed() const
    {
        if (m_blocks.empty())
            return 0;
        return qint64(m_firstCapacity + (qsizetype(m_blocks.size()) - 1) * BlockSize) * qint64(sizeof(T))
            + qint64(m_blocks.capacity() * sizeof(m_blocks[0]));
    }

private:
    void growFirst()
    {
        const qsizetype capacity = qMin(BlockSize, qMax<qsizetype>(16, m_firstCapacity * 2));
        auto block = std::make_unique_for_overwrite<T[]>(capacity);
        if (m_size > 0)
            std::copy_n(m_blocks[0].get(), m_size, block.get());
        if (m_blocks.empty())
            m_blocks.push_back(std::move(block));
        else
            m_blocks[0] = std::move(block);
        m_firstCapacity = capacity;
    }

    std::vector<std::unique_ptr<T[]>> m_blocks;
    qsizetype m_size = 0;
    qsizetype m_firstCapacity = 0;
};

/// Integers (also days and milliseconds) as differences from the column's first value, each in
/// the fewest bytes that hold every difference so far (1, 2, 4 or 8): dates of a few decades take
/// 2 bytes, keys of a large table 4. A difference that needs more widens the column once.
class IntegerStore
{
public:
    void append(qint64 value, bool null)
    {
        if (null) {
            pushOffset(0);
            return;
        }
        if (!m_hasBase) {
            m_base = value;
            m_hasBase = true;
        }
        // Wrapping arithmetic: base + difference gives the value back whatever the two are.
        const qint64 difference = qint64(quint64(value) - quint64(m_base));
        const int needed = widthOf(difference);
        if (needed > m_width)
            widen(needed);
        pushOffset(difference);
    }
    qint64 operator[](qsizetype i) const { return qint64(quint64(m_base) + quint64(offset(i))); }
    qint64 memoryUsed() const
    {
        return m_bytes1.memoryUsed() + m_bytes2.memoryUsed() + m_bytes4.memoryUsed() + m_bytes8.memoryUsed();
    }

private:
    static int widthOf(qint64 d)
    {
        if (d >= std::numeric_limits<qint8>::min() && d <= std::numeric_limits<qint8>::max())
            return 1;
        if (d >= std::numeric_limits<qint16>::min() && d <= std::numeric_limits<qint16>::max())
            return 2;
        if (d >= std::numeric_limits<qint32>::min() && d <= std::numeric_limits<qint32>::max())
            return 4;
        return 8;
    }
    qint64 offset(qsizetype i) const
    {
        switch (m_width) {
        case 1:
            return m_bytes1[i];
        case 2:
            return m_bytes2[i];
        case 4:
            return m_bytes4[i];
        default:
            return m_bytes8[i];
        }
    }
    void pushOffset(qint64 d)
    {
        switch (m_width) {
        case 1:
            m_bytes1.push_back(qint8(d));
            break;
        case 2:
            m_bytes2.push_back(qint16(d));
            break;
        case 4:
            m_bytes4.push_back(qint32(d));
            break;
        default:
            m_bytes8.push_back(d);
            break;
        }
        ++m_size;
    }
    void widen(int width)
    {
        IntegerStore wider;
        wider.m_base = m_base;
        wider.m_hasBase = true;
        wider.m_width = width;
        for (qsizetype i = 0; i < m_size; ++i)
            wider.pushOffset(offset(i));
        *this = std::move(wider);
    }

    qint64 m_base = 0;
    bool m_hasBase = false;
    int m_width = 1;
    qsizetype m_size = 0;
    BlockArray<qint8> m_bytes1;
    BlockArray<qint16> m_bytes2;
    BlockArray<qint32> m_bytes4;
    BlockArray<qint64> m_bytes8;
};

/// Numbers. Decimal columns (NUMERIC, DECIMAL) come as doubles: while every value is exactly its
/// digits at the column's scale, the digits are kept as integers; the first that is not turns the
/// column into plain doubles.
class NumberStore
{
public:
    explicit NumberStore(int scale = 0)
        : m_scale(scale >= 0 && scale <= 9 ? scale : -1)
        , m_factor(std::pow(10.0, qMax(0, m_scale)))
        , m_unit(std::pow(10.0, -qMax(0, m_scale)))
    { }

    void append(double value, bool null)
    {
        if (m_scale >= 0) {
            const double digits = null ? 0.0 : std::round(value * m_factor);
            if (null || (std::abs(digits) < 9e15 && unscale(qint64(digits)) == value)) {
                m_digits.append(qint64(digits), null);
                ++m_size;
                return;
            }
            toDoubles();
        }
        m_doubles.push_back(null ? 0.0 : value);
        ++m_size;
    }
    double operator[](qsizetype i) const { return m_scale >= 0 ? unscale(m_digits[i]) : m_doubles[i]; }
    qint64 memoryUsed() const { return m_digits.memoryUsed() + m_doubles.memoryUsed(); }

private:
    // As the driver computes a decimal: its digits times the unit of the last one.
    double unscale(qint64 digits) const { return m_scale > 0 ? double(digits) * m_unit : double(digits); }
    void toDoubles()
    {
        for (qsizetype i = 0; i < m_size; ++i)
            m_doubles.push_back(unscale(m_digits[i]));
        m_digits = IntegerStore();
        m_scale = -1;
    }

    int m_scale; // -1: plain doubles
    double m_factor;
    double m_unit;
    IntegerStore m_digits;
    BlockArray<double> m_doubles;
    qsizetype m_size = 0;
};

/// Byte strings appended one at a time, each kept whole in one block of 64 KiB (a longer one in
/// a block of its own), with its start in the block as 2 bytes; it ends where the next one starts.
///
/// A store of every row's text (sharing its beginning with the row before, as sorted lists do)
/// keeps each string as the length of the beginning it shares with the one before and the rest:
/// every 16th string and the first of each block are whole, so reading one goes back at most 15.
class TextStore
{
public:
    static constexpr qsizetype BlockBytes = 65536;
    static constexpr qsizetype RestartEvery = 16;

    explicit TextStore(bool shared = false)
        : m_shared(shared)
    { }

    void append(QByteArrayView bytes)
    {
        qsizetype common = 0;
        if (m_shared && m_count % RestartEvery != 0) {
            const qsizetype most = qMin<qsizetype>(qMin(m_last.size(), bytes.size()), 255);
            while (common < most && m_last[common] == bytes[common])
                ++common;
        }
        const qsizetype header = m_shared ? 1 : 0;
        qsizetype size = header + bytes.size() - common;
        if (m_blocks.empty() || m_blocks.back().used + size > m_blocks.back().capacity
            || m_blocks.back().used >= BlockBytes) {
            Block *last = m_blocks.empty() ? nullptr : &m_blocks.back();
            if (last && m_blocks.size() == 1 && last->capacity < BlockBytes && last->used + size <= BlockBytes) {
                growFirst(last->used + size);
            } else {
                size += common; // the first string of a block is whole
                common = 0;
                addBlock(size);
            }
        }
        Block &block = m_blocks.back();
        m_starts.push_back(quint16(block.used));
        char *out = block.data.get() + block.used;
        if (m_shared) {
            *out++ = char(common);
            m_last.resize(bytes.size());
            if (!bytes.isEmpty())
                std::memcpy(m_last.data(), bytes.data(), size_t(bytes.size()));
        }
        if (bytes.size() > common)
            std::memcpy(out, bytes.data() + common, size_t(bytes.size() - common));
        block.used += size;
        ++m_count;
    }
    /// The i-th string; with shared beginnings, valid until the next call.
    QByteArrayView at(qsizetype i) const
    {
        const qsizetype b = blockOf(i);
        if (!m_shared)
            return stored(b, i);
        m_scratch.resize(0);
        for (qsizetype j = qMax(i - i % RestartEvery, m_blocks[b].first); j <= i; ++j) {
            const QByteArrayView part = stored(b, j);
            m_scratch.resize(uchar(part[0]));
            m_scratch.append(part.data() + 1, part.size() - 1);
        }
        return m_scratch;
    }
    qsizetype size() const { return m_count; }
    qint64 memoryUsed() const
    {
        qint64 bytes = m_starts.memoryUsed() + qint64(m_blocks.capacity() * sizeof(Block));
        for (const Block &block : m_blocks)
            bytes += block.capacity;
        return bytes;
    }

private:
    struct Block
    {
        std::unique_ptr<char[]> data;
        qsizetype capacity = 0;
        qsizetype used = 0;
        qsizetype first = 0; // the first string in it
    };

    /// The bytes stored for the i-th string, in block b.
    QByteArrayView stored(qsizetype b, qsizetype i) const
    {
        const Block &block = m_blocks[b];
        const qsizetype start = m_starts[i];
        const bool nextInBlock =
            i + 1 < m_count && (b + 1 == qsizetype(m_blocks.size()) || i + 1 < m_blocks[b + 1].first);
        const qsizetype end = nextInBlock ? qsizetype(m_starts[i + 1]) : block.used;
        return {block.data.get() + start, end - start};
    }

    qsizetype blockOf(qsizetype i) const
    {
        if (m_blocks.size() == 1)
            return 0;
        const auto after = std::upper_bound(m_blocks.begin(), m_blocks.end(), i,
                                            [](qsizetype value, const Block &block) { return value < block.first; });
        return qsizetype(after - m_blocks.begin()) - 1;
    }
    void growFirst(qsizetype needed)
    {
        Block &block = m_blocks.front();
        const qsizetype capacity = qMin(BlockBytes, qMax(needed, block.capacity * 2));
        auto data = std::make_unique_for_overwrite<char[]>(size_t(capacity));
        std::memcpy(data.get(), block.data.get(), size_t(block.used));
        block.data = std::move(data);
        block.capacity = capacity;
    }
    void addBlock(qsizetype needed)
    {
        // The first block starts small and grows; the others are full size at once.
        const qsizetype capacity = m_blocks.empty() ? qMax<qsizetype>(needed, 256) : qMax(needed, BlockBytes);
        m_blocks.push_back({std::make_unique_for_overwrite<char[]>(size_t(capacity)), capacity, 0, m_count});
    }

    bool m_shared;
    std::vector<Block> m_blocks;
    BlockArray<quint16> m_starts;
    qsizetype m_count = 0;
    QByteArray m_last; // the last string appended
    mutable QByteArray m_scratch; // the string at() put together
};

/// The texts of one column, as UTF-8. While the column repeats few values it keeps each value
/// once (its entries) and a code per row, one byte while there are at most 256 entries and two
/// after; a column with many different values (more than half of its rows, or more than 65,536)
/// keeps every row's text.
class TextColumn
{
public:
    void append(QByteArrayView bytes)
    {
        if (m_dictionary) {
            const int code = codeOf(bytes);
            if (code >= 0) {
                pushCode(code);
                ++m_rows;
                if (m_rows >= 1024 && (m_rows & (m_rows - 1)) == 0 && m_values.size() * 2 > m_rows)
                    toPlain();
                return;
            }
            toPlain();
        }
        m_values.append(bytes);
        ++m_rows;
    }
    /// Drops what only loading needs.
    void finishLoading()
    {
        m_index.clear();
        m_index.shrink_to_fit();
    }

    QByteArrayView at(qsizetype row) const { return m_values.at(m_dictionary ? code(row) : row); }
    bool isDictionary() const { return m_dictionary; }
    int code(qsizetype row) const { return m_wide ? m_codes16[row] : m_codes8[row]; }
    int entryCount() const { return int(m_values.size()); }
    QByteArrayView entry(int code) const { return m_values.at(code); }

    qint64 memoryUsed() const
    {
        return m_values.memoryUsed() + m_codes8.memoryUsed() + m_codes16.memoryUsed()
            + qint64(m_index.capacity() * sizeof(quint32));
    }

private:
    static constexpr int MaxEntries = 65536;

    /// The code of a value, added as a new entry when missing; -1 when the entries are full.
    int codeOf(QByteArrayView bytes)
    {
        if (m_index.empty())
            m_index.assign(64, 0);
        const size_t mask = m_index.size() - 1;
        for (size_t slot = qHash(bytes) & mask;; slot = (slot + 1) & mask) {
            const quint32 held = m_index[slot];
            if (held == 0)
                break;
            if (m_values.at(held - 1) == bytes)
                return int(held - 1);
        }
        const int code = int(m_values.size());
        if (code >= MaxEntries)
            return -1;
        m_values.append(bytes);
        if (size_t(code + 1) * 2 > m_index.size())
            rehash(m_index.size() * 2);
        else
            place(code);
        return code;
    }
    void place(int code)
    {
        const size_t mask = m_index.size() - 1;
        size_t slot = qHash(m_values.at(code)) & mask;
        while (m_index[slot] != 0)
            slot = (slot + 1) & mask;
        m_index[slot] = quint32(code + 1);
    }
    void rehash(size_t slotCount)
    {
        m_index.assign(slotCount, 0);
        for (int code = 0; code < int(m_values.size()); ++code)
            place(code);
    }
    void pushCode(int code)
    {
        if (!m_wide && code > 0xFF) {
            for (qsizetype row = 0; row < m_codes8.size(); ++row)
                m_codes16.push_back(m_codes8[row]);
            m_codes8.clear();
            m_wide = true;
        }
        if (m_wide)
            m_codes16.push_back(quint16(code));
        else
            m_codes8.push_back(quint8(code));
    }
    /// Keeps every row's text from now on.
    void toPlain()
    {
        TextStore rows(true);
        for (qsizetype row = 0; row < m_rows; ++row)
            rows.append(m_values.at(code(row)));
        m_values = std::move(rows);
        m_codes8.clear();
        m_codes16.clear();
        m_dictionary = false;
        finishLoading();
    }

    TextStore m_values; // the entries, or every row's text
    bool m_dictionary = true;
    bool m_wide = false;
    BlockArray<quint8> m_codes8;
    BlockArray<quint16> m_codes16;
    std::vector<quint32> m_index; // while loading: open hash of the entries (code + 1; 0 empty)
    qsizetype m_rows = 0;
};

/// The NULLs of a column: a bit per row, kept only from a column's first NULL on.
class NullMask
{
public:
    void append(bool null)
    {
        if (null) {
            const size_t word = size_t(m_rows >> 6);
            if (m_words.size() <= word)
                m_words.resize(word + 1, 0);
            m_words[word] |= quint64(1) << (m_rows & 63);
        }
        ++m_rows;
    }
    bool operator[](qsizetype row) const
    {
        const size_t word = size_t(row >> 6);
        return word < m_words.size() && (m_words[word] >> (row & 63)) & 1;
    }
    qint64 memoryUsed() const { return qint64(m_words.capacity() * sizeof(quint64)); }

private:
    std::vector<quint64> m_words;
    qsizetype m_rows = 0;
};

} // namespace

struct RecordListModel::Column
{
    enum class Kind { Integer, BigInteger, Double, Date, DateTime, Time, Text, Other };
    Kind kind = Kind::Other;
    QString name;
    QString caption;
    IntegerStore ints; // Integer, BigInteger; Date: Julian day; DateTime: ms since the epoch; Time: ms of the day
    NumberStore numbers; // Double
    TextColumn texts; // Text
    std::vector<QVariant> others; // Other
    NullMask nulls;
    RecordListModel::Formatter formatter;

    bool numeric() const { return kind == Kind::Integer || kind == Kind::BigInteger || kind == Kind::Double; }
    qint64 memoryUsed() const
    {
        qint64 bytes = ints.memoryUsed() + numbers.memoryUsed() + texts.memoryUsed() + nulls.memoryUsed()
            + qint64(others.capacity() * sizeof(QVariant));
        return bytes;
    }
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
    m_filtered = false;
    endResetModel();
}

void RecordListModel::load(QSqlQuery &query)
{
    loadRows(
        query.record(), [&query] { return query.next(); }, [&query](int c) { return query.value(c); });
}

void RecordListModel::load(const QSqlRecord &fields, const QList<QVariantList> &rows)
{
    int row = -1;
    loadRows(
        fields, [&] { return ++row < rows.size(); }, [&](int c) { return rows[row].value(c); });
}

template<class Next, class Value>
void RecordListModel::loadRows(const QSqlRecord &record, Next next, Value value)
{
    beginResetModel();
    // The previous rows go first, so the new ones can take their memory.
    std::vector<std::pair<QString, QString>> captions; // name, caption
    for (const Column &col : m_columns)
        captions.emplace_back(col.name, col.caption);
    m_columns.clear();
    m_order.clear();
    m_view.clear();
    m_rows = 0;

    std::vector<Column> columns(record.count());
    for (int c = 0; c < record.count(); ++c) {
        Column &col = columns[c];
        col.name = record.fieldName(c);
        if (c < int(captions.size()) && captions[c].first == col.name)
            col.caption = captions[c].second;
        col.formatter = m_formatters.value(col.name.toUpper());
        switch (record.field(c).metaType().id()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            col.kind = Column::Kind::Integer;
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            col.kind = Column::Kind::BigInteger;
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            col.kind = Column::Kind::Double;
            col.numbers = NumberStore(record.field(c).precision()); // the driver gives a decimal's scale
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
    }
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray buffer;
    int rows = 0;
    while (next()) {
        for (int c = 0; c < int(columns.size()); ++c) {
            Column &col = columns[c];
            const QVariant v = value(c);
            const bool null = v.isNull();
            col.nulls.append(null);
            switch (col.kind) {
            case Column::Kind::Integer:
                col.ints.append(null ? 0 : v.toInt(), null);
                break;
            case Column::Kind::BigInteger:
                col.ints.append(null ? 0 : v.toLongLong(), null);
                break;
            case Column::Kind::Double:
                col.numbers.append(null ? 0.0 : v.toDouble(), null);
                break;
            case Column::Kind::Date:
                col.ints.append(null ? 0 : v.toDate().toJulianDay(), null);
                break;
            case Column::Kind::DateTime:
                col.ints.append(null ? 0 : v.toDateTime().toMSecsSinceEpoch(), null);
                break;
            case Column::Kind::Time:
                col.ints.append(null ? 0 : v.toTime().msecsSinceStartOfDay(), null);
                break;
            case Column::Kind::Text:
                if (null) {
                    col.texts.append({});
                } else if (v.typeId() == QMetaType::QByteArray) {
                    col.texts.append(v.toByteArray()); // a text BLOB comes as UTF-8 (blobText)
                } else {
                    const QString text = v.toString();
                    if (buffer.size() < utf8.requiredSpace(text.size()))
                        buffer.resize(utf8.requiredSpace(text.size()));
                    const char *end = utf8.appendToBuffer(buffer.data(), text);
                    col.texts.append(QByteArrayView(buffer.constData(), end - buffer.constData()));
                }
                break;
            case Column::Kind::Other:
                col.others.push_back(v);
                break;
            }
        }
        ++rows;
    }
    for (Column &col : columns)
        col.texts.finishLoading();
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
    return parent.isValid() ? 0 : viewCount();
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
    case Column::Kind::BigInteger:
        return QString::number(col.ints[r]);
    case Column::Kind::Double:
        return Format::numberText(col.numbers[r]);
    case Column::Kind::Date:
        return Format::dateText(QDate::fromJulianDay(col.ints[r]));
    case Column::Kind::DateTime:
        return Format::dateTimeText(QDateTime::fromMSecsSinceEpoch(col.ints[r]));
    case Column::Kind::Time:
        return QTime::fromMSecsSinceStartOfDay(int(col.ints[r])).toString(QStringLiteral("hh:mm:ss"));
    case Column::Kind::Text:
        return QString::fromUtf8(col.texts.at(r));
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
    case Column::Kind::BigInteger:
        return col.ints[r];
    case Column::Kind::Double:
        return col.numbers[r];
    case Column::Kind::Date:
        return QDate::fromJulianDay(col.ints[r]);
    case Column::Kind::DateTime:
        return QDateTime::fromMSecsSinceEpoch(col.ints[r]);
    case Column::Kind::Time:
        return QTime::fromMSecsSinceStartOfDay(int(col.ints[r]));
    case Column::Kind::Text:
        return QString::fromUtf8(col.texts.at(r));
    case Column::Kind::Other:
        return col.others[r];
    }
    return {};
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= viewCount() || index.column() >= int(m_columns.size()))
        return {};
    const Column &col = m_columns[index.column()];
    const int r = sourceRow(index.row());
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
    if (row < 0 || row >= viewCount() || column < 0 || column >= int(m_columns.size()))
        return {};
    return cellValue(m_columns[column], sourceRow(row));
}

QString RecordListModel::text(int row, int column) const
{
    if (row < 0 || row >= viewCount() || column < 0 || column >= int(m_columns.size()))
        return {};
    return cellText(m_columns[column], sourceRow(row));
}

int RecordListModel::find(int column, const QVariant &value) const
{
    if (column < 0 || column >= int(m_columns.size()) || !value.isValid())
        return -1;
    const Column &col = m_columns[column];
    auto search = [&](auto &&equal) {
        for (int i = 0; i < viewCount(); ++i) {
            const int r = sourceRow(i);
            if (!col.nulls[r] && equal(r))
                return i;
        }
        return -1;
    };
    bool ok = false;
    switch (col.kind) {
    case Column::Kind::Integer:
    case Column::Kind::BigInteger: {
        const qint64 wanted =
            value.typeId() == QMetaType::QString ? value.toString().trimmed().toLongLong(&ok) : value.toLongLong(&ok);
        return ok ? search([&](int r) { return col.ints[r] == wanted; }) : -1;
    }
    case Column::Kind::Double: {
        const double wanted =
            value.typeId() == QMetaType::QString ? Format::parseNumber(value.toString(), &ok) : value.toDouble(&ok);
        return ok ? search([&](int r) { return col.numbers[r] == wanted; }) : -1;
    }
    case Column::Kind::Date: {
        const QDate d = value.typeId() == QMetaType::QString ? Format::parseDate(value.toString()) : value.toDate();
        return d.isValid() ? search([&](int r) { return col.ints[r] == d.toJulianDay(); }) : -1;
    }
    case Column::Kind::Text: {
        const QByteArray wanted = value.toString().toUtf8();
        if (!col.texts.isDictionary())
            return search([&](int r) { return col.texts.at(r) == wanted; });
        int code = 0;
        while (code < col.texts.entryCount() && col.texts.entry(code) != wanted)
            ++code;
        return code < col.texts.entryCount() ? search([&](int r) { return col.texts.code(r) == code; }) : -1;
    }
    default: {
        const QString wanted = Format::valueText(value);
        return search([&](int r) { return Format::valueText(col.others[r]) == wanted; });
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
        sourceRows.push_back(i.row() < viewCount() ? sourceRow(i.row()) : -1);

    m_sortColumn = column;
    m_sortOrder = order;
    rebuildOrder();
    rebuildView();

    std::vector<int> position(m_rows, -1);
    for (int i = 0; i < viewCount(); ++i)
        position[sourceRow(i)] = i;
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
    m_order.clear();
    if (m_sortColumn < 0) {
        m_order.shrink_to_fit(); // the query's order
        return;
    }
    m_order.resize(m_rows);
    std::iota(m_order.begin(), m_order.end(), 0);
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
    case Column::Kind::BigInteger:
    case Column::Kind::Date:
    case Column::Kind::DateTime:
    case Column::Kind::Time:
        ordered([&](int a, int b) { return col.ints[a] < col.ints[b]; });
        break;
    case Column::Kind::Double:
        ordered([&](int a, int b) { return col.numbers[a] < col.numbers[b]; });
        break;
    case Column::Kind::Text:
    case Column::Kind::Other: {
        QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        if (col.kind == Column::Kind::Text && col.texts.isDictionary()) {
            // Each entry's place among the entries (equal texts share it), then the rows by it.
            const int entries = col.texts.entryCount();
            std::vector<QCollatorSortKey> keys;
            keys.reserve(entries);
            for (int e = 0; e < entries; ++e)
                keys.push_back(collator.sortKey(QString::fromUtf8(col.texts.entry(e))));
            std::vector<int> byKey(entries);
            std::iota(byKey.begin(), byKey.end(), 0);
            std::stable_sort(byKey.begin(), byKey.end(), [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
            std::vector<int> rank(entries);
            for (int i = 0; i < entries; ++i)
                rank[byKey[i]] = i > 0 && keys[byKey[i - 1]].compare(keys[byKey[i]]) == 0 ? rank[byKey[i - 1]] : i;
            ordered([&](int a, int b) { return rank[col.texts.code(a)] < rank[col.texts.code(b)]; });
            break;
        }
        std::vector<QCollatorSortKey> keys;
        keys.reserve(m_rows);
        for (int r = 0; r < m_rows; ++r)
            keys.push_back(collator.sortKey(col.kind == Column::Kind::Text ? QString::fromUtf8(col.texts.at(r))
                                                                           : Format::valueText(col.others[r])));
        ordered([&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
        break;
    }
    }
}

void RecordListModel::rebuildView()
{
    m_view.clear();
    m_filtered = !m_filterText.isEmpty();
    if (!m_filtered) {
        m_view.shrink_to_fit();
        return;
    }
    // How each searched column is matched: by the text it shows; a text column shown as stored
    // decoded into one buffer, a repeating one by its entries (each looked at once).
    struct Searched
    {
        const Column *col;
        std::vector<char> entryMatches;
        bool nullMatches = false; // a formatted column may show something for NULL
    };
    std::vector<Searched> searched;
    for (int c = 0; c < int(m_columns.size()); ++c)
        if (m_filterColumns.isEmpty() || m_filterColumns.contains(c))
            searched.push_back({&m_columns[c], {}});
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    std::vector<QChar> chars;
    auto containsFilter = [&](QByteArrayView bytes) {
        const qsizetype needed = utf8.requiredSpace(bytes.size());
        if (qsizetype(chars.size()) < needed)
            chars.resize(size_t(needed));
        const QChar *end = utf8.appendToBuffer(chars.data(), bytes);
        return QStringView(chars.data(), end - chars.data()).contains(m_filterText, Qt::CaseInsensitive);
    };
    for (Searched &s : searched) {
        const Column &col = *s.col;
        if (col.formatter)
            s.nullMatches = col.formatter(QVariant()).contains(m_filterText, Qt::CaseInsensitive);
        if (col.kind == Column::Kind::Text && col.texts.isDictionary())
            for (int e = 0; e < col.texts.entryCount(); ++e)
                s.entryMatches.push_back(col.formatter ? col.formatter(QString::fromUtf8(col.texts.entry(e)))
                                                             .contains(m_filterText, Qt::CaseInsensitive)
                                                       : containsFilter(col.texts.entry(e)));
    }

    auto matches = [&](int r) {
        for (const Searched &s : searched) {
            const Column &col = *s.col;
            if (col.nulls[r]) {
                if (s.nullMatches)
                    return true;
                continue;
            }
            if (col.formatter && !(col.kind == Column::Kind::Text && col.texts.isDictionary())) {
                if (cellText(col, r).contains(m_filterText, Qt::CaseInsensitive))
                    return true;
            } else if (col.kind == Column::Kind::Text) {
                if (col.texts.isDictionary() ? bool(s.entryMatches[col.texts.code(r)])
                                             : containsFilter(col.texts.at(r)))
                    return true;
            } else if (cellText(col, r).contains(m_filterText, Qt::CaseInsensitive)) {
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < m_rows; ++i) {
        const int r = m_order.empty() ? i : m_order[i];
        if (matches(r))
            m_view.push_back(r);
    }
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
    qint64 bytes = qint64(m_order.capacity() + m_view.capacity()) * qint64(sizeof(int));
    for (const Column &col : m_columns)
        bytes += col.memoryUsed();
    return bytes;
}

} // namespace Ochronix
