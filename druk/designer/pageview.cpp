/*
 * Draws one page of the designer document as a vertical stack of bands, each a caption strip above
 * a white area, and lets the user select, move, resize and drop objects with the mouse and keys.
 * relayout turns the page's bands and the zoom into pixel places (m_places); hit tests, mm/pixel
 * conversion and painting all read those places, so relayout must run after any change of page,
 * zoom or document. A mouse press picks a Drag mode, moves only update the preview state
 * (m_dragDelta, m_rubber, m_mouseAt), and the release commits a single document call. The
 * document's changed signal brings the view back through onDocumentChanged, which drops selection
 * refs that no longer resolve.
 */
#include "pageview.h"

#include "druk/engine/bandlayout.h"
#include "druk/engine/pagepainter.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

#include <cmath>

namespace Ochronix::Druk {

namespace {

// Ruler plus Gap, 30 px, is both the x of the page's left edge and the y of the first band
// caption.
constexpr int Ruler = 20; ///< px, the rulers along the top and the left
constexpr int Caption = 16; ///< px, the caption above each band
constexpr int Gap = 10; ///< px between the rulers and the page
constexpr int Handle = 6; ///< px, the resize handle of a selected object

// Builds the caption from the type's name and the band's name, then the dataset in brackets and
// the condition after a dash, each only when set.
QString bandCaption(const Band &band)
{
    static const QHash<BandType, QString> names{
        {BandType::ReportTitle, QStringLiteral("Tytuł raportu")},
        {BandType::PageHeader, QStringLiteral("Nagłówek strony")},
        {BandType::PageFooter, QStringLiteral("Stopka strony")},
        {BandType::MasterData, QStringLiteral("Dane główne")},
        {BandType::DetailData, QStringLiteral("Dane szczegółowe")},
        {BandType::DataHeader, QStringLiteral("Nagłówek danych")},
        {BandType::DataFooter, QStringLiteral("Stopka danych")},
        {BandType::GroupHeader, QStringLiteral("Nagłówek grupy")},
        {BandType::GroupFooter, QStringLiteral("Stopka grupy")},
        {BandType::Summary, QStringLiteral("Podsumowanie")},
    };
    // A type missing from the table gives an empty name through value(), so the caption then
    // begins with ": ".
    QString caption = names.value(band.type) + QStringLiteral(": ") + band.name;
    if (!band.dataset.isEmpty())
        caption += QStringLiteral(" [%1]").arg(band.dataset);
    if (!band.condition.isEmpty())
        caption += QStringLiteral(" — %1").arg(band.condition);
    return caption;
}

} // namespace

// Listening to changed keeps places and selection in step with the document; the relayout here
// gives the widget its size before it is first shown.
DesignerPageView::DesignerPageView(DesignerDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("DesignerPageView"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setMouseTracking(false);
    connect(&m_document, &DesignerDocument::changed, this, &DesignerPageView::onDocumentChanged);
    relayout();
}

// A new page starts with no selected objects and no current band, and its places are rebuilt
// before listeners hear of the change.
void DesignerPageView::setPage(int page)
{
    m_page = page;
    m_selection.clear();
    m_band = {};
    relayout();
    Q_EMIT selectionChanged();
}

void DesignerPageView::setImageFolder(const QString &folder)
{
    m_imageFolder = folder;
    update();
}

// The step is held at 0.1 mm or more, so snapped() never divides by zero.
void DesignerPageView::setGridStep(double mm)
{
    m_grid = qMax(0.1, mm);
    update();
}

// Clamped to 1–20 px per mm; band heights in pixels depend on the scale, hence the relayout rather
// than a plain repaint.
void DesignerPageView::setZoom(double pixelsPerMm)
{
    m_scale = qBound(1.0, pixelsPerMm, 20.0);
    relayout();
}

// Only refs that resolve to an object are kept, duplicates dropped; the current band follows the
// first selected object, and an empty list leaves the current band as it was.
void DesignerPageView::setSelection(const QList<ObjectRef> &objects)
{
    m_selection.clear();
    for (const ObjectRef &ref : objects)
        if (m_document.object(ref) && !m_selection.contains(ref))
            m_selection << ref;
    if (!m_selection.isEmpty())
        m_band = m_selection.first().band;
    update();
    Q_EMIT selectionChanged();
}

// Choosing a band clears the object selection; paintEvent highlights a band's caption only while
// no object is selected.
void DesignerPageView::setCurrentBand(const BandRef &band)
{
    m_band = band;
    m_selection.clear();
    update();
    Q_EMIT selectionChanged();
}

// Runs after each document edit: an out-of-range page falls back to 0, refs that no longer resolve
// are dropped, and selectionChanged is emitted only when an object or the current band was lost.
void DesignerPageView::onDocumentChanged()
{
    if (m_page >= m_document.report().pages.size())
        m_page = 0;
    QList<ObjectRef> kept;
    for (const ObjectRef &ref : std::as_const(m_selection))
        if (m_document.object(ref))
            kept << ref;
    // Worked out before m_band is reset below, since after the reset isValid() would be false and
    // the loss would go unseen.
    const bool lost = kept.size() != m_selection.size() || (m_band.isValid() && !m_document.band(m_band));
    m_selection = kept;
    if (m_band.isValid() && !m_document.band(m_band))
        m_band = {};
    relayout();
    if (lost)
        Q_EMIT selectionChanged();
}

int DesignerPageView::pageLeft() const
{
    return Ruler + Gap;
}

// Stacks the bands: a 16 px caption, then the band's height in px (at least 2), then a 2 px gap.
// Example at 4 px/mm with a 30 mm first band: captionTop 30, top 46, height 120, and the next
// caption starts at 168.
void DesignerPageView::relayout()
{
    m_places.clear();
    int y = Ruler + Gap;
    for (const BandRef &ref : m_document.bands(m_page)) {
        const Band *band = m_document.band(ref);
        BandPlace place;
        place.ref = ref;
        place.captionTop = y;
        place.top = y + Caption;
        place.height = qMax(2, int(std::lround(band->height * m_scale)));
        y = place.top + place.height + 2;
        m_places << place;
    }
    updateGeometry();
    // Resizing to the hint lets an enclosing scroll area follow the new page size.
    resize(sizeHint());
    update();
}

// Width is the page's left offset, its width in px and a trailing gap, using 210 mm when the page
// index is out of range; e.g. 210 mm at 4 px/mm gives 30 + 840 + 10 = 880. Height ends a gap below
// the last band, or is 200 px with no bands.
QSize DesignerPageView::sizeHint() const
{
    const PageDef *page = m_page < m_document.report().pages.size() ? &m_document.report().pages[m_page] : nullptr;
    const int width = pageLeft() + int((page ? page->width : 210) * m_scale) + Gap;
    const int height = m_places.isEmpty() ? 200 : m_places.last().top + m_places.last().height + Gap;
    return {width, height};
}

// Tests only the y coordinate, so a point left or right of the page still hits a band; the 2 px
// gaps between bands hit nothing. onCaption, when given, tells the caption from the area.
const DesignerPageView::BandPlace *DesignerPageView::placeAt(QPoint p, bool *onCaption) const
{
    for (const BandPlace &place : m_places) {
        if (p.y() >= place.captionTop && p.y() < place.top) {
            if (onCaption)
                *onCaption = true;
            return &place;
        }
        if (p.y() >= place.top && p.y() < place.top + place.height) {
            if (onCaption)
                *onCaption = false;
            return &place;
        }
    }
    return nullptr;
}

const DesignerPageView::BandPlace *DesignerPageView::placeOf(const BandRef &band) const
{
    for (const BandPlace &place : m_places)
        if (place.ref == band)
            return &place;
    return nullptr;
}

// Object positions are measured from the left margin, so the margin is added before scaling; e.g.
// margin 10 mm, x 5 mm at 4 px/mm gives 30 + 60 = 90. An unplaced band yields a null point.
QPoint DesignerPageView::pointOf(const BandRef &band, QPointF mm) const
{
    const BandPlace *place = placeOf(band);
    if (!place)
        return {};
    const double margin = m_document.report().pages.value(m_page).marginLeft;
    return QPoint(pageLeft() + int(std::lround((margin + mm.x()) * m_scale)),
                  place->top + int(std::lround(mm.y() * m_scale)));
}

// The inverse of pointOf, left unrounded; pages.value gives a default PageDef when the page index
// is out of range.
QPointF DesignerPageView::toMm(const BandPlace &place, QPoint p) const
{
    const double margin = m_document.report().pages.value(m_page).marginLeft;
    return QPointF((p.x() - pageLeft()) / m_scale - margin, (p.y() - place.top) / m_scale);
}

// With snapping, rounds to the nearest grid multiple (grid 2.5 mm: 6.3 / 2.5 = 2.52, rounded to 3,
// giving 7.5); without it, to the nearest 0.1 mm.
double DesignerPageView::snapped(double mm) const
{
    return m_snap ? std::round(mm / m_grid) * m_grid : std::round(mm * 10) / 10;
}

// The rect is normalized so a negative width or height still yields a proper top-left; an empty
// rect comes back when the object or its band place is missing.
QRectF DesignerPageView::objectRectPx(const ObjectRef &ref) const
{
    const ReportObject *o = m_document.object(ref);
    const BandPlace *place = placeOf(ref.band);
    if (!o || !place)
        return {};
    const QRectF r = o->rect.normalized();
    const QPoint topLeft = pointOf(ref.band, r.topLeft());
    // A line along one axis still gets a rectangle one can hit.
    return QRectF(topLeft, QSizeF(qMax(4.0, r.width() * m_scale), qMax(4.0, r.height() * m_scale)));
}

// A 6 × 6 px square centred on the object's bottom-right corner.
QRect DesignerPageView::resizeHandle(const ObjectRef &ref) const
{
    const QRectF r = objectRectPx(ref);
    return QRect(int(r.right()) - Handle / 2, int(r.bottom()) - Handle / 2, Handle, Handle);
}

// Walks the band's objects from last to first, so the object drawn on top wins; each rect is grown
// by 2 px to make thin objects easier to hit.
std::optional<ObjectRef> DesignerPageView::objectAt(QPoint p) const
{
    const BandPlace *place = placeAt(p);
    if (!place)
        return std::nullopt;
    const Band *band = m_document.band(place->ref);
    for (int i = int(band->objects.size()) - 1; i >= 0; --i) {
        const ObjectRef ref{place->ref, i};
        if (objectRectPx(ref).adjusted(-2, -2, 2, 2).contains(p))
            return ref;
    }
    return std::nullopt;
}

// Top ruler ticks every mm: 10 px at each 10 mm, 6 px at each 5 mm, 3 px otherwise, labelled in
// centimetres. The left ruler restarts at 0 at the top of each band's area.
void DesignerPageView::drawRulers(QPainter &painter)
{
    const PageDef page = m_document.report().pages.value(m_page);
    painter.fillRect(QRect(0, 0, width(), Ruler), QColor(235, 235, 235));
    painter.fillRect(QRect(0, 0, Ruler, height()), QColor(235, 235, 235));
    painter.setPen(Qt::darkGray);
    QFont small = font();
    small.setPixelSize(9);
    painter.setFont(small);
    for (int mm = 0; mm <= int(page.width); ++mm) {
        const int x = pageLeft() + int(std::lround(mm * m_scale));
        const int tick = mm % 10 == 0 ? 10 : (mm % 5 == 0 ? 6 : 3);
        painter.drawLine(x, Ruler - tick, x, Ruler);
        if (mm % 10 == 0 && mm > 0)
            painter.drawText(x + 2, 10, QString::number(mm / 10));
    }
    for (const BandPlace &place : std::as_const(m_places)) {
        // Truncating keeps the last tick inside the band.
        const int mmHigh = int(place.height / m_scale);
        for (int mm = 0; mm <= mmHigh; ++mm) {
            const int y = place.top + int(std::lround(mm * m_scale));
            const int tick = mm % 10 == 0 ? 10 : (mm % 5 == 0 ? 6 : 3);
            painter.drawLine(Ruler - tick, y, Ruler, y);
        }
    }
}

// Paints in layers: background; for each band the caption, area, grid dots, margin lines, the
// engine's rendering and design-only hints; then selection frames, the band height line, the
// rubber band, and the rulers last so they stay on top.
void DesignerPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(200, 200, 200));
    if (m_page >= m_document.report().pages.size())
        return;
    const PageDef &page = m_document.report().pages[m_page];
    const int pageWidth = int(std::lround(page.width * m_scale));
    const int marginLeft = pageLeft() + int(std::lround(page.marginLeft * m_scale));
    const int marginRight = pageLeft() + int(std::lround((page.width - page.marginRight) * m_scale));
    for (const BandPlace &place : std::as_const(m_places)) {
        const Band &band = *m_document.band(place.ref);
        const bool current = place.ref == m_band && m_selection.isEmpty();
        // The caption, indented by the band's depth.
        const QRect caption(pageLeft(), place.captionTop, pageWidth, Caption);
        painter.fillRect(caption, current ? QColor(170, 200, 240) : QColor(225, 230, 240));
        painter.setPen(Qt::black);
        // The caption text is indented 10 px for each level of nesting beyond the first.
        painter.drawText(caption.adjusted(4 + 10 * int(place.ref.path.size() - 1), 0, 0, 0),
                         Qt::AlignVCenter | Qt::AlignLeft, bandCaption(band));
        // The band's area with its grid.
        const QRect area(pageLeft(), place.top, pageWidth, place.height);
        painter.fillRect(area, Qt::white);
        painter.setPen(QColor(215, 215, 215));
        const double step = m_grid * m_scale;
        // Grid dots are left out when they would lie closer than 4 px apart.
        if (step >= 4)
            for (double x = marginLeft; x <= marginRight; x += step)
                for (double y = place.top; y < place.top + place.height; y += step)
                    painter.drawPoint(QPointF(x, y));
        painter.setPen(QPen(QColor(180, 180, 255), 0, Qt::DashLine));
        painter.drawLine(marginLeft, place.top, marginLeft, place.top + place.height);
        painter.drawLine(marginRight, place.top, marginRight, place.top + place.height);

        // The objects, drawn as the engine draws a rendered page.
        RenderedPage shown;
        shown.width = page.width;
        shown.height = page.height;
        for (const ReportObject &o : band.objects) {
            PageItem item = BandLayouter::designItem(o, m_imageFolder);
            moveItem(item, page.marginLeft, 0);
            shown.items << item;
        }
        painter.save();
        painter.setClipRect(area);
        painter.translate(pageLeft(), place.top);
        painter.scale(m_scale, m_scale);
        paintPage(painter, shown);
        painter.restore();
        // What the printed page does not show: the outline of objects without a frame, the
        // page a sub-report runs, a picture that comes from data.
        for (int i = 0; i < band.objects.size(); ++i) {
            const ReportObject &o = band.objects[i];
            const QRectF r = objectRectPx({place.ref, i});
            painter.setPen(QPen(QColor(160, 160, 160), 0, Qt::DotLine));
            // Lines and objects framed on all sides need no outline; every other object gets a
            // dotted one.
            if (o.kind != ReportObject::Kind::Line && o.frame.sides != FrameAll)
                painter.drawRect(r);
            painter.setPen(Qt::darkGray);
            if (o.kind == ReportObject::Kind::Subreport)
                painter.drawText(r, Qt::AlignCenter, QStringLiteral("Podraport: %1").arg(o.page));
            else if (o.kind == ReportObject::Kind::Image && o.file.isEmpty())
                painter.drawText(r, Qt::AlignCenter, QStringLiteral("Obraz: %1").arg(o.value));
        }
    }
    // Selection: a frame and the resize handle.
    for (const ObjectRef &ref : std::as_const(m_selection)) {
        QRectF r = objectRectPx(ref);
        // During a move the frames are shifted by the snapped mm delta, showing where the objects
        // will land before the document changes.
        r.translate(m_dragDelta * m_scale);
        painter.setPen(QPen(QColor(0, 90, 200), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // Only the first selected object, the one whose handle was pressed, grows during a resize,
        // following the raw mouse offset; the snapped size is applied on release.
        if (m_drag == Drag::Resize && ref == m_selection.first())
            r.setBottomRight(r.bottomRight() + QPointF(m_mouseAt - m_pressAt));
        painter.drawRect(r);
        painter.fillRect(resizeHandle(ref).translated((m_dragDelta * m_scale).toPoint()), QColor(0, 90, 200));
    }
    if (m_drag == Drag::BandHeight) {
        painter.setPen(QPen(QColor(0, 90, 200), 1, Qt::DashLine));
        painter.drawLine(pageLeft(), m_mouseAt.y(), pageLeft() + pageWidth, m_mouseAt.y());
    }
    if (m_drag == Drag::Rubber) {
        painter.setPen(QPen(Qt::blue, 0, Qt::DotLine));
        painter.drawRect(m_rubber);
    }
    drawRulers(painter);
}

// A press is tried in order against a selected object's resize handle, a band's bottom edge
// (within 2 px, with no object there), an object, and finally empty space.
void DesignerPageView::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    m_pressAt = event->position().toPoint();
    m_dragDelta = {};
    for (const ObjectRef &ref : std::as_const(m_selection))
        if (resizeHandle(ref).adjusted(-2, -2, 2, 2).contains(m_pressAt)) {
            // The pressed object is moved to the front, since painting and the release both resize
            // the first selected object.
            m_selection.removeAll(ref);
            m_selection.prepend(ref);
            m_drag = Drag::Resize;
            return;
        }
    // The bottom edge of a band changes its height.
    for (const BandPlace &place : std::as_const(m_places))
        if (qAbs(m_pressAt.y() - (place.top + place.height)) <= 2 && !objectAt(m_pressAt)) {
            m_heightBand = place.ref;
            m_drag = Drag::BandHeight;
            return;
        }
    const std::optional<ObjectRef> hit = objectAt(m_pressAt);
    // Ctrl or Shift toggles the hit object in the selection instead of replacing it.
    const bool adding = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (hit) {
        if (adding) {
            if (m_selection.contains(*hit))
                m_selection.removeAll(*hit);
            else
                m_selection << *hit;
        } else if (!m_selection.contains(*hit))
            m_selection = {*hit};
        m_band = hit->band;
        // A plain click on an already selected object keeps the whole selection so it moves
        // together; a toggle that removed the object starts no drag.
        m_drag = m_selection.contains(*hit) ? Drag::Move : Drag::None;
    } else {
        bool onCaption = false;
        const BandPlace *place = placeAt(m_pressAt, &onCaption);
        m_band = place ? place->ref : BandRef{};
        if (!adding)
            m_selection.clear();
        // A rubber band starts only in a band's area, not on a caption or outside all bands; with
        // a modifier it adds to the current selection.
        m_drag = place && !onCaption ? Drag::Rubber : Drag::None;
        m_rubber = QRect(m_pressAt, QSize());
    }
    update();
    Q_EMIT selectionChanged();
}

// A move stores the snapped delta in mm per axis; the other modes only record geometry for
// painting, and with no drag nothing is repainted.
void DesignerPageView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    m_mouseAt = p;
    switch (m_drag) {
    case Drag::Move:
        m_dragDelta = QPointF(snapped((p.x() - m_pressAt.x()) / m_scale), snapped((p.y() - m_pressAt.y()) / m_scale));
        break;
    case Drag::Resize:
    case Drag::Rubber:
    case Drag::BandHeight:
        m_rubber = QRect(m_pressAt, p).normalized();
        break;
    case Drag::None:
        return;
    }
    update();
}

