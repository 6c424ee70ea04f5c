/*
 * Turns the objects of one band into page items for the current data row, and cuts laid-out bands
 * at a page break. layout() calls makeItem() for each visible object and then moves objects down
 * below those that grew. It then sets the band height and stretches objects tied to the band's
 * bottom. Texts get their lines from placeLines() last, once any stretch has fixed their height.
 * Deferred objects keep an empty place until remake() fills them, and split() works on a finished
 * BandLayout alone. ParsedTemplate and the image cache keep each parse and each picture for every
 * later row.
 */
#include "bandlayout.h"
#include "reporterror.h"
#include "textlayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace Ochronix::Druk {

namespace {
// Tolerance in millimetres for comparing edges, so that rounding does not turn touching objects
// into overlapping ones.
constexpr double Eps = 0.001;

/// An error of an object's expressions, saying which object it is.
ReportError objectError(const ReportObject &o, const Band &band, const ReportError &e)
{
    // An unnamed object gets a placeholder, and an unnamed band is called by its type's name.
    const QString object = o.name.isEmpty() ? QStringLiteral("bez nazwy") : QStringLiteral("„%1”").arg(o.name);
    const QString where = band.name.isEmpty() ? bandTypeName(band.type) : band.name;
    return ReportError(QStringLiteral("Błąd obiektu %1 w paśmie „%2”: %3").arg(object, where, e.message()));
}
} // namespace

double itemBottom(const PageItem &item)
{
    // Either end of a line may be the lower one, so the larger y is taken.
    return item.kind == PageItem::Kind::Line ? qMax(item.line.y1(), item.line.y2()) : item.rect.bottom();
}

double itemTop(const PageItem &item)
{
    return item.kind == PageItem::Kind::Line ? qMin(item.line.y1(), item.line.y2()) : item.rect.top();
}

void moveItem(PageItem &item, double dx, double dy)
{
    if (item.kind == PageItem::Kind::Line)
        item.line.translate(dx, dy);
    else
        item.rect.translate(dx, dy);
}

const TextTemplate &ParsedTemplate::text(const ReportObject &object)
{
    // The key is the object's address, so a copy of the object is parsed again while the same
    // object is parsed only once.
    auto it = m_texts.find(&object);
    if (it == m_texts.end())
        it = m_texts.insert(&object, TextTemplate(object.text));
    return *it;
}

const Expression &ParsedTemplate::expression(const QString *source)
{
    // source is dereferenced only on a miss, and its address is the key, so it must point at a
    // string that lives as long as this cache.
    auto it = m_expressions.find(source);
    if (it == m_expressions.end())
        it = m_expressions.insert(source, Expression(*source));
    return *it;
}

BandLayouter::BandLayouter(ParsedTemplate &parsed, ExpressionContext &context, const QString &imageFolder)
    : m_parsed(parsed)
    , m_context(context)
    , m_folder(imageFolder)
{ }

bool BandLayouter::visible(const QString &condition)
{
    // A blank or whitespace-only condition is never parsed; anything else goes through the shared
    // expression cache and toBool().
    return condition.trimmed().isEmpty() || toBool(m_parsed.expression(&condition).evaluate(m_context));
}

