#include "risk/riskmodule.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerRiskModule(ModuleContext &context)
{
    // The risk windows built so far open from other risk windows only: the hazard dictionary
    // from a hazard analysis, the list of factors with exposure limits from a measured factor.
    // The module window "frmRyzykoZawodowe" (menu "Moduły", Ctrl+R), which holds the assessments,
    // registers here with the assessment windows.
    Q_UNUSED(context);
}

} // namespace Ochronix
