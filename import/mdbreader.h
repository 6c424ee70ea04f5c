#pragma once
// Read-only access to an MS Access (.mdb) file through mdbtools' libmdb.
// Rows are read table by table with the named columns bound; joins and filters are the
// caller's. libmdb hands back NULL and empty texts alike (both as an empty value).

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Ochronix {

/// A failure of the import the user can act on; message() is Polish and ready to show.
class ImportError : public std::runtime_error
{
public:
    explicit ImportError(const QString &message);
    QString message() const;
};

class MdbReader
{
public:
    /// Opens the file read-only; throws ImportError when it is missing, unreadable,
    /// not an Access database or damaged.
    explicit MdbReader(const QString &path);
    ~MdbReader();
    MdbReader(const MdbReader &) = delete;
    MdbReader &operator=(const MdbReader &) = delete;

    QString path() const { return m_path; }

    /// The bound values of the current row, in the order the columns were named.
    class Row
    {
    public:
        QByteArrayView raw(int column) const;
        QString text(int column) const;
        /// The value as a whole number; 0 with *ok false when it is empty or not a number.
        int integer(int column, bool *ok = nullptr) const;
        /// A date-time column's date; a null date when empty.
        QDate date(int column) const;

    private:
        friend class MdbReader;
        std::vector<std::unique_ptr<char[]>> m_buffers;
        std::vector<int> m_lengths;
    };

    /// Calls onRow for every row of the table with the named columns bound, in table order.
    /// Throws ImportError when the table or one of the columns is missing.
    void forEachRow(const char *table, std::initializer_list<const char *> columns,
                    const std::function<void(const Row &)> &onRow);

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    QString m_path;
};

} // namespace Ochronix
