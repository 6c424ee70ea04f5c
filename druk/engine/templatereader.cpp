#include "templatereader.h"
#include "reporterror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Ochronix::Druk {

namespace {

const QString RootElement = QStringLiteral("ochronixReport");

// --- reading -----------------------------------------------------------------------

class Reader
{
public:
    Reader(QIODevice &device, const QString &source)
        : m_xml(&device)
        , m_source(source)
    { }

    ReportTemplate readAll()
    {
        ReportTemplate report;
        readRoot(report);
        while (nextChild()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("variables"))
                report.variables = readVariableList();
            else if (name == QLatin1String("options")) {
                report.showPrintDialog = boolAttr(QStringLiteral("showPrintDialog"), true);
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("datasets"))
                readDatasets(report);
            else if (name == QLatin1String("page"))
                report.pages << readPage();
            else
                unknownElement();
        }
        finish();
        return report;
    }

    QList<Variable> readHeader()
    {
        ReportTemplate report;
        readRoot(report);
        // The variables are the first child; anything else first means there are none.
        if (nextChild() && m_xml.name() == QLatin1String("variables"))
            return readVariableList();
        finish();
        return {};
    }

private:
    [[noreturn]] void fail(const QString &what)
    {
        throw ReportError(QStringLiteral("Błąd w szablonie wydruku „%1” (wiersz %2): %3")
                              .arg(m_source)
                              .arg(m_xml.lineNumber())
                              .arg(what));
    }

    void finish()
    {
        if (m_xml.hasError())
            fail(m_xml.errorString());
    }

    void readRoot(ReportTemplate &report)
    {
        if (!m_xml.readNextStartElement()) {
            finish();
            fail(QStringLiteral("plik jest pusty albo nie jest szablonem wydruku"));
        }
        if (m_xml.name() != RootElement)
            fail(QStringLiteral("plik nie jest szablonem wydruku programu (brak elementu %1)").arg(RootElement));
        bool ok = false;
        report.version = m_xml.attributes().value(QLatin1String("version")).toInt(&ok);
        if (!ok || report.version < 1)
            fail(QStringLiteral("brak albo błędny numer wersji formatu"));
        if (report.version > ReportTemplate::FormatVersion)
            fail(QStringLiteral("szablon zapisano w nowszej wersji formatu (%1) niż obsługiwana przez program (%2)")
                     .arg(report.version)
                     .arg(ReportTemplate::FormatVersion));
    }

    bool nextChild()
    {
        const bool found = m_xml.readNextStartElement();
        if (!found)
            finish();
        return found;
    }

    [[noreturn]] void unknownElement() { fail(QStringLiteral("nieznany element <%1>").arg(m_xml.name().toString())); }

    QString attr(const QString &name, const QString &def = {}) const
    {
        const QXmlStreamAttributes a = m_xml.attributes();
        return a.hasAttribute(name) ? a.value(name).toString() : def;
    }

    QString requiredAttr(const QString &name)
    {
        if (!m_xml.attributes().hasAttribute(name))
            fail(QStringLiteral("element <%1> nie ma atrybutu „%2”").arg(m_xml.name().toString(), name));
        return attr(name);
    }

