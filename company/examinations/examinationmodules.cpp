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

#include "framework/modulecontext.h"
#include "framework/registernames.h"

namespace Ochronix {

namespace {

template<class Register>
void addRegister(ModuleContext &context, const char *name)
{
    context.addWindow({.name = QLatin1String(name),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = true,
                       .create = [](Connection &connection, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new Register(connection, userID, entityID, TModeType::mtNormal, parent);
                       }});
}

template<class Window>
void addEmployeeCommand(ModuleContext &context, const QString &caption, const QString &hint)
{
    context.addListCommand({.window = QStringLiteral("frmPracownik"),
                            .menu = QStringLiteral("Badania lekarskie"),
                            .caption = caption,
                            .hint = hint,
                            .run = [](TfrmBaseGridWindow &list) { list.OpenForCurrentRow<Window>(); }});
}

// The deadlines of the examinations and the registers, in their places among the calendar's
// categories (training takes the places 2 and 4). The fixed texts of the registers are cast to
// VARCHAR: a CHAR literal comes back padded to the byte length of the attachment's character set.
QList<DeadlineCategory> deadlineCategories()
{
    const auto bound = [](const char *date) {
        return QStringLiteral(
                   " - CURRENT_DATE <= :DNI AND %1 >= :TODAY\nAND %1 <= CURRENT_DATE + CAST(:DNI AS INTEGER)")
            .arg(QLatin1String(date));
    };
    return {
        {.order = 0,
         .heading = QStringLiteral("Badania profilaktyczne"),
         .listEntry = QStringLiteral("Badanie profilaktyczne"),
         .sql = QStringLiteral("SELECT coalesce(P.NAZWISKO, '') ||' '||coalesce(P.IMIE, '') AS IMIE_NAZWISKO, "
                               "'Badania profilaktyczne: '||coalesce(BP.RODZAJ_BADAN, '') AS RODZAJ, "
                               "BP.DATA_KOLEJNEGO_BADANIA AS DATA FROM\n"
                               "BADANIA_PROFILAKTYCZNE BP\n"
                               "LEFT JOIN PRACOWNIK P ON (P.ID_PRACOWNIK = BP.ID_PRACOWNIK)\n"
                               "LEFT JOIN PODMIOT_GOSPODARCZY PG ON (PG.ID_PODMIOT_GOSPODARCZY = "
                               "P.ID_PODMIOT_GOSPODARCZY)\n"
                               "WHERE PG.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND BP.DATA_KOLEJNEGO_BADANIA")
             + bound("BP.DATA_KOLEJNEGO_BADANIA")},
        {.order = 1,
         .heading = QStringLiteral("Badania specjalistyczne"),
         .listEntry = QStringLiteral("Badania specjalistyczne"),
         .sql = QStringLiteral("SELECT coalesce(P.NAZWISKO, '') ||' '||coalesce(P.IMIE, '') AS IMIE_NAZWISKO, "
                               "'Badania specjalistyczne: '||coalesce(BS.BADANIA_SPEC, '') AS RODZAJ, "
                               "BS.DATA_BADANIA_KOLEJNEGO AS DATA FROM\n"
                               "BADANIA_SPEC_WYKONANE BS\n"
                               "LEFT JOIN PRACOWNIK P ON (P.ID_PRACOWNIK = BS.ID_PRACOWNIK)\n"
                               "LEFT JOIN PODMIOT_GOSPODARCZY PG ON (PG.ID_PODMIOT_GOSPODARCZY = "
                               "P.ID_PODMIOT_GOSPODARCZY)\n"
                               "WHERE PG.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND BS.DATA_BADANIA_KOLEJNEGO")
             + bound("BS.DATA_BADANIA_KOLEJNEGO")},
        {.order = 3,
         .heading = RegisterNames::caption(QStringLiteral("REJESTR_SZCZEPIEN")),
         .listEntry = RegisterNames::caption(QStringLiteral("REJESTR_SZCZEPIEN")),
         .sql = QStringLiteral("SELECT coalesce(P.NAZWISKO, '') ||' '||coalesce(P.IMIE, '') AS IMIE_NAZWISKO, "
                               "'Szczepienie: '||coalesce(RS.RODZAJ_SZCZEPIEN, '') AS RODZAJ, RS.DATA_WAZNOSCI AS "
                               "DATA FROM\n"
                               "REJESTR_SZCZEPIEN RS\n"
                               "LEFT JOIN PRACOWNIK P ON (P.ID_PRACOWNIK = RS.ID_PRACOWNIK)\n"
                               "WHERE P.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND RS.DATA_WAZNOSCI")
             + bound("RS.DATA_WAZNOSCI")},
        {.order = 5,
         .heading = RegisterNames::caption(QStringLiteral("REJESTR_INSTAL_ODGROM")),
         .listEntry = RegisterNames::caption(QStringLiteral("REJESTR_INSTAL_ODGROM")),
         .sql = QStringLiteral("SELECT CAST('-' AS VARCHAR(1)) AS IMIE_NAZWISKO, CAST('Pomiar instalacji "
                               "odgromowej' AS VARCHAR(40)) AS RODZAJ, R.TERMIN_NAST_POM AS DATA FROM\n"
                               "REJESTR_INSTAL_ODGROM R\n"
                               "WHERE R.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND R.TERMIN_NAST_POM")
             + bound("R.TERMIN_NAST_POM")},
        {.order = 6,
         .heading = RegisterNames::caption(QStringLiteral("REJESTR_OCHRON_PRZECIW")),
         .listEntry = RegisterNames::caption(QStringLiteral("REJESTR_OCHRON_PRZECIW")),
         .sql = QStringLiteral("SELECT CAST('-' AS VARCHAR(1)) AS IMIE_NAZWISKO, CAST('Pomiar ochrony "
                               "przeciwporażeniowej' AS VARCHAR(40)) AS RODZAJ, R.TERMIN_NAST_POM AS DATA FROM\n"
                               "REJESTR_OCHRON_PRZECIW R\n"
                               "WHERE R.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND R.TERMIN_NAST_POM")
             + bound("R.TERMIN_NAST_POM")},
        {.order = 7,
         .heading = RegisterNames::caption(QStringLiteral("REJESTR_PRZEGLAD_GASNIC")),
         .listEntry = RegisterNames::caption(QStringLiteral("REJESTR_PRZEGLAD_GASNIC")),
         .sql = QStringLiteral("SELECT CAST('-' AS VARCHAR(1)) AS IMIE_NAZWISKO, CAST('Przegląd gaśnic' AS "
                               "VARCHAR(40)) AS RODZAJ, R.TERMIN_NAST_POM AS DATA FROM\n"
                               "REJESTR_PRZEGLAD_GASNIC R\n"
                               "WHERE R.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND R.TERMIN_NAST_POM")
             + bound("R.TERMIN_NAST_POM")},
    };
}

} // namespace

void registerExaminationModules(ModuleContext &context)
{
    addRegister<TfrmRejestrBadanPracownikow>(context, "frmRejestrBadanPracownikow");
    addRegister<TfrmRejestrSzczepien>(context, "frmRejestrSzczepien");
    addRegister<TfrmRejestrInstalacjiOdgrom>(context, "frmRejestrInstalacjiOdgrom");
    addRegister<TfrmRejestrOchrPozar>(context, "frmRejestrOchrPozar");
    addRegister<TfrmRejestrPrzeglGasnic>(context, "frmRejestrPrzeglGasnic");

    addEmployeeCommand<TfrmPracownikBadanieWymagane>(context, QStringLiteral("Badania specjalistyczne wymagane"),
                                                     QStringLiteral("Badania specjalistyczne wymagane od pracownika"));
    addEmployeeCommand<TfrmPracownikBadanieWykonane>(
        context, QStringLiteral("Badania specjalistyczne wykonane"),
        QStringLiteral("Badania specjalistyczne wykonane przez pracownika"));
    addEmployeeCommand<TfrmPracownikBadanieProfilaktyczne>(
        context, QStringLiteral("Badania profilaktyczne"),
        QStringLiteral("Badania wstępne, okresowe i kontrolne pracownika"));
    addEmployeeCommand<TfrmPracownikBadanieSkierowanie>(
        context, QStringLiteral("Skierowania na badania profilaktyczne"),
        QStringLiteral("Skierowania pracownika na badania profilaktyczne"));
    for (const DeadlineCategory &category : deadlineCategories())
        context.addDeadlines(category);

    context.addListCommand(
        {.window = QStringLiteral("frmStanowisko"),
         .menu = {},
         .caption = QStringLiteral("Badania lekarskie specjalistyczne wymagane na stanowisku"),
         .hint = QStringLiteral("Badania specjalistyczne wymagane na stanowisku"),
         .run = [](TfrmBaseGridWindow &list) { list.OpenForCurrentRow<TfrmStanowiskoBadanieSpec>(); }});
}

} // namespace Ochronix
