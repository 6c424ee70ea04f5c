#include "company/employees/employeemodules.h"
#include "company/sheetimport/frmexcelimport.h"
#include "company/employees/frmpracownik.h"
#include "company/structure/frmstrukturazakladu.h"
#include "company/structure/frmwydzial.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerEmployeeModules(ModuleContext &context)
{
    context.addWindow({.name = QStringLiteral("frmPracownik"),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = true,
                       .create = [](Connection &connection, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmPracownik(connection, userID, entityID, TModeType::mtNormal, parent);
                       }});
    TfrmStrukturaZakladu::SetEmployeeListFactory(
        [](Connection &connection, int userID, int entityID, QWidget *page) -> TfrmBaseGridWindow * {
            return new TfrmPracownik(connection, userID, entityID, TModeType::mtFrame, page);
        });
    TfrmWydzial::SetImportHandler([](Connection &connection, int userID, int entityID, QWidget *parent) {
        TfrmExcelImport import(connection, userID, entityID, parent);
        return import.exec() == QDialog::Accepted;
    });
}

} // namespace Ochronix
