// The login window: name in upper case, Argon2id password check, "LastLogin", the connection
// failure and the retry after "&Konfiguracja", ForceUserID.

#include "core/passwordhash.h"
#include "core/settingsstore.h"
#include "app/shell/frmdatabase.h"
#include "app/shell/frmlogin.h"
#include "tests/app/shelltestsupport.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestLogin : public DatabaseTestCase
{
    Q_OBJECT

    // Hashing is slow on purpose: every password is hashed once for the whole run.
    static QString hashOf(const QString &password)
    {
        static QHash<QString, QString> hashes;
        if (!hashes.contains(password))
            hashes.insert(password, PasswordHash::hash(password));
        return hashes.value(password);
    }

    int addAccount(const QString &login, const QVariant &password)
    {
        const int key = db().nextKey(QStringLiteral("UZYTKOWNICY"));
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (ID_UZYTKOWNICY, LOGIN, HASLO) VALUES (:ID, :LOGIN, :HASLO)"),
            {{"ID", key}, {"LOGIN", login}, {"HASLO", password.isNull() ? QVariant() : hashOf(password.toString())}});
        return key;
    }

private Q_SLOTS:
    void loginRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("account"); // the account that logs in; empty: refused
        QTest::newRow("exact") << "admin" << adminPassword() << "admin";
        QTest::newRow("name in other case") << "Admin" << adminPassword() << "admin";
        QTest::newRow("password in other case") << "admin" << adminPassword().toUpper() << "";
        QTest::newRow("wrong password") << "admin"
                                        << "x"
                                        << "";
        QTest::newRow("unknown name") << "nikt" << adminPassword() << "";
        QTest::newRow("Polish letters in upper case") << "ŁUKASZ"
                                                      << "Żółw-1"
                                                      << "łukasz";
        QTest::newRow("account without password, empty") << "bezhasla"
                                                         << ""
                                                         << "";
        QTest::newRow("account without password, any") << "bezhasla"
                                                       << "cokolwiek"
                                                       << "";
        QTest::newRow("same name: first in order") << "kowal"
                                                   << "wspolne"
                                                   << "Kowal";
        QTest::newRow("same name: the one whose password matches") << "KOWAL"
                                                                   << "tylko-trzeci"
                                                                   << "kOWAL";
        QTest::newRow("SQL in the password") << "admin"
                                             << "' OR '1'='1"
                                             << "";
        QTest::newRow("SQL in the name") << "' OR '1'='1" << adminPassword() << "";
    }
    void loginRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, account);
        addAccount(QStringLiteral("łukasz"), QStringLiteral("Żółw-1"));
        addAccount(QStringLiteral("bezhasla"), QVariant());
        // One name in three spellings: two share a password, the third has its own.
        addAccount(QStringLiteral("Kowal"), QStringLiteral("wspolne"));
        addAccount(QStringLiteral("KOWAL"), QStringLiteral("wspolne"));
        addAccount(QStringLiteral("kOWAL"), QStringLiteral("tylko-trzeci"));
        SettingsStore::setString(Settings::LastLogin, QStringLiteral("poprzedni"));

        TfrmLogin window(db(), 0);
        window.edUzytkownik->setText(name);
        window.edHaslo->setText(password);
        window.btnOK->click();

        if (account.isEmpty()) {
            QCOMPARE(window.result(), int(QDialog::Rejected));
            QCOMPARE(msgs().lastText(), QStringLiteral("Hasło nie jest poprawne"));
            QCOMPARE(window.edUzytkownik->text(), name); // the typed values stay
            QCOMPARE(window.edHaslo->text(), password);
            QCOMPARE(SettingsStore::string(Settings::LastLogin), QStringLiteral("poprzedni"));
            QCOMPARE(window.UserID(), 0);
        } else {
            QCOMPARE(window.result(), int(QDialog::Accepted));
            QVERIFY(msgs().shown.isEmpty());
            QCOMPARE(scalar(QStringLiteral("SELECT LOGIN FROM UZYTKOWNICY WHERE ID_UZYTKOWNICY=:ID"),
                            {{"ID", window.UserID()}})
                         .toString(),
                     account);
            QCOMPARE(SettingsStore::string(Settings::LastLogin), name); // as typed
        }
    }

    void passwordNeverReachesTheSettings()
    {
        TfrmLogin window(db(), 0);
        window.edUzytkownik->setText(QStringLiteral("admin"));
        window.edHaslo->setText(adminPassword());
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QFile settingsFile(settings().programFile());
        QVERIFY(settingsFile.open(QIODevice::ReadOnly));
        QVERIFY(!settingsFile.readAll().contains(adminPassword().toUtf8()));
        QVERIFY(window.edHaslo->text().isEmpty());
    }

    void nameComesFromLastLoginOrForceUserID()
    {
        SettingsStore::setString(Settings::LastLogin, QStringLiteral("Admin"));
        TfrmLogin window(db(), 0);
        QCOMPARE(window.windowTitle(), QStringLiteral("Logowanie"));
        QCOMPARE(window.edUzytkownik->text(), QStringLiteral("Admin"));
        QCOMPARE(window.edHaslo->echoMode(), QLineEdit::Password);

        const int key = addAccount(QStringLiteral("ewa"), QStringLiteral("e"));
        window.ForceUserID(key);
        QCOMPARE(window.edUzytkownik->text(), QStringLiteral("ewa"));
    }

    void connectionFailureThenKonfiguracjaAndRetry()
    {
        // The program's connection before the first login, pointed at a missing file.
        Connection connection(QStringLiteral("login"));
        connection.setDatabaseName(
            buildDatabaseName(TestDatabase::server(), database().path() + QStringLiteral(".brak")));
        connection.setParams(buildConnectionParams(database().userName(), database().password()));

        TfrmLogin window(connection, 0);
        window.edUzytkownik->setText(QStringLiteral("admin"));
        window.edHaslo->setText(adminPassword());
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown.first().caption, QStringLiteral("Ochronix 3.0"));
        QCOMPARE(msgs().shown.first().icon, MessageService::Icon::Warning);
        QVERIFY(msgs().lastText().startsWith(QStringLiteral("Połączenie z bazą danych nie powiodło się.\r\n")));
        QVERIFY(msgs().lastText().size() > QStringLiteral("Połączenie z bazą danych nie powiodło się.\r\n").size());

        ScriptedDesktop desktop;
        desktop.handlers << [this](QDialog &dialog) {
            auto *parameters = qobject_cast<TfrmDatabase *>(&dialog);
            if (!parameters)
                return int(QDialog::Rejected);
            parameters->edDBServer->setText(TestDatabase::server());
            parameters->edDBServerPath->setText(database().path());
            parameters->edUserName->setText(database().userName());
            parameters->edPassword->setText(database().password());
            parameters->btnOK->click();
            return parameters->result();
        };
        window.btnKonfiguracja->click();
        QCOMPARE(desktop.shownDialogs, QStringList{QStringLiteral("frmDatabase")});
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(connection.isConnected());
        QCOMPARE(window.UserID(), 1);
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
