#pragma once
// The module libraries the program is made of.

namespace Ochronix {

struct ModuleContext;

/// Registers the shell's windows and every module library's windows, list commands and
/// deadline categories.
void registerAllModules(ModuleContext &context);

} // namespace Ochronix
