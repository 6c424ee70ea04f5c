#include "framework/application.h"
#include "app/shell/startup.h"

int main(int argc, char **argv)
{
    Ochronix::Application app(argc, argv);
    return Ochronix::runProgram(app);
}
