#include "import/batchimport.h"
#include "import/frmimport.h"

#include "framework/application.h"
#include "core/settingsnames.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (Ochronix::isBatchCommandLine(arguments)) {
        QCoreApplication app(argc, argv);
        app.setOrganizationName(QLatin1String(Ochronix::Settings::Organisation));
        app.setApplicationName(QLatin1String(Ochronix::Settings::Application));
        QTextStream out(stdout);
        QTextStream err(stderr);
        return Ochronix::runBatchImport(app.arguments(), out, err);
    }

    Ochronix::Application app(argc, argv);
    Ochronix::TfrmImport window;
    window.show();
    return app.exec();
}
