#include "modules.h"
#include "calendarmodules.h"
#include "frmbrowser.h"
#include "frmdatabase.h"
#include "frmuzytkownicy.h"

#include "company/employees/employeemodules.h"
#include "company/entities/entitymodules.h"
#include "company/examinations/examinationmodules.h"
#include "framework/moduleregistry.h"

namespace Ochronix {

namespace {

void registerShellWindows(ModuleRegistry &registry)
{
    registry.add({.name = QStringLiteral("frmBrowser"),
                  .menuPath = {QStringLiteral("Narzędzia")},
                  .caption = QStringLiteral("Lexnova"),
                  .shortcut = {},
                  .icon = {},
                  .kind = ModuleEntry::Kind::MdiChild,
                  .needsEntity = false,
                  .create = [](Connection &db, int userID, int, QWidget *parent) -> QWidget * {
                      return new TfrmBrowser(db, userID, parent);
                  }});
    registry.add({.name = QStringLiteral("frmUzytkownicy"),
                  .menuPath = {QStringLiteral("Konfiguracja")},
                  .caption = QStringLiteral("Użytkownicy"),
                  .shortcut = {},
                  .icon = {},
                  .kind = ModuleEntry::Kind::Configuration,
                  .needsEntity = false,
                  .create = [](Connection &db, int userID, int, QWidget *parent) -> QWidget * {
                      return new TfrmUzytkownicy(db, userID, TModeType::mtNormal, parent);
                  }});
    registry.add({.name = QStringLiteral("frmDatabase"),
                  .menuPath = {QStringLiteral("Konfiguracja")},
                  .caption = QStringLiteral("Parametry połączenia"),
                  .shortcut = {},
                  .icon = {},
                  .kind = ModuleEntry::Kind::Configuration,
                  .needsEntity = false,
                  .create = [](Connection &db, int, int, QWidget *parent) -> QWidget * {
                      return new TfrmDatabase(db, parent);
                  }});
}

} // namespace

void registerAllModules(ModuleRegistry &registry)
{
    registerShellWindows(registry);
    registerCalendarModules(registry);
    registerEntityModules(registry);
    registerEmployeeModules(registry);
    registerExaminationModules(registry);
}

} // namespace Ochronix
