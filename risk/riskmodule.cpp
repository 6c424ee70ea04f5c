#include "risk/riskmodule.h"

#include "risk/assessment/frmryzykozawodowe.h"
#include "risk/dictionaries/frmczynnikiszkodliwe.h"
#include "risk/yearend/frmdanedeklaracjiiwa.h"
#include "risk/yearend/frmnarazenieczynniki.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerRiskModule(ModuleContext &context)
{
    // "Ryzyko zawodowe" (menu "Moduły", Ctrl+R): the assessments of the current entity. The
    // hazard dictionary and the list of factors with exposure limits open from the assessment.
    context.addWindow({.name = QStringLiteral("frmRyzykoZawodowe"),
                       .kind = ModuleEntry::Kind::MdiChild,
                       .needsEntity = true,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmRyzykoZawodowe(db, userID, entityID, parent);
                       }});
    // The year-end summaries of the current entity (menu "Narzędzia"), read only.
    context.addWindow({.name = QStringLiteral("frmDaneDeklaracjiIWA"),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = true,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmDaneDeklaracjiIWA(db, userID, entityID, parent);
                       }});
    context.addWindow({.name = QStringLiteral("frmNarazenieCzynniki"),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = true,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmNarazenieCzynniki(db, userID, entityID, parent);
                       }});
    // The catalogue of harmful factors, chosen from on the hazard cards of positions.
    context.addListChooser(
        QStringLiteral("frmCzynnikiSzkodliwe"),
        [](Connection &db, int userID, int, TModeType mode, QWidget *parent) -> TfrmBaseGridWindow * {
            return new TfrmCzynnikiSzkodliwe(db, userID, mode, parent);
        });
}

} // namespace Ochronix
