#pragma once
// Test fixtures: a private settings store, a fresh database per test case, and a message
// service that records what was shown and answers questions from a script.

#include "core/connection.h"
#include "core/messageservice.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace Ochronix::Test {

/// Points the per-user and machine-wide settings stores at a temporary folder.
class IsolatedSettings
{
public:
    IsolatedSettings();
    ~IsolatedSettings();
    QString userDir() const { return m_dir.path() + QStringLiteral("/user"); }
    QString machineDir() const { return m_dir.path() + QStringLiteral("/machine"); }
    /// The settings file of the program key.
    QString programFile() const;

private:
    QTemporaryDir m_dir;
};

/// A fresh copy of the template database in a temporary folder.
class TestDatabase
{
public:
    TestDatabase();
    /// The local path of the database file.
    QString path() const { return m_path; }
    /// The name to connect with: the plain path, or "server:path" in the server-mode suite.
    QString databaseName() const;
    QString userName() const;
    QString password() const;
    /// Whether the suite runs against the private Firebird server.
    static bool serverMode();
    static QString server();
    /// A new open connection to this database.
    std::unique_ptr<Connection> connect(const QString &connectionName = QStringLiteral("ochronix")) const;
    /// Writes the settings that make the program open this database.
    void writeConnectionSettings() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

/// Records messages and answers questions in order (default answer when the script is empty).
class RecordingMessages : public MessageService
{
public:
    struct Shown
    {
        QString caption;
        QString text;
        Icon icon;
        bool question;
    };

    RecordingMessages();
    ~RecordingMessages() override;

    void show(QWidget *parent, const QString &caption, const QString &text, Icon icon) override;
    Answer ask(QWidget *parent, const QString &caption, const QString &text, bool withCancel) override;

    QList<Shown> shown;
    QList<Answer> answers;
    Answer defaultAnswer = Answer::No;

    QStringList texts() const;
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }

private:
    std::unique_ptr<MessageService> m_previous;
};

/// Base of database test classes: a private settings store, a fresh database, an open
/// connection and recorded messages for every test case.
class DatabaseTestCase : public QObject
{
    Q_OBJECT
protected Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

protected:
    Connection &db() { return *m_connection; }
    TestDatabase &database() { return *m_database; }
    RecordingMessages &msgs() { return *m_messages; }
    IsolatedSettings &settings() { return *m_settings; }
    /// Runs a statement with parameters (throws on failure).
    QSqlQuery sql(const QString &text, SqlParams params = {}) { return execSql(db(), text, params); }
    /// The first column of the first row of a query.
    QVariant scalar(const QString &text, SqlParams params = {});

private:
    std::unique_ptr<IsolatedSettings> m_settings;
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<RecordingMessages> m_messages;
};

} // namespace Ochronix::Test
