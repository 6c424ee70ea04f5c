#include "frmbackup.h"
#include "environment.h"
#include "firebirdservice.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "core/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <QVBoxLayout>

#include <exception>
#include <filesystem>

namespace Ochronix {

namespace {

const char unchangedNote[] = "Odtwarzanie bazy danych nie powiodło się. Dotychczasowa baza danych pozostała bez zmian.";

QString withSeparator(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace

TfrmBackup::TfrmBackup(Connection &database, int userID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmBackup"));
    setWindowTitle(QStringLiteral("Kopia bezpieczeństwa"));
    SetDialogStyle(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setWordWrap(true);
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setTextVisible(false);
    pbProgress->setRange(0, 1);
    pbProgress->setValue(0);
    memOutput = new QPlainTextEdit(this);
    memOutput->setObjectName(QStringLiteral("memOutput"));
    memOutput->setReadOnly(true);
    memOutput->setMaximumBlockCount(1000);
    memOutput->setFixedHeight(110);
    memOutput->setVisible(false);
    lblPostep = new QLabel(this);
    lblPostep->setObjectName(QStringLiteral("lblPostep"));
    lblPostep->setWordWrap(true);
    btnSzczegoly = new QPushButton(QStringLiteral("Szczegóły"), this);
    btnSzczegoly->setObjectName(QStringLiteral("btnSzczegoly"));
    btnSzczegoly->setCheckable(true);
    connect(btnSzczegoly, &QPushButton::toggled, this, [this](bool shown) {
        memOutput->setVisible(shown);
        adjustSize();
    });
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setVisible(false);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    inner->addWidget(lblMessage);
    inner->addWidget(pbProgress);
    inner->addWidget(lblPostep);
    inner->addWidget(memOutput);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSzczegoly);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    inner->addLayout(buttons);
    setFixedWidth(520);
}

QString TfrmBackup::BackupFolder(bool remote)
{
    const QString configured = SettingsStore::backupDir();
    if (!configured.isEmpty())
        return withSeparator(configured);
    if (!remote)
        return withSeparator(Environment::programFolder());
    // The server writes the backup on its own disk: a folder of this workstation means nothing there.
    QString folder = SettingsStore::string(Settings::ServerBackupDir);
    if (folder.isEmpty()) {
        folder = AskServerPath(QStringLiteral("Folder kopii bezpieczeństwa"),
                               QStringLiteral("Podaj folder na serwerze bazy danych, w którym serwer ma zapisywać "
                                              "kopie bezpieczeństwa (np. /var/lib/firebird/kopie lub D:\\Kopie):"),
                               QString())
                     .trimmed();
        if (folder.isEmpty())
            return QString();
        SettingsStore::setString(Settings::ServerBackupDir, folder);
    }
    return withSeparator(folder);
}

QString TfrmBackup::AskServerPath(const QString &caption, const QString &label, const QString &proposal)
{
    QDialog dialog(parentWidget() ? parentWidget() : this);
    dialog.setObjectName(QStringLiteral("frmSciezkaNaSerwerze"));
    dialog.setWindowTitle(caption);
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QLabel(label, &dialog);
    text->setWordWrap(true);
    auto *path = new QLineEdit(proposal, &dialog);
    path->setObjectName(QStringLiteral("edSciezka"));
    path->setMinimumWidth(420);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(text);
    layout->addWidget(path);
    layout->addWidget(buttons);
    if (Environment::execModal(dialog) != QDialog::Accepted)
        return QString();
    return path->text();
}

QString TfrmBackup::BackupFileName(const QString &databasePath, const QDateTime &when)
{
    // The path may be one of the server's machine: split at either separator.
    QString name = databasePath.mid(
        qMax(databasePath.lastIndexOf(QLatin1Char('/')), databasePath.lastIndexOf(QLatin1Char('\\'))) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return name + QLatin1Char('_') + when.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral(".fbk");
}

QString TfrmBackup::RestoreTemporaryPath(const QString &databasePath)
{
    return databasePath + QStringLiteral(".odtwarzanie");
}

void TfrmBackup::ShowMessage(const QString &text)
{
    lblMessage->setText(text);
    btnOK->setVisible(false);
    if (!isVisible()) {
        adjustSize();
        if (QWidget *owner = parentWidget()) {
            QRect frame = geometry();
            frame.moveCenter(owner->window()->geometry().center());
            move(frame.topLeft());
        }
        show();
    }
}

void TfrmBackup::Finished(bool closeWindow)
{
    pbProgress->setRange(0, 1);
    pbProgress->setValue(1);
    if (closeWindow)
        close();
    else
        btnOK->setVisible(true);
}

QString TfrmBackup::StepText(const QString &line, bool *counts)
{
    static const QRegularExpression table(QStringLiteral("(writing|restoring) data for table (\\S+)"));
    if (counts)
        *counts = false;
    if (const QRegularExpressionMatch m = table.match(line); m.hasMatch()) {
        if (counts)
            *counts = true;
        return (m.captured(1) == QLatin1String("writing") ? QStringLiteral("Zapisywanie danych tabeli %1")
                                                          : QStringLiteral("Odtwarzanie danych tabeli %1"))
            .arg(m.captured(2));
    }
    struct Step
    {
        const char *english;
        const char *polish;
    };
    static const Step steps[] = {
        {"readied database", "Przygotowanie bazy danych"},
        {"creating file", "Tworzenie pliku"},
        {"writing domains", "Zapisywanie struktury bazy danych"},
        {"writing tables", "Zapisywanie struktury bazy danych"},
        {"writing index", "Zapisywanie indeksów"},
        {"writing triggers", "Zapisywanie wyzwalaczy"},
        {"writing generators", "Zapisywanie generatorów"},
        {"creating indexes", "Tworzenie indeksów"},
        {"activating and creating deferred index", "Tworzenie indeksów"},
        {"committing metadata", "Zapisywanie struktury bazy danych"},
        {"restoring", "Odtwarzanie struktury bazy danych"},
        {"finishing, closing, and going home", "Kończenie pracy"},
    };
    for (const Step &step : steps)
        if (line.contains(QLatin1String(step.english)))
            return QString::fromUtf8(step.polish);
    return QString();
}

void TfrmBackup::AddLine(const QString &line)
{
    m_lines << line;
    memOutput->appendPlainText(line);
    bool table = false;
    const QString step = StepText(line, &table);
    if (step.isEmpty())
        return;
    if (table && pbProgress->maximum() > 0)
        pbProgress->setValue(qMin(pbProgress->value() + 1, pbProgress->maximum() - 1));
    lblPostep->setText(pbProgress->maximum() > 1 && table
                           ? step + QStringLiteral(" (%1 z %2)").arg(pbProgress->value()).arg(pbProgress->maximum() - 1)
                           : step);
}

void TfrmBackup::RunService(const ServiceWork &work)
{
    // The bar advances with each table the server reports; its end is the finish.
    int tables = 0;
    try {
        QSqlQuery q = execSql(Database(),
                              QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE "
                                             "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
        tables = q.next() ? q.value(0).toInt() : 0;
    } catch (const DatabaseError &) {
        tables = 0; // no count: the bar only shows that the server works
    }
    pbProgress->setRange(0, tables > 0 ? tables + 1 : 0);
    pbProgress->setValue(0);
    std::exception_ptr failure;
    QPointer<TfrmBackup> self(this);
    auto lines = [self](const QString &line) {
        QMetaObject::invokeMethod(
            qApp,
            [self, line] {
                if (self)
                    self->AddLine(line);
            },
            Qt::QueuedConnection);
    };
    QEventLoop loop;
    QThread *worker = QThread::create([&] {
        try {
            work(lines);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall); // the last output lines
    pbProgress->setRange(0, 1);
    if (failure)
        std::rethrow_exception(failure);
}

QString TfrmBackup::DoBackup(const QString &folder, const QString &fileName, bool closeWhenDone)
{
    const FirebirdService service(Database());
    const bool remote = service.target().remote();
    const QString targetFolder = folder.isEmpty() ? BackupFolder(remote) : withSeparator(folder);
    if (targetFolder.isEmpty())
        throw DatabaseError(QStringLiteral("Nie podano folderu na serwerze, w którym zapisać kopię bezpieczeństwa."));
    QString name = fileName;
    if (name.isEmpty()) {
        // Two backups within one second (a backup just before a restore) must not overwrite each
        // other. The disk of a server is not this workstation's: there the names given out by this
        // program run are remembered instead.
        static QSet<QString> givenOut;
        const auto taken = [&](const QString &candidate) {
            return remote ? givenOut.contains(targetFolder + candidate) : QFileInfo::exists(targetFolder + candidate);
        };
        const QDateTime now = QDateTime::currentDateTime();
        name = BackupFileName(service.target().databasePath, now);
        for (int n = 2; taken(name); ++n)
            name = BackupFileName(service.target().databasePath, now)
                       .replace(QStringLiteral(".fbk"), QStringLiteral("_%1.fbk").arg(n));
        givenOut.insert(targetFolder + name);
    }
    const QString target = targetFolder + name;

    ShowMessage(QStringLiteral("Trwa wykonywanie kopii bezpieczeństwa. Proszę czekać..."));
    try {
        RunService([&](const auto &lines) { service.backup(service.target().databasePath, target, lines); });
    } catch (...) {
        close();
        throw;
    }
    lblMessage->setText(QStringLiteral("Wykonano kopię bezpieczeństwa ") + target);
    const QFileInfo written(target);
    lblPostep->setText(
        !remote && written.exists()
            ? QStringLiteral("Kopia zapisana: %1, %2")
                  .arg(QDir::toNativeSeparators(target),
                       QLocale(QLocale::Polish).formattedDataSize(written.size(), 1, QLocale::DataSizeSIFormat))
            : QStringLiteral("Kopia zapisana na serwerze: %1").arg(target));
    Finished(closeWhenDone);
    return target;
}

bool TfrmBackup::DoRestore(const QString &fileName)
{
    const FirebirdService service(Database());
    const bool remote = service.target().remote();
    QString file = fileName;
    if (file.isEmpty() && remote) {
        // The backup lies on the server: its path is typed, and the service finds out whether it exists.
        file = AskServerPath(QStringLiteral("Wybierz kopię bezpieczeństwa do odtworzenia"),
                             QStringLiteral("Podaj ścieżkę pliku kopii bezpieczeństwa na serwerze bazy danych:"),
                             BackupFolder(true))
                   .trimmed();
    } else if (file.isEmpty()) {
        file = Environment::chooseOpenFile(this, QStringLiteral("Wybierz kopię bezpieczeństwa do odtworzenia"),
                                           BackupFolder(false),
                                           QStringLiteral("Kopia bezpieczeństwa (*.fbk);;Wszystkie pliki (*)"));
    }
    if (file.isEmpty() || (!remote && !QFileInfo(file).isFile())) {
        messages().show(
            this, QStringLiteral("Niewłaściwa nazwa pliku"),
            QStringLiteral("Plik \"%1\" nie istnieje. Nie można odtworzyć bazy z kopii bezpieczeństwa").arg(file),
            MessageService::Icon::Warning);
        close();
        return false;
    }

    const QString temporary = RestoreTemporaryPath(service.target().databasePath);
    try {
        if (Database().attachedUsers().size() >= 2) {
            messages().show(
                this, QStringLiteral("Baza danych jest używana"),
                QStringLiteral(
                    "Baza danych jest obecnie używana. Odłącz użytkowników od bazy, aby można było ją odtworzyć."),
                MessageService::Icon::Warning);
            close();
            return false;
        }
        // Into the temporary database first: a backup file that is missing or damaged (on a server
        // only the service can tell) stops here, before anything else is done.
        ShowMessage(QStringLiteral("Trwa odtwarzanie bazy danych z kopii bezpieczeństwa ") + file);
        RunService([&](const auto &lines) { service.restore(file, temporary, true, lines); });
        m_safetyBackup = DoBackup(QString(), QString(), true);
        ShowMessage(QStringLiteral("Trwa odtwarzanie bazy danych z kopii bezpieczeństwa ") + file);
    } catch (const DatabaseError &e) {
        close();
        messages().error(this, e.message() + QStringLiteral("\r\n\r\n") + QString::fromUtf8(unchangedNote));
        if (!remote) {
            QFile::remove(temporary);
        } else {
            try {
                service.dropDatabase(temporary); // when the restore got as far as creating it
            } catch (const DatabaseError &) { }
        }
        return false;
    }

    Database().close();
    try {
        SwapInRestored(service, file, temporary);
    } catch (const DatabaseError &e) {
        close();
        messages().error(this, e.message());
        return false;
    }
    lblMessage->setText(QStringLiteral("Odtworzono bazę danych z kopii zapasowej ") + file);
    lblPostep->setText(QStringLiteral("Baza danych odtworzona z kopii: %1").arg(QDir::toNativeSeparators(file)));
    Finished(false);
    return true;
}

void TfrmBackup::SwapInRestored(const FirebirdService &service, const QString &backupFile, const QString &temporary)
{
    const QString current = service.target().databasePath;
    if (!service.target().remote()) {
        // One rename: the current file stays whole until the restored one replaces it.
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(current).toStdString(),
                                error);
        if (error) {
            QFile::remove(temporary);
            throw DatabaseError(
                QStringLiteral("Nie można zastąpić pliku bazy danych \"%1\": %2\r\n\r\n%3")
                    .arg(current, QString::fromLocal8Bit(error.message().c_str()), QString::fromUtf8(unchangedNote)));
        }
        return;
    }
    // The backup restored completely into the temporary database; now over the current one.
    try {
        RunService([&](const auto &lines) { service.restore(backupFile, current, true, lines); });
    } catch (const DatabaseError &e) {
        throw DatabaseError(e.message()
                            + QStringLiteral("\r\n\r\nOdtwarzanie nie powiodło się w czasie zastępowania bazy "
                                             "danych. Kopia bezpieczeństwa bazy sprzed odtwarzania: ")
                            + m_safetyBackup);
    }
    try {
        service.dropDatabase(temporary);
    } catch (const DatabaseError &e) {
        AddLine(QStringLiteral("Nie usunięto bazy tymczasowej %1: %2").arg(temporary, e.message()));
    }
}

} // namespace Ochronix
