#include "frmmain.h"
#include "frmnowabaza.h"

#include "druk/ui/desktopservices.h"
#include "framework/entityevents.h"
#include "desktoparea.h"
#include "desktopcalendar.h"
#include "environment.h"
#include "frmabout.h"
#include "frmbackup.h"
#include "frmlogin.h"
#include "frmoptions.h"
#include "shellpictures.h"
#include "stmtaskbar.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "core/schemaversion.h"
#include "core/settingsstore.h"
#include "framework/frmbaseeditwindow.h"
#include "framework/moduleregistry.h"
#include "framework/printlibrary.h"

#include <QAction>
#include <QCloseEvent>
#include <QStatusTipEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace Ochronix {

namespace {

const char programTitle[] = "Ochronix 3.0";
const char notAvailable[] = "Ten moduł nie jest jeszcze dostępny.";

// The menu entries of the main window in menu order. A window entry opens the registered
// window of its name; a command entry runs a command of the main window. An entry without a
// menu has a command (and its shortcut) but no menu item.
struct MenuItem
{
    enum Type { Window, Command, Separator, Templates };
    Type type;
    const char *name;
    const char *menu; // "Moduły/Rejestry": a sub-menu; nullptr: no menu item
    const char *caption = "";
    const char *shortcut = "";
    int picture = -1;
    bool needsEntity = false;
    void (TfrmMain::*command)() = nullptr;
    const char *hint = "";
};

const MenuItem menuItems[] = {
    {MenuItem::Window, "frmStrukturaZakladu", "Moduły", "Struktura zakładu", "Ctrl+P", 14, true},
    {MenuItem::Window, "frmPracownik", "Moduły", "Pracownicy", "", -1, true},
    {MenuItem::Window, "frmDokumenty", "Moduły", "Dokumenty", "Ctrl+D", 10, true},
    {MenuItem::Window, "frmWypadkiPracownicze", "Moduły", "Wypadki i choroby zawodowe", "Ctrl+W", 3, true},
    {MenuItem::Window, "frmRyzykoZawodowe", "Moduły", "Ryzyko zawodowe", "Ctrl+R", 8, true},
    {MenuItem::Window, "frmSzkolenia", "Moduły", "Szkolenia", "Ctrl+S", 17, true},
    {MenuItem::Window, "frmRejestrWypadkiPrzyPracy", "Moduły/Rejestry", "Rejestr wypadków przy pracy", "Ctrl+Alt+1", -1,
     true},
    {MenuItem::Window, "frmRejestrWypadkiUczniow", "Moduły/Rejestry",
     "Rejestr wypadków w publicznych i niepublicznych szkołach i placówkach", "Ctrl+Alt+2", -1, true},
    {MenuItem::Window, "frmRejestrBadanPracownikow", "Moduły/Rejestry", "Rejestr badań lekarskich pracowników",
     "Ctrl+Alt+3", -1, true},
    {MenuItem::Window, "frmRejestrSzczepien", "Moduły/Rejestry", "Rejestr szczepień", "Ctrl+Alt+4", -1, true},
    {MenuItem::Window, "frmRejestrSzkolenBHP", "Moduły/Rejestry", "Rejestr szkoleń w dziedzinie BHP", "Ctrl+Alt+5", -1,
     true},
    {MenuItem::Window, "frmRejestrSzkoleniaBHPOkresowe", "Moduły/Rejestry",
     "Rejestr wydanych zaświadczeń ze szkoleń okresowych", "Ctrl+Alt+6", -1, false},
    {MenuItem::Window, "frmRejestrChorobZawod", "Moduły/Rejestry", "Rejestr zachorowań na choroby zawodowe",
     "Ctrl+Alt+7", -1, true},
    {MenuItem::Window, "frmRejestrCzynnRakotw", "Moduły/Rejestry", "Rejestr pracowników narażonych na czynniki rakotw.",
     "Ctrl+Alt+8", -1, true},
    {MenuItem::Window, "frmRejestrCzynnBiolog", "Moduły/Rejestry", "Rejestr pracowników narażonych na czynniki biolog.",
     "Ctrl+Alt+9", -1, true},
    {MenuItem::Window, "frmRejestrSzkolenKwalif", "Moduły/Rejestry", "Rejestr szkoleń kwalifikacyjnych", "Ctrl+Alt+A",
     -1, true},
    {MenuItem::Window, "frmRejestrInstalacjiOdgrom", "Moduły/Rejestry", "Rejestr pomiarów instalacji odgromowej",
     "Ctrl+Alt+B", -1, true},
    {MenuItem::Window, "frmRejestrOchrPozar", "Moduły/Rejestry", "Rejestr pomiarów ochrony przeciwporażeniowej",
     "Ctrl+Alt+C", -1, true},
    {MenuItem::Window, "frmRejestrPrzeglGasnic", "Moduły/Rejestry", "Rejestr przeglądów gaśnic", "Ctrl+Alt+D", -1,
     true},
    {MenuItem::Window, "frmRejestrWydanychSrodkowBHP", "Moduły/Rejestry", "Rejestr wydanych środków BHP", "Ctrl+Alt+E",
     -1, false},
    {MenuItem::Templates, "mnWzory", "Moduły", "Wzory dokumentów w pdf"},
    {MenuItem::Separator, "", "Moduły"},
    {MenuItem::Command, "actZakoncz", "Moduły", "Zakończ", "Ctrl+X", -1, false, &TfrmMain::actZakonczExecute},
    {MenuItem::Window, "frmKalendarz", "Narzędzia", "Kalendarz", "Ctrl+K", 0, true},
    {MenuItem::Window, "frmBrowser", "Narzędzia", "Lexnova", "Ctrl+B", 5, false, nullptr, "Serwis branżowy"},
    {MenuItem::Separator, "", "Narzędzia"},
    {MenuItem::Window, "frmDaneDeklaracjiIWA", "Narzędzia", "Dane do deklaracji IWA", "", -1, true},
    {MenuItem::Window, "frmNarazenieCzynniki", "Narzędzia", "Narażenie na czynniki szkodliwe", "", -1, true},
    {MenuItem::Separator, "", "Narzędzia"},
    {MenuItem::Command, "actBackup", "Narzędzia", "Utwórz kopię bezpieczeństwa", "", -1, false,
     &TfrmMain::actBackupExecute, "Utwórz kopię bezpieczeństwa bazy danych"},
    {MenuItem::Command, "actRestore", "Narzędzia", "Odzyskaj z kopii bezpieczeństwa", "", -1, false,
     &TfrmMain::actRestoreExecute, "Odtwórz bazę danych z kopii bezpieczeństwa"},
    {MenuItem::Window, "frmTerminarz", nullptr, "Terminarz", "", 1, true},
    {MenuItem::Window, "frmZaklady", "Konfiguracja", "Zakłady", "Ctrl+Z", 7, false},
    {MenuItem::Command, "actOpcje", "Konfiguracja", "Opcje", "Ctrl+O", -1, false, &TfrmMain::actOpcjeExecute},
    {MenuItem::Window, "frmUzytkownicy", "Konfiguracja", "Użytkownicy", "Ctrl+U", -1, false},
    {MenuItem::Window, "frmDatabase", "Konfiguracja", "Parametry połączenia", "Ctrl+M", -1, false},
    {MenuItem::Command, "actProjektant", "Konfiguracja", "Projektant wydruków", "Ctrl+N", -1, false,
     &TfrmMain::actProjektantExecute},
    {MenuItem::Command, "actInstrukcja", "Pomoc", "Instrukcja", "F1", -1, false, &TfrmMain::actInstrukcjaExecute},
    // Hidden entry: only its shortcut works.
    {MenuItem::Command, "actDodatkoweInformacje", nullptr, "Dodatkowe informacje", "Ctrl+I", -1, false,
     &TfrmMain::actDodatkoweInformacjeExecute},
    {MenuItem::Command, "actOProgramie", "Pomoc", "O programie", "Ctrl+A", -1, false, &TfrmMain::actOProgramieExecute},
};

const MenuItem *menuItem(const QString &name)
{
    for (const MenuItem &item : menuItems)
        if (name == QLatin1String(item.name))
            return &item;
    return nullptr;
}

// Texts from the database shown as menu or button captions: "&" is no mnemonic there.
QString captionText(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString displayName(const QSqlQuery &q)
{
    const QString name =
        (q.value(QStringLiteral("IMIE")).toString() + QLatin1Char(' ') + q.value(QStringLiteral("NAZWISKO")).toString())
            .trimmed();
    return name.isEmpty() ? q.value(QStringLiteral("LOGIN")).toString() : name;
}

QToolBar *createToolBar(QWidget *parent, const char *name, const QString &caption)
{
    auto *bar = new QToolBar(caption, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(20, 20));
    auto *header = new QLabel(caption + QLatin1Char(' '), bar);
    QFont font = header->font();
    font.setItalic(true);
    header->setFont(font);
    bar->addWidget(header);
    return bar;
}

} // namespace

TfrmMain::TfrmMain(Connection &connection, QWidget *parent)
    : TfrmBaseWindow(connection, 0, parent)
    , m_connection(connection)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QLatin1String(programTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    SetMaximizeOnDefault(true);
    setMinimumSize(800, 550);
    setMaximumSize(1928, 1174);
    resize(1024, 700);

    // Desktop: the multi-document area and the calendar panel behind a splitter.
    mdiDesktop = new DesktopArea(this);
    mdiDesktop->SetPicture(ShellPictures::defaultDesktop());
    pmDesktop = new QMenu(this);
    pmDesktop->setObjectName(QStringLiteral("pmDesktop"));
    actWczytajTlo = pmDesktop->addAction(QStringLiteral("Wczytaj tło"));
    actWczytajTlo->setObjectName(QStringLiteral("actWczytajTlo"));
    actDomyslny = pmDesktop->addAction(QStringLiteral("Domyślny"));
    actDomyslny->setObjectName(QStringLiteral("actDomyslny"));
    connect(actWczytajTlo, &QAction::triggered, this, [this] { RunGuarded([this] { actWczytajTloExecute(); }); });
    connect(actDomyslny, &QAction::triggered, this, [this] { RunGuarded([this] { actDomyslnyExecute(); }); });
    mdiDesktop->SetDesktopMenu(pmDesktop);

    pnlKalendarz = new TDesktopKalendarz(this);
    // Entries saved or deleted in the calendar window show on the desktop at once.
    connect(&KalendarzNotifier::instance(), &KalendarzNotifier::entriesChanged, this,
            [this] { RunGuarded([this] { LoadKalendarz(); }); });

    splDesktop = new QSplitter(Qt::Horizontal, this);
    splDesktop->setObjectName(QStringLiteral("splDesktop"));
    splDesktop->addWidget(mdiDesktop);
    splDesktop->addWidget(pnlKalendarz);
    splDesktop->setStretchFactor(0, 1);
    splDesktop->setStretchFactor(1, 0);
    splDesktop->setSizes({788, 236});

    tbTaskBar = new TSTMTaskBar(mdiDesktop, this);

    // Status bar: entity, user, versions.
    sbMain = new QStatusBar(this);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    sbMain->setSizeGripEnabled(false);
    pmPodmioty = new QMenu(this);
    pmPodmioty->setObjectName(QStringLiteral("pmPodmioty"));
    btnPodmiot = new QToolButton(sbMain);
    btnPodmiot->setObjectName(QStringLiteral("btnPodmiot"));
    btnPodmiot->setText(QStringLiteral("Wybierz zakład"));
    btnPodmiot->setMenu(pmPodmioty);
    btnPodmiot->setPopupMode(QToolButton::InstantPopup);
    btnPodmiot->setAutoRaise(true);
    connect(pmPodmioty, &QMenu::aboutToShow, this, [this] { RunGuarded([this] { LoadPodmioty(); }); });
    // Entity windows announce added, changed and deleted entities; the menu follows at once.
    connect(&EntityEvents::instance(), &EntityEvents::entitiesChanged, this, [this] {
        RunGuarded([this] {
            LoadPodmioty();
            CheckPodmiot();
        });
    });
    pmUsers = new QMenu(this);
    pmUsers->setObjectName(QStringLiteral("pmUsers"));
    btnUser = new QToolButton(sbMain);
    btnUser->setObjectName(QStringLiteral("btnUser"));
    btnUser->setText(QStringLiteral("Zalogowany"));
    btnUser->setMenu(pmUsers);
    btnUser->setPopupMode(QToolButton::InstantPopup);
    btnUser->setAutoRaise(true);
    lblProgramVersion = new QLabel(QStringLiteral("Wersja programu:"), sbMain);
    lblProgramVersion->setObjectName(QStringLiteral("lblProgramVersion"));
    lblDatabaseVersion = new QLabel(QStringLiteral("Wersja bazy danych:"), sbMain);
    lblDatabaseVersion->setObjectName(QStringLiteral("lblDatabaseVersion"));
    sbMain->addWidget(btnPodmiot);
    sbMain->addWidget(btnUser);
    sbMain->addPermanentWidget(lblProgramVersion);
    sbMain->addPermanentWidget(lblDatabaseVersion);

    buildMenus();

    // The band of tool bars with the logo at the right.
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(ShellPictures::logo());
    imgLogo->setFixedSize(175, 64);
    auto *bars = new QVBoxLayout;
    bars->setSpacing(0);
    bars->addWidget(tbModuly);
    auto *smallBars = new QHBoxLayout;
    smallBars->addWidget(tbNarzedzia);
    smallBars->addWidget(tbKonfiguracja);
    smallBars->addStretch();
    bars->addLayout(smallBars);
    bars->addWidget(tbTaskBar);
    auto *band = new QHBoxLayout;
    band->addLayout(bars, 1);
    band->addSpacing(25);
    band->addWidget(imgLogo, 0, Qt::AlignTop);
    band->addSpacing(12);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(mmMain);
    layout->addLayout(band);
    layout->addWidget(splDesktop, 1);
    layout->addWidget(sbMain);

    UpdateActions();
    ModuleRegistry::instance().setOpener([this](const QString &name) { return OpenModule(name); });
}

TfrmMain::~TfrmMain()
{
    ModuleRegistry::instance().setOpener({});
    // The child windows go first, while the state they report to still exists.
    m_destroying = true;
    delete splDesktop;
}

QAction *TfrmMain::createAction(const QString &name, const QString &caption, const QKeySequence &shortcut,
                                const QIcon &icon)
{
    auto *action = new QAction(icon, caption, this);
    action->setObjectName(name.startsWith(QLatin1String("frm")) ? QStringLiteral("act") + name.mid(3) : name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action); // the shortcut works whether or not the entry is in a menu
    m_actions.insert(name, action);
    return action;
}

QMenu *TfrmMain::menuOf(const QStringList &path)
{
    QMenu *menu = nullptr;
    for (const QString &title : path) {
        const QList<QAction *> actions = menu ? menu->actions() : mmMain->actions();
        QMenu *found = nullptr;
        for (QAction *a : actions)
            if (a->menu() && a->menu()->title() == title)
                found = a->menu();
        if (!found) {
            found = menu ? menu->addMenu(title) : mmMain->addMenu(title);
            found->setToolTipsVisible(true);
        }
        menu = found;
    }
    return menu;
}

void TfrmMain::buildMenus()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    mnModuly = menuOf({QStringLiteral("Moduły")});
    mnModuly->setObjectName(QStringLiteral("mnModuly"));
    mnRejestry = menuOf({QStringLiteral("Moduły"), QStringLiteral("Rejestry")});
    mnRejestry->setObjectName(QStringLiteral("mnRejestry"));

