#pragma once
// Registers the calendar window ("frmKalendarz", Narzędzia > Kalendarz, Ctrl+K) and the
// deadline overview ("frmTerminarz", opened by the calendar window) as module child windows.

namespace Ochronix {

struct ModuleContext;

void registerCalendarModules(ModuleContext &context);

} // namespace Ochronix
