#pragma once
// Reads and writes the template format (XML, documented in reports/FORMAT.md). Reading is
// strict: an unknown element or attribute, a repeated band name or a group footer without its
// header is an error naming the file and line. The variables come first in a file, so the
// catalogue can read them and stop.

#include "druk/engine/reporttemplate.h"

#include <QByteArray>

class QIODevice;

namespace Ochronix::Druk {

class TemplateReader
{
public:
    /// The whole template; throws ReportError with the file name and line of a fault.
    static ReportTemplate readFile(const QString &path);
    static ReportTemplate read(QIODevice &device, const QString &sourceName);
    static ReportTemplate read(const QByteArray &bytes, const QString &sourceName);
    /// Only the variables at the head of the file (stops reading after them).
    static QList<Variable> readVariables(const QString &path);
};

/// Writes a template. A template read from a file is written back exactly as it was read,
/// except for what changed since: changed values in place, new parts in the usual layout.
class TemplateWriter
{
public:
    static QByteArray write(const ReportTemplate &report);
    /// Writes the file as a whole or not at all; throws ReportError.
    static void writeFile(const ReportTemplate &report, const QString &path);
};

} // namespace Ochronix::Druk