    for (const MenuItem &item : menuItems) {
        const QString name = QLatin1String(item.name);
        QMenu *menu = item.menu ? menuOf(QString::fromUtf8(item.menu).split(QLatin1Char('/'))) : nullptr;
        switch (item.type) {
        case MenuItem::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Templates:
            mnWzory = menu->addMenu(QString::fromUtf8(item.caption));
            mnWzory->setObjectName(QStringLiteral("mnWzory"));
            break;
        case MenuItem::Window:
        case MenuItem::Command: {
            QAction *action = createAction(name, QString::fromUtf8(item.caption),
                                           QKeySequence(QString::fromUtf8(item.shortcut)), pictureOf(name));
            if (*item.hint)
                action->setStatusTip(QString::fromUtf8(item.hint));
            if (item.type == MenuItem::Command) {
                auto command = item.command;
                connect(action, &QAction::triggered, this,
                        [this, command] { RunGuarded([this, command] { (this->*command)(); }); });
            } else {
                connect(action, &QAction::triggered, this,
                        [this, name] { RunGuarded([this, name] { OpenModule(name); }); });
            }
            if (menu)
                menu->addAction(action);
            break;
        }
        }
    }
    mnNarzedzia = menuOf({QStringLiteral("Narzędzia")});
    mnNarzedzia->setObjectName(QStringLiteral("mnNarzedzia"));
    mnKonfiguracja = menuOf({QStringLiteral("Konfiguracja")});
    mnKonfiguracja->setObjectName(QStringLiteral("mnKonfiguracja"));
    mnPomoc = menuOf({QStringLiteral("Pomoc")});
    mnPomoc->setObjectName(QStringLiteral("mnPomoc"));

