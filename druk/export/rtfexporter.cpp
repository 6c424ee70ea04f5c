#include "builtinexporters.h"
#include "exporter.h"

#include "druk/engine/textlayout.h"

#include <cmath>

namespace Ochronix::Druk {

namespace {

int twips(double mm)
{
    return int(std::lround(mm * 1440.0 / 25.4));
}

QByteArray rtfText(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t')
            out += "\\tab ";
        else if (u < 0x80 && u >= 0x20)
            out += char(u);
        else if (u >= 0x80)
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return out;
}

/// Rich Text: every text as a paragraph framed at its place on the page, lines and
/// rectangles as drawing objects, a page break between pages.
class RtfExporter : public Exporter
{
public:
    RtfExporter()
        : Exporter("rtf", "Dokument RTF", "rtf")
    { }

    void write(const Document &document, const QString &path) const override
    {
        QStringList fonts;
        QList<QColor> colors{Qt::black};
        for (const RenderedPage &page : document.pages)
            for (const PageItem &item : page.items) {
                if (!fonts.contains(item.font.family))
                    fonts << item.font.family;
                for (const QColor &c : {item.color, item.fill, item.frame.color})
                    if (c.isValid() && !colors.contains(c))
                        colors << c;
            }
        if (fonts.isEmpty())
            fonts << FontDef().family;

        QByteArray r = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < fonts.size(); ++i)
            r += "{\\f" + QByteArray::number(i) + "\\fswiss\\fcharset238 " + rtfText(fonts[i]) + ";}";
        r += "}\n{\\colortbl;";
        for (const QColor &c : colors)
            r += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                + QByteArray::number(c.blue()) + ';';
        r += "}\n{\\info{\\title " + rtfText(document.title) + "}}\n";
        const RenderedPage first = document.pages.value(0);
        r += "\\paperw" + QByteArray::number(twips(first.width)) + "\\paperh" + QByteArray::number(twips(first.height));
        r += "\\margl0\\margr0\\margt0\\margb0";
        if (first.landscape())
            r += "\\landscape";
        r += '\n';

