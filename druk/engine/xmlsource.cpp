#include "xmlsource.h"

#include <QStringDecoder>

namespace Ochronix::Druk {

bool XmlPiece::isSpace() const
{
    return kind == Kind::Text && raw.trimmed().isEmpty();
}

const XmlAttribute *XmlElement::attribute(const QString &name) const
{
    for (const XmlAttribute &a : attributes)
        if (a.name == name)
            return &a;
    return nullptr;
}

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':');
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.');
}

bool isSpaceChar(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

class Parser
{
public:
    Parser(QString text, bool headOnly)
        : m_s(std::move(text))
        , m_headOnly(headOnly)
    { }

    XmlDocument parse()
    {
        XmlDocument doc;
        const int prologStart = m_pos;
        for (;;) {
            skipSpace();
            if (startsWith("<?")) {
                const int at = m_pos;
                skipPast("?>", QStringLiteral("niezamknięta instrukcja „<?”"));
                checkDeclaration(m_s.mid(at, m_pos - at));
            } else if (startsWith("<!--"))
                skipPast("-->", QStringLiteral("niezamknięty komentarz"));
            else if (startsWith("<!"))
                fail(QStringLiteral("definicje typu dokumentu (<!DOCTYPE>) nie są dozwolone"));
            else
                break;
        }
        doc.prolog = m_s.mid(prologStart, m_pos - prologStart);
        if (atEnd() || m_s[m_pos] != QLatin1Char('<'))
            fail(atEnd() ? QStringLiteral("plik jest pusty") : QStringLiteral("tekst przed elementem głównym"));
        doc.root = element(0);
        if (m_headOnly)
            return doc;
        const int epilogStart = m_pos;
        for (;;) {
            skipSpace();
            if (atEnd())
                break;
            if (startsWith("<!--"))
                skipPast("-->", QStringLiteral("niezamknięty komentarz"));
            else if (startsWith("<?"))
                skipPast("?>", QStringLiteral("niezamknięta instrukcja „<?”"));
            else
                fail(QStringLiteral("treść za elementem głównym"));
        }
        doc.epilog = m_s.mid(epilogStart);
        return doc;
    }

private:
    [[noreturn]] void fail(const QString &message, int at = -1) const
    {
        throw XmlSyntaxError{lineAt(at < 0 ? m_pos : at), message};
    }

    int lineAt(int pos) const
    {
        int line = 1;
        for (int i = 0; i < pos && i < m_s.size(); ++i)
            if (m_s[i] == QLatin1Char('\n'))
                ++line;
        return line;
    }

    /// Line numbers of element starts, counted forwards as the parser goes.
    int lineHere()
    {
        for (; m_counted < m_pos; ++m_counted)
            if (m_s[m_counted] == QLatin1Char('\n'))
                ++m_line;
        return m_line;
    }

    bool atEnd() const { return m_pos >= m_s.size(); }
    bool startsWith(const char *text) const { return QStringView(m_s).mid(m_pos).startsWith(QLatin1String(text)); }

    void skipSpace()
    {
        while (!atEnd() && isSpaceChar(m_s[m_pos]))
            ++m_pos;
    }

    void skipPast(const char *end, const QString &message)
    {
        const int at = int(m_s.indexOf(QLatin1String(end), m_pos));
        if (at < 0)
            fail(message);
        m_pos = at + int(qstrlen(end));
    }

    void checkDeclaration(const QString &pi)
    {
        if (!pi.startsWith(QLatin1String("<?xml")) || (pi.size() > 5 && !isSpaceChar(pi[5])))
            return;
        static const QString key = QStringLiteral("encoding");
        const int at = int(pi.indexOf(key));
        if (at < 0)
            return;
        int k = at + int(key.size());
        while (k < pi.size() && (isSpaceChar(pi[k]) || pi[k] == QLatin1Char('=')))
            ++k;
        if (k >= pi.size())
            return;
        const QChar quote = pi[k];
        const int end = int(pi.indexOf(quote, k + 1));
        const QString encoding = pi.mid(k + 1, end - k - 1);
        if (encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("szablon musi być zapisany w kodowaniu UTF-8, a deklaruje „%1”").arg(encoding));
    }

    QString name()
    {
        const int start = m_pos;
        if (atEnd() || !isNameStart(m_s[m_pos]))
            fail(QStringLiteral("oczekiwano nazwy"));
        while (!atEnd() && isNameChar(m_s[m_pos]))
            ++m_pos;
        return m_s.mid(start, m_pos - start);
    }

    /// Resolves references; in attribute values white space characters become blanks.
    QString decode(QStringView raw, int at, bool attribute) const
    {
        QString out;
        out.reserve(raw.size());
        for (int i = 0; i < raw.size(); ++i) {
            const QChar c = raw[i];
            if (c == QLatin1Char('\r')) {
                if (i + 1 < raw.size() && raw[i + 1] == QLatin1Char('\n'))
                    ++i;
                out += attribute ? QLatin1Char(' ') : QLatin1Char('\n');
                continue;
            }
            if (attribute && (c == QLatin1Char('\n') || c == QLatin1Char('\t'))) {
                out += QLatin1Char(' ');
                continue;
            }
            if (c != QLatin1Char('&')) {
                out += c;
                continue;
            }
            const int end = int(raw.indexOf(QLatin1Char(';'), i));
            if (end < 0)
                fail(QStringLiteral("znak „&” bez odwołania (zapisuje się go jako &amp;amp;)"), at);
            const QStringView ref = raw.mid(i + 1, end - i - 1);
            if (ref == QLatin1String("lt"))
                out += QLatin1Char('<');
            else if (ref == QLatin1String("gt"))
                out += QLatin1Char('>');
            else if (ref == QLatin1String("amp"))
                out += QLatin1Char('&');
            else if (ref == QLatin1String("quot"))
                out += QLatin1Char('"');
            else if (ref == QLatin1String("apos"))
                out += QLatin1Char('\'');
            else if (ref.startsWith(QLatin1Char('#'))) {
                bool ok = false;
                const uint code =
                    ref.startsWith(QLatin1String("#x")) ? ref.mid(2).toUInt(&ok, 16) : ref.mid(1).toUInt(&ok, 10);
                if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                    fail(QStringLiteral("błędny numer znaku „&%1;”").arg(ref), at);
                const char32_t c32 = code;
                out += QString::fromUcs4(&c32, 1);
            } else
                fail(QStringLiteral("nieznane odwołanie „&%1;”").arg(ref), at);
            i = end;
        }
        return out;
    }

    std::shared_ptr<XmlElement> element(int depth)
    {
        if (depth > MaxDepth)
            fail(QStringLiteral("elementy są zagnieżdżone zbyt głęboko"));
        auto e = std::make_shared<XmlElement>();
        e->line = lineHere();
        ++m_pos; // '<'
        e->name = name();
        for (;;) {
            const int leadStart = m_pos;
            skipSpace();
            const QString lead = m_s.mid(leadStart, m_pos - leadStart);
            if (atEnd())
                fail(QStringLiteral("niezamknięty znacznik <%1>").arg(e->name));
            if (startsWith("/>") || startsWith(">")) {
                e->selfClosing = startsWith("/>");
                m_pos += e->selfClosing ? 2 : 1;
                e->tagEnd = lead + (e->selfClosing ? QStringLiteral("/>") : QStringLiteral(">"));
                break;
            }
            if (lead.isEmpty())
                fail(QStringLiteral("brak odstępu przed atrybutem w znaczniku <%1>").arg(e->name));
            XmlAttribute a;
            a.lead = lead;
            const int at = m_pos;
            a.name = name();
            const int eqStart = m_pos;
            skipSpace();
            if (atEnd() || m_s[m_pos] != QLatin1Char('='))
                fail(QStringLiteral("atrybut „%1” bez wartości").arg(a.name));
            ++m_pos;
            skipSpace();
            a.equals = m_s.mid(eqStart, m_pos - eqStart);
            if (atEnd() || (m_s[m_pos] != QLatin1Char('"') && m_s[m_pos] != QLatin1Char('\'')))
                fail(QStringLiteral("wartość atrybutu „%1” nie jest w cudzysłowie").arg(a.name));
            a.quote = m_s[m_pos++];
            const int valueStart = m_pos;
            const int valueEnd = int(m_s.indexOf(a.quote, m_pos));
            if (valueEnd < 0)
                fail(QStringLiteral("niezamknięta wartość atrybutu „%1”").arg(a.name));
            a.raw = m_s.mid(valueStart, valueEnd - valueStart);
            if (a.raw.contains(QLatin1Char('<')))
                fail(QStringLiteral("znak „<” w wartości atrybutu „%1” (zapisuje się go jako &amp;lt;)").arg(a.name));
            a.value = decode(a.raw, at, true);
            m_pos = valueEnd + 1;
            if (e->attribute(a.name))
                fail(QStringLiteral("atrybut „%1” powtórzony w znaczniku <%2>").arg(a.name, e->name), at);
            e->attributes << a;
        }
        if (e->selfClosing)
            return e;
        for (;;) {
            if (atEnd())
                fail(QStringLiteral("brak znacznika zamykającego </%1> (element z wiersza %2)")
                         .arg(e->name)
                         .arg(e->line));
            const int start = m_pos;
            XmlPiece piece;
            if (startsWith("</")) {
                m_pos += 2;
                const QString closing = name();
                skipSpace();
                if (closing != e->name || atEnd() || m_s[m_pos] != QLatin1Char('>'))
                    fail(QStringLiteral("znacznik zamykający </%1> nie pasuje do <%2> z wiersza %3")
                             .arg(closing, e->name)
                             .arg(e->line));
                ++m_pos;
                e->endTag = m_s.mid(start, m_pos - start);
                return e;
            }
            if (startsWith("<!--")) {
                piece.kind = XmlPiece::Kind::Comment;
                skipPast("-->", QStringLiteral("niezamknięty komentarz"));
            } else if (startsWith("<![CDATA[")) {
                piece.kind = XmlPiece::Kind::CData;
                skipPast("]]>", QStringLiteral("niezamknięta sekcja CDATA"));
                piece.text = m_s.mid(start + 9, m_pos - start - 12);
                piece.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            } else if (startsWith("<?")) {
                piece.kind = XmlPiece::Kind::Instruction;
                skipPast("?>", QStringLiteral("niezamknięta instrukcja „<?”"));
            } else if (startsWith("<!")) {
                fail(QStringLiteral("niedozwolona deklaracja „<!” w treści"));
            } else if (startsWith("<")) {
                piece.kind = XmlPiece::Kind::Element;
                piece.element = element(depth + 1);
                e->content << piece;
                if (m_headOnly && depth == 0)
                    return e; // the head is read: the root's first child
                continue;
            } else {
                const int end = int(m_s.indexOf(QLatin1Char('<'), m_pos));
                m_pos = end < 0 ? int(m_s.size()) : end;
                piece.kind = XmlPiece::Kind::Text;
                piece.text = decode(QStringView(m_s).mid(start, m_pos - start), start, false);
            }
            piece.raw = m_s.mid(start, m_pos - start);
            e->content << piece;
        }
    }

    static constexpr int MaxDepth = 64;
    QString m_s;
    bool m_headOnly;
    int m_pos = 0;
    int m_counted = 0;
    int m_line = 1;
};

QString indent(int depth)
{
    return QString(2 * depth, QLatin1Char(' '));
}

const OutAttribute *findAttribute(const OutElement &e, const QString &name)
{
    for (const OutAttribute &a : e.attributes)
        if (a.name == name)
            return &a;
    return nullptr;
}

QString newAttribute(const OutAttribute &a)
{
    return QStringLiteral(" %1=\"%2\"").arg(a.name, escapeXmlAttribute(a.value));
}

/// An element that has no source: written in the canonical layout.
QString writeNew(const OutElement &e, int depth)
{
    QString out = QLatin1Char('<') + e.name;
    for (const OutAttribute &a : e.attributes)
        if (!a.isDefault || a.always)
            out += newAttribute(a);
    const bool hasText = e.hasText && !e.text.isEmpty();
    if (e.children.isEmpty() && !hasText)
        return out + QStringLiteral("/>");
    out += QLatin1Char('>');
    for (const OutElement &child : e.children)
        out += QLatin1Char('\n') + indent(depth + 1) + writeXml(child, depth + 1);
    if (hasText)
        out += escapeXmlText(e.text);
    else
        out += QLatin1Char('\n') + indent(depth);
    return out + QStringLiteral("</") + e.name + QLatin1Char('>');
}

/// The characters of a run of content pieces.
QString textOf(const QList<XmlPiece> &pieces)
{
    QString text;
    for (const XmlPiece &p : pieces)
        if (p.kind == XmlPiece::Kind::Text || p.kind == XmlPiece::Kind::CData)
            text += p.text;
    return text;
}

QString rawOf(const QList<XmlPiece> &pieces)
{
    QString raw;
    for (const XmlPiece &p : pieces)
        raw += p.raw;
    return raw;
}

/// The line break and indentation at the end of some white space ("\n    "), or empty.
QString indentOf(const QString &space)
{
    const int nl = int(space.lastIndexOf(QLatin1Char('\n')));
    if (nl < 0)
        return {};
    for (int i = nl + 1; i < space.size(); ++i)
        if (!isSpaceChar(space[i]))
            return {};
    return space.mid(nl);
}

} // namespace

