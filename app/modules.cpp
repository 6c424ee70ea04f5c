#include "app/modules.h"
#include "app/shell/shellmodule.h"

#include "accidents/accidentsmodule.h"
#include "company/companymodule.h"
#include "company/employees/frmpracownik.h"
#include "company/energy/frmwydatekenerg.h"
#include "company/structure/frmstanowisko.h"
#include "framework/modulecontext.h"
#include "risk/riskmodule.h"
#include "training/trainingmodule.h"

namespace Ochronix {

namespace {

// The company lists other modules choose rows from or embed (framework/listwindows.h).
template<class List>
void offerList(ModuleContext &context, const char *name)
{
    context.addListWindow(
        QLatin1String(name),
        [](Connection &db, int userID, int entityID, TModeType mode, QWidget *parent) -> TfrmBaseGridWindow * {
            return new List(db, userID, entityID, mode, parent);
        });
}

} // namespace

void registerAllModules(ModuleContext &context)
{
    registerShellModule(context);
    registerCompanyModule(context);
    offerList<TfrmStanowisko>(context, "frmStanowisko");
    offerList<TfrmPracownik>(context, "frmPracownik");
    offerList<TfrmWydatekEnerg>(context, "frmWydatekEnerg");
    registerRiskModule(context);
    registerTrainingModule(context);
    registerAccidentsModule(context);
}

} // namespace Ochronix