    actInneDruki = new QAction(QStringLiteral("Inne druki on-line"), this);
    actInneDruki->setObjectName(QStringLiteral("actInneDruki"));
    actInneDruki->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    addAction(actInneDruki);
    connect(actInneDruki, &QAction::triggered, this, [this] { RunGuarded([this] { actInneDrukiExecute(); }); });
    mnWzory->addAction(actInneDruki);

    // Tool bars.
    tbModuly = createToolBar(this, "tbModuly", QStringLiteral("Moduły"));
    for (const char *name :
         {"frmStrukturaZakladu", "frmDokumenty", "frmWypadkiPracownicze", "frmRyzykoZawodowe", "frmSzkolenia"})
        tbModuly->addAction(m_actions.value(QLatin1String(name)));
    auto menuButton = [this](const char *name, const QString &caption, QMenu *menu, QStyle::StandardPixmap icon) {
        auto *button = new QToolButton(tbModuly);
        button->setObjectName(QLatin1String(name));
        button->setText(caption);
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(true);
        tbModuly->addWidget(button);
        return button;
    };
    btnRejestry = menuButton("btnRejestry", QStringLiteral("Rejestry"), mnRejestry, QStyle::SP_FileDialogInfoView);
    btnWzory = menuButton("btnWzory", QStringLiteral("Wzory dokumentów w pdf"), mnWzory, QStyle::SP_FileIcon);
    tbNarzedzia = createToolBar(this, "tbNarzedzia", QStringLiteral("Narzędzia"));
    tbNarzedzia->addAction(m_actions.value(QStringLiteral("frmKalendarz")));
    tbNarzedzia->addAction(m_actions.value(QStringLiteral("frmBrowser")));
    tbKonfiguracja = createToolBar(this, "tbKonfiguracja", QStringLiteral("Konfiguracja"));
    tbKonfiguracja->addAction(m_actions.value(QStringLiteral("frmZaklady")));
    tbKonfiguracja->addAction(m_actions.value(QStringLiteral("actOpcje")));
}