void DesignerPageView::mouseReleaseEvent(QMouseEvent *event)
{
    // m_drag is reset before anything else, so the repaint below draws no drag overlays.
    const Drag drag = std::exchange(m_drag, Drag::None);
    const QPoint p = event->position().toPoint();
    // The whole selection moves in one document call.
    if (drag == Drag::Move && !m_dragDelta.isNull()) {
        const QPointF delta = std::exchange(m_dragDelta, QPointF());
        m_document.moveObjects(m_selection, delta.x(), delta.y());
    } else if (drag == Drag::Resize && !m_selection.isEmpty()) {
        const ObjectRef ref = m_selection.first();
        if (const ReportObject *o = m_document.object(ref)) {
            // The change is snapped, as for a move: edges off the grid stay off it by as much.
            QRectF r = o->rect;
            r.setWidth(qMax(0.1, r.width() + snapped((p.x() - m_pressAt.x()) / m_scale)));
            const double height = r.height() + snapped((p.y() - m_pressAt.y()) / m_scale);
            // A line may end up with zero or negative height; any other object keeps at least 0.1
            // mm.
            r.setHeight(o->kind == ReportObject::Kind::Line ? height : qMax(0.1, height));
            m_document.setObjectRect(ref, r);
        }
    } else if (drag == Drag::BandHeight) {
        if (const Band *band = m_document.band(m_heightBand)) {
            Band changed = *band;
            // The height cannot go below zero; e.g. dragging up 40 px at 4 px/mm on a 1 mm grid
            // takes 10 mm off.
            changed.height = qMax(0.0, band->height + snapped((p.y() - m_pressAt.y()) / m_scale));
            m_document.changeBand(m_heightBand, changed, QStringLiteral("Zmiana: wysokość pasma"));
        }
    } else if (drag == Drag::Rubber && m_rubber.width() > 3 && m_rubber.height() > 3) {
        for (const BandPlace &place : std::as_const(m_places)) {
            const Band *band = m_document.band(place.ref);
            for (int i = 0; i < band->objects.size(); ++i) {
                const ObjectRef ref{place.ref, i};
                if (m_rubber.intersects(objectRectPx(ref).toRect()) && !m_selection.contains(ref))
                    m_selection << ref;
            }
        }
        Q_EMIT selectionChanged();
    }
    m_dragDelta = {};
    m_rubber = {};
    update();
}

