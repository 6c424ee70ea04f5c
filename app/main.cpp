#include "app/modules.h"
#include "app/shell/startup.h"

#include "core/settingsnames.h"
#include "core/settingsstore.h"
#include "framework/application.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // "/CleanRegistry" is handled before any window system is set up, so that it also works
    // where there is no display (over SSH).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.contains(QLatin1String("/CleanRegistry"))) {
        QCoreApplication app(argc, argv);
        app.setOrganizationName(QLatin1String(Ochronix::Settings::Organisation));
        app.setApplicationName(QLatin1String(Ochronix::Settings::Application));
        try {
            Ochronix::cleanRegistryFromCommandLine(arguments);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        return 0;
    }
    Ochronix::Application app(argc, argv);
    return Ochronix::runProgram(app, Ochronix::registerAllModules);
}
