#include "builtinexporters.h"
#include "exporter.h"
#include "zipwriter.h"

#include "druk/engine/textlayout.h"

#include <QHash>

namespace Ochronix::Druk {

namespace {

QString esc(const QString &s)
{
    return s.toHtmlEscaped();
}

QString mm(double v)
{
    return QString::number(v, 'f', 2) + QStringLiteral("mm");
}

QString border(const FrameDef &frame, int side)
{
    return (frame.sides & side) ? QStringLiteral("%1 solid %2").arg(mm(frame.width), frame.color.name())
                                : QStringLiteral("none");
}

/// An OpenDocument text: every item anchored to its page at its printed position.
class OdtExporter : public Exporter
{
public:
    OdtExporter()
        : Exporter("odt", "Dokument OpenDocument (ODT)", "odt")
    { }

    void write(const Document &document, const QString &path) const override
    {
        QString styles; // automatic styles of content.xml
        QString shapes; // page-anchored frames and shapes
        QList<QByteArray> pictures;
        int styleCount = 0;
        int z = 0;
        QHash<QString, QString> known; // equal styles are written once
        auto newStyle = [&](const QString &family, const QString &properties) {
            const QString key = family + properties;
            if (const auto it = known.constFind(key); it != known.constEnd())
                return *it;
            const QString name = QStringLiteral("s%1").arg(++styleCount);
            known.insert(key, name);
            styles += QStringLiteral("<style:style style:name=\"%1\" style:family=\"%2\">%3</style:style>")
                          .arg(name, family, properties);
            return name;
        };
        const QString anchorProps = QStringLiteral("style:vertical-pos=\"from-top\" style:vertical-rel=\"page\" "
                                                   "style:horizontal-pos=\"from-left\" style:horizontal-rel=\"page\" "
                                                   "style:wrap=\"run-through\" style:run-through=\"foreground\"");

        for (int p = 0; p < document.pages.size(); ++p) {
            const QString anchor =
                QStringLiteral("text:anchor-type=\"page\" text:anchor-page-number=\"%1\"").arg(p + 1);
            for (const PageItem &item : document.pages[p].items) {
                const QRectF r = item.rect;
                const QString box =
                    QStringLiteral("svg:x=\"%1\" svg:y=\"%2\" svg:width=\"%3\" svg:height=\"%4\" draw:z-index=\"%5\"")
                        .arg(mm(r.x()), mm(r.y()), mm(r.width()), mm(r.height()))
                        .arg(z++);
                switch (item.kind) {
                case PageItem::Kind::Text:
                case PageItem::Kind::RichText: {
                    const QString frameStyle = newStyle(
                        QStringLiteral("graphic"),
                        QStringLiteral(
                            "<style:graphic-properties %1 fo:padding=\"%2\" fo:border-left=\"%3\" fo:border-top=\"%4\" "
                            "fo:border-right=\"%5\" fo:border-bottom=\"%6\" %7 draw:stroke=\"none\" draw:fill=\"%8\"/>")
                            .arg(anchorProps, mm(item.kind == PageItem::Kind::Text ? 0 : item.padding),
                                 border(item.frame, FrameLeft), border(item.frame, FrameTop),
                                 border(item.frame, FrameRight), border(item.frame, FrameBottom),
                                 item.fill.isValid()
                                     ? QStringLiteral("fo:background-color=\"%1\"").arg(item.fill.name())
                                     : QString(),
                                 item.fill.isValid() ? QStringLiteral("solid") : QStringLiteral("none")));
                    static const char *align[] = {"start", "center", "end", "justify"};
                    const QString paraStyle =
                        newStyle(QStringLiteral("paragraph"),
                                 QStringLiteral("<style:paragraph-properties fo:text-align=\"%1\" "
                                                "fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\" "
                                                "fo:margin-left=\"%2\" fo:margin-right=\"%2\"/>"
                                                "<style:text-properties fo:font-family=\"'%3'\" fo:font-size=\"%4pt\" "
                                                "fo:color=\"%5\"%6%7%8/>")
                                     .arg(QString::fromLatin1(align[int(item.hAlign)]),
                                          mm(item.kind == PageItem::Kind::Text ? item.padding : 0),
                                          esc(item.font.family), QString::number(item.font.size), item.color.name(),
                                          item.font.bold ? QStringLiteral(" fo:font-weight=\"bold\"") : QString(),
                                          item.font.italic ? QStringLiteral(" fo:font-style=\"italic\"") : QString(),
                                          item.font.underline ? QStringLiteral(" style:text-underline-style=\"solid\"")
                                                              : QString()));
                    QStringList lines;
                    if (item.kind == PageItem::Kind::Text)
                        for (const QString &l : printedLines(item))
                            lines << esc(l);
                    else {
                        for (const QString &l : richTextPlain(item.text).split(QLatin1Char('\n')))
                            lines << esc(l);
                    }
                    shapes +=
                        QStringLiteral(
                            "<draw:frame draw:style-name=\"%1\" %2 %3><draw:text-box><text:p text:style-name=\"%4\">")
                            .arg(frameStyle, anchor, box, paraStyle);
                    shapes += lines.join(QStringLiteral("<text:line-break/>"));
                    shapes += QStringLiteral("</text:p></draw:text-box></draw:frame>");
                    break;
                }
                case PageItem::Kind::Line: {
                    const QString st = newStyle(QStringLiteral("graphic"),
                                                QStringLiteral("<style:graphic-properties %1 draw:stroke=\"solid\" "
                                                               "svg:stroke-width=\"%2\" svg:stroke-color=\"%3\"/>")
                                                    .arg(anchorProps, mm(item.lineWidth), item.color.name()));
                    shapes += QStringLiteral("<draw:line draw:style-name=\"%1\" %2 svg:x1=\"%3\" svg:y1=\"%4\" "
                                             "svg:x2=\"%5\" svg:y2=\"%6\" draw:z-index=\"%7\"/>")
                                  .arg(st, anchor, mm(item.line.x1()), mm(item.line.y1()), mm(item.line.x2()),
                                       mm(item.line.y2()))
                                  .arg(z++);
                    break;
                }
                case PageItem::Kind::Rect:
                case PageItem::Kind::CheckBox: {
                    const QString st = newStyle(
                        QStringLiteral("graphic"),
                        QStringLiteral("<style:graphic-properties %1 draw:stroke=\"%2\" svg:stroke-width=\"%3\" "
                                       "svg:stroke-color=\"%4\" draw:fill=\"%5\"%6/>")
                            .arg(anchorProps, item.frame.sides ? QStringLiteral("solid") : QStringLiteral("none"),
                                 mm(item.frame.width), item.frame.color.name(),
                                 item.fill.isValid() ? QStringLiteral("solid") : QStringLiteral("none"),
                                 item.fill.isValid() ? QStringLiteral(" draw:fill-color=\"%1\"").arg(item.fill.name())
                                                     : QString()));
                    shapes += QStringLiteral("<draw:rect draw:style-name=\"%1\" %2 %3/>").arg(st, anchor, box);
                    if (item.kind == PageItem::Kind::CheckBox && item.checked) {
                        const QString ls = newStyle(QStringLiteral("graphic"),
                                                    QStringLiteral("<style:graphic-properties %1 draw:stroke=\"solid\" "
                                                                   "svg:stroke-width=\"%2\" svg:stroke-color=\"%3\"/>")
                                                        .arg(anchorProps, mm(item.lineWidth), item.color.name()));
                        const QRectF in = checkMarkRect(r);
                        for (const QLineF &l :
                             {QLineF(in.topLeft(), in.bottomRight()), QLineF(in.topRight(), in.bottomLeft())})
                            shapes += QStringLiteral("<draw:line draw:style-name=\"%1\" %2 svg:x1=\"%3\" svg:y1=\"%4\" "
                                                     "svg:x2=\"%5\" svg:y2=\"%6\"/>")
                                          .arg(ls, anchor, mm(l.x1()), mm(l.y1()), mm(l.x2()), mm(l.y2()));
                    }
                    break;
                }
                case PageItem::Kind::Image: {
                    if (item.image.isNull())
                        break;
                    pictures << pngData(item.image);
                    const QString st = newStyle(QStringLiteral("graphic"),
                                                QStringLiteral("<style:graphic-properties %1/>").arg(anchorProps));
                    shapes +=
                        QStringLiteral(
                            "<draw:frame draw:style-name=\"%1\" %2 %3><draw:image xlink:href=\"Pictures/image%4.png\" "
                            "xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame>")
                            .arg(st, anchor, box)
                            .arg(pictures.size());
                    break;
                }
                }
            }
        }

        const QString ns = QStringLiteral("xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                          "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                                          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                                          "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                                          "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
                                          "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
                                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.2\"");
        QString body;
        for (int p = 0; p < document.pages.size(); ++p)
            body += p == 0 ? QStringLiteral("<text:p/>") : QStringLiteral("<text:p text:style-name=\"PageBreak\"/>");
        const QString content =
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content %1><office:automatic-styles>"
                "<style:style style:name=\"PageBreak\" style:family=\"paragraph\"><style:paragraph-properties "
                "fo:break-before=\"page\"/></style:style>"
                "%2</office:automatic-styles><office:body><office:text>%3%4</office:text></office:body></"
                "office:document-content>")
                .arg(ns, styles, shapes, body);