        auto colorIndex = [&colors](const QColor &c) { return QByteArray::number(colors.indexOf(c) + 1); };
        for (int p = 0; p < document.pages.size(); ++p) {
            if (p > 0)
                r += "\\page\n";
            for (const PageItem &item : document.pages[p].items) {
                const QRectF rect = item.rect;
                switch (item.kind) {
                case PageItem::Kind::Text:
                case PageItem::Kind::RichText: {
                    QStringList lines;
                    if (item.kind == PageItem::Kind::Text)
                        lines = printedLines(item);
                    else {
                        lines = richTextPlain(item.text).split(QLatin1Char('\n'));
                    }
                    r += "{\\pard\\plain\\pvpg\\phpg\\posx" + QByteArray::number(twips(rect.x())) + "\\posy"
                        + QByteArray::number(twips(rect.y())) + "\\absw" + QByteArray::number(twips(rect.width()))
                        + "\\absh-" + QByteArray::number(twips(rect.height())) + "\\nowrap";
                    switch (item.hAlign) {
                    case HAlign::Left:
                        r += "\\ql";
                        break;
                    case HAlign::Center:
                        r += "\\qc";
                        break;
                    case HAlign::Right:
                        r += "\\qr";
                        break;
                    case HAlign::Justify:
                        r += "\\qj";
                        break;
                    }
                    const QByteArray w = QByteArray::number(qMax(1, twips(item.frame.width) * 10 / 10));
                    const QByteArray side = "\\brdrs\\brdrw" + w + "\\brdrcf" + colorIndex(item.frame.color);
                    if (item.frame.sides & FrameTop)
                        r += "\\brdrt" + side;
                    if (item.frame.sides & FrameLeft)
                        r += "\\brdrl" + side;
                    if (item.frame.sides & FrameBottom)
                        r += "\\brdrb" + side;
                    if (item.frame.sides & FrameRight)
                        r += "\\brdrr" + side;
                    if (item.fill.isValid())
                        r += "\\cbpat" + colorIndex(item.fill);
                    r += "\\f" + QByteArray::number(fonts.indexOf(item.font.family)) + "\\fs"
                        + QByteArray::number(qRound(item.font.size * 2)) + "\\cf" + colorIndex(item.color);
                    if (item.font.bold)
                        r += "\\b";
                    if (item.font.italic)
                        r += "\\i";
                    if (item.font.underline)
                        r += "\\ul";
                    r += ' ';
                    for (int i = 0; i < lines.size(); ++i) {
                        if (i > 0)
                            r += "\\line ";
                        r += rtfText(lines[i]);
                    }
                    r += "\\par}\n";
                    break;
                }
                case PageItem::Kind::Line: {
                    const QLineF l = item.line;
                    r += "{\\*\\do\\dobxpage\\dobypage\\dpline\\dpptx0\\dppty0\\dpptx"
                        + QByteArray::number(twips(l.dx())) + "\\dppty" + QByteArray::number(twips(l.dy())) + "\\dpx"
                        + QByteArray::number(twips(l.x1())) + "\\dpy" + QByteArray::number(twips(l.y1())) + "\\dpxsize"
                        + QByteArray::number(twips(std::abs(l.dx()))) + "\\dpysize"
                        + QByteArray::number(twips(std::abs(l.dy()))) + "\\dplinew"
                        + QByteArray::number(twips(item.lineWidth)) + "\\dplinecor"
                        + QByteArray::number(item.color.red()) + "\\dplinecog" + QByteArray::number(item.color.green())
                        + "\\dplinecob" + QByteArray::number(item.color.blue()) + "}\n";
                    break;
                }
                case PageItem::Kind::Rect:
                case PageItem::Kind::CheckBox:
                    r += "{\\*\\do\\dobxpage\\dobypage\\dprect\\dpx" + QByteArray::number(twips(rect.x())) + "\\dpy"
                        + QByteArray::number(twips(rect.y())) + "\\dpxsize" + QByteArray::number(twips(rect.width()))
                        + "\\dpysize" + QByteArray::number(twips(rect.height()))
                        + (item.frame.sides ? "\\dplinew" + QByteArray::number(twips(item.frame.width))
                                            : QByteArray("\\dplinehollow"))
                        + (item.fill.isValid() ? "\\dpfillpat1\\dpfillbgcr" + QByteArray::number(item.fill.red())
                                   + "\\dpfillbgcg" + QByteArray::number(item.fill.green()) + "\\dpfillbgcb"
                                   + QByteArray::number(item.fill.blue())
                                               : QByteArray("\\dpfillpat0"))
                        + "}\n";
                    if (item.kind == PageItem::Kind::CheckBox && item.checked)
                        r += "{\\pard\\plain\\pvpg\\phpg\\posx" + QByteArray::number(twips(rect.x())) + "\\posy"
                            + QByteArray::number(twips(rect.y())) + "\\absw" + QByteArray::number(twips(rect.width()))
                            + "\\absh-" + QByteArray::number(twips(rect.height())) + "\\qc\\fs"
                            + QByteArray::number(qMax(8, qRound(rect.height() * 72 / 25.4 * 1.4))) + " X\\par}\n";
                    break;
                case PageItem::Kind::Image: {
                    if (item.image.isNull())
                        break;
                    const QByteArray png = pngData(item.image);
                    const QSizeF size = item.keepAspect
                        ? QSizeF(item.image.size()).scaled(rect.size(), Qt::KeepAspectRatio)
                        : rect.size();
                    r += "{\\pard\\plain\\pvpg\\phpg\\posx" + QByteArray::number(twips(rect.x())) + "\\posy"
                        + QByteArray::number(twips(rect.y())) + "\\absw" + QByteArray::number(twips(rect.width()))
                        + "\\absh-" + QByteArray::number(twips(rect.height())) + "\\qc{\\pict\\pngblip\\picw"
                        + QByteArray::number(item.image.width()) + "\\pich" + QByteArray::number(item.image.height())
                        + "\\picwgoal" + QByteArray::number(twips(size.width())) + "\\pichgoal"
                        + QByteArray::number(twips(size.height())) + "\n" + png.toHex() + "}\\par}\n";
                    break;
                }
                }
            }
        }
        r += "}\n";
        writeFileAtomically(path, r);
    }
};

} // namespace

const Exporter &rtfExporter()
{
    static const RtfExporter e;
    return e;
}

} // namespace Ochronix::Druk
