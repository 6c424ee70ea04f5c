#include "look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace Ochronix::Look {

void DrawGradient(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to, TGradientStyle style)
{
    QGradient gradient;
    switch (style) {
    case TGradientStyle::gsHorizontal:
        gradient = QLinearGradient(rect.topLeft(), rect.topRight());
        break;
    case TGradientStyle::gsVertical:
        gradient = QLinearGradient(rect.topLeft(), rect.bottomLeft());
        break;
    case TGradientStyle::gsDiagonalLeftRight:
        gradient = QLinearGradient(rect.topLeft(), rect.bottomRight());
        break;
    case TGradientStyle::gsDiagonalRightLeft:
        gradient = QLinearGradient(rect.topRight(), rect.bottomLeft());
        break;
    case TGradientStyle::gsElipsa:
        gradient = QRadialGradient(rect.center(), qMax(rect.width(), rect.height()) / 2.0);
        break;
    }
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(rect, gradient);
}

QString gradientStyleSheet(const char *widgetClass)
{
    return QStringLiteral("%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, stop:1 %3); }")
        .arg(QLatin1String(widgetClass), windowColor().name(), gradientEndColor().name());
}

} // namespace Ochronix::Look

namespace Ochronix {

GradientPanel::GradientPanel(QWidget *parent, Look::TGradientStyle style)
    : QWidget(parent)
    , m_style(style)
{ }

void GradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Look::DrawGradient(painter, rect(), Look::windowColor(), Look::gradientEndColor(), m_style);
}

} // namespace Ochronix