    double numberAttr(const QString &name, double def)
    {
        const QString text = attr(name);
        if (text.isEmpty())
            return def;
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("atrybut „%1” ma wartość „%2”, a powinien liczbę").arg(name, text));
        return v;
    }

    bool boolAttr(const QString &name, bool def)
    {
        const QString text = attr(name);
        if (text.isEmpty())
            return def;
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
        fail(QStringLiteral("atrybut „%1” ma wartość „%2”, a powinien true albo false").arg(name, text));
    }

    QColor colorAttr(const QString &name, const QColor &def)
    {
        const QString text = attr(name);
        if (text.isEmpty())
            return def;
        const QColor c = QColor::fromString(text);
        if (!c.isValid())
            fail(QStringLiteral("atrybut „%1” ma błędny kolor „%2”").arg(name, text));
        return c;
    }

    QList<Variable> readVariableList()
    {
        QList<Variable> list;
        while (nextChild()) {
            if (m_xml.name() != QLatin1String("variable"))
                unknownElement();
            list << Variable{requiredAttr(QStringLiteral("name")), attr(QStringLiteral("value"))};
            m_xml.skipCurrentElement();
        }
        return list;
    }

    void readDatasets(ReportTemplate &report)
    {
        while (nextChild()) {
            if (m_xml.name() != QLatin1String("dataset"))
                unknownElement();
            DatasetDef d;
            d.name = requiredAttr(QStringLiteral("name"));
            d.sqlVariable = attr(QStringLiteral("sqlVariable"));
            while (nextChild()) {
                if (m_xml.name() == QLatin1String("sql"))
                    d.sql = m_xml.readElementText().trimmed();
                else if (m_xml.name() == QLatin1String("param")) {
                    d.params << DatasetParam{requiredAttr(QStringLiteral("name")),
                                             requiredAttr(QStringLiteral("value"))};
                    m_xml.skipCurrentElement();
                } else
                    unknownElement();
            }
            report.datasets << d;
        }
    }

    PageDef readPage()
    {
        PageDef page;
        page.name = attr(QStringLiteral("name"));
        page.width = numberAttr(QStringLiteral("width"), 210);
        page.height = numberAttr(QStringLiteral("height"), 297);
        if (attr(QStringLiteral("orientation")) == QLatin1String("landscape") && page.width < page.height)
            std::swap(page.width, page.height);
        page.marginLeft = numberAttr(QStringLiteral("marginLeft"), 10);
        page.marginTop = numberAttr(QStringLiteral("marginTop"), 10);
        page.marginRight = numberAttr(QStringLiteral("marginRight"), 10);
        page.marginBottom = numberAttr(QStringLiteral("marginBottom"), 10);
        if (page.width <= page.marginLeft + page.marginRight || page.height <= page.marginTop + page.marginBottom)
            fail(QStringLiteral("marginesy strony są większe niż strona"));
        while (nextChild()) {
            if (m_xml.name() != QLatin1String("band"))
                unknownElement();
            page.bands << readBand();
        }
        return page;
    }

    Band readBand()
    {
        Band band;
        const QString type = requiredAttr(QStringLiteral("type"));
        if (!bandTypeFromName(type, &band.type))
            fail(QStringLiteral("nieznany rodzaj pasma „%1”").arg(type));
        band.name = attr(QStringLiteral("name"));
        band.height = numberAttr(QStringLiteral("height"), 0);
        band.canGrow = boolAttr(QStringLiteral("canGrow"), true);
        band.canShrink = boolAttr(QStringLiteral("canShrink"), false);
        band.startNewPage = boolAttr(QStringLiteral("startNewPage"), false);
        band.repeatOnEveryPage = boolAttr(QStringLiteral("repeatOnEveryPage"), false);
        band.keepTogether = boolAttr(QStringLiteral("keepTogether"), false);
        band.visibleIf = attr(QStringLiteral("visibleIf"));
        band.dataset = attr(QStringLiteral("dataset"));
        band.condition = attr(QStringLiteral("condition"));
        if (band.type == BandType::GroupHeader && band.condition.isEmpty())
            fail(QStringLiteral("pasmo nagłówka grupy nie ma warunku (atrybut „condition”)"));
        while (nextChild()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("band")) {
                if (!band.isData())
                    fail(QStringLiteral("pasma podrzędne może mieć tylko pasmo danych"));
                band.children << readBand();
            } else
                band.objects << readObject();
        }
        return band;
    }

    ReportObject readObject()
    {
        ReportObject o;
        const auto name = m_xml.name();
        if (name == QLatin1String("text"))
            o.kind = ReportObject::Kind::Text;
        else if (name == QLatin1String("line"))
            o.kind = ReportObject::Kind::Line;
        else if (name == QLatin1String("rect"))
            o.kind = ReportObject::Kind::Rect;
        else if (name == QLatin1String("check"))
            o.kind = ReportObject::Kind::CheckBox;
        else if (name == QLatin1String("image"))
            o.kind = ReportObject::Kind::Image;
        else if (name == QLatin1String("richText"))
            o.kind = ReportObject::Kind::RichText;
        else
            unknownElement();

        o.name = attr(QStringLiteral("name"));
        o.visibleIf = attr(QStringLiteral("visibleIf"));
        o.color = colorAttr(QStringLiteral("color"), Qt::black);
        o.fill = colorAttr(QStringLiteral("fill"), QColor());
        o.shift = boolAttr(QStringLiteral("shift"), true);
        o.stretchToBand = boolAttr(QStringLiteral("stretchToBand"), false);
        if (o.kind == ReportObject::Kind::Line) {
            o.rect = QRectF(QPointF(numberAttr(QStringLiteral("x1"), 0), numberAttr(QStringLiteral("y1"), 0)),
                            QPointF(numberAttr(QStringLiteral("x2"), 0), numberAttr(QStringLiteral("y2"), 0)));
            o.lineWidth = numberAttr(QStringLiteral("width"), 0.2);
            m_xml.skipCurrentElement();
            return o;
        }
        o.rect = QRectF(numberAttr(QStringLiteral("x"), 0), numberAttr(QStringLiteral("y"), 0),
                        numberAttr(QStringLiteral("width"), 0), numberAttr(QStringLiteral("height"), 0));
        readFrame(o.frame);
        o.canGrow = boolAttr(QStringLiteral("canGrow"), false);
        switch (o.kind) {
        case ReportObject::Kind::Text:
            readFont(o.font);
            readAlign(o);
            o.wordWrap = boolAttr(QStringLiteral("wrap"), true);
            o.padding = numberAttr(QStringLiteral("padding"), 0.5);
            o.text = m_xml.readElementText();
            return o;
        case ReportObject::Kind::Rect:
            break;
        case ReportObject::Kind::CheckBox:
            o.value = requiredAttr(QStringLiteral("value"));
            o.cross = attr(QStringLiteral("style"), QStringLiteral("cross")) != QLatin1String("tick");
            o.lineWidth = numberAttr(QStringLiteral("lineWidth"), 0.3);
            break;
        case ReportObject::Kind::Image:
            o.file = attr(QStringLiteral("file"));
            o.value = attr(QStringLiteral("value"));
            if (o.file.isEmpty() == o.value.isEmpty())
                fail(QStringLiteral("obraz musi mieć albo plik („file”), albo wyrażenie („value”)"));
            o.keepAspect = boolAttr(QStringLiteral("keepAspect"), true);
            break;
        case ReportObject::Kind::RichText:
            readFont(o.font);
            o.value = requiredAttr(QStringLiteral("value"));
            o.padding = numberAttr(QStringLiteral("padding"), 0.5);
            break;
        case ReportObject::Kind::Line:
            break;
        }
        m_xml.skipCurrentElement();
        return o;
    }

    void readFont(FontDef &f)
    {
        f.family = attr(QStringLiteral("font"), f.family);
        f.size = numberAttr(QStringLiteral("size"), f.size);
        if (f.size <= 0)
            fail(QStringLiteral("rozmiar czcionki musi być dodatni"));
        f.bold = boolAttr(QStringLiteral("bold"), false);
        f.italic = boolAttr(QStringLiteral("italic"), false);
        f.underline = boolAttr(QStringLiteral("underline"), false);
    }

    void readAlign(ReportObject &o)
    {
        const QString h = attr(QStringLiteral("align"), QStringLiteral("left"));
        if (h == QLatin1String("left"))
            o.hAlign = HAlign::Left;
        else if (h == QLatin1String("center"))
            o.hAlign = HAlign::Center;
        else if (h == QLatin1String("right"))
            o.hAlign = HAlign::Right;
        else if (h == QLatin1String("justify"))
            o.hAlign = HAlign::Justify;
        else
            fail(QStringLiteral("nieznane wyrównanie „%1”").arg(h));
        const QString v = attr(QStringLiteral("valign"), QStringLiteral("top"));
        if (v == QLatin1String("top"))
            o.vAlign = VAlign::Top;
        else if (v == QLatin1String("center"))
            o.vAlign = VAlign::Center;
        else if (v == QLatin1String("bottom"))
            o.vAlign = VAlign::Bottom;
        else
            fail(QStringLiteral("nieznane wyrównanie pionowe „%1”").arg(v));
    }

    void readFrame(FrameDef &f)
    {
        const QString sides = attr(QStringLiteral("frame"));
        for (const QString &s : sides.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (s == QLatin1String("all"))
                f.sides |= FrameAll;
            else if (s == QLatin1String("left"))
                f.sides |= FrameLeft;
            else if (s == QLatin1String("top"))
                f.sides |= FrameTop;
            else if (s == QLatin1String("right"))
                f.sides |= FrameRight;
            else if (s == QLatin1String("bottom"))
                f.sides |= FrameBottom;
            else if (s != QLatin1String("none"))
                fail(QStringLiteral("nieznana krawędź ramki „%1”").arg(s));
        }
        f.width = numberAttr(QStringLiteral("frameWidth"), f.width);
        f.color = colorAttr(QStringLiteral("frameColor"), f.color);
    }

    QXmlStreamReader m_xml;
    QString m_source;
};

