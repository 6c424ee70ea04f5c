#pragma once
// Every value of the program's settings store, with its default.
// Keys are written as registry paths below the per-user root; on Windows they are
// exactly the registry keys, elsewhere they map onto private per-user files
// (see SettingsStore).

#include <QString>
#include <QVariant>

namespace Ochronix::Settings {

inline constexpr char Organisation[] = "Kalmora";
inline constexpr char Application[] = "Ochronix";

/// The program key.
inline constexpr char ProgramKey[] = "SOFTWARE\\Kalmora\\Ochronix";
/// Parent of every window's placement key ("FormPlacement\" + object name).
inline constexpr char PlacementKey[] = "SOFTWARE\\Kalmora\\Ochronix\\FormPlacement";
/// Machine-wide key holding only "BackupDir" (read-only for the program).
inline constexpr char MachineKey[] = "regKey";

enum class Type { String, Integer, Boolean };

struct Value
{
    const char *name;
    Type type;
    QVariant defaultValue;
};

// Values of the program key.
inline constexpr char DBUserName[] = "DBUserName";
inline constexpr char DBPassword[] = "DBPassword";
inline constexpr char DBPath[] = "DBPath";
inline constexpr char DBServer[] = "DBServer";
inline constexpr char LastLogin[] = "LastLogin";
inline constexpr char OstatniZaklad[] = "OstatniZaklad";
inline constexpr char ShowModuly[] = "showModuly";
inline constexpr char ShowNarzedzia[] = "showNarzedzia";
inline constexpr char ShowKonfiguracja[] = "showKonfiguracja";
inline constexpr char ShowKalendarz[] = "showKalendarz";
inline constexpr char KalendarzBefore[] = "KalendarzBefore";
inline constexpr char KalendarzAfter[] = "KalendarzAfter";
inline constexpr char AutoBestFit[] = "AutoBestFit";
inline constexpr char PrintPreview[] = "PrintPreview";
inline constexpr char TerminarzDni[] = "TerminarzDni";
inline constexpr char ShowPrntDialog[] = "ShowPrntDialog";
/// The most rows one dataset of a print job may read; a job that would read more stops with a message.
inline constexpr char DrukMaxWierszy[] = "DrukMaxWierszy";
/// Seconds a save waits for a row another workstation is saving before it gives up (0: no limit).
inline constexpr char LockTimeout[] = "LockTimeout";
/// Address of the maker's help site ("ochronix/help/<page>.html" is appended).
inline constexpr char HelpSite[] = "HelpSite";
/// Contact lines shown in the About window.
inline constexpr char Contact[] = "Contact";
/// Folder of the database server into which backups are written when "BackupDir" is not set
/// (a folder of the server's disk, asked for at the first backup through a server).
inline constexpr char ServerBackupDir[] = "ServerBackupDir";

// Values of a FormPlacement key.
inline constexpr char FormMaximized[] = "FormMaximized";
inline constexpr char FormLeft[] = "FormLeft";
inline constexpr char FormTop[] = "FormTop";
inline constexpr char FormWidth[] = "FormWidth";
inline constexpr char FormHeight[] = "FormHeight";
inline constexpr char ImageDesktop[] = "imageDeskop"; // sic: the stored name

// Value of the machine key.
inline constexpr char BackupDir[] = "BackupDir";

/// Seeded user name of the database account.
inline constexpr char DefaultDBUserName[] = "sysdba";
/// Seeded login name of the program account.
inline constexpr char DefaultLastLogin[] = "admin";
inline constexpr char DefaultHelpSite[] = "https://www.kalmora.pl/";
inline constexpr char DefaultContact[] =
    "Kalmora Sp. z o.o.\nul. Przykładowa 1, 00-001 Warszawa\ntel. 22 000 00 00\nbiuro@kalmora.pl";

/// The table of program-key values with their defaults (missing value => default).
inline const Value ProgramValues[] = {
    {DBUserName, Type::String, QString()},
    {DBPassword, Type::String, QString()},
    {DBPath, Type::String, QString()},
    {DBServer, Type::String, QString()},
    {LastLogin, Type::String, QString()},
    {OstatniZaklad, Type::Integer, 0},
    {ShowModuly, Type::Boolean, true},
    {ShowNarzedzia, Type::Boolean, true},
    {ShowKonfiguracja, Type::Boolean, true},
    {ShowKalendarz, Type::Boolean, true},
    {KalendarzBefore, Type::Integer, 0},
    {KalendarzAfter, Type::Integer, 7},
    {AutoBestFit, Type::Boolean, true},
    {PrintPreview, Type::Boolean, true},
    {TerminarzDni, Type::Integer, 0},
    {ShowPrntDialog, Type::Integer, 0},
    {DrukMaxWierszy, Type::Integer, 1000000},
    {LockTimeout, Type::Integer, 10},
    {HelpSite, Type::String, QString::fromUtf8(DefaultHelpSite)},
    {Contact, Type::String, QString::fromUtf8(DefaultContact)},
    {ServerBackupDir, Type::String, QString()},
};

/// The definition of a program-key value; aborts on an unknown name (programming error).
const Value &programValue(const QString &name);

} // namespace Ochronix::Settings
