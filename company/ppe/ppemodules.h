#pragma once

namespace Ochronix {

struct ModuleContext;

/// Work clothing and protective equipment: the register of issues in "Rejestry", and on the
/// position and employee lists' context menus the items required on the position, due to the
/// employee and issued to them, with the print manager of the card of issues.
void registerPpeModules(ModuleContext &context);

} // namespace Ochronix