// --- writing -----------------------------------------------------------------------

QString num(double v)
{
    return QString::number(v, 'g', 10);
}

class Writer
{
public:
    explicit Writer(QByteArray *out)
        : m_xml(out)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    void write(const ReportTemplate &report)
    {
        const ReportTemplate defaults;
        m_xml.writeStartDocument();
        m_xml.writeStartElement(RootElement);
        m_xml.writeAttribute(QStringLiteral("version"), QString::number(ReportTemplate::FormatVersion));
        m_xml.writeStartElement(QStringLiteral("variables"));
        for (const Variable &v : report.variables) {
            m_xml.writeEmptyElement(QStringLiteral("variable"));
            m_xml.writeAttribute(QStringLiteral("name"), v.name);
            m_xml.writeAttribute(QStringLiteral("value"), v.expression);
        }
        m_xml.writeEndElement();
        if (report.showPrintDialog != defaults.showPrintDialog) {
            m_xml.writeEmptyElement(QStringLiteral("options"));
            m_xml.writeAttribute(QStringLiteral("showPrintDialog"), boolText(report.showPrintDialog));
        }
        if (!report.datasets.isEmpty()) {
            m_xml.writeStartElement(QStringLiteral("datasets"));
            for (const DatasetDef &d : report.datasets) {
                m_xml.writeStartElement(QStringLiteral("dataset"));
                m_xml.writeAttribute(QStringLiteral("name"), d.name);
                optional(QStringLiteral("sqlVariable"), d.sqlVariable);
                m_xml.writeTextElement(QStringLiteral("sql"), d.sql);
                for (const DatasetParam &p : d.params) {
                    m_xml.writeEmptyElement(QStringLiteral("param"));
                    m_xml.writeAttribute(QStringLiteral("name"), p.name);
                    m_xml.writeAttribute(QStringLiteral("value"), p.expression);
                }
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        for (const PageDef &page : report.pages) {
            m_xml.writeStartElement(QStringLiteral("page"));
            optional(QStringLiteral("name"), page.name);
            m_xml.writeAttribute(QStringLiteral("width"), num(page.width));
            m_xml.writeAttribute(QStringLiteral("height"), num(page.height));
            m_xml.writeAttribute(QStringLiteral("marginLeft"), num(page.marginLeft));
            m_xml.writeAttribute(QStringLiteral("marginTop"), num(page.marginTop));
            m_xml.writeAttribute(QStringLiteral("marginRight"), num(page.marginRight));
            m_xml.writeAttribute(QStringLiteral("marginBottom"), num(page.marginBottom));
            for (const Band &band : page.bands)
                writeBand(band);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    static QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

    void optional(const QString &name, const QString &value)
    {
        if (!value.isEmpty())
            m_xml.writeAttribute(name, value);
    }
    void optionalBool(const QString &name, bool value, bool def)
    {
        if (value != def)
            m_xml.writeAttribute(name, boolText(value));
    }
    void optionalNumber(const QString &name, double value, double def)
    {
        if (value != def)
            m_xml.writeAttribute(name, num(value));
    }
    void optionalColor(const QString &name, const QColor &value, const QColor &def)
    {
        if (value != def && value.isValid())
            m_xml.writeAttribute(name, value.name());
    }

    void writeBand(const Band &band)
    {
        const Band d;
        m_xml.writeStartElement(QStringLiteral("band"));
        m_xml.writeAttribute(QStringLiteral("type"), bandTypeName(band.type));
        optional(QStringLiteral("name"), band.name);
        m_xml.writeAttribute(QStringLiteral("height"), num(band.height));
        optionalBool(QStringLiteral("canGrow"), band.canGrow, d.canGrow);
        optionalBool(QStringLiteral("canShrink"), band.canShrink, d.canShrink);
        optionalBool(QStringLiteral("startNewPage"), band.startNewPage, d.startNewPage);
        optionalBool(QStringLiteral("repeatOnEveryPage"), band.repeatOnEveryPage, d.repeatOnEveryPage);
        optionalBool(QStringLiteral("keepTogether"), band.keepTogether, d.keepTogether);
        optional(QStringLiteral("visibleIf"), band.visibleIf);
        optional(QStringLiteral("dataset"), band.dataset);
        optional(QStringLiteral("condition"), band.condition);
        for (const Band &child : band.children)
            writeBand(child);
        for (const ReportObject &o : band.objects)
            writeObject(o);
        m_xml.writeEndElement();
    }

    void writeObject(const ReportObject &o)
    {
        const ReportObject d;
        static const char *names[] = {"text", "line", "rect", "check", "image", "richText"};
        const QString element = QString::fromLatin1(names[int(o.kind)]);
        m_xml.writeStartElement(element);
        optional(QStringLiteral("name"), o.name);
        if (o.kind == ReportObject::Kind::Line) {
            m_xml.writeAttribute(QStringLiteral("x1"), num(o.rect.left()));
            m_xml.writeAttribute(QStringLiteral("y1"), num(o.rect.top()));
            m_xml.writeAttribute(QStringLiteral("x2"), num(o.rect.right()));
            m_xml.writeAttribute(QStringLiteral("y2"), num(o.rect.bottom()));
            optionalNumber(QStringLiteral("width"), o.lineWidth, d.lineWidth);
        } else {
            m_xml.writeAttribute(QStringLiteral("x"), num(o.rect.x()));
            m_xml.writeAttribute(QStringLiteral("y"), num(o.rect.y()));
            m_xml.writeAttribute(QStringLiteral("width"), num(o.rect.width()));
            m_xml.writeAttribute(QStringLiteral("height"), num(o.rect.height()));
        }
        optional(QStringLiteral("visibleIf"), o.visibleIf);
        optionalColor(QStringLiteral("color"), o.color, d.color);
        optionalColor(QStringLiteral("fill"), o.fill, d.fill);
        optionalBool(QStringLiteral("shift"), o.shift, d.shift);
        optionalBool(QStringLiteral("stretchToBand"), o.stretchToBand, d.stretchToBand);
        if (o.kind != ReportObject::Kind::Line) {
            writeFrame(o.frame);
            optionalBool(QStringLiteral("canGrow"), o.canGrow, false);
        }
        switch (o.kind) {
        case ReportObject::Kind::Text:
            writeFont(o.font);
            writeAlign(o);
            optionalBool(QStringLiteral("wrap"), o.wordWrap, true);
            optionalNumber(QStringLiteral("padding"), o.padding, 0.5);
            m_xml.writeCharacters(o.text);
            break;
        case ReportObject::Kind::CheckBox:
            m_xml.writeAttribute(QStringLiteral("value"), o.value);
            if (!o.cross)
                m_xml.writeAttribute(QStringLiteral("style"), QStringLiteral("tick"));
            optionalNumber(QStringLiteral("lineWidth"), o.lineWidth, 0.3);
            break;
        case ReportObject::Kind::Image:
            optional(QStringLiteral("file"), o.file);
            optional(QStringLiteral("value"), o.value);
            optionalBool(QStringLiteral("keepAspect"), o.keepAspect, true);
            break;
        case ReportObject::Kind::RichText:
            writeFont(o.font);
            m_xml.writeAttribute(QStringLiteral("value"), o.value);
            optionalNumber(QStringLiteral("padding"), o.padding, 0.5);
            break;
        case ReportObject::Kind::Line:
        case ReportObject::Kind::Rect:
            break;
        }
        m_xml.writeEndElement();
    }

    void writeFont(const FontDef &f)
    {
        const FontDef d;
        if (f.family != d.family)
            m_xml.writeAttribute(QStringLiteral("font"), f.family);
        optionalNumber(QStringLiteral("size"), f.size, d.size);
        optionalBool(QStringLiteral("bold"), f.bold, false);
        optionalBool(QStringLiteral("italic"), f.italic, false);
        optionalBool(QStringLiteral("underline"), f.underline, false);
    }

    void writeAlign(const ReportObject &o)
    {
        static const char *h[] = {"left", "center", "right", "justify"};
        static const char *v[] = {"top", "center", "bottom"};
        if (o.hAlign != HAlign::Left)
            m_xml.writeAttribute(QStringLiteral("align"), QString::fromLatin1(h[int(o.hAlign)]));
        if (o.vAlign != VAlign::Top)
            m_xml.writeAttribute(QStringLiteral("valign"), QString::fromLatin1(v[int(o.vAlign)]));
    }

    void writeFrame(const FrameDef &f)
    {
        const FrameDef d;
        if (f.sides == FrameAll)
            m_xml.writeAttribute(QStringLiteral("frame"), QStringLiteral("all"));
        else if (f.sides != FrameNone) {
            QStringList sides;
            if (f.sides & FrameLeft)
                sides << QStringLiteral("left");
            if (f.sides & FrameTop)
                sides << QStringLiteral("top");
            if (f.sides & FrameRight)
                sides << QStringLiteral("right");
            if (f.sides & FrameBottom)
                sides << QStringLiteral("bottom");
            m_xml.writeAttribute(QStringLiteral("frame"), sides.join(QLatin1Char(' ')));
        }
        optionalNumber(QStringLiteral("frameWidth"), f.width, d.width);
        optionalColor(QStringLiteral("frameColor"), f.color, d.color);
    }

    QXmlStreamWriter m_xml;
};

} // namespace

ReportTemplate TemplateReader::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Nie można otworzyć szablonu wydruku „%1”: %2")
                              .arg(QFileInfo(path).fileName(), file.errorString()));
    return read(file, QFileInfo(path).fileName());
}

ReportTemplate TemplateReader::read(QIODevice &device, const QString &sourceName)
{
    return Reader(device, sourceName).readAll();
}

QList<Variable> TemplateReader::readVariables(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Nie można otworzyć szablonu wydruku „%1”: %2")
                              .arg(QFileInfo(path).fileName(), file.errorString()));
    return Reader(file, QFileInfo(path).fileName()).readHeader();
}

QByteArray TemplateWriter::write(const ReportTemplate &report)
{
    QByteArray out;
    Writer(&out).write(report);
    return out;
}

void TemplateWriter::writeFile(const ReportTemplate &report, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(write(report)) < 0 || !file.commit())
        throw ReportError(QStringLiteral("Nie można zapisać szablonu wydruku „%1”: %2").arg(path, file.errorString()));
}

} // namespace Ochronix::Druk
