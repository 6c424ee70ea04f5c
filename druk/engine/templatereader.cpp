#include "templatereader.h"
#include "reporterror.h"
#include "xmlsource.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <QScopeGuard>

#include <cmath>

namespace Ochronix::Druk {

namespace {

const QString RootElement = QStringLiteral("ochronixReport");

// The one spelling of each kind of value; the reader notes it for every attribute it reads, so
// that the writer recognises unchanged values however the file spelled them.

QString num(double v)
{
    return QString::number(v, 'g', 10);
}

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

QString colorText(const QColor &c)
{
    if (!c.isValid())
        return {};
    return c.alpha() == 255 ? c.name() : c.name(QColor::HexArgb);
}

QString frameText(int sides)
{
    if (sides == FrameNone)
        return QStringLiteral("none");
    if (sides == FrameAll)
        return QStringLiteral("all");
    QStringList list;
    if (sides & FrameLeft)
        list << QStringLiteral("left");
    if (sides & FrameTop)
        list << QStringLiteral("top");
    if (sides & FrameRight)
        list << QStringLiteral("right");
    if (sides & FrameBottom)
        list << QStringLiteral("bottom");
    return list.join(QLatin1Char(' '));
}

constexpr const char *HAlignNames[] = {"left", "center", "right", "justify"};
constexpr const char *VAlignNames[] = {"top", "center", "bottom"};
constexpr const char *ObjectElements[] = {"text", "line", "rect", "check", "image", "richText", "boxes", "subreport"};

// --- reading -----------------------------------------------------------------------

class Reader
{
public:
    explicit Reader(const QString &source)
        : m_source(source)
    { }

    ReportTemplate readAll(const QByteArray &bytes)
    {
        auto doc = std::make_shared<XmlDocument>(parse(bytes, false));
        ReportTemplate report;
        report.source = doc;
        XmlElement &root = *doc->root;
        readRoot(root, report);
        bool first = true;
        forEachChild(root, [&](XmlElement &e) {
            if (e.name == QLatin1String("variables")) {
                if (!first)
                    fail(e, QStringLiteral("element <variables> musi stać na początku szablonu"));
                report.variablesSource.element = shared(root, e);
                report.variables = readVariableList(e);
            } else if (e.name == QLatin1String("options")) {
                if (report.optionsSource.element)
                    fail(e, QStringLiteral("element <options> powtórzony"));
                report.optionsSource.element = shared(root, e);
                Attributes a(*this, e);
                report.showPrintDialog = a.flag(QStringLiteral("showPrintDialog"), true);
                a.finish();
                noChildren(e);
            } else if (e.name == QLatin1String("datasets")) {
                if (report.datasetsSource.element)
                    fail(e, QStringLiteral("element <datasets> powtórzony"));
                report.datasetsSource.element = shared(root, e);
                readDatasets(e, report);
            } else if (e.name == QLatin1String("page"))
                report.pages << readPage(root, e);
            else
                unknownElement(e);
            first = false;
        });
        validate(report);
        return report;
    }

    QList<Variable> readHeader(const QByteArray &bytes)
    {
        XmlDocument doc = parse(bytes, true);
        ReportTemplate report;
        readRoot(*doc.root, report);
        // The variables are the first child; anything else first means there are none.
        for (const XmlPiece &p : std::as_const(doc.root->content))
            if (p.kind == XmlPiece::Kind::Element)
                return p.element->name == QLatin1String("variables") ? readVariableList(*p.element) : QList<Variable>();
        return {};
    }

private:
    /// Reads the attributes of one element: each read attribute is marked, the others are
    /// refused by finish() as unknown.
    class Attributes
    {
    public:
        Attributes(Reader &reader, XmlElement &element)
            : m_reader(reader)
            , m_e(element)
        { }

        bool has(const QString &name) const { return m_e.attribute(name); }

        QString text(const QString &name, const QString &def = {})
        {
            XmlAttribute *a = take(name);
            if (!a)
                return def;
            a->canonical = a->value;
            return a->value;
        }

        QString required(const QString &name)
        {
            if (!has(name))
                m_reader.fail(m_e, QStringLiteral("element <%1> nie ma atrybutu „%2”").arg(m_e.name, name));
            return text(name);
        }

        double number(const QString &name, double def)
        {
            XmlAttribute *a = take(name);
            if (!a)
                return def;
            bool ok = false;
            const double v = a->value.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(v))
                m_reader.fail(m_e,
                              QStringLiteral("atrybut „%1” ma wartość „%2”, a powinien liczbę").arg(name, a->value));
            // Sizes and places in millimetres (and font sizes in points): far beyond any paper, a
            // number is a fault that would make pages and exports of absurd size.
            constexpr double MaxNumber = 5000;
            if (std::abs(v) > MaxNumber)
                m_reader.fail(m_e,
                              QStringLiteral("atrybut „%1” ma wartość %2 spoza dopuszczalnego zakresu (od %3 do %4)")
                                  .arg(name, a->value)
                                  .arg(-MaxNumber)
                                  .arg(MaxNumber));
            a->canonical = num(v);
            return v;
        }

        int integer(const QString &name, int def)
        {
            XmlAttribute *a = take(name);
            if (!a)
                return def;
            bool ok = false;
            const int v = a->value.trimmed().toInt(&ok);
            if (!ok)
                m_reader.fail(
                    m_e,
                    QStringLiteral("atrybut „%1” ma wartość „%2”, a powinien liczbę całkowitą").arg(name, a->value));
            a->canonical = QString::number(v);
            return v;
        }

