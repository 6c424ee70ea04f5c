#include "core/connection.h"
#include "core/sqlliteral.h"
#include "core/schemaversion.h"
#include "core/settingsstore.h"
#include "app/shell/frmdatabase.h"
#include "app/shell/frmmain.h"
#include "tests/app/shelltestsupport.h"
#include "tests/support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTest>

#include <cmath>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestConnection : public DatabaseTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void databaseName_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("server") << "localhost"
                                << "D:\\db\\x.fdb"
                                << "localhost:D:\\db\\x.fdb";
        QTest::newRow("no server") << ""
                                   << "D:\\db\\x.fdb"
                                   << "D:\\db\\x.fdb";
        QTest::newRow("server with port") << "127.0.0.1/3051"
                                          << "/srv/x.fdb"
                                          << "127.0.0.1/3051:/srv/x.fdb";
        QTest::newRow("unix path") << ""
                                   << "/home/bhp/Ochronix.fdb"
                                   << "/home/bhp/Ochronix.fdb";
    }
    void databaseName()
    {
        QFETCH(QString, server);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(buildDatabaseName(server, path), expected);
    }

    void parametersInTheirOrder()
    {
        QCOMPARE(buildConnectionParams(QStringLiteral("sysdba"), QStringLiteral("x")),
                 (QStringList{"lc_ctype=win1250", "user_name=sysdba", "password=x"}));
        Connection c(QStringLiteral("params"));
        c.setParams(buildConnectionParams(QStringLiteral("jan"), QStringLiteral("a=b")));
        QCOMPARE(c.param(QStringLiteral("user_name")), QStringLiteral("jan"));
        QCOMPARE(c.param(QStringLiteral("password")), QStringLiteral("a=b"));
    }

    void configuredFromSettingsOpensTheDatabase()
    {
        database().writeConnectionSettings();
        Connection c(QStringLiteral("fromSettings"));
        c.configureFromSettings();
        QCOMPARE(c.databaseName(), database().databaseName());
        QVERIFY2(c.open(), qPrintable(c.lastError()));
        QVERIFY(c.isConnected());
        QVERIFY(c.open()); // already open: nothing happens
        c.close();
        QVERIFY(!c.isConnected());
    }

    void openingAMissingDatabaseFailsWithTheEngineMessage()
    {
        Connection c(QStringLiteral("missing"));
        c.setDatabaseName(buildDatabaseName(TestDatabase::server(), database().path() + QStringLiteral(".nie-ma")));
        c.setParams(buildConnectionParams(database().userName(), database().password()));
        QVERIFY(!c.open());
        QVERIFY(!c.lastError().isEmpty());
        QVERIFY(!c.isConnected());
    }

    void polishTextSurvivesTheRoundTrip()
    {
        const QString text = QStringLiteral("Zażółć gęślą jaźń ŁÓDŹ");
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN, NAZWISKO) VALUES (:LOGIN, :NAZWISKO)"),
            {{"LOGIN", QStringLiteral("pl")}, {"NAZWISKO", text}});
        QCOMPARE(scalar(QStringLiteral("SELECT NAZWISKO FROM UZYTKOWNICY WHERE LOGIN='pl'")).toString(), text);
        QCOMPARE(scalar(QStringLiteral("SELECT CHAR_LENGTH(NAZWISKO) FROM UZYTKOWNICY WHERE LOGIN='pl'")).toInt(),
                 text.size());
    }

    void keysComeFromTheGenerator()
    {
        const int key = db().nextKey(QStringLiteral("UZYTKOWNICY"));
        QCOMPARE(db().nextKey(QStringLiteral("UZYTKOWNICY")), key + 1);
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('bez klucza')"));
        QCOMPARE(scalar(QStringLiteral("SELECT ID_UZYTKOWNICY FROM UZYTKOWNICY WHERE LOGIN='bez klucza'")).toInt(),
                 key + 2);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db().nextKey(QStringLiteral("X;DROP")));
    }

    void singleValueLookup()
    {
        QCOMPARE(singleValue(db(), QStringLiteral("UZYTKOWNICY"), QStringLiteral("LOGIN"),
                             QStringLiteral("ID_UZYTKOWNICY"), 1)
                     .toString(),
                 QStringLiteral("admin"));
        QVERIFY(!singleValue(db(), QStringLiteral("UZYTKOWNICY"), QStringLiteral("LOGIN"),
                             QStringLiteral("ID_UZYTKOWNICY"), 999)
                     .isValid());
    }

    void transactionCommitsOrRollsBack()
    {
        {
            Transaction t(db());
            sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('wycofany')"));
        } // not committed: rolled back
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE LOGIN='wycofany'")).toInt(), 0);
        {
            Transaction t(db());
            sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('zapisany')"));
            t.commit();
        }
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE LOGIN='zapisany'")).toInt(), 1);
    }

    void innerRollbackStopsTheOuterCommit()
    {
        Transaction outer(db());
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('rodzic')"));
        {
            Transaction inner(db());
            inner.rollback();
        }
        QVERIFY_THROWS_EXCEPTION(DatabaseError, outer.commit());
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE LOGIN='rodzic'")).toInt(), 0);
    }

    void nullParametersStayNull_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("nulls");
        QTest::addColumn<QString>("expected");
        QTest::newRow("values") << "INSERT INTO T (A, B) VALUES (:A, :B)" << QStringList{"B"}
                                << "INSERT INTO T (A, B) VALUES (:A, NULL)";
        QTest::newRow("longer name kept")
            << "UPDATE T SET A=:A, AB=:AB" << QStringList{"A"} << "UPDATE T SET A=NULL, AB=:AB";
        QTest::newRow("literal kept") << "SELECT ':A' || :A FROM X" << QStringList{"A"} << "SELECT ':A' || NULL FROM X";
        QTest::newRow("quoted name kept")
            << "SELECT \":A\" FROM X WHERE Y=:A" << QStringList{"a"} << "SELECT \":A\" FROM X WHERE Y=NULL";
        QTest::newRow("none") << "SELECT :A FROM X" << QStringList{} << "SELECT :A FROM X";
    }
    void nullParametersStayNull()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, nulls);
        QFETCH(QString, expected);
        QCOMPARE(inlineNullParameters(sql, nulls), expected);
    }

    // Each value as a literal, and the database reading the literal back as the same value.
    void sqlLiterals_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("literal");
        QTest::newRow("null") << QVariant() << "NULL";
        QTest::newRow("typed null") << QVariant(QMetaType(QMetaType::QString)) << "NULL";
        QTest::newRow("integer") << QVariant(42) << "42";
        QTest::newRow("negative") << QVariant(-7) << "-7";
        QTest::newRow("big integer") << QVariant(qlonglong(9000000000LL)) << "9000000000";
        QTest::newRow("decimal") << QVariant(12.5) << "12.5";
        QTest::newRow("text") << QVariant(QStringLiteral("Kowalski")) << "'Kowalski'";
        QTest::newRow("empty text") << QVariant(QString(QLatin1String(""))) << "''";
        QTest::newRow("quote doubled") << QVariant(QStringLiteral("O'Brien")) << "'O''Brien'";
        QTest::newRow("closing attempt") << QVariant(QStringLiteral("x') or (1=1")) << "'x'') or (1=1'";
        QTest::newRow("Polish letters") << QVariant(QStringLiteral("ŻÓŁĆ")) << "'ŻÓŁĆ'";
        QTest::newRow("placeholder-like text") << QVariant(QStringLiteral(":NAZWISKO")) << "':NAZWISKO'";
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << "DATE '2024-02-29'";
        QTest::newRow("time stamp") << QVariant(QDateTime(QDate(2024, 5, 1), QTime(8, 30, 5)))
                                    << "TIMESTAMP '2024-05-01 08:30:05'";
    }
    void sqlLiterals()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, literal);
        QCOMPARE(sqlLiteral(value), literal);
        QSqlQuery q = sql(QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(literal));
        QVERIFY(q.next());
        if (value.isNull())
            QVERIFY(q.value(0).isNull());
        else if (value.typeId() == QMetaType::Double)
            QCOMPARE(q.value(0).toDouble(), value.toDouble());
        else if (value.typeId() == QMetaType::QDateTime)
            QCOMPARE(q.value(0).toDateTime(), value.toDateTime());
        else if (value.typeId() == QMetaType::QString) // a text literal reads back as CHAR, padded
            QCOMPARE(q.value(0).toString().trimmed(), value.toString());
        else
            QCOMPARE(q.value(0).toString(), value.toString());
    }

    void sqlLiteralRefusesWhatItCannotWrite()
    {
        QCOMPARE(sqlLiteral(QVariant(QByteArray("\x01\x02"))), QStringLiteral("X'0102'"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, sqlLiteral(QVariant(std::nan(""))));
    }

    void inlinedParameters_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every use") << "WHERE A = :ID AND B = :id"
                                   << "WHERE A = 7 AND B = 7";
        QTest::newRow("longer name is another parameter") << "WHERE A = :ID AND B = :ID_2"
                                                          << "";
        QTest::newRow("literal untouched") << "WHERE N like '%:N' || :N"
                                           << "WHERE N like '%:N' || 'O''Neil'";
        QTest::newRow("date") << "WHERE D >= :OD"
                              << "WHERE D >= DATE '2023-12-31'";
    }
    void inlinedParameters()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        const NamedParams params{{QStringLiteral("ID"), 7},
                                 {QStringLiteral("N"), QStringLiteral("O'Neil")},
                                 {QStringLiteral("OD"), QDate(2023, 12, 31)}};
        if (expected.isEmpty()) // a placeholder without a value: no half-built text
            QVERIFY_THROWS_EXCEPTION(DatabaseError, inlineParameters(sql, params));
        else
            QCOMPARE(inlineParameters(sql, params), expected);
    }
    void nullForARequiredColumnIsRefused()
    {
        // HELPLINKS.CLASSNAME is NOT NULL: the database must refuse, not store an empty text.
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError,
            sql(QStringLiteral("INSERT INTO HELPLINKS (CLASSNAME, NAME) VALUES (:CLASSNAME, :NAME)"),
                {{"CLASSNAME", QVariant()}, {"NAME", QStringLiteral("x")}}));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM HELPLINKS WHERE NAME='x'")).toInt(), 0);
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN, TELEFON) VALUES (:LOGIN, :TELEFON)"),
            {{"LOGIN", QStringLiteral("n")}, {"TELEFON", QVariant()}});
        QVERIFY(scalar(QStringLiteral("SELECT TELEFON FROM UZYTKOWNICY WHERE LOGIN='n'")).isNull());
    }

    void failedStatementRaisesTheDatabaseMessage()
    {
        try {
            sql(QStringLiteral("SELECT * FROM NIE_MA_TABELI"));
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("NIE_MA_TABELI")), qPrintable(e.message()));
        }
    }

    void attachedUsersListsUserAttachments()
    {
        auto second = database().connect(QStringLiteral("second"));
        const QStringList users = db().attachedUsers();
        QCOMPARE(users.size(), 2);
        QCOMPARE(users.first().toUpper(), database().userName().toUpper());
    }

    void databaseVersionIsRead()
    {
        QCOMPARE(readDatabaseVersion(db()), QStringLiteral("2.5.0.7"));
        sql(QStringLiteral("DELETE FROM PARAMETERS"));
        QCOMPARE(readDatabaseVersion(db()), QString());
    }

    void versionCheck_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("deleteRow");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("starts");
        QTest::newRow("expected") << "2.5.0.7" << false << true << false << true;
        QTest::newRow("trailing blank, stop") << "2.5.0.7 " << false << true << true << false;
        QTest::newRow("trailing blank, go on") << "2.5.0.7 " << false << false << true << true;
        QTest::newRow("older, stop") << "2.5.0.6" << false << true << true << false;
        QTest::newRow("missing row, go on") << "" << true << false << true << true;
        QTest::newRow("missing row, stop") << "" << true << true << true << false;
    }
    void versionCheck()
    {
        QFETCH(QString, version);
        QFETCH(bool, deleteRow);
        QFETCH(bool, answerYes);
        QFETCH(bool, asked);
        QFETCH(bool, starts);
        if (deleteRow)
            sql(QStringLiteral("DELETE FROM PARAMETERS WHERE PARAM_NAME='DATABASE_VERSION'"));
        else
            sql(QStringLiteral("UPDATE PARAMETERS SET PARAM_VALUE=:V WHERE PARAM_NAME='DATABASE_VERSION'"),
                {{"V", version}});
        database().writeConnectionSettings();
        msgs().answers = {answerYes ? MessageService::Answer::Yes : MessageService::Answer::No};
        ScriptedDesktop desktop;
        desktop.handlers << ScriptedDesktop::login(QStringLiteral("admin"), adminPassword());

        Connection connection(QStringLiteral("main"));
        TfrmMain main(connection);
        QCOMPARE(main.startUp(), starts);
        QCOMPARE(main.lblDatabaseVersion->text(), QStringLiteral("Wersja bazy danych: ") + version);
        QCOMPARE(msgs().shown.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(msgs().shown.first().caption, QStringLiteral("Sprawdzanie wersji bazy danych"));
            QVERIFY(msgs().shown.first().question);
            QCOMPARE(
                msgs().lastText(),
                QStringLiteral("Bieżąca wersja programu przystosowana jest do pracy z bazą danych w wersji 2.5.0.7. "
                               "Wersja obecnej bazy danych: ")
                    + version
                    + QStringLiteral(
                        "\nPraca z niewłaściwą bazą danych może generować błędy. \nCzy przerwać działanie programu?"));
        }
        if (starts)
            QVERIFY(main.lblProgramVersion->text().startsWith(QStringLiteral("Wersja programu: 3.0.")));
    }

    // A database made before the PESEL safeguard: the start says so and names the employees
    // stored twice in one entity, and goes on.
    void aDatabaseWithoutThePeselSafeguardIsReported()
    {
        sql(QStringLiteral("DROP INDEX UQ_PRACOWNIK_PESEL"));
        const int alfa = db().nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
        sql(QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA, NAZWA_SKROCONA) "
                           "VALUES (:ID, 'Alfa', 'Alfa')"),
            {{"ID", alfa}});
        for (const char *pesel : {"85031412378", "85031412378", "90110245624"})
            sql(QStringLiteral(
                    "INSERT INTO PRACOWNIK (ID_PODMIOT_GOSPODARCZY, NAZWISKO, PESEL) VALUES (:E, 'Nowak', :P)"),
                {{"E", alfa}, {"P", QString::fromLatin1(pesel)}});
        database().writeConnectionSettings();
        ScriptedDesktop desktop;
        desktop.handlers << ScriptedDesktop::login(QStringLiteral("admin"), adminPassword());
        Connection connection(QStringLiteral("main"));
        TfrmMain main(connection);
        QVERIFY(main.startUp());
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown.first().caption, QStringLiteral("Sprawdzanie wersji bazy danych"));
        QCOMPARE(msgs().shown.first().icon, MessageService::Icon::Warning);
        QVERIFY2(msgs().lastText().startsWith(QStringLiteral("Baza danych nie chroni przed zapisaniem dwóch "
                                                             "pracowników o tym samym numerze PESEL")),
                 qPrintable(msgs().lastText()));
        QVERIFY2(msgs().lastText().contains(QStringLiteral("\nAlfa: PESEL 85031412378 (2 razy)\n")),
                 qPrintable(msgs().lastText()));
        QVERIFY(!msgs().lastText().contains(QStringLiteral("90110245624")));
    }

    void startWithoutDatabaseShowsConnectionFailure()
    {
        SettingsStore::setString(Settings::DBServer, TestDatabase::server());
        SettingsStore::setString(Settings::DBPath, database().path() + QStringLiteral(".brak"));
        ScriptedDesktop desktop;
        if (TestDatabase::server().isEmpty())
            desktop.handlers << [](QDialog &) { return int(QDialog::Rejected); }; // no new database wanted
        desktop.handlers << ScriptedDesktop::login(QStringLiteral("admin"), adminPassword());
        Connection connection(QStringLiteral("main"));
        TfrmMain main(connection);
        QVERIFY(!main.startUp());
        QVERIFY(msgs().lastText().startsWith(QStringLiteral("Połączenie z bazą danych nie powiodło się.\r\n")));
    }

    void databaseWindowBeforeConnectingAppliesAtOnce()
    {
        Connection connection(QStringLiteral("login"));
        TfrmDatabase window(connection);
        QCOMPARE(window.windowTitle(), QStringLiteral("Baza danych"));
        QCOMPARE(window.edDBServer->maxLength(), 50);
        QCOMPARE(window.edDBServerPath->maxLength(), 500);
        QCOMPARE(window.edPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(window.edDBServer->text(), QString()); // nothing stored yet

        window.edDBServer->setText(TestDatabase::server());
        window.edDBServerPath->setText(database().path());
        window.edUserName->setText(database().userName());
        window.edPassword->setText(database().password());
        window.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(msgs().shown.isEmpty());
        QCOMPARE(SettingsStore::string(Settings::DBPath), database().path());
        QCOMPARE(connection.databaseName(), database().databaseName());
        QCOMPARE(connection.params().first(), QStringLiteral("lc_ctype=win1250"));
        QVERIFY2(connection.open(), qPrintable(connection.lastError())); // the next login uses them at once
    }

    void databaseWindowWhileConnectedOnlyStoresSettings()
    {
        const QString running = db().databaseName();
        SettingsStore::setString(Settings::DBPath, QStringLiteral("/stara/baza.fdb"));
        TfrmDatabase window(db());
        QCOMPARE(window.edDBServerPath->text(), QStringLiteral("/stara/baza.fdb"));
        window.edDBServer->setText(QString());
        window.edDBServerPath->setText(QStringLiteral("/nowa/baza.fdb"));
        window.edUserName->setText(QString());
        window.edPassword->setText(QString());
        window.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        QCOMPARE(msgs().lastText(),
                 QStringLiteral(
                     "Parametry połączenia z bazą danych zostaną zastosowane przy ponownym uruchomieniu programu."));
        QCOMPARE(db().databaseName(), running);
        QVERIFY(db().isConnected());
        QCOMPARE(SettingsStore::string(Settings::DBPath), QStringLiteral("/nowa/baza.fdb"));
        QVERIFY(SettingsStore::valueExists(QLatin1String(Settings::ProgramKey), QLatin1String(Settings::DBUserName)));
        QCOMPARE(SettingsStore::string(Settings::DBUserName), QString()); // written as typed: empty
    }

    void databaseWindowCancelWritesNothing()
    {
        TfrmDatabase window(db());
        window.edDBServerPath->setText(QStringLiteral("/inna.fdb"));
        window.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        QVERIFY(!SettingsStore::valueExists(QLatin1String(Settings::ProgramKey), QLatin1String(Settings::DBPath)));
    }
};

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
