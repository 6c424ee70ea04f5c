#include "printlibrary.h"

#include "core/connection.h"
#include "druk/drukapi.h"
#include "druk/engine/komponentywydrukowform.h"
#include "druk/engine/reporterror.h"
#include "druk/engine/sqldataprovider.h"
#include "druk/export/exporter.h"

#include <QCoreApplication>
#include <QLibrary>

#include <vector>

namespace Ochronix::PrintLibrary {

namespace {

QString &folderOverride()
{
    static QString value;
    return value;
}

// The library, loaded for one call and released when the call is done.
class Loaded
{
public:
    Loaded()
        : m_library(folder() + QStringLiteral("/druk"))
    {
        m_library.load();
    }
    ~Loaded()
    {
        if (m_library.isLoaded())
            m_library.unload();
    }
    template<typename Proc>
    Proc function(const char *name)
    {
        return m_library.isLoaded() ? reinterpret_cast<Proc>(m_library.resolve(name)) : nullptr;
    }

private:
    QLibrary m_library;
};

// The connection as the library needs it; the texts live as long as this object.
class DatabaseHandle
{
public:
    explicit DatabaseHandle(const Connection &connection)
        : m_name(connection.databaseName())
        , m_params(connection.params().join(QLatin1Char('\n')))
    {
        m_handle.databaseName = reinterpret_cast<const char16_t *>(m_name.utf16());
        m_handle.params = reinterpret_cast<const char16_t *>(m_params.utf16());
        m_handle.dialect = connection.dialect();
    }
    const DrukDatabase *get() const { return &m_handle; }

private:
    QString m_name;
    QString m_params;
    DrukDatabase m_handle{};
};

const char16_t *text(const QString &s)
{
    return reinterpret_cast<const char16_t *>(s.utf16());
}

template<size_t N>
QString fromArray(const char16_t (&array)[N])
{
    size_t length = 0;
    while (length < N && array[length])
        ++length;
    return QString::fromUtf16(array, qsizetype(length));
}

} // namespace

QString folder()
{
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void setFolder(const QString &f)
{
    folderOverride() = f;
}

QList<Report> reports(const QString &windowName)
{
    Loaded library;
    auto enumerate = library.function<WydrukTablicaIdProc>("WydrukTablicaId");
    if (!enumerate)
        return {};
    std::vector<TWydruk> list(32);
    int count = enumerate(list.data(), int32_t(list.size()), text(windowName));
    if (count > int(list.size())) {
        list.resize(count);
        count = enumerate(list.data(), int32_t(list.size()), text(windowName));
    }
    QList<Report> result;
    for (int i = 0; i < qMin(count, int(list.size())); ++i)
        result.append({fromArray(list[i].NazwaPliku), fromArray(list[i].NazwaWydruku), fromArray(list[i].Hint)});
    return result;
}

bool print(const Connection &connection, const QString &templateName, int key, int dialogMode, bool preview)
{
    Loaded library;
    auto run = library.function<WydrukProc>(preview ? "WydrukPreview" : "Wydruk");
    if (!run)
        return false;
    const DatabaseHandle database(connection);
    run(database.get(), text(templateName), key, dialogMode);
    return true;
}

bool printQuery(const Connection &connection, const QString &templateName, const QString &sql, int dialogMode,
                bool preview)
{
    Loaded library;
    auto run = library.function<WydrukSqlQueryProc>(preview ? "WydrukSqlQueryPreview" : "WydrukSqlQuery");
    if (!run)
        return false;
    const DatabaseHandle database(connection);
    const QByteArray utf8 = sql.toUtf8();
    run(database.get(), text(templateName), utf8.constData(), dialogMode);
    return true;
}

QString exportQuery(const Connection &connection, const QString &templateName, const QString &sql,
                    const QString &format, const QString &path)
{
    const Druk::Exporter *exporter = Druk::exporterFor(format);
    if (!exporter)
        return QStringLiteral("Nieznany format eksportu \"%1\".").arg(format);
    try {
        Druk::TKomponentyWydrukowForm host(folder());
        host.setDatabase({connection.databaseName(), connection.params(), connection.dialect()});
        host.setSql(sql);
        exporter->write(host.prepare(templateName), path);
        return {};
    } catch (const Druk::ReportError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

bool openDesigner(const Connection &connection)
{
    Loaded library;
    auto run = library.function<WydrukProjektantProc>("WydrukProjektant");
    if (!run)
        return false;
    const DatabaseHandle database(connection);
    run(database.get());
    return true;
}

} // namespace Ochronix::PrintLibrary
