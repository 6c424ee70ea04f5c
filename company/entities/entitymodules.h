#pragma once
// Registers the module windows of business entities and company structure with the main window:
// "Zakłady" (menu "Konfiguracja", frmZaklady) and "Struktura zakładu" (menu "Moduły",
// frmStrukturaZakladu, enabled when an entity is current).

namespace Ochronix {

struct ModuleContext;

void registerEntityModules(ModuleContext &context);

} // namespace Ochronix
