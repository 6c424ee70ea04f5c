#include "terminarzqueries.h"

namespace Ochronix::Terminarz {

namespace {
struct Category
{
    const char *heading;
    const char *listEntry;
    const char *sql;
};

// The fixed texts of the registers are cast to VARCHAR: a CHAR literal comes back padded to
// the byte length of the attachment's character set (UTF8: four bytes a character).
// One shape for all: person, kind and date of the rows of the entity that fall due no later
// than DNI days after the server's date and not before TODAY. The last condition says again
// what "date - CURRENT_DATE <= :DNI" says, in a form the date's index can bound: without it
// the index is read from TODAY to the last date stored (all future dates of the entity).
const Category categories[CategoryCount] = {
    {"Badania profilaktyczne", "Badanie profilaktyczne",
     "SELECT coalesce(P.NAZWISKO, '') ||' '||coalesce(P.IMIE, '') AS IMIE_NAZWISKO, "
     "'Badania profilaktyczne: '||coalesce(BP.RODZAJ_BADAN, '') AS RODZAJ, BP.DATA_KOLEJNEGO_BADANIA AS DATA FROM\n"
     "BADANIA_PROFILAKTYCZNE BP\n"
     "LEFT JOIN PRACOWNIK P ON (P.ID_PRACOWNIK = BP.ID_PRACOWNIK)\n"
     "LEFT JOIN PODMIOT_GOSPODARCZY PG ON (PG.ID_PODMIOT_GOSPODARCZY = P.ID_PODMIOT_GOSPODARCZY)\n"
     "WHERE PG.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND BP.DATA_KOLEJNEGO_BADANIA - CURRENT_DATE <= :DNI "
     "AND BP.DATA_KOLEJNEGO_BADANIA >= :TODAY\n"
     "AND BP.DATA_KOLEJNEGO_BADANIA <= CURRENT_DATE + CAST(:DNI AS INTEGER)"},
    {"Badania specjalistyczne", "Badania specjalistyczne",
     "SELECT coalesce(P.NAZWISKO, '') ||' '||coalesce(P.IMIE, '') AS IMIE_NAZWISKO, "
     "'Badania specjalistyczne: '||coalesce(BS.BADANIA_SPEC, '') AS RODZAJ, BS.DATA_BADANIA_KOLEJNEGO AS DATA FROM\n"
     "BADANIA_SPEC_WYKONANE BS\n"
     "LEFT JOIN PRACOWNIK P ON (P.ID_PRACOWNIK = BS.ID_PRACOWNIK)\n"
     "LEFT JOIN PODMIOT_GOSPODARCZY PG ON (PG.ID_PODMIOT_GOSPODARCZY = P.ID_PODMIOT_GOSPODARCZY)\n"
     "WHERE PG.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND BS.DATA_BADANIA_KOLEJNEGO - CURRENT_DATE <= :DNI "
     "AND BS.DATA_BADANIA_KOLEJNEGO >= :TODAY\n"
     "AND BS.DATA_BADANIA_KOLEJNEGO <= CURRENT_DATE + CAST(:DNI AS INTEGER)"},
    {"Rejestr szkoleń w dziedzinie BHP", "Rejestr szkoleń w dziedzinie BHP",
     "SELECT coalesce(U.NAZWISKO, '') ||' '||coalesce(U.IMIE, '') AS IMIE_NAZWISKO, "
     "S.RODZAJ_SZKOLENIA AS RODZAJ, U.DATA_NAST_SZKOLENIA AS DATA FROM\n"
     "BHP_SZKOLENIA_UCZESTN U\n"
     "LEFT JOIN BHP_SZKOLENIA S ON (S.ID_BHP_SZKOLENIA = U.ID_BHP_SZKOLENIA)\n"
     "WHERE S.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND U.DATA_NAST_SZKOLENIA - CURRENT_DATE <= :DNI "
     "AND U.DATA_NAST_SZKOLENIA >= :TODAY\n"
     "AND U.DATA_NAST_SZKOLENIA <= CURRENT_DATE + CAST(:DNI AS INTEGER)"},
    {"Rejestr szczepień", "Rejestr szczepień",
     "SELECT coalesce(P.NAZWISKO, '') ||' '||coalesce(P.IMIE, '') AS IMIE_NAZWISKO, "
     "'Szczepienie: '||coalesce(RS.RODZAJ_SZCZEPIEN, '') AS RODZAJ, RS.DATA_WAZNOSCI AS DATA FROM\n"
     "REJESTR_SZCZEPIEN RS\n"
     "LEFT JOIN PRACOWNIK P ON (P.ID_PRACOWNIK = RS.ID_PRACOWNIK)\n"
     "WHERE P.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND RS.DATA_WAZNOSCI - CURRENT_DATE <= :DNI "
     "AND RS.DATA_WAZNOSCI >= :TODAY\n"
     "AND RS.DATA_WAZNOSCI <= CURRENT_DATE + CAST(:DNI AS INTEGER)"},
    {"Rejestr szkoleń kwalifikacyjnych", "Rejestr szkoleń kwalifikacyjnych",
     "SELECT coalesce(P.NAZWISKO, '') ||' '||coalesce(P.IMIE, '') AS IMIE_NAZWISKO, "
     "'Szkolenie: '||coalesce(SB.NAZWA, '') AS RODZAJ, RK.DATA_WAZNOSCI AS DATA FROM\n"
     "REJESTR_SZKOLENIA_KWALIF RK\n"
     "LEFT JOIN PRACOWNIK P ON (P.ID_PRACOWNIK = RK.ID_PRACOWNIK)\n"
     "LEFT JOIN SZKOLENIA_BADAN_SPEC SB ON (SB.ID_SZKOLENIA_BADAN_SPEC = RK.ID_SZKOLENIA_BADAN_SPEC)\n"
     "WHERE P.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND RK.DATA_WAZNOSCI - CURRENT_DATE <= :DNI "
     "AND RK.DATA_WAZNOSCI >= :TODAY\n"
     "AND RK.DATA_WAZNOSCI <= CURRENT_DATE + CAST(:DNI AS INTEGER)"},
    {"Rejestr pomiarów instalacji odgromowej", "Rejestr pomiarów instalacji odgromowej",
     "SELECT CAST('-' AS VARCHAR(1)) AS IMIE_NAZWISKO, CAST('Pomiar instalacji odgromowej' AS VARCHAR(40)) AS RODZAJ, "
     "R.TERMIN_NAST_POM AS DATA FROM\n"
     "REJESTR_INSTAL_ODGROM R\n"
     "WHERE R.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND R.TERMIN_NAST_POM - CURRENT_DATE <= :DNI "
     "AND R.TERMIN_NAST_POM >= :TODAY\n"
     "AND R.TERMIN_NAST_POM <= CURRENT_DATE + CAST(:DNI AS INTEGER)"},
    {"Rejestr pomiarów ochrony przeciwporażeniowej", "Rejestr pomiarów ochrony przeciwporażeniowej",
     "SELECT CAST('-' AS VARCHAR(1)) AS IMIE_NAZWISKO, CAST('Pomiar ochrony przeciwporażeniowej' AS VARCHAR(40)) AS "
     "RODZAJ, R.TERMIN_NAST_POM AS DATA FROM\n"
     "REJESTR_OCHRON_PRZECIW R\n"
     "WHERE R.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND R.TERMIN_NAST_POM - CURRENT_DATE <= :DNI "
     "AND R.TERMIN_NAST_POM >= :TODAY\n"
     "AND R.TERMIN_NAST_POM <= CURRENT_DATE + CAST(:DNI AS INTEGER)"},
    {"Rejestr przeglądów gaśnic", "Rejestr przeglądów gaśnic",
     "SELECT CAST('-' AS VARCHAR(1)) AS IMIE_NAZWISKO, CAST('Przegląd gaśnic' AS VARCHAR(40)) AS RODZAJ, "
     "R.TERMIN_NAST_POM AS DATA FROM\n"
     "REJESTR_PRZEGLAD_GASNIC R\n"
     "WHERE R.ID_PODMIOT_GOSPODARCZY =:ID_PODMIOT_GOSPODARCZY AND R.TERMIN_NAST_POM - CURRENT_DATE <= :DNI "
     "AND R.TERMIN_NAST_POM >= :TODAY\n"
     "AND R.TERMIN_NAST_POM <= CURRENT_DATE + CAST(:DNI AS INTEGER)"},
};
} // namespace

QString heading(int category)
{
    return QString::fromUtf8(categories[category].heading);
}

QStringList listEntries()
{
    QStringList entries;
    for (const Category &c : categories)
        entries << QString::fromUtf8(c.listEntry);
    entries << QStringLiteral("Wszystkie");
    return entries;
}

QString query(int category)
{
    if (category >= 0 && category < CategoryCount)
        return QString::fromUtf8(categories[category].sql);
    QStringList parts;
    for (const Category &c : categories)
        parts << QString::fromUtf8(c.sql);
    return parts.join(QStringLiteral("\nUNION\n"));
}

NamedParams params(int entityID, int daysAhead, const QDate &today)
{
    return {{QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID},
            {QStringLiteral("DNI"), daysAhead},
            {QStringLiteral("TODAY"), today}};
}

QDate todayMinus(int daysBack)
{
    return QDate::currentDate().addDays(-daysBack);
}

} // namespace Ochronix::Terminarz
