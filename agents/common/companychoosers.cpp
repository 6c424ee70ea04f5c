#include "agents/common/companychoosers.h"

#include "core/messageservice.h"
#include "framework/choosers.h"
#include "framework/frmbasewindow.h"

namespace Ochronix::AgentChoosers {

namespace {
PickerSpec::Chooser registeredList(const QString &name, std::function<int()> entity, const QString &missing)
{
    return [name, entity, missing](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
        TfrmBaseGridWindow *list = Choosers::createList(name, owner.Database(), owner.UserID(), entity(), &owner);
        if (!list)
            messages().warning(&owner, missing);
        return list;
    };
}
} // namespace

PickerSpec Employee(std::function<int()> entity)
{
    return {.lookup = QStringLiteral("SELECT IMIE, NAZWISKO, PESEL FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID_PRACOWNIK"),
            .chooser = registeredList(QStringLiteral("frmPracownik"), std::move(entity),
                                      QStringLiteral("Lista pracowników nie jest dostępna.")),
            .shown = {{QStringLiteral("Imię:")}, {QStringLiteral("Nazwisko:")}, {QStringLiteral("PESEL:")}}};
}

PickerSpec Position(std::function<int()> entity, const QString &caption)
{
    return {.lookup = QStringLiteral("SELECT NAZWA FROM STANOWISKO WHERE ID_STANOWISKO = :ID_STANOWISKO"),
            .chooser = registeredList(QStringLiteral("frmStanowisko"), std::move(entity),
                                      QStringLiteral("Lista stanowisk nie jest dostępna.")),
            .shown = {{caption}}};
}

} // namespace Ochronix::AgentChoosers