void DesignerPageView::keyPressEvent(QKeyEvent *event)
{
    double dx = 0, dy = 0;
    // Alt moves by 0.1 mm, otherwise by one grid step; the arrows add a step without snapping, so
    // an object off the grid stays off it.
    const double step = event->modifiers() & Qt::AltModifier ? 0.1 : m_grid;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    case Qt::Key_Delete:
        if (!m_selection.isEmpty()) {
            // The refs are copied and the selection cleared before deleting; if the deletion emits
            // changed, the handler then finds nothing lost, and selectionChanged is emitted here.
            const QList<ObjectRef> removed = m_selection;
            m_selection.clear();
            m_document.deleteObjects(removed);
            Q_EMIT selectionChanged();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_selection.isEmpty())
        return;
    // Shift changes only the first selected object's size; here a line's height stops at zero and
    // any other object's at 0.1 mm.
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift with an arrow changes the size of the first selected object.
        const ObjectRef ref = m_selection.first();
        if (const ReportObject *o = m_document.object(ref)) {
            QRectF r = o->rect;
            r.setWidth(qMax(0.1, r.width() + dx));
            r.setHeight(qMax(o->kind == ReportObject::Kind::Line ? 0.0 : 0.1, r.height() + dy));
            m_document.setObjectRect(ref, r);
        }
    } else
        m_document.moveObjects(m_selection, dx, dy);
}

