#include "app/modules.h"
#include "app/shell/shellmodule.h"

#include "accidents/accidentsmodule.h"
#include "agents/agentsmodule.h"
#include "company/companymodule.h"
#include "framework/modulecontext.h"
#include "risk/riskmodule.h"
#include "training/trainingmodule.h"

namespace Ochronix {

void registerAllModules(ModuleContext &context)
{
    registerShellModule(context);
    registerCompanyModule(context);
    registerRiskModule(context);
    registerTrainingModule(context);
    registerAgentsModule(context);
    registerAccidentsModule(context);
}

} // namespace Ochronix
