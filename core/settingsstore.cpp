#include "settingsstore.h"
#include "messageservice.h"
#include "registryhelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <memory>

namespace Ochronix {

SettingsError::SettingsError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

QString SettingsError::message() const
{
    return QString::fromStdString(what());
}

const Settings::Value &Settings::programValue(const QString &name)
{
    for (const Value &v : ProgramValues)
        if (name == QLatin1String(v.name))
            return v;
    qFatal("Unknown setting %s", qPrintable(name));
}

namespace {

struct Location
{
    std::unique_ptr<QSettings> settings;
    QString group;
    QString makerFolder; // only for a maker's key ("SOFTWARE\<Org>") off Windows
};

Location locate(const QString &key)
{
    Location loc;
#ifdef Q_OS_WIN
    loc.settings = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + key, QSettings::NativeFormat);
#else
    const QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts.first().compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) != 0)
        throw SettingsError(QStringLiteral("Nieobsługiwany klucz ustawień: \"%1\"").arg(key));
    if (parts.size() == 2) {
        loc.settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, parts[1]);
        QSettings probe(QSettings::IniFormat, QSettings::UserScope, parts[1], QStringLiteral("probe"));
        loc.makerFolder = QFileInfo(probe.fileName()).absolutePath();
    } else {
        loc.settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, parts[1], parts[2]);
        loc.group = parts.mid(3).join(QLatin1Char('/'));
    }
#endif
    if (!loc.group.isEmpty())
        loc.settings->beginGroup(loc.group);
    return loc;
}

// Writes the file and keeps it (and the maker's folder) private to its owner.
void flushPrivately(QSettings &s)
{
    s.sync();
#ifndef Q_OS_WIN
    const QString file = s.fileName();
    if (QFile::exists(file))
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString dir = QFileInfo(file).absolutePath();
    if (QFileInfo(dir).fileName() != QLatin1String(".config"))
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
    if (s.status() != QSettings::NoError)
        throw SettingsError(QStringLiteral("Nie można zapisać ustawień w pliku \"%1\".").arg(s.fileName()));
}

QString describe(const QString &key, const QString &name)
{
    return QStringLiteral("\"%1\" w kluczu \"%2\"").arg(name, key);
}

} // namespace

bool SettingsStore::keyExists(const QString &key)
{
    Location loc = locate(key);
    if (!loc.makerFolder.isEmpty() && QFileInfo::exists(loc.makerFolder))
        return true;
#ifndef Q_OS_WIN
    // Off Windows a key of its own is a file; in the registry the store answers itself.
    if (loc.group.isEmpty())
        return QFile::exists(loc.settings->fileName());
#endif
    return !loc.settings->childKeys().isEmpty() || !loc.settings->childGroups().isEmpty();
}

bool SettingsStore::valueExists(const QString &key, const QString &name)
{
    return locate(key).settings->contains(name);
}

QString SettingsStore::readString(const QString &key, const QString &name, const QString &def)
{
    Location loc = locate(key);
    const QVariant v = loc.settings->value(name);
    if (!v.isValid())
        return def;
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    if (!v.canConvert<QString>())
        throw SettingsError(QStringLiteral("Wartość %1 nie jest tekstem.").arg(describe(key, name)));
    return v.toString();
}

int SettingsStore::readInteger(const QString &key, const QString &name, int def)
{
    Location loc = locate(key);
    const QVariant v = loc.settings->value(name);
    if (!v.isValid())
        return def;
    bool ok = false;
    const int value = v.toString().trimmed().toInt(&ok);
    if (!ok)
        throw SettingsError(
            QStringLiteral("Wartość %1 nie jest liczbą całkowitą: \"%2\".").arg(describe(key, name), v.toString()));
    return value;
}

bool SettingsStore::readBoolean(const QString &key, const QString &name, bool def)
{
    Location loc = locate(key);
    const QVariant v = loc.settings->value(name);
    if (!v.isValid())
        return def;
    const QString text = v.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw SettingsError(
            QStringLiteral("Wartość %1 nie jest wartością logiczną: \"%2\".").arg(describe(key, name), text));
    return value != 0;
}

