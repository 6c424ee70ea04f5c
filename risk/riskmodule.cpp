#include "risk/riskmodule.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerRiskModule(ModuleContext &context)
{
    Q_UNUSED(context);
}

} // namespace Ochronix
