#include "application.h"
#include "messageboxservice.h"

#include <QLibraryInfo>
#include <QTranslator>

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
    installPolishTranslations(*this);
}

bool installPolishTranslations(QCoreApplication &app)
{
    // Qt's own texts (standard dialogs, context menus of text fields, button boxes) in Polish:
    // beside the program first (an installed copy), then from Qt's translations folder.
    const QStringList folders = {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("qtbase_pl"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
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
