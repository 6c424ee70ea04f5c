#pragma once
// Helpers for the shell's tests: scripted answers for the dialogs the shell shows modally, the
// file chooser and the system's "open", and a started main window.

#include "app/shell/environment.h"
#include "app/shell/frmlogin.h"
#include "app/shell/frmmain.h"
#include "app/modules.h"
#include "framework/modulecontext.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

namespace Ochronix::Test {

/// Stands in for the desktop while it lives: every dialog shown modally goes to the next
/// scripted handler (Rejected when none is left), the file chooser answers from a list and
/// opened addresses are recorded.
class ScriptedDesktop
{
public:
    using Handler = std::function<int(QDialog &)>;

    ScriptedDesktop()
    {
        Environment::setModalHandler([this](QDialog &dialog) {
            shownDialogs << dialog.objectName();
            return handlers.isEmpty() ? int(QDialog::Rejected) : handlers.takeFirst()(dialog);
        });
        Environment::setFileChooser([this](QWidget *, const QString &, const QString &, const QString &) {
            return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
        });
        Environment::setUrlOpener([this](const QUrl &url) {
            openedUrls << url;
            return true;
        });
    }
    ~ScriptedDesktop()
    {
        Environment::setModalHandler({});
        Environment::setFileChooser({});
        Environment::setUrlOpener({});
        Environment::setProgramFolder(QString());
    }

    /// A handler that types a name and password into the login window and clicks "&OK"; the
    /// result is Accepted only when the login succeeded (a failed one keeps the window open,
    /// which the script then counts as cancelled).
    static Handler login(const QString &name, const QString &password)
    {
        return [name, password](QDialog &dialog) {
            auto *window = qobject_cast<TfrmLogin *>(&dialog);
            if (!window)
                return int(QDialog::Rejected);
            window->edUzytkownik->setText(name);
            window->edHaslo->setText(password);
            window->btnOK->click();
            return window->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    }
    /// A handler that only records the dialog and accepts it (windows that just show something).
    static Handler accept()
    {
        return [](QDialog &) { return int(QDialog::Accepted); };
    }

    QList<Handler> handlers;
    QStringList shownDialogs;
    QStringList chosenFiles;
    QList<QUrl> openedUrls;
};

/// The password of the account "admin" in the test databases.
inline QString adminPassword()
{
    return QStringLiteral(OCHRONIX_TEST_ADMIN_PASSWORD);
}

/// Registers the program's windows, list commands and deadlines afresh (tests add their own
/// stand-in modules after this).
inline void resetModules()
{
    ModuleRegistry::instance().clear();
    DeadlineRegistry::instance().clear();
    ListCommands::clear();
    ModuleContext context = ModuleContext::program();
    registerAllModules(context);
}

/// Lets closed windows be deleted (also what their deletion deletes in turn).
inline void processDeferredDeletes()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Base of the shell's test classes: besides the database fixture, a scripted desktop and an
/// empty program folder per test case, the shell's windows registered afresh, and a main
/// window started as admin on the test database.
class ShellTestCase : public DatabaseTestCase
{
    Q_OBJECT
protected Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        m_desktop = std::make_unique<ScriptedDesktop>();
        m_programFolder = std::make_unique<QTemporaryDir>();
        Environment::setProgramFolder(m_programFolder->path());
        resetModules();
    }
    void cleanup()
    {
        processDeferredDeletes();
        m_desktop.reset();
        m_programFolder.reset();
        DatabaseTestCase::cleanup();
    }

protected:
    ScriptedDesktop &desktop() { return *m_desktop; }
    QString programFolder() const { return m_programFolder->path(); }

    std::unique_ptr<TfrmMain> startMain()
    {
        database().writeConnectionSettings();
        desktop().handlers << ScriptedDesktop::login(QStringLiteral("admin"), adminPassword());
        auto main = std::make_unique<TfrmMain>(db());
        if (!main->startUp())
            qFatal("the main window did not start");
        return main;
    }

private:
    std::unique_ptr<ScriptedDesktop> m_desktop;
    std::unique_ptr<QTemporaryDir> m_programFolder;
};

} // namespace Ochronix::Test
