// The main window: start sequence, entity and user switching, module windows through the
// registry, the PDF template menu, the desktop picture, closing.

#include "core/passwordhash.h"
#include "core/settingsstore.h"
#include "app/shell/desktoparea.h"
#include "app/shell/frmmain.h"
#include "app/shell/frmnowabaza.h"
#include "app/shell/shellpictures.h"
#include "app/shell/stmtaskbar.h"
#include "framework/choosers.h"
#include "framework/entityevents.h"
#include "framework/frmdefaultdictionary.h"
#include "framework/frmbasemdiwindow.h"
#include "framework/moduleregistry.h"
#include "tests/app/shelltestsupport.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QStatusBar>
#include "framework/choosers.h"
#include "framework/frmdefaultdictionary.h"

#include <QTest>
#include <QToolButton>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

// A stand-in module window that records what it was created for.
class FakeModule : public TfrmBaseMDIWindow
{
public:
    FakeModule(Connection &db, int userID, int entityID, const QString &name)
        : TfrmBaseMDIWindow(db, userID, entityID)
    {
        setObjectName(name);
        setWindowTitle(name);
    }
};

struct Created
{
    QString name;
    int userID;
    int entityID;
};
QList<Created> created;

void registerFake(const QString &name, ModuleEntry::Kind kind, bool needsEntity,
                  ModuleEntry::Reloads reloads = ModuleEntry::Reloads::Nothing)
{
    ModuleRegistry::instance().add(
        {.name = name,
         .kind = kind,
         .needsEntity = needsEntity,
         .reloads = reloads,
         .create = [name, kind](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
             created.append({name, userID, entityID});
             if (kind == ModuleEntry::Kind::MdiChild)
                 return new FakeModule(db, userID, entityID, name);
             auto *dialog = new QDialog(parent);
             dialog->setObjectName(name);
             return dialog;
         }});
}

} // namespace

class TestMainWindow : public ShellTestCase
{
    Q_OBJECT

    int addEntity(const QString &shortName)
    {
        const int key = db().nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
        sql(QStringLiteral(
                "INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA, NAZWA) VALUES (:ID, :S, :S)"),
            {{"ID", key}, {"S", shortName}});
        return key;
    }

    int addUser(const QString &login, const QString &first, const QString &last, const QString &password)
    {
        const int key = db().nextKey(QStringLiteral("UZYTKOWNICY"));
        sql(QStringLiteral(
                "INSERT INTO UZYTKOWNICY (ID_UZYTKOWNICY, LOGIN, HASLO, IMIE, NAZWISKO) VALUES (:ID, :L, :H, :I, :N)"),
            {{"ID", key}, {"L", login}, {"H", PasswordHash::hash(password)}, {"I", first}, {"N", last}});
        return key;
    }

    static QStringList captions(const QMenu *menu)
    {
        QStringList result;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                result << a->text();
        return result;
    }

private Q_SLOTS:
    void init()
    {
        ShellTestCase::init();
        created.clear();
    }

    // The lists and dictionaries one module's windows choose from in another module are offered
    // by the program's modules (a missing offer leaves a "not available" button).
    void listsOfferedBetweenModules()
    {
        resetModules();
        for (const char *name : {"frmStanowisko", "frmPracownik", "frmWydatekEnerg", "frmZakladUbezpSpolecznych",
                                 "frmCzynnikiSzkodliwe", "frmChoroby", "frmZawod", "frmWyksztalcenie"}) {
            QVERIFY2(Choosers::hasList(QLatin1String(name)), name);
            std::unique_ptr<TfrmBaseGridWindow> list(
                Choosers::createList(QLatin1String(name), db(), 1, 0, nullptr, TModeType::mtSelected));
            QVERIFY2(list && list->ModeType() == TModeType::mtSelected, name);
        }
        QVERIFY(Choosers::hasKeysChooser(QStringLiteral("frmTytulUbepieczenia")));
        std::unique_ptr<TfrmDefaultDictionary> forms(
            Choosers::createDictionary(QStringLiteral("frmSlownikFormaWlasnosci"), db(), 1, nullptr));
        QVERIFY(forms);
    }

