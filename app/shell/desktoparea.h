#pragma once
// The main window's desktop: the multi-document area with the desktop picture centred on it.
// A right click on the free desktop (not on a child window) opens the picture's menu.

#include <QMdiArea>
#include <QPixmap>

class QMenu;

namespace Ochronix {

class DesktopArea : public QMdiArea
{
    Q_OBJECT
public:
    explicit DesktopArea(QWidget *parent = nullptr);

    void SetPicture(const QPixmap &picture);
    QPixmap Picture() const { return m_picture; }
    /// The context menu of the free desktop.
    void SetDesktopMenu(QMenu *menu) { m_menu = menu; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPixmap m_picture;
    QMenu *m_menu = nullptr;
};

} // namespace Ochronix
