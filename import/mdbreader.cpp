#include "mdbreader.h"
#include "mdbcharset.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mdbtools.h>

#include <iconv.h>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace Ochronix {

ImportError::ImportError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

QString ImportError::message() const
{
    return QString::fromStdString(what());
}

namespace {

// Dates come back as text in this format (four-digit years).
constexpr char DateFormat[] = "%Y-%m-%d %H:%M:%S";

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString damaged(const QString &path, const QString &details = {})
{
    QString text =
        QStringLiteral("Plik bazy danych płatnika jest uszkodzony lub nie można go odczytać:\n%1").arg(shown(path));
    if (!details.isEmpty()) {
        QStringList lines = details.split(QLatin1Char('\n'));
        if (lines.size() > 5)
            lines = lines.mid(0, 5) << QStringLiteral("...");
        text += QStringLiteral("\n\nBłędy odczytu:\n") + lines.join(QLatin1Char('\n'));
    }
    return text + QStringLiteral("\n\nNic nie zostało zaimportowane.");
}

/// What libmdb writes to standard error meanwhile. It reports pages it cannot read or make
/// sense of there and carries on with what it has, so anything it says means the values read
/// may be wrong: the reader fails instead.
class LibraryComplaints
{
public:
    LibraryComplaints()
    {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = m_file ? ::dup(STDERR_FILENO) : -1;
        if (m_saved >= 0)
            ::dup2(::fileno(m_file), STDERR_FILENO);
    }
    ~LibraryComplaints()
    {
        restore();
        if (m_file)
            std::fclose(m_file);
    }
    LibraryComplaints(const LibraryComplaints &) = delete;
    LibraryComplaints &operator=(const LibraryComplaints &) = delete;

    /// Ends the capture; what was said, if anything.
    QString take()
    {
        restore();
        if (!m_file)
            return {};
        std::rewind(m_file);
        QByteArray text;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0 && text.size() < 64 * 1024;)
            text.append(buffer, qsizetype(n));
        return QString::fromLocal8Bit(text).trimmed();
    }

private:
    void restore()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }
    std::FILE *m_file = nullptr;
    int m_saved = -1;
};

enum class Signature { Access, NotAccess, Truncated, Unreadable };

// Every Access file (Jet 3, Jet 4 and ACE) starts with this page signature and consists of
// whole pages (2 KiB for Jet 3, 4 KiB later).
Signature accessSignature(const QString &path, QString *readError)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *readError = file.errorString();
        return Signature::Unreadable;
    }
    const QByteArray head = file.read(2048);
    if (head.size() < 2048)
        return Signature::NotAccess;
    const QByteArray magic("\x00\x01\x00\x00", 4);
    if (!head.startsWith(magic) || (head.mid(4, 15) != "Standard Jet DB" && head.mid(4, 15) != "Standard ACE DB"))
        return Signature::NotAccess;
    const qint64 pageSize = head.at(0x14) == 0 ? 2048 : 4096;
    return file.size() % pageSize == 0 ? Signature::Access : Signature::Truncated;
}

} // namespace

#if !MDBTOOLS_H_HAVE_ICONV_H
#error "libmdb must be built with iconv: the texts of Access 97 files are converted through it"
#endif

bool chooseTextCharset(MdbHandle *mdb)
{
    // The file's side of the conversion: Jet 3 stores single-byte texts in a Windows code page,
    // later versions UCS-2 (which libmdb unpacks from its compressed form first).
    const char *stored = IS_JET3(mdb) ? Jet3Charset : "UCS-2LE";
    const iconv_t in = iconv_open("UTF-8", stored);
    const iconv_t out = iconv_open(stored, "UTF-8");
    const iconv_t failed = iconv_t(-1);
    if (in == failed || out == failed) {
        if (in != failed)
            iconv_close(in);
        if (out != failed)
            iconv_close(out);
        return false;
    }
    mdb_iconv_close(mdb);
    mdb->iconv_in = in;
    mdb->iconv_out = out;
    return true;
}

