#pragma once

namespace Ochronix {

struct ModuleContext;

/// Registers the windows of carcinogenic and biological agents: the two exposure registers
/// ("frmRejestrCzynnRakotw", "frmRejestrCzynnBiolog") and the carcinogen information catalogue
/// ("frmRakotwKatalog", embedded by the documents window, created in mtFrame mode).
void registerAgentsModule(ModuleContext &context);

} // namespace Ochronix
