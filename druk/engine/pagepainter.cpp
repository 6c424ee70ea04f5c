#include "pagepainter.h"
#include "textlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QFontMetricsF>

namespace Ochronix::Druk {

namespace {

constexpr double U = UnitsPerMm;

QRectF units(const QRectF &mm)
{
    return QRectF(mm.x() * U, mm.y() * U, mm.width() * U, mm.height() * U);
}

QPen penFor(const QColor &color, double widthMm)
{
    QPen pen(color, qMax(0.01, widthMm) * U);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

/// Paints the items of a page, setting the painter's pen, brush and font only when they change
/// (a register sets the same ones for thousands of items).
class ItemPainter
{
public:
    explicit ItemPainter(QPainter &p)
        : m_p(p)
    { }

    void paint(const PageItem &item)
    {
        switch (item.kind) {
        case PageItem::Kind::Text:
            paintText(item);
            break;
        case PageItem::Kind::Line:
            pen(item.color, item.lineWidth);
            m_p.drawLine(QLineF(item.line.p1() * U, item.line.p2() * U));
            break;
        case PageItem::Kind::Rect:
            if (item.frame.sides)
                pen(item.frame.color, item.frame.width);
            else
                noPen();
            brush(item.fill);
            m_p.drawRect(units(item.rect));
            break;
        case PageItem::Kind::CheckBox:
            paintCheckBox(item);
            break;
        case PageItem::Kind::Image:
            paintImage(item);
            break;
        case PageItem::Kind::RichText:
            paintRichText(item);
            break;
        }
    }

private:
    enum class PenKind { Unknown, None, Line, Text };

    void pen(const QColor &color, double widthMm)
    {
        if (m_pen == PenKind::Line && m_penColor == color && m_penWidth == widthMm)
            return;
        m_p.setPen(penFor(color, widthMm));
        m_pen = PenKind::Line;
        m_penColor = color;
        m_penWidth = widthMm;
    }
    void textPen(const QColor &color)
    {
        if (m_pen == PenKind::Text && m_penColor == color)
            return;
        m_p.setPen(color);
        m_pen = PenKind::Text;
        m_penColor = color;
    }
    void noPen()
    {
        if (m_pen == PenKind::None)
            return;
        m_p.setPen(Qt::NoPen);
        m_pen = PenKind::None;
    }
    void brush(const QColor &fill)
    {
        if (m_brushSet && m_brush == fill)
            return;
        m_p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        m_brushSet = true;
        m_brush = fill;
    }
    void font(const FontDef &def)
    {
        if (m_fontSet && m_font == def)
            return;
        m_p.setFont(layoutFont(def));
        m_fontSet = true;
        m_font = def;
    }

    void paintFrame(const QRectF &r, const FrameDef &frame)
    {
        if (frame.sides == FrameNone)
            return;
        pen(frame.color, frame.width);
        const QRectF u = units(r);
        if (frame.sides == FrameAll) {
            brush(QColor());
            m_p.drawRect(u);
            return;
        }
        if (frame.sides & FrameLeft)
            m_p.drawLine(u.topLeft(), u.bottomLeft());
        if (frame.sides & FrameTop)
            m_p.drawLine(u.topLeft(), u.topRight());
        if (frame.sides & FrameRight)
            m_p.drawLine(u.topRight(), u.bottomRight());
        if (frame.sides & FrameBottom)
            m_p.drawLine(u.bottomLeft(), u.bottomRight());
    }

    void paintBoxes(const PageItem &item)
    {
        const QPointF origin = item.rect.topLeft();
        if (item.fill.isValid())
            for (const QRectF &box : item.boxes)
                m_p.fillRect(units(box.translated(origin)), item.fill);
        pen(item.frame.color, item.frame.width);
        brush(QColor());
        for (const QRectF &box : item.boxes)
            m_p.drawRect(units(box.translated(origin)));
    }

    void paintText(const PageItem &item)
    {
        if (!item.boxes.isEmpty())
            paintBoxes(item);
        else if (item.fill.isValid())
            m_p.fillRect(units(item.rect), item.fill);
        if (!item.lines.isEmpty()) {
            font(item.font);
            textPen(item.color);
        }
        const QPointF origin = item.rect.topLeft();
        // A line wider than its object (no word wrap, or one long word) is cut at the object's edge.
        bool clip = false;
        for (const TextLine &line : item.lines)
            clip = clip || line.x < -0.01 || line.x + line.width > item.rect.width() + 0.01;
        if (clip) {
            m_p.save();
            m_p.setClipRect(units(item.rect), Qt::IntersectClip);
        }
        for (int i = 0; i < item.lines.size(); ++i) {
            const TextLine &line = item.lines[i];
            const bool lastOfParagraph = i + 1 == item.lines.size() || item.lines[i + 1].text.isEmpty()
                || line.width < (item.rect.width() - 2 * item.padding) * 0.8;
            if (item.hAlign == HAlign::Justify && !lastOfParagraph && line.text.contains(QLatin1Char(' '))) {
                // Spread the words over the whole width.
                const QStringList words = line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                const QFontMetricsF fm(layoutFont(item.font));
                double total = 0;
                for (const QString &w : words)
                    total += fm.horizontalAdvance(w);
                const double available = (item.rect.width() - 2 * item.padding) * U;
                const double gap = words.size() > 1 ? (available - total) / (words.size() - 1) : 0;
                double x = (origin.x() + line.x) * U;
                const double y = (origin.y() + line.top + line.ascent) * U;
                for (const QString &w : words) {
                    m_p.drawText(QPointF(x, y), w);
                    x += fm.horizontalAdvance(w) + gap;
                }
                continue;
            }
            m_p.drawText(QPointF((origin.x() + line.x) * U, (origin.y() + line.top + line.ascent) * U), line.text);
        }
        if (clip)
            m_p.restore();
        paintFrame(item.rect, item.frame);
    }

    void paintCheckBox(const PageItem &item)
    {
        const QRectF u = units(item.rect);
        if (item.fill.isValid())
            m_p.fillRect(u, item.fill);
        paintFrame(item.rect, item.frame);
        if (!item.checked)
            return;
        pen(item.color, item.lineWidth);
        const QRectF in = checkMarkRect(u);
        if (item.cross) {
            m_p.drawLine(in.topLeft(), in.bottomRight());
            m_p.drawLine(in.topRight(), in.bottomLeft());
        } else {
            QPainterPath tick;
            tick.moveTo(in.left(), in.center().y());
            tick.lineTo(in.left() + in.width() * 0.4, in.bottom());
            tick.lineTo(in.right(), in.top());
            brush(QColor());
            m_p.drawPath(tick);
        }
    }

    void paintImage(const PageItem &item)
    {
        const QRectF u = units(item.rect);
        if (item.fill.isValid())
            m_p.fillRect(u, item.fill);
        if (!item.image.isNull()) {
            QRectF target = u;
            const QSizeF size = QSizeF(item.image.size()).scaled(u.size(), Qt::KeepAspectRatio);
            if (item.keepAspect) { // centred
                target = QRectF(QPointF(0, 0), size);
                target.moveCenter(u.center());
            }
            m_p.drawImage(target, item.image);
        }
        paintFrame(item.rect, item.frame);
    }

    void paintRichText(const PageItem &item)
    {
        const QRectF u = units(item.rect);
        if (item.fill.isValid())
            m_p.fillRect(u, item.fill);
        const double inner = item.rect.width() - 2 * item.padding;
        std::unique_ptr<QTextDocument> doc = richTextDocument(item.text, item.font, inner);
        m_p.save(); // the document sets pens and fonts of its own; restore() brings ours back
        m_p.translate(u.left() + item.padding * U, u.top() + item.padding * U);
        const double scale = U / richTextPixelsPerMm();
        m_p.scale(scale, scale);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, item.color);
        context.clip = QRectF(0, 0, inner * richTextPixelsPerMm(),
                              (item.rect.height() - 2 * item.padding) * richTextPixelsPerMm());
        m_p.setClipRect(context.clip);
        doc->documentLayout()->draw(&m_p, context);
        m_p.restore();
        paintFrame(item.rect, item.frame);
    }

    QPainter &m_p;
    PenKind m_pen = PenKind::Unknown;
    QColor m_penColor;
    double m_penWidth = 0;
    bool m_brushSet = false;
    QColor m_brush;
    bool m_fontSet = false;
    FontDef m_font;
};

} // namespace

void paintPage(QPainter &painter, const RenderedPage &page)
{
    painter.save();
    painter.scale(1.0 / U, 1.0 / U);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    ItemPainter items(painter);
    for (const PageItem &item : page.items)
        items.paint(item);
    painter.restore();
}

QPageLayout pageLayout(const RenderedPage &page)
{
    const QSizeF portrait(qMin(page.width, page.height), qMax(page.width, page.height));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       page.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void paintPageAt(QPainter &painter, const RenderedPage &page, double dotsPerMm)
{
    painter.save();
    painter.fillRect(QRectF(0, 0, page.width * dotsPerMm, page.height * dotsPerMm), Qt::white);
    painter.scale(dotsPerMm, dotsPerMm);
    paintPage(painter, page);
    painter.restore();
}

} // namespace Ochronix::Druk
