#include "company/companymodule.h"
#include "company/documents/documentmodules.h"
#include "company/employees/employeemodules.h"
#include "company/energy/energymodules.h"
#include "company/entities/entitymodules.h"
#include "company/examinations/examinationmodules.h"
#include "company/ppe/ppemodules.h"
#include "company/employees/frmpracownik.h"
#include "company/employees/frmtytulubepieczenia.h"
#include "company/employees/frmwyksztalcenie.h"
#include "company/employees/frmzawod.h"
#include "company/energy/frmwydatekenerg.h"
#include "company/entities/frmurzad.h"
#include "company/structure/frmstanowisko.h"

#include "framework/modulecontext.h"

namespace Ochronix {

namespace {

// The company lists other modules choose rows from or embed (framework/choosers.h).
template<class List>
void offerList(ModuleContext &context, const char *name)
{
    context.addListChooser(
        QLatin1String(name),
        [](Connection &db, int userID, int entityID, TModeType mode, QWidget *parent) -> TfrmBaseGridWindow * {
            return new List(db, userID, entityID, mode, parent);
        });
}

// The same for the lists that do not depend on the entity.
template<class List>
void offerSharedList(ModuleContext &context, const char *name)
{
    context.addListChooser(QLatin1String(name),
                           [](Connection &db, int userID, int, TModeType mode,
                              QWidget *parent) -> TfrmBaseGridWindow * { return new List(db, userID, mode, parent); });
}

} // namespace

void registerCompanyModule(ModuleContext &context)
{
    registerEntityModules(context);
    registerEmployeeModules(context);
    registerExaminationModules(context);
    registerEnergyModules(context);
    registerPpeModules(context);
    offerList<TfrmStanowisko>(context, "frmStanowisko");
    offerList<TfrmPracownik>(context, "frmPracownik");
    offerList<TfrmWydatekEnerg>(context, "frmWydatekEnerg");
    // The branches of the social insurer, for the accident case's letter; professions and
    // education, for the person of an occupational disease case.
    offerSharedList<TfrmZUS>(context, "frmZakladUbezpSpolecznych");
    offerSharedList<TfrmZawod>(context, "frmZawod");
    offerSharedList<TfrmWyksztalcenie>(context, "frmWyksztalcenie");
    // The insurance title's three parts, for the persons of disease and non-work accident cases.
    context.addKeysChooser(
        QStringLiteral("frmTytulUbepieczenia"),
        [](Connection &db, int userID, const QList<int> &current, QWidget *parent) -> std::optional<QList<int>> {
            TfrmTytulUbepieczenia dialog(db, userID, parent);
            dialog.SetIds(current.value(0), current.value(1), current.value(2));
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
            QList<int> ids;
            for (int part = 0; part < TfrmTytulUbepieczenia::PartCount; ++part)
                ids << dialog.Id(part);
            return ids;
        });
    registerDocumentModules(context);
}

} // namespace Ochronix
