#pragma once
// The risk module's entry point: what it registers with the program.

namespace Ochronix {

struct ModuleContext;

/// Registers the occupational-risk windows with the program.
void registerRiskModule(ModuleContext &context);

} // namespace Ochronix
