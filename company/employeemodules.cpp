#include "employeemodules.h"
#include "frmpracownik.h"

#include "framework/moduleregistry.h"

namespace Ochronix {

void registerEmployeeModules(ModuleRegistry &registry)
{
    registry.add({.name = QStringLiteral("frmPracownik"),
                  .menuPath = {QStringLiteral("Moduły")},
                  .caption = QStringLiteral("Pracownicy"),
                  .shortcut = {},
                  .icon = {},
                  .kind = ModuleEntry::Kind::ModalRegister,
                  .needsEntity = true,
                  .create = [](Connection &connection, int userID, int entityID, QWidget *parent) -> QWidget * {
                      return new TfrmPracownik(connection, userID, entityID, TModeType::mtNormal, parent);
                  }});
}

} // namespace Ochronix
