#include "core/registryhelper.h"
#include "core/settingsstore.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QProcess>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestSettingsStore : public QObject
{
    Q_OBJECT
    std::unique_ptr<IsolatedSettings> m_settings;
    const QString programKey = QLatin1String(Settings::ProgramKey);

private Q_SLOTS:
    void init() { m_settings = std::make_unique<IsolatedSettings>(); }
    void cleanup() { m_settings.reset(); }

    void firstStartSeedsConnectionAndLogin()
    {
        SettingsStore::seed(QStringLiteral("/opt/ochronix"));
        QCOMPARE(SettingsStore::string(Settings::DBUserName), QStringLiteral("sysdba"));
        QVERIFY(SettingsStore::valueExists(programKey, QLatin1String(Settings::DBPassword)));
        QCOMPARE(SettingsStore::string(Settings::DBPath),
                 QDir::toNativeSeparators(QStringLiteral("/opt/ochronix/Ochronix.fdb")));
        QVERIFY(SettingsStore::valueExists(programKey, QLatin1String(Settings::DBServer)));
        QCOMPARE(SettingsStore::string(Settings::DBServer), QString()); // embedded engine by default
        QCOMPARE(SettingsStore::string(Settings::LastLogin), QStringLiteral("admin"));
    }

    void seedingKeepsWhatIsSet()
    {
        SettingsStore::setString(Settings::DBPath, QStringLiteral("/data/x.fdb"));
        SettingsStore::setString(Settings::DBServer, QStringLiteral("srv"));
        SettingsStore::setString(Settings::LastLogin, QStringLiteral("Kowalski"));
        SettingsStore::seed(QStringLiteral("/opt/ochronix"));
        QCOMPARE(SettingsStore::string(Settings::DBPath), QStringLiteral("/data/x.fdb"));
        QCOMPARE(SettingsStore::string(Settings::DBServer), QStringLiteral("srv"));
        QCOMPARE(SettingsStore::string(Settings::LastLogin), QStringLiteral("Kowalski"));
    }

    void emptiedServerIsNotReseeded()
    {
        SettingsStore::setString(Settings::DBPath, QStringLiteral("/data/x.fdb"));
        SettingsStore::setString(Settings::DBServer, QString());
        SettingsStore::seed(QStringLiteral("/opt/ochronix"));
        QCOMPARE(SettingsStore::string(Settings::DBServer), QString());
        QCOMPARE(SettingsStore::string(Settings::DBPath), QStringLiteral("/data/x.fdb"));
    }

    void missingValuesReadAsTheirDefaults()
    {
        QCOMPARE(SettingsStore::integer(Settings::OstatniZaklad), 0);
        QCOMPARE(SettingsStore::integer(Settings::KalendarzAfter), 7);
        QCOMPARE(SettingsStore::integer(Settings::KalendarzBefore), 0);
        QCOMPARE(SettingsStore::boolean(Settings::ShowKalendarz), true);
        QCOMPARE(SettingsStore::boolean(Settings::PrintPreview), true);
        QCOMPARE(SettingsStore::integer(Settings::ShowPrntDialog), 0);
        QVERIFY(!QFile::exists(m_settings->programFile())); // reading creates nothing
    }

    void booleansAreStoredAsNumbers()
    {
        SettingsStore::setBoolean(Settings::AutoBestFit, false);
        QSettings raw(m_settings->programFile(), QSettings::IniFormat);
        QCOMPARE(raw.value(QLatin1String(Settings::AutoBestFit)).toString(), QStringLiteral("0"));
        raw.setValue(QLatin1String(Settings::AutoBestFit), 5); // any non-zero number reads as true
        raw.sync();
        QCOMPARE(SettingsStore::boolean(Settings::AutoBestFit), true);
    }

    // The raw readers say what is wrong; the program's own values fall back to their defaults
    // (mistypedValuesFallBackToTheirDefaults). Nothing is repaired behind the user's back.
    void wrongValueTypesRaiseAndAreNotRepaired()
    {
        SettingsStore::setString(Settings::KalendarzAfter, QStringLiteral("tydzień"));
        SettingsStore::setString(Settings::ShowModuly, QStringLiteral("tak"));
        QVERIFY_THROWS_EXCEPTION(SettingsError,
                                 SettingsStore::readInteger(programKey, QLatin1String(Settings::KalendarzAfter)));
        QVERIFY_THROWS_EXCEPTION(SettingsError,
                                 SettingsStore::readBoolean(programKey, QLatin1String(Settings::ShowModuly)));
        QCOMPARE(SettingsStore::string(Settings::KalendarzAfter), QStringLiteral("tydzień"));
    }

    void storeIsPrivateToItsOwner()
    {
        SettingsStore::setString(Settings::DBPassword, QStringLiteral("sekret"));
        const QFileDevice::Permissions perms = QFile::permissions(m_settings->programFile());
        QCOMPARE(perms & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QFileDevice::Permissions dir = QFile::permissions(QFileInfo(m_settings->programFile()).absolutePath());
        QVERIFY(!(dir & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther)));
    }

    void registryHelperReadsWritesAndTestsValues()
    {
        auto helper = TRegistryHelper::GetInterface();
        const QString key = programKey + QStringLiteral("\\Test");
        QCOMPARE(helper->GetRegistryValueAsString(key, QStringLiteral("s")), QString());
        QCOMPARE(helper->GetRegistryValueAsInteger(key, QStringLiteral("i")), 0);
        QCOMPARE(helper->GetRegistryValueAsBoolean(key, QStringLiteral("b")), false);
        QVERIFY(!helper->ValueExists(key, QStringLiteral("s")));
        helper->SetRegistryValueAsString(key, QStringLiteral("s"), QStringLiteral("Łódź"));
        helper->SetRegistryValueAsInteger(key, QStringLiteral("i"), -12);
        helper->SetRegistryValueAsBoolean(key, QStringLiteral("b"), true);
        QCOMPARE(helper->GetRegistryValueAsString(key, QStringLiteral("s")), QStringLiteral("Łódź"));
        QCOMPARE(helper->GetRegistryValueAsInteger(key, QStringLiteral("i")), -12);
        QCOMPARE(helper->GetRegistryValueAsBoolean(key, QStringLiteral("b")), true);
        QVERIFY(helper->ValueExists(key, QStringLiteral("s")));
        QVERIFY(SettingsStore::hasSubKeys(programKey));
    }

    void cleanRegistryRemovesProgramKeyAndEmptyMakerKey_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("exits");
        QTest::newRow("once") << QStringList{QStringLiteral("/CleanRegistry")} << true;
        QTest::newRow("twice") << QStringList{QStringLiteral("/CleanRegistry"), QStringLiteral("/CleanRegistry")}
                               << true;
        QTest::newRow("with others") << QStringList{QStringLiteral("-x"), QStringLiteral("/CleanRegistry"),
                                                    QStringLiteral("plik")}
                                     << true;
        QTest::newRow("wrong case") << QStringList{QStringLiteral("/cleanregistry")} << false;
        QTest::newRow("none") << QStringList{} << false;
    }
    void cleanRegistryRemovesProgramKeyAndEmptyMakerKey()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, exits);
        SettingsStore::setString(Settings::DBPath, QStringLiteral("/x.fdb"));
        SettingsStore::writeInteger(SettingsStore::placementKey(QStringLiteral("frmMain")), QStringLiteral("FormLeft"),
                                    10);
        QCOMPARE(cleanRegistryFromCommandLine(arguments), exits);
        const QString maker = QStringLiteral("SOFTWARE\\Kalmora");
        QCOMPARE(SettingsStore::keyExists(programKey), !exits);
        QCOMPARE(SettingsStore::keyExists(maker), !exits);
        QCOMPARE(QDir(m_settings->userDir() + QStringLiteral("/Kalmora")).exists(), !exits);
    }

    // The program cleans its settings without a window system: no display is needed.
    void cleanRegistryWithoutDisplay()
    {
        const QString program = qEnvironmentVariable("OCHRONIX_BIN_DIR") + QStringLiteral("/Ochronix");
        if (!QFile::exists(program))
            QSKIP("the program is not built");
        SettingsStore::setString(Settings::DBPath, QStringLiteral("/x.fdb"));
        QVERIFY(QFile::exists(m_settings->programFile()));
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_settings->userDir());
        process.setProcessEnvironment(env);
        process.start(program, {QStringLiteral("/CleanRegistry")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(!QFile::exists(m_settings->programFile()));
    }

    // A mistyped value of the program's settings is reported once and its default is used.
    void mistypedValuesFallBackToTheirDefaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("entity") << QString::fromLatin1(Settings::OstatniZaklad) << QStringLiteral("abc");
        QTest::newRow("tool bar") << QString::fromLatin1(Settings::ShowModuly) << QStringLiteral("yes");
        QTest::newRow("calendar days") << QString::fromLatin1(Settings::KalendarzAfter) << QStringLiteral("7 dni");
    }
    void mistypedValuesFallBackToTheirDefaults()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        RecordingMessages messages;
        const QByteArray key = name.toLatin1();
        const QVariant def = Settings::programValue(name).defaultValue;
        SettingsStore::writeString(programKey, name, stored);
        for (int i = 0; i < 2; ++i) {
            if (def.typeId() == QMetaType::Bool)
                QCOMPARE(SettingsStore::boolean(key.constData()), def.toBool());
            else
                QCOMPARE(SettingsStore::integer(key.constData()), def.toInt());
        }
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.lastText().contains(stored));
        QVERIFY(messages.lastText().contains(QStringLiteral("wartość domyślna")));
    }

    void cleanRegistryKeepsMakerKeyWithOtherContent_data()
    {
        QTest::addColumn<QString>("otherKey");
        QTest::newRow("another program") << QStringLiteral("SOFTWARE\\Kalmora\\Inny");
        QTest::newRow("values of the maker") << QStringLiteral("SOFTWARE\\Kalmora");
    }
    void cleanRegistryKeepsMakerKeyWithOtherContent()
    {
        QFETCH(QString, otherKey);
        SettingsStore::writeString(otherKey, QStringLiteral("Licencja"), QStringLiteral("123"));
        SettingsStore::setString(Settings::DBPath, QStringLiteral("/x.fdb"));
        QVERIFY(cleanRegistryFromCommandLine({QStringLiteral("/CleanRegistry")}));
        QVERIFY(!SettingsStore::valueExists(programKey, QLatin1String(Settings::DBPath)));
        QVERIFY(SettingsStore::keyExists(QStringLiteral("SOFTWARE\\Kalmora")));
        QCOMPARE(SettingsStore::readString(otherKey, QStringLiteral("Licencja")), QStringLiteral("123"));
    }

    void deleteKeyRemovesSubKeysOnly()
    {
        const QString a = SettingsStore::placementKey(QStringLiteral("frmA"));
        SettingsStore::writeInteger(a, QStringLiteral("FormLeft"), 1);
        SettingsStore::writeInteger(a + QStringLiteral("\\tvGrid"), QStringLiteral("x"), 1);
        SettingsStore::setString(Settings::LastLogin, QStringLiteral("jan"));
        SettingsStore::deleteKey(QLatin1String(Settings::PlacementKey));
        QVERIFY(!SettingsStore::keyExists(a));
        QCOMPARE(SettingsStore::string(Settings::LastLogin), QStringLiteral("jan"));
    }

    void backupDirComesFromTheMachineStore()
    {
        QCOMPARE(SettingsStore::backupDir(), QString());
        QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Kalmora"),
                          QStringLiteral("Ochronix"));
        machine.setValue(QStringLiteral("regKey/BackupDir"), QStringLiteral("/srv/kopie"));
        machine.sync();
        QCOMPARE(SettingsStore::backupDir(), QStringLiteral("/srv/kopie"));
    }
};

QTEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