void SettingsStore::writeString(const QString &key, const QString &name, const QString &value)
{
    Location loc = locate(key);
    loc.settings->setValue(name, value);
    flushPrivately(*loc.settings);
}

void SettingsStore::writeInteger(const QString &key, const QString &name, int value)
{
    Location loc = locate(key);
    loc.settings->setValue(name, value);
    flushPrivately(*loc.settings);
}

void SettingsStore::writeBoolean(const QString &key, const QString &name, bool value)
{
    writeInteger(key, name, value ? 1 : 0);
}

void SettingsStore::deleteValue(const QString &key, const QString &name)
{
    Location loc = locate(key);
    loc.settings->remove(name);
    flushPrivately(*loc.settings);
}

void SettingsStore::deleteKey(const QString &key)
{
    Location loc = locate(key);
    if (!loc.group.isEmpty()) {
        loc.settings->remove(QString()); // the current group with everything below it
        flushPrivately(*loc.settings);
        return;
    }
    loc.settings->clear();
    loc.settings->sync();
    QFile::remove(loc.settings->fileName());
    if (!loc.makerFolder.isEmpty())
        QDir(loc.makerFolder).removeRecursively();
}

QStringList SettingsStore::valueNames(const QString &key)
{
    return locate(key).settings->childKeys();
}

bool SettingsStore::hasSubKeys(const QString &key)
{
    Location loc = locate(key);
    if (!loc.settings->childGroups().isEmpty())
        return true;
    if (!loc.makerFolder.isEmpty())
        return !QDir(loc.makerFolder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    return false;
}

QString SettingsStore::string(const char *name)
{
    const auto &def = Settings::programValue(QLatin1String(name));
    return readString(QLatin1String(Settings::ProgramKey), QLatin1String(name), def.defaultValue.toString());
}

namespace {
// A mistyped value of the program's own settings never stops the program: the user is told once
// a run, and the default is used.
template<class T, class Read>
T readOrDefault(const char *name, const T &def, const QString &defText, Read read)
{
    try {
        return read();
    } catch (const SettingsError &e) {
        static QSet<QString> reported; // a value and its wrong text, once a run
        const QString seen = QLatin1String(name) + QLatin1Char('\n') + e.message();
        if (!reported.contains(seen)) {
            reported.insert(seen);
            messages().warning(nullptr,
                               e.message() + QStringLiteral("\r\nUżyta zostanie wartość domyślna: %1.").arg(defText),
                               QStringLiteral("Ustawienia programu"));
        }
        return def;
    }
}
} // namespace

int SettingsStore::integer(const char *name)
{
    const int def = Settings::programValue(QLatin1String(name)).defaultValue.toInt();
    return readOrDefault(name, def, QString::number(def),
                         [&] { return readInteger(QLatin1String(Settings::ProgramKey), QLatin1String(name), def); });
}

bool SettingsStore::boolean(const char *name)
{
    const bool def = Settings::programValue(QLatin1String(name)).defaultValue.toBool();
    return readOrDefault(name, def, QString::number(def ? 1 : 0),
                         [&] { return readBoolean(QLatin1String(Settings::ProgramKey), QLatin1String(name), def); });
}

void SettingsStore::setString(const char *name, const QString &value)
{
    writeString(QLatin1String(Settings::ProgramKey), QLatin1String(name), value);
}

void SettingsStore::setInteger(const char *name, int value)
{
    writeInteger(QLatin1String(Settings::ProgramKey), QLatin1String(name), value);
}

void SettingsStore::setBoolean(const char *name, bool value)
{
    writeBoolean(QLatin1String(Settings::ProgramKey), QLatin1String(name), value);
}

QString SettingsStore::placementKey(const QString &objectName)
{
    return QLatin1String(Settings::PlacementKey) + QLatin1Char('\\') + objectName;
}

QString SettingsStore::backupDir()
{
#ifdef Q_OS_WIN
    QSettings machine(QStringLiteral("HKEY_LOCAL_MACHINE\\") + QLatin1String(Settings::MachineKey),
                      QSettings::NativeFormat);
#else
    QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QLatin1String(Settings::Organisation),
                      QLatin1String(Settings::Application));
    machine.beginGroup(QLatin1String(Settings::MachineKey));
#endif
    return machine.value(QLatin1String(Settings::BackupDir)).toString();
}