BandLayout BandLayouter::layout(const Band &band, double left)
{
    // grow is how much taller the item came out than its design; shift is how far it moves down
    // because of grown objects above it.
    struct Placed
    {
        const ReportObject *object;
        PageItem item;
        TextBlock block; ///< texts: every line of the content
        double grow;
        double shift;
    };
    // makeItem() reads the band's styles through this pointer, so it must be set before any item
    // is made.
    m_bandStyles = &band.styles;
    QList<Placed> placed;
    placed.reserve(band.objects.size());
    for (const ReportObject &o : band.objects) {
        if (o.kind == ReportObject::Kind::Subreport)
            continue; // a subreport prints bands of its own, the renderer runs them
        Placed p{&o, PageItem(), TextBlock(), 0, 0};
        // Visibility and content are evaluated inside the try so that an expression error names
        // the object and the band; a hidden object leaves no item at all.
        try {
            if (!visible(o.visibleIf))
                continue;
            p.item = makeItem(o, &p.block);
        } catch (const ReportError &e) {
            throw objectError(o, band, e);
        }
        // Lines never grow, and the qMax keeps grow at 0 for an item no taller than its design.
        if (o.kind != ReportObject::Kind::Line)
            p.grow = qMax(0.0, p.item.rect.height() - o.rect.height());
        placed << std::move(p);
    }
    // Objects below a grown object move down with it.
    std::vector<int> order(placed.size());
    for (int i = 0; i < placed.size(); ++i)
        order[i] = i;
    // The sort is by design top and is stable, so ties keep band order and every object above has
    // its final shift before the objects below it look at it.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return placed[a].object->rect.top() < placed[b].object->rect.top(); });
    double bottom = 0;
    bool moved = false;
    for (size_t k = 0; k < order.size(); ++k) {
        Placed &p = placed[order[k]];
        const QRectF r = p.object->rect.normalized();
        // An earlier object pushes this one if it grew or was itself pushed, lies wholly above its
        // top (within Eps) and overlaps it horizontally; the largest push wins. Example: A spans
        // 10 to 20 and grew 5, B at 25 under it gets shift 5, and C at 40 under B alone also gets
        // 5 through B's shift.
        if (p.object->shift) {
            for (size_t j = 0; j < k; ++j) {
                const Placed &above = placed[order[j]];
                const QRectF a = above.object->rect.normalized();
                if (above.grow + above.shift <= 0 || a.bottom() > r.top() + Eps)
                    continue;
                if (a.right() <= r.left() + Eps || a.left() >= r.right() - Eps)
                    continue;
                p.shift = qMax(p.shift, above.shift + above.grow);
            }
        }
        // Every item moves right by the page margin here, including ones that do not shift,
        // because items keep y from the band's top but x from the page edge.
        moveItem(p.item, left, p.shift);
        // bottom covers every item after its shift; a shrinking band uses it.
        bottom = qMax(bottom, itemBottom(p.item));
        moved = moved || p.grow > 0 || p.shift > 0;
    }
    BandLayout layout;
    layout.height = band.height;
    // A growing band reaches the lowest bottom of the grown or moved items, never less than its
    // design height.
    if (band.canGrow && moved)
        for (const Placed &p : placed)
            if (p.grow > 0 || p.shift > 0)
                layout.height = qMax(layout.height, itemBottom(p.item));
    // canShrink replaces the height with the lowest item bottom, which may lie above or below the
    // design height; a band with no items gets 0.
    if (band.canShrink)
        layout.height = bottom;
    // Cells of a row grow together: stretched objects keep their distance to the band's bottom.
    for (Placed &p : placed) {
        if (!p.object->stretchToBand)
            continue;
        // gap is the object's design distance to the band's bottom, and stretchGap keeps it so
        // that split() can stretch the continuation the same way. Example: a band of 20 grown to
        // 30 and an object ending at 18 give gap 2, and the item is stretched to 28.
        const double gap = qMax(0.0, band.height - p.object->rect.normalized().bottom());
        p.item.stretchGap = gap;
        stretchItem(p.item, layout.height - gap);
    }
    layout.items.reserve(placed.size());
    for (Placed &p : placed) {
        // Lines are placed after stretching so that vertical alignment uses the final height; a
        // deferred text (pending of 0 or more) gets its lines in remake().
        if (p.object->kind == ReportObject::Kind::Text && p.item.pending < 0)
            placeLines(p.item, p.block, *p.object);
        layout.items << std::move(p.item);
    }
    return layout;
}

void stretchItem(PageItem &item, double bottom)
{
    if (item.kind == PageItem::Kind::Line) {
        QLineF &l = item.line;
        // The lower end of a line moves down, the first point when both ends are level; the other
        // end stays.
        if (l.y1() >= l.y2() && bottom > l.y1())
            l.setP1(QPointF(l.x1(), bottom));
        else if (l.y2() > l.y1() && bottom > l.y2())
            l.setP2(QPointF(l.x2(), bottom));
        return;
    }
    // A box only extends its bottom, so its top and any shift stay as they are.
    if (bottom > item.rect.bottom())
        item.rect.setBottom(bottom);
}

