#include "company/sheetimport/spreadsheet.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <freexl.h>
#include <zlib.h>

#include <cmath>

namespace Ochronix {

SpreadsheetError::SpreadsheetError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

QString SpreadsheetError::message() const
{
    return QString::fromStdString(what());
}

namespace {

// Limits that keep a damaged or hostile file from exhausting memory.
constexpr qint64 maxFileSize = 256LL * 1024 * 1024;
constexpr qint64 maxPartSize = 512LL * 1024 * 1024;
constexpr int maxRows = 1048576;
constexpr int maxColumns = 16384;

const QDate excelEpoch1900(1899, 12, 30);
const QDate excelEpoch1904(1904, 1, 1);

QVariant serialToDate(double serial, bool date1904, bool withTime)
{
    const double days = std::floor(serial);
    const QDate date = (date1904 ? excelEpoch1904 : excelEpoch1900).addDays(qint64(days));
    if (!withTime)
        return date;
    const int msecs = int(std::lround((serial - days) * 86400000.0));
    if (msecs == 0)
        return date;
    return QDateTime(date, QTime(0, 0).addMSecs(msecs));
}

// ---------------------------------------------------------------- Excel 97-2003 (FreeXL)

class XlsWorkbook : public Workbook
{
public:
    explicit XlsWorkbook(const QString &path)
    {
        const int rc = freexl_open(QFile::encodeName(path).constData(), &m_handle);
        if (rc != FREEXL_OK) {
            m_handle = nullptr; // a failed open frees what it allocated
            throw SpreadsheetError(QStringLiteral("Plik nie jest poprawnym skoroszytem programu Excel 97-2003 "
                                                  "albo jest uszkodzony (kod błędu FreeXL %1).")
                                       .arg(rc));
        }
        unsigned int info = 0;
        if (freexl_get_info(m_handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
            freexl_close(m_handle);
            m_handle = nullptr;
            throw SpreadsheetError(
                QStringLiteral("Skoroszyt jest chroniony hasłem; zapisz go bez hasła i spróbuj ponownie."));
        }
        unsigned int sheets = 0;
        freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
        for (unsigned short i = 0; i < sheets; ++i) {
            const char *name = nullptr;
            if (freexl_get_worksheet_name(m_handle, i, &name) == FREEXL_OK && name)
                m_names << QString::fromUtf8(name);
            else
                m_names << QStringLiteral("Arkusz%1").arg(i + 1);
        }
    }

    ~XlsWorkbook() override
    {
        if (m_handle)
            freexl_close(m_handle);
    }

    QStringList sheetNames() const override { return m_names; }

    SheetRows readSheet(int index) override
    {
        if (index < 0 || index >= m_names.size()
            || freexl_select_active_worksheet(m_handle, (unsigned short)index) != FREEXL_OK)
            throw SpreadsheetError(QStringLiteral("Skoroszyt nie ma arkusza numer %1.").arg(index + 1));
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK)
            throw SpreadsheetError(QStringLiteral("Nie można odczytać wymiarów arkusza „%1”.").arg(m_names[index]));
        SheetRows result;
        result.reserve(int(qMin<unsigned int>(rows, maxRows)));
        for (unsigned int r = 0; r < rows && r < unsigned(maxRows); ++r) {
            QList<QVariant> cells;
            cells.reserve(columns);
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(m_handle, r, c, &cell) != FREEXL_OK)
                    throw SpreadsheetError(
                        QStringLiteral("Nie można odczytać komórki w wierszu %1, kolumnie %2 arkusza „%3”.")
                            .arg(r + 1)
                            .arg(c + 1)
                            .arg(m_names[index]));
                cells << cellValue(cell);
            }
            result << cells;
        }
        return result;
    }

private:
    static QVariant cellValue(const FreeXL_CellValue &cell)
    {
        switch (cell.type) {
        case FREEXL_CELL_INT:
            return double(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return cell.value.double_value;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT: {
            const QString text = QString::fromUtf8(cell.value.text_value);
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        case FREEXL_CELL_DATE:
            return QDate::fromString(QString::fromLatin1(cell.value.text_value), QStringLiteral("yyyy-MM-dd"));
        case FREEXL_CELL_DATETIME: {
            const QDateTime dt = QDateTime::fromString(QString::fromLatin1(cell.value.text_value),
                                                       QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            return dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
        }
        case FREEXL_CELL_TIME:
            return QString::fromLatin1(cell.value.text_value);
        default:
            return {};
        }
    }

    const void *m_handle = nullptr;
    QStringList m_names;
};

// ---------------------------------------------------------------- Excel 2007+ (.xlsx)

quint32 le32(const QByteArray &data, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray &data, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// The entries of a ZIP archive held in memory.
class ZipArchive
{
public:
    explicit ZipArchive(QByteArray data)
        : m_data(std::move(data))
    {
        const qint64 size = m_data.size();
        qint64 end = -1;
        for (qint64 at = size - 22; at >= 0 && at >= size - 22 - 65535; --at)
            if (le32(m_data, at) == 0x06054b50) {
                end = at;
                break;
            }
        if (end < 0)
            throw broken();
        const quint16 entries = le16(m_data, end + 10);
        qint64 at = le32(m_data, end + 16);
        for (int i = 0; i < entries; ++i) {
            if (at < 0 || at + 46 > size || le32(m_data, at) != 0x02014b50)
                throw broken();
            Entry e;
            e.method = le16(m_data, at + 10);
            e.compressedSize = le32(m_data, at + 20);
            e.size = le32(m_data, at + 24);
            const quint16 nameLength = le16(m_data, at + 28);
            const quint16 extraLength = le16(m_data, at + 30);
            const quint16 commentLength = le16(m_data, at + 32);
            e.localHeader = le32(m_data, at + 42);
            if (at + 46 + nameLength > size)
                throw broken();
            const QString name = QString::fromUtf8(m_data.constData() + at + 46, nameLength);
            m_entries.insert(name, e);
            at += 46 + nameLength + extraLength + commentLength;
        }
    }

    bool contains(const QString &name) const { return m_entries.contains(name); }

    QByteArray read(const QString &name) const
    {
        const auto it = m_entries.constFind(name);
        if (it == m_entries.cend())
            throw SpreadsheetError(QStringLiteral("W skoroszycie brakuje części „%1”.").arg(name));
        const Entry &e = *it;
        const qint64 at = e.localHeader;
        if (at + 30 > m_data.size() || le32(m_data, at) != 0x04034b50)
            throw broken();
        const qint64 start = at + 30 + le16(m_data, at + 26) + le16(m_data, at + 28);
        if (start + qint64(e.compressedSize) > m_data.size() || qint64(e.size) > maxPartSize)
            throw broken();
        const char *source = m_data.constData() + start;
        if (e.method == 0)
            return QByteArray(source, e.compressedSize);
        if (e.method != 8)
            throw SpreadsheetError(QStringLiteral("Skoroszyt używa nieobsługiwanej metody kompresji."));
        QByteArray out(qsizetype(e.size), Qt::Uninitialized);
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            throw broken();
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(source));
        z.avail_in = e.compressedSize;
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = e.size;
        const int rc = inflate(&z, Z_FINISH);
        const uLong produced = z.total_out;
        inflateEnd(&z);
        if (rc != Z_STREAM_END || produced != e.size)
            throw broken();
        return out;
    }

    static SpreadsheetError broken()
    {
        return SpreadsheetError(
            QStringLiteral("Plik nie jest poprawnym skoroszytem programu Excel (xlsx) albo jest uszkodzony."));
    }

private:
    struct Entry
    {
        quint16 method = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
        quint32 localHeader = 0;
    };
    QByteArray m_data;
    QHash<QString, Entry> m_entries;
};

// Column index (0-based) of a cell reference such as "AB12"; -1 when there is none.
int referenceColumn(QStringView reference)
{
    int column = 0;
    int letters = 0;
    for (QChar c : reference) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            column = column * 26 + (c.unicode() - 'A' + 1);
            ++letters;
        } else {
            break;
        }
    }
    return letters == 0 ? -1 : column - 1;
}

bool isDateFormatCode(QString code)
{
    // Quoted texts, escaped characters and [colour]/[locale] sections are not date parts.
    static const QRegularExpression literals(QStringLiteral("\"[^\"]*\"|\\\\.|\\[[^\\]]*\\]"));
    code.remove(literals);
    for (QChar c : code) {
        const QChar l = c.toLower();
        if (l == QLatin1Char('d') || l == QLatin1Char('y'))
            return true;
    }
    return false;
}

bool isBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

class XlsxWorkbook : public Workbook
{
public:
    explicit XlsxWorkbook(QByteArray data)
        : m_zip(std::move(data))
    {
        if (!m_zip.contains(QStringLiteral("xl/workbook.xml")))
            throw ZipArchive::broken();
        readRelationships();
        readWorkbook();
        readSharedStrings();
        readStyles();
    }

