#include "app/modules.h"
#include "app/shell/startup.h"

#include "core/commandline.h"
#include "core/settingsnames.h"
#include "core/settingsstore.h"
#include "framework/application.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const QString usage = QStringLiteral("Ochronix [/CleanRegistry] [opcje Qt, np. -platform offscreen]");
const QString description = QStringLiteral("Ewidencja służby BHP. Bez argumentów uruchamia program z oknem logowania.");

void describe(Ochronix::CommandLine &line)
{
    line.addPositional(QStringLiteral("/CleanRegistry"),
                       QStringLiteral("usuwa ustawienia programu tego użytkownika i kończy pracę (nie wymaga "
                                      "ekranu)"));
    line.addEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("platforma okien (np. xcb, wayland)"));
}

} // namespace

int main(int argc, char **argv)
{
    // What needs no window is handled before any window system is set up, so that it also
    // works where there is no display (over SSH): help, version, "/CleanRegistry".
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")
            || argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            Ochronix::CommandLine line(usage, description);
            describe(line);
            return line.parse({arguments.first(), argument});
        }
    }
    if (arguments.contains(QLatin1String("/CleanRegistry"))) {
        QCoreApplication app(argc, argv);
        app.setOrganizationName(QLatin1String(Ochronix::Settings::Organisation));
        app.setApplicationName(QLatin1String(Ochronix::Settings::Application));
        try {
            Ochronix::cleanRegistryFromCommandLine(arguments.mid(1));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        return 0;
    }
    Ochronix::Application app(argc, argv);
    // Qt took its own options (-platform, -style, ...); anything left is a mistake.
    if (app.arguments().size() > 1) {
        Ochronix::CommandLine line(usage, description);
        describe(line);
        std::fprintf(stderr, "Nieznany argument: %s\n\n%s", qUtf8Printable(app.arguments().at(1)),
                     qUtf8Printable(line.helpText()));
        return 2;
    }
    return Ochronix::runProgram(app, Ochronix::registerAllModules);
}
