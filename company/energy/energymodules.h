#pragma once
// Registers the energy expenditure assessments: the window "frmWydatekEnerg" (the assessments of
// the current entity) and the command "Wydatek energetyczny" on the position list, which opens
// the assessments of the current position.

namespace Ochronix {

struct ModuleContext;

void registerEnergyModules(ModuleContext &context);

} // namespace Ochronix
