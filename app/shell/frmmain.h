#pragma once
// TfrmMain: the program's frame, a multi-document window with the menus, the three tool bars
// and the logo, the task bar of open child windows, the desktop picture with the desktop
// calendar panel on the right, and the status bar with the business entity, the user and both
// versions.
//
// Its creation is followed by startUp(), the start sequence: seed the connection settings,
// log in (TfrmLogin; cancelling ends the program), fill the user and entity menus and select
// the entity used last ("OstatniZaklad"), check the schema version, show the program version,
// build the menu of PDF form templates, apply the tool-bar settings and load the desktop
// picture. Showing it fills the desktop calendar panel; closing it stores its placement and
// "OstatniZaklad".
//
// Module, register and configuration windows are looked up by name in the ModuleRegistry
// (app/shell/modules.h lists the names); an entry whose window is not registered stays
// disabled. The main window is the registry's opener while it exists.

#include "framework/frmbasewindow.h"

#include <QHash>
#include <QPointer>

class QAction;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace Ochronix {

class DesktopArea;
class TDesktopKalendarz;
class TSTMTaskBar;
struct ModuleEntry;

class TfrmMain : public TfrmBaseWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(Connection &connection, QWidget *parent = nullptr);
    ~TfrmMain() override;

    /// Runs the start sequence; false when the program must end.
    bool startUp();

    // --- User (the account logged in)
    /// Stores the current user and shows the account's display name on the user button.
    void SetUserID(int userID) override;
    /// Fills the user menu with every account.
    void LoadUsers();
    /// The user menu's handler: asks, then logs another account in.
    void SwitchUser(int userID);

    // --- Business entity
    int PodmiotGospodarczy() const { return m_podmiotGospodarczy; }
    /// Makes an entity current: its short name on the entity button, the entity-bound
    /// commands enabled (for good). A key without a row is stored and changes nothing else.
    void SetPodmiotGospodarczy(int key);
    /// Fills the entity menu with every business entity.
    void LoadPodmioty();
    /// The entity menu's handler: asks, then changes the entity, closes the entity-bound
    /// module windows and reloads the desktop calendar.
    void SwitchPodmiot(int key);
    /// Closes the child windows that work for one entity (all but the business entities and
    /// the legal-information window), or all of them (after a change of user).
    void CloseModuleWindows(bool all = false);
    /// Falls back to no entity, with a message, when the current entity no longer exists
    /// (deleted in "Zakłady", or missing from a restored database).
    void CheckPodmiot();
    /// Asks for a new login when the logged-in account no longer exists (a restored database);
    /// false when the user cancelled it and the program closes.
    bool CheckUser();

    // --- Desktop
    void ShowToolBars();
    void LoadPdfTemplates();
    void LoadDesktopPicture();
    /// Rebuilds the desktop calendar panel (TDesktopKalendarz): shown or hidden by
    /// "showKalendarz", then the deadlines of the current entity and the user's calendar
    /// entries of the days around today.
    void LoadKalendarz();
    /// Adds the deadline blocks of the current entity to the calendar panel.
    void LoadTerminarz(int ABefore, int AAfter);
    /// Adds the user's calendar entries to the calendar panel.
    void LoadKalendarzEntries(int ABefore, int AAfter);

    // --- Windows
    /// Opens a registered window as its menu entry does (one child per name, brought forward
    /// when open; registers and configuration windows modally); false when it cannot be opened.
    bool OpenModule(const QString &name);
    /// The open child window of a name, or nullptr.
    QMdiSubWindow *ModuleWindow(const QString &name) const;
    /// The command of a menu entry by its window or command name ("frmKalendarz", "actOpcje").
    QAction *Action(const QString &name) const { return m_actions.value(name); }
    /// Enables the commands by the registry and the entity.
    void UpdateActions();

    // --- Commands
    void actZakonczExecute();
    void actBackupExecute();
    void actRestoreExecute();
    void actOpcjeExecute();
    void actProjektantExecute();
    void actInstrukcjaExecute();
    void actDodatkoweInformacjeExecute();
    void actOProgramieExecute();
    void actInneDrukiExecute();
    void actWczytajTloExecute();
    void actDomyslnyExecute();

    QMenuBar *mmMain = nullptr;
    QMenu *mnModuly = nullptr;
    QMenu *mnRejestry = nullptr;
    QMenu *mnWzory = nullptr;
    QMenu *mnNarzedzia = nullptr;
    QMenu *mnKonfiguracja = nullptr;
    QMenu *mnPomoc = nullptr;
    QToolBar *tbModuly = nullptr;
    QToolBar *tbNarzedzia = nullptr;
    QToolBar *tbKonfiguracja = nullptr;
    QToolButton *btnRejestry = nullptr;
    QToolButton *btnWzory = nullptr;
    TSTMTaskBar *tbTaskBar = nullptr;
    QLabel *imgLogo = nullptr;
    QSplitter *splDesktop = nullptr;
    DesktopArea *mdiDesktop = nullptr;
    QMenu *pmDesktop = nullptr;
    QAction *actWczytajTlo = nullptr;
    QAction *actDomyslny = nullptr;
    TDesktopKalendarz *pnlKalendarz = nullptr;
    QStatusBar *sbMain = nullptr;
    QToolButton *btnPodmiot = nullptr;
    QMenu *pmPodmioty = nullptr;
    QToolButton *btnUser = nullptr;
    QMenu *pmUsers = nullptr;
    QLabel *lblProgramVersion = nullptr;
    QLabel *lblDatabaseVersion = nullptr;
    QAction *actInneDruki = nullptr;

protected:
    void FormShow() override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildMenus();
    QAction *createAction(const QString &name, const QString &caption, const QKeySequence &shortcut, const QIcon &icon);
    QMenu *menuOf(const QStringList &path);
    bool needsEntity(const QString &name) const;
    QIcon pictureOf(const QString &name) const;
    bool openChild(const QString &name, const ModuleEntry &entry);
    void forgetChild(const QString &name, QMdiSubWindow *window);
    void ShowDatabaseVersion();

    Connection &m_connection;
    int m_podmiotGospodarczy = 0;
    bool m_entityChosen = false;
    bool m_destroying = false;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QPointer<QMdiSubWindow>> m_children;
};

} // namespace Ochronix
