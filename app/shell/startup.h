#pragma once

#include <functional>

namespace Ochronix {

class Application;
struct ModuleContext;

/// The program from its command line to the end of its message loop; returns the exit code.
/// registerModules plugs the module libraries in before the main window builds its menus.
int runProgram(Application &app, const std::function<void(ModuleContext &)> &registerModules);

} // namespace Ochronix
