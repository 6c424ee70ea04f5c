#include "builtinexporters.h"
#include "exporter.h"

#include <QXmlStreamWriter>

namespace Ochronix::Druk {

namespace {

QString mm(double v)
{
    return QString::number(v, 'f', 2);
}

/// The rendered pages as XML: every item with its position in millimetres and its text
/// (images as base64 PNG). The format is described in reports/FORMAT.md.
class XmlExporter : public Exporter
{
public:
    XmlExporter()
        : Exporter("xml", "Dokument XML", "xml")
    { }

    void write(const Document &document, const QString &path) const override
    {
        QByteArray out;
        QXmlStreamWriter xml(&out);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("ochronixDocument"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
        xml.writeAttribute(QStringLiteral("title"), document.title);
        xml.writeAttribute(QStringLiteral("pages"), QString::number(document.pages.size()));
        for (int i = 0; i < document.pages.size(); ++i) {
            const RenderedPage &page = document.pages[i];
            xml.writeStartElement(QStringLiteral("page"));
            xml.writeAttribute(QStringLiteral("number"), QString::number(i + 1));
            xml.writeAttribute(QStringLiteral("width"), mm(page.width));
            xml.writeAttribute(QStringLiteral("height"), mm(page.height));
            for (const PageItem &item : page.items)
                writeItem(xml, item);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        writeFileAtomically(path, out);
    }

private:
    static void box(QXmlStreamWriter &xml, const QRectF &r)
    {
        xml.writeAttribute(QStringLiteral("x"), mm(r.x()));
        xml.writeAttribute(QStringLiteral("y"), mm(r.y()));
        xml.writeAttribute(QStringLiteral("width"), mm(r.width()));
        xml.writeAttribute(QStringLiteral("height"), mm(r.height()));
    }

    static void writeItem(QXmlStreamWriter &xml, const PageItem &item)
    {
        switch (item.kind) {
        case PageItem::Kind::Text: {
            xml.writeStartElement(QStringLiteral("text"));
            box(xml, item.rect);
            xml.writeAttribute(QStringLiteral("font"), item.font.family);
            xml.writeAttribute(QStringLiteral("size"), QString::number(item.font.size));
            if (item.font.bold)
                xml.writeAttribute(QStringLiteral("bold"), QStringLiteral("true"));
            if (item.font.italic)
                xml.writeAttribute(QStringLiteral("italic"), QStringLiteral("true"));
            if (!item.boxes.isEmpty())
                xml.writeAttribute(QStringLiteral("boxes"), QString::number(item.boxes.size()));
            xml.writeCharacters(printedLines(item).join(QLatin1Char('\n')));
            xml.writeEndElement();
            break;
        }
        case PageItem::Kind::Line:
            xml.writeEmptyElement(QStringLiteral("line"));
            xml.writeAttribute(QStringLiteral("x1"), mm(item.line.x1()));
            xml.writeAttribute(QStringLiteral("y1"), mm(item.line.y1()));
            xml.writeAttribute(QStringLiteral("x2"), mm(item.line.x2()));
            xml.writeAttribute(QStringLiteral("y2"), mm(item.line.y2()));
            xml.writeAttribute(QStringLiteral("width"), mm(item.lineWidth));
            break;
        case PageItem::Kind::Rect:
            xml.writeEmptyElement(QStringLiteral("rect"));
            box(xml, item.rect);
            break;
        case PageItem::Kind::CheckBox:
            xml.writeEmptyElement(QStringLiteral("check"));
            box(xml, item.rect);
            xml.writeAttribute(QStringLiteral("checked"),
                               item.checked ? QStringLiteral("true") : QStringLiteral("false"));
            break;
        case PageItem::Kind::Image: {
            xml.writeStartElement(QStringLiteral("image"));
            box(xml, item.rect);
            if (!item.image.isNull()) {
                const QByteArray png = pngData(item.image);
                xml.writeCharacters(QString::fromLatin1(png.toBase64()));
            }
            xml.writeEndElement();
            break;
        }
        case PageItem::Kind::RichText:
            xml.writeStartElement(QStringLiteral("richText"));
            box(xml, item.rect);
            xml.writeCharacters(item.text);
            xml.writeEndElement();
            break;
        }
    }
};

} // namespace

const Exporter &xmlExporter()
{
    static const XmlExporter e;
    return e;
}

} // namespace Ochronix::Druk
