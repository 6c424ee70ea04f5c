#include "builtinexporters.h"
#include "exporter.h"
#include "druk/engine/pagepainter.h"
#include "druk/engine/reporterror.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <zlib.h>

namespace Ochronix::Druk {

namespace {

constexpr int ImageDpi = 150;

QImage pageImage(const RenderedPage &page)
{
    const double dotsPerMm = ImageDpi / 25.4;
    QImage image(qRound(page.width * dotsPerMm), qRound(page.height * dotsPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    QPainter painter(&image);
    paintPageAt(painter, page, dotsPerMm);
    return image;
}

/// The file of page n (1-based) when a document has several pages: "raport_2.png".
QString pageFileName(const QString &path, int page, int pages)
{
    if (pages <= 1)
        return path;
    const QFileInfo info(path);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    return QStringLiteral("%1_%2.%3").arg(base).arg(page).arg(info.suffix());
}

/// PNG, JPEG, BMP: one file per page.
class ImageExporter : public Exporter
{
public:
    using Exporter::Exporter;

    void write(const Document &document, const QString &path) const override
    {
        QList<QByteArray> files;
        for (const RenderedPage &page : document.pages) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, format().toLatin1());
            if (format() == QLatin1String("jpg"))
                writer.setQuality(90);
            if (!writer.write(pageImage(page)))
                throw ReportError(
                    QStringLiteral("Nie można utworzyć obrazu %1: %2").arg(format().toUpper(), writer.errorString()));
            files << buffer.data();
        }
        QStringList written;
        try {
            for (int i = 0; i < files.size(); ++i) {
                const QString name = pageFileName(path, i + 1, int(files.size()));
                writeFileAtomically(name, files[i]);
                written << name;
            }
        } catch (...) {
            for (const QString &name : written)
                QFile::remove(name);
            throw;
        }
    }
};

/// TIFF: all pages in one file (RGB, deflate-compressed strips).
class TiffExporter : public Exporter
{
public:
    TiffExporter()
        : Exporter("tiff", "Obraz TIFF", "tiff")
    { }

    void write(const Document &document, const QString &path) const override
    {
        QByteArray out;
        out += QByteArray("II*\0", 4);
        int nextIfdPointer = int(out.size());
        put32(out, 0); // offset of the first IFD, filled below
        for (const RenderedPage &page : document.pages) {
            const QImage image = pageImage(page).convertToFormat(QImage::Format_RGB888);
            QByteArray pixels;
            pixels.reserve(image.width() * image.height() * 3);
            for (int y = 0; y < image.height(); ++y)
                pixels.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 3);
            uLongf size = compressBound(uLong(pixels.size()));
            QByteArray packed(int(size), Qt::Uninitialized);
            if (compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
                          reinterpret_cast<const Bytef *>(pixels.constData()), uLong(pixels.size()),
                          Z_DEFAULT_COMPRESSION)
                != Z_OK)
                throw ReportError(QStringLiteral("Nie można skompresować obrazu TIFF."));
            packed.resize(int(size));

            align(out);
            const quint32 dataOffset = quint32(out.size());
            out += packed;
            align(out);
            const quint32 bitsOffset = quint32(out.size());
            put16(out, 8);
            put16(out, 8);
            put16(out, 8);
            const quint32 resolutionOffset = quint32(out.size());
            put32(out, ImageDpi);
            put32(out, 1);
            align(out);
            const quint32 ifdOffset = quint32(out.size());
            qToLittleEndian(ifdOffset, out.data() + nextIfdPointer);

            struct Entry
            {
                quint16 tag, type;
                quint32 count, value;
            };
            const Entry entries[] = {
                {256, 4, 1, quint32(image.width())},
                {257, 4, 1, quint32(image.height())},
                {258, 3, 3, bitsOffset},
                {259, 3, 1, 8}, // deflate
                {262, 3, 1, 2}, // RGB
                {273, 4, 1, dataOffset},
                {277, 3, 1, 3},
                {278, 4, 1, quint32(image.height())},
                {279, 4, 1, quint32(packed.size())},
                {282, 5, 1, resolutionOffset},
                {283, 5, 1, resolutionOffset},
                {296, 3, 1, 2}, // inches
            };
            put16(out, quint16(std::size(entries)));
            for (const Entry &e : entries) {
                put16(out, e.tag);
                put16(out, e.type);
                put32(out, e.count);
                if (e.type == 3 && e.count == 1) {
                    put16(out, quint16(e.value));
                    put16(out, 0);
                } else
                    put32(out, e.value);
            }
            nextIfdPointer = int(out.size());
            put32(out, 0);
        }
        writeFileAtomically(path, out);
    }

private:
    static void put16(QByteArray &out, quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    }
    static void put32(QByteArray &out, quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    }
    static void align(QByteArray &out)
    {
        if (out.size() % 2)
            out.append('\0');
    }
};

} // namespace

const Exporter &pngExporter()
{
    static const ImageExporter e("png", "Obraz PNG", "png");
    return e;
}

const Exporter &jpegExporter()
{
    static const ImageExporter e("jpg", "Obraz JPEG", "jpg");
    return e;
}

const Exporter &bmpExporter()
{
    static const ImageExporter e("bmp", "Obraz BMP", "bmp");
    return e;
}

const Exporter &tiffExporter()
{
    static const TiffExporter e;
    return e;
}

} // namespace Ochronix::Druk
