#include "sqldataprovider.h"
#include "reporterror.h"

#include "core/settingsnames.h"
#include "core/settingsstore.h"
#include "core/sqlliteral.h"

#include <QDateTime>

#include <ibase.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace Ochronix::Druk {

namespace {

// The largest BLOB value a dataset reads (a picture or a long text); more is a fault of the data.
constexpr qint64 MaxBlobBytes = 64 * 1024 * 1024;

const QDate BaseDate(1858, 11, 17); // day 0 of Firebird's dates

QString statusText(const ISC_STATUS *status)
{
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS *p = status;
    while (fb_interpret(buffer, sizeof buffer, &p))
        lines << QString::fromUtf8(buffer);
    return lines.join(QLatin1Char('\n'));
}

bool failed(const ISC_STATUS *status)
{
    return status[0] == 1 && status[1] != 0;
}

QString paramValue(const QStringList &params, const QString &name)
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString &line : params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The words of a statement outside its literals, quoted names and comments, in upper case.
QStringList statementWords(const QString &sql)
{
    QStringList words;
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n && !(sql.at(j) == c && (j + 1 >= n || sql.at(j + 1) != c)))
                j += sql.at(j) == c ? 2 : 1;
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const int j = int(sql.indexOf(QLatin1Char('\n'), i));
            i = j < 0 ? n : j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int j = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            i = j < 0 ? n : j + 2;
        } else if (isWordChar(c)) {
            int j = i;
            while (j < n && isWordChar(sql.at(j)))
                ++j;
            words << sql.mid(i, j - i).toUpper();
            i = j;
        } else {
            ++i;
        }
    }
    return words;
}

/// Why a dataset's statement may not run in a print job; empty when it may. The database's
/// statement type is checked as well: this catches what a SELECT can still change.
QString refusal(const QString &sql)
{
    const QStringList words = statementWords(sql);
    if (words.isEmpty() || (words.first() != QLatin1String("SELECT") && words.first() != QLatin1String("WITH")))
        return QStringLiteral("wydruk może tylko odczytywać dane, a zapytanie nie zaczyna się od SELECT");
    for (int i = 0; i < words.size(); ++i) {
        if (words[i] == QLatin1String("GEN_ID")
            || (words[i] == QLatin1String("NEXT") && words.value(i + 1) == QLatin1String("VALUE")))
            return QStringLiteral("wydruk nie może zmieniać generatorów (GEN_ID, NEXT VALUE FOR)");
        if (words[i] == QLatin1String("EXECUTE"))
            return QStringLiteral("wydruk nie może wykonywać bloków ani poleceń (EXECUTE)");
    }
    return {};
}

/// An XSQLDA with room for n variables and a buffer for each.
class Sqlda
{
public:
    explicit Sqlda(int n) { resize(n); }
    XSQLDA *get() { return reinterpret_cast<XSQLDA *>(m_memory.data()); }
    XSQLVAR &var(int i) { return get()->sqlvar[i]; }
    int count() { return get()->sqld; }
    void resize(int n)
    {
        n = qMax(1, n);
        m_memory.assign(XSQLDA_LENGTH(n), 0);
        get()->version = SQLDA_VERSION1;
        get()->sqln = short(n);
    }
    /// Points every variable at a buffer of its size and a null indicator.
    void allocate()
    {
        const int n = count();
        m_data.assign(std::size_t(n), {});
        m_nulls.assign(std::size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            XSQLVAR &v = var(i);
            const int size = (v.sqltype & ~1) == SQL_VARYING ? v.sqllen + 2 : qMax<int>(v.sqllen, 8);
            m_data[std::size_t(i)].assign(std::size_t(size), 0);
            v.sqldata = m_data[std::size_t(i)].data();
            v.sqlind = &m_nulls[std::size_t(i)];
        }
    }
    /// A buffer of its own for an input value of a type chosen here.
    char *buffer(int i, std::size_t size)
    {
        m_data[std::size_t(i)].assign(size, 0);
        return m_data[std::size_t(i)].data();
    }

private:
    std::vector<char> m_memory; // new[] aligns it for the XSQLDA's pointers
    std::vector<std::vector<char>> m_data;
    std::vector<short> m_nulls;
};

