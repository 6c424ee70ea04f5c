/*
 * Builds the print manager's check-list for one accident-at-work case. It first reads the injured
 * count and severities and asks CaseRules::NotifiesInspectorate whether the inspectorate and
 * prosecutor notices apply. It then adds the case documents, each enabled by whether its record
 * exists or by that answer, followed by one item per photograph and per witness. Last come five
 * items per injured person, all keyed by the person's row instead of the case. Each item carries a
 * Rank, and "Drukuj zaznaczone" prints in Rank order, which differs from the order shown.
 */
#include "accidents/printing/frmwypadkiprzypracyprint.h"

#include "accidents/cases/caserules.h"

#include <QSqlQuery>

namespace Ochronix {

namespace {

// The order of "Drukuj zaznaczone".
enum Rank { Ogledziny, Zdjecia, Pip, Prokuratura, Zespol, KomorkaBhp, Polecenie, Swiadkowie, Poszkodowani };

// Surname, a space, then first name; with the LEFT JOIN of persons, a missing employee gives null
// values, which turn into empty strings, so the caption ends in a lone space.
QString names(const QSqlRecord &r)
{
    return r.value(QStringLiteral("NAZWISKO")).toString() + QLatin1Char(' ')
        + r.value(QStringLiteral("IMIE")).toString();
}

struct PersonDocument
{
    const char *caption;
    const char *templateFile;
};

// The documents of one injured person, in the order they are shown and printed.
constexpr PersonDocument personDocuments[] = {
    {"Okładka", "Wypadki przy pracy - Okładka.fr3"},
    {"Statystyczna karta wypadku", "Statystyczna karta wypadku.fr3"},
    {"Protokół powypadkowy", "Wypadki przy pracy - protokół powypadkowy.fr3"},
    {"Wyjaśnienia poszkodowanego", "Wypadki przy pracy - wyjaśnienia poszkodowanego.fr3"},
    {"Zgłoszenie do ZUS", "Zgłoszenie wypadku przy pracy do ZUS.fr3"},
};

} // namespace

TfrmWypadkiPrzyPracyPrint::TfrmWypadkiPrzyPracyPrint(Connection &database, int userID, int caseID, QWidget *parent)
    : TfrmBasePrintManager(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiPrzyPracyPrint"));
    setWindowTitle(QStringLiteral("Wypadki przy pracy - menager wydruku"));
    const NamedParams byCase{{"ID_WYPADKI_PRZY_PRACY", caseID}};

    // If the case row is not found, the rule is asked with zero injured and an empty case
    // severity, and only the persons' severities can still make the case notifiable.
    int injured = 0;
    QString caseSeverity;
    {
        QSqlQuery q =
            execSqlNamed(Database(),
                         QStringLiteral("SELECT LICZBA_POSZKODOWANYCH, RODZAJ_WYPADKU_2 FROM WYPADKI_PRZY_PRACY "
                                        "WHERE ID_WYPADKI_PRZY_PRACY=:ID_WYPADKI_PRZY_PRACY"),
                         byCase);
        if (q.next()) {
            injured = q.value(0).toInt();
            caseSeverity = q.value(1).toString();
        }
    }
    QStringList personSeverities;
    {
        QSqlQuery q = execSqlNamed(Database(),
                                   QStringLiteral("SELECT RODZAJ_WYPADKU FROM WYPADKI_PP_POSZKOD "
                                                  "WHERE ID_WYPADKI_PRZY_PRACY=:ID_WYPADKI_PRZY_PRACY"),
                                   byCase);
        while (q.next())
            personSeverities << q.value(0).toString();
    }
    // Computed before the items below, because the PIP and prosecutor items take it as their
    // enabled flag; Notifies() returns the same value later.
    m_notifies = CaseRules::NotifiesInspectorate(injured, caseSeverity, personSeverities);

    AddItem({.caption = QStringLiteral("Protokół z oględzin miejsca wypadku"),
             .templateFile = QString::fromUtf8(OgledzinyTemplate),
             .key = caseID,
             .hint = QStringLiteral("Wydrukuj protokół z oględzin miejsca wypadku"),
             .enabled = RowExists(QStringLiteral("SELECT FIRST 1 1 FROM WYPADKI_PP_PROTOKOL "
                                                 "WHERE ID_WYPADKU_PRZY_PRACY=:ID_WYPADKI_PRZY_PRACY"),
                                  byCase),
             .printRank = Ogledziny});
    AddItem({.caption = QStringLiteral("Zgłoszenie wypadku do PIP"),
             .templateFile = QString::fromUtf8(PipTemplate),
             .key = caseID,
             .hint = QStringLiteral("Wydrukuj zgłoszenie wypadku do Państwowej Inspekcji Pracy"),
             .enabled = m_notifies,
             .printRank = Pip});
    AddItem({.caption = QStringLiteral("Zgłoszenie wypadku do prokuratury"),
             .templateFile = QString::fromUtf8(ProkuraturaTemplate),
             .key = caseID,
             .hint = QStringLiteral("Wydrukuj zgłoszenie wypadku do prokuratury"),
             .enabled = m_notifies,
             .printRank = Prokuratura});
    AddItem({.caption = QStringLiteral("Zgłoszenie wypadku do komórki BHP"),
             .templateFile = QString::fromUtf8(KomorkaBhpTemplate),
             .key = caseID,
             .hint = QStringLiteral("Wydrukuj Zgłoszenie wypadku do komórki BHP"),
             .enabled = RowExists(QStringLiteral("SELECT FIRST 1 1 FROM WYPADKI_PP_ZGLOSZ "
                                                 "WHERE ID_WYPADKI_PRZY_PRACY=:ID_WYPADKI_PRZY_PRACY"),
                                  byCase),
             .printRank = KomorkaBhp});
    AddItem({.caption = QStringLiteral("Polecenie powypadkowe"),
             .templateFile = QString::fromUtf8(PolecenieTemplate),
             .key = caseID,
             .hint = QStringLiteral("Wydrukuj polecenie powypadkowe"),
             .enabled = RowExists(QStringLiteral("SELECT FIRST 1 1 FROM WYPADKI_PP_POWYPADKOW "
                                                 "WHERE ID_WYPADKI_PRZY_PRACY=:ID_WYPADKI_PRZY_PRACY"),
                                  byCase),
             .printRank = Polecenie});
    AddItem({.caption = QStringLiteral("Zarządzenie o powołaniu zespołu powypadkowego"),
             .templateFile = QString::fromUtf8(ZespolTemplate),
             .key = caseID,
             .printRank = Zespol});

    // AddItemsFromQuery takes no rank, so this sets the rank afterwards on every item from index
    // from to the end; it relies on the query's rows being appended after all existing items.
    const auto ranked = [this](int from, int rank) {
        for (int i = from; i < ItemCount(); ++i)
            SetItemRank(i, rank);
    };
    // Captured just before the query, so only the photograph rows fall in the ranked range; with
    // no photographs, first equals ItemCount() and nothing is changed.
    int first = ItemCount();
    AddItemsFromQuery(QStringLiteral("SELECT ID_WYPADKI_PP_FOTO, OPIS FROM WYPADKI_PP_FOTO "
                                     "WHERE ID_WYPADKI_PRZY_PRACY=:ID_WYPADKI_PRZY_PRACY ORDER BY ID_WYPADKI_PP_FOTO"),
                      byCase, QString::fromUtf8(FotoTemplate),
                      [](const QSqlRecord &r) { return QStringLiteral("Foto: ") + r.value(1).toString(); });
    ranked(first, Zdjecia);

    AddHeading(QStringLiteral("Informacje od świadków:"));
    // Taken after AddHeading, so the heading itself is left out of the range ranked as Swiadkowie.
    first = ItemCount();
    AddItemsFromQuery(QStringLiteral("SELECT ID_WYPADKI_PP_SWIADKOWIE, IMIE, NAZWISKO FROM WYPADKI_PP_SWIADKOWIE "
                                     "WHERE ID_WYPADKI_PRZY_PRACY=:ID_WYPADKI_PRZY_PRACY "
                                     "ORDER BY ID_WYPADKI_PP_SWIADKOWIE"),
                      byCase, QString::fromUtf8(SwiadekTemplate),
                      [](const QSqlRecord &r) { return QStringLiteral("Informacje świadka: ") + names(r); });
    ranked(first, Swiadkowie);

    AddHeading(QStringLiteral("Poszkodowani w wypadku:"));
    QSqlQuery persons = execSqlNamed(
        Database(),
        QStringLiteral("SELECT s.ID_WYPADKI_PP_POSZKOD, r.IMIE, r.NAZWISKO FROM WYPADKI_PP_POSZKOD s "
                       "LEFT JOIN PRACOWNIK r ON s.ID_PRACOWNIK=r.ID_PRACOWNIK "
                       "WHERE s.ID_WYPADKI_PRZY_PRACY=:ID_WYPADKI_PRZY_PRACY ORDER BY s.ID_WYPADKI_PP_POSZKOD"),
        byCase);
    // Each person gets a heading plus the five documents of personDocuments, so a case with two
    // injured adds ten items, all ranked Poszkodowani; no rows means no person items but the
    // heading still shows.
    while (persons.next()) {
        const QSqlRecord person = persons.record();
        const QString who = names(person);
        AddHeading(QStringLiteral("Poszkodowany w wypadku: ") + who);
        for (const PersonDocument &document : personDocuments) {
            const QString caption = QString::fromUtf8(document.caption);
            // For a person whose surname and first name read "NAZWISKO IMIE", the ZUS entry's hint
            // is the long ZUS sentence with that name, and every other entry's hint is "caption:
            // NAZWISKO IMIE".
            const bool zus = &document == &personDocuments[std::size(personDocuments) - 1];
            AddItem({.caption = caption,
                     .templateFile = QString::fromUtf8(document.templateFile),
                     .key = person.value(0).toInt(),
                     .hint = zus ? QStringLiteral("Zgłoszenie do Zakładu Ubezpieczeń Społecznych wypadku - ") + who
                                 : caption + QStringLiteral(": ") + who,
                     .printRank = Poszkodowani});
        }
    }
    // Run after every item exists, so the ticks cover everything added above.
    CheckAll();
}

} // namespace Ochronix
