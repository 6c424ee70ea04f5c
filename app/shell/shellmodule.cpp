#include "shellmodule.h"
#include "calendarmodules.h"
#include "frmbrowser.h"
#include "frmdatabase.h"
#include "frmuzytkownicy.h"

#include "framework/modulecontext.h"

namespace Ochronix {

namespace {

void registerShellWindows(ModuleContext &context)
{
    context.addWindow({.name = QStringLiteral("frmBrowser"),
                       .kind = ModuleEntry::Kind::MdiChild,
                       .needsEntity = false,
                       .create = [](Connection &db, int userID, int, QWidget *parent) -> QWidget * {
                           return new TfrmBrowser(db, userID, parent);
                       }});
    context.addWindow({.name = QStringLiteral("frmUzytkownicy"),
                       .kind = ModuleEntry::Kind::Configuration,
                       .needsEntity = false,
                       .create = [](Connection &db, int userID, int, QWidget *parent) -> QWidget * {
                           return new TfrmUzytkownicy(db, userID, TModeType::mtNormal, parent);
                       }});
    context.addWindow({.name = QStringLiteral("frmDatabase"),
                       .kind = ModuleEntry::Kind::Configuration,
                       .needsEntity = false,
                       .create = [](Connection &db, int, int, QWidget *parent) -> QWidget * {
                           return new TfrmDatabase(db, parent);
                       }});
}

} // namespace

void registerShellModule(ModuleContext &context)
{
    registerShellWindows(context);
    registerCalendarModules(context);
}

} // namespace Ochronix