template<typename T>
T read(const char *buffer)
{
    T value;
    std::memcpy(&value, buffer, sizeof value);
    return value;
}

template<typename T>
void write(char *buffer, T value)
{
    std::memcpy(buffer, &value, sizeof value);
}

/// A null value of the type a column's values have (as the program's other readers give them).
QVariant typedNull(const XSQLVAR &v)
{
    switch (v.sqltype & ~1) {
    case SQL_SHORT:
    case SQL_LONG:
        return v.sqlscale < 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(QMetaType::fromType<int>());
    case SQL_INT64:
        return v.sqlscale < 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(QMetaType::fromType<qlonglong>());
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QVariant(QMetaType::fromType<double>());
    case SQL_TIMESTAMP:
        return QVariant(QMetaType::fromType<QDateTime>());
    case SQL_TYPE_DATE:
        return QVariant(QMetaType::fromType<QDate>());
    case SQL_TYPE_TIME:
        return QVariant(QMetaType::fromType<QTime>());
    case SQL_BLOB:
        return QVariant(QMetaType::fromType<QByteArray>());
    case SQL_BOOLEAN:
        return QVariant(QMetaType::fromType<bool>());
    default:
        return QVariant(QMetaType::fromType<QString>());
    }
}

double scaled(qint64 value, int scale)
{
    return double(value) * std::pow(10.0, scale);
}

/// One statement of the job, freed when done.
class Statement
{
public:
    Statement(isc_db_handle *db)
    {
        ISC_STATUS_ARRAY status{};
        isc_dsql_allocate_statement(status, db, &m_handle);
        if (failed(status))
            throw ReportError(QStringLiteral("Nie można przygotować zapytania: %1").arg(statusText(status)));
    }
    ~Statement()
    {
        ISC_STATUS_ARRAY status{};
        if (m_handle)
            isc_dsql_free_statement(status, &m_handle, DSQL_drop);
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    isc_stmt_handle *handle() { return &m_handle; }

private:
    isc_stmt_handle m_handle = 0;
};

} // namespace

// --- the job's attachment and read-only transaction ---------------------------------------

struct SqlDataProvider::Job
{
    isc_db_handle db = 0;
    isc_tr_handle transaction = 0;

    ~Job()
    {
        ISC_STATUS_ARRAY status{};
        if (transaction)
            isc_rollback_transaction(status, &transaction); // nothing to keep: the job only reads
        if (db)
            isc_detach_database(status, &db);
    }

    /// The text of a BLOB value, bounded in size.
    QByteArray blob(ISC_QUAD id, const QString &dataset)
    {
        ISC_STATUS_ARRAY status{};
        isc_blob_handle handle = 0;
        if (isc_open_blob2(status, &db, &transaction, &handle, &id, 0, nullptr))
            throw ReportError(QStringLiteral("Błąd odczytu zbioru danych „%1”:\n%2").arg(dataset, statusText(status)));
        QByteArray data;
        char segment[32768];
        bool ok = true;
        for (;;) {
            unsigned short length = 0;
            const ISC_STATUS rc = isc_get_segment(status, &handle, &length, sizeof segment, segment);
            if (rc == 0 || status[1] == isc_segment)
                data.append(segment, length);
            else if (status[1] == isc_segstr_eof)
                break;
            else {
                ok = false;
                break;
            }
            if (data.size() > MaxBlobBytes)
                break;
        }
        const QString error = ok ? QString() : statusText(status);
        ISC_STATUS_ARRAY closing{};
        isc_close_blob(closing, &handle);
        if (!ok)
            throw ReportError(QStringLiteral("Błąd odczytu zbioru danych „%1”:\n%2").arg(dataset, error));
        if (data.size() > MaxBlobBytes)
            throw ReportError(QStringLiteral("Zbiór danych „%1” zawiera wartość większą niż %2 MB.")
                                  .arg(dataset)
                                  .arg(MaxBlobBytes / (1024 * 1024)));
        return data;
    }
};

// --- SqlDataProvider ---------------------------------------------------------------------

SqlDataProvider::SqlDataProvider(DatabaseSettings settings)
    : m_settings(std::move(settings))
    , m_maxRows(SettingsStore::integer(Settings::DrukMaxWierszy))
{
    if (m_maxRows < 1) // no sensible bound written: the default one
        m_maxRows = Settings::programValue(QLatin1String(Settings::DrukMaxWierszy)).defaultValue.toInt();
}

