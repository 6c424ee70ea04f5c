// Backup and restore through the Firebird services, on the embedded engine and (second run)
// on the private server.

#include "core/settingsstore.h"
#include "app/shell/firebirdservice.h"
#include "app/shell/frmbackup.h"
#include "app/shell/frmmain.h"
#include "tests/app/shelltestsupport.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestBackup : public ShellTestCase
{
    Q_OBJECT

    static void setBackupDir(const QString &folder)
    {
        QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Kalmora"),
                          QStringLiteral("Ochronix"));
        machine.setValue(QStringLiteral("regKey/BackupDir"), folder);
        machine.sync();
    }

    QStringList backups(const QString &folder) const
    {
        return QDir(folder).entryList({QStringLiteral("*.fbk")}, QDir::Files, QDir::Name);
    }

    QString makeBackup()
    {
        TfrmBackup window(db(), 1);
        return window.DoBackup(QString(), QString(), true);
    }

    QStringList logins()
    {
        QStringList result;
        QSqlQuery q = sql(QStringLiteral("SELECT LOGIN FROM UZYTKOWNICY ORDER BY LOGIN"));
        while (q.next())
            result << q.value(0).toString();
        return result;
    }

private Q_SLOTS:
    void init()
    {
        ShellTestCase::init();
        // The private server runs on this machine: its backups may go to the program's folder.
        if (TestDatabase::serverMode())
            SettingsStore::setString(Settings::ServerBackupDir, programFolder());
    }

    // Through a server, the backup folder is one of the server's disk: asked for once, then kept.
    void serverBackupFolderAskedOnce()
    {
        if (!TestDatabase::serverMode())
            QSKIP("a server connection only");
        SettingsStore::setString(Settings::ServerBackupDir, QString());
        QTemporaryDir serverFolder;
        // cancelled: nothing is written and the user is told
        TfrmBackup cancelled(db(), 1);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, cancelled.DoBackup(QString(), QString(), true));
        QCOMPARE(desktop().shownDialogs, QStringList{QStringLiteral("frmSciezkaNaSerwerze")});
        desktop().handlers << [&serverFolder](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("edSciezka"))->setText(serverFolder.path());
            return int(QDialog::Accepted);
        };
        TfrmBackup first(db(), 1);
        const QString file = first.DoBackup(QString(), QString(), true);
        QCOMPARE(QFileInfo(file).absolutePath(), serverFolder.path());
        QVERIFY(QFileInfo(file).size() > 0);
        QCOMPARE(SettingsStore::string(Settings::ServerBackupDir), serverFolder.path());
        // the second backup of the same second gets a name of its own, without asking again
        TfrmBackup second(db(), 1);
        const QString other = second.DoBackup(QString(), QString(), true);
        QVERIFY(other != file);
        QCOMPARE(desktop().shownDialogs.size(), 2);
        QCOMPARE(backups(serverFolder.path()).size(), 2);
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("databasePath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("local file") << "/home/bhp/Ochronix.fdb"
                                    << "Ochronix_20240131_154502.fbk";
        QTest::newRow("server path") << "C:\\db\\x.fdb"
                                     << "x_20240131_154502.fbk";
        QTest::newRow("dots in the folder") << "/srv/v1.2/baza"
                                            << "baza_20240131_154502.fbk";
        QTest::newRow("two extensions") << "/srv/kopia.stara.fdb"
                                        << "kopia.stara_20240131_154502.fbk";
    }
    void fileName()
    {
        QFETCH(QString, databasePath);
        QFETCH(QString, expected);
        const QDateTime when(QDate(2024, 1, 31), QTime(15, 45, 2));
        QCOMPARE(TfrmBackup::BackupFileName(databasePath, when), expected);
    }

    void serviceTarget_data()
    {
        QTest::addColumn<QString>("databaseName");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("service");
        QTest::newRow("server with a drive path") << "srv:C:\\db\\x.fdb"
                                                  << "srv"
                                                  << "C:\\db\\x.fdb"
                                                  << "srv:service_mgr";
        QTest::newRow("drive path") << "C:\\db\\x.fdb"
                                    << ""
                                    << "C:\\db\\x.fdb"
                                    << "service_mgr";
        QTest::newRow("unix path") << "/srv/x.fdb"
                                   << ""
                                   << "/srv/x.fdb"
                                   << "service_mgr";
        QTest::newRow("server with port") << "127.0.0.1/3051:/srv/x.fdb"
                                          << "127.0.0.1/3051"
                                          << "/srv/x.fdb"
                                          << "127.0.0.1/3051:service_mgr";
    }
    void serviceTarget()
    {
        QFETCH(QString, databaseName);
        QFETCH(QString, server);
        QFETCH(QString, path);
        QFETCH(QString, service);
        const ServiceTarget target = ServiceTarget::fromDatabaseName(databaseName);
        QCOMPARE(target.server, server);
        QCOMPARE(target.databasePath, path);
        QCOMPARE(target.serviceName(), service);
    }

    void backupFolder_data()
    {
        QTest::addColumn<QString>("backupDir"); // "-": not set; otherwise a sub-folder of the temporary folder
        QTest::newRow("BackupDir not set: the program's folder") << "-";
        QTest::newRow("BackupDir") << "kopie";
        QTest::newRow("BackupDir with separator") << "kopie/";
    }
    void backupFolder()
    {
        QFETCH(QString, backupDir);
        QTemporaryDir machineFolder;
        QString expectedFolder = programFolder();
        if (backupDir != QLatin1String("-")) {
            QDir(machineFolder.path()).mkpath(QStringLiteral("kopie"));
            setBackupDir(machineFolder.path() + QLatin1Char('/') + backupDir);
            expectedFolder = machineFolder.path() + QStringLiteral("/kopie");
        }

        TfrmBackup window(db(), 1);
        const QString file = window.DoBackup(QString(), QString(), false);
        QCOMPARE(QFileInfo(file).absolutePath(), expectedFolder);
        QVERIFY2(QRegularExpression(QStringLiteral("^Ochronix_\\d{8}_\\d{6}\\.fbk$"))
                     .match(QFileInfo(file).fileName())
                     .hasMatch(),
                 qPrintable(file));
        QVERIFY(QFileInfo(file).size() > 0);
        QCOMPARE(window.lblMessage->text(), QStringLiteral("Wykonano kopię bezpieczeństwa ") + file);
        QVERIFY(!window.btnOK->isHidden()); // the close flag was cleared
        QVERIFY(!window.Lines().isEmpty()); // the service's output is kept, behind "Szczegóły"
        QVERIFY(window.memOutput->isHidden());
        window.btnSzczegoly->click();
        QVERIFY(!window.memOutput->isHidden());
        QVERIFY(window.lblPostep->text().startsWith(TestDatabase::serverMode()
                                                        ? QStringLiteral("Kopia zapisana na serwerze: ")
                                                        : QStringLiteral("Kopia zapisana: ")));
        QCOMPARE(window.pbProgress->value(), window.pbProgress->maximum());
        QVERIFY(msgs().shown.isEmpty());
    }

    // The server's English lines become Polish steps; a table's step advances the bar.
    void serverOutputInPolish_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("table");
        QTest::newRow("backup of a table") << "gbak:writing data for table PRACOWNIK"
                                           << "Zapisywanie danych tabeli PRACOWNIK" << true;
        QTest::newRow("restore of a table") << "gbak:restoring data for table KALENDARZ"
                                            << "Odtwarzanie danych tabeli KALENDARZ" << true;
        QTest::newRow("indexes") << "gbak:activating and creating deferred index IX_ZAWOD_KOD"
                                 << "Tworzenie indeksów" << false;
        QTest::newRow("count of records") << "gbak:   120 records written"
                                          << "" << false;
    }
    void serverOutputInPolish()
    {
        QFETCH(QString, line);
        QFETCH(QString, step);
        QFETCH(bool, table);
        bool counts = !table;
        QCOMPARE(TfrmBackup::StepText(line, &counts), step);
        QCOMPARE(counts, table);
    }

    void backupThenRestoreGivesTheBackedUpData()
    {
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('przed')"));
        const QString file = makeBackup();
        sql(QStringLiteral("UPDATE UZYTKOWNICY SET LOGIN='zmieniony' WHERE LOGIN='przed'"));
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('po kopii')"));

        TfrmBackup window(db(), 1);
        QVERIFY(window.DoRestore(file));
        QCOMPARE(window.lblMessage->text(), QStringLiteral("Odtworzono bazę danych z kopii zapasowej ") + file);
        QVERIFY(!db().isConnected()); // the caller reopens it
        QVERIFY(db().open());
        QCOMPARE(logins(), (QStringList{QStringLiteral("admin"), QStringLiteral("przed")}));

        // a fresh safety backup of the replaced database; no temporary database left behind
        QVERIFY(QFile::exists(window.SafetyBackup()));
        QVERIFY(window.SafetyBackup() != file);
        QCOMPARE(backups(programFolder()).size(), 2);
        QVERIFY(!QFile::exists(TfrmBackup::RestoreTemporaryPath(database().path())));
        // the safety backup holds the replaced data
        TfrmBackup again(db(), 1);
        QVERIFY(again.DoRestore(window.SafetyBackup()));
        QVERIFY(db().open());
        QVERIFY(logins().contains(QStringLiteral("po kopii")));
    }

    void restoreRefusedWhileAnotherWorkstationIsAttached()
    {
        const QString file = makeBackup();
        auto workstation = database().connect(QStringLiteral("workstation"));
        TfrmBackup window(db(), 1);
        QVERIFY(!window.DoRestore(file));
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown.first().caption, QStringLiteral("Baza danych jest używana"));
        QCOMPARE(msgs().lastText(),
                 QStringLiteral(
                     "Baza danych jest obecnie używana. Odłącz użytkowników od bazy, aby można było ją odtworzyć."));
        QVERIFY(db().isConnected());
        QCOMPARE(backups(programFolder()).size(), 1); // no safety backup either
        workstation.reset();
        QVERIFY(window.DoRestore(file)); // alone again: allowed
    }

    void restoreOfAMissingFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("no such file") << "/nie/ma/kopii.fbk";
        QTest::newRow("nothing chosen") << "";
    }
    void restoreOfAMissingFile()
    {
        QFETCH(QString, file);
        TfrmBackup window(db(), 1);
        desktop().chosenFiles << file; // an empty name makes the window ask
        QVERIFY(!window.DoRestore(file));
        if (TestDatabase::serverMode() && !file.isEmpty()) {
            // only the server can tell that its file is missing: the service's message
            QCOMPARE(msgs().shown.size(), 1);
            QVERIFY(msgs().lastText().endsWith(QStringLiteral("Dotychczasowa baza danych pozostała bez zmian.")));
        } else {
            QCOMPARE(msgs().shown.first().caption, QStringLiteral("Niewłaściwa nazwa pliku"));
            QCOMPARE(
                msgs().lastText(),
                QStringLiteral("Plik \"%1\" nie istnieje. Nie można odtworzyć bazy z kopii bezpieczeństwa").arg(file));
        }
        QVERIFY(db().isConnected());
        QVERIFY(backups(programFolder()).isEmpty());
    }

    void failedRestoreLeavesTheOldDatabaseUsable()
    {
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('zostaje')"));
        const QString garbage = programFolder() + QStringLiteral("/uszkodzona.fbk");
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();

        TfrmBackup window(db(), 1);
        QVERIFY(!window.DoRestore(garbage));
        QCOMPARE(msgs().shown.last().icon, MessageService::Icon::Error);
        QVERIFY2(msgs().lastText().endsWith(QStringLiteral("Dotychczasowa baza danych pozostała bez zmian.")),
                 qPrintable(msgs().lastText()));
        QVERIFY(db().open());
        QVERIFY(logins().contains(QStringLiteral("zostaje")));
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('dalej')")); // writable
        QVERIFY(!QFile::exists(TfrmBackup::RestoreTemporaryPath(database().path())));
    }

    void restoreFromTheMainWindowReloadsItsMenus()
    {
        const QString file = makeBackup();
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN, IMIE, NAZWISKO) VALUES ('nowa', 'Nowa', 'Osoba')"));
        sql(QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (NAZWA_SKROCONA) VALUES ('Po kopii')"));

        database().writeConnectionSettings();
        desktop().handlers << ScriptedDesktop::login(QStringLiteral("admin"), adminPassword());
        TfrmMain main(db());
        QVERIFY(main.startUp());
        QCOMPARE(main.pmUsers->actions().size(), 2);
        QCOMPARE(main.btnPodmiot->text(), QStringLiteral("Po kopii"));

        msgs().answers = {MessageService::Answer::Yes};
        desktop().chosenFiles << file;
        if (TestDatabase::serverMode()) // the backup on a server is named by its path there
            desktop().handlers << [file](QDialog &dialog) {
                dialog.findChild<QLineEdit *>(QStringLiteral("edSciezka"))->setText(file);
                return int(QDialog::Accepted);
            };
        desktop().handlers << [](QDialog &dialog) { // the finished window waits for "OK"
            auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOK"));
            if (!ok || ok->isHidden())
                return int(QDialog::Rejected);
            ok->click();
            return dialog.result();
        };
        main.Action(QStringLiteral("actRestore"))->trigger();
        QCOMPARE(msgs().shown.first().text,
                 QStringLiteral("Zostaną zamknięte wszystkie dokumenty i odłączona baza danych. Kontynuować?"));
        QCOMPARE(desktop().shownDialogs.last(), QStringLiteral("frmBackup"));
        QVERIFY(db().isConnected());
        QCOMPARE(main.pmUsers->actions().size(), 1);
        QVERIFY(main.pmPodmioty->actions().isEmpty());
        QCOMPARE(main.btnPodmiot->text(), QStringLiteral("Wybierz zakład"));
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
