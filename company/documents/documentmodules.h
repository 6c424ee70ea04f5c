#pragma once

namespace Ochronix {

struct ModuleContext;

/// Registers the documents module "frmDokumenty" (menu "Moduły", Ctrl+D).
void registerDocumentModules(ModuleContext &context);

} // namespace Ochronix
