#pragma once
// Reading the sheets of a spreadsheet file, cell by cell, without a header row:
//  - Excel 97-2003 workbooks (.xls, BIFF) through FreeXL;
//  - Excel 2007 and later workbooks (.xlsx): the ZIP container inflated with zlib and its XML
//    parts (workbook, relationships, shared strings, styles, sheets) read with Qt's stream reader;
//  - text files with separated values (.csv): one sheet named after the file; semicolon, comma or
//    tab as the separator (whichever the first line holds most of), UTF-8 (with or without a byte
//    order mark) or else Windows-1250.
// The kind is told by the file's first bytes, so a workbook with the wrong extension still opens;
// other files are CSV only when their name ends in .csv or .txt.
//
// A cell is an invalid QVariant when empty, otherwise a QString, a double (numbers), a QDate
// (cells formatted as dates) or a QDateTime (date and time).

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>

namespace Ochronix {

class SpreadsheetError : public std::runtime_error
{
public:
    explicit SpreadsheetError(const QString &message);
    QString message() const;
};

using SheetRows = QList<QList<QVariant>>;

class Workbook
{
public:
    virtual ~Workbook() = default;

    /// Opens a file; throws SpreadsheetError with a Polish reason when it cannot be read.
    static std::unique_ptr<Workbook> open(const QString &path);

    virtual QStringList sheetNames() const = 0;
    /// The cells of one sheet, row by row from the first row of the sheet; trailing empty
    /// cells of a row may be missing. Throws SpreadsheetError.
    virtual SheetRows readSheet(int index) = 0;
};

} // namespace Ochronix
