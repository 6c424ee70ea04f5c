#include "desktoparea.h"

#include "framework/look.h"

#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>

namespace Ochronix {

DesktopArea::DesktopArea(QWidget *parent)
    : QMdiArea(parent)
{
    setObjectName(QStringLiteral("mdiDesktop"));
    setBackground(Look::windowColor());
}

void DesktopArea::SetPicture(const QPixmap &picture)
{
    m_picture = picture;
    viewport()->update();
}

void DesktopArea::paintEvent(QPaintEvent *event)
{
    QMdiArea::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    QSize size = m_picture.size();
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_picture);
}

void DesktopArea::contextMenuEvent(QContextMenuEvent *event)
{
    // The event comes from the viewport, in the viewport's (the child windows') coordinates.
    for (QMdiSubWindow *window : subWindowList())
        if (window->isVisible() && window->geometry().contains(event->pos()))
            return;
    if (m_menu)
        m_menu->popup(event->globalPos());
}

} // namespace Ochronix
