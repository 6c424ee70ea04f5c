/*
 * Builds the print-menu list of report templates from the variables at the head of each "*.fr3"
 * file, and filters that list for a window. The one-folder build() keeps only files declaring a
 * non-blank Program. The several-folder build() merges per-folder lists by file name, and
 * forWindow() filters one folder's list through listedFor().
 */
#include "catalogue.h"
#include "reporterror.h"
#include "templatereader.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace Ochronix::Druk {

namespace {

/// A catalogue value: the variable's expression with every single quote removed.
QString plainValue(const Variable &v)
{
    return QString(v.expression).remove(QLatin1Char('\''));
}

} // namespace

QList<TParametryWydruku> Catalogue::build(const QString &folder)
{
    QList<TParametryWydruku> list;
    const QDir dir(folder);
    // Hidden and system files are included, sorted by name ignoring case.
    const QStringList files = dir.entryList({QStringLiteral("*.fr3")}, QDir::Files | QDir::Hidden | QDir::System,
                                            QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        QList<Variable> variables;
        try {
            variables = TemplateReader::readVariables(dir.filePath(file));
        } catch (const ReportError &) {
            continue; // not a template of this program; running it reports the fault
        }
        TParametryWydruku entry;
        bool isTemplate = false;
        for (const Variable &v : variables) {
            // Variable names match in any case, and a later variable of the same name replaces an
            // earlier value.
            const QString name = v.name.toLower();
            if (name == QLatin1String("program")) {
                // Only a non-blank Program makes an entry, whatever other variables the file has.
                isTemplate = !v.expression.trimmed().isEmpty();
                entry.NazwaProgramu = plainValue(v);
            } else if (name == QLatin1String("nazwa"))
                entry.Nazwa = plainValue(v);
            else if (name == QLatin1String("hint"))
                entry.Hint = plainValue(v);
            else if (name == QLatin1String("formy"))
                entry.Formy = plainValue(v);
        }
        if (!isTemplate)
            continue;
        entry.Plik = file;
        list << entry;
    }
    return list;
}

QList<TParametryWydruku> Catalogue::build(const QStringList &folders)
{
    QList<TParametryWydruku> list;
    QSet<QString> seen;
    for (const QString &folder : folders)
        for (const TParametryWydruku &entry : build(folder))
            if (!seen.contains(entry.Plik.toLower())) {
                seen.insert(entry.Plik.toLower());
                list << entry;
            }
    // The merged list is sorted again because each folder's list is sorted only within itself.
    std::stable_sort(list.begin(), list.end(), [](const TParametryWydruku &a, const TParametryWydruku &b) {
        return a.Plik.compare(b.Plik, Qt::CaseInsensitive) < 0;
    });
    return list;
}

bool Catalogue::listedFor(const TParametryWydruku &entry, const QString &windowName)
{
    // The added comma lets the last name in the list match. Example: Formy "A,B" and window "B"
    // give "A,B,", which contains "B,".
    const QString formy = entry.Formy + QLatin1Char(',');
    return formy.contains(windowName + QLatin1Char(','), Qt::CaseInsensitive)
        || entry.Formy.contains(QLatin1String("ALL"), Qt::CaseInsensitive);
}

QList<TParametryWydruku> Catalogue::forWindow(const QString &folder, const QString &windowName)
{
    QList<TParametryWydruku> result;
    for (const TParametryWydruku &entry : build(folder))
        if (listedFor(entry, windowName))
            result << entry;
    return result;
}

} // namespace Ochronix::Druk