        bool flag(const QString &name, bool def)
        {
            XmlAttribute *a = take(name);
            if (!a)
                return def;
            const QString v = a->value.trimmed();
            bool result = false;
            if (v == QLatin1String("true") || v == QLatin1String("1"))
                result = true;
            else if (v != QLatin1String("false") && v != QLatin1String("0"))
                m_reader.fail(
                    m_e,
                    QStringLiteral("atrybut „%1” ma wartość „%2”, a powinien true albo false").arg(name, a->value));
            a->canonical = boolText(result);
            return result;
        }

        QColor color(const QString &name, const QColor &def)
        {
            XmlAttribute *a = take(name);
            if (!a)
                return def;
            const QColor c = QColor::fromString(a->value.trimmed());
            if (!c.isValid())
                m_reader.fail(m_e, QStringLiteral("atrybut „%1” ma błędny kolor „%2”").arg(name, a->value));
            a->canonical = colorText(c);
            return c;
        }

        /// One of the names (their index); `def` when the attribute is missing.
        template<size_t N>
        int choice(const QString &name, const char *const (&names)[N], int def, const QString &what)
        {
            XmlAttribute *a = take(name);
            if (!a)
                return def;
            for (size_t i = 0; i < N; ++i)
                if (a->value == QLatin1String(names[i])) {
                    a->canonical = a->value;
                    return int(i);
                }
            m_reader.fail(m_e, QStringLiteral("nieznane %1 „%2”").arg(what, a->value));
        }

        int frame(const QString &name)
        {
            XmlAttribute *a = take(name);
            if (!a)
                return FrameNone;
            int sides = FrameNone;
            for (const QString &s : a->value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (s == QLatin1String("all"))
                    sides |= FrameAll;
                else if (s == QLatin1String("left"))
                    sides |= FrameLeft;
                else if (s == QLatin1String("top"))
                    sides |= FrameTop;
                else if (s == QLatin1String("right"))
                    sides |= FrameRight;
                else if (s == QLatin1String("bottom"))
                    sides |= FrameBottom;
                else if (s != QLatin1String("none"))
                    m_reader.fail(m_e, QStringLiteral("nieznana krawędź ramki „%1”").arg(s));
            }
            a->canonical = frameText(sides);
            return sides;
        }

        /// Notes how the writer spells an attribute whose value the reader changed (a page
        /// turned to landscape).
        void setCanonical(const QString &name, const QString &canonical)
        {
            for (XmlAttribute &a : m_e.attributes)
                if (a.name == name)
                    a.canonical = canonical;
        }

        /// Refuses attributes that were not read.
        void finish()
        {
            for (const XmlAttribute &a : std::as_const(m_e.attributes))
                if (!a.used)
                    m_reader.fail(m_e, QStringLiteral("nieznany atrybut „%1” elementu <%2>").arg(a.name, m_e.name));
        }

    private:
        XmlAttribute *take(const QString &name)
        {
            for (XmlAttribute &a : m_e.attributes)
                if (a.name == name) {
                    a.used = true;
                    return &a;
                }
            return nullptr;
        }

        Reader &m_reader;
        XmlElement &m_e;
    };

    [[noreturn]] void fail(int line, const QString &what) const
    {
        throw ReportError(
            QStringLiteral("Błąd w szablonie wydruku „%1” (wiersz %2): %3").arg(m_source).arg(line).arg(what));
    }
    [[noreturn]] void fail(const XmlElement &e, const QString &what) const { fail(e.line, what); }
    [[noreturn]] void unknownElement(const XmlElement &e) const
    {
        fail(e, QStringLiteral("nieznany element <%1>").arg(e.name));
    }

    XmlDocument parse(const QByteArray &bytes, bool headOnly) const
    {
        try {
            return parseXml(bytes, headOnly);
        } catch (const XmlSyntaxError &e) {
            fail(e.line, e.message);
        }
    }

    /// The shared pointer of a child element (the model keeps it as its source).
    static std::shared_ptr<const XmlElement> shared(const XmlElement &parent, const XmlElement &child)
    {
        for (const XmlPiece &p : parent.content)
            if (p.element.get() == &child)
                return p.element;
        return {};
    }

    /// Calls `f` for each child element; text other than white space is refused.
    template<class F>
    void forEachChild(XmlElement &e, F &&f)
    {
        for (const XmlPiece &p : std::as_const(e.content)) {
            if (p.kind == XmlPiece::Kind::Element)
                f(*p.element);
            else if ((p.kind == XmlPiece::Kind::Text || p.kind == XmlPiece::Kind::CData) && !p.text.trimmed().isEmpty())
                fail(e,
                     QStringLiteral("element <%1> nie może zawierać tekstu („%2”)")
                         .arg(e.name, p.text.trimmed().left(30)));
        }
    }

    void noChildren(XmlElement &e)
    {
        forEachChild(e, [this](XmlElement &child) { unknownElement(child); });
    }

    /// The characters of an element that holds only text.
    QString textContent(XmlElement &e)
    {
        QString text;
        for (const XmlPiece &p : std::as_const(e.content)) {
            if (p.kind == XmlPiece::Kind::Element)
                unknownElement(*p.element);
            if (p.kind == XmlPiece::Kind::Text || p.kind == XmlPiece::Kind::CData)
                text += p.text;
        }
        return text;
    }

    void readRoot(XmlElement &root, ReportTemplate &report)
    {
        if (root.name != RootElement)
            fail(root, QStringLiteral("plik nie jest szablonem wydruku programu (brak elementu %1)").arg(RootElement));
        Attributes a(*this, root);
        if (!a.has(QStringLiteral("version")))
            fail(root, QStringLiteral("brak albo błędny numer wersji formatu"));
        report.version = a.integer(QStringLiteral("version"), 0);
        if (report.version < 1)
            fail(root, QStringLiteral("brak albo błędny numer wersji formatu"));
        if (report.version > ReportTemplate::FormatVersion)
            fail(root,
                 QStringLiteral("szablon zapisano w nowszej wersji formatu (%1) niż obsługiwana przez program (%2)")
                     .arg(report.version)
                     .arg(ReportTemplate::FormatVersion));
        a.finish();
    }

