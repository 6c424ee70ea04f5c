#include "framework/columnbands.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>

namespace Ochronix {

TColumnBands::TColumnBands(QTableView *view, std::function<int(const QString &)> fieldIndex, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
    , m_fieldIndex(std::move(fieldIndex))
{
    setObjectName(QStringLiteral("pnlColumnBands"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QHeaderView *header = view->horizontalHeader();
    const auto redraw = [this]() { update(); };
    connect(header, &QHeaderView::sectionResized, this, redraw);
    connect(header, &QHeaderView::sectionMoved, this, redraw);
    connect(header, &QHeaderView::geometriesChanged, this, redraw);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, redraw);
    hide();
}

void TColumnBands::SetBands(const QList<ColumnBand> &bands)
{
    m_bands = bands;
    setVisible(!bands.isEmpty());
    updateGeometry();
    update();
}

QRect TColumnBands::BandRect(int band) const
{
    if (band < 0 || band >= m_bands.size())
        return {};
    const QHeaderView *header = m_view->horizontalHeader();
    int left = INT_MAX;
    int right = INT_MIN;
    for (const QString &field : m_bands[band].fields) {
        const int column = m_fieldIndex(field);
        if (column < 0 || column >= header->count() || header->isSectionHidden(column))
            continue;
        const int position = header->sectionViewportPosition(column);
        left = qMin(left, position);
        right = qMax(right, position + header->sectionSize(column));
    }
    if (left >= right)
        return {};
    // The header starts where the grid's viewport does.
    const int offset = m_view->viewport()->mapTo(m_view, QPoint(0, 0)).x() + m_view->x() - x();
    return QRect(left + offset, 0, right - left, height());
}

QSize TColumnBands::sizeHint() const
{
    return {0, fontMetrics().height() + 8};
}

void TColumnBands::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int i = 0; i < m_bands.size(); ++i) {
        const QRect rect = BandRect(i);
        if (rect.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(this);
        option.rect = rect;
        option.text = m_bands[i].caption;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::Middle;
        option.section = i;
        option.orientation = Qt::Horizontal;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}

} // namespace Ochronix
