#pragma once
// The training module's entry point: what it registers with the program.

namespace Ochronix {

struct ModuleContext;

/// Registers the training module window "frmSzkolenia" and the training deadlines (participants' next BHP training, qualification training).
void registerTrainingModule(ModuleContext &context);

} // namespace Ochronix
