#pragma once
// TSTMTaskBar: the main window's bar of open child windows ("Wybierz okno"). One grouped toggle
// button per child window with its caption, the full caption as hint and its picture;
// clicking a button activates its window (a minimised one is maximised), activating a window
// by other means presses its button. The bar is visible only while it holds a button.

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QToolBar>

class QButtonGroup;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;

namespace Ochronix {

class TSTMTaskBar : public QToolBar
{
    Q_OBJECT
public:
    explicit TSTMTaskBar(QMdiArea *area, QWidget *parent = nullptr);

    /// Adds a button for the window; nothing happens when it is already on the bar.
    void AddWindow(QMdiSubWindow *window, const QIcon &icon);
    /// Removes the window's button; the bar hides itself when empty.
    void RemoveWindow(QMdiSubWindow *window);
    /// The window's button, or nullptr.
    QToolButton *Button(QMdiSubWindow *window) const;
    int Count() const { return int(m_buttons.size()); }

private:
    void windowActivated(QMdiSubWindow *window);
    void buttonClicked(QMdiSubWindow *window);
    void updateVisibility();

    QMdiArea *m_area;
    QButtonGroup *m_group;
    struct Entry
    {
        QToolButton *button;
        QWidget *gap;
        QAction *buttonAction;
        QAction *separator;
    };
    QHash<QMdiSubWindow *, Entry> m_buttons;
};

} // namespace Ochronix
