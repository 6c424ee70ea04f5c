#include "shellpictures.h"

#include "framework/look.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace Ochronix::ShellPictures {

QIcon picture(int number)
{
    QStyle *style = QApplication::style();
    switch (number) {
    case 0: // calendar
        return style->standardIcon(QStyle::SP_FileDialogContentsView);
    case 1: // deadlines
        return style->standardIcon(QStyle::SP_FileDialogListView);
    case 3: // accidents
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case 5: // legal information
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    case 7: // business entities
        return style->standardIcon(QStyle::SP_ComputerIcon);
    case 8: // occupational risk
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case 10: // documents
        return style->standardIcon(QStyle::SP_FileIcon);
    case 14: // company structure
        return style->standardIcon(QStyle::SP_DirIcon);
    case 17: // training
        return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    default:
        return {};
    }
}

namespace {
void drawShield(QPainter &p, const QRectF &r)
{
    QPainterPath shield;
    shield.moveTo(r.center().x(), r.top());
    shield.lineTo(r.right(), r.top() + r.height() * 0.18);
    shield.quadTo(r.right(), r.top() + r.height() * 0.75, r.center().x(), r.bottom());
    shield.quadTo(r.left(), r.top() + r.height() * 0.75, r.left(), r.top() + r.height() * 0.18);
    shield.closeSubpath();
    p.setPen(QPen(QColor(20, 80, 40), 2));
    p.setBrush(QColor(46, 139, 87));
    p.drawPath(shield);
    p.setPen(QPen(Qt::white, 3));
    const QPointF c = r.center();
    p.drawLine(QPointF(c.x() - r.width() * 0.2, c.y()), QPointF(c.x() + r.width() * 0.2, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r.height() * 0.2), QPointF(c.x(), c.y() + r.height() * 0.2));
}

void drawCaption(QPainter &p, const QRect &rect, int pixelSize, bool bold, Qt::Alignment alignment, const QString &text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(QColor(20, 60, 110));
    p.drawText(rect, alignment, text);
}
} // namespace

QPixmap logo()
{
    QPixmap pixmap(175, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawShield(p, QRectF(4, 6, 44, 52));
    drawCaption(p, QRect(54, 4, 121, 36), 21, true, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ochronix"));
    drawCaption(p, QRect(55, 38, 120, 20), 9, false, Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("BHP w zakładzie pracy"));
    return pixmap;
}

QPixmap defaultDesktop()
{
    QPixmap pixmap(640, 360);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Look::DrawGradient(p, pixmap.rect(), Look::gradientEndColor(), Look::windowColor(), Look::TGradientStyle::gsElipsa);
    drawShield(p, QRectF(250, 60, 140, 165));
    drawCaption(p, QRect(0, 240, 640, 60), 40, true, Qt::AlignCenter, QStringLiteral("Ochronix 3.0"));
    return pixmap;
}

} // namespace Ochronix::ShellPictures
