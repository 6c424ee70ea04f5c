#pragma once
// The common look of the windows: colours, gradients and a gradient header panel.
// None of it affects data.

#include <QColor>
#include <QWidget>

class QPainter;

namespace Ochronix::Look {

/// Window background (BGR value 12628144).
inline QColor windowColor()
{
    return QColor(176, 176, 192);
}
/// End colour of tool-bar, header-panel and background gradients (BGR value 15793151).
inline QColor gradientEndColor()
{
    return QColor(255, 251, 240);
}
/// The entry highlight of the field being edited (BGR value 10155263).
inline QColor entryHighlightColor()
{
    return QColor(255, 244, 154);
}

enum class TGradientStyle { gsHorizontal, gsVertical, gsDiagonalLeftRight, gsDiagonalRightLeft, gsElipsa };

/// Paints a rectangle with a gradient between two colours.
void DrawGradient(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to, TGradientStyle style);

/// Style sheet of a widget painted with the window-to-end-colour gradient (tool bars, menus).
QString gradientStyleSheet(const char *widgetClass);

} // namespace Ochronix::Look

namespace Ochronix {

/// A header panel painted with the window gradient; put labels or pictures on it.
class GradientPanel : public QWidget
{
    Q_OBJECT
public:
    explicit GradientPanel(QWidget *parent = nullptr, Look::TGradientStyle style = Look::TGradientStyle::gsVertical);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look::TGradientStyle m_style;
};

} // namespace Ochronix
