#include "calendarmodules.h"
#include "frmkalendarz.h"
#include "frmterminarz.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerCalendarModules(ModuleContext &context)
{
    context.addWindow({.name = QStringLiteral("frmKalendarz"),
                       .kind = ModuleEntry::Kind::MdiChild,
                       .needsEntity = true,
                       .reloads = ModuleEntry::Reloads::Calendar,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmKalendarz(db, userID, entityID, parent);
                       }});
    context.addWindow({.name = QStringLiteral("frmTerminarz"),
                       .kind = ModuleEntry::Kind::MdiChild,
                       .needsEntity = true,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmTerminarz(db, userID, entityID, parent);
                       }});
}

} // namespace Ochronix
