#pragma once
// The company module's entry point: entities and structure, employees, examinations and the
// inspection and health registers.

namespace Ochronix {

struct ModuleContext;

/// Registers the company windows, their commands on each other's lists and their deadlines.
void registerCompanyModule(ModuleContext &context);

} // namespace Ochronix
