#include "company/energy/energymodules.h"
#include "company/energy/frmwydatekenerg.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerEnergyModules(ModuleContext &context)
{
    context.addWindow({.name = QStringLiteral("frmWydatekEnerg"),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = true,
                       .create = [](Connection &connection, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmWydatekEnerg(connection, userID, entityID, TModeType::mtNormal, parent);
                       }});
    context.addListCommand({.window = QStringLiteral("frmStanowisko"),
                            .menu = {},
                            .caption = QStringLiteral("Wydatek energetyczny"),
                            .hint = QStringLiteral("Ocena wydatku energetycznego na stanowisku"),
                            .run = [](TfrmBaseGridWindow &list) {
                                TfrmWydatekEnerg window(
                                    list.Database(), list.UserID(),
                                    list.CurrentValue(QStringLiteral("ID_PODMIOT_GOSPODARCZY")).toInt(),
                                    TModeType::mtNormal, &list);
                                window.SetPosition(list.CurrentKey());
                                window.SetPrevCaption(list.CurrentValue(QStringLiteral("NAZWA")).toString());
                                window.exec();
                            }});
}

} // namespace Ochronix
