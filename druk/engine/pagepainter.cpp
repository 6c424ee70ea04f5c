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

void paintFrame(QPainter &p, const QRectF &r, const FrameDef &frame)
{
    if (frame.sides == FrameNone)
        return;
    p.setPen(penFor(frame.color, frame.width));
    const QRectF u = units(r);
    if (frame.sides == FrameAll) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(u);
        return;
    }
    if (frame.sides & FrameLeft)
        p.drawLine(u.topLeft(), u.bottomLeft());
    if (frame.sides & FrameTop)
        p.drawLine(u.topLeft(), u.topRight());
    if (frame.sides & FrameRight)
        p.drawLine(u.topRight(), u.bottomRight());
    if (frame.sides & FrameBottom)
        p.drawLine(u.bottomLeft(), u.bottomRight());
}

void paintBoxes(QPainter &p, const PageItem &item)
{
    const QPointF origin = item.rect.topLeft();
    if (item.fill.isValid())
        for (const QRectF &box : item.boxes)
            p.fillRect(units(box.translated(origin)), item.fill);
    p.setPen(penFor(item.frame.color, item.frame.width));
    p.setBrush(Qt::NoBrush);
    for (const QRectF &box : item.boxes)
        p.drawRect(units(box.translated(origin)));
}

void paintText(QPainter &p, const PageItem &item)
{
    if (!item.boxes.isEmpty())
        paintBoxes(p, item);
    else if (item.fill.isValid())
        p.fillRect(units(item.rect), item.fill);
    p.setFont(layoutFont(item.font));
    p.setPen(item.color);
    const QPointF origin = item.rect.topLeft();
    // A line wider than its object (no word wrap, or one long word) is cut at the object's edge.
    bool clip = false;
    for (const TextLine &line : item.lines)
        clip = clip || line.x < -0.01 || line.x + line.width > item.rect.width() + 0.01;
    if (clip) {
        p.save();
        p.setClipRect(units(item.rect), Qt::IntersectClip);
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
                p.drawText(QPointF(x, y), w);
                x += fm.horizontalAdvance(w) + gap;
            }
            continue;
        }
        p.drawText(QPointF((origin.x() + line.x) * U, (origin.y() + line.top + line.ascent) * U), line.text);
    }
    if (clip)
        p.restore();
    paintFrame(p, item.rect, item.frame);
}

void paintCheckBox(QPainter &p, const PageItem &item)
{
    const QRectF u = units(item.rect);
    if (item.fill.isValid())
        p.fillRect(u, item.fill);
    paintFrame(p, item.rect, item.frame);
    if (!item.checked)
        return;
    p.setPen(penFor(item.color, item.lineWidth));
    const QRectF in = checkMarkRect(u);
    if (item.cross) {
        p.drawLine(in.topLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomLeft());
    } else {
        QPainterPath tick;
        tick.moveTo(in.left(), in.center().y());
        tick.lineTo(in.left() + in.width() * 0.4, in.bottom());
        tick.lineTo(in.right(), in.top());
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
}

void paintImage(QPainter &p, const PageItem &item)
{
    const QRectF u = units(item.rect);
    if (item.fill.isValid())
        p.fillRect(u, item.fill);
    if (!item.image.isNull()) {
        QRectF target = u;
        const QSizeF size = QSizeF(item.image.size()).scaled(u.size(), Qt::KeepAspectRatio);
        if (item.keepAspect) { // centred
            target = QRectF(QPointF(0, 0), size);
            target.moveCenter(u.center());
        }
        p.drawImage(target, item.image);
    }
    paintFrame(p, item.rect, item.frame);
}

void paintRichText(QPainter &p, const PageItem &item)
{
    const QRectF u = units(item.rect);
    if (item.fill.isValid())
        p.fillRect(u, item.fill);
    const double inner = item.rect.width() - 2 * item.padding;
    std::unique_ptr<QTextDocument> doc = richTextDocument(item.text, item.font, inner);
    p.save();
    p.translate(u.left() + item.padding * U, u.top() + item.padding * U);
    const double scale = U / richTextPixelsPerMm();
    p.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, item.color);
    context.clip =
        QRectF(0, 0, inner * richTextPixelsPerMm(), (item.rect.height() - 2 * item.padding) * richTextPixelsPerMm());
    p.setClipRect(context.clip);
    doc->documentLayout()->draw(&p, context);
    p.restore();
    paintFrame(p, item.rect, item.frame);
}

} // namespace

void paintPage(QPainter &painter, const RenderedPage &page)
{
    painter.save();
    painter.scale(1.0 / U, 1.0 / U);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text:
            paintText(painter, item);
            break;
        case PageItem::Kind::Line:
            painter.setPen(penFor(item.color, item.lineWidth));
            painter.drawLine(QLineF(item.line.p1() * U, item.line.p2() * U));
            break;
        case PageItem::Kind::Rect:
            painter.setPen(item.frame.sides ? penFor(item.frame.color, item.frame.width) : QPen(Qt::NoPen));
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(units(item.rect));
            painter.setBrush(Qt::NoBrush);
            break;
        case PageItem::Kind::CheckBox:
            paintCheckBox(painter, item);
            break;
        case PageItem::Kind::Image:
            paintImage(painter, item);
            break;
        case PageItem::Kind::RichText:
            paintRichText(painter, item);
            break;
        }
    }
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
