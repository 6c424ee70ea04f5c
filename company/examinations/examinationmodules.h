#pragma once
// Registration of the examination windows and the inspection and health registers.

namespace Ochronix {

struct ModuleContext;

/// Registers the five registers of the menu "Rejestry" (modal, for the current business entity):
/// "frmRejestrBadanPracownikow" (Ctrl+Alt+3), "frmRejestrSzczepien" (Ctrl+Alt+4),
/// "frmRejestrInstalacjiOdgrom" (Ctrl+Alt+B), "frmRejestrOchrPozar" (Ctrl+Alt+C) and
/// "frmRejestrPrzeglGasnic" (Ctrl+Alt+D). Also adds to the context menu of the employee list
/// ("frmPracownik") the sub-menu "Badania lekarskie" with the employee's examination windows,
/// and to the position list ("frmStanowisko") the specialist examinations the position requires
/// (ListCommands, framework/listcommands.h).
void registerExaminationModules(ModuleContext &context);

} // namespace Ochronix