    QList<Variable> readVariableList(XmlElement &list)
    {
        Attributes(*this, list).finish();
        QList<Variable> variables;
        QSet<QString> names;
        forEachChild(list, [&](XmlElement &e) {
            if (e.name != QLatin1String("variable"))
                unknownElement(e);
            Attributes a(*this, e);
            Variable v;
            v.name = a.required(QStringLiteral("name"));
            v.expression = a.text(QStringLiteral("value"));
            a.finish();
            noChildren(e);
            if (names.contains(v.name.toUpper()))
                fail(e, QStringLiteral("zmienna „%1” jest zadeklarowana dwa razy").arg(v.name));
            names << v.name.toUpper();
            v.source.element = shared(list, e);
            variables << v;
        });
        return variables;
    }

    void readDatasets(XmlElement &list, ReportTemplate &report)
    {
        Attributes(*this, list).finish();
        forEachChild(list, [&](XmlElement &e) {
            if (e.name != QLatin1String("dataset"))
                unknownElement(e);
            Attributes a(*this, e);
            DatasetDef d;
            d.name = a.required(QStringLiteral("name"));
            d.sqlVariable = a.text(QStringLiteral("sqlVariable"));
            a.finish();
            if (report.dataset(d.name))
                fail(e, QStringLiteral("zbiór danych „%1” jest zadeklarowany dwa razy").arg(d.name));
            forEachChild(e, [&](XmlElement &c) {
                if (c.name == QLatin1String("sql")) {
                    if (d.sqlSource.element)
                        fail(c, QStringLiteral("zbiór danych „%1” ma dwa elementy <sql>").arg(d.name));
                    Attributes(*this, c).finish();
                    d.sql = textContent(c).trimmed();
                    d.sqlSource.element = shared(e, c);
                } else if (c.name == QLatin1String("param")) {
                    Attributes p(*this, c);
                    DatasetParam param;
                    param.name = p.required(QStringLiteral("name"));
                    param.expression = p.required(QStringLiteral("value"));
                    p.finish();
                    noChildren(c);
                    param.source.element = shared(e, c);
                    d.params << param;
                } else
                    unknownElement(c);
            });
            d.source.element = shared(list, e);
            report.datasets << d;
        });
    }

    PageDef readPage(XmlElement &root, XmlElement &e)
    {
        Attributes a(*this, e);
        PageDef page;
        page.source.element = shared(root, e);
        page.name = a.text(QStringLiteral("name"));
        const bool landscape =
            a.choice(QStringLiteral("orientation"), {"portrait", "landscape"}, 0, QStringLiteral("położenie strony"))
            == 1;
        page.width = a.number(QStringLiteral("width"), landscape ? 297 : 210);
        page.height = a.number(QStringLiteral("height"), landscape ? 210 : 297);
        if (landscape && page.width < page.height) {
            std::swap(page.width, page.height);
            a.setCanonical(QStringLiteral("width"), num(page.width));
            a.setCanonical(QStringLiteral("height"), num(page.height));
        }
        page.marginLeft = a.number(QStringLiteral("marginLeft"), 10);
        page.marginTop = a.number(QStringLiteral("marginTop"), 10);
        page.marginRight = a.number(QStringLiteral("marginRight"), 10);
        page.marginBottom = a.number(QStringLiteral("marginBottom"), 10);
        a.finish();
        if (page.width <= page.marginLeft + page.marginRight || page.height <= page.marginTop + page.marginBottom)
            fail(e, QStringLiteral("marginesy strony są większe niż strona"));
        forEachChild(e, [&](XmlElement &c) {
            if (c.name != QLatin1String("band"))
                unknownElement(c);
            page.bands << readBand(e, c);
        });
        return page;
    }

    Band readBand(XmlElement &parent, XmlElement &e)
    {
        // Bands nest inside data bands only a few levels deep; reading (and later running) them
        // recurses, so a deeper nesting is refused.
        constexpr int MaxBandDepth = 16;
        if (m_bandDepth >= MaxBandDepth)
            fail(e, QStringLiteral("pasma są zagnieżdżone zbyt głęboko (ponad %1 poziomów)").arg(MaxBandDepth));
        ++m_bandDepth;
        const auto leave = qScopeGuard([this] { --m_bandDepth; });
        Attributes a(*this, e);
        Band band;
        band.source.element = shared(parent, e);
        const QString type = a.required(QStringLiteral("type"));
        if (!bandTypeFromName(type, &band.type))
            fail(e, QStringLiteral("nieznany rodzaj pasma „%1”").arg(type));
        band.name = a.text(QStringLiteral("name"));
        band.height = a.number(QStringLiteral("height"), 0);
        band.canGrow = a.flag(QStringLiteral("canGrow"), true);
        band.canShrink = a.flag(QStringLiteral("canShrink"), false);
        band.startNewPage = a.flag(QStringLiteral("startNewPage"), false);
        band.repeatOnEveryPage = a.flag(QStringLiteral("repeatOnEveryPage"), false);
        band.keepTogether = a.flag(QStringLiteral("keepTogether"), false);
        band.visibleIf = a.text(QStringLiteral("visibleIf"));
        band.dataset = a.text(QStringLiteral("dataset"));
        band.condition = a.text(QStringLiteral("condition"));
        band.group = a.text(QStringLiteral("group"));
        a.finish();
        if (band.height < 0)
            fail(e, QStringLiteral("wysokość pasma nie może być ujemna"));
        if (band.type == BandType::GroupHeader && band.condition.isEmpty())
            fail(e, QStringLiteral("pasmo nagłówka grupy nie ma warunku (atrybut „condition”)"));
        if (band.type != BandType::GroupHeader && !band.condition.isEmpty())
            fail(e, QStringLiteral("warunek grupy („condition”) ma tylko nagłówek grupy"));
        if (band.type != BandType::GroupFooter && !band.group.isEmpty())
            fail(e, QStringLiteral("atrybut „group” ma tylko stopka grupy"));
        if (band.type == BandType::GroupFooter && band.group.isEmpty())
            fail(e,
                 QStringLiteral("stopka grupy nie wskazuje swojego nagłówka (atrybut „group” z nazwą pasma "
                                "nagłówka grupy)"));
        if (!band.isData() && !band.dataset.isEmpty())
            fail(e, QStringLiteral("zbiór danych („dataset”) ma tylko pasmo danych"));
        forEachChild(e, [&](XmlElement &c) {
            if (c.name == QLatin1String("band")) {
                if (!band.isData())
                    fail(c, QStringLiteral("pasma podrzędne może mieć tylko pasmo danych"));
                band.children << readBand(e, c);
            } else if (c.name == QLatin1String("style"))
                band.styles << readStyle(e, c);
            else
                band.objects << readObject(e, c);
        });
        return band;
    }

