#pragma once
// Where templates live: the program's folder holds the installed ones; when the program's
// folder cannot be written (an installed program), the templates a user changes are kept in the
// user's data folder, and such a copy is used instead of the installed template of its name.

#include <QString>
#include <QStringList>

namespace Ochronix::Druk {

class TemplateFolders
{
public:
    /// The user's data folder for templates ("~/.local/share/Kalmora/Ochronix").
    static QString userFolder();

    /// The folders searched for templates, the user's first (only when it differs from the
    /// program's folder).
    static QStringList searchOrder(const QString &programFolder);

    /// The file of a template name: the user's copy when there is one, else the program
    /// folder's file (which need not exist). An absolute path is returned unchanged.
    static QString resolve(const QString &programFolder, const QString &fileName);

    /// Whether files can be created in a folder.
    static bool writable(const QString &folder);

    /// Where the designer saves a template of that file name: beside the program when its
    /// folder is writable, else in the user's data folder.
    static QString saveFolder(const QString &programFolder);
};

} // namespace Ochronix::Druk