bool TfrmMain::needsEntity(const QString &name) const
{
    if (const ModuleEntry *entry = ModuleRegistry::instance().find(name))
        return entry->needsEntity;
    const MenuItem *item = menuItem(name);
    return item && item->needsEntity;
}

QIcon TfrmMain::pictureOf(const QString &name) const
{
    const MenuItem *item = menuItem(name);
    return item ? ShellPictures::picture(item->picture) : QIcon();
}

void TfrmMain::UpdateActions()
{
    const ModuleRegistry &registry = ModuleRegistry::instance();
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const MenuItem *item = menuItem(it.key());
        if (item && item->type == MenuItem::Command)
            continue;
        const ModuleEntry *entry = registry.find(it.key());
        const bool available = entry && entry->create;
        it.value()->setEnabled(available && (!needsEntity(it.key()) || m_entityChosen));
        it.value()->setToolTip(available ? it.value()->text().remove(QLatin1Char('&'))
                                         : QString::fromUtf8(notAvailable));
    }
    mnRejestry->menuAction()->setEnabled(m_entityChosen);
    btnRejestry->setEnabled(m_entityChosen);
}

// --- Start -----------------------------------------------------------------------------------

bool TfrmMain::startUp()
{
    SettingsStore::seed(Environment::programFolder());
    if (TfrmNowaBaza::databaseMissing()) {
        // An installed program starting for the first time: its folder holds no database.
        TfrmNowaBaza create(m_connection, SettingsStore::string(Settings::DBPath), this);
        Environment::execModal(create);
    }
    m_connection.configureFromSettings();

    {
        TfrmLogin login(m_connection, 0, this);
        if (Environment::execModal(login) != QDialog::Accepted)
            return false;
        SetUserID(login.UserID());
    }

    LoadUsers();
    LoadPodmioty();
    const int last = SettingsStore::integer(Settings::OstatniZaklad);
    if (last > 0)
        SetPodmiotGospodarczy(last);
    else if (!pmPodmioty->actions().isEmpty())
        SetPodmiotGospodarczy(pmPodmioty->actions().first()->data().toInt());

    ShowDatabaseVersion();
    if (!confirmDatabaseVersion(this, readDatabaseVersion(m_connection)))
        return false;
    warnAboutMissingSafeguards(this, m_connection);
    lblProgramVersion->setText(QStringLiteral("Wersja programu: ") + programVersion());

    LoadPdfTemplates();
    ShowToolBars();
    LoadDesktopPicture();
    return true;
}

