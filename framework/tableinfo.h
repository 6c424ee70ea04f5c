#pragma once
// Column descriptions of a table, read from the database's system tables, and the conversion
// of a field's value into a statement parameter of the column's type.

#include <QList>
#include <QString>
#include <QVariant>

namespace Ochronix {

class Connection;

struct ColumnInfo
{
    enum class Type { Integer, Decimal, Float, Date, Time, Timestamp, Text, TextBlob, BinaryBlob, Boolean, Other };

    QString name;
    Type type = Type::Other;
    int length = 0; ///< characters of a CHAR/VARCHAR column
    int scale = 0; ///< digits after the decimal point of a NUMERIC/DECIMAL column
    int digits = 0; ///< digits a number column holds (precision; 0 when not known)
    bool notNull = false;

    /// A floating-point or fixed-point decimal column.
    bool isDecimal() const { return type == Type::Decimal || type == Type::Float; }
    bool isBlob() const { return type == Type::TextBlob || type == Type::BinaryBlob; }
    /// Characters a single-line field may take: the declared length of a character column; for
    /// a number column its digits with sign and decimal separator (an INTEGER takes
    /// "-2147483648"), 24 for floating-point numbers; 10 for a date, 19 for a timestamp; 0 (no
    /// limit) for BLOBs.
    int displayWidth() const;
};

class TableInfo
{
public:
    /// Reads the columns of a table; throws DatabaseError when the table does not exist.
    static TableInfo read(const Connection &connection, const QString &table);

    QString table() const { return m_table; }
    const QList<ColumnInfo> &columns() const { return m_columns; }
    /// The column of a name, or nullptr.
    const ColumnInfo *find(const QString &name) const;
    /// The column of a name; throws DatabaseError when the table has no such column.
    const ColumnInfo &column(const QString &name) const;

    /// The parameter value for a column: texts typed into fields are converted to the column's
    /// type (decimal comma, dd.MM.yyyy dates), text for text BLOBs encoded. Throws DatabaseError
    /// with the database's wording when a text does not convert, or when a NULL is to go into
    /// a NOT NULL column (the client library would silently store an empty value instead).
    QVariant parameter(const QString &column, const QVariant &value) const;

private:
    QString m_table;
    QList<ColumnInfo> m_columns;
};

/// Throws DatabaseError unless the name is a plain SQL identifier (letters, digits, '_', '$'),
/// so table and column names from window designs can be put into statement texts.
void checkIdentifier(const QString &name);

} // namespace Ochronix