struct MdbReader::Handle
{
    MdbHandle *mdb = nullptr;
    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

MdbReader::MdbReader(const QString &path)
    : m_handle(std::make_unique<Handle>())
    , m_path(path)
{
    const QFileInfo info(path);
    if (path.trimmed().isEmpty())
        throw ImportError(QStringLiteral("Wskaż plik bazy danych płatnika (plik mdb)."));
    if (!info.exists())
        throw ImportError(QStringLiteral("Nie znaleziono pliku bazy danych płatnika:\n%1").arg(shown(path)));
    if (!info.isFile())
        throw ImportError(
            QStringLiteral("Wskazana ścieżka nie jest plikiem bazy danych płatnika:\n%1").arg(shown(path)));

    QString readError;
    switch (accessSignature(path, &readError)) {
    case Signature::Access:
        break;
    case Signature::Unreadable:
        throw ImportError(
            QStringLiteral("Nie można odczytać pliku bazy danych płatnika:\n%1\n\n%2").arg(shown(path), readError));
    case Signature::NotAccess:
        throw ImportError(QStringLiteral("Wskazany plik nie jest bazą danych MS Access (mdb):\n%1").arg(shown(path)));
    case Signature::Truncated:
        throw ImportError(damaged(path));
    }

    const QByteArray localPath = QFile::encodeName(path);
    LibraryComplaints complaints;
    m_handle->mdb = mdb_open(localPath.constData(), MDB_NOFLAGS);
    if (m_handle->mdb && !chooseTextCharset(m_handle->mdb))
        throw ImportError(
            QStringLiteral(
                "System nie obsługuje konwersji znaków potrzebnej do odczytu pliku bazy danych płatnika:\n%1")
                .arg(shown(path)));
    const bool read = m_handle->mdb && mdb_read_catalog(m_handle->mdb, MDB_TABLE);
    const QString said = complaints.take();
    if (!read || !said.isEmpty())
        throw ImportError(damaged(path, said));
    mdb_set_date_fmt(m_handle->mdb, DateFormat);
}

MdbReader::~MdbReader() = default;

QByteArrayView MdbReader::Row::raw(int column) const
{
    return QByteArrayView(m_buffers[column].get(), m_lengths[column]);
}

QString MdbReader::Row::text(int column) const
{
    return QString::fromUtf8(raw(column));
}

int MdbReader::Row::integer(int column, bool *ok) const
{
    return raw(column).toInt(ok);
}

QDate MdbReader::Row::date(int column) const
{
    const QByteArrayView value = raw(column);
    if (value.isEmpty())
        return {};
    // "yyyy-MM-dd" followed by the time of day, which a birth date does not need.
    return QDate::fromString(QString::fromLatin1(value.first(std::min<qsizetype>(10, value.size()))),
                             QStringLiteral("yyyy-MM-dd"));
}

void MdbReader::forEachRow(const char *table, std::initializer_list<const char *> columns,
                           const std::function<void(const Row &)> &onRow)
{
    MdbHandle *mdb = m_handle->mdb;
    const auto notPayroll = [&](const QString &what) {
        return ImportError(QStringLiteral("Wskazany plik nie jest bazą danych programu Płatnik (brak %1):\n%2")
                               .arg(what, shown(m_path)));
    };

    QByteArray tableName(table);
    MdbTableDef *def = mdb_read_table_by_name(mdb, tableName.data(), MDB_TABLE);
    if (!def)
        throw notPayroll(QStringLiteral("tabeli %1").arg(QLatin1String(table)));
    const std::unique_ptr<MdbTableDef, void (*)(MdbTableDef *)> guard(def, mdb_free_tabledef);
    if (!mdb_read_columns(def))
        throw ImportError(damaged(m_path));

    Row row;
    row.m_lengths.assign(columns.size(), 0);
    for (const char *name : columns) {
        int number = -1;
        for (unsigned i = 0; i < def->num_cols; ++i) {
            auto *col = static_cast<MdbColumn *>(g_ptr_array_index(def->columns, i));
            if (g_ascii_strcasecmp(col->name, name) == 0) {
                number = int(i) + 1; // libmdb numbers bound columns from 1
                break;
            }
        }
        if (number < 0)
            throw notPayroll(QStringLiteral("kolumny %1 w tabeli %2").arg(QLatin1String(name), QLatin1String(table)));
        row.m_buffers.push_back(std::make_unique<char[]>(mdb->bind_size));
        row.m_buffers.back()[0] = '\0';
        mdb_bind_column(def, number, row.m_buffers.back().get(), &row.m_lengths[row.m_buffers.size() - 1]);
    }

    mdb_rewind_table(def);
    unsigned fetched = 0;
    LibraryComplaints complaints;
    while (mdb_fetch_row(def)) {
        onRow(row);
        ++fetched;
    }
    const QString said = complaints.take();
    // libmdb ends a table quietly at a page it cannot read: fewer rows than the table
    // declares means the file is damaged, as does any complaint on the way.
    if (fetched < def->num_rows || !said.isEmpty())
        throw ImportError(damaged(m_path, said));
}

} // namespace Ochronix
