#include "accidents/diseases/diseasemodules.h"
#include "accidents/diseases/frmchoroby.h"
#include "accidents/diseases/frmrejestrchorobzawod.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerDiseaseModules(ModuleContext &context)
{
    // "Rejestr zachorowań na choroby zawodowe" (menu of registers, Ctrl+Alt+7).
    context.addWindow({.name = QStringLiteral("frmRejestrChorobZawod"),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = true,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmRejestrChorobZawod(db, userID, entityID, TModeType::mtNormal, parent);
                       }});
    // The official list of occupational diseases, for windows of other modules that name one.
    context.addListChooser(
        QStringLiteral("frmChoroby"),
        [](Connection &db, int userID, int, TModeType mode, QWidget *parent) -> TfrmBaseGridWindow * {
            return new TfrmChoroby(db, userID, mode, parent);
        });
}

} // namespace Ochronix