void SettingsStore::cleanRegistry()
{
    const QString programKey = QLatin1String(Settings::ProgramKey);
    deleteKey(programKey);
    QStringList parts = programKey.split(QLatin1Char('\\'));
    parts.removeLast();
    const QString parent = parts.join(QLatin1Char('\\'));
    if (keyExists(parent) && !hasSubKeys(parent) && valueNames(parent).isEmpty())
        deleteKey(parent);
}

void SettingsStore::seed(const QString &programDir)
{
    const auto helper = TRegistryHelper::GetInterface();
    const QString key = QLatin1String(Settings::ProgramKey);
    auto seedIfEmpty = [&](const char *name, const QString &value) {
        if (helper->GetRegistryValueAsString(key, QLatin1String(name)).isEmpty())
            helper->SetRegistryValueAsString(key, QLatin1String(name), value);
    };
    seedIfEmpty(Settings::DBUserName, QLatin1String(Settings::DefaultDBUserName));
    // The embedded engine needs no database password; a server's password is set by the user.
    seedIfEmpty(Settings::DBPassword, QString());
    if (helper->GetRegistryValueAsString(key, QLatin1String(Settings::DBPath)).isEmpty()) {
        helper->SetRegistryValueAsString(key, QLatin1String(Settings::DBPath),
                                         QDir::toNativeSeparators(programDir + QStringLiteral("/Ochronix.fdb")));
        // The default database is a local file opened by the embedded engine.
        helper->SetRegistryValueAsString(key, QLatin1String(Settings::DBServer), QString());
    }
    seedIfEmpty(Settings::LastLogin, QLatin1String(Settings::DefaultLastLogin));
}

// --- TRegistryHelper -----------------------------------------------------------

std::shared_ptr<IRegistryHelper> TRegistryHelper::GetInterface()
{
    return std::make_shared<TRegistryHelper>();
}

QString TRegistryHelper::GetRegistryValueAsString(const QString &ARegKey, const QString &AValueName)
{
    return SettingsStore::readString(ARegKey, AValueName);
}

void TRegistryHelper::SetRegistryValueAsString(const QString &ARegKey, const QString &AValueName, const QString &AValue)
{
    SettingsStore::writeString(ARegKey, AValueName, AValue);
}

int TRegistryHelper::GetRegistryValueAsInteger(const QString &ARegKey, const QString &AValueName)
{
    return SettingsStore::readInteger(ARegKey, AValueName);
}

void TRegistryHelper::SetRegistryValueAsInteger(const QString &ARegKey, const QString &AValueName, int AValue)
{
    SettingsStore::writeInteger(ARegKey, AValueName, AValue);
}

bool TRegistryHelper::GetRegistryValueAsBoolean(const QString &ARegKey, const QString &AValueName)
{
    return SettingsStore::readBoolean(ARegKey, AValueName);
}

void TRegistryHelper::SetRegistryValueAsBoolean(const QString &ARegKey, const QString &AValueName, bool AValue)
{
    SettingsStore::writeBoolean(ARegKey, AValueName, AValue);
}

bool TRegistryHelper::ValueExists(const QString &ARegKey, const QString &AValueName)
{
    return SettingsStore::valueExists(ARegKey, AValueName);
}

bool cleanRegistryFromCommandLine(const QStringList &arguments)
{
    bool matched = false;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("/CleanRegistry")) {
            SettingsStore::cleanRegistry();
            matched = true;
        }
    }
    return matched;
}

} // namespace Ochronix
