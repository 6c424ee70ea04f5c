#include "app/modules.h"
#include "app/shell/startup.h"

#include "framework/application.h"

int main(int argc, char **argv)
{
    Ochronix::Application app(argc, argv);
    return Ochronix::runProgram(app, Ochronix::registerAllModules);
}
