#pragma once
// Registration of the employee windows with the main window and the structure module.

namespace Ochronix {

struct ModuleContext;

/// Registers "frmPracownik" (menu "Moduły" > "Pracownicy"): the employee list of the current
/// business entity, opened modally as an ordinary list. Also plugs the employee list into the
/// "Pracownicy" tab of the structure window and the spreadsheet import into the department
/// list's "Importuj".
void registerEmployeeModules(ModuleContext &context);

} // namespace Ochronix
