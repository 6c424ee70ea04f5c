#include "testsupport.h"

#include "core/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace Ochronix::Test {

IsolatedSettings::IsolatedSettings()
{
    QDir().mkpath(userDir());
    QDir().mkpath(machineDir());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userDir());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, machineDir());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userDir());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, machineDir());
}

IsolatedSettings::~IsolatedSettings()
{
    // Point the stores at a folder that will not exist, so nothing touches the real ones.
    const QString nowhere = QDir::tempPath() + QStringLiteral("/ochronix-test-no-settings");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, nowhere);
}

QString IsolatedSettings::programFile() const
{
    return userDir() + QStringLiteral("/Kalmora/Ochronix.ini");
}

TestDatabase::TestDatabase()
{
    const QString source = qEnvironmentVariable("OCHRONIX_TEST_TEMPLATE");
    if (source.isEmpty() || !QFile::exists(source))
        qFatal("OCHRONIX_TEST_TEMPLATE does not name the template database");
    m_path = m_dir.path() + QStringLiteral("/Ochronix.fdb");
    if (!QFile::copy(source, m_path))
        qFatal("cannot copy the template database");
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool TestDatabase::serverMode()
{
    return !server().isEmpty();
}

QString TestDatabase::server()
{
    return qEnvironmentVariable("OCHRONIX_TEST_SERVER");
}

QString TestDatabase::databaseName() const
{
    return buildDatabaseName(server(), m_path);
}

QString TestDatabase::userName() const
{
    return serverMode() ? qEnvironmentVariable("OCHRONIX_TEST_SERVER_USER", QStringLiteral("SYSDBA"))
                        : QStringLiteral("SYSDBA");
}

QString TestDatabase::password() const
{
    return serverMode() ? qEnvironmentVariable("OCHRONIX_TEST_SERVER_PASSWORD") : QString();
}

std::unique_ptr<Connection> TestDatabase::connect(const QString &connectionName) const
{
    auto connection = std::make_unique<Connection>(connectionName);
    connection->setDatabaseName(databaseName());
    connection->setParams(buildConnectionParams(userName(), password()));
    if (!connection->open())
        qFatal("cannot open the test database: %s", qPrintable(connection->lastError()));
    return connection;
}

void TestDatabase::writeConnectionSettings() const
{
    SettingsStore::setString(Settings::DBServer, server());
    SettingsStore::setString(Settings::DBPath, m_path);
    SettingsStore::setString(Settings::DBUserName, userName());
    SettingsStore::setString(Settings::DBPassword, password());
}

RecordingMessages::RecordingMessages()
{
    m_previous = MessageService::install(std::unique_ptr<MessageService>(this));
}

RecordingMessages::~RecordingMessages()
{
    // The installed pointer is this object: take it back without deleting it twice.
    MessageService::install(std::move(m_previous)).release();
}

void RecordingMessages::show(QWidget *, const QString &caption, const QString &text, Icon icon)
{
    shown.append({caption, text, icon, false});
}

MessageService::Answer RecordingMessages::ask(QWidget *, const QString &caption, const QString &text, bool)
{
    shown.append({caption, text, Icon::Question, true});
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

QStringList RecordingMessages::texts() const
{
    QStringList result;
    for (const Shown &s : shown)
        result << s.text;
    return result;
}

void DatabaseTestCase::initTestCase()
{
    // A skipped initTestCase skips the whole class, also where a derived init() does more.
    if (qEnvironmentVariableIsSet("OCHRONIX_TEST_EXPECT_SERVER") && !TestDatabase::serverMode())
        QSKIP("no Firebird server configured (OCHRONIX_TEST_SERVER); ./test.sh starts one");
}

void DatabaseTestCase::init()
{
    m_settings = std::make_unique<IsolatedSettings>();
    m_database = std::make_unique<TestDatabase>();
    m_connection = m_database->connect();
    m_messages = std::make_unique<RecordingMessages>();
}

void DatabaseTestCase::cleanup()
{
    m_messages.reset();
    m_connection.reset();
    m_database.reset();
    m_settings.reset();
}

QVariant DatabaseTestCase::scalar(const QString &text, SqlParams params)
{
    QSqlQuery q = sql(text, params);
    return q.next() ? q.value(0) : QVariant();
}

} // namespace Ochronix::Test