PageItem BandLayouter::makeItem(const ReportObject &o, TextBlock *block)
{
    PageItem item;
    item.object = &o;
    item.rect = o.rect.normalized();
    item.color = o.color;
    item.fill = o.fill;
    item.frame = o.frame;
    item.font = o.font;
    item.hAlign = o.hAlign;
    item.padding = o.padding;
    item.lineWidth = o.lineWidth;
    static_assert(int(PageItem::Kind::RichText) == int(ReportObject::Kind::RichText));
    // The same kinds in the same order; a boxed field is a text with boxes.
    item.kind = o.kind == ReportObject::Kind::Boxes ? PageItem::Kind::Text : PageItem::Kind(int(o.kind));
    // A deferred object returns before styles and content are evaluated, keeping its design
    // geometry and unstyled look; remake() does the rest.
    if (m_deferral) {
        item.pending = m_deferral(o);
        if (item.pending >= 0)
            return item;
    }
    // Band styles go first and the object's own after them, so for the same property the object's
    // style wins, and within a list the later style wins.
    if (m_bandStyles)
        for (const ConditionalStyle &style : *m_bandStyles)
            applyStyle(item, style);
    for (const ConditionalStyle &style : o.styles)
        applyStyle(item, style);
    switch (o.kind) {
    case ReportObject::Kind::Text: {
        item.text = m_parsed.text(o).evaluate(m_context);
        // The inner width is kept above zero because padding may be wider than half the box. Only
        // canGrow texts get taller, and a text shorter than its box keeps the design height.
        // Example: height 5, padding 1 and a block of 8 give needed 10, so the height becomes 10.
        const double inner = qMax(0.1, item.rect.width() - 2 * o.padding);
        *block = m_blocks.layout(item.text, item.font, inner, o.wordWrap);
        const double needed = block->height + 2 * o.padding;
        if (o.canGrow && needed > item.rect.height())
            item.rect.setHeight(needed);
        break;
    }
    case ReportObject::Kind::Line:
        item.kind = PageItem::Kind::Line;
        // The line is built from the design rect, not its normalized copy, so it keeps its
        // direction while item.rect stays the normalized box.
        item.line = QLineF(o.rect.topLeft(), o.rect.bottomRight());
        break;
    case ReportObject::Kind::Rect:
        item.kind = PageItem::Kind::Rect;
        break;
    case ReportObject::Kind::CheckBox:
        item.kind = PageItem::Kind::CheckBox;
        item.checked = toBool(m_parsed.expression(&o.value).evaluate(m_context));
        item.cross = o.cross;
        break;
    case ReportObject::Kind::Image:
        item.kind = PageItem::Kind::Image;
        item.keepAspect = o.keepAspect;
        // A file name takes precedence; the value expression is evaluated only when there is none.
        item.image =
            o.file.isEmpty() ? imageFromValue(m_parsed.expression(&o.value).evaluate(m_context)) : imageFile(o.file);
        break;
    case ReportObject::Kind::Boxes:
        layoutBoxes(item, m_parsed.text(o).evaluate(m_context), o);
        break;
    case ReportObject::Kind::Subreport:
        break;
    case ReportObject::Kind::RichText: {
        item.kind = PageItem::Kind::RichText;
        item.text = displayText(m_parsed.expression(&o.value).evaluate(m_context));
        checkRichText(item.text);
        // An empty rich text is not measured and keeps its design height; the height never drops
        // below the design.
        if (o.canGrow && !item.text.isEmpty()) {
            const double needed =
                richTextHeight(item.text, item.font, item.rect.width() - 2 * o.padding) + 2 * o.padding;
            item.rect.setHeight(qMax(item.rect.height(), needed));
        }
        break;
    }
    }
    return item;
}

PageItem BandLayouter::designItem(const ReportObject &o, const QString &imageFolder)
{
    // Nothing is evaluated here. Both text kinds show their source as plain text, laid out without
    // the shared cache, and a picture is read straight from the folder only when the object names
    // a file.
    PageItem item;
    item.rect = o.rect.normalized();
    item.color = o.color;
    item.fill = o.fill;
    item.frame = o.frame;
    item.font = o.font;
    item.hAlign = o.hAlign;
    item.padding = o.padding;
    item.lineWidth = o.lineWidth;
    item.kind = o.kind == ReportObject::Kind::Boxes ? PageItem::Kind::Text : PageItem::Kind(int(o.kind));
    switch (o.kind) {
    case ReportObject::Kind::Text:
    case ReportObject::Kind::RichText: {
        item.kind = PageItem::Kind::Text;
        item.text = o.kind == ReportObject::Kind::Text ? o.text : o.value;
        const double inner = qMax(0.1, item.rect.width() - 2 * o.padding);
        placeLines(item, layoutText(item.text, item.font, inner, o.wordWrap), o);
        break;
    }
    case ReportObject::Kind::Line:
        item.line = QLineF(o.rect.topLeft(), o.rect.bottomRight());
        break;
    case ReportObject::Kind::CheckBox:
        item.checked = true;
        item.cross = o.cross;
        break;
    case ReportObject::Kind::Image:
        item.keepAspect = o.keepAspect;
        if (!o.file.isEmpty())
            item.image = QImage(QDir(imageFolder).filePath(o.file));
        break;
    case ReportObject::Kind::Boxes:
        layoutBoxes(item, QString(), o);
        break;
    case ReportObject::Kind::Rect:
    case ReportObject::Kind::Subreport:
        item.kind = PageItem::Kind::Rect;
        break;
    }
    return item;
}

