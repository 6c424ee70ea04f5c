#include "windowplacement.h"
#include "settingsstore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Ochronix::WindowPlacement {

bool restore(QWidget *window, bool resizable)
{
    const QString key = SettingsStore::placementKey(window->objectName());
    if (!SettingsStore::keyExists(key) || SettingsStore::valueNames(key).isEmpty())
        return false;
    const bool maximized = SettingsStore::readBoolean(key, QLatin1String(Settings::FormMaximized));
    if (SettingsStore::valueExists(key, QLatin1String(Settings::FormLeft))) {
        QPoint pos(SettingsStore::readInteger(key, QLatin1String(Settings::FormLeft)),
                   SettingsStore::readInteger(key, QLatin1String(Settings::FormTop)));
        // Keep the window reachable when the screen it was on is gone.
        const QScreen *screen = QGuiApplication::screenAt(pos);
        if (!screen && QGuiApplication::primaryScreen())
            pos = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        window->move(pos);
    }
    if (resizable && SettingsStore::valueExists(key, QLatin1String(Settings::FormWidth))) {
        const int w = SettingsStore::readInteger(key, QLatin1String(Settings::FormWidth));
        const int h = SettingsStore::readInteger(key, QLatin1String(Settings::FormHeight));
        if (w > 0 && h > 0)
            window->resize(w, h);
    }
    if (maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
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
