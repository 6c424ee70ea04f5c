#pragma once
// The page of a template as the designer shows it: rulers, the bands stacked with their
// captions and a grid, the objects drawn by the engine's own page painter. Selecting, moving
// and resizing with the mouse or the arrow keys ask the document for commands; the view holds
// no template data of its own beyond the selection.

#include "druk/designer/designerdocument.h"

#include <QWidget>

#include <optional>

namespace Ochronix::Druk {

/// The drag type of a dataset field from the data tree: "dataset\nfield".
inline constexpr char FieldMimeType[] = "application/x-ochronix-field";

class DesignerPageView : public QWidget
{
    Q_OBJECT
public:
    DesignerPageView(DesignerDocument &document, QWidget *parent = nullptr);

    void setPage(int page);
    int page() const { return m_page; }
    /// The folder pictures named by file are read from.
    void setImageFolder(const QString &folder);

    double gridStep() const { return m_grid; } ///< mm
    void setGridStep(double mm);
    void setSnap(bool on) { m_snap = on; }
    double zoom() const { return m_scale; } ///< pixels per mm
    void setZoom(double pixelsPerMm);

    QList<ObjectRef> selection() const { return m_selection; }
    void setSelection(const QList<ObjectRef> &objects);
    BandRef currentBand() const { return m_band; }
    void setCurrentBand(const BandRef &band);

    /// The widget point of a point of a band (mm from the band's top-left corner).
    QPoint pointOf(const BandRef &band, QPointF mm) const;
    /// Creates a text bound to a field where a field is dropped at a widget point.
    bool dropField(QPoint at, const QString &dataset, const QString &field);

    QSize sizeHint() const override;

Q_SIGNALS:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct BandPlace
    {
        BandRef ref;
        int captionTop = 0; ///< px
        int top = 0; ///< px, the band's area
        int height = 0; ///< px
    };
    void relayout();
    const BandPlace *placeAt(QPoint p, bool *onCaption = nullptr) const;
    const BandPlace *placeOf(const BandRef &band) const;
    QRectF objectRectPx(const ObjectRef &ref) const;
    std::optional<ObjectRef> objectAt(QPoint p) const;
    QPointF toMm(const BandPlace &place, QPoint p) const;
    double snapped(double mm) const;
    int pageLeft() const;
    QRect resizeHandle(const ObjectRef &ref) const;
    void drawRulers(QPainter &painter);
    void onDocumentChanged();

    enum class Drag { None, Move, Resize, Rubber, BandHeight };

    DesignerDocument &m_document;
    int m_page = 0;
    QString m_imageFolder;
    double m_scale = 3.78;
    double m_grid = 2.5;
    bool m_snap = true;
    QList<BandPlace> m_places;
    QList<ObjectRef> m_selection;
    BandRef m_band;
    BandRef m_heightBand; ///< the band whose bottom edge is dragged
    Drag m_drag = Drag::None;
    QPoint m_pressAt;
    QPoint m_mouseAt;
    QPointF m_dragDelta; ///< mm
    QRect m_rubber;
};

} // namespace Ochronix::Druk