    QStringList sheetNames() const override { return m_names; }

    SheetRows readSheet(int index) override
    {
        if (index < 0 || index >= m_names.size())
            throw SpreadsheetError(QStringLiteral("Skoroszyt nie ma arkusza numer %1.").arg(index + 1));
        QXmlStreamReader xml(m_zip.read(m_parts[index]));
        SheetRows rows;
        int rowIndex = -1;
        QList<QVariant> *row = nullptr;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView name = xml.name();
            if (name == QLatin1String("worksheet") || name == QLatin1String("sheetData"))
                continue;
            if (name == QLatin1String("row")) {
                bool ok = false;
                const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
                rowIndex = ok ? r - 1 : rowIndex + 1;
                if (rowIndex < 0 || rowIndex >= maxRows)
                    throw ZipArchive::broken();
                while (rows.size() <= rowIndex)
                    rows.append(QList<QVariant>());
                row = &rows[rowIndex];
            } else if (name == QLatin1String("c") && row) {
                const QXmlStreamAttributes a = xml.attributes();
                int column = referenceColumn(a.value(QLatin1String("r")));
                if (column < 0)
                    column = int(row->size());
                if (column >= maxColumns)
                    throw ZipArchive::broken();
                const QVariant value =
                    readCell(xml, a.value(QLatin1String("t")).toString(), a.value(QLatin1String("s")).toInt());
                while (row->size() <= column)
                    row->append(QVariant());
                (*row)[column] = value;
            } else {
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError())
            throw ZipArchive::broken();
        return rows;
    }

private:
    QVariant readCell(QXmlStreamReader &xml, const QString &type, int style)
    {
        QString value;
        QString inlineText;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("v"))
                value = xml.readElementText();
            else if (xml.name() == QLatin1String("is"))
                inlineText = readRichText(xml);
            else
                xml.skipCurrentElement();
        }
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int i = value.toInt(&ok);
            if (!ok || i < 0 || i >= m_strings.size())
                return {};
            return m_strings[i].isEmpty() ? QVariant() : QVariant(m_strings[i]);
        }
        if (type == QLatin1String("inlineStr"))
            return inlineText.isEmpty() ? QVariant() : QVariant(inlineText);
        if (type == QLatin1String("str") || type == QLatin1String("e"))
            return value.isEmpty() ? QVariant() : QVariant(value);
        if (type == QLatin1String("b"))
            return value == QLatin1String("1") ? QStringLiteral("PRAWDA") : QStringLiteral("FAŁSZ");
        if (type == QLatin1String("d")) {
            const QDateTime dt = QDateTime::fromString(value, Qt::ISODate);
            return dt.isValid() && dt.time() != QTime(0, 0) ? QVariant(dt)
                                                            : QVariant(QDate::fromString(value.left(10), Qt::ISODate));
        }
        if (value.isEmpty())
            return {};
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            return value;
        if (style >= 0 && style < m_dateStyles.size() && m_dateStyles[style])
            return serialToDate(number, m_date1904, true);
        return number;
    }

    // The text of an <si> or <is> element: its <t> and the <t> of its runs, without phonetics.
    static QString readRichText(QXmlStreamReader &xml)
    {
        QString text;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("t"))
                text += xml.readElementText();
            else if (xml.name() == QLatin1String("r"))
                text += readRichText(xml);
            else
                xml.skipCurrentElement();
        }
        return text;
    }

    void readRelationships()
    {
        const QString relsName = QStringLiteral("xl/_rels/workbook.xml.rels");
        if (!m_zip.contains(relsName))
            return;
        QXmlStreamReader xml(m_zip.read(relsName));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Relationship")) {
                QString target = xml.attributes().value(QLatin1String("Target")).toString();
                target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
                m_targets.insert(xml.attributes().value(QLatin1String("Id")).toString(), target);
            }
        }
    }

    void readWorkbook()
    {
        QXmlStreamReader xml(m_zip.read(QStringLiteral("xl/workbook.xml")));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("workbookPr")) {
                const QStringView v = xml.attributes().value(QLatin1String("date1904"));
                m_date1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet")) {
                QString relation;
                for (const QXmlStreamAttribute &a : xml.attributes())
                    if (a.name() == QLatin1String("id"))
                        relation = a.value().toString();
                const QString part = m_targets.value(relation);
                if (part.isEmpty() || !m_zip.contains(part))
                    continue; // chart sheets and the like: no cells
                m_names << xml.attributes().value(QLatin1String("name")).toString();
                m_parts << part;
            }
        }
        if (xml.hasError())
            throw ZipArchive::broken();
        if (m_names.isEmpty())
            throw SpreadsheetError(QStringLiteral("Skoroszyt nie zawiera żadnego arkusza z danymi."));
    }

    void readSharedStrings()
    {
        const QString name = QStringLiteral("xl/sharedStrings.xml");
        if (!m_zip.contains(name))
            return;
        QXmlStreamReader xml(m_zip.read(name));
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
                m_strings << readRichText(xml);
        }
        if (xml.hasError())
            throw ZipArchive::broken();
    }

    void readStyles()
    {
        const QString name = QStringLiteral("xl/styles.xml");
        if (!m_zip.contains(name))
            return;
        QXmlStreamReader xml(m_zip.read(name));
        QHash<int, bool> customDate;
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs"))
                inCellXfs = false;
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("numFmt")) {
                customDate.insert(a.value(QLatin1String("numFmtId")).toInt(),
                                  isDateFormatCode(a.value(QLatin1String("formatCode")).toString()));
            } else if (xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                m_dateStyles << (customDate.contains(id) ? customDate.value(id) : isBuiltInDateFormat(id));
            }
        }
    }

    ZipArchive m_zip;
    QHash<QString, QString> m_targets;
    QStringList m_names;
    QStringList m_parts;
    QStringList m_strings;
    QList<bool> m_dateStyles;
    bool m_date1904 = false;
};

