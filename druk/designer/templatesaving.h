#pragma once
// Where the designer saves a template of the catalogue, and how: beside the program when its
// folder can be written (replacing a template there keeps the original once as "<name>.bak"),
// otherwise in the user's data folder, whose copy then takes precedence over the installed one.

#include <QString>

namespace Ochronix::Druk {

class DesignerDocument;

struct SavePlan
{
    QString path; ///< the file written
    /// A template of that name beside the program is replaced and its original has no backup
    /// yet: the user is asked first.
    bool replacesOriginal = false;
    QString backup; ///< the copy of the original to make first (empty: none)
};

class TemplateSaving
{
public:
    static SavePlan plan(const QString &programFolder, const QString &fileName);
    /// The same, told whether the program's folder can be written.
    static SavePlan plan(const QString &programFolder, const QString &fileName, bool programFolderWritable);
    /// Makes the backup (when planned and not yet there) and writes the document; the folder
    /// is created when missing. Throws ReportError; a failed save leaves the old file.
    static void save(DesignerDocument &document, const SavePlan &plan);
};

} // namespace Ochronix::Druk
