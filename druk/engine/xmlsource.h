#pragma once
// A template file as it is written: every element with its attributes as typed (quotes,
// spacing, entities), the comments and white space between them. The reader interprets it
// into the template model; the writer writes the model back through it, so that what did not
// change is written exactly as it was read and a file read and written again is the same file.

#include <QList>
#include <QString>

#include <memory>

namespace Ochronix::Druk {

struct XmlElement;

struct XmlAttribute
{
    QString name;
    QString lead; ///< white space before the name
    QString equals = QStringLiteral("="); ///< from the end of the name to the opening quote
    QChar quote = QLatin1Char('"');
    QString raw; ///< the value between the quotes, as written
    QString value; ///< the value with its references resolved
    /// The value as the writer writes it; the reader sets it while interpreting the attribute.
    QString canonical;
    bool used = false; ///< interpreted by the reader (the others are unknown)
};

/// A piece of an element's content.
struct XmlPiece
{
    enum class Kind { Text, CData, Comment, Instruction, Element };
    Kind kind = Kind::Text;
    QString raw; ///< as written (empty for elements)
    QString text; ///< Text and CData: the characters
    std::shared_ptr<XmlElement> element;
    bool isSpace() const;
};

struct XmlElement
{
    QString name;
    int line = 0;
    QList<XmlAttribute> attributes;
    QString tagEnd = QStringLiteral(">"); ///< after the last attribute: white space and ">" or "/>"
    bool selfClosing = false;
    QList<XmlPiece> content;
    QString endTag; ///< "</name>" as written; empty when self-closing

    const XmlAttribute *attribute(const QString &name) const;
};

struct XmlDocument
{
    QByteArray bom; ///< a UTF-8 byte order mark the file began with
    QString prolog; ///< declaration, comments and white space before the root element
    std::shared_ptr<XmlElement> root;
    QString epilog;
};

/// A syntax fault of a template file, with the line it was found on.
struct XmlSyntaxError
{
    int line;
    QString message;
};

/// Parses a file's bytes (UTF-8). With `headOnly`, stops after the root element's first child
/// element (the rest of the root is left out). Throws XmlSyntaxError.
XmlDocument parseXml(const QByteArray &bytes, bool headOnly = false);

// --- writing --------------------------------------------------------------------------------

/// An attribute the writer wants: its text, and whether it holds the default (then it is
/// written for a new element only when `always` is set, and left out of an element read
/// from a file unless the file had it).
struct OutAttribute
{
    QString name;
    QString value;
    bool isDefault = false;
    bool always = false;
};

/// An element the writer wants, with the element of the file it came from (if any).
struct OutElement
{
    QString name;
    QList<OutAttribute> attributes;
    bool hasText = false;
    QString text;
    QList<OutElement> children;
    std::shared_ptr<const XmlElement> source;
};

/// Writes an element, reusing what its source element wrote for every part that is unchanged.
QString writeXml(const OutElement &element, int depth = 0);
/// The whole file: the document's prolog and epilog around the root (or a new declaration).
QByteArray writeXmlDocument(const OutElement &root, const XmlDocument *source);

QString escapeXmlText(const QString &text);
QString escapeXmlAttribute(const QString &value, QChar quote = QLatin1Char('"'));

} // namespace Ochronix::Druk
