#include "company/companymodule.h"
#include "company/documents/documentmodules.h"
#include "company/employees/employeemodules.h"
#include "company/energy/energymodules.h"
#include "company/entities/entitymodules.h"
#include "company/examinations/examinationmodules.h"
#include "company/ppe/ppemodules.h"

namespace Ochronix {

void registerCompanyModule(ModuleContext &context)
{
    registerEntityModules(context);
    registerEmployeeModules(context);
    registerExaminationModules(context);
    registerEnergyModules(context);
    registerPpeModules(context);
    registerDocumentModules(context);
}

} // namespace Ochronix