void BandLayouter::applyStyle(PageItem &item, const ConditionalStyle &style)
{
    // A style whose condition is false changes nothing; otherwise each property it sets replaces
    // the item's, and the ones it leaves unset stay.
    if (!toBool(m_parsed.expression(&style.condition).evaluate(m_context)))
        return;
    if (style.color)
        item.color = *style.color;
    if (style.fill)
        item.fill = *style.fill;
    if (style.bold)
        item.font.bold = *style.bold;
    if (style.italic)
        item.font.italic = *style.italic;
    if (style.underline)
        item.font.underline = *style.underline;
    if (style.frame)
        item.frame.sides = *style.frame;
    if (style.frameWidth)
        item.frame.width = *style.frameWidth;
    if (style.frameColor)
        item.frame.color = *style.frameColor;
}

void BandLayouter::layoutBoxes(PageItem &item, const QString &value, const ReportObject &o)
{
    // Without explicit groups all boxes form one group, and a gap exists only between groups. The
    // width division assumes the group sizes add up to boxCount. Example: width 50, groups 3 and 2
    // and gap 5 give boxes (50 - 5) / 5 = 9 wide at 0, 9 and 18, a gap centred at 29.5, then boxes
    // at 32 and 41.
    const QList<int> groups = o.boxGroups.isEmpty() ? QList<int>{o.boxCount} : o.boxGroups;
    const double gap = groups.size() > 1 ? o.boxGap : 0;
    const double boxWidth = (item.rect.width() - gap * (groups.size() - 1)) / o.boxCount;
    const double h = item.rect.height();
    auto centred = [&](const QString &ch, double centre) {
        // The character is laid out unwrapped in a wide line and its first line taken, then
        // centred on the given x and vertically in the box height.
        TextLine line = layoutText(ch, item.font, 1000, false).lines.value(0);
        line.x = centre - line.width / 2;
        line.top = (h - line.height) / 2;
        return line;
    };
    QList<double> gapCentres;
    double x = 0;
    for (int g = 0; g < groups.size(); ++g) {
        for (int k = 0; k < groups[g]; ++k) {
            item.boxes << QRectF(x, 0, boxWidth, h);
            x += boxWidth;
        }
        if (g + 1 < groups.size()) {
            gapCentres << x + gap / 2;
            x += gap;
        }
    }
    // One character per box; a longer value is cut at the end.
    QStringList chars;
    // Splitting by code point keeps a character outside the basic plane in a single box.
    for (const uint c : value.toUcs4())
        chars << QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    chars = chars.mid(0, o.boxCount);
    // first is the box of the first character: right alignment fills the last boxes, and centring
    // rounds down. Example: 5 boxes with "AB" centred give first 1, so boxes 1 and 2 are used.
    int first = 0;
    if (o.hAlign == HAlign::Right)
        first = o.boxCount - int(chars.size());
    else if (o.hAlign == HAlign::Center)
        first = (o.boxCount - int(chars.size())) / 2;
    QStringList printed(o.boxCount);
    for (int i = 0; i < chars.size(); ++i) {
        printed[first + i] = chars[i];
        // A blank character still takes its box but draws nothing.
        if (!chars[i].trimmed().isEmpty())
            item.lines << centred(chars[i], item.boxes[first + i].center().x());
    }
    if (!o.separator.isEmpty())
        for (double centre : std::as_const(gapCentres))
            item.lines << centred(o.separator, centre);
    // What a text export shows: the characters, with the separators between the groups.
    QString text;
    int box = 0;
    // Empty boxes count as spaces, groups are joined by the separator or a space, and the ends are
    // trimmed. Example: groups 2 and 3, separator "-" and value "12345" give "12-345".
    for (int g = 0; g < groups.size(); ++g) {
        if (g > 0)
            text += o.separator.isEmpty() ? QStringLiteral(" ") : o.separator;
        for (int k = 0; k < groups[g]; ++k, ++box)
            text += printed[box].isEmpty() ? QStringLiteral(" ") : printed[box];
    }
    item.text = text.trimmed();
}

