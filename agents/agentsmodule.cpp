#include "agents/agentsmodule.h"
#include "agents/catalogue/frmrakotwkatalog.h"
#include "agents/registers/frmrejestrczynnrakotw.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerAgentsModule(ModuleContext &context)
{
    context.addWindow({.name = QStringLiteral("frmRejestrCzynnRakotw"),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = true,
                       .create = [](Connection &connection, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmRejestrCzynnRakotw(connection, userID, entityID, TModeType::mtNormal, parent);
                       }});
    context.addWindow({.name = QStringLiteral("frmRejestrCzynnBiolog"),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = true,
                       .create = [](Connection &connection, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmRejestrCzynnBiolog(connection, userID, entityID, TModeType::mtNormal, parent);
                       }});
    // The catalogue lives on a page of the documents window, which creates it by this name with
    // the page as its parent; no menu opens it on its own.
    context.addWindow({.name = QStringLiteral("frmRakotwKatalog"),
                       .kind = ModuleEntry::Kind::MdiChild,
                       .needsEntity = true,
                       .create = [](Connection &connection, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmRakotwKatalog(connection, userID, entityID, TModeType::mtFrame, parent);
                       }});
}

} // namespace Ochronix
