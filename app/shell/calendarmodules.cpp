#include "calendarmodules.h"
#include "frmkalendarz.h"
#include "frmterminarz.h"

#include "framework/moduleregistry.h"

namespace Ochronix {

void registerCalendarModules(ModuleRegistry &registry)
{
    registry.add({.name = QStringLiteral("frmKalendarz"),
                  .menuPath = {QStringLiteral("Narzędzia")},
                  .caption = QStringLiteral("Kalendarz"),
                  .shortcut = QKeySequence(QStringLiteral("Ctrl+K")),
                  .icon = {},
                  .kind = ModuleEntry::Kind::MdiChild,
                  .needsEntity = true,
                  .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                      return new TfrmKalendarz(db, userID, entityID, parent);
                  }});
    registry.add({.name = QStringLiteral("frmTerminarz"),
                  .menuPath = {},
                  .caption = QStringLiteral("Terminarz"),
                  .shortcut = {},
                  .icon = {},
                  .kind = ModuleEntry::Kind::MdiChild,
                  .needsEntity = true,
                  .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                      return new TfrmTerminarz(db, userID, entityID, parent);
                  }});
}

} // namespace Ochronix
