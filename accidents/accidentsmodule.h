#pragma once
// The accidents module's entry point: what it registers with the program.

namespace Ochronix {

struct ModuleContext;

/// Registers the accident windows (so far the statistical accident card, embedded by the case
/// window and opened by name) and the card's dictionaries for choosing.
void registerAccidentsModule(ModuleContext &context);

} // namespace Ochronix