    // The program's own modules land in the main window's menus with the captions and shortcuts
    // of its menu table.
    void moduleWindowsInTheMenus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("structure") << "frmStrukturaZakladu"
                                   << "mnModuly"
                                   << "Struktura zakładu" << QKeySequence(QStringLiteral("Ctrl+P"));
        QTest::newRow("employees") << "frmPracownik"
                                   << "mnModuly"
                                   << "Pracownicy" << QKeySequence();
        QTest::newRow("entities") << "frmZaklady"
                                  << "mnKonfiguracja"
                                  << "Zakłady" << QKeySequence(QStringLiteral("Ctrl+Z"));
        QTest::newRow("examinations") << "frmRejestrBadanPracownikow"
                                      << "mnRejestry"
                                      << "Rejestr badań lekarskich pracowników"
                                      << QKeySequence(QStringLiteral("Ctrl+Alt+3"));
        QTest::newRow("occupational diseases")
            << "frmRejestrChorobZawod"
            << "mnRejestry"
            << "Rejestr zachorowań na choroby zawodowe" << QKeySequence(QStringLiteral("Ctrl+Alt+7"));
        QTest::newRow("vaccinations") << "frmRejestrSzczepien"
                                      << "mnRejestry"
                                      << "Rejestr szczepień" << QKeySequence(QStringLiteral("Ctrl+Alt+4"));
        QTest::newRow("lightning") << "frmRejestrInstalacjiOdgrom"
                                   << "mnRejestry"
                                   << "Rejestr pomiarów instalacji odgromowej"
                                   << QKeySequence(QStringLiteral("Ctrl+Alt+B"));
        QTest::newRow("electric shock") << "frmRejestrOchrPozar"
                                        << "mnRejestry"
                                        << "Rejestr pomiarów ochrony przeciwporażeniowej"
                                        << QKeySequence(QStringLiteral("Ctrl+Alt+C"));
        QTest::newRow("extinguishers") << "frmRejestrPrzeglGasnic"
                                       << "mnRejestry"
                                       << "Rejestr przeglądów gaśnic" << QKeySequence(QStringLiteral("Ctrl+Alt+D"));
        QTest::newRow("calendar") << "frmKalendarz"
                                  << "mnNarzedzia"
                                  << "Kalendarz" << QKeySequence(QStringLiteral("Ctrl+K"));
    }
    void moduleWindowsInTheMenus()
    {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QVERIFY(ModuleRegistry::instance().find(name));
        auto main = startMain();
        QAction *action = main->Action(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
        auto *owner = main->findChild<QMenu *>(menu);
        QVERIFY(owner);
        QVERIFY(owner->actions().contains(action));
    }

    void startWithEmptyEntityTable()
    {
        // The register of occupational diseases stands for a window of the menu table that no
        // module registers.
        const QList<ModuleEntry> registered = ModuleRegistry::instance().entries();
        ModuleRegistry::instance().clear();
        for (const ModuleEntry &entry : registered)
            if (entry.name != QLatin1String("frmRejestrChorobZawod"))
                ModuleRegistry::instance().add(entry);
        registerFake(QStringLiteral("frmStrukturaZakladu"), ModuleEntry::Kind::MdiChild, true);
        registerFake(QStringLiteral("frmRejestrWydanychSrodkowBHP"), ModuleEntry::Kind::ModalRegister, false);
        auto main = startMain();
        QCOMPARE(main->windowTitle(), QStringLiteral("Ochronix 3.0"));
        QCOMPARE(main->btnUser->text(), QStringLiteral("Administrator systemu"));
        QCOMPARE(captions(main->pmUsers), QStringList{QStringLiteral("Administrator systemu")});
        QCOMPARE(main->btnPodmiot->text(), QStringLiteral("Wybierz zakład"));
        QVERIFY(main->pmPodmioty->actions().isEmpty());
        QVERIFY(main->lblProgramVersion->text().startsWith(QStringLiteral("Wersja programu: 3.0.")));
        QCOMPARE(main->lblDatabaseVersion->text(), QStringLiteral("Wersja bazy danych: 2.5.0.7"));

        // registered and entity-bound: disabled until an entity is chosen
        QVERIFY(!main->Action(QStringLiteral("frmStrukturaZakladu"))->isEnabled());
        QCOMPARE(main->Action(QStringLiteral("frmStrukturaZakladu"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+P")));
        // registered, not entity-bound: enabled, but its menu waits for an entity
        QVERIFY(main->Action(QStringLiteral("frmRejestrWydanychSrodkowBHP"))->isEnabled());
        QVERIFY(!main->mnRejestry->menuAction()->isEnabled());
        QVERIFY(!main->btnRejestry->isEnabled());
        // not registered: disabled, with the reason as its tool tip
        QAction *diseases = main->Action(QStringLiteral("frmRejestrChorobZawod"));
        QVERIFY(!diseases->isEnabled());
        QCOMPARE(diseases->toolTip(), QStringLiteral("Ten moduł nie jest jeszcze dostępny."));
        // the shell's own windows are registered
        QVERIFY(main->Action(QStringLiteral("frmUzytkownicy"))->isEnabled());
        QVERIFY(main->Action(QStringLiteral("frmBrowser"))->isEnabled());
        QVERIFY(main->Action(QStringLiteral("actBackup"))->isEnabled());
        QVERIFY(!main->OpenModule(QStringLiteral("frmStrukturaZakladu")));
        QVERIFY(created.isEmpty());

        // Adding an entity in "Zakłady" reloads the menu; the user still has to choose it.
        registerFake(QStringLiteral("frmZaklady"), ModuleEntry::Kind::MdiChild, false, ModuleEntry::Reloads::Entities);
        main->UpdateActions();
        addEntity(QStringLiteral("Nowy zakład"));
        main->Action(QStringLiteral("frmZaklady"))->trigger();
        QCOMPARE(captions(main->pmPodmioty), QStringList{QStringLiteral("Nowy zakład")});
        QCOMPARE(main->btnPodmiot->text(), QStringLiteral("Wybierz zakład"));
        QVERIFY(!main->Action(QStringLiteral("frmStrukturaZakladu"))->isEnabled());
    }

    void cancelledLoginEndsTheStart()
    {
        database().writeConnectionSettings();
        desktop().handlers << ScriptedDesktop::login(QStringLiteral("admin"), QStringLiteral("złe"));
        TfrmMain main(db());
        QVERIFY(!main.startUp());
        QCOMPARE(desktop().shownDialogs, QStringList{QStringLiteral("frmLogin")});
        QCOMPARE(msgs().lastText(), QStringLiteral("Hasło nie jest poprawne"));
    }

    void entityChosenAtStart_data()
    {
        QTest::addColumn<QString>("ostatniZaklad"); // "", "first", "second", "deleted"
        QTest::addColumn<QString>("caption");
        QTest::newRow("none stored: first by short name") << ""
                                                          << "Alfa";
        QTest::newRow("stored") << "second"
                                << "Beta";
        QTest::newRow("stored entity deleted") << "deleted"
                                               << "Wybierz zakład";
    }
    void entityChosenAtStart()
    {
        QFETCH(QString, ostatniZaklad);
        QFETCH(QString, caption);
        registerFake(QStringLiteral("frmKalendarz"), ModuleEntry::Kind::MdiChild, true);
        const int beta = addEntity(QStringLiteral("Beta"));
        const int alfa = addEntity(QStringLiteral("Alfa"));
        Q_UNUSED(alfa);
        if (ostatniZaklad == QLatin1String("second"))
            SettingsStore::setInteger(Settings::OstatniZaklad, beta);
        if (ostatniZaklad == QLatin1String("deleted")) {
            const int gone = addEntity(QStringLiteral("Usunięty"));
            sql(QStringLiteral("DELETE FROM PODMIOT_GOSPODARCZY WHERE ID_PODMIOT_GOSPODARCZY=:ID"), {{"ID", gone}});
            SettingsStore::setInteger(Settings::OstatniZaklad, gone);
        }
        auto main = startMain();
        QCOMPARE(main->btnPodmiot->text(), caption);
        QCOMPARE(captions(main->pmPodmioty), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")}));
        const bool chosen = ostatniZaklad != QLatin1String("deleted");
        QCOMPARE(main->Action(QStringLiteral("frmKalendarz"))->isEnabled(), chosen);
        QCOMPARE(main->mnRejestry->menuAction()->isEnabled(), chosen);

        // the entity is stored when the window closes (also a key that no longer exists)
        const int current = main->PodmiotGospodarczy();
        main->close();
        QCOMPARE(SettingsStore::integer(Settings::OstatniZaklad), current);
    }

    void moduleWindowsOncePerKindAndClosedOnEntitySwitch()
    {
        registerFake(QStringLiteral("frmStrukturaZakladu"), ModuleEntry::Kind::MdiChild, true);
        registerFake(QStringLiteral("frmKalendarz"), ModuleEntry::Kind::MdiChild, true);
        registerFake(QStringLiteral("frmZaklady"), ModuleEntry::Kind::MdiChild, false);
        const int alfa = addEntity(QStringLiteral("Alfa"));
        const int beta = addEntity(QStringLiteral("Beta"));
        auto main = startMain();
        QCOMPARE(main->PodmiotGospodarczy(), alfa);

        main->Action(QStringLiteral("frmKalendarz"))->trigger();
        QMdiSubWindow *calendar = main->ModuleWindow(QStringLiteral("frmKalendarz"));
        QVERIFY(calendar);
        main->Action(QStringLiteral("frmStrukturaZakladu"))->trigger();
        main->Action(QStringLiteral("frmZaklady"))->trigger();
        // a second request brings the open window forward instead of creating another
        QVERIFY(main->OpenModule(QStringLiteral("frmKalendarz")));
        QCOMPARE(main->ModuleWindow(QStringLiteral("frmKalendarz")), calendar);
        QCOMPARE(main->mdiDesktop->activeSubWindow(), calendar);
        QCOMPARE(created.size(), 3);
        QCOMPARE(created.first().entityID, alfa);
        QCOMPARE(created.first().userID, main->UserID());
        QCOMPARE(main->tbTaskBar->Count(), 3);
        QVERIFY(main->tbTaskBar->Button(calendar)->isChecked());

        // "No" keeps everything
        msgs().answers = {MessageService::Answer::No};
        main->SwitchPodmiot(beta);
        QCOMPARE(main->PodmiotGospodarczy(), alfa);
        QCOMPARE(main->mdiDesktop->subWindowList().size(), 3);

        // "Yes": the entity-bound windows close, the business entities stay
        msgs().answers = {MessageService::Answer::Yes};
        main->SwitchPodmiot(beta);
        QCOMPARE(msgs().shown.last().text, QStringLiteral("Nastąpi zmiana zakładu, kontynuować?"));
        QCOMPARE(msgs().shown.last().caption, QStringLiteral("Ochronix 3.0"));
        processDeferredDeletes();
        QCOMPARE(main->PodmiotGospodarczy(), beta);
        QCOMPARE(main->btnPodmiot->text(), QStringLiteral("Beta"));
        QVERIFY(!main->ModuleWindow(QStringLiteral("frmKalendarz")));
        QVERIFY(!main->ModuleWindow(QStringLiteral("frmStrukturaZakladu")));
        QVERIFY(main->ModuleWindow(QStringLiteral("frmZaklady")));
        QCOMPARE(main->tbTaskBar->Count(), 1);

        // Choosing the current entity again still closes the module windows.
        main->OpenModule(QStringLiteral("frmKalendarz"));
        QCOMPARE(created.last().entityID, beta);
        msgs().answers = {MessageService::Answer::Yes};
        main->SwitchPodmiot(beta);
        processDeferredDeletes();
        QVERIFY(!main->ModuleWindow(QStringLiteral("frmKalendarz")));

        // A module window that closes itself leaves the task bar; another opens in its place.
        main->OpenModule(QStringLiteral("frmStrukturaZakladu"));
        QMdiSubWindow *structure = main->ModuleWindow(QStringLiteral("frmStrukturaZakladu"));
        structure->widget()->close();
        processDeferredDeletes();
        QVERIFY(!main->ModuleWindow(QStringLiteral("frmStrukturaZakladu")));
        QCOMPARE(main->tbTaskBar->Count(), 1);
        QVERIFY(main->OpenModule(QStringLiteral("frmStrukturaZakladu")));
        QCOMPARE(main->tbTaskBar->Count(), 2);

        // another window asks for a registered window through the registry
        QVERIFY(ModuleRegistry::instance().open(QStringLiteral("frmKalendarz")));
        QVERIFY(main->ModuleWindow(QStringLiteral("frmKalendarz")));
    }

    void registersOpenModallyForTheEntity()
    {
        registerFake(QStringLiteral("frmRejestrSzczepien"), ModuleEntry::Kind::ModalRegister, true);
        const int alfa = addEntity(QStringLiteral("Alfa"));
        auto main = startMain();
        desktop().handlers << ScriptedDesktop::accept();
        QAction *action = main->Action(QStringLiteral("frmRejestrSzczepien"));
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+4")));
        QVERIFY(main->mnRejestry->actions().contains(action));
        action->trigger();
        QCOMPARE(desktop().shownDialogs.last(), QStringLiteral("frmRejestrSzczepien"));
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.first().entityID, alfa);
        QVERIFY(!main->findChild<QDialog *>(QStringLiteral("frmRejestrSzczepien"))); // freed
    }

    void switchUser()
    {
        const int ewa =
            addUser(QStringLiteral("ewa"), QStringLiteral("Ewa"), QStringLiteral("Nowak"), QStringLiteral("haslo-ewy"));
        auto main = startMain();
        QCOMPARE(captions(main->pmUsers),
                 (QStringList{QStringLiteral("Administrator systemu"), QStringLiteral("Ewa Nowak")}));
        const int admin = main->UserID();

        // cancelling keeps the previous user and caption
        msgs().answers = {MessageService::Answer::Yes};
        desktop().handlers << [](QDialog &) { return int(QDialog::Rejected); };
        main->SwitchUser(ewa);
        QCOMPARE(desktop().shownDialogs.last(), QStringLiteral("frmLogin"));
        QCOMPARE(main->UserID(), admin);
        QCOMPARE(main->btnUser->text(), QStringLiteral("Administrator systemu"));

        // the login window comes with the chosen account's name
        msgs().answers = {MessageService::Answer::Yes};
        QString offeredName;
        desktop().handlers << [&offeredName](QDialog &dialog) {
            auto &login = static_cast<TfrmLogin &>(dialog);
            offeredName = login.edUzytkownik->text();
            login.edHaslo->setText(QStringLiteral("haslo-ewy"));
            login.btnOK->click();
            return login.result();
        };
        main->pmUsers->actions().at(1)->trigger();
        QCOMPARE(msgs().shown.last().text, QStringLiteral("Nastąpi zmiana użytkownika, kontynuować?"));
        QCOMPARE(offeredName, QStringLiteral("ewa"));
        QCOMPARE(main->UserID(), ewa);
        QCOMPARE(main->btnUser->text(), QStringLiteral("Ewa Nowak"));

        // "No" shows no login window
        msgs().answers = {MessageService::Answer::No};
        const int shown = desktop().shownDialogs.size();
        main->SwitchUser(admin);
        QCOMPARE(desktop().shownDialogs.size(), shown);
        QCOMPARE(main->UserID(), ewa);
    }

    // An installed program finds no database in its folder: it offers one in the user's data
    // folder, with the admin password the user chooses, and then logs in to it.
    void firstStartCreatesADatabaseOfTheUser()
    {
        if (TestDatabase::serverMode())
            QSKIP("a local database only");
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        SettingsStore::setString(Settings::DBServer, QString());
        SettingsStore::setString(Settings::DBPath, programFolder() + QStringLiteral("/Ochronix.fdb"));
        desktop().handlers << [](QDialog &dialog) {
            auto *create = qobject_cast<TfrmNowaBaza *>(&dialog);
            if (!create)
                return int(QDialog::Rejected);
            create->edHaslo->setText(QStringLiteral("krotkie"));
            create->edHaslo2->setText(QStringLiteral("krotkie"));
            create->btnOK->click(); // too short: refused, the window stays
            create->edHaslo->setText(QStringLiteral("nowe-haslo-1"));
            create->edHaslo2->setText(QStringLiteral("nowe-haslo-1"));
            create->btnOK->click();
            return create->result();
        };
        desktop().handlers << ScriptedDesktop::login(QStringLiteral("admin"), QStringLiteral("nowe-haslo-1"));
        Connection connection(QStringLiteral("first-start"));
        TfrmMain main(connection);
        QVERIFY(main.startUp());
        const QString created = TfrmNowaBaza::userDatabasePath();
        QVERIFY2(created.startsWith(data.path()), qPrintable(created));
        QVERIFY(QFile::exists(created));
        QCOMPARE(SettingsStore::string(Settings::DBPath), created);
        QCOMPARE(desktop().shownDialogs, (QStringList{QStringLiteral("frmNowaBaza"), QStringLiteral("frmLogin")}));
        QVERIFY(msgs().texts().first().contains(QStringLiteral("co najmniej 8 znaków")));
    }

    // A menu entry's hint shows in the status bar while the entry is highlighted.
    void statusTipsInTheStatusBar()
    {
        auto main = startMain();
        QAction *backup = main->Action(QStringLiteral("actBackup"));
        QVERIFY(backup);
        backup->showStatusText(main->mmMain); // a highlighted entry reports to the menu bar it came from
        QCOMPARE(main->sbMain->currentMessage(), QStringLiteral("Utwórz kopię bezpieczeństwa bazy danych"));
    }

    // Windows opened by one account never go on working for the next one.
    void switchUserClosesTheOpenWindows()
    {
        registerFake(QStringLiteral("frmKalendarz"), ModuleEntry::Kind::MdiChild, true);
        registerFake(QStringLiteral("frmZaklady"), ModuleEntry::Kind::MdiChild, false);
        const int ewa =
            addUser(QStringLiteral("ewa"), QStringLiteral("Ewa"), QStringLiteral("Nowak"), QStringLiteral("haslo-ewy"));
        addEntity(QStringLiteral("Alfa"));
        auto main = startMain();
        main->Action(QStringLiteral("frmKalendarz"))->trigger();
        main->Action(QStringLiteral("frmZaklady"))->trigger();
        QCOMPARE(main->mdiDesktop->subWindowList().size(), 2);
        msgs().answers = {MessageService::Answer::Yes};
        desktop().handlers << [](QDialog &dialog) {
            auto &login = static_cast<TfrmLogin &>(dialog);
            login.edHaslo->setText(QStringLiteral("haslo-ewy"));
            login.btnOK->click();
            return login.result();
        };
        main->SwitchUser(ewa);
        processDeferredDeletes();
        QCOMPARE(main->UserID(), ewa);
        QVERIFY(!main->ModuleWindow(QStringLiteral("frmKalendarz")));
        QVERIFY(!main->ModuleWindow(QStringLiteral("frmZaklady")));
        QCOMPARE(main->tbTaskBar->Count(), 0);
        // opened again, the window works for the new account
        main->Action(QStringLiteral("frmKalendarz"))->trigger();
        QCOMPARE(created.last().userID, ewa);
    }

    // The current entity deleted elsewhere: no entity, modules disabled, windows closed, said.
    void currentEntityDeleted()
    {
        registerFake(QStringLiteral("frmKalendarz"), ModuleEntry::Kind::MdiChild, true);
        const int alfa = addEntity(QStringLiteral("Alfa"));
        addEntity(QStringLiteral("Beta"));
        auto main = startMain();
        QCOMPARE(main->PodmiotGospodarczy(), alfa);
        main->Action(QStringLiteral("frmKalendarz"))->trigger();
        QVERIFY(main->ModuleWindow(QStringLiteral("frmKalendarz")));
        sql(QStringLiteral("DELETE FROM PODMIOT_GOSPODARCZY WHERE ID_PODMIOT_GOSPODARCZY=:ID"), {{"ID", alfa}});
        EntityEvents::notifyChanged();
        processDeferredDeletes();
        QCOMPARE(main->btnPodmiot->text(), QStringLiteral("Wybierz zakład"));
        QCOMPARE(main->PodmiotGospodarczy(), 0);
        QVERIFY(!main->Action(QStringLiteral("frmKalendarz"))->isEnabled());
        QVERIFY(!main->ModuleWindow(QStringLiteral("frmKalendarz")));
        QVERIFY(msgs().lastText().contains(QStringLiteral("\"Alfa\" nie istnieje")));
        QCOMPARE(captions(main->pmPodmioty), QStringList{QStringLiteral("Beta")});
        // an unrelated change says nothing more
        const int shown = msgs().shown.size();
        EntityEvents::notifyChanged();
        QCOMPARE(msgs().shown.size(), shown);
    }

    void pdfTemplateMenu_data()
    {
        QTest::addColumn<int>("templates"); // -1: no folder
        QTest::newRow("thirty") << 30;
        QTest::newRow("no folder") << -1;
    }
    void pdfTemplateMenu()
    {
        QFETCH(int, templates);
        if (templates >= 0) {
            QDir(programFolder()).mkdir(QStringLiteral("pdfy"));
            for (int i = 1; i <= templates; ++i) {
                QFile file(programFolder() + QStringLiteral("/pdfy/wzor%1.pdf").arg(i, 2, 10, QLatin1Char('0')));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            QFile other(programFolder() + QStringLiteral("/pdfy/notatka.txt"));
            QVERIFY(other.open(QIODevice::WriteOnly));
        }
        auto main = startMain();
        QList<QAction *> entries;
        for (QAction *a : main->mnWzory->actions())
            if (!a->isSeparator())
                entries << a;
        QCOMPARE(entries.size(), qMax(templates, 0) + 1);
        for (int i = 0; i < qMax(templates, 0); ++i) {
            QCOMPARE(entries.at(i)->text(), QStringLiteral("wzor%1.pdf").arg(i + 1, 2, 10, QLatin1Char('0')));
            const QKeySequence expected =
                i < 26 ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_A + i)) : QKeySequence();
            QCOMPARE(entries.at(i)->shortcut(), expected);
        }
        QAction *online = entries.last();
        QCOMPARE(online->text(), QStringLiteral("Inne druki on-line"));
        QCOMPARE(online->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));

        online->trigger();
        QVERIFY(desktop().openedUrls.last().toString().endsWith(QStringLiteral("ochronix/help/WzoryDrukowBHP.html")));
        if (templates > 0) {
            entries.first()->trigger();
            QCOMPARE(desktop().openedUrls.last(),
                     QUrl::fromLocalFile(programFolder() + QStringLiteral("/pdfy/wzor01.pdf")));
        }
    }

    void desktopPictureAndDefault()
    {
        // a picture chosen by the user, copied as logo.jpg beside the program
        const QString chosen = programFolder() + QStringLiteral("/moje.png");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(chosen));
        const QString logo = programFolder() + QStringLiteral("/logo.jpg");
        const QString key = SettingsStore::placementKey(QStringLiteral("frmMain"));
        {
            auto main = startMain();
            QCOMPARE(main->mdiDesktop->Picture().toImage(), ShellPictures::defaultDesktop().toImage());
            desktop().chosenFiles << chosen;
            main->actWczytajTlo->trigger();
            QVERIFY(QFile::exists(logo));
            QCOMPARE(SettingsStore::readString(key, QLatin1String(Settings::ImageDesktop)), logo);
            QCOMPARE(main->mdiDesktop->Picture().toImage().pixelColor(0, 0), QColor(Qt::red));
        }
        {
            auto main = startMain(); // the next start shows the stored picture
            QCOMPARE(main->mdiDesktop->Picture().toImage().pixelColor(0, 0), QColor(Qt::red));
            main->actDomyslny->trigger();
            QCOMPARE(main->mdiDesktop->Picture().toImage(), ShellPictures::defaultDesktop().toImage());
            QVERIFY(!SettingsStore::valueExists(key, QLatin1String(Settings::ImageDesktop)));
        }
        auto main = startMain(); // the built-in picture although logo.jpg is still there
        QVERIFY(QFile::exists(logo));
        QCOMPARE(main->mdiDesktop->Picture().toImage(), ShellPictures::defaultDesktop().toImage());

        // a file that is no picture changes nothing
        QFile text(programFolder() + QStringLiteral("/tekst.jpg"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("to nie obraz");
        text.close();
        desktop().chosenFiles << text.fileName();
        main->actWczytajTlo->trigger();
        QVERIFY(msgs().lastText().contains(QStringLiteral("nie jest obrazem")));
        QVERIFY(!SettingsStore::valueExists(key, QLatin1String(Settings::ImageDesktop)));
    }

    void zakonczAsksFirst()
    {
        auto main = startMain();
        main->show();
        msgs().answers = {MessageService::Answer::No};
        main->Action(QStringLiteral("actZakoncz"))->trigger();
        QCOMPARE(msgs().shown.last().caption, QStringLiteral("Koniec"));
        QCOMPARE(msgs().shown.last().text, QStringLiteral("Zakończyć program?"));
        QVERIFY(main->isVisible());
        msgs().answers = {MessageService::Answer::Yes};
        main->Action(QStringLiteral("actZakoncz"))->trigger();
        QVERIFY(!main->isVisible());
    }

    void helpEntries()
    {
        auto main = startMain();
        QAction *hidden = main->Action(QStringLiteral("actDodatkoweInformacje"));
        QVERIFY(!main->mnPomoc->actions().contains(hidden)); // no menu entry, the shortcut works
        QCOMPARE(hidden->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        hidden->trigger();
        QVERIFY(
            desktop().openedUrls.last().toString().endsWith(QStringLiteral("ochronix/help/DodatkoweInformacje.html")));

        main->Action(QStringLiteral("actInstrukcja"))->trigger(); // no manual in this folder
        QVERIFY(msgs().lastText().contains(QStringLiteral("instrukcja.pdf")));
        QFile manual(programFolder() + QStringLiteral("/instrukcja.pdf"));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.close();
        main->Action(QStringLiteral("actInstrukcja"))->trigger();
        QCOMPARE(desktop().openedUrls.last(), QUrl::fromLocalFile(manual.fileName()));

        // No PDF viewer, no browser: the user is told what could not be opened.
        Environment::setUrlOpener([](const QUrl &) { return false; });
        const int shown = msgs().shown.size();
        main->Action(QStringLiteral("actInstrukcja"))->trigger();
        QCOMPARE(msgs().shown.size(), shown + 1);
        QVERIFY(msgs().lastText().contains(QStringLiteral("przeglądania plików PDF")));
        QVERIFY(msgs().lastText().contains(QDir::toNativeSeparators(manual.fileName())));
        hidden->trigger();
        QVERIFY(msgs().lastText().contains(QStringLiteral("przeglądarki internetowej")));
        QVERIFY(msgs().lastText().contains(QStringLiteral("DodatkoweInformacje.html")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