void TfrmMain::ShowDatabaseVersion()
{
    lblDatabaseVersion->setText(QStringLiteral("Wersja bazy danych: ") + readDatabaseVersion(m_connection));
}

void TfrmMain::FormShow()
{
    TfrmBaseWindow::FormShow();
    LoadKalendarz();
}

bool TfrmMain::event(QEvent *event)
{
    // The hints of menu entries and tool-bar buttons show in the status bar.
    if (event->type() == QEvent::StatusTip) {
        sbMain->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return TfrmBaseWindow::event(event);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    mdiDesktop->closeAllSubWindows();
    for (QMdiSubWindow *window : mdiDesktop->subWindowList())
        if (window->isVisible()) { // a child window refused to close
            event->ignore();
            return;
        }
    RunGuarded([this] { SettingsStore::setInteger(Settings::OstatniZaklad, m_podmiotGospodarczy); });
    TfrmBaseWindow::closeEvent(event);
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    // The frame is no dialog: Escape does not close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TfrmBaseWindow::keyPressEvent(event);
}

// --- User ------------------------------------------------------------------------------------

void TfrmMain::SetUserID(int userID)
{
    TfrmBaseWindow::SetUserID(userID);
    QSqlQuery q =
        execSql(m_connection, QStringLiteral("SELECT * FROM UZYTKOWNICY WHERE ID_UZYTKOWNICY=:ID_UZYTKOWNICY"),
                {{"ID_UZYTKOWNICY", userID}});
    if (q.next())
        btnUser->setText(captionText(displayName(q)));
}

void TfrmMain::LoadUsers()
{
    pmUsers->clear();
    QSqlQuery q = execSql(m_connection, QStringLiteral("SELECT * FROM UZYTKOWNICY ORDER BY IMIE || ' ' || NAZWISKO"));
    while (q.next()) {
        const int key = q.value(QStringLiteral("ID_UZYTKOWNICY")).toInt();
        QAction *item = pmUsers->addAction(captionText(displayName(q)));
        item->setData(key);
        connect(item, &QAction::triggered, this, [this, key] { RunGuarded([this, key] { SwitchUser(key); }); });
    }
}

void TfrmMain::SwitchUser(int userID)
{
    if (!messages().question(this, windowTitle(), QStringLiteral("Nastąpi zmiana użytkownika, kontynuować?")))
        return;
    TfrmLogin login(m_connection, userID, this);
    login.ForceUserID(userID);
    if (Environment::execModal(login) != QDialog::Accepted)
        return;
    SetUserID(login.UserID());
    // Every open window works for the account it was opened by (the calendar keeps that
    // account's entries): close them all.
    CloseModuleWindows(true);
    LoadKalendarz(); // the calendar entries are the user's own
}

// --- Business entity -------------------------------------------------------------------------

void TfrmMain::SetPodmiotGospodarczy(int key)
{
    m_podmiotGospodarczy = key;
    QSqlQuery q = execSql(
        m_connection,
        QStringLiteral("SELECT * FROM PODMIOT_GOSPODARCZY WHERE ID_PODMIOT_GOSPODARCZY=:ID_PODMIOT_GOSPODARCZY"),
        {{"ID_PODMIOT_GOSPODARCZY", key}});
    if (!q.next()) {
        m_podmiotGospodarczy = 0;
        m_entityChosen = false;
        btnPodmiot->setText(QStringLiteral("Wybierz zakład"));
        UpdateActions();
        return;
    }
    btnPodmiot->setText(captionText(q.value(QStringLiteral("NAZWA_SKROCONA")).toString()));
    m_entityChosen = true;
    UpdateActions();
}

void TfrmMain::LoadPodmioty()
{
    pmPodmioty->clear();
    QSqlQuery q = execSql(m_connection, QStringLiteral("SELECT * FROM PODMIOT_GOSPODARCZY ORDER BY NAZWA_SKROCONA"));
    while (q.next()) {
        const int key = q.value(QStringLiteral("ID_PODMIOT_GOSPODARCZY")).toInt();
        const QString caption = captionText(q.value(QStringLiteral("NAZWA_SKROCONA")).toString());
        QAction *item = pmPodmioty->addAction(caption);
        item->setData(key);
        connect(item, &QAction::triggered, this, [this, key] { RunGuarded([this, key] { SwitchPodmiot(key); }); });
        if (key == m_podmiotGospodarczy && m_entityChosen)
            btnPodmiot->setText(caption); // renamed meanwhile
    }
}

void TfrmMain::SwitchPodmiot(int key)
{
    if (!messages().question(this, windowTitle(), QStringLiteral("Nastąpi zmiana zakładu, kontynuować?")))
        return;
    SetPodmiotGospodarczy(key);
    CloseModuleWindows();
    LoadKalendarz();
}

void TfrmMain::CloseModuleWindows(bool all)
{
    const QStringList names = m_children.keys();
    for (const QString &name : names) {
        QPointer<QMdiSubWindow> window = m_children.value(name);
        if (window && (all || needsEntity(name)) && window->close())
            forgetChild(name, window);
    }
}

void TfrmMain::CheckPodmiot()
{
    if (!m_entityChosen)
        return;
    QSqlQuery q = execSql(
        m_connection,
        QStringLiteral("SELECT COUNT(*) FROM PODMIOT_GOSPODARCZY WHERE ID_PODMIOT_GOSPODARCZY=:ID_PODMIOT_GOSPODARCZY"),
        {{"ID_PODMIOT_GOSPODARCZY", m_podmiotGospodarczy}});
    if (q.next() && q.value(0).toInt() > 0)
        return;
    const QString name = btnPodmiot->text();
    m_podmiotGospodarczy = 0;
    m_entityChosen = false;
    btnPodmiot->setText(QStringLiteral("Wybierz zakład"));
    CloseModuleWindows();
    UpdateActions();
    LoadKalendarz();
    messages().warning(this,
                       QStringLiteral("Zakład \"%1\" nie istnieje już w bazie danych. Wybierz zakład z listy na pasku "
                                      "stanu.")
                           .arg(name),
                       QLatin1String(programTitle));
}

bool TfrmMain::CheckUser()
{
    QSqlQuery q =
        execSql(m_connection, QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID_UZYTKOWNICY=:ID_UZYTKOWNICY"),
                {{"ID_UZYTKOWNICY", UserID()}});
    if (q.next() && q.value(0).toInt() > 0)
        return true;
    messages().warning(this,
                       QStringLiteral("Konto zalogowanego użytkownika nie istnieje w tej bazie danych. Zaloguj się "
                                      "ponownie."),
                       QLatin1String(programTitle));
    CloseModuleWindows(true);
    TfrmLogin login(m_connection, 0, this);
    if (Environment::execModal(login) != QDialog::Accepted) {
        close();
        return false;
    }
    SetUserID(login.UserID());
    return true;
}

// --- Windows ---------------------------------------------------------------------------------

QMdiSubWindow *TfrmMain::ModuleWindow(const QString &name) const
{
    return m_children.value(name);
}

bool TfrmMain::OpenModule(const QString &name)
{
    const ModuleEntry *entry = ModuleRegistry::instance().find(name);
    if (!entry || !entry->create)
        return false;
    if (needsEntity(name) && !m_entityChosen)
        return false;
    if (entry->kind == ModuleEntry::Kind::MdiChild) {
        const bool opened = openChild(name, *entry);
        if (opened && entry->reloads == ModuleEntry::Reloads::Entities)
            LoadPodmioty();
        return opened;
    }
    std::unique_ptr<QWidget> window(entry->create(m_connection, UserID(), m_podmiotGospodarczy, this));
    auto *dialog = qobject_cast<QDialog *>(window.get());
    if (!dialog)
        return false;
    Environment::execModal(*dialog);
    return true;
}

bool TfrmMain::openChild(const QString &name, const ModuleEntry &entry)
{
    if (QMdiSubWindow *open = m_children.value(name)) {
        if (open->isMinimized())
            open->showMaximized();
        mdiDesktop->setActiveSubWindow(open);
        return true;
    }
    QWidget *widget = entry.create(m_connection, UserID(), m_podmiotGospodarczy, nullptr);
    if (!widget)
        return false;
    widget->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *window = mdiDesktop->addSubWindow(widget);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(pictureOf(name));
    m_children.insert(name, window);
    // A module window that closes itself takes its frame with it.
    connect(widget, &QObject::destroyed, window, [window] { window->deleteLater(); });
    connect(window, &QObject::destroyed, this, [this, name, window] { forgetChild(name, window); });
    auto *base = qobject_cast<TfrmBaseWindow *>(widget);
    if (base && base->MaximizeOnDefault())
        window->showMaximized();
    else
        window->show();
    tbTaskBar->AddWindow(window, pictureOf(name));
    mdiDesktop->setActiveSubWindow(window);
    return true;
}

void TfrmMain::forgetChild(const QString &name, QMdiSubWindow *window)
{
    if (m_destroying)
        return;
    auto it = m_children.find(name);
    if (it == m_children.end() || (it.value() && it.value() != window))
        return;
    m_children.erase(it);
    tbTaskBar->RemoveWindow(window);
    const ModuleEntry *entry = ModuleRegistry::instance().find(name);
    const ModuleEntry::Reloads reloads = entry ? entry->reloads : ModuleEntry::Reloads::Nothing;
    if (reloads == ModuleEntry::Reloads::Calendar)
        RunGuarded([this] { LoadKalendarz(); });
    else if (reloads == ModuleEntry::Reloads::Entities)
        RunGuarded([this] { LoadPodmioty(); });
}

// --- Desktop ---------------------------------------------------------------------------------

void TfrmMain::ShowToolBars()
{
    if (!SettingsStore::keyExists(QLatin1String(Settings::ProgramKey)))
        return;
    tbModuly->setVisible(SettingsStore::boolean(Settings::ShowModuly));
    tbNarzedzia->setVisible(SettingsStore::boolean(Settings::ShowNarzedzia));
    tbKonfiguracja->setVisible(SettingsStore::boolean(Settings::ShowKonfiguracja));
}

void TfrmMain::LoadPdfTemplates()
{
    for (QAction *action : mnWzory->actions())
        if (action != actInneDruki)
            delete action;
    const QString folder = Environment::programFolder() + QStringLiteral("/pdfy");
    const QStringList files = QDir(folder).entryList({QStringLiteral("*pdf")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (int i = 0; i < files.size(); ++i) {
        auto *action = new QAction(captionText(files.at(i)), mnWzory);
        action->setObjectName(QStringLiteral("actWzor%1").arg(i + 1));
        if (i < 26)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_A + i)));
        const QString path = folder + QLatin1Char('/') + files.at(i);
        connect(action, &QAction::triggered, this, [this, path] { Desktop::open(this, QUrl::fromLocalFile(path)); });
        mnWzory->insertAction(actInneDruki, action);
        addAction(action);
    }
    if (!files.isEmpty())
        mnWzory->insertSeparator(actInneDruki);
}