SqlDataProvider::~SqlDataProvider() = default;

SqlDataProvider::Job &SqlDataProvider::job()
{
    if (m_job)
        return *m_job;
    auto job = std::make_unique<Job>();
    ISC_STATUS_ARRAY status{};
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    auto add = [&dpb](char tag, const QByteArray &value) {
        dpb.append(tag);
        dpb.append(char(qMin<qsizetype>(value.size(), 255)));
        dpb.append(value.left(255));
    };
    add(char(isc_dpb_user_name), paramValue(m_settings.params, QStringLiteral("user_name")).toUtf8());
    const QByteArray password = paramValue(m_settings.params, QStringLiteral("password")).toUtf8();
    if (!password.isEmpty())
        add(char(isc_dpb_password), password);
    // Texts travel as UTF-8; the server converts from the columns' WIN1250.
    add(char(isc_dpb_lc_ctype), QByteArrayLiteral("UTF8"));
    const QByteArray name = m_settings.databaseName.toLocal8Bit();
    if (isc_attach_database(status, 0, name.constData(), &job->db, short(dpb.size()), dpb.constData()))
        throw ReportError(QStringLiteral("Nie można połączyć się z bazą danych „%1”:\n%2")
                              .arg(m_settings.databaseName, statusText(status)));
    // One snapshot for all datasets of the job, and one that cannot write.
    static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait};
    if (isc_start_transaction(status, &job->transaction, 1, &job->db, short(sizeof tpb), tpb))
        throw ReportError(QStringLiteral("Nie można rozpocząć transakcji: %1").arg(statusText(status)));
    m_job = std::move(job);
    return *m_job;
}

QStringList SqlDataProvider::describe(const DatasetDef &def, const QString &sql)
{
    m_describeOnly = true;
    try {
        const QStringList columns = open(def, sql, {})->columnNames();
        m_describeOnly = false;
        return columns;
    } catch (...) {
        m_describeOnly = false;
        throw;
    }
}

