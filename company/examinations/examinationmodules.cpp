#include "company/examinations/examinationmodules.h"
#include "company/examinations/frmpracownikbadanieprofilaktyczne.h"
#include "company/examinations/frmpracownikbadanieskierowanie.h"
#include "company/examinations/frmpracownikbadaniewykonane.h"
#include "company/examinations/frmpracownikbadaniewymagane.h"
#include "company/registers/frmrejestrbadanpracownikow.h"
#include "company/registers/frmrejestrinstalacjiodgrom.h"
#include "company/registers/frmrejestrochrpozar.h"
#include "company/registers/frmrejestrprzeglgasnic.h"
#include "company/registers/frmrejestrszczepien.h"
#include "company/examinations/frmstanowiskobadaniespec.h"

#include "framework/listcommands.h"
#include "framework/moduleregistry.h"

namespace Ochronix {

namespace {

template<class Register>
void addRegister(ModuleRegistry &registry, const char *name, const QString &caption, const QKeySequence &shortcut)
{
    registry.add({.name = QLatin1String(name),
                  .menuPath = {QStringLiteral("Rejestry")},
                  .caption = caption,
                  .shortcut = shortcut,
                  .icon = {},
                  .kind = ModuleEntry::Kind::ModalRegister,
                  .needsEntity = true,
                  .create = [](Connection &connection, int userID, int entityID, QWidget *parent) -> QWidget * {
                      return new Register(connection, userID, entityID, TModeType::mtNormal, parent);
                  }});
}

/// Opens a list window of one row of `list` (an employee, a position) modally, its caption led by
/// the row's name.
template<class Window>
void openForCurrentRow(TfrmBaseGridWindow &list, const QString &name)
{
    Window window(list.Database(), list.UserID(), list.CurrentKey(), TModeType::mtNormal, &list);
    window.SetPrevCaption(name);
    window.exec();
}

QString employeeName(const TfrmBaseGridWindow &list)
{
    return (list.CurrentValue(QStringLiteral("IMIE")).toString() + QLatin1Char(' ')
            + list.CurrentValue(QStringLiteral("NAZWISKO")).toString())
        .trimmed();
}

template<class Window>
void addEmployeeCommand(const QString &caption, const QString &hint)
{
    ListCommands::add({.window = QStringLiteral("frmPracownik"),
                       .menu = QStringLiteral("Badania lekarskie"),
                       .caption = caption,
                       .hint = hint,
                       .run = [](TfrmBaseGridWindow &list) { openForCurrentRow<Window>(list, employeeName(list)); }});
}

} // namespace

void registerExaminationModules(ModuleRegistry &registry)
{
    addRegister<TfrmRejestrBadanPracownikow>(registry, "frmRejestrBadanPracownikow",
                                             QStringLiteral("Rejestr badań lekarskich pracowników"),
                                             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_3));
    addRegister<TfrmRejestrSzczepien>(registry, "frmRejestrSzczepien", QStringLiteral("Rejestr szczepień"),
                                      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_4));
    addRegister<TfrmRejestrInstalacjiOdgrom>(registry, "frmRejestrInstalacjiOdgrom",
                                             QStringLiteral("Rejestr pomiarów instalacji odgromowej"),
                                             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));
    addRegister<TfrmRejestrOchrPozar>(registry, "frmRejestrOchrPozar",
                                      QStringLiteral("Rejestr pomiarów ochrony przeciwporażeniowej"),
                                      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    addRegister<TfrmRejestrPrzeglGasnic>(registry, "frmRejestrPrzeglGasnic",
                                         QStringLiteral("Rejestr przeglądów gaśnic"),
                                         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));

    addEmployeeCommand<TfrmPracownikBadanieWymagane>(QStringLiteral("Badania specjalistyczne wymagane"),
                                                     QStringLiteral("Badania specjalistyczne wymagane od pracownika"));
    addEmployeeCommand<TfrmPracownikBadanieWykonane>(
        QStringLiteral("Badania specjalistyczne wykonane"),
        QStringLiteral("Badania specjalistyczne wykonane przez pracownika"));
    addEmployeeCommand<TfrmPracownikBadanieProfilaktyczne>(
        QStringLiteral("Badania profilaktyczne"), QStringLiteral("Badania wstępne, okresowe i kontrolne pracownika"));
    addEmployeeCommand<TfrmPracownikBadanieSkierowanie>(
        QStringLiteral("Skierowania na badania profilaktyczne"),
        QStringLiteral("Skierowania pracownika na badania profilaktyczne"));
    ListCommands::add({.window = QStringLiteral("frmStanowisko"),
                       .menu = {},
                       .caption = QStringLiteral("Badania lekarskie specjalistyczne wymagane na stanowisku"),
                       .hint = QStringLiteral("Badania specjalistyczne wymagane na stanowisku"),
                       .run = [](TfrmBaseGridWindow &list) {
                           openForCurrentRow<TfrmStanowiskoBadanieSpec>(
                               list, list.CurrentValue(QStringLiteral("NAZWA")).toString());
                       }});
}

} // namespace Ochronix