void TfrmMain::LoadDesktopPicture()
{
    const QString key = SettingsStore::placementKey(objectName());
    const QString file = SettingsStore::readString(key, QLatin1String(Settings::ImageDesktop));
    QPixmap picture;
    if (!file.isEmpty() && QFileInfo(file).isFile())
        picture.load(file);
    mdiDesktop->SetPicture(picture.isNull() ? ShellPictures::defaultDesktop() : picture);
}

void TfrmMain::LoadKalendarz()
{
    pnlKalendarz->LoadKalendarz(m_connection, UserID(), m_podmiotGospodarczy);
}

void TfrmMain::LoadTerminarz(int ABefore, int AAfter)
{
    pnlKalendarz->LoadTerminarz(m_connection, m_podmiotGospodarczy, ABefore, AAfter);
}

void TfrmMain::LoadKalendarzEntries(int ABefore, int AAfter)
{
    pnlKalendarz->LoadKalendarzEntries(m_connection, UserID(), ABefore, AAfter);
}

// --- Commands --------------------------------------------------------------------------------

void TfrmMain::actZakonczExecute()
{
    if (messages().question(this, QStringLiteral("Koniec"), QStringLiteral("Zakończyć program?")))
        close();
}

void TfrmMain::actBackupExecute()
{
    TfrmBackup window(m_connection, UserID(), this);
    window.DoBackup(QString(), QString(), false);
    Environment::execModal(window);
}

