#include "company/entities/entitymodules.h"
#include "company/structure/frmstrukturazakladu.h"
#include "company/entities/frmslownikiformy.h"
#include "company/entities/frmzaklady.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerEntityModules(ModuleContext &context)
{
    context.addWindow({.name = QStringLiteral("frmStrukturaZakladu"),
                       .kind = ModuleEntry::Kind::MdiChild,
                       .needsEntity = true,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmStrukturaZakladu(db, userID, entityID, parent);
                       }});
    context.addWindow({.name = QStringLiteral("frmZaklady"),
                       .kind = ModuleEntry::Kind::MdiChild,
                       .needsEntity = false,
                       .reloads = ModuleEntry::Reloads::Entities,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmZaklady(db, userID, entityID, parent);
                       }});
    // The ownership forms, chosen also outside the entity windows (the accident card).
    context.addDictionaryChooser(QStringLiteral("frmSlownikFormaWlasnosci"),
                                 [](Connection &db, int userID, QWidget *parent) -> TfrmDefaultDictionary * {
                                     return new TfrmSlownikFormaWlasnosci(db, userID, parent);
                                 });
}

} // namespace Ochronix
