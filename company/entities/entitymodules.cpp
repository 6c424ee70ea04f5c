#include "company/entities/entitymodules.h"
#include "company/structure/frmstrukturazakladu.h"
#include "company/entities/frmzaklady.h"

#include "framework/moduleregistry.h"

namespace Ochronix {

void registerEntityModules(ModuleRegistry &registry)
{
    registry.add({.name = QStringLiteral("frmStrukturaZakladu"),
                  .menuPath = {QStringLiteral("Moduły")},
                  .caption = QStringLiteral("Struktura zakładu"),
                  .shortcut = QKeySequence(Qt::CTRL | Qt::Key_P),
                  .icon = {},
                  .kind = ModuleEntry::Kind::MdiChild,
                  .needsEntity = true,
                  .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                      return new TfrmStrukturaZakladu(db, userID, entityID, parent);
                  }});
    registry.add({.name = QStringLiteral("frmZaklady"),
                  .menuPath = {QStringLiteral("Konfiguracja")},
                  .caption = QStringLiteral("Zakłady"),
                  .shortcut = QKeySequence(Qt::CTRL | Qt::Key_Z),
                  .icon = {},
                  .kind = ModuleEntry::Kind::MdiChild,
                  .needsEntity = false,
                  .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                      return new TfrmZaklady(db, userID, entityID, parent);
                  }});
}

} // namespace Ochronix