void DesignerPageView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags that carry field data are accepted; dragMoveEvent further requires the pointer to
    // be over a band.
    if (event->mimeData()->hasFormat(QLatin1String(FieldMimeType)))
        event->acceptProposedAction();
}

void DesignerPageView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(FieldMimeType)) && placeAt(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DesignerPageView::dropEvent(QDropEvent *event)
{
    // The payload is UTF-8 text of the form dataset, newline, field; any other number of parts is
    // refused.
    const QStringList parts =
        QString::fromUtf8(event->mimeData()->data(QLatin1String(FieldMimeType))).split(QLatin1Char('\n'));
    if (parts.size() == 2 && dropField(event->position().toPoint(), parts[0], parts[1]))
        event->acceptProposedAction();
}

// Places a 40 mm wide text field at the snapped drop point, kept at 0 or more. Its height is what
// is left of the band below that point, held to 2–5 mm: a 12 mm band dropped at 9.3 mm on a 1 mm
// grid gives 12 − 9 = 3 mm.
bool DesignerPageView::dropField(QPoint at, const QString &dataset, const QString &field)
{
    const BandPlace *place = placeAt(at);
    if (!place)
        return false;
    const QPointF mm = toMm(*place, at);
    const Band *band = m_document.band(place->ref);
    ReportObject text;
    text.name = m_document.freeName(QStringLiteral("Pole"));
    text.text = DesignerDocument::fieldExpression(dataset, field);
    const double height = qMin(5.0, qMax(2.0, band->height - snapped(mm.y())));
    text.rect = QRectF(snapped(qMax(0.0, mm.x())), snapped(qMax(0.0, mm.y())), 40, height);
    m_document.insertObject(place->ref, text);
    // Selects the last object of the band, which assumes insertObject appended the new field at
    // the end.
    setSelection({ObjectRef{place->ref, int(m_document.band(place->ref)->objects.size()) - 1}});
    return true;
}

} // namespace Ochronix::Druk
