#pragma once
// Registration of the employee windows with the main window.

namespace Ochronix {

class ModuleRegistry;

/// Registers "frmPracownik" (menu "Moduły" > "Pracownicy"): the employee list of the current
/// business entity, opened modally as an ordinary list.
void registerEmployeeModules(ModuleRegistry &registry);

} // namespace Ochronix
