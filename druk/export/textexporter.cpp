#include "builtinexporters.h"
#include "exporter.h"
#include "textgrid.h"

namespace Ochronix::Druk {

namespace {

/// Plain text in UTF-8: texts in rows and columns close to their place on the page
/// (about 2 mm per character), pages separated by a form feed.
class TextExporter : public Exporter
{
public:
    TextExporter()
        : Exporter("txt", "Plik tekstowy", "txt")
    { }

    void write(const Document &document, const QString &path) const override
    {
        constexpr double MmPerChar = 2.0;
        QStringList pages;
        for (const RenderedPage &page : document.pages) {
            QStringList lines;
            double lastY = -1;
            for (const QList<Fragment> &row : arrangeRows(lineFragments(page), 1.5)) {
                if (lastY >= 0 && row.first().y - lastY > 9)
                    lines << QString();
                lastY = row.first().y;
                QString line;
                for (const Fragment &f : row) {
                    const int column = qMax(0, qRound(f.x / MmPerChar) - 5);
                    if (line.size() < column)
                        line += QString(column - line.size(), QLatin1Char(' '));
                    else if (!line.isEmpty())
                        line += QLatin1Char(' ');
                    line += f.text;
                }
                lines << line;
            }
            pages << lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        writeFileAtomically(path, pages.join(QLatin1Char('\f')).toUtf8());
    }
};

} // namespace

const Exporter &textExporter()
{
    static const TextExporter e;
    return e;
}

} // namespace Ochronix::Druk
