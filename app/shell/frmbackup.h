#pragma once
// "Kopia bezpieczeństwa": backs the database up and restores it from a backup file through the
// Firebird services (firebirdservice.h), showing the service's output while it runs.
//
// Backup files are named after the database file without its extension, "_", the date and
// time "yyyyMMdd_hhmmss" and ".fbk" (Ochronix_20240131_154502.fbk) and written into the
// backup folder: the machine-wide setting "BackupDir", or the program's folder. The folder and
// the file name go to the database server as they are (paths on the server's machine).
//
// A restore never touches the database before the backup has been restored completely:
//  1. it is refused while other attachments (other workstations) use the database;
//  2. a safety backup of the current database is written into the backup folder;
//  3. the chosen backup is restored into a temporary database beside the current one
//     (the program's connection stays open, so a failure here leaves everything as it was);
//  4. the program's connection is closed and the restored database takes the current one's
//     place: a local file is renamed over it; on a server, where the program cannot rename
//     files, the backup is restored once more over the current database (replace) and the
//     temporary database is dropped.
// The caller (the main window) reopens its connection afterwards, also after a failure.

#include "framework/frmbasewindow.h"

#include <QDateTime>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace Ochronix {

class FirebirdService;

class TfrmBackup : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmBackup(Connection &database, int userID, QWidget *parent = nullptr);

    /// Backs the database up into folder + fileName (an empty folder: the backup folder; an
    /// empty name: the generated one) and returns the backup file's full name. closeWhenDone
    /// closes the window at the end; otherwise it shows "OK". Throws DatabaseError.
    QString DoBackup(const QString &folder, const QString &fileName, bool closeWhenDone);
    /// Replaces the database by a backup file (an empty name: the user chooses the file).
    /// Returns true when the database was replaced; every refusal and failure is reported here.
    bool DoRestore(const QString &fileName);

    /// The backup folder with a trailing separator: "BackupDir", else for a local database the
    /// program's folder, and for a database on a server a folder of the server that the user
    /// gives once ("ServerBackupDir"); empty when the user gave none.
    QString BackupFolder(bool remote);
    /// The generated backup file name for a database path at a moment.
    static QString BackupFileName(const QString &databasePath, const QDateTime &when);
    /// The temporary database a backup is restored into before it replaces the current one.
    static QString RestoreTemporaryPath(const QString &databasePath);

    /// The service's output of the last run, line by line.
    QStringList Lines() const { return m_lines; }
    /// The safety backup written by the last restore.
    QString SafetyBackup() const { return m_safetyBackup; }

    QLabel *lblMessage = nullptr;
    QProgressBar *pbProgress = nullptr;
    /// The step the server is at, in Polish, and at the end the result (file and size).
    QLabel *lblPostep = nullptr;
    /// The database server's own output, behind "Szczegóły".
    QPlainTextEdit *memOutput = nullptr;
    QPushButton *btnSzczegoly = nullptr;
    QPushButton *btnOK = nullptr;

    /// The Polish words for one line of the server's output ("writing data for table X"), or
    /// nothing for a line that names no step; counts is true for a step of one table.
    static QString StepText(const QString &line, bool *counts = nullptr);

protected:
    bool HasPlacement() const override { return false; }

private:
    using ServiceWork = std::function<void(const std::function<void(const QString &)> &lines)>;
    /// Runs a service call in a worker thread while the window shows its output; rethrows its
    /// failure.
    void RunService(const ServiceWork &work);
    void ShowMessage(const QString &text);
    void Finished(bool closeWindow);
    void AddLine(const QString &line);
    /// Asks for a path on the database server (a folder or a backup file there), which no local
    /// file dialog can show; empty when cancelled.
    QString AskServerPath(const QString &caption, const QString &label, const QString &proposal);
    void SwapInRestored(const FirebirdService &service, const QString &backupFile, const QString &temporary);

    QStringList m_lines;
    QString m_safetyBackup;
};

} // namespace Ochronix
