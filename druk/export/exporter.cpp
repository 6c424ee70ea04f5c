#include "exporter.h"
#include "builtinexporters.h"
#include "druk/engine/reporterror.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

namespace Ochronix::Druk {

const QList<const Exporter *> &exporters()
{
    static const QList<const Exporter *> list = {
        &pdfExporter(), &htmlExporter(), &textExporter(), &xlsxExporter(), &xmlExporter(),  &rtfExporter(),
        &odtExporter(), &pngExporter(),  &jpegExporter(), &bmpExporter(),  &tiffExporter(),
    };
    return list;
}

const Exporter *exporterFor(const QString &format)
{
    const QString f = format.trimmed().toLower();
    for (const Exporter *e : exporters())
        if (e->format() == f || e->extension() == f)
            return e;
    if (f == QLatin1String("jpeg"))
        return &jpegExporter();
    if (f == QLatin1String("tif"))
        return &tiffExporter();
    if (f == QLatin1String("htm"))
        return &htmlExporter();
    if (f == QLatin1String("text"))
        return &textExporter();
    return nullptr;
}

QByteArray pngData(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

void writeFileAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw ReportError(
            QStringLiteral("Nie można zapisać pliku „%1”: %2").arg(QFileInfo(path).fileName(), file.errorString()));
}

} // namespace Ochronix::Druk