    ReportObject readObject(XmlElement &parent, XmlElement &e)
    {
        ReportObject o;
        int kind = -1;
        for (size_t i = 0; i < std::size(ObjectElements); ++i)
            if (e.name == QLatin1String(ObjectElements[i]))
                kind = int(i);
        if (kind < 0)
            unknownElement(e);
        o.kind = ReportObject::Kind(kind);
        o.source.element = shared(parent, e);
        Attributes a(*this, e);
        o.name = a.text(QStringLiteral("name"));
        o.visibleIf = a.text(QStringLiteral("visibleIf"));
        if (o.kind == ReportObject::Kind::Subreport) {
            readSubreport(a, o, e);
            return o;
        }
        o.color = a.color(QStringLiteral("color"), Qt::black);
        o.fill = a.color(QStringLiteral("fill"), QColor());
        o.shift = a.flag(QStringLiteral("shift"), true);
        o.stretchToBand = a.flag(QStringLiteral("stretchToBand"), false);
        if (o.kind == ReportObject::Kind::Line) {
            o.rect = QRectF(QPointF(a.number(QStringLiteral("x1"), 0), a.number(QStringLiteral("y1"), 0)),
                            QPointF(a.number(QStringLiteral("x2"), 0), a.number(QStringLiteral("y2"), 0)));
            o.lineWidth = a.number(QStringLiteral("width"), 0.2);
            a.finish();
            readStyles(e, o);
            return o;
        }
        o.rect = QRectF(a.number(QStringLiteral("x"), 0), a.number(QStringLiteral("y"), 0),
                        a.number(QStringLiteral("width"), 0), a.number(QStringLiteral("height"), 0));
        if (o.rect.width() < 0 || o.rect.height() < 0)
            fail(e, QStringLiteral("szerokość i wysokość obiektu nie mogą być ujemne"));
        o.frame.sides = a.frame(QStringLiteral("frame"));
        o.frame.width = a.number(QStringLiteral("frameWidth"), o.frame.width);
        o.frame.color = a.color(QStringLiteral("frameColor"), o.frame.color);
        switch (o.kind) {
        case ReportObject::Kind::Text:
            o.canGrow = a.flag(QStringLiteral("canGrow"), false);
            readFont(a, o.font, e);
            o.hAlign = HAlign(a.choice(QStringLiteral("align"), HAlignNames, 0, QStringLiteral("wyrównanie")));
            o.vAlign = VAlign(a.choice(QStringLiteral("valign"), VAlignNames, 0, QStringLiteral("wyrównanie pionowe")));
            o.wordWrap = a.flag(QStringLiteral("wrap"), true);
            o.padding = a.number(QStringLiteral("padding"), 0.5);
            a.finish();
            readStylesAndText(e, o);
            return o;
        case ReportObject::Kind::Rect:
            break;
        case ReportObject::Kind::CheckBox:
            o.value = a.required(QStringLiteral("value"));
            o.cross = a.choice(QStringLiteral("style"), {"cross", "tick"}, 0, QStringLiteral("znak pola wyboru")) == 0;
            o.lineWidth = a.number(QStringLiteral("lineWidth"), 0.3);
            break;
        case ReportObject::Kind::Image:
            o.file = a.text(QStringLiteral("file"));
            o.value = a.text(QStringLiteral("value"));
            if (o.file.isEmpty() == o.value.isEmpty())
                fail(e, QStringLiteral("obraz musi mieć albo plik („file”), albo wyrażenie („value”)"));
            o.keepAspect = a.flag(QStringLiteral("keepAspect"), true);
            break;
        case ReportObject::Kind::RichText:
            o.canGrow = a.flag(QStringLiteral("canGrow"), false);
            readFont(a, o.font, e);
            o.value = a.required(QStringLiteral("value"));
            o.padding = a.number(QStringLiteral("padding"), 0.5);
            break;
        case ReportObject::Kind::Boxes:
            readBoxes(a, o, e);
            a.finish();
            readStylesAndText(e, o);
            return o;
        case ReportObject::Kind::Line:
        case ReportObject::Kind::Subreport:
            break;
        }
        a.finish();
        readStyles(e, o);
        return o;
    }

    void readSubreport(Attributes &a, ReportObject &o, XmlElement &e)
    {
        o.rect = QRectF(a.number(QStringLiteral("x"), 0), a.number(QStringLiteral("y"), 0),
                        a.number(QStringLiteral("width"), 0), a.number(QStringLiteral("height"), 0));
        o.page = a.required(QStringLiteral("page"));
        a.finish();
        forEachChild(e, [&](XmlElement &c) {
            if (c.name != QLatin1String("param"))
                unknownElement(c);
            Attributes p(*this, c);
            DatasetParam param;
            param.name = p.required(QStringLiteral("name"));
            param.expression = p.required(QStringLiteral("value"));
            p.finish();
            noChildren(c);
            param.source.element = shared(e, c);
            o.params << param;
        });
    }

