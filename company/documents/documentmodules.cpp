#include "company/documents/documentmodules.h"
#include "company/documents/frmdokumenty.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerDocumentModules(ModuleContext &context)
{
    context.addWindow({.name = QStringLiteral("frmDokumenty"),
                       .kind = ModuleEntry::Kind::MdiChild,
                       .needsEntity = true,
                       .reloads = ModuleEntry::Reloads::Calendar,
                       .create = [](Connection &connection, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmDokumenty(connection, userID, entityID, parent);
                       }});
}

} // namespace Ochronix
