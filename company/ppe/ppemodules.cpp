#include "company/ppe/ppemodules.h"
#include "company/ppe/frmpracownikbhpnaleznesrodki.h"
#include "company/ppe/frmpracownikbhpwydanesrodki.h"
#include "company/ppe/frmpracownikbhpwydanesrodkiprint.h"
#include "company/ppe/frmrejestrwydanychsrodkowbhp.h"
#include "company/ppe/frmstanowiskobhpsrodki.h"

#include "framework/modulecontext.h"

namespace Ochronix {

namespace {
const QString employeeMenu = QStringLiteral("Odzież i środki BHP");
}

void registerPpeModules(ModuleContext &context)
{
    context.addWindow({.name = QStringLiteral("frmRejestrWydanychSrodkowBHP"),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = false,
                       .create = [](Connection &connection, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmRejestrWydanychSrodkowBHP(connection, userID, entityID, TModeType::mtNormal,
                                                                    parent);
                       }});
    context.addListCommand(
        {.window = QStringLiteral("frmStanowisko"),
         .menu = {},
         .caption = QStringLiteral("Odzież i środki BHP wymagane na stanowisku"),
         .hint = QStringLiteral("Odzież robocza i środki ochrony indywidualnej wymagane na stanowisku"),
         .run = [](TfrmBaseGridWindow &list) { list.OpenForCurrentRow<TfrmStanowiskoBHPSrodki>(); }});
    context.addListCommand(
        {.window = QStringLiteral("frmPracownik"),
         .menu = employeeMenu,
         .caption = QStringLiteral("Należne środki BHP"),
         .hint = QStringLiteral("Odzież i środki BHP należne pracownikowi"),
         .run = [](TfrmBaseGridWindow &list) { list.OpenForCurrentRow<TfrmPracownikBHPNalezneSrodki>(); }});
    context.addListCommand(
        {.window = QStringLiteral("frmPracownik"),
         .menu = employeeMenu,
         .caption = QStringLiteral("Wydane środki BHP"),
         .hint = QStringLiteral("Odzież i środki BHP wydane pracownikowi"),
         .run = [](TfrmBaseGridWindow &list) { list.OpenForCurrentRow<TfrmPracownikBHPWydaneSrodki>(); }});
    context.addListCommand(
        {.window = QStringLiteral("frmPracownik"),
         .menu = employeeMenu,
         .caption = QStringLiteral("Wydane środki BHP ..."),
         .hint = QStringLiteral("Karta wydanej odzieży i środków BHP pracownika"),
         .run = [](TfrmBaseGridWindow &list) {
             if (list.RowCount() == 0 || list.CurrentKey() <= 0)
                 return;
             TfrmPracownikBHPWydaneSrodkiPrint manager(
                 list.Database(), list.UserID(),
                 TfrmPracownikBHPWydaneSrodkiPrint::EmployeeDocument(list.Database(), list.CurrentKey()), &list);
             manager.SetPrevCaption(list.RowCaption());
             manager.exec();
         }});
}

} // namespace Ochronix