        const RenderedPage first = document.pages.value(0);
        const QString stylesXml =
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles %1><office:automatic-styles>"
                "<style:page-layout style:name=\"pm1\"><style:page-layout-properties fo:page-width=\"%2\" "
                "fo:page-height=\"%3\" "
                "style:print-orientation=\"%4\" fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\" fo:margin-left=\"0mm\" "
                "fo:margin-right=\"0mm\"/>"
                "</style:page-layout></office:automatic-styles><office:master-styles>"
                "<style:master-page style:name=\"Standard\" "
                "style:page-layout-name=\"pm1\"/></office:master-styles></office:document-styles>")
                .arg(ns, mm(first.width), mm(first.height),
                     first.landscape() ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        const QString meta = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta "
                                            "%1><office:meta><dc:title>%2</dc:title>"
                                            "</office:meta></office:document-meta>")
                                 .arg(ns, esc(document.title));

        QString manifest =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                           "manifest:version=\"1.2\">"
                           "<manifest:file-entry manifest:full-path=\"/\" "
                           "manifest:media-type=\"application/vnd.oasis.opendocument.text\" manifest:version=\"1.2\"/>"
                           "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
                           "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
                           "<manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>");
        for (int i = 0; i < pictures.size(); ++i)
            manifest += QStringLiteral("<manifest:file-entry manifest:full-path=\"Pictures/image%1.png\" "
                                       "manifest:media-type=\"image/png\"/>")
                            .arg(i + 1);
        manifest += QStringLiteral("</manifest:manifest>");

        ZipWriter zip;
        zip.add(QStringLiteral("mimetype"), QByteArrayLiteral("application/vnd.oasis.opendocument.text"), true);
        zip.add(QStringLiteral("META-INF/manifest.xml"), manifest.toUtf8());
        zip.add(QStringLiteral("content.xml"), content.toUtf8());
        zip.add(QStringLiteral("styles.xml"), stylesXml.toUtf8());
        zip.add(QStringLiteral("meta.xml"), meta.toUtf8());
        for (int i = 0; i < pictures.size(); ++i)
            zip.add(QStringLiteral("Pictures/image%1.png").arg(i + 1), pictures[i], true);
        writeFileAtomically(path, zip.finish());
    }
};

} // namespace

const Exporter &odtExporter()
{
    static const OdtExporter e;
    return e;
}

} // namespace Ochronix::Druk
