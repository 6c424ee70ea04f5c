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

// The options Qt's application object takes for itself; with a value or without.
bool isQtOption(const QString &argument, bool *takesValue)
{
    static const QStringList withValue = {QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
                                          QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
                                          QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
                                          QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
                                          QStringLiteral("style"),           QStringLiteral("stylesheet"),
                                          QStringLiteral("display"),         QStringLiteral("geometry"),
                                          QStringLiteral("title"),           QStringLiteral("name"),
                                          QStringLiteral("fontengine"),      QStringLiteral("dialogs"),
                                          QStringLiteral("qmljsdebugger")};
    static const QStringList withoutValue = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                             QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                             QStringLiteral("sync"),    QStringLiteral("testability")};
    if (!argument.startsWith(QLatin1Char('-')))
        return false;
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    name = name.section(QLatin1Char('='), 0, 0);
    *takesValue = withValue.contains(name) && !argument.contains(QLatin1Char('='));
    return withValue.contains(name) || withoutValue.contains(name);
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
    // Anything but "/CleanRegistry" and Qt's own options is a mistake, said before a window
    // system is needed.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        bool takesValue = false;
        if (arguments[i] == QLatin1String("/CleanRegistry"))
            continue;
        if (isQtOption(arguments[i], &takesValue)) {
            i += takesValue ? 1 : 0;
            continue;
        }
        Ochronix::CommandLine line(usage, description);
        describe(line);
        std::fprintf(stderr, "Nieznany argument: %s\n\n%s", qUtf8Printable(arguments[i]),
                     qUtf8Printable(line.helpText()));
        return 2;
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
    return Ochronix::runProgram(app, Ochronix::registerAllModules);
}
