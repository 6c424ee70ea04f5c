#include "builtinexporters.h"
#include "exporter.h"
#include "druk/engine/pagepainter.h"
#include "druk/engine/reporterror.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace Ochronix::Druk {

namespace {

class PdfExporter : public Exporter
{
public:
    PdfExporter()
        : Exporter("pdf", "Dokument PDF", "pdf")
    { }

    void write(const Document &document, const QString &path) const override
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setCreator(QStringLiteral("Ochronix"));
            writer.setTitle(document.title);
            writer.setResolution(600);
            if (!document.pages.isEmpty())
                writer.setPageLayout(pageLayout(document.pages.first()));
            QPainter painter;
            if (!painter.begin(&writer))
                throw ReportError(QStringLiteral("Nie można utworzyć dokumentu PDF."));
            const double dotsPerMm = writer.resolution() / 25.4;
            for (int i = 0; i < document.pages.size(); ++i) {
                if (i > 0) {
                    writer.setPageLayout(pageLayout(document.pages[i]));
                    writer.newPage();
                }
                painter.save();
                painter.scale(dotsPerMm, dotsPerMm);
                paintPage(painter, document.pages[i]);
                painter.restore();
            }
            painter.end();
        }
        writeFileAtomically(path, buffer.data());
    }
};

} // namespace

const Exporter &pdfExporter()
{
    static const PdfExporter e;
    return e;
}

} // namespace Ochronix::Druk
