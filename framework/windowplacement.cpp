#include "windowplacement.h"

#include "core/settingsstore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Ochronix::WindowPlacement {

bool restore(QWidget *window, bool resizable, bool maximizeOnDefault)
{
    const QString key = SettingsStore::placementKey(window->objectName());
    const bool stored = SettingsStore::keyExists(key) && !SettingsStore::valueNames(key).isEmpty();
    auto has = [&](const char *name) { return stored && SettingsStore::valueExists(key, QLatin1String(name)); };
    auto read = [&](const char *name) { return SettingsStore::readInteger(key, QLatin1String(name)); };

    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary) {
        const QRect monitor = primary->geometry();
        window->move(monitor.left() + (monitor.width() - window->width()) / 2,
                     monitor.top() + (monitor.height() - window->height()) / 2);
    }

    bool maximize = false;
    if (!has(Settings::FormMaximized))
        maximize = maximizeOnDefault;
    else
        maximize = SettingsStore::readBoolean(key, QLatin1String(Settings::FormMaximized));

    QPoint pos = window->pos();
    if (has(Settings::FormLeft))
        pos.setX(read(Settings::FormLeft));
    if (has(Settings::FormTop))
        pos.setY(read(Settings::FormTop));
    // Keep the window reachable when the screen it was on is gone.
    if (!QGuiApplication::screenAt(pos) && primary)
        pos = primary->availableGeometry().topLeft();
    window->move(pos);
    if (resizable) {
        QSize size = window->size();
        if (has(Settings::FormWidth) && read(Settings::FormWidth) > 0)
            size.setWidth(read(Settings::FormWidth));
        if (has(Settings::FormHeight) && read(Settings::FormHeight) > 0)
            size.setHeight(read(Settings::FormHeight));
        window->resize(size);
    }
    if (primary) {
        // Never larger than the screen's free area, never off it: the window's buttons stay
        // reachable (a stored size from a larger screen is cut down).
        const QRect free = primary->availableGeometry();
        if (window->height() > free.height() || window->width() > free.width())
            window->resize(qMin(window->width(), free.width()), qMin(window->height(), free.height()));
        if (!stored || !has(Settings::FormLeft) || !has(Settings::FormTop)) {
            QRect frame(window->pos(), window->size());
            if (frame.bottom() > free.bottom())
                frame.moveBottom(free.bottom());
            if (frame.right() > free.right())
                frame.moveRight(free.right());
            if (frame.top() < free.top())
                frame.moveTop(free.top());
            if (frame.left() < free.left())
                frame.moveLeft(free.left());
            window->move(frame.topLeft());
        }
    }
    if (maximize)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return stored;
}

void store(QWidget *window, bool resizable)
{
    const QString key = SettingsStore::placementKey(window->objectName());
    const bool maximized = window->isMaximized();
    SettingsStore::writeBoolean(key, QLatin1String(Settings::FormMaximized), maximized);
    if (maximized)
        return;
    SettingsStore::writeInteger(key, QLatin1String(Settings::FormLeft), window->x());
    SettingsStore::writeInteger(key, QLatin1String(Settings::FormTop), window->y());
    if (resizable) {
        SettingsStore::writeInteger(key, QLatin1String(Settings::FormWidth), window->width());
        SettingsStore::writeInteger(key, QLatin1String(Settings::FormHeight), window->height());
    }
}

} // namespace Ochronix::WindowPlacement