void TfrmMain::actRestoreExecute()
{
    if (!messages().question(
            this, windowTitle(),
            QStringLiteral("Zostaną zamknięte wszystkie dokumenty i odłączona baza danych. Kontynuować?")))
        return;
    // The restored database replaces everything the open windows show: close them all.
    mdiDesktop->closeAllSubWindows();
    for (QMdiSubWindow *window : mdiDesktop->subWindowList())
        if (window->isVisible())
            return; // a window refused to close
    for (const QString &name : m_children.keys())
        forgetChild(name, m_children.value(name));

    TfrmBackup window(m_connection, UserID(), this);
    const bool restored = window.DoRestore(QString());
    if (!m_connection.open()) {
        messages().warning(this,
                           QStringLiteral("Połączenie z bazą danych nie powiodło się.\r\n") + m_connection.lastError(),
                           QLatin1String(programTitle));
        return;
    }
    if (restored)
        Environment::execModal(window);
    // The restored database may lack the current entity or even the logged-in account.
    if (!CheckUser())
        return;
    LoadUsers();
    LoadPodmioty();
    CheckPodmiot();
    if (m_entityChosen)
        SetPodmiotGospodarczy(m_podmiotGospodarczy);
    ShowDatabaseVersion();
    LoadKalendarz();
}

