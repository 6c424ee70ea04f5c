#pragma once
// The occupational-disease windows of the accidents module: the register of occupational
// diseases ("frmRejestrChorobZawod") and the official list of diseases offered for choosing
// ("frmChoroby"). The case list is a tab of the accidents window.

namespace Ochronix {

struct ModuleContext;

void registerDiseaseModules(ModuleContext &context);

} // namespace Ochronix