std::unique_ptr<DataSource> SqlDataProvider::open(const DatasetDef &def, const QString &sql, const ParamValues &params)
{
    if (sql.trimmed().isEmpty())
        throw ReportError(QStringLiteral("Zbiór danych „%1” nie ma zapytania SQL.").arg(def.name));
    QString key = sql;
    for (const auto &[name, value] : params)
        key += QLatin1Char('\x1f') + name + QLatin1Char('=') + QString::fromLatin1(value.typeName()) + QLatin1Char(':')
            + value.toString();
    if (auto cached = m_cache.value(key); cached && !m_describeOnly)
        return std::make_unique<TableCursor>(cached);

    if (const QString why = refusal(sql); !why.isEmpty())
        throw ReportError(QStringLiteral("Zbiór danych „%1” nie może zostać odczytany: %2.").arg(def.name, why));

    auto fail = [&](const ISC_STATUS *status) -> ReportError {
        return ReportError(QStringLiteral("Błąd zapytania zbioru danych „%1”:\n%2").arg(def.name, statusText(status)));
    };

    // Named parameters (":NAME") go to the database as positional ones, each with its value.
    QStringList names;
    const QString positional = replacePlaceholders(sql, [&names](const QString &name) -> std::optional<QString> {
        names << name;
        return QStringLiteral("?");
    });

    Job &j = job();
    ISC_STATUS_ARRAY status{};
    Statement statement(&j.db);
    Sqlda out(20);
    const QByteArray text = positional.toUtf8();
    if (isc_dsql_prepare(status, &j.transaction, statement.handle(), 0, text.constData(), 3, out.get()))
        throw fail(status);

    // Only what the database itself calls a query may run.
    {
        char item = isc_info_sql_stmt_type;
        char info[16] = {};
        if (isc_dsql_sql_info(status, statement.handle(), 1, &item, sizeof info, info))
            throw fail(status);
        const int length = int(isc_vax_integer(info + 1, 2));
        const int type = info[0] == isc_info_sql_stmt_type ? int(isc_vax_integer(info + 3, short(length))) : -1;
        if (type != isc_info_sql_stmt_select)
            throw ReportError(QStringLiteral("Zbiór danych „%1” nie może zostać odczytany: wydruk może tylko "
                                             "odczytywać dane, a zapytanie nie jest zapytaniem SELECT.")
                                  .arg(def.name));
    }
    if (out.get()->sqld > out.get()->sqln) {
        out.resize(out.get()->sqld);
        if (isc_dsql_describe(status, statement.handle(), 1, out.get()))
            throw fail(status);
    }

    if (m_describeOnly) {
        // The columns as the database describes them; the statement is never executed.
        auto described = std::make_shared<DataTable>();
        for (int i = 0; i < out.count(); ++i)
            described->columns << QString::fromUtf8(out.var(i).aliasname, out.var(i).aliasname_length).trimmed();
        return std::make_unique<TableCursor>(described);
    }

    Sqlda in(qMax<int>(1, int(names.size())));
    if (isc_dsql_describe_bind(status, statement.handle(), 1, in.get()))
        throw fail(status);
    if (in.get()->sqld > in.get()->sqln) {
        in.resize(in.get()->sqld);
        if (isc_dsql_describe_bind(status, statement.handle(), 1, in.get()))
            throw fail(status);
    }
    if (in.count() != names.size())
        throw ReportError(QStringLiteral("Zbiór danych „%1”: zapytanie ma parametry bez nazwy („?”); "
                                         "parametry zapisuje się jako :NAZWA.")
                              .arg(def.name));
    in.allocate();
    for (int i = 0; i < in.count(); ++i) {
        XSQLVAR &v = in.var(i);
        QVariant value;
        for (const auto &[name, given] : params)
            if (name.compare(names[i], Qt::CaseInsensitive) == 0)
                value = given;
        v.sqltype |= 1;
        if (!value.isValid() || value.isNull()) {
            *v.sqlind = -1;
            continue;
        }
        *v.sqlind = 0;
        // The value goes in as the nearest type the client describes; the server converts.
        const int type = v.sqltype & ~1;
        const bool textual = value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
        if ((type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64) && !textual) {
            const double factor = std::pow(10.0, -v.sqlscale);
            const double number = value.toDouble() * factor;
            if (!std::isfinite(number) || std::abs(number) >= 9.2e18)
                throw ReportError(
                    QStringLiteral("Zbiór danych „%1”: wartość parametru %2 jest za duża.").arg(def.name, names[i]));
            v.sqltype = SQL_INT64 | 1;
            v.sqllen = 8;
            v.sqldata = in.buffer(i, 8);
            write<qint64>(v.sqldata, v.sqlscale < 0 ? qint64(std::llround(number)) : value.toLongLong());
        } else if ((type == SQL_FLOAT || type == SQL_DOUBLE || type == SQL_D_FLOAT) && !textual) {
            v.sqltype = SQL_DOUBLE | 1;
            v.sqllen = 8;
            v.sqldata = in.buffer(i, 8);
            write<double>(v.sqldata, value.toDouble());
        } else if (type == SQL_TYPE_DATE && value.canConvert<QDate>() && value.toDate().isValid()) {
            v.sqllen = sizeof(ISC_DATE);
            v.sqldata = in.buffer(i, 8);
            write<ISC_DATE>(v.sqldata, ISC_DATE(BaseDate.daysTo(value.toDate())));
        } else if (type == SQL_TIMESTAMP && value.canConvert<QDateTime>() && value.toDateTime().isValid()) {
            const QDateTime dt = value.toDateTime();
            v.sqllen = sizeof(ISC_TIMESTAMP);
            v.sqldata = in.buffer(i, sizeof(ISC_TIMESTAMP));
            write<ISC_TIMESTAMP>(
                v.sqldata,
                ISC_TIMESTAMP{ISC_DATE(BaseDate.daysTo(dt.date())), ISC_TIME(dt.time().msecsSinceStartOfDay() * 10)});
        } else if (type == SQL_TYPE_TIME && value.canConvert<QTime>() && value.toTime().isValid()) {
            v.sqllen = sizeof(ISC_TIME);
            v.sqldata = in.buffer(i, 8);
            write<ISC_TIME>(v.sqldata, ISC_TIME(value.toTime().msecsSinceStartOfDay() * 10));
        } else if (type == SQL_BOOLEAN && !textual) {
            v.sqllen = 1;
            v.sqldata = in.buffer(i, 8);
            write<char>(v.sqldata, value.toBool() ? 1 : 0);
        } else {
            QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                : value.typeId() == QMetaType::QDate                   ? value.toDate().toString(Qt::ISODate).toUtf8()
                                                                       : value.toString().toUtf8();
            if (bytes.size() > 32765)
                throw ReportError(
                    QStringLiteral("Zbiór danych „%1”: wartość parametru %2 jest za długa.").arg(def.name, names[i]));
            if (type != SQL_TEXT && type != SQL_VARYING)
                v.sqlsubtype = 0;
            v.sqltype = SQL_VARYING | 1;
            v.sqllen = short(bytes.size());
            v.sqldata = in.buffer(i, std::size_t(bytes.size()) + 2);
            write<short>(v.sqldata, short(bytes.size()));
            std::memcpy(v.sqldata + 2, bytes.constData(), std::size_t(bytes.size()));
        }
    }

    out.allocate();
    if (isc_dsql_execute(status, &j.transaction, statement.handle(), 1, in.count() ? in.get() : nullptr))
        throw fail(status);

    auto table = std::make_shared<DataTable>();
    const int columns = out.count();
    for (int i = 0; i < columns; ++i)
        table->columns << QString::fromUtf8(out.var(i).aliasname, out.var(i).aliasname_length).trimmed();
    for (;;) {
        const ISC_STATUS rc = isc_dsql_fetch(status, statement.handle(), 1, out.get());
        if (rc == 100)
            break;
        if (rc != 0)
            throw fail(status);
        if (table->rows.size() >= m_maxRows)
            throw ReportError(QStringLiteral("Zbiór danych „%1” ma więcej niż %2 wierszy; wydruk przerwano. "
                                             "Zawęź dane wydruku albo zwiększ ustawienie „%3”.")
                                  .arg(def.name)
                                  .arg(m_maxRows)
                                  .arg(QLatin1String(Settings::DrukMaxWierszy)));
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            const XSQLVAR &v = out.var(i);
            if ((v.sqltype & 1) && *v.sqlind < 0) {
                row << typedNull(v);
                continue;
            }
            const char *buf = v.sqldata;
            switch (v.sqltype & ~1) {
            case SQL_VARYING:
                row << QString::fromUtf8(buf + 2, qMax(0, int(read<short>(buf))));
                break;
            case SQL_TEXT:
                row << QString::fromUtf8(buf, v.sqllen);
                break;
            case SQL_SHORT:
                row << (v.sqlscale < 0 ? QVariant(scaled(read<short>(buf), v.sqlscale))
                                       : QVariant(int(read<short>(buf))));
                break;
            case SQL_LONG:
                row << (v.sqlscale < 0 ? QVariant(scaled(read<ISC_LONG>(buf), v.sqlscale))
                                       : QVariant(int(read<ISC_LONG>(buf))));
                break;
            case SQL_INT64:
                row << (v.sqlscale < 0 ? QVariant(scaled(read<ISC_INT64>(buf), v.sqlscale))
                                       : QVariant(qlonglong(read<ISC_INT64>(buf))));
                break;
            case SQL_FLOAT:
                row << double(read<float>(buf));
                break;
            case SQL_DOUBLE:
            case SQL_D_FLOAT:
                row << read<double>(buf);
                break;
            case SQL_TIMESTAMP: {
                const auto ts = read<ISC_TIMESTAMP>(buf);
                row << QDateTime(BaseDate.addDays(ts.timestamp_date),
                                 QTime(0, 0).addMSecs(int(ts.timestamp_time / 10)));
                break;
            }
            case SQL_TYPE_DATE:
                row << BaseDate.addDays(read<ISC_DATE>(buf));
                break;
            case SQL_TYPE_TIME:
                row << QTime(0, 0).addMSecs(int(read<ISC_TIME>(buf) / 10));
                break;
            case SQL_BLOB:
                row << j.blob(read<ISC_QUAD>(buf), def.name);
                break;
            case SQL_BOOLEAN:
                row << bool(read<char>(buf));
                break;
            default:
                row << QVariant();
                break;
            }
        }
        table->rows << row;
    }
    m_cache.insert(key, table);
    return std::make_unique<TableCursor>(table);
}

} // namespace Ochronix::Druk
