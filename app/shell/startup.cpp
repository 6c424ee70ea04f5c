#include "startup.h"
#include "frmmain.h"

#include "framework/application.h"
#include "core/connection.h"
#include "framework/modulecontext.h"

namespace Ochronix {

int runProgram(Application &app, const std::function<void(ModuleContext &)> &registerModules)
{
    try {
        ModuleContext context = ModuleContext::program();
        registerModules(context);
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
