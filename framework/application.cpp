#include "application.h"
#include "messageboxservice.h"

#include "core/connection.h"
#include "core/settingsstore.h"

namespace Ochronix {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QLatin1String(Settings::Organisation));
    setApplicationName(QLatin1String(Settings::Application));
    setApplicationVersion(QStringLiteral(OCHRONIX_VERSION));
    MessageService::install(std::make_unique<MessageBoxService>());
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showUnhandled(e);
    }
    return false;
}

void Application::showUnhandled(const std::exception &error)
{
    QString text;
    if (auto *db = dynamic_cast<const DatabaseError *>(&error))
        text = db->message();
    else if (auto *s = dynamic_cast<const SettingsError *>(&error))
        text = s->message();
    else
        text = QString::fromLocal8Bit(error.what());
    messages().error(activeWindow(), text, QStringLiteral("Błąd"));
}

} // namespace Ochronix