    ConditionalStyle readStyle(const XmlElement &parent, XmlElement &e)
    {
        Attributes a(*this, e);
        ConditionalStyle style;
        style.source.element = shared(parent, e);
        style.condition = a.required(QStringLiteral("if"));
        if (style.condition.trimmed().isEmpty())
            fail(e, QStringLiteral("styl nie ma warunku (atrybut „if”)"));
        auto color = [&a](const char *name, std::optional<QColor> &target) {
            if (a.has(QString::fromLatin1(name)))
                target = a.color(QString::fromLatin1(name), QColor());
        };
        auto flag = [&a](const char *name, std::optional<bool> &target) {
            if (a.has(QString::fromLatin1(name)))
                target = a.flag(QString::fromLatin1(name), false);
        };
        color("color", style.color);
        color("fill", style.fill);
        color("frameColor", style.frameColor);
        flag("bold", style.bold);
        flag("italic", style.italic);
        flag("underline", style.underline);
        if (a.has(QStringLiteral("frame")))
            style.frame = a.frame(QStringLiteral("frame"));
        if (a.has(QStringLiteral("frameWidth")))
            style.frameWidth = a.number(QStringLiteral("frameWidth"), 0);
        a.finish();
        noChildren(e);
        return style;
    }

    /// Styles of an object that holds no text.
    void readStyles(XmlElement &e, ReportObject &o)
    {
        forEachChild(e, [&](XmlElement &c) {
            if (c.name != QLatin1String("style"))
                unknownElement(c);
            o.styles << readStyle(e, c);
        });
    }

    /// The styles of a text come first; the text is what follows the last of them.
    void readStylesAndText(XmlElement &e, ReportObject &o)
    {
        QString text;
        for (const XmlPiece &p : std::as_const(e.content)) {
            if (p.kind == XmlPiece::Kind::Element) {
                if (p.element->name != QLatin1String("style"))
                    unknownElement(*p.element);
                if (!text.trimmed().isEmpty())
                    fail(*p.element, QStringLiteral("styl musi stać przed tekstem obiektu"));
                o.styles << readStyle(e, *p.element);
                text.clear();
            } else if (p.kind == XmlPiece::Kind::Text || p.kind == XmlPiece::Kind::CData)
                text += p.text;
        }
        o.text = text;
    }

    void readBoxes(Attributes &a, ReportObject &o, const XmlElement &e)
    {
        readFont(a, o.font, e);
        o.hAlign =
            HAlign(a.choice(QStringLiteral("align"), {"left", "center", "right"}, 0, QStringLiteral("wyrównanie")));
        if (!a.has(QStringLiteral("count")))
            fail(e, QStringLiteral("element <boxes> nie ma atrybutu „count” (liczba kratek)"));
        o.boxCount = a.integer(QStringLiteral("count"), 0);
        if (o.boxCount < 1 || o.boxCount > 500)
            fail(e, QStringLiteral("liczba kratek („count”) musi być od 1 do 500"));
        const QString groups = a.text(QStringLiteral("groups"));
        int sum = 0;
        for (const QString &g : groups.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int n = g.toInt(&ok);
            if (!ok || n < 1)
                fail(e,
                     QStringLiteral("grupy kratek („groups”) to liczby dodatnie rozdzielone spacjami, a jest „%1”")
                         .arg(groups));
            o.boxGroups << n;
            sum += n;
        }
        if (!o.boxGroups.isEmpty() && sum != o.boxCount)
            fail(e,
                 QStringLiteral("grupy kratek („groups” = „%1”) mają razem %2 kratek, a „count” = %3")
                     .arg(groups)
                     .arg(sum)
                     .arg(o.boxCount));
        QStringList canonical;
        for (int g : std::as_const(o.boxGroups))
            canonical << QString::number(g);
        a.setCanonical(QStringLiteral("groups"), canonical.join(QLatin1Char(' ')));
        o.boxGap = a.number(QStringLiteral("gap"), 0);
        o.separator = a.text(QStringLiteral("separator"));
        const double gaps = o.boxGroups.isEmpty() ? 0 : o.boxGap * (o.boxGroups.size() - 1);
        if (o.boxGap < 0 || gaps >= o.rect.width())
            fail(e, QStringLiteral("odstępy między grupami kratek („gap”) nie mieszczą się w szerokości pola"));
    }

    void readFont(Attributes &a, FontDef &f, const XmlElement &e)
    {
        f.family = a.text(QStringLiteral("font"), f.family);
        f.size = a.number(QStringLiteral("size"), f.size);
        f.bold = a.flag(QStringLiteral("bold"), false);
        f.italic = a.flag(QStringLiteral("italic"), false);
        f.underline = a.flag(QStringLiteral("underline"), false);
        if (f.size <= 0)
            fail(e, QStringLiteral("rozmiar czcionki musi być dodatni"));
    }

    // --- the template as a whole ---

    int lineOf(const SourceRef &ref) const { return ref.element ? ref.element->line : 0; }

