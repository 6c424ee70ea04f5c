#include "firebirdservice.h"

#include "core/connection.h"

#include <QStringList>
#include <QThread>

#include <ibase.h>

#include <string>

namespace Ochronix {

namespace {

QByteArray nativeText(const QString &text)
{
    return text.toLocal8Bit();
}

// The engine's message of a status vector.
QString statusText(const ISC_STATUS *status)
{
    QStringList parts;
    char buffer[1024];
    const ISC_STATUS *p = status;
    while (fb_interpret(buffer, sizeof buffer, &p))
        parts << QString::fromLocal8Bit(buffer);
    return parts.join(QLatin1Char('\n'));
}

void appendString1(std::string &buffer, char tag, const QByteArray &value)
{
    const int length = qMin(int(value.size()), 255);
    buffer += tag;
    buffer += char(length);
    buffer.append(value.constData(), size_t(length));
}

void appendString2(std::string &buffer, char tag, const QByteArray &value)
{
    const int length = qMin(int(value.size()), 65535);
    buffer += tag;
    buffer += char(length & 0xff);
    buffer += char((length >> 8) & 0xff);
    buffer.append(value.constData(), size_t(length));
}

void appendInteger(std::string &buffer, char tag, quint32 value)
{
    buffer += tag;
    for (int i = 0; i < 4; ++i)
        buffer += char((value >> (8 * i)) & 0xff);
}

} // namespace

QString ServiceTarget::serviceName() const
{
    return remote() ? server + QStringLiteral(":service_mgr") : QStringLiteral("service_mgr");
}

QString ServiceTarget::databaseName(const QString &path) const
{
    return remote() ? server + QLatin1Char(':') + path : path;
}

ServiceTarget ServiceTarget::fromDatabaseName(const QString &databaseName)
{
    const QStringList parts = databaseName.split(QLatin1Char(':'));
    ServiceTarget target;
    if (parts.size() >= 2 && parts.first().size() > 1) {
        target.server = parts.first();
        target.databasePath = parts.mid(1).join(QLatin1Char(':'));
    } else {
        target.databasePath = databaseName;
    }
    return target;
}

FirebirdService::FirebirdService(const ServiceTarget &target, const QString &userName, const QString &password)
    : m_target(target)
    , m_userName(userName)
    , m_password(password)
{ }

FirebirdService::FirebirdService(const Connection &connection)
    : FirebirdService(ServiceTarget::fromDatabaseName(connection.databaseName()),
                      connection.param(QStringLiteral("user_name")), connection.param(QStringLiteral("password")))
{ }

void FirebirdService::backup(const QString &databasePath, const QString &backupFile, const LineHandler &lines) const
{
    std::string request;
    request += char(isc_action_svc_backup);
    appendString2(request, isc_spb_dbname, nativeText(databasePath));
    appendString2(request, isc_spb_bkp_file, nativeText(backupFile));
    request += char(isc_spb_verbose);
    run(request, lines);
}

void FirebirdService::restore(const QString &backupFile, const QString &databasePath, bool replace,
                              const LineHandler &lines) const
{
    std::string request;
    request += char(isc_action_svc_restore);
    appendString2(request, isc_spb_bkp_file, nativeText(backupFile));
    appendString2(request, isc_spb_dbname, nativeText(databasePath));
    appendInteger(request, isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
    request += char(isc_spb_verbose);
    run(request, lines);
}

void FirebirdService::run(const std::string &request, const LineHandler &lines) const
{
    ISC_STATUS_ARRAY status;
    isc_svc_handle handle = 0;

    std::string spb;
    spb += char(isc_spb_version);
    spb += char(isc_spb_current_version);
    appendString1(spb, isc_spb_user_name, nativeText(m_userName));
    if (!m_password.isEmpty())
        appendString1(spb, isc_spb_password, nativeText(m_password));

    QByteArray service = nativeText(m_target.serviceName());
    if (isc_service_attach(status, 0, service.data(), &handle, static_cast<unsigned short>(spb.size()), spb.data()))
        throw DatabaseError(statusText(status));

    QString error;
    if (isc_service_start(status, &handle, nullptr, static_cast<unsigned short>(request.size()), request.data())) {
        error = statusText(status);
    } else {
        // Read the output line by line until the service ends (an empty line); a failure of the
        // service comes back in the status of the query.
        const char items[] = {isc_info_svc_line};
        char buffer[8192];
        for (;;) {
            if (isc_service_query(status, &handle, nullptr, 0, nullptr, sizeof items, items, sizeof buffer, buffer)) {
                error = statusText(status);
                break;
            }
            const char *p = buffer;
            if (*p != isc_info_svc_line)
                break;
            ++p;
            const int length = int(isc_vax_integer(p, 2));
            p += 2;
            if (length == 0)
                break;
            if (lines)
                lines(QString::fromLocal8Bit(p, qMin(length, int(sizeof buffer) - 3)).trimmed());
        }
        // The output has ended; make sure the service has too before anything relies on its result.
        const char running[] = {isc_info_svc_running};
        while (error.isEmpty()) {
            if (isc_service_query(status, &handle, nullptr, 0, nullptr, sizeof running, running, sizeof buffer,
                                  buffer)) {
                error = statusText(status);
                break;
            }
            if (buffer[0] != isc_info_svc_running || isc_vax_integer(buffer + 1, 4) == 0)
                break;
            QThread::msleep(50);
        }
    }
    ISC_STATUS_ARRAY detachStatus;
    isc_service_detach(detachStatus, &handle);
    if (!error.isEmpty())
        throw DatabaseError(error);
}

void FirebirdService::dropDatabase(const QString &databasePath) const
{
    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    std::string dpb;
    dpb += char(isc_dpb_version1);
    appendString1(dpb, isc_dpb_user_name, nativeText(m_userName));
    if (!m_password.isEmpty())
        appendString1(dpb, isc_dpb_password, nativeText(m_password));
    const QByteArray name = nativeText(m_target.databaseName(databasePath));
    if (isc_attach_database(status, 0, name.constData(), &db, static_cast<short>(dpb.size()), dpb.data()))
        throw DatabaseError(statusText(status));
    if (isc_drop_database(status, &db)) {
        const QString error = statusText(status);
        ISC_STATUS_ARRAY detachStatus;
        isc_detach_database(detachStatus, &db);
        throw DatabaseError(error);
    }
}

} // namespace Ochronix