void TfrmMain::actOpcjeExecute()
{
    TfrmOptions window(m_connection, UserID(), this);
    connect(&window, &TfrmOptions::OptionsSaved, this, [this] {
        ShowToolBars();
        LoadKalendarz();
    });
    Environment::execModal(window);
}

void TfrmMain::actProjektantExecute()
{
    // Without the print library (or its designer) the command does nothing.
    PrintLibrary::openDesigner(m_connection);
}

void TfrmMain::actInstrukcjaExecute()
{
    const QString manual = Environment::programFolder() + QStringLiteral("/instrukcja.pdf");
    if (!QFileInfo(manual).isFile()) {
        messages().warning(this, QStringLiteral("Nie znaleziono instrukcji programu (plik \"%1\").").arg(manual));
        return;
    }
    Desktop::open(this, QUrl::fromLocalFile(manual));
}

void TfrmMain::actDodatkoweInformacjeExecute()
{
    Desktop::open(this, TfrmBaseEditWindow::HelpPageUrl(QStringLiteral("DodatkoweInformacje")));
}

void TfrmMain::actInneDrukiExecute()
{
    Desktop::open(this, TfrmBaseEditWindow::HelpPageUrl(QStringLiteral("WzoryDrukowBHP")));
}

void TfrmMain::actOProgramieExecute()
{
    TfrmAbout window(m_connection, UserID(), this);
    Environment::execModal(window);
}

void TfrmMain::actWczytajTloExecute()
{
    const QString file =
        Environment::chooseOpenFile(this, QStringLiteral("Wczytaj tło"), QString(),
                                    QStringLiteral("Obrazy (*.jpg *.jpeg *.png *.bmp *.gif);;Wszystkie pliki (*)"));
    if (file.isEmpty())
        return;
    const QPixmap picture(file);
    if (picture.isNull()) {
        messages().warning(this,
                           QStringLiteral("Plik \"%1\" nie jest obrazem, który program potrafi wyświetlić.").arg(file));
        return;
    }
    // The copy keeps the picture's own format under the name logo.jpg; it is read by content.
    const QString copy = Environment::programFolder() + QStringLiteral("/logo.jpg");
    if (QFileInfo(file).canonicalFilePath() != QFileInfo(copy).canonicalFilePath()) {
        QFile::remove(copy);
        if (!QFile::copy(file, copy)) {
            messages().warning(this, QStringLiteral("Nie można skopiować obrazu do pliku \"%1\".").arg(copy));
            return;
        }
    }
    SettingsStore::writeString(SettingsStore::placementKey(objectName()), QLatin1String(Settings::ImageDesktop), copy);
    mdiDesktop->SetPicture(QPixmap(copy));
}

void TfrmMain::actDomyslnyExecute()
{
    mdiDesktop->SetPicture(ShellPictures::defaultDesktop());
    SettingsStore::deleteValue(SettingsStore::placementKey(objectName()), QLatin1String(Settings::ImageDesktop));
}

} // namespace Ochronix