// ---------------------------------------------------------------- separated values (.csv)

QString decodeText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1250("windows-1250");
    if (cp1250.isValid()) {
        const QString legacy = cp1250(bytes);
        if (!cp1250.hasError())
            return legacy;
    }
    return QString::fromLatin1(bytes);
}

QChar guessSeparator(const QString &text)
{
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const QStringView first = QStringView(text).left(lineEnd < 0 ? text.size() : lineEnd);
    QChar best = QLatin1Char(';');
    qsizetype bestCount = 0;
    for (QChar candidate : {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')}) {
        qsizetype count = 0;
        bool quoted = false;
        for (QChar c : first) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (!quoted && c == candidate)
                ++count;
        }
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

SheetRows parseSeparatedValues(const QString &text)
{
    const QChar separator = guessSeparator(text);
    SheetRows rows;
    QList<QVariant> row;
    QString cell;
    bool quoted = false;
    bool cellStarted = false;
    auto endCell = [&] {
        row << (cell.isEmpty() ? QVariant() : QVariant(cell));
        cell.clear();
        cellStarted = false;
    };
    auto endRow = [&] {
        endCell();
        bool empty = true;
        for (const QVariant &v : std::as_const(row))
            if (v.isValid())
                empty = false;
        rows << (empty ? QList<QVariant>() : row);
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"') && !cellStarted) {
            quoted = true;
            cellStarted = true;
        } else if (c == separator) {
            endCell();
        } else if (c == QLatin1Char('\r')) {
            // part of the line end
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else {
            cell += c;
            cellStarted = true;
        }
        if (rows.size() > maxRows)
            throw SpreadsheetError(QStringLiteral("Plik ma więcej niż %1 wierszy.").arg(maxRows));
    }
    if (!cell.isEmpty() || !row.isEmpty())
        endRow();
    return rows;
}

class CsvWorkbook : public Workbook
{
public:
    CsvWorkbook(const QString &path, const QByteArray &bytes)
        : m_name(QFileInfo(path).completeBaseName())
        , m_rows(parseSeparatedValues(decodeText(bytes)))
    { }

    QStringList sheetNames() const override { return {m_name}; }

    SheetRows readSheet(int index) override
    {
        if (index != 0)
            throw SpreadsheetError(QStringLiteral("Plik CSV ma tylko jeden arkusz."));
        return m_rows;
    }

private:
    QString m_name;
    SheetRows m_rows;
};

} // namespace

std::unique_ptr<Workbook> Workbook::open(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw SpreadsheetError(QStringLiteral("Plik nie istnieje."));
    if (!file.open(QIODevice::ReadOnly))
        throw SpreadsheetError(QStringLiteral("Nie można otworzyć pliku do odczytu: %1.").arg(file.errorString()));
    if (file.size() > maxFileSize)
        throw SpreadsheetError(QStringLiteral("Plik jest za duży (ponad %1 MB).").arg(maxFileSize / 1024 / 1024));
    const QByteArray head = file.peek(8);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        file.close();
        return std::make_unique<XlsWorkbook>(path);
    }
    if (head.startsWith("PK\x03\x04"))
        return std::make_unique<XlsxWorkbook>(file.readAll());
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv") || suffix == QLatin1String("txt"))
        return std::make_unique<CsvWorkbook>(path, file.readAll());
    throw SpreadsheetError(QStringLiteral("Plik nie jest skoroszytem programu Excel (xls, xlsx) ani plikiem CSV."));
}

} // namespace Ochronix
