#include "templatesaving.h"

#include "druk/designer/designerdocument.h"
#include "druk/engine/reporterror.h"
#include "druk/engine/templatefolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Ochronix::Druk {

SavePlan TemplateSaving::plan(const QString &programFolder, const QString &fileName)
{
    return plan(programFolder, fileName, TemplateFolders::writable(programFolder));
}

SavePlan TemplateSaving::plan(const QString &programFolder, const QString &fileName, bool programFolderWritable)
{
    SavePlan plan;
    const QString folder = programFolderWritable ? QDir(programFolder).absolutePath() : TemplateFolders::userFolder();
    plan.path = QDir(folder).filePath(QFileInfo(fileName).fileName());
    if (programFolderWritable && QFileInfo(plan.path).isFile()) {
        const QString backup = plan.path + QStringLiteral(".bak");
        if (!QFileInfo::exists(backup)) {
            plan.replacesOriginal = true;
            plan.backup = backup;
        }
    }
    return plan;
}

void TemplateSaving::save(DesignerDocument &document, const SavePlan &plan)
{
    const QString folder = QFileInfo(plan.path).absolutePath();
    if (!QDir().mkpath(folder))
        throw ReportError(QStringLiteral("Nie można utworzyć folderu „%1”.").arg(QDir::toNativeSeparators(folder)));
    if (!plan.backup.isEmpty() && !QFileInfo::exists(plan.backup) && QFileInfo(plan.path).isFile()
        && !QFile::copy(plan.path, plan.backup))
        throw ReportError(QStringLiteral("Nie można zachować kopii oryginału „%1”; szablon nie został zapisany.")
                              .arg(QDir::toNativeSeparators(plan.backup)));
    document.save(plan.path);
}

} // namespace Ochronix::Druk