PageItem BandLayouter::remake(const PageItem &placed, const Band &band)
{
    m_bandStyles = &band.styles;
    const ReportObject &o = *placed.object;
    TextBlock block;
    // The deferral is cleared for this one call so that makeItem() evaluates the content, then
    // restored for later layouts.
    auto deferral = std::move(m_deferral);
    m_deferral = nullptr;
    PageItem item = makeItem(o, &block);
    m_deferral = std::move(deferral);
    // The new content is fitted into the place already given, so growth from new data moves
    // nothing on the page.
    item.rect = placed.rect;
    item.line = placed.line;
    // Example: a design frame with top and bottom, placed with only top after a cut, loses bottom
    // here; sides that are not in the design, such as ones a style added, are kept.
    item.frame.sides &= ~(o.frame.sides & ~placed.frame.sides); // sides a page cut took away
    item.stretchGap = placed.stretchGap;
    if (o.kind == ReportObject::Kind::Text)
        placeLines(item, block, o);
    return item;
}

void BandLayouter::placeLines(PageItem &item, const TextBlock &block, const ReportObject &o)
{
    const double h = item.rect.height();
    double top = o.padding;
    if (o.vAlign == VAlign::Center)
        top = (h - block.height) / 2;
    else if (o.vAlign == VAlign::Bottom)
        top = h - o.padding - block.height;
    // Lines are appended to whatever the item already holds.
    item.lines.reserve(block.lines.size());
    for (int i = 0; i < block.lines.size(); ++i) {
        TextLine line = block.lines[i];
        line.top += top;
        // Lines below the object's bottom are not printed (the object does not grow).
        if (i > 0 && line.top + line.height > h + Eps)
            break;
        switch (o.hAlign) {
        case HAlign::Left:
        // Justified lines start at the left padding, like left-aligned ones.
        case HAlign::Justify:
            line.x = o.padding;
            break;
        case HAlign::Center:
            // Centred lines ignore padding.
            line.x = (item.rect.width() - line.width) / 2;
            break;
        case HAlign::Right:
            line.x = item.rect.width() - o.padding - line.width;
            break;
        }
        item.lines << line;
    }
}

QImage BandLayouter::imageFile(const QString &file)
{
    // A relative name is taken from the layouter's folder. The cache keys the resolved path and
    // also keeps empty results, so a missing file is tried once per layouter.
    const QString path = QFileInfo(file).isAbsolute() ? file : QDir(m_folder).filePath(file);
    auto it = m_images.find(path);
    if (it == m_images.end())
        it = m_images.insert(path, loadImageFile(path)); // a missing picture prints as an empty box
    return *it;
}

