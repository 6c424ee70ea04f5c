#pragma once
// The per-user settings store, organised like the registry: keys (paths joined
// with "\") holding typed named values.
//
// On Windows a key is the registry key of the same path below HKEY_CURRENT_USER.
// Elsewhere "SOFTWARE\<Org>\<App>\<rest>" is the group <rest> of the private file
// <config>/<Org>/<App>.ini and "SOFTWARE\<Org>" is <config>/<Org>.ini together
// with the folder <config>/<Org>; files and folders are kept readable by their
// owner only, because the program key holds the database password.

#include "settingsnames.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace Ochronix {

/// A stored value that cannot be read as the type asked for.
class SettingsError : public std::runtime_error
{
public:
    explicit SettingsError(const QString &message);
    QString message() const;
};

class SettingsStore
{
public:
    // Registry-like operations on any key below the per-user root.
    static bool keyExists(const QString &key);
    static bool valueExists(const QString &key, const QString &name);
    static QString readString(const QString &key, const QString &name, const QString &def = {});
    static int readInteger(const QString &key, const QString &name, int def = 0);
    static bool readBoolean(const QString &key, const QString &name, bool def = false);
    static void writeString(const QString &key, const QString &name, const QString &value);
    static void writeInteger(const QString &key, const QString &name, int value);
    static void writeBoolean(const QString &key, const QString &name, bool value);
    static void deleteValue(const QString &key, const QString &name);
    /// Deletes the key with all its sub-keys; a missing key is no error.
    static void deleteKey(const QString &key);
    static QStringList valueNames(const QString &key);
    static bool hasSubKeys(const QString &key);

    // Values of the program key, with the defaults of Settings::ProgramValues.
    static QString string(const char *name);
    static int integer(const char *name);
    static bool boolean(const char *name);
    static void setString(const char *name, const QString &value);
    static void setInteger(const char *name, int value);
    static void setBoolean(const char *name, bool value);

    /// Placement key of a window: "FormPlacement\" + object name.
    static QString placementKey(const QString &objectName);

    /// The machine-wide backup folder; empty when not set. Read-only.
    static QString backupDir();

    /// Removes the program key and, when it is left empty, its parent (the maker's key).
    static void cleanRegistry();

    /// Writes the missing connection settings at start (see the start sequence).
    static void seed(const QString &programDir);
};

/// Runs the settings clean-up once for each "/CleanRegistry" among the arguments (exact,
/// case-sensitive); true when at least one was given, and the program must then exit. Needs no
/// window system.
bool cleanRegistryFromCommandLine(const QStringList &arguments);

} // namespace Ochronix
