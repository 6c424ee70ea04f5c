#pragma once

namespace Ochronix {

class Application;

/// The program from its command line to the end of its message loop; returns the exit code.
int runProgram(Application &app);

} // namespace Ochronix