XmlDocument parseXml(const QByteArray &bytes, bool headOnly)
{
    XmlDocument doc;
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF")) {
        doc.bom = QByteArray("\xEF\xBB\xBF");
        data = data.sliced(3);
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        throw XmlSyntaxError{1, QStringLiteral("plik nie jest zapisany w kodowaniu UTF-8")};
    XmlDocument parsed = Parser(std::move(text), headOnly).parse();
    parsed.bom = doc.bom;
    return parsed;
}

QString escapeXmlText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '\r':
            out += QLatin1String("&#13;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString escapeXmlAttribute(const QString &value, QChar quote)
{
    QString out;
    out.reserve(value.size() + 8);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '\n':
            out += QLatin1String("&#10;");
            break;
        case '\r':
            out += QLatin1String("&#13;");
            break;
        case '\t':
            out += QLatin1String("&#9;");
            break;
        case '"':
            out += quote == QLatin1Char('"') ? QStringLiteral("&quot;") : QStringLiteral("\"");
            break;
        case '\'':
            out += quote == QLatin1Char('\'') ? QStringLiteral("&apos;") : QStringLiteral("'");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString writeXml(const OutElement &e, int depth)
{
    const XmlElement *src = e.source.get();
    if (!src || src->name != e.name)
        return writeNew(e, depth);

    // Attributes: those of the file in their order and spelling while their values hold,
    // changed values in place, values back at their default left out, new ones at the end.
    QString out = QLatin1Char('<') + e.name;
    for (const XmlAttribute &a : src->attributes) {
        const OutAttribute *wanted = findAttribute(e, a.name);
        if (!wanted || wanted->value == a.canonical)
            out += a.lead + a.name + a.equals + a.quote + a.raw + a.quote;
        else if (!wanted->isDefault)
            out += a.lead + a.name + a.equals + a.quote + escapeXmlAttribute(wanted->value, a.quote) + a.quote;
    }
    for (const OutAttribute &a : e.attributes)
        if (!a.isDefault && !src->attribute(a.name))
            out += newAttribute(a);

    const bool hasText = e.hasText && !e.text.isEmpty();
    if (src->selfClosing) {
        if (e.children.isEmpty() && !hasText)
            return out + src->tagEnd;
        // It gets content: written as a new element from here on.
        OutElement copy = e;
        copy.source.reset();
        const QString fresh = writeNew(copy, depth);
        return out + fresh.mid(fresh.indexOf(QLatin1Char('>')));
    }
    out += src->tagEnd;

    // Content: each child after the comments and white space that stood before it in the file.
    QList<QList<XmlPiece>> before; // per child element of the file
    QList<const XmlElement *> sourceChildren;
    QList<XmlPiece> run;
    for (const XmlPiece &p : src->content) {
        if (p.kind == XmlPiece::Kind::Element) {
            before << run;
            sourceChildren << p.element.get();
            run.clear();
        } else
            run << p;
    }
    const QList<XmlPiece> &tail = run;
    QString lastIndent = QLatin1Char('\n') + indent(depth + 1);
    for (const QList<XmlPiece> &b : std::as_const(before)) {
        const QString found = indentOf(rawOf(b));
        if (!found.isEmpty()) {
            lastIndent = found;
            break;
        }
    }
    for (const OutElement &child : e.children) {
        const int i = child.source ? int(sourceChildren.indexOf(child.source.get())) : -1;
        if (i >= 0) {
            const QString lead = rawOf(before[i]);
            const QString found = indentOf(lead);
            if (!found.isEmpty())
                lastIndent = found;
            out += lead;
        } else
            out += lastIndent;
        out += writeXml(child, depth + 1);
    }
    if (e.hasText) {
        out += textOf(tail) == e.text ? rawOf(tail) : escapeXmlText(e.text);
    } else {
        const QString raw = rawOf(tail);
        if (sourceChildren.isEmpty() && !e.children.isEmpty() && !raw.contains(QLatin1Char('\n')))
            out += QLatin1Char('\n') + indent(depth);
        out += raw;
    }
    return out + src->endTag;
}

QByteArray writeXmlDocument(const OutElement &root, const XmlDocument *source)
{
    if (!source)
        return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + writeXml(root) + QLatin1Char('\n'))
            .toUtf8();
    return source->bom + (source->prolog + writeXml(root) + source->epilog).toUtf8();
}

} // namespace Ochronix::Druk