    void validate(const ReportTemplate &report)
    {
        QSet<QString> pageNames;
        for (const PageDef &page : report.pages) {
            if (page.name.isEmpty())
                continue;
            if (pageNames.contains(page.name.toUpper()))
                fail(lineOf(page.source), QStringLiteral("nazwa strony „%1” jest już użyta").arg(page.name));
            pageNames << page.name.toUpper();
        }
        for (const PageDef &page : report.pages)
            for (const Band &band : page.bands)
                validateSubreports(report, band, {page.name.toUpper()});
        for (const PageDef &page : report.pages)
            if (report.isSubreportPage(page))
                for (const Band &band : page.bands)
                    if (band.type == BandType::PageHeader || band.type == BandType::PageFooter)
                        fail(lineOf(band.source),
                             QStringLiteral("strona „%1” jest drukowana jako podraport, więc nie "
                                            "może mieć nagłówka ani stopki strony")
                                 .arg(page.name));
        QHash<QString, const Band *> names;
        for (const PageDef &page : report.pages) {
            QSet<BandType> single;
            for (const Band &band : page.bands) {
                switch (band.type) {
                case BandType::PageHeader:
                case BandType::PageFooter:
                case BandType::ReportTitle:
                case BandType::Summary:
                    if (single.contains(band.type))
                        fail(lineOf(band.source),
                             QStringLiteral("strona może mieć tylko jedno pasmo „%1”").arg(bandTypeName(band.type)));
                    single << band.type;
                    break;
                case BandType::MasterData:
                case BandType::DetailData:
                    break;
                default:
                    fail(lineOf(band.source),
                         QStringLiteral("pasmo „%1” może stać tylko wewnątrz pasma danych")
                             .arg(bandTypeName(band.type)));
                }
                validateBand(report, band, names);
            }
        }
    }

    /// Every subreport names a page, and no page runs itself, also through other pages.
    void validateSubreports(const ReportTemplate &report, const Band &band, const QStringList &running)
    {
        for (const ReportObject &o : band.objects) {
            if (o.kind != ReportObject::Kind::Subreport)
                continue;
            const PageDef *page = report.page(o.page);
            if (!page)
                fail(lineOf(o.source),
                     QStringLiteral("podraport wskazuje stronę „%1”, której nie ma w szablonie").arg(o.page));
            if (running.contains(page->name.toUpper()))
                fail(lineOf(o.source), QStringLiteral("podraport strony „%1” uruchamia sam siebie").arg(page->name));
            for (const Band &b : page->bands)
                validateSubreports(report, b, running + QStringList{page->name.toUpper()});
        }
        for (const Band &child : band.children)
            validateSubreports(report, child, running);
    }

    void validateBand(const ReportTemplate &report, const Band &band, QHash<QString, const Band *> &names)
    {
        const int line = lineOf(band.source);
        if (!band.name.isEmpty()) {
            if (const Band *other = names.value(band.name.toUpper()))
                fail(line,
                     QStringLiteral("nazwa pasma „%1” jest już użyta (wiersz %2); nazwy pasm muszą być różne")
                         .arg(band.name)
                         .arg(lineOf(other->source)));
            names.insert(band.name.toUpper(), &band);
        }
        if (band.isData() && !band.dataset.isEmpty() && !report.dataset(band.dataset))
            fail(line,
                 QStringLiteral("pasmo danych „%1” używa nieznanego zbioru danych „%2”").arg(band.name, band.dataset));
        QSet<BandType> single;
        QSet<QString> closed;
        for (const Band &child : band.children) {
            const int childLine = lineOf(child.source);
            switch (child.type) {
            case BandType::DataHeader:
            case BandType::DataFooter:
                if (single.contains(child.type))
                    fail(childLine,
                         QStringLiteral("pasmo danych może mieć tylko jedno pasmo „%1”").arg(bandTypeName(child.type)));
                single << child.type;
                break;
            case BandType::GroupHeader:
            case BandType::DetailData:
                break;
            case BandType::GroupFooter: {
                const Band *header = nullptr;
                for (const Band &sibling : band.children)
                    if (sibling.type == BandType::GroupHeader
                        && sibling.name.compare(child.group, Qt::CaseInsensitive) == 0)
                        header = &sibling;
                if (!header)
                    fail(childLine,
                         QStringLiteral("stopka grupy wskazuje nagłówek „%1”, którego nie ma w tym "
                                        "paśmie danych")
                             .arg(child.group));
                if (closed.contains(child.group.toUpper()))
                    fail(childLine, QStringLiteral("nagłówek grupy „%1” ma już stopkę").arg(child.group));
                closed << child.group.toUpper();
                break;
            }
            default:
                fail(childLine,
                     QStringLiteral("pasmo „%1” nie może stać wewnątrz pasma danych").arg(bandTypeName(child.type)));
            }
            validateBand(report, child, names);
        }
    }

    QString m_source;
    int m_bandDepth = 0;
};

// --- writing -----------------------------------------------------------------------

class Writer
{
public:
    OutElement root(const ReportTemplate &report)
    {
        OutElement root;
        root.name = RootElement;
        if (report.source && report.source->root)
            root.source = report.source->root;
        add(root, "version", QString::number(report.version), false, true);
        if (!report.variables.isEmpty() || report.variablesSource.element || !report.source) {
            OutElement list = element("variables", report.variablesSource);
            for (const Variable &v : report.variables) {
                OutElement e = element("variable", v.source);
                add(e, "name", v.name, false, true);
                add(e, "value", v.expression, v.expression.isEmpty(), true);
                list.children << e;
            }
            root.children << list;
        }
        if (!report.showPrintDialog || report.optionsSource.element) {
            OutElement options = element("options", report.optionsSource);
            add(options, "showPrintDialog", boolText(report.showPrintDialog), report.showPrintDialog);
            root.children << options;
        }
        if (!report.datasets.isEmpty() || report.datasetsSource.element) {
            OutElement list = element("datasets", report.datasetsSource);
            for (const DatasetDef &d : report.datasets) {
                OutElement e = element("dataset", d.source);
                add(e, "name", d.name, false, true);
                add(e, "sqlVariable", d.sqlVariable, d.sqlVariable.isEmpty());
                OutElement sql = element("sql", d.sqlSource);
                sql.hasText = true;
                sql.text = d.sql;
                // The file's text is kept when it reads the same once trimmed.
                if (d.sqlSource.element) {
                    QString written;
                    for (const XmlPiece &p : d.sqlSource.element->content)
                        written += p.text;
                    if (written.trimmed() == d.sql)
                        sql.text = written;
                }
                e.children << sql;
                for (const DatasetParam &p : d.params) {
                    OutElement param = element("param", p.source);
                    add(param, "name", p.name, false, true);
                    add(param, "value", p.expression, false, true);
                    e.children << param;
                }
                list.children << e;
            }
            root.children << list;
        }
        for (const PageDef &page : report.pages)
            root.children << pageElement(page);
        return root;
    }

private:
    static OutElement element(const char *name, const SourceRef &source)
    {
        OutElement e;
        e.name = QString::fromLatin1(name);
        e.source = source.element;
        return e;
    }

