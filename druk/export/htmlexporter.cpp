#include "builtinexporters.h"
#include "exporter.h"

namespace Ochronix::Druk {

namespace {

QString mm(double v)
{
    return QString::number(v, 'f', 2) + QStringLiteral("mm");
}

QString num(double v)
{
    return QString::number(v, 'f', 2);
}

QString border(const FrameDef &frame)
{
    if (frame.sides == FrameNone)
        return {};
    const QString line = QStringLiteral("%1 solid %2").arg(mm(frame.width), frame.color.name());
    QString css;
    if (frame.sides & FrameLeft)
        css += QStringLiteral("border-left:%1;").arg(line);
    if (frame.sides & FrameTop)
        css += QStringLiteral("border-top:%1;").arg(line);
    if (frame.sides & FrameRight)
        css += QStringLiteral("border-right:%1;").arg(line);
    if (frame.sides & FrameBottom)
        css += QStringLiteral("border-bottom:%1;").arg(line);
    return css;
}

QString imageData(const QImage &image)
{
    const QByteArray png = pngData(image);
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

/// One HTML file: pages as boxes of their real size, items placed where they are printed;
/// lines, rectangles and check boxes drawn in SVG, pictures embedded.
class HtmlExporter : public Exporter
{
public:
    HtmlExporter()
        : Exporter("html", "Strona HTML", "html")
    { }

    void write(const Document &document, const QString &path) const override
    {
        QString h;
        h +=
            QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n")
                .arg(document.title.toHtmlEscaped());
        h += QStringLiteral("<style>\n"
                            "body{background:#808080;margin:0;padding:8mm 0}\n"
                            ".page{position:relative;background:#fff;margin:0 auto 8mm;overflow:hidden}\n"
                            ".page svg{position:absolute;left:0;top:0}\n"
                            ".t{position:absolute;box-sizing:border-box;overflow:hidden;white-space:pre;margin:0}\n"
                            ".t span{position:absolute;white-space:pre}\n"
                            ".i{position:absolute;box-sizing:border-box;object-fit:contain}\n"
                            "@media print{body{background:none;padding:0}.page{margin:0;page-break-after:always}}\n"
                            "</style>\n</head>\n<body>\n");
        for (const RenderedPage &page : document.pages)
            writePage(h, page);
        h += QStringLiteral("</body>\n</html>\n");
        writeFileAtomically(path, h.toUtf8());
    }

private:
    static void writePage(QString &h, const RenderedPage &page)
    {
        h += QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n").arg(mm(page.width), mm(page.height));
        QString svg;
        for (const PageItem &item : page.items) {
            const QRectF r = item.rect;
            switch (item.kind) {
            case PageItem::Kind::Text: {
                h += QStringLiteral("<div class=\"t\" style=\"left:%1;top:%2;width:%3;height:%4;%5%6font-family:'%7';"
                                    "font-size:%8pt;color:%9;%10%11%12\">")
                         .arg(mm(r.x()), mm(r.y()), mm(r.width()), mm(r.height()), border(item.frame),
                              item.fill.isValid() ? QStringLiteral("background:%1;").arg(item.fill.name()) : QString(),
                              item.font.family, QString::number(item.font.size), item.color.name(),
                              item.font.bold ? QStringLiteral("font-weight:bold;") : QString(),
                              item.font.italic ? QStringLiteral("font-style:italic;") : QString(),
                              item.font.underline ? QStringLiteral("text-decoration:underline;") : QString());
                for (const TextLine &line : item.lines)
                    h += QStringLiteral("<span style=\"left:%1;top:%2;line-height:%3\">%4</span>")
                             .arg(mm(line.x), mm(line.top), mm(line.height), line.text.toHtmlEscaped());
                h += QStringLiteral("</div>\n");
                for (const QRectF &box : item.boxes)
                    svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" "
                                          "stroke=\"%5\" stroke-width=\"%6\"/>")
                               .arg(num(r.x() + box.x()), num(r.y() + box.y()), num(box.width()), num(box.height()),
                                    item.frame.color.name(), num(item.frame.width));
                break;
            }
            case PageItem::Kind::RichText:
                h += QStringLiteral(
                         "<div class=\"t\" "
                         "style=\"left:%1;top:%2;width:%3;height:%4;white-space:normal;padding:%5;%6\">%7</div>\n")
                         .arg(mm(r.x()), mm(r.y()), mm(r.width()), mm(r.height()), mm(item.padding), border(item.frame),
                              item.text);
                break;
            case PageItem::Kind::Image:
                if (!item.image.isNull())
                    h += QStringLiteral(
                             "<img class=\"i\" style=\"left:%1;top:%2;width:%3;height:%4;%5\" src=\"%6\" alt=\"\">\n")
                             .arg(mm(r.x()), mm(r.y()), mm(r.width()), mm(r.height()), border(item.frame),
                                  imageData(item.image));
                break;
            case PageItem::Kind::Line:
                svg +=
                    QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>")
                        .arg(num(item.line.x1()), num(item.line.y1()), num(item.line.x2()), num(item.line.y2()),
                             item.color.name(), num(item.lineWidth));
                break;
            case PageItem::Kind::Rect:
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\" "
                                      "stroke-width=\"%7\"/>")
                           .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()),
                                item.fill.isValid() ? item.fill.name() : QStringLiteral("none"),
                                item.frame.sides ? item.frame.color.name() : QStringLiteral("none"),
                                num(item.frame.width));
                break;
            case PageItem::Kind::CheckBox:
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" stroke=\"%5\" "
                                      "stroke-width=\"%6\"/>")
                           .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()), item.frame.color.name(),
                                num(item.frame.sides ? item.frame.width : 0));
                if (item.checked) {
                    const QRectF in = checkMarkRect(r);
                    svg += QStringLiteral("<path d=\"M%1 %2L%3 %4M%3 %2L%1 %4\" stroke=\"%5\" stroke-width=\"%6\"/>")
                               .arg(num(in.left()), num(in.top()), num(in.right()), num(in.bottom()), item.color.name(),
                                    num(item.lineWidth));
                }
                break;
            }
        }
        if (!svg.isEmpty())
            h += QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=\"0 0 %3 %4\">%5</svg>\n")
                     .arg(mm(page.width), mm(page.height), num(page.width), num(page.height), svg);
        h += QStringLiteral("</div>\n");
    }
};

} // namespace

const Exporter &htmlExporter()
{
    static const HtmlExporter e;
    return e;
}

} // namespace Ochronix::Druk
