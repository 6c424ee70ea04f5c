#pragma once
// Output formats of a rendered report, all behind one interface.

#include "druk/engine/document.h"

#include <QList>
#include <QString>

namespace Ochronix::Druk {

class Exporter
{
public:
    virtual ~Exporter() = default;
    /// Short name used on the command line ("pdf", "xlsx", ...).
    virtual QString format() const = 0;
    /// Polish name shown in the save dialog.
    virtual QString description() const = 0;
    /// File extension without the dot.
    virtual QString extension() const = 0;
    /// Writes the document; a file is written whole or not at all. Throws ReportError.
    virtual void write(const Document &document, const QString &path) const = 0;
};

/// Every export, in the order offered to the user.
const QList<const Exporter *> &exporters();
/// The export for a format name or file extension (letter case ignored); null when unknown.
const Exporter *exporterFor(const QString &format);

/// Writes data to a file through a temporary file, so a failure leaves nothing behind.
void writeFileAtomically(const QString &path, const QByteArray &data);

} // namespace Ochronix::Druk
