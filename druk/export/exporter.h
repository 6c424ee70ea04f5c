#pragma once
// Output formats of a rendered report, all behind one interface.

#include "druk/engine/document.h"

#include <QImage>
#include <QList>
#include <QString>

namespace Ochronix::Druk {

class Exporter
{
public:
    /// format: short name used on the command line ("pdf", "xlsx", ...); description: Polish
    /// name shown in the save dialog; extension: file extension without the dot.
    Exporter(const char *format, const char *description, const char *extension)
        : m_format(QString::fromLatin1(format))
        , m_description(QString::fromUtf8(description))
        , m_extension(QString::fromLatin1(extension))
    { }
    virtual ~Exporter() = default;
    QString format() const { return m_format; }
    QString description() const { return m_description; }
    QString extension() const { return m_extension; }
    /// Writes the document; a file is written whole or not at all. Throws ReportError.
    virtual void write(const Document &document, const QString &path) const = 0;

private:
    QString m_format, m_description, m_extension;
};

/// Every export, in the order offered to the user.
const QList<const Exporter *> &exporters();
/// The export for a format name or file extension (letter case ignored); null when unknown.
const Exporter *exporterFor(const QString &format);

/// An image as PNG bytes (for the formats that embed pictures).
QByteArray pngData(const QImage &image);

/// Writes data to a file through a temporary file, so a failure leaves nothing behind.
void writeFileAtomically(const QString &path, const QByteArray &data);

} // namespace Ochronix::Druk