    static void add(OutElement &e, const char *name, const QString &value, bool isDefault, bool always = false)
    {
        e.attributes << OutAttribute{QString::fromLatin1(name), value, isDefault, always};
    }
    static void addNumber(OutElement &e, const char *name, double value, double def, bool always = false)
    {
        add(e, name, num(value), value == def, always);
    }
    static void addFlag(OutElement &e, const char *name, bool value, bool def)
    {
        add(e, name, boolText(value), value == def);
    }
    static void addText(OutElement &e, const char *name, const QString &value) { add(e, name, value, value.isEmpty()); }
    static void addColor(OutElement &e, const char *name, const QColor &value, const QColor &def)
    {
        add(e, name, colorText(value), value == def || !value.isValid());
    }

    OutElement pageElement(const PageDef &page)
    {
        OutElement e = element("page", page.source);
        addText(e, "name", page.name);
        // The sizes a page gets without width and height follow the orientation its element
        // declares (a page written anew declares landscape when it is wider than high).
        const XmlAttribute *declared =
            page.source.element ? page.source.element->attribute(QStringLiteral("orientation")) : nullptr;
        const bool landscape =
            page.source.element ? declared && declared->value == QLatin1String("landscape") : page.landscape();
        add(e, "orientation", page.landscape() ? QStringLiteral("landscape") : QStringLiteral("portrait"),
            page.source.element || !page.landscape());
        addNumber(e, "width", page.width, landscape ? 297 : 210, true);
        addNumber(e, "height", page.height, landscape ? 210 : 297, true);
        addNumber(e, "marginLeft", page.marginLeft, 10, true);
        addNumber(e, "marginTop", page.marginTop, 10, true);
        addNumber(e, "marginRight", page.marginRight, 10, true);
        addNumber(e, "marginBottom", page.marginBottom, 10, true);
        for (const Band &band : page.bands)
            e.children << bandElement(band);
        return e;
    }

    OutElement bandElement(const Band &band)
    {
        const Band d;
        OutElement e = element("band", band.source);
        add(e, "type", bandTypeName(band.type), false, true);
        addText(e, "name", band.name);
        addNumber(e, "height", band.height, 0, true);
        addFlag(e, "canGrow", band.canGrow, d.canGrow);
        addFlag(e, "canShrink", band.canShrink, d.canShrink);
        addFlag(e, "startNewPage", band.startNewPage, d.startNewPage);
        addFlag(e, "repeatOnEveryPage", band.repeatOnEveryPage, d.repeatOnEveryPage);
        addFlag(e, "keepTogether", band.keepTogether, d.keepTogether);
        addText(e, "visibleIf", band.visibleIf);
        addText(e, "dataset", band.dataset);
        addText(e, "condition", band.condition);
        addText(e, "group", band.group);
        QList<OutElement> styles, bands, objects;
        for (const ConditionalStyle &style : band.styles)
            styles << styleElement(style);
        for (const Band &child : band.children)
            bands << bandElement(child);
        for (const ReportObject &o : band.objects)
            objects << objectElement(o);
        keepSourceOrder(e, {styles, bands, objects});
        return e;
    }

    static OutElement styleElement(const ConditionalStyle &style)
    {
        OutElement e = element("style", style.source);
        add(e, "if", style.condition, false, true);
        auto color = [&e](const char *name, const std::optional<QColor> &value) {
            if (value)
                add(e, name, colorText(*value), false);
        };
        auto flag = [&e](const char *name, const std::optional<bool> &value) {
            if (value)
                add(e, name, boolText(*value), false);
        };
        color("color", style.color);
        color("fill", style.fill);
        flag("bold", style.bold);
        flag("italic", style.italic);
        flag("underline", style.underline);
        if (style.frame)
            add(e, "frame", frameText(*style.frame), false);
        if (style.frameWidth)
            add(e, "frameWidth", num(*style.frameWidth), false);
        color("frameColor", style.frameColor);
        return e;
    }

    /// Child bands and objects in the places the file had them: each kind takes the file's
    /// places of its kind in the model's order (an object moved to the front takes the first
    /// place of the objects); new children follow the file's.
    static void keepSourceOrder(OutElement &parent, const QList<QList<OutElement>> &kinds)
    {
        QList<const XmlElement *> fileOrder;
        if (parent.source)
            for (const XmlPiece &p : parent.source->content)
                if (p.element)
                    fileOrder << p.element.get();
        auto position = [&](const OutElement &e) { return e.source ? int(fileOrder.indexOf(e.source.get())) : -1; };
        QList<std::pair<int, const OutElement *>> all;
        int next = int(fileOrder.size());
        for (const QList<OutElement> &kind : kinds) {
            QList<int> places;
            for (const OutElement &e : kind)
                if (position(e) >= 0)
                    places << position(e);
            std::sort(places.begin(), places.end());
            int k = 0;
            for (const OutElement &e : kind)
                all << std::make_pair(position(e) >= 0 ? places[k++] : next++, &e);
        }
        std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &c : all)
            parent.children << *c.second;
    }