QImage BandLayouter::loadImageFile(const QString &path) const
{
    // Only an ordinary file of the template folder (links followed), and of bounded size: a
    // template naming a device or a file elsewhere gets an empty box.
    constexpr qint64 MaxBytes = 10 * 1024 * 1024;
    // Both paths are made canonical, so links are followed and a file that does not exist gives an
    // empty path and fails exists(). The trailing '/' on the prefix stops a sibling folder whose
    // name begins the same from matching.
    const QString folder = QFileInfo(m_folder.isEmpty() ? QStringLiteral(".") : m_folder).canonicalFilePath();
    const QFileInfo info(QFileInfo(path).canonicalFilePath());
    if (folder.isEmpty() || !info.exists() || !info.filePath().startsWith(folder + QLatin1Char('/')) || !info.isFile()
        || info.size() > MaxBytes)
        return {};
    QFile f(info.filePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // At most MaxBytes are read, so the checked limit holds even if the file changed after the
    // size check.
    return QImage::fromData(f.read(MaxBytes));
}

QImage BandLayouter::imageFromValue(const QVariant &value)
{
    // A value that already holds an image is used as is; anything else is taken as encoded image
    // bytes, and empty bytes give a null image.
    if (value.typeId() == QMetaType::QImage)
        return value.value<QImage>();
    const QByteArray data = value.toByteArray();
    return data.isEmpty() ? QImage() : QImage::fromData(data);
}

bool BandLayouter::split(BandLayout &layout, double cut, BandLayout &rest, double pageRoom)
{
    // A cut at the band's top fits nothing; layout and rest are left untouched.
    if (cut <= Eps)
        return false;
    BandLayout first;
    first.height = cut;
    rest = BandLayout();
    // rest starts as what lies below the cut and only grows, through items moved to its top or
    // continued texts that need more room.
    rest.height = layout.height - cut;
    bool progress = false;
    struct Growth
    {
        double left, right, bottom, delta;
    };
    QList<Growth> growths; // split texts that need more room below the cut than before
    for (const PageItem &item : std::as_const(layout.items)) {
        // Items wholly above the cut stay and count as progress; items wholly below move up by
        // cut. Eps lets an edge lying on the cut go to either side.
        if (itemBottom(item) <= cut + Eps) {
            first.items << item;
            progress = true;
            continue;
        }
        if (itemTop(item) >= cut - Eps) {
            PageItem moved = item;
            moveItem(moved, 0, -cut);
            rest.items << moved;
            continue;
        }
        switch (item.kind) {
        case PageItem::Kind::Text: {
            // Lines that fit stay; the others continue at the top of the next page. The frame
            // (and fill) continues too, also where no line is left for it.
            PageItem upper = item, lower = item;
            upper.lines.clear();
            lower.lines.clear();
            // room is the cut's distance below the item top, in the item's own coordinates like
            // its lines. Lines that end within room minus padding stay until the first that does
            // not; that line and every one after it go below, shifted so the first continues at
            // the padding. Example: top 50, cut 60, padding 1 and lines at 1, 5 and 9, each 4
            // high: room is 10, two lines stay, and the third moves up by 8 to 1.
            const double room = cut - item.rect.top();
            double lowerShift = -1;
            for (const TextLine &line : item.lines) {
                if (line.top + line.height <= room - item.padding + Eps && lowerShift < 0)
                    upper.lines << line;
                else {
                    if (lowerShift < 0)
                        lowerShift = qMax(0.0, line.top - item.padding);
                    TextLine l = line;
                    l.top -= lowerShift;
                    lower.lines << l;
                }
            }
            // A text with no line above the cut but a frame or fill is still split so the frame
            // shows on both pages; only lines above the cut count as progress.
            if (upper.lines.isEmpty() && item.frame.sides == FrameNone && !item.fill.isValid()) {
                PageItem moved = item; // nothing of it fits and nothing of it shows: it moves whole
                // Its top lies above the cut, so it goes to rest's very top.
                moveItem(moved, 0, -itemTop(item));
                rest.items << moved;
                rest.height = qMax(rest.height, itemBottom(moved));
                break;
            }
            progress = progress || !upper.lines.isEmpty();
            // Each part holds the text of its lines (for searching the pages).
            auto linesText = [](const QList<TextLine> &lines) {
                QStringList texts;
                for (const TextLine &l : lines)
                    texts << l.text;
                return texts.join(QLatin1Char('\n'));
            };
            // A boxed field keeps its whole text in both parts.
            if (item.boxes.isEmpty()) {
                upper.text = linesText(upper.lines);
                lower.text = linesText(lower.lines);
            }
            // The upper part ends at the cut without a bottom side; the lower part starts at
            // rest's top with the height left below the cut and without a top side.
            upper.rect.setHeight(room);
            upper.frame.sides &= ~FrameBottom;
            first.items << upper;
            lower.rect = QRectF(item.rect.left(), 0, item.rect.width(), item.rect.bottom() - cut);
            lower.frame.sides &= ~FrameTop;
            // needed is the lower part's height for its lines plus the bottom padding. Example
            // continued: a bottom of 64 leaves 4, the moved line ends at 5, so needed is 6 and a
            // growth of 2 is recorded at the old bottom 4.
            double needed = 0;
            for (const TextLine &l : std::as_const(lower.lines))
                needed = qMax(needed, l.top + l.height + item.padding);
            if (needed > lower.rect.height() + Eps)
                growths << Growth{item.rect.left(), item.rect.right(), lower.rect.bottom(),
                                  needed - lower.rect.height()};
            lower.rect.setHeight(qMax(lower.rect.height(), needed));
            rest.height = qMax(rest.height, lower.rect.bottom());
            rest.items << lower;
            break;
        }
        case PageItem::Kind::RichText: {
            // Paragraphs that fit stay; the others continue at the top of the next page.
            const double inner = item.rect.width() - 2 * item.padding;
            // room leaves out the top padding. The lower part is measured again with both
            // paddings, and its growth is recorded as for a text; a failed split or no room moves
            // the whole rich text to rest's top.
            const double room = cut - item.rect.top() - item.padding;
            PageItem upper = item, lower = item;
            if (room <= 0
                || !splitRichText(item.text, item.font, inner, room, pageRoom - 2 * item.padding, &upper.text,
                                  &lower.text)) {
                PageItem moved = item;
                moveItem(moved, 0, -itemTop(item));
                rest.items << moved;
                rest.height = qMax(rest.height, itemBottom(moved));
                break;
            }
            progress = true;
            upper.rect.setBottom(cut);
            upper.frame.sides &= ~FrameBottom;
            first.items << upper;
            lower.rect = QRectF(item.rect.left(), 0, item.rect.width(), item.rect.bottom() - cut);
            lower.frame.sides &= ~FrameTop;
            const double needed = richTextHeight(lower.text, item.font, inner) + 2 * item.padding;
            if (needed > lower.rect.height() + Eps)
                growths << Growth{item.rect.left(), item.rect.right(), lower.rect.bottom(),
                                  needed - lower.rect.height()};
            lower.rect.setHeight(qMax(lower.rect.height(), needed));
            rest.height = qMax(rest.height, lower.rect.bottom());
            rest.items << lower;
            break;
        }
        // A rectangle is cut in two with its frame opened at the cut, but by itself it does not
        // count as progress.
        case PageItem::Kind::Rect: {
            PageItem upper = item, lower = item;
            upper.rect.setBottom(cut);
            upper.frame.sides &= ~FrameBottom;
            lower.rect = QRectF(item.rect.left(), 0, item.rect.width(), item.rect.bottom() - cut);
            lower.frame.sides &= ~FrameTop;
            first.items << upper;
            rest.items << lower;
            break;
        }
        case PageItem::Kind::Line:
            // Only a line whose ends lie within Eps in x is cut; like a rectangle, it is no
            // progress on its own.
            if (qAbs(item.line.x1() - item.line.x2()) < Eps) { // a vertical rule continues
                const double x = item.line.x1();
                PageItem upper = item, lower = item;
                upper.line = QLineF(x, itemTop(item), x, cut);
                lower.line = QLineF(x, 0, x, itemBottom(item) - cut);
                first.items << upper;
                rest.items << lower;
                break;
            }
            [[fallthrough]];
        default: {
            PageItem moved = item; // objects that cannot be split move whole
            moveItem(moved, 0, -itemTop(item));
            rest.items << moved;
            rest.height = qMax(rest.height, itemBottom(moved));
            break;
        }
        }
    }
    // With nothing fitted above the cut, false is returned and layout stays as it was.
    if (!progress)
        return false;
    // Objects below a split text move down by the room its continuation needs more.
    double extra = 0;
    // Each growth pushes every rest item that starts at or below the grown part's old bottom and
    // overlaps it horizontally. Pushes from several growths add up, while the height grows by the
    // largest one only.
    for (const Growth &g : std::as_const(growths)) {
        for (PageItem &item : rest.items) {
            const QRectF r =
                item.kind == PageItem::Kind::Line ? QRectF(item.line.p1(), item.line.p2()).normalized() : item.rect;
            if (itemTop(item) >= g.bottom - Eps && r.right() > g.left + Eps && r.left() < g.right - Eps)
                moveItem(item, 0, g.delta);
        }
        extra = qMax(extra, g.delta);
    }
    rest.height += extra;
    // Stretched items reach the new bottom minus their design gap; items with a negative
    // stretchGap are left alone.
    for (PageItem &item : rest.items)
        if (item.stretchGap >= 0)
            stretchItem(item, rest.height - item.stretchGap);
    // Only here does layout become the part above the cut.
    layout = std::move(first);
    return true;
}

} // namespace Ochronix::Druk
