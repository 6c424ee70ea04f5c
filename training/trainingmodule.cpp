#include "training/trainingmodule.h"

#include "framework/modulecontext.h"
#include "training/documents/frmszkolenia.h"
#include "training/positions/frmstanowiskoszkoleniespec.h"
#include "training/registers/frmrejestrszkolenbhp.h"
#include "training/registers/frmrejestrszkolenkwalif.h"

namespace Ochronix {

namespace {
template<class Register>
ModuleEntry registerEntry(const char *name, bool needsEntity)
{
    return {.name = QLatin1String(name),
            .kind = ModuleEntry::Kind::ModalRegister,
            .needsEntity = needsEntity,
            .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                return new Register(db, userID, entityID, TModeType::mtNormal, parent);
            }};
}
} // namespace

void registerTrainingModule(ModuleContext &context)
{
    context.addWindow({.name = QStringLiteral("frmSzkolenia"),
                       .kind = ModuleEntry::Kind::MdiChild,
                       .needsEntity = true,
                       .reloads = ModuleEntry::Reloads::Calendar,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmSzkolenia(db, userID, entityID, parent);
                       }});
    context.addWindow(registerEntry<TfrmRejestrSzkolenBHP>("frmRejestrSzkolenBHP", true));
    context.addWindow(registerEntry<TfrmRejestrSzkoleniaBHPOkresowe>("frmRejestrSzkoleniaBHPOkresowe", false));
    context.addWindow(registerEntry<TfrmRejestrSzkolenKwalif>("frmRejestrSzkolenKwalif", true));
    // The trainings of a job position, from the position list.
    context.addListCommand(
        {.window = QStringLiteral("frmStanowisko"),
         .menu = QStringLiteral("Szkolenia"),
         .caption = QStringLiteral("Szkolenia specjalistyczne"),
         .hint = QStringLiteral("Szkolenia specjalistyczne wymagane na stanowisku"),
         .run = [](TfrmBaseGridWindow &list) { list.OpenForCurrentRow<TfrmStanowiskoSzkolenieSpec>(); }});
    context.addListCommand(
        {.window = QStringLiteral("frmStanowisko"),
         .menu = QStringLiteral("Szkolenia"),
         .caption = QStringLiteral("Program szkoleń"),
         .hint = QStringLiteral("Programy szkoleń BHP stanowiska"),
         .run = [](TfrmBaseGridWindow &list) { list.OpenForCurrentRow<TfrmStanowiskoProgramSzkolen>(); }});
    // The next BHP training of each participant of the entity's trainings, and the validity of
    // qualification training, in their places among the calendar's categories.
    context.addDeadlines(
        {.order = 2,
         .heading = QStringLiteral("Rejestr szkoleń w dziedzinie BHP"),
         .listEntry = QStringLiteral("Rejestr szkoleń w dziedzinie BHP"),
         .sql = QStringLiteral("SELECT coalesce(U.NAZWISKO, '') ||' '||coalesce(U.IMIE, '') AS IMIE_NAZWISKO, "
                               "S.RODZAJ_SZKOLENIA AS RODZAJ, U.DATA_NAST_SZKOLENIA AS DATA FROM\n"
                               "BHP_SZKOLENIA_UCZESTN U\n"
                               "LEFT JOIN BHP_SZKOLENIA S ON (S.ID_BHP_SZKOLENIA = U.ID_BHP_SZKOLENIA)\n"
                               "WHERE S.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND U.DATA_NAST_SZKOLENIA - "
                               "CURRENT_DATE <= :DNI AND U.DATA_NAST_SZKOLENIA >= :TODAY\n"
                               "AND U.DATA_NAST_SZKOLENIA <= CURRENT_DATE + CAST(:DNI AS INTEGER)")});
    context.addDeadlines(
        {.order = 4,
         .heading = QStringLiteral("Rejestr szkoleń kwalifikacyjnych"),
         .listEntry = QStringLiteral("Rejestr szkoleń kwalifikacyjnych"),
         .sql = QStringLiteral("SELECT coalesce(P.NAZWISKO, '') ||' '||coalesce(P.IMIE, '') AS IMIE_NAZWISKO, "
                               "'Szkolenie: '||coalesce(SB.NAZWA, '') AS RODZAJ, RK.DATA_WAZNOSCI AS DATA FROM\n"
                               "REJESTR_SZKOLENIA_KWALIF RK\n"
                               "LEFT JOIN PRACOWNIK P ON (P.ID_PRACOWNIK = RK.ID_PRACOWNIK)\n"
                               "LEFT JOIN SZKOLENIA_BADAN_SPEC SB ON (SB.ID_SZKOLENIA_BADAN_SPEC = "
                               "RK.ID_SZKOLENIA_BADAN_SPEC)\n"
                               "WHERE P.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND RK.DATA_WAZNOSCI - "
                               "CURRENT_DATE <= :DNI AND RK.DATA_WAZNOSCI >= :TODAY\n"
                               "AND RK.DATA_WAZNOSCI <= CURRENT_DATE + CAST(:DNI AS INTEGER)")});
}

} // namespace Ochronix