    OutElement objectElement(const ReportObject &o)
    {
        const ReportObject d;
        OutElement e = element(ObjectElements[int(o.kind)], o.source);
        addText(e, "name", o.name);
        if (o.kind == ReportObject::Kind::Subreport) {
            addNumber(e, "x", o.rect.x(), 0, true);
            addNumber(e, "y", o.rect.y(), 0, true);
            addNumber(e, "width", o.rect.width(), 0, true);
            addNumber(e, "height", o.rect.height(), 0);
            addText(e, "visibleIf", o.visibleIf);
            add(e, "page", o.page, false, true);
            for (const DatasetParam &p : o.params) {
                OutElement param = element("param", p.source);
                add(param, "name", p.name, false, true);
                add(param, "value", p.expression, false, true);
                e.children << param;
            }
            return e;
        }
        if (o.kind == ReportObject::Kind::Line) {
            addNumber(e, "x1", o.rect.left(), 0, true);
            addNumber(e, "y1", o.rect.top(), 0, true);
            addNumber(e, "x2", o.rect.right(), 0, true);
            addNumber(e, "y2", o.rect.bottom(), 0, true);
            addNumber(e, "width", o.lineWidth, 0.2);
        } else {
            addNumber(e, "x", o.rect.x(), 0, true);
            addNumber(e, "y", o.rect.y(), 0, true);
            addNumber(e, "width", o.rect.width(), 0, true);
            addNumber(e, "height", o.rect.height(), 0, true);
        }
        addText(e, "visibleIf", o.visibleIf);
        addColor(e, "color", o.color, d.color);
        addColor(e, "fill", o.fill, d.fill);
        addFlag(e, "shift", o.shift, d.shift);
        addFlag(e, "stretchToBand", o.stretchToBand, d.stretchToBand);
        if (o.kind != ReportObject::Kind::Line) {
            add(e, "frame", frameText(o.frame.sides), o.frame.sides == FrameNone);
            addNumber(e, "frameWidth", o.frame.width, d.frame.width);
            addColor(e, "frameColor", o.frame.color, d.frame.color);
        }
        for (const ConditionalStyle &style : o.styles)
            e.children << styleElement(style);
        switch (o.kind) {
        case ReportObject::Kind::Text:
            addFlag(e, "canGrow", o.canGrow, false);
            addFont(e, o.font);
            add(e, "align", QString::fromLatin1(HAlignNames[int(o.hAlign)]), o.hAlign == HAlign::Left);
            add(e, "valign", QString::fromLatin1(VAlignNames[int(o.vAlign)]), o.vAlign == VAlign::Top);
            addFlag(e, "wrap", o.wordWrap, true);
            addNumber(e, "padding", o.padding, 0.5);
            e.hasText = true;
            e.text = o.text;
            break;
        case ReportObject::Kind::CheckBox:
            add(e, "value", o.value, false, true);
            add(e, "style", o.cross ? QStringLiteral("cross") : QStringLiteral("tick"), o.cross);
            addNumber(e, "lineWidth", o.lineWidth, 0.3);
            break;
        case ReportObject::Kind::Image:
            addText(e, "file", o.file);
            addText(e, "value", o.value);
            addFlag(e, "keepAspect", o.keepAspect, true);
            break;
        case ReportObject::Kind::RichText:
            addFlag(e, "canGrow", o.canGrow, false);
            addFont(e, o.font);
            add(e, "value", o.value, false, true);
            addNumber(e, "padding", o.padding, 0.5);
            break;
        case ReportObject::Kind::Boxes: {
            addFont(e, o.font);
            add(e, "align", QString::fromLatin1(HAlignNames[int(o.hAlign)]), o.hAlign == HAlign::Left);
            add(e, "count", QString::number(o.boxCount), false, true);
            QStringList groups;
            for (int g : o.boxGroups)
                groups << QString::number(g);
            addText(e, "groups", groups.join(QLatin1Char(' ')));
            addNumber(e, "gap", o.boxGap, 0);
            addText(e, "separator", o.separator);
            e.hasText = true;
            e.text = o.text;
            break;
        }
        case ReportObject::Kind::Line:
        case ReportObject::Kind::Rect:
        case ReportObject::Kind::Subreport:
            break;
        }
        return e;
    }

    static void addFont(OutElement &e, const FontDef &f)
    {
        const FontDef d;
        add(e, "font", f.family, f.family == d.family);
        addNumber(e, "size", f.size, d.size);
        addFlag(e, "bold", f.bold, false);
        addFlag(e, "italic", f.italic, false);
        addFlag(e, "underline", f.underline, false);
    }
};

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Nie można otworzyć szablonu wydruku „%1”: %2")
                              .arg(QFileInfo(path).fileName(), file.errorString()));
    return file.readAll();
}

} // namespace

ReportTemplate TemplateReader::readFile(const QString &path)
{
    return Reader(QFileInfo(path).fileName()).readAll(readBytes(path));
}

ReportTemplate TemplateReader::read(QIODevice &device, const QString &sourceName)
{
    return Reader(sourceName).readAll(device.readAll());
}

ReportTemplate TemplateReader::read(const QByteArray &bytes, const QString &sourceName)
{
    return Reader(sourceName).readAll(bytes);
}

QList<Variable> TemplateReader::readVariables(const QString &path)
{
    return Reader(QFileInfo(path).fileName()).readHeader(readBytes(path));
}

QByteArray TemplateWriter::write(const ReportTemplate &report)
{
    return writeXmlDocument(Writer().root(report), report.source.get());
}

void TemplateWriter::writeFile(const ReportTemplate &report, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(write(report)) < 0 || !file.commit())
        throw ReportError(QStringLiteral("Nie można zapisać szablonu wydruku „%1”: %2").arg(path, file.errorString()));
}

} // namespace Ochronix::Druk
