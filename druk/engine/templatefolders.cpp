#include "templatefolders.h"

#include "core/settingsnames.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace Ochronix::Druk {

QString TemplateFolders::userFolder()
{
    // Named explicitly, so that druk-run and the print library find the same folder whatever
    // the running program calls itself.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
        + QLatin1String(Settings::Organisation) + QLatin1Char('/') + QLatin1String(Settings::Application);
}

QStringList TemplateFolders::searchOrder(const QString &programFolder)
{
    const QString program = QDir(programFolder).absolutePath();
    const QString user = QDir(userFolder()).absolutePath();
    if (QFileInfo(user) == QFileInfo(program) || user == program)
        return {program};
    return {user, program};
}

QString TemplateFolders::resolve(const QString &programFolder, const QString &fileName)
{
    if (QFileInfo(fileName).isAbsolute())
        return fileName;
    for (const QString &folder : searchOrder(programFolder)) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QDir(programFolder).filePath(fileName);
}

bool TemplateFolders::writable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // Permission bits do not tell about read-only mounts or access lists: try.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".ochronix-XXXXXX")));
    return probe.open();
}

QString TemplateFolders::saveFolder(const QString &programFolder)
{
    return writable(programFolder) ? QDir(programFolder).absolutePath() : userFolder();
}

} // namespace Ochronix::Druk
