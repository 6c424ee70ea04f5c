#include "accidents/accidentsmodule.h"
#include "accidents/cases/frmwypadkipracownicze.h"
#include "accidents/dictionaries/frmslownikkartastat.h"
#include "accidents/diseases/diseasemodules.h"
#include "accidents/registers/frmrejestrwypadkiprzypracy.h"
#include "accidents/registers/frmrejestrwypadkiuczniow.h"

#include "framework/modulecontext.h"

namespace Ochronix {

void registerAccidentsModule(ModuleContext &context)
{
    // The card's code lists serve other windows too (the commuting and non-work accident cards).
    for (const CardDictionary dictionary : CardCodes::All())
        context.addDictionaryChooser(CardCodes::WindowName(dictionary),
                                     [dictionary](Connection &database, int userID, QWidget *parent) {
                                         return new TfrmSlownikKartaStat(database, userID, dictionary, parent);
                                     });
    // "Wypadki i choroby zawodowe" (menu "Moduły", Ctrl+W): the accident case files.
    context.addWindow({.name = QStringLiteral("frmWypadkiPracownicze"),
                       .kind = ModuleEntry::Kind::MdiChild,
                       .needsEntity = true,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmWypadkiPracownicze(db, userID, entityID, parent);
                       }});
    // The registers of accidents at work (Ctrl+Alt+1) and of pupils' accidents (Ctrl+Alt+2).
    context.addWindow({.name = QStringLiteral("frmRejestrWypadkiPrzyPracy"),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = true,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmRejestrWypadkiPrzyPracy(db, userID, entityID, TModeType::mtNormal, parent);
                       }});
    context.addWindow({.name = QStringLiteral("frmRejestrWypadkiUczniow"),
                       .kind = ModuleEntry::Kind::ModalRegister,
                       .needsEntity = true,
                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
                           return new TfrmRejestrWypadkiUczniow(db, userID, entityID, TModeType::mtNormal, parent);
                       }});
    // Occupational diseases: their register and the official list of diseases.
    registerDiseaseModules(context);
    // The post-accident protocol is due within 14 days of the notification; the letter to ZUS
    // follows a protocol that has none yet.
    context.addDeadlines(
        {.order = 8,
         .heading = QStringLiteral("Protokoły powypadkowe"),
         .listEntry = QStringLiteral("Protokół powypadkowy"),
         .sql = QStringLiteral(
             "SELECT coalesce(P.NAZWISKO, '') ||' '||coalesce(P.IMIE, '') AS IMIE_NAZWISKO, "
             "'Protokół powypadkowy (wypadek z dnia ' || coalesce(CAST(W.DATA_ZAJSCIA AS VARCHAR(10)), '?') || ')' "
             "AS RODZAJ, CAST(coalesce(W.DATA_ZAGLOSZENIA, W.DATA_ZAJSCIA) + 14 AS DATE) AS DATA FROM\n"
             "WYPADKI_PP_POSZKOD PO\n"
             "JOIN WYPADKI_PRZY_PRACY W ON (W.ID_WYPADKI_PRZY_PRACY = PO.ID_WYPADKI_PRZY_PRACY)\n"
             "LEFT JOIN PRACOWNIK P ON (P.ID_PRACOWNIK = PO.ID_PRACOWNIK)\n"
             "WHERE W.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY\n"
             "AND coalesce(W.DATA_ZAGLOSZENIA, W.DATA_ZAJSCIA) IS NOT NULL\n"
             "AND NOT EXISTS (SELECT 1 FROM WYPADKI_PP_PROT_POWYP PR WHERE PR.ID_WYPADKI_PP_POSZKOD = "
             "PO.ID_WYPADKI_PP_POSZKOD AND PR.DATA_SPORZADZENIA IS NOT NULL)\n"
             "AND coalesce(W.DATA_ZAGLOSZENIA, W.DATA_ZAJSCIA) + 14 - CURRENT_DATE <= :DNI\n"
             "AND coalesce(W.DATA_ZAGLOSZENIA, W.DATA_ZAJSCIA) + 14 >= :TODAY")});
    context.addDeadlines(
        {.order = 9,
         .heading = QStringLiteral("Wnioski do ZUS po wypadkach"),
         .listEntry = QStringLiteral("Wniosek do ZUS po wypadku"),
         .sql = QStringLiteral(
             "SELECT coalesce(P.NAZWISKO, '') ||' '||coalesce(P.IMIE, '') AS IMIE_NAZWISKO, "
             "'Przekazanie wniosku do ZUS (protokół z dnia ' || CAST(PR.DATA_SPORZADZENIA AS VARCHAR(10)) || ')' "
             "AS RODZAJ, CAST(PR.DATA_SPORZADZENIA + 14 AS DATE) AS DATA FROM\n"
             "WYPADKI_PP_PROT_POWYP PR\n"
             "JOIN WYPADKI_PP_POSZKOD PO ON (PO.ID_WYPADKI_PP_POSZKOD = PR.ID_WYPADKI_PP_POSZKOD)\n"
             "JOIN WYPADKI_PRZY_PRACY W ON (W.ID_WYPADKI_PRZY_PRACY = PO.ID_WYPADKI_PRZY_PRACY)\n"
             "LEFT JOIN PRACOWNIK P ON (P.ID_PRACOWNIK = PO.ID_PRACOWNIK)\n"
             "WHERE W.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND PR.DATA_SPORZADZENIA IS NOT NULL\n"
             "AND PR.DATA_WNIOSKU_ZUS IS NULL\n"
             "AND PR.DATA_SPORZADZENIA + 14 - CURRENT_DATE <= :DNI\n"
             "AND PR.DATA_SPORZADZENIA + 14 >= :TODAY")});
}

} // namespace Ochronix
