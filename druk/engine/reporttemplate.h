#pragma once
// The plain model of a report template: variables, datasets and pages of bands holding
// objects placed in millimetres. No widgets, no painting: the reader fills it, the renderer
// reads it, the designer will edit it.

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

namespace Ochronix::Druk {

struct XmlDocument;
struct XmlElement;

/// The element of the file a part of the template was read from, so that writing the
/// template again keeps what did not change exactly as it was written. Never compared.
struct SourceRef
{
    std::shared_ptr<const XmlElement> element;
    bool operator==(const SourceRef &) const { return true; }
};

/// A template variable; its value is an expression ("'Lista kont'", "IDZasobu + 1").
struct Variable
{
    QString name;
    QString expression;
    SourceRef source;
};

/// A named parameter of a dataset query, its value an expression evaluated when the
/// dataset opens (variables, or fields of the master row for detail datasets).
struct DatasetParam
{
    QString name;
    QString expression;
    SourceRef source;
};

/// A dataset read by SQL. When sqlVariable names a variable with a non-empty value, that
/// value is the query text (the library's "SQLTekst"); otherwise sql is.
struct DatasetDef
{
    QString name;
    QString sql;
    QString sqlVariable;
    QList<DatasetParam> params;
    SourceRef source;
    SourceRef sqlSource; ///< the <sql> element
};

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

/// Sides of a frame, combinable.
enum FrameSide { FrameNone = 0, FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

struct FontDef
{
    QString family = QStringLiteral("DejaVu Sans");
    double size = 10; ///< points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontDef &) const = default;
};

struct FrameDef
{
    int sides = FrameNone;
    double width = 0.2; ///< mm
    QColor color = Qt::black;
    bool operator==(const FrameDef &) const = default;
};

/// A style applied when its condition holds: the colours, font weight and frame it names
/// replace the object's own (overdue dates in red, an unacceptable risk highlighted).
struct ConditionalStyle
{
    QString condition;
    std::optional<QColor> color;
    std::optional<QColor> fill;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<int> frame; ///< FrameSide bits
    std::optional<double> frameWidth;
    std::optional<QColor> frameColor;
    SourceRef source;
    bool operator==(const ConditionalStyle &) const = default;
};

/// One object of a band. Which fields matter depends on the kind.
struct ReportObject
{
    enum class Kind { Text, Line, Rect, CheckBox, Image, RichText, Boxes, Subreport };
    Kind kind = Kind::Text;
    QString name;
    QRectF rect; ///< mm from the band's top-left corner (line: from topLeft to bottomRight)
    QString text; ///< Text, Boxes: content with [expressions]
    QString value; ///< CheckBox: condition; Image: expression giving image bytes; RichText: HTML expression
    QString file; ///< Image: file name relative to the template folder
    QString visibleIf; ///< printed only when this expression is true (empty: always)
    FontDef font;
    QColor color = Qt::black; ///< text or line colour
    QColor fill; ///< background; invalid = none
    FrameDef frame; ///< Text, Rect, RichText, Image, CheckBox
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    bool canGrow = false; ///< Text/RichText: grows to show all of its content
    bool stretchToBand = false; ///< grows with its band: keeps its distance to the band's bottom edge
    bool shift = true; ///< moves down when an object above it grows
    bool keepAspect = true; ///< Image
    double lineWidth = 0.2; ///< Line, mm
    double padding = 0.5; ///< Text, mm on every side
    bool cross = true; ///< CheckBox: a cross (true) or a tick mark
    int boxCount = 0; ///< Boxes: one character in each box
    QList<int> boxGroups; ///< Boxes: boxes in each group, left to right (empty: one group)
    double boxGap = 0; ///< Boxes: room between two groups, mm
    QString separator; ///< Boxes: printed in the middle of each room between groups
    QList<ConditionalStyle> styles; ///< applied in order, after the styles of the band
    QString page; ///< Subreport: the page of the template it runs
    QList<DatasetParam> params; ///< Subreport: variables set while it runs (values from the current row)
    SourceRef source;
    bool operator==(const ReportObject &) const = default;
};

enum class BandType {
    ReportTitle,
    PageHeader,
    PageFooter,
    MasterData,
    DetailData,
    DataHeader,
    DataFooter,
    GroupHeader,
    GroupFooter,
    Summary,
};

/// A horizontal strip of a page. Data bands repeat per row of their dataset (once when they
/// have none) and hold their own header, footer, group and detail bands as children.
struct Band
{
    BandType type = BandType::MasterData;
    QString name;
    double height = 0; ///< mm
    bool canGrow = true; ///< grows when its objects do
    bool canShrink = false; ///< shrinks to its lowest visible object
    bool startNewPage = false; ///< begins on a new page (not before the first band of a page)
    bool repeatOnEveryPage = false; ///< DataHeader: repeated at the top of each new page
    bool keepTogether = false; ///< never split across pages (moved whole to the next page)
    QString visibleIf;
    QString dataset; ///< data bands
    QString condition; ///< GroupHeader: the grouping expression
    QString group; ///< GroupFooter: the name of the group header it closes
    QList<ReportObject> objects;
    QList<Band> children; ///< data bands: header, footer, group headers and footers, details
    QList<ConditionalStyle> styles; ///< applied to every object of the band (a whole row)
    SourceRef source;

    bool isData() const { return type == BandType::MasterData || type == BandType::DetailData; }
    QList<const Band *> childrenOf(BandType t) const;
    const Band *childOf(BandType t) const;
};

struct PageDef
{
    QString name; ///< a page run by a subreport object is printed only there
    double width = 210; ///< mm, as printed (landscape pages are wider than high)
    double height = 297;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    bool landscape() const { return width > height; }
    QList<Band> bands;
    SourceRef source;
};

/// A whole template as stored in a "*.fr3" file.
struct ReportTemplate
{
    static constexpr int FormatVersion = 1;

    int version = FormatVersion;
    QList<Variable> variables;
    QList<DatasetDef> datasets;
    QList<PageDef> pages;
    bool showPrintDialog = true; ///< the template's own setting, used for dialog mode 0
    /// The file as read: writing keeps its unchanged parts as they were written.
    std::shared_ptr<const XmlDocument> source;
    SourceRef variablesSource, optionsSource, datasetsSource; ///< the <variables>, <options>, <datasets> elements

    const Variable *variable(const QString &name) const;
    const DatasetDef *dataset(const QString &name) const;
    /// The band of that name anywhere in the template (names ignore letter case).
    const Band *band(const QString &name) const;
    const PageDef *page(const QString &name) const;
    /// Whether a subreport object runs the page (then it is not printed on its own).
    bool isSubreportPage(const PageDef &page) const;
};

bool operator==(const Variable &a, const Variable &b);
bool operator==(const DatasetParam &a, const DatasetParam &b);
bool operator==(const DatasetDef &a, const DatasetDef &b);
bool operator==(const Band &a, const Band &b);
bool operator==(const PageDef &a, const PageDef &b);
bool operator==(const ReportTemplate &a, const ReportTemplate &b);

QString bandTypeName(BandType type);
/// The band type of a stored name; false when the name is unknown.
bool bandTypeFromName(const QString &name, BandType *type);

} // namespace Ochronix::Druk
