#include "startup.h"
#include "frmmain.h"
#include "modules.h"

#include "framework/application.h"
#include "core/connection.h"
#include "framework/moduleregistry.h"

namespace Ochronix {

int runProgram(Application &app)
{
    try {
        if (cleanRegistryFromCommandLine(app.arguments().mid(1)))
            return 0;
        registerAllModules(ModuleRegistry::instance());
        Connection connection;
        TfrmMain main(connection);
        if (!main.startUp())
            return 0;
        main.show();
        return app.exec();
    } catch (const std::exception &e) {
        Application::showUnhandled(e);
        return 1;
    }
}

} // namespace Ochronix
