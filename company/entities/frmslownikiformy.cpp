#include "company/entities/frmslownikiformy.h"

namespace Ochronix {

QStringList TfrmSlownikFormaPrawnaPodstawowa::Lines()
{
    return {
        QStringLiteral("1 osoba prawna"),
        QStringLiteral("2 jednostka organizacyjna nie posiadająca osobowości prawnej"),
        QStringLiteral("9 osoba fizyczna prowadząca działalność gospodarczą"),
    };
}

TfrmSlownikFormaPrawnaPodstawowa::TfrmSlownikFormaPrawnaPodstawowa(Connection &database, int userID, QWidget *parent)
    : TfrmDefaultDictionary(database, userID, parent)
{
    SetDictionary(QStringLiteral("frmSlownikFormaPrawnaPodstawowa"), QStringLiteral("Forma prawna podstawowa"), 1, 3,
                  LinesFromText(Lines()));
}

QStringList TfrmSlownikFormaPrawnaSzczegolowa::Lines()
{
    return {
        QStringLiteral("01 organy władzy, administracji rządowej"),
        QStringLiteral("02 organy kontroli państwowej i ochrony prawa"),
        QStringLiteral("03 wspólnoty samorządowe"),
        QStringLiteral("06 sądy i trybunały"),
        QStringLiteral("09 Skarb Państwa"),
        QStringLiteral("16 spółki akcyjne"),
        QStringLiteral("17 spółki z ograniczoną odpowiedzialnością"),
        QStringLiteral("18 spółki jawne"),
        QStringLiteral("19 spółki cywilne"),
        QStringLiteral("20 spółki komandytowe"),
        QStringLiteral("23 spółki przewidziane przepisami innych ustaw niż Kodeks handlowy i Kodeks cywilny"),
        QStringLiteral("23 formy prawne do których stosuje się przepisy o spółkach"),
        QStringLiteral("24 przedsiębiorstwa państwowe"),
        QStringLiteral("28 państwowe jednostki organizacyjne"),
        QStringLiteral("29 gminne samorządowe jednostki organizacyjne"),
        QStringLiteral("30 powiatowe samorządowe jednostki organizacyjne"),
        QStringLiteral("31 wojewódzkie samorządowe jednostki organizacyjne"),
        QStringLiteral("40 spółdzielnie"),
        QStringLiteral("48 fundacje"),
        QStringLiteral("49 fundusze"),
        QStringLiteral("50 Kościół Katolicki"),
        QStringLiteral("51 inne kościoły i związki wyznaniowe"),
        QStringLiteral("55 stowarzyszenia"),
        QStringLiteral("60 organizacje społeczne oddzielnie nie wymienione"),
        QStringLiteral("70 partie polityczne"),
        QStringLiteral("72 związki zawodowe"),
        QStringLiteral("73 organizacje pracodawców"),
        QStringLiteral("76 samorząd gospodarczy i zawodowy"),
        QStringLiteral("80 przedstawicielstwa przedsiębiorstw zagranicznych"),
        QStringLiteral("85 wspólnoty mieszkaniowe"),
        QStringLiteral("99 bez szczególnej formy prawnej"),
    };
}

TfrmSlownikFormaPrawnaSzczegolowa::TfrmSlownikFormaPrawnaSzczegolowa(Connection &database, int userID, QWidget *parent)
    : TfrmDefaultDictionary(database, userID, parent)
{
    SetDictionary(QStringLiteral("frmSlownikFormaPrawnaSzczegolowa"), QStringLiteral("Forma prawna szczegółowa"), 2, 4,
                  LinesFromText(Lines()));
}

QStringList TfrmSlownikFormaWlasnosci::Lines()
{
    const QString mixedPublic =
        QStringLiteral("Własność mieszana między sektorami z przewagą własności sektora publicznego");
    const QString mixedPrivate =
        QStringLiteral("Własność mieszana między sektorami z przewagą własności sektora prywatnego");
    const QString equalShare =
        QStringLiteral("Własność mieszana między sektorami z takim samym udziałem własności sektora "
                       "publicznego i prywatnego z ");
    return {
        QStringLiteral("Sektor publiczny"),
        QStringLiteral("\t111 Własność Skarbu Państwa"),
        QStringLiteral("\t112 Własność państwowych osób prawnych"),
        QStringLiteral("\t113 Własność samorządowa"),
        QStringLiteral("Własność mieszana w sektorze publicznym"),
        QStringLiteral("\t121 Własność mieszana w sektorze publicznym z przewagą własności Skarbu Państwa"),
        QStringLiteral("\t122 Własność mieszana w sektorze publicznym z przewagą własności państwowych osób prawnych"),
        QStringLiteral("\t123 Własność mieszana w sektorze publicznym z przewagą własności samorządowej"),
        QStringLiteral(
            "\t127 Własność mieszana w sektorze publicznym z brakiem przewagi któregokolwiek rodzaju własności "
            "publicznej"),
        mixedPublic,
        QStringLiteral("\t131 ") + mixedPublic + QStringLiteral(", w tym z przewagą własności Skarbu Państwa"),
        QStringLiteral("\t132 ") + mixedPublic
            + QStringLiteral(", w tym z przewagą własności państwowych osób prawnych"),
        QStringLiteral("\t133 ") + mixedPublic + QStringLiteral(", w tym z przewagą własności samorządowej"),
        QStringLiteral("\t137 ") + mixedPublic
            + QStringLiteral(" z brakiem przewagi któregokolwiek rodzaju własności publicznej"),
        QStringLiteral("Sektor prywatny"),
        QStringLiteral("\t214 Własność krajowych osób fizycznych"),
        QStringLiteral("\t216 Własność zagraniczna"),
        QStringLiteral("\t215 Własność prywatna krajowa pozostała"),
        QStringLiteral("Własność mieszana w sektorze prywatnym"),
        QStringLiteral("\t224 Własność mieszana w sektorze prywatnym z przewagą własności krajowych osób fizycznych"),
        QStringLiteral(
            "\t225 Własność mieszana w sektorze prywatnym z przewagą własności prywatnej krajowej pozostałej"),
        QStringLiteral("\t226 Własność mieszana w sektorze prywatnym z przewagą własności zagranicznej"),
        QStringLiteral(
            "\t227 Własność mieszana w sektorze prywatnym z brakiem przewagi któregokolwiek rodzaju własności "
            "prywatnej"),
        mixedPrivate,
        QStringLiteral("\t234 ") + mixedPrivate
            + QStringLiteral(", w tym z przewagą własności krajowych osób fizycznych"),
        QStringLiteral("\t235 ") + mixedPrivate
            + QStringLiteral(", w tym z przewagą własności prywatnej krajowej pozostałej"),
        QStringLiteral("\t236 ") + mixedPrivate + QStringLiteral(", w tym z przewagą własności zagranicznej"),
        QStringLiteral("\t237 ") + mixedPrivate
            + QStringLiteral(" z brakiem przewagi któregokolwiek rodzaju własności prywatnej"),
        QStringLiteral("Brak przewagi sektorowej"),
        QStringLiteral("\t331 ") + equalShare
            + QStringLiteral("najwyższym udziałem własności Skarbu Państwa w kapitale ogółem"),
        QStringLiteral("\t332 ") + equalShare
            + QStringLiteral("najwyższym udziałem własności państwowych osób prawnych w kapitale ogółem"),
        QStringLiteral("\t333 ") + equalShare
            + QStringLiteral("najwyższym udziałem własności samorządowej w kapitale ogółem"),
        QStringLiteral("\t334 ") + equalShare
            + QStringLiteral("najwyższym udziałem własności krajowych osób fizycznych w kapitale ogółem"),
        QStringLiteral("\t335 ") + equalShare
            + QStringLiteral(
                "najwyższym udziałem własności pozostałych krajowych jednostek prywatnych w kapitale ogółem"),
        QStringLiteral("\t336 ") + equalShare
            + QStringLiteral("najwyższym udziałem własności osób zagranicznych w kapitale ogółem"),
        QStringLiteral("\t338 ") + equalShare
            + QStringLiteral("brakiem przewagi któregokolwiek rodzaju własności w kapitale ogółem"),
    };
}

TfrmSlownikFormaWlasnosci::TfrmSlownikFormaWlasnosci(Connection &database, int userID, QWidget *parent)
    : TfrmDefaultDictionary(database, userID, parent)
{
    SetDictionary(QStringLiteral("frmSlownikFormaWlasnosci"), QStringLiteral("Forma własności"), 3, 5,
                  LinesFromText(Lines()));
}

} // namespace Ochronix
