#include "actionicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Ochronix {

namespace {

const char *themeName(ActionIcon kind)
{
    switch (kind) {
    case ActionIcon::Add:
        return "list-add";
    case ActionIcon::Edit:
        return "document-edit";
    case ActionIcon::Delete:
        return "edit-delete";
    case ActionIcon::Choose:
        return "dialog-ok";
    case ActionIcon::Refresh:
        return "view-refresh";
    case ActionIcon::Clipboard:
        return "edit-copy";
    case ActionIcon::Print:
        return "document-print";
    case ActionIcon::Close:
        return "window-close";
    case ActionIcon::Search:
        return "edit-find";
    }
    return "";
}

// A 24-pixel picture of the command, drawn in the program's green and grey.
QPixmap draw(ActionIcon kind, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    const QColor green(0x1f, 0x7a, 0x3c), grey(0x55, 0x5b, 0x61), red(0xb3, 0x26, 0x1e);
    QPen pen(grey, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (kind) {
    case ActionIcon::Add:
        p.setPen(QPen(green, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 4), QPointF(12, 20));
        p.drawLine(QPointF(4, 12), QPointF(20, 12));
        break;
    case ActionIcon::Edit: {
        p.setPen(pen);
        QPainterPath pencil;
        pencil.moveTo(5, 19);
        pencil.lineTo(6, 14);
        pencil.lineTo(16, 4);
        pencil.lineTo(20, 8);
        pencil.lineTo(10, 18);
        pencil.closeSubpath();
        p.setBrush(QColor(0xf2, 0xc1, 0x4e));
        p.drawPath(pencil);
        break;
    }
    case ActionIcon::Delete:
        p.setPen(QPen(red, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case ActionIcon::Choose:
        p.setPen(QPen(green, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19, 6.5)}));
        break;
    case ActionIcon::Refresh:
        p.setPen(QPen(green, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(5, 5, 14, 14), 30 * 16, 290 * 16);
        p.setBrush(green);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(15, 3), QPointF(21, 7.5), QPointF(14.5, 10)}));
        break;
    case ActionIcon::Clipboard:
        p.setPen(pen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(5, 5, 14, 16), 1.5, 1.5);
        p.setBrush(grey);
        p.drawRoundedRect(QRectF(9, 3, 6, 4), 1, 1);
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        p.drawLine(QPointF(8.5, 16), QPointF(15.5, 16));
        break;
    case ActionIcon::Print:
        p.setPen(pen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 6));
        p.setBrush(QColor(0xd5, 0xd9, 0xdd));
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 7));
        break;
    case ActionIcon::Close:
        p.setPen(pen);
        p.drawRect(QRectF(5, 3, 10, 18));
        p.setPen(QPen(green, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(11, 12), QPointF(21, 12));
        p.drawPolyline(QPolygonF({QPointF(18, 9), QPointF(21, 12), QPointF(18, 15)}));
        break;
    case ActionIcon::Search:
        p.setPen(pen);
        p.drawEllipse(QRectF(4, 4, 11, 11));
        p.setPen(QPen(grey, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 14), QPointF(20, 20));
        break;
    }
    return pixmap;
}

} // namespace

QIcon builtInActionIcon(ActionIcon kind)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(draw(kind, size));
    return icon;
}

QIcon actionIcon(ActionIcon kind)
{
    const QString name = QLatin1String(themeName(kind));
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return builtInActionIcon(kind);
}

} // namespace Ochronix
