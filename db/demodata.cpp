/*
 * Fills a newly built database with a reproducible demonstration data set: fictitious employers
 * and their authorities, departments, positions and employees, plus the trainings, examinations,
 * registers, risk and energy assessments, accidents, diseases and agent registers that refer to
 * them. fillDemoData creates a Generator whose run() calls the table groups in a fixed order
 * inside one transaction; later groups rely on the keys and employee summaries that earlier groups
 * keep in the Generator's vectors. Every row goes through an Inserter, a prepared INSERT given
 * explicit keys that are reserved in blocks from the table's GEN_ID_ generator, and the inserted
 * rows are totalled per table into the returned counts. All variation comes from one seeded Random
 * and from dates counted from the options' day, so the same seed and day give the same rows as
 * long as the code draws in the same order. makePesel, makeNip and makeRegon build identification
 * numbers with their check digits.
 */
#include "demodata.h"

#include "core/connection.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <map>
#include <random>
#include <vector>

namespace Ochronix::Db {

namespace {

// Word lists. Surnames are given in their masculine form; "-ski", "-cki", "-dzki" take "-a".
const char *const kMaleNames[] = {"Adam",      "Andrzej", "Bartosz", "Dawid",     "Grzegorz", "Jakub",  "Jan",
                                  "Janusz",    "Jerzy",   "Kamil",   "Krzysztof", "Łukasz",   "Maciej", "Marcin",
                                  "Marek",     "Mateusz", "Michał",  "Paweł",     "Piotr",    "Rafał",  "Robert",
                                  "Stanisław", "Tadeusz", "Tomasz",  "Wojciech",  "Zbigniew"};
// Female names are used for women employees, for every mother's name and for the women among team
// members, lecturers and witnesses. Male names are used for men, fathers and the male co-workers.
// Both lists are read only through Random::pick, so changing their length changes which name a
// pick returns, but not the sequence of random numbers the later steps consume.
const char *const kFemaleNames[] = {"Agnieszka", "Aleksandra", "Alicja", "Anna",     "Barbara", "Beata",   "Dorota",
                                    "Ewa",       "Grażyna",    "Halina", "Iwona",    "Joanna",  "Justyna", "Katarzyna",
                                    "Magdalena", "Małgorzata", "Maria",  "Marta",    "Monika",  "Natalia", "Paulina",
                                    "Renata",    "Agata",      "Zofia",  "Elżbieta", "Krystyna"};
// Generator::surname changes only surnames ending in 'i' for women, so the '-ski', '-cki' and
// '-dzki' forms become '-ska', '-cka' and '-dzka', while forms such as 'Nowak', 'Mazur' or 'Bąk'
// stay as they are. employees() also picks surnames to name the firm of an employee's earlier
// employment.
const char *const kSurnames[] = {
    "Nowak",      "Kowalski",  "Wiśniewski", "Wójcik",    "Kowalczyk",  "Kamiński",    "Lewandowski", "Zieliński",
    "Szymański",  "Woźniak",   "Dąbrowski",  "Kozłowski", "Jankowski",  "Mazur",       "Kwiatkowski", "Krawczyk",
    "Piotrowski", "Grabowski", "Nowakowski", "Pawłowski", "Michalski",  "Nowicki",     "Adamczyk",    "Dudek",
    "Zając",      "Wieczorek", "Jabłoński",  "Król",      "Majewski",   "Olszewski",   "Jaworski",    "Wróbel",
    "Malinowski", "Pawlak",    "Witkowski",  "Walczak",   "Stępień",    "Górski",      "Rutkowski",   "Michalak",
    "Sikora",     "Ostrowski", "Baran",      "Duda",      "Szewczyk",   "Tomaszewski", "Pietrzak",    "Marciniak",
    "Wróblewski", "Zalewski",  "Jakubowski", "Jasiński",  "Zawadzki",   "Sadowski",    "Bąk",         "Chmielewski",
    "Włodarczyk", "Borkowski", "Czarnecki",  "Sawicki",   "Sokołowski", "Urbański",    "Kubiak",      "Maciejewski",
    "Szczepański"};

// Entity i of kEntities is always placed in town i: authorities(), entities(), trainings() and
// accidents() index kTowns with the entity's index. The list must therefore stay at least as long
// as kEntities. An employee's home town is drawn from four neighbouring entries that start at
// three times the entity's index.
struct Town
{
    // Used as the town of addresses and as the commune (GMINA). trainings() and accidents() also
    // use it as the place where their documents are drawn up.
    const char *name;
    const char *postCode; // the first two digits; three more are drawn
    // county and voivodeship fill POWIAT and WOJEWODZTWO of an entity and of an employee's
    // registered address. The voivodeship of a separately drawn birth town fills
    // WOJEWODZTWO_URODZENIA.
    const char *county;
    const char *voivodeship;
    int taxOffice; // first three digits of the NIP numbers issued there
};
// Sixteen towns. Employees' home towns are taken modulo this count, so entity 3 draws among towns
// 9 to 12, and a fifth entity would draw among towns 12 to 15.
const Town kTowns[] = {
    {"Warszawa", "00", "Warszawa", "mazowieckie", 525},
    {"Kraków", "30", "Kraków", "małopolskie", 676},
    {"Łódź", "90", "Łódź", "łódzkie", 725},
    {"Wrocław", "50", "Wrocław", "dolnośląskie", 896},
    {"Poznań", "60", "Poznań", "wielkopolskie", 779},
    {"Gdańsk", "80", "Gdańsk", "pomorskie", 583},
    {"Szczecin", "70", "Szczecin", "zachodniopomorskie", 851},
    {"Bydgoszcz", "85", "Bydgoszcz", "kujawsko-pomorskie", 554},
    {"Lublin", "20", "Lublin", "lubelskie", 712},
    {"Katowice", "40", "Katowice", "śląskie", 634},
    {"Białystok", "15", "Białystok", "podlaskie", 542},
    {"Rzeszów", "35", "Rzeszów", "podkarpackie", 813},
    {"Kielce", "25", "Kielce", "świętokrzyskie", 657},
    {"Olsztyn", "10", "Olsztyn", "warmińsko-mazurskie", 739},
    {"Opole", "45", "Opole", "opolskie", 754},
    {"Zielona Góra", "65", "Zielona Góra", "lubuskie", 929},
};
// Shared by authorities, entities and employees. Each use draws its street and its house number
// separately, so the same street name recurs with different numbers.
const char *const kStreets[] = {"Mickiewicza",   "Słowackiego",      "Kościuszki",     "Polna",        "Leśna",
                                "Lipowa",        "Ogrodowa",         "Kwiatowa",       "Szkolna",      "Długa",
                                "Krótka",        "Kolejowa",         "Przemysłowa",    "Sienkiewicza", "Piłsudskiego",
                                "Jana Pawła II", "Wojska Polskiego", "Armii Krajowej", "Żeromskiego",  "Reymonta"};

// An employer of the demonstration data. Its index in kEntities sets its town, its share of the
// employees, its authority rows and the serials of its REGON and NIP, which are derived from the
// index rather than drawn.
struct Entity
{
    const char *name;
    const char *shortName;
    const char *pkd;
    const char *legalForm; // basic, detailed
    // legalForm, legalDetail and ownership are code strings stored unchanged in FORMA_PRAWNA,
    // FORMA_PRAWNA_SZCZEGOLOWA and FORMA_WLASNOSCI. pkd goes to PKD_1.
    const char *legalDetail;
    const char *ownership;
};
// Four employers. Their count sets how many rows each authority table receives, how many
// PODMIOT_GOSPODARCZY keys entities() reserves, and over how many entities employees() deals the
// employees in turn.
const Entity kEntities[] = {
    {"Zakłady Mechaniczne \"Kalmet\" Spółka z ograniczoną odpowiedzialnością", "Kalmet", "25.62.Z", "1", "17", "214"},
    {"Przedsiębiorstwo Budowlane \"Fundament\" Spółka Akcyjna", "Fundament", "41.20.Z", "1", "16", "215"},
    {"Piekarnia i Cukiernia \"Kłos\" Spółka Jawna", "Kłos", "10.71.Z", "2", "18", "214"},
    {"Centrum Logistyczne \"Transmag\" Spółka z ograniczoną odpowiedzialnością", "Transmag", "52.10.B", "1", "17",
     "216"},
};

// A position created in every entity. office divides the positions into two groups. Manual
// positions get the psychological examination, two required PPE items, a three-year training
// period, hazard-card rows and specialist-training requirements. Office positions get longer
// examination and training intervals and none of those extras.
struct Position
{
    const char *name;
    const char *shortName;
    const char *unit;
    bool office;
    const char *profession; // code of the occupation performed (classification of occupations)
};
// Other steps rely on the order of this list by index. Entries 0 to 5 are the office positions and
// 6 to 15 the manual ones; employees() and accidents() split the groups at index 6. Entry 0 is the
// superior named by every other position. Entries 7 to 9 get the risk assessments, 9 and 12 are
// the welder and storekeeper of agents(), and energy() uses 8, 12 and 15. Inserting or reordering
// entries shifts all of these.
const Position kPositions[] = {
    {"Dyrektor zakładu", "DYR", "Zarząd", true, "112007"},
    {"Specjalista do spraw bezpieczeństwa i higieny pracy", "BHP", "Dział BHP", true, "229103"},
    {"Specjalista do spraw kadr i płac", "KADRY", "Dział kadr", true, "242307"},
    {"Księgowa", "KSIEG", "Dział finansowy", true, "331301"},
    {"Referent do spraw administracyjnych", "ADM", "Administracja", true, "411003"},
    {"Kierownik produkcji", "KPROD", "Produkcja", true, "132103"},
    {"Mistrz zmiany", "MISTRZ", "Produkcja", false, "312203"},
    {"Operator obrabiarek sterowanych numerycznie", "CNC", "Produkcja", false, "722308"},
    {"Ślusarz", "SLUS", "Produkcja", false, "722204"},
    {"Spawacz", "SPAW", "Produkcja", false, "721204"},
    {"Elektryk", "ELEKTR", "Utrzymanie ruchu", false, "741207"},
    {"Mechanik maszyn i urządzeń", "MECH", "Utrzymanie ruchu", false, "723307"},
    {"Magazynier", "MAG", "Magazyn", false, "432103"},
    {"Operator wózka jezdniowego", "WOZEK", "Magazyn", false, "834401"},
    {"Kierowca samochodu ciężarowego", "KIER", "Transport", false, "833203"},
    {"Pracownik gospodarczy", "GOSP", "Administracja", false, "515303"},
};
// Departments are created per entity in this order. The department index that employees() computes
// from the position index (0 management up to 5 warehouse and transport) depends on it.
const char *const kDepartments[][2] = {{"ZAR", "Zarząd"},          {"ADM", "Administracja"},
                                       {"FIN", "Dział finansowy"}, {"PROD", "Produkcja"},
                                       {"UR", "Utrzymanie ruchu"}, {"MAG", "Magazyn i transport"}};

// Index 0 goes to about three quarters of the employees; the other three share the rest equally.
const char *const kContracts[] = {"o pracę na czas nieokreślony", "o pracę na czas określony",
                                  "o pracę na okres próbny", "cywilnoprawna (np. zlecenie)"};
// Only index 1 is used, for every employee's periodic examination.
const char *const kExamKinds[] = {"Wstępne", "Okresowe", "Kontrolne"};
// One vaccine is drawn for each of the roughly six percent of employees who get a vaccination
// record.
const char *const kVaccines[] = {"Przeciw wirusowemu zapaleniu wątroby typu B", "Przeciw tężcowi",
                                 "Przeciw kleszczowemu zapaleniu mózgu", "Przeciw grypie"};
// Index 0 is the initial training, held once per entity. Indexes 1 to 3 are the periodic kinds,
// which trainings() repeats after 3, 6 and 5 years. The names must match
// BHP_SZKOLENIA_RODZAJ.NAZWA of the seed data, because the lecture topics are looked up by name; a
// kind that matches nothing produces trainings without lectures.
const char *const kTrainingKinds[] = {
    "Szkolenie wstępne w dziedzinie bezpieczeństwa i higieny pracy - instruktaż ogólny",
    "Szkolenie okresowe w dziedzinie bezpieczeństwa i higieny pracy pracowników zatrudnionych na stanowiskach "
    "robotniczych",
    "Szkolenie okresowe w dziedzinie bezpieczeństwa i higieny pracy pracowników administracyjno-biurowych",
    "Szkolenie okresowe w dziedzinie bezpieczeństwa i higieny pracy pracodawców i innych osób kierujących "
    "pracownikami"};

// Returns the element count of a built-in array as an int, computed at compile time, for the loops
// and Random::below, which work in int.
template<typename T, std::size_t N>
constexpr int itemCount(const T (&)[N])
{
    return int(N);
}

// Deterministic random numbers: the engine is fully specified by the standard, the
// distributions here are our own (the standard ones differ between libraries).
class Random
{
public:
    // The seed comes from DemoOptions::seed. Two runs with the same seed get the same numbers in
    // the same order, so every draw added, removed or moved anywhere in Generator changes all the
    // values drawn after it.
    explicit Random(quint32 seed)
        : m_engine(seed)
    { }
    // Maps one 32-bit engine output onto [0, n) by multiplying by n and keeping the high 32 bits.
    // There is no rejection loop, so each call consumes exactly one output. With n = 100, an
    // output of 2^31 gives 50 and an output of 0xFFFFFFFF gives 99. n = 0 gives 0, and n must not
    // be negative.
    int below(int n) { return int((quint64(m_engine()) * quint64(n)) >> 32); }
    // Both bounds are included: between(7, 14) is 7 + below(8), so 7 and 14 can both occur. hi
    // must not be below lo.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // True for percent out of 100 equally likely values: chance(45) holds when below(100) is 0 to
    // 44. chance(0) is never true and chance(100) always is.
    bool chance(int percent) { return below(100) < percent; }
    template<typename T, std::size_t N>
    const T &pick(const T (&items)[N])
    {
        // A uniform choice among the array's N elements, using one draw.
        return items[below(int(N))];
    }

private:
    std::mt19937 m_engine;
};

// The word lists hold Polish letters as UTF-8 literals, so they are decoded as UTF-8.
QString text(const char *s)
{
    return QString::fromUtf8(s);
}

// One prepared INSERT reused for every row of a table.
class Inserter
{
public:
    // Builds "INSERT INTO table (c1, c2, ...) VALUES (?, ?, ...)" from the column list and
    // prepares it once for all rows. A failed prepare, for example on a missing table or column,
    // throws DatabaseError naming the table. Each step constructs all of its Inserters before
    // writing any row, so a schema mismatch stops the step before its first insert.
    Inserter(const QSqlDatabase &db, const QString &table, const QStringList &columns)
        : m_query(db)
        , m_table(table)
        , m_columns(columns.size())
    {
        // The query is only executed and never scrolled, so forward-only mode suffices.
        m_query.setForwardOnly(true);
        QStringList marks;
        for (int i = 0; i < m_columns; ++i)
            marks << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        if (!m_query.prepare(sql))
            throw DatabaseError(table + QStringLiteral(": ") + m_query.lastError().text());
    }

    // Binds the values by position, in the order of the constructor's columns, so each call's list
    // must match that order and count. Q_ASSERT checks the count only in debug builds. A failed
    // exec throws with the table name and the driver's message. m_rows counts only executed rows,
    // so a throw leaves it at the number of rows already written.
    void insert(std::initializer_list<QVariant> values)
    {
        int i = 0;
        for (const QVariant &v : values)
            m_query.bindValue(i++, v);
        Q_ASSERT(i == m_columns);
        if (!m_query.exec())
            throw DatabaseError(m_table + QStringLiteral(": ") + m_query.lastError().text());
        ++m_rows;
    }
    int rows() const { return m_rows; }
    // The table name is the key under which Generator::count adds the rows, so two Inserters for
    // one table add up to a single total.
    QString table() const { return m_table; }

private:
    QSqlQuery m_query;
    QString m_table;
    int m_columns;
    int m_rows = 0;
};

// Holds the state shared by the steps of run(). Keys created by one step are kept in the vectors
// below and read by later steps, which makes the order of calls in run() a requirement.
class Generator
{
public:
    // m_db is the connection's database handle, used by the Inserters; m_connection serves the
    // execSql reads and updates. Both refer to the same connection, so the reads in later steps
    // see the rows inserted earlier in the same transaction.
    Generator(Connection &connection, const DemoOptions &options)
        : m_db(connection.database())
        , m_connection(connection)
        , m_options(options)
        , m_random(options.seed)
    { }

    DemoCounts run();

private:
    // Reserves n consecutive keys of a table's generator; returns the first.
    int reserveKeys(const QString &table, int n)
    {
        // GEN_ID advances the generator GEN_ID_<table> by n and returns its new value. The
        // generator must exist, and the table name is pasted into the SQL text. Inserting with
        // these explicit keys gives each step the keys of its parent rows for child rows without
        // reading them back.
        QSqlQuery q =
            execSql(m_connection, QStringLiteral("SELECT GEN_ID(GEN_ID_%1, %2) FROM RDB$DATABASE").arg(table).arg(n));
        q.next();
        // The block ends at the returned value. With the generator at 10 and n = 4, GEN_ID returns
        // 14, this returns 11, and the caller uses 11 to 14.
        return q.value(0).toInt() - n + 1;
    }
    // Dates are offsets from options.today, not from the clock, which keeps the data set
    // reproducible. Negative offsets lie in the past.
    QDate day(int offset) const { return m_options.today.addDays(offset); }
    QString postCode(const Town &t)
    {
        // The town's two-digit prefix, a dash, and a drawn three-digit part padded with zeros:
        // prefix '30' and a draw of 42 give '30-042'.
        return QStringLiteral("%1-%2").arg(text(t.postCode)).arg(m_random.below(1000), 3, 10, QLatin1Char('0'));
    }
    QString phone()
    {
        // Three groups: 500 to 889, then two zero-padded three-digit groups, for example '601 007
        // 450'. The .arg calls run one after another, so the three draws happen in writing order.
        return QStringLiteral("%1 %2 %3")
            .arg(m_random.between(500, 889))
            .arg(m_random.below(1000), 3, 10, QLatin1Char('0'))
            .arg(m_random.below(1000), 3, 10, QLatin1Char('0'));
    }
    QString surname(bool female)
    {
        // Draws a surname and, for a woman, replaces a final 'i' with 'a': 'Kowalski' becomes
        // 'Kowalska'.
        QString s = text(m_random.pick(kSurnames));
        if (female && s.endsWith(QLatin1Char('i')))
            s.chop(1), s += QLatin1Char('a');
        return s;
    }
    // Adds the Inserter's rows to the result under its table name. Each step calls this once per
    // Inserter after that Inserter's last row; calling it twice would count the rows twice.
    void count(const Inserter &ins) { m_counts[ins.table()] += ins.rows(); }

    void authorities();
    void entities();
    void structure();
    void employees();
    void registers();
    void hazardCards();
    void trainings();
    void calendar();
    void risk();
    void energy();
    void accidents();
    void diseases();
    void agents();

    QSqlDatabase m_db;
    Connection &m_connection;
    DemoOptions m_options;
    Random m_random;
    DemoCounts m_counts;

    // Keys of PODMIOT_GOSPODARCZY in kEntities order. An entity's position in this vector is the
    // index that Employee::entity and every per-entity vector use.
    std::vector<int> m_entityIds;
    // One key list per authority table, in the order used by authorities(). Entry i of each list
    // belongs to entity i.
    std::vector<int> m_authorityIds[5];
    std::vector<std::vector<int>> m_departmentIds; // per entity
    std::vector<std::vector<int>> m_positionIds; // per entity, parallel to kPositions
    // The facts about an employee that later steps need without reading PRACOWNIK back.
    // trainings() lists participants from it, risk() lists workers, accidents() chooses victims
    // and patients, and agents() fills the exposure registers.
    struct Employee
    {
        int id;
        // An index into m_entityIds, not a database key.
        int entity;
        int position; // index in kPositions
        QString first, last;
        QDate birth;
        QString birthPlace;
    };
    std::vector<Employee> m_employees;
    // Every PPE item key of BHP_RODZAJ in key order, read from the seed data in structure().
    // employees() draws issued items from it.
    std::vector<int> m_rodzajIds; // protective-equipment items
    // Keyed by STANOWISKO key. Only manual positions have an entry, so operator[] in employees()
    // yields an empty list for office positions and no item becomes due there.
    std::map<int, std::vector<int>> m_positionPpe; // the items each position requires
    // Keys of the four BHP_OSOBY rows made by trainings(), in creation order; entry 0 is the
    // senior specialist.
    std::vector<int> m_personIds; // lecturers and examiners
};

// Writes one row per entity into each of the five authority tables, with row i in town i. Entity
// i's court, prosecutor's office, labour inspectorate, social-insurance branch and statistical
// office therefore share its town.
void Generator::authorities()
{
    const char *tables[] = {"SAD_PRACY", "PROKURATURA_REJONOWA", "PANSTW_INSPEKCJA_PRACY", "ZAKLAD_UBEZP_SPOLECZNYCH",
                            "URZAD_STATYSTYCZNY"};
    // The bound of 5 must match both the table list above and m_authorityIds.
    for (int a = 0; a < 5; ++a) {
        const QString table = text(tables[a]);
        // The key column is 'ID_' followed by the table name. entities() refers to these keys
        // under its own column names, which do not always follow that pattern.
        Inserter ins(m_db, table,
                     {QStringLiteral("ID_") + table, QStringLiteral("ULICA"), QStringLiteral("NUMER"),
                      QStringLiteral("KOD_POCZTOWY"), QStringLiteral("MIEJSCOWOSC")});
        const int n = itemCount(kEntities);
        int id = reserveKeys(table, n);
        for (int i = 0; i < n; ++i, ++id) {
            const Town &t = kTowns[i];
            ins.insert({id, text(m_random.pick(kStreets)), QString::number(m_random.between(1, 120)), postCode(t),
                        text(t.name)});
            m_authorityIds[a].push_back(id);
        }
        count(ins);
    }
}

// Writes one PODMIOT_GOSPODARCZY row per kEntities entry, links it to the authority rows of the
// same index, and stores the keys in m_entityIds for every later step. authorities() must run
// first, because m_authorityIds[a][i] is indexed here.
void Generator::entities()
{
    Inserter ins(m_db, QStringLiteral("PODMIOT_GOSPODARCZY"),
                 {QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                  QStringLiteral("NAZWA"),
                  QStringLiteral("NAZWA_SKROCONA"),
                  QStringLiteral("REGON"),
                  QStringLiteral("NIP"),
                  QStringLiteral("RODZAJ_DOKUMENTU"),
                  QStringLiteral("FORMA_PRAWNA"),
                  QStringLiteral("FORMA_PRAWNA_SZCZEGOLOWA"),
                  QStringLiteral("FORMA_WLASNOSCI"),
                  QStringLiteral("FORMA_ORGANIZACYJNA"),
                  QStringLiteral("STATUS_PRACODAWCY"),
                  QStringLiteral("PKD_1"),
                  QStringLiteral("SPOSOB_ROZLICZENIA_ZUS"),
                  QStringLiteral("STATUS_PRACY_CHRONIONEJ"),
                  QStringLiteral("LICZBA_PRACUJACYCH"),
                  QStringLiteral("ULICA"),
                  QStringLiteral("KOD_POCZTOWY"),
                  QStringLiteral("MIEJSCOWOSC"),
                  QStringLiteral("NUMER"),
                  QStringLiteral("GMINA"),
                  QStringLiteral("POWIAT"),
                  QStringLiteral("WOJEWODZTWO"),
                  QStringLiteral("TELEFON"),
                  QStringLiteral("ID_SAD_PRACY"),
                  QStringLiteral("ID_PROKURATURA_REJONOWA"),
                  QStringLiteral("ID_PANSTW_INSP_PRACY"),
                  QStringLiteral("ID_ZUS"),
                  QStringLiteral("ID_URZAD_STATYSTYCZNY")});
    const int n = itemCount(kEntities);
    int id = reserveKeys(QStringLiteral("PODMIOT_GOSPODARCZY"), n);
    for (int i = 0; i < n; ++i, ++id) {
        const Entity &e = kEntities[i];
        const Town &t = kTowns[i];
        // Splits the employees as evenly as possible, giving the remainder to the first entities.
        // 202 employees over 4 entities give 51, 51, 50 and 50. This matches the round-robin of
        // employees(), where employee i goes to entity i % 4.
        const int workers = m_options.employees / n + (i < m_options.employees % n ? 1 : 0);
        // Values follow the column list one to one. REGON and NIP serials come from the index
        // (1000 + 37i and 100000 + 4711i), so they do not depend on the seed. The street, house
        // number, post code and phone are drawn in that order.
        ins.insert({id,
                    text(e.name),
                    text(e.shortName),
                    makeRegon(i + 1, 1000 + i * 37),
                    makeNip(t.taxOffice, 100000 + i * 4711),
                    0,
                    text(e.legalForm),
                    text(e.legalDetail),
                    text(e.ownership),
                    1,
                    2,
                    text(e.pkd),
                    QStringLiteral("imienny"),
                    0,
                    workers,
                    text(m_random.pick(kStreets)),
                    postCode(t),
                    text(t.name),
                    QString::number(m_random.between(1, 200)),
                    text(t.name),
                    text(t.county),
                    text(t.voivodeship),
                    phone(),
                    m_authorityIds[0][i],
                    m_authorityIds[1][i],
                    m_authorityIds[2][i],
                    m_authorityIds[3][i],
                    m_authorityIds[4][i]});
        m_entityIds.push_back(id);
    }
    count(ins);
}

// For each entity, creates the six departments and sixteen positions, with each position's
// document date and on-the-job training programme. Manual positions also get the psychological
// examination and two required PPE items. The first PPE item is required on every manual position;
// the second is drawn from the remaining items.
void Generator::structure()
{
    Inserter dept(m_db, QStringLiteral("WYDZIAL"),
                  {QStringLiteral("ID_WYDZIAL"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                   QStringLiteral("NAZWA_SKROCONA"), QStringLiteral("NAZWA")});
    Inserter pos(m_db, QStringLiteral("STANOWISKO"),
                 {QStringLiteral("ID_STANOWISKO"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                  QStringLiteral("NAZWA_KROTKA"), QStringLiteral("NAZWA"), QStringLiteral("KOD"),
                  QStringLiteral("KOMORKA_ORGANIZACYJNA"), QStringLiteral("OGRANICZ_KOBIET_W_CIAZY"),
                  QStringLiteral("OGRANICZ_KOBIET"), QStringLiteral("OGRANICZ_NIEPELNOSPRAW"),
                  QStringLiteral("OGRANICZ_MLODOCIAN"), QStringLiteral("NASTEPNE_SZKOLENIE"),
                  QStringLiteral("PIERWSZE_SZKOLENIE"), QStringLiteral("INSTR_STANOWISKOWY"),
                  QStringLiteral("INSTR_OGOLNY"), QStringLiteral("LOKALIZ_STANOW_WYDZIAL"),
                  QStringLiteral("STANOWISKO_PODLEGA")});
    Inserter doc(m_db, QStringLiteral("STANOWISKO_DOKUMENT"),
                 {QStringLiteral("ID_STANOWISKO"), QStringLiteral("DATA")});
    Inserter exam(m_db, QStringLiteral("BADANIA_SPEC_STANOW"),
                  {QStringLiteral("ID_STANOWISKA"), QStringLiteral("BADANIA_SPEC"), QStringLiteral("CZESTOSC")});
    Inserter ppe(m_db, QStringLiteral("BHP_SRODKI_STANOW"),
                 {QStringLiteral("ID_STANOWISKA"), QStringLiteral("ID_BHP_RODZAJ")});
    Inserter program(m_db, QStringLiteral("PROGRAM_SZKOLEN"),
                     {QStringLiteral("ID_STANOWISKO"), QStringLiteral("TYTUL_PROGRAMU")});

    // All PPE items of the seed data, in key order. m_rodzajIds[0] is the item shared by all
    // manual positions.
    QSqlQuery items =
        execSql(m_connection, QStringLiteral("SELECT ID_BHP_RODZAJ FROM BHP_RODZAJ ORDER BY ID_BHP_RODZAJ"));
    while (items.next())
        m_rodzajIds.push_back(items.value(0).toInt());

    const int nd = itemCount(kDepartments), np = itemCount(kPositions);
    for (int entity : m_entityIds) {
        std::vector<int> depts, positions;
        int id = reserveKeys(QStringLiteral("WYDZIAL"), nd);
        for (int i = 0; i < nd; ++i, ++id) {
            dept.insert({id, entity, text(kDepartments[i][0]), text(kDepartments[i][1])});
            depts.push_back(id);
        }
        id = reserveKeys(QStringLiteral("STANOWISKO"), np);
        for (int i = 0; i < np; ++i, ++id) {
            const Position &p = kPositions[i];
            // Office positions store 0 in the restriction columns for pregnant women, disabled
            // persons and juveniles, and manual positions store -1. The restriction for women in
            // general is always 0.
            const int flag = p.office ? 0 : -1;
            // KOD is 'S-' plus the one-based index padded to two digits, 'S-01' to 'S-16'. The
            // last column names the superior: NULL for position 0, and position 0's name for all
            // the others. Office positions repeat training after '6 lat', manual ones after '3
            // lata'.
            pos.insert({id, entity, text(p.shortName), text(p.name),
                        QStringLiteral("S-%1").arg(i + 1, 2, 10, QLatin1Char('0')), text(p.unit), flag, 0, flag, flag,
                        p.office ? QStringLiteral("6 lat") : QStringLiteral("3 lata"), QStringLiteral("12 miesięcy"), 0,
                        0, text(p.unit), i == 0 ? QVariant() : QVariant(text(kPositions[0].name))});
            // The position's document is dated 30 to 900 days ago.
            doc.insert({id, day(-m_random.between(30, 900))});
            if (!p.office) {
                exam.insert({id, QStringLiteral("Psychologiczne"), QStringLiteral("5 lat")});
                // 1 + below(size - 1) picks an index from 1 to size - 1, so the second item always
                // differs from the shared first one.
                const int second = m_rodzajIds[std::size_t(1 + m_random.below(int(m_rodzajIds.size()) - 1))];
                ppe.insert({id, m_rodzajIds[0]});
                ppe.insert({id, second});
                // Remembered so that employees() can record these same items as due to everyone on
                // the position.
                m_positionPpe[id] = {m_rodzajIds[0], second};
            }
            program.insert({id, QStringLiteral("Program instruktażu stanowiskowego: ") + text(p.name)});
            positions.push_back(id);
        }
        // Pushed in m_entityIds order, so the outer index of both vectors is the entity index.
        m_departmentIds.push_back(depts);
        m_positionIds.push_back(positions);
    }
    count(dept);
    count(pos);
    count(doc);
    count(exam);
    count(ppe);
    count(program);
}

// Writes the employees, dealt in turn over the entities. For each one it may also write an earlier
// employment, examinations, a vaccination, due and issued PPE, a document, a periodic training and
// a qualification record, and it keeps a summary in m_employees. The dictionary keys for insurance
// codes, education and qualifications are read first. If a dictionary is missing, DatabaseError
// stops the step before any row is inserted.
void Generator::employees()
{
    Inserter emp(m_db, QStringLiteral("PRACOWNIK"),
                 {QStringLiteral("ID_PRACOWNIK"),
                  QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                  QStringLiteral("IMIE"),
                  QStringLiteral("IMIE_2"),
                  QStringLiteral("NAZWISKO"),
                  QStringLiteral("NAZWISKO_RODOWE"),
                  QStringLiteral("IMIE_OJCA"),
                  QStringLiteral("IMIE_MATKI"),
                  QStringLiteral("DATA_URODZENIA"),
                  QStringLiteral("MIEJSCE_URODZENIA"),
                  QStringLiteral("WOJEWODZTWO_URODZENIA"),
                  QStringLiteral("STAN_CYWILNY"),
                  QStringLiteral("MIEJSCOWOSC_ZAMELD"),
                  QStringLiteral("ULICA_ZAMELD"),
                  QStringLiteral("KOD_POCZTOWY_ZAMELD"),
                  QStringLiteral("NUMER_DOMU_ZAMELD"),
                  QStringLiteral("NUMER_MIESZK_ZAMELD"),
                  QStringLiteral("GMINA_ZAMELD"),
                  QStringLiteral("POWIAT_ZAMELD"),
                  QStringLiteral("WOJEWODZTWO_ZAMELD"),
                  QStringLiteral("TELEFON_ZAMELD"),
                  QStringLiteral("MIEJSCOWOSC_KORESP"),
                  QStringLiteral("ULICA_KORESP"),
                  QStringLiteral("KOD_POCZTOWY_KORESP"),
                  QStringLiteral("NUMER_DOMU_KORESP"),
                  QStringLiteral("NUMER_MIESZK_KORESP"),
                  QStringLiteral("DOWOD_OSOBISTY"),
                  QStringLiteral("PESEL"),
                  QStringLiteral("NIP"),
                  QStringLiteral("OBYWATELSTWO"),
                  QStringLiteral("PLEC"),
                  QStringLiteral("ZGODNOSC_Z_DOKUMENTEM"),
                  QStringLiteral("ID_STANOWISKO_PRACY"),
                  QStringLiteral("KOMORKA_ORGANIZACYJNA"),
                  QStringLiteral("DATA_ZATRUDNIENIA"),
                  QStringLiteral("WYMIAR_CZASU_PRACY"),
                  QStringLiteral("RODZAJ_UMOWY_O_PRACE"),
                  QStringLiteral("STAZ_PRACY"),
                  QStringLiteral("ID_UBEZP_PODM_PODST"),
                  QStringLiteral("ID_UBEZP_PRAWO"),
                  QStringLiteral("ID_UBEZP_STOPIEN"),
                  QStringLiteral("ID_WYKSZTALCENIA"),
                  QStringLiteral("DATA_ROZWIAZANIA"),
                  QStringLiteral("ID_WYDZIAL"),
                  QStringLiteral("ID_ZAWOD_WYKONYWANY")});
    Inserter history(m_db, QStringLiteral("HISTORIA_ZATRUDNIENIA"),
                     {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("NAZWA_ZAKLADU"), QStringLiteral("STANOWISKO"),
                      QStringLiteral("ZATRUDN_OD"), QStringLiteral("ZATRUDN_DO")});
    Inserter prof(m_db, QStringLiteral("BADANIA_PROFILAKTYCZNE"),
                  {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("RODZAJ_BADAN"), QStringLiteral("DATA_BADANIA"),
                   QStringLiteral("DATA_KOLEJNEGO_BADANIA")});
    Inserter spec(m_db, QStringLiteral("BADANIA_SPEC_WYKONANE"),
                  {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("BADANIA_SPEC"), QStringLiteral("DATA_BADANIA"),
                   QStringLiteral("DATA_BADANIA_KOLEJNEGO")});
    Inserter vacc(m_db, QStringLiteral("REJESTR_SZCZEPIEN"),
                  {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("DATA_SZCZEPIENIA"), QStringLiteral("DATA_WAZNOSCI"),
                   QStringLiteral("RODZAJ_SZCZEPIEN")});
    Inserter due(m_db, QStringLiteral("BHP_NALEZNE_SRODKI"),
                 {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("ID_BHP_RODZAJ")});
    Inserter issued(m_db, QStringLiteral("BHP_WYDANE_SRODKI"),
                    {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("ID_BHP_RODZAJ"), QStringLiteral("DATA_WYDANIA"),
                     QStringLiteral("PRINT")});
    Inserter doc(m_db, QStringLiteral("PRACOWNIK_DOKUMENT"), {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("DATA")});
    Inserter trained(m_db, QStringLiteral("SZKOLENIA_BHP"),
                     {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("RODZAJ"), QStringLiteral("DATA"),
                      QStringLiteral("DATA_NASTEPNEGO")});
    Inserter qualif(m_db, QStringLiteral("REJESTR_SZKOLENIA_KWALIF"),
                    {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("ID_SZKOLENIA_BADAN_SPEC"),
                     QStringLiteral("DATA_SZKOLENIA"), QStringLiteral("DATA_WAZNOSCI")});

    // Reads the first column of every result row as an int, in the query's order.
    auto ids = [this](const QString &sql) {
        std::vector<int> v;
        QSqlQuery q = execSql(m_connection, sql);
        while (q.next())
            v.push_back(q.value(0).toInt());
        return v;
    };
    // Both codes must exist, since two rows are required. Only the first by code, '0110', is used
    // for every employee.
    const std::vector<int> titles = ids(
        QStringLiteral("SELECT ID_UBEZP_PODM_PODST FROM UBEZP_PODM_PODST WHERE KOD IN ('0110', '0411') ORDER BY KOD"));
    const std::vector<int> rights = ids(QStringLiteral("SELECT ID_UBEZP_PRAWO FROM UBEZP_PRAWO ORDER BY KOD"));
    const std::vector<int> degrees = ids(QStringLiteral("SELECT ID_UBEZP_STOPIEN FROM UBEZP_STOPIEN ORDER BY KOD"));
    const std::vector<int> education =
        ids(QStringLiteral("SELECT ID_WYKSZTALCENIE FROM WYKSZTALCENIE ORDER BY ID_WYKSZTALCENIE"));
    const std::vector<int> qualifications = ids(
        QStringLiteral("SELECT ID_SZKOLENIA_BADAN_SPEC FROM SZKOLENIA_BADAN_SPEC ORDER BY ID_SZKOLENIA_BADAN_SPEC"));
    // All other dictionaries only need one row each. rights[0] is used for everyone; a degree
    // other than the first is drawn for 5 percent of employees.
    if (titles.size() < 2 || rights.empty() || degrees.empty() || education.empty() || qualifications.empty())
        throw DatabaseError(QStringLiteral("Brak słowników potrzebnych do danych demonstracyjnych."));
    // The occupation performed on each position; a code the dictionary lacks leaves it empty.
    std::vector<QVariant> professions;
    for (const Position &p : kPositions) {
        // The aggregate always returns exactly one row, so next() needs no check. MIN over no rows
        // gives NULL, which becomes a null QVariant.
        QSqlQuery q = execSql(m_connection, QStringLiteral("SELECT MIN(ID_ZAWOD) FROM ZAWOD WHERE KOD = :KOD"),
                              {{"KOD", text(p.profession)}});
        q.next();
        professions.push_back(q.value(0));
    }

    const int n = m_options.employees;
    const int ne = int(m_entityIds.size());
    // Without employees no keys are reserved and the loop does not run. The later steps then find
    // empty staff lists.
    int id = n > 0 ? reserveKeys(QStringLiteral("PRACOWNIK"), n) : 0;
    m_employees.reserve(std::size_t(n));
    // The database refuses a PESEL twice in one entity; a drawn number already given there
    // is replaced by the next free one of the same birth date and sex.
    std::vector<QSet<QString>> pesels(static_cast<std::size_t>(ne));
    // Tries serial, serial + 1, and so on, wrapping at 5000. That covers every number makePesel
    // can produce for one birth date and sex: 1000 three-digit parts times five values of the
    // tenth digit. The lambda throws only when all 5000 are taken within that entity.
    auto uniquePesel = [&pesels](int entity, const QDate &birth, bool female, int serial) {
        QSet<QString> &used = pesels[std::size_t(entity)];
        for (int k = 0; k < 5000; ++k) {
            const QString pesel = makePesel(birth, female, (serial + k) % 5000);
            if (!used.contains(pesel)) {
                used.insert(pesel);
                return pesel;
            }
        }
        throw DatabaseError(QStringLiteral("Brak wolnego numeru PESEL dla daty urodzenia %1.")
                                .arg(birth.toString(QStringLiteral("dd.MM.yyyy"))));
    };
    for (int i = 0; i < n; ++i, ++id) {
        // Round-robin: with 4 entities, employees 0, 4, 8 and so on belong to entity 0.
        const int e = i % ne;
        const bool female = m_random.chance(45);
        const QString first = text(female ? m_random.pick(kFemaleNames) : m_random.pick(kMaleNames));
        const QString last = surname(female);
        const QDate birth = day(-m_random.between(19 * 365, 63 * 365));
        // 15 percent get an office position, 0 to 5; the rest get a manual one, 6 + below(10),
        // which gives 6 to 15.
        const int posIndex = m_random.chance(15) ? m_random.below(6) : 6 + m_random.below(itemCount(kPositions) - 6);
        const Position &p = kPositions[posIndex];
        // The home town comes from a window of four towns that starts at three times the entity
        // index; entity 1 draws among towns 3 to 6. The birth town is drawn from all towns.
        const Town &home = kTowns[(e * 3 + m_random.below(4)) % itemCount(kTowns)];
        const Town &born = m_random.pick(kTowns);
        // Hire dates lie 30 days to 20 years ago. About 8 percent of employees get a dismissal
        // date 1 to 700 days ago; for the rest it stays NULL.
        const QDate hired = day(-m_random.between(30, 20 * 365));
        const bool dismissed = m_random.chance(8);
        const QDate left = dismissed ? day(-m_random.between(1, 700)) : QDate();
        const QString street = text(m_random.pick(kStreets));
        const QString house = QString::number(m_random.between(1, 150));
        // About 60 percent have a flat number. The empty string is turned into NULL at insertion.
        const QString flat = m_random.chance(60) ? QString::number(m_random.between(1, 80)) : QString();
        // The registered and correspondence addresses use the same town, street, post code, house
        // and flat.
        const QString code = postCode(home);
        // Maps the position index onto kDepartments. Positions 0 and 1 go to management (0), 2 and
        // 4 to administration (1), 3 to finance (2), 5 to 9 to production (3), 10 and 11 to
        // maintenance (4), and 12 to 15 to warehouse and transport (5).
        const int department = posIndex < 2 ? 0
            : posIndex < 5                  ? (posIndex == 3 ? 2 : 1)
            : posIndex < 10                 ? 3
            : posIndex < 12                 ? 4
                                            : 5;
        // Three drawn capital letters followed by six zero-padded digits.
        const QString idCard = QStringLiteral("%1%2%3%4")
                                   .arg(QChar(u'A' + m_random.below(26)))
                                   .arg(QChar(u'A' + m_random.below(26)))
                                   .arg(QChar(u'A' + m_random.below(26)))
                                   .arg(m_random.below(1000000), 6, 10, QLatin1Char('0'));
        // Values follow the column list one to one. A braced list is evaluated left to right, so
        // the draws inside it happen in writing order: second name, maiden name, parents, marital
        // status, phone, PESEL serial, NIP, working time, contract and the rest. Moving a column
        // therefore moves the draws.
        emp.insert({id,
                    m_entityIds[std::size_t(e)],
                    first,
                    m_random.chance(30)
                        ? QVariant(text(female ? m_random.pick(kFemaleNames) : m_random.pick(kMaleNames)))
                        : QVariant(),
                    last,
                    female && m_random.chance(50) ? QVariant(surname(true)) : QVariant(last),
                    text(m_random.pick(kMaleNames)),
                    text(m_random.pick(kFemaleNames)),
                    birth,
                    text(born.name),
                    text(born.voivodeship),
                    female ? (m_random.chance(60) ? QStringLiteral("mężatka") : QStringLiteral("panna"))
                           : (m_random.chance(60) ? QStringLiteral("żonaty") : QStringLiteral("kawaler")),
                    text(home.name),
                    street,
                    code,
                    house,
                    flat.isEmpty() ? QVariant() : QVariant(flat),
                    text(home.name),
                    text(home.county),
                    text(home.voivodeship),
                    phone(),
                    text(home.name),
                    street,
                    code,
                    house,
                    flat.isEmpty() ? QVariant() : QVariant(flat),
                    idCard,
                    uniquePesel(e, birth, female, m_random.below(5000)),
                    m_random.chance(70) ? QVariant(makeNip(home.taxOffice, m_random.below(1000000))) : QVariant(),
                    QStringLiteral("polskie"),
                    female ? 1 : 0,
                    1,
                    m_positionIds[std::size_t(e)][std::size_t(posIndex)],
                    text(p.unit),
                    hired,
                    m_random.chance(90) ? QStringLiteral("1/1") : QStringLiteral("1/2"),
                    text(kContracts[m_random.chance(75) ? 0 : 1 + m_random.below(3)]),
                    QString::number(m_random.below(25)),
                    titles[0],
                    rights[0],
                    degrees[std::size_t(m_random.chance(95) ? 0 : 1 + m_random.below(int(degrees.size()) - 1))],
                    education[std::size_t(m_random.below(int(education.size())))],
                    left.isValid() ? QVariant(left) : QVariant(),
                    m_departmentIds[std::size_t(e)][std::size_t(department)],
                    professions[std::size_t(posIndex)]});
        // Keeps the entity index and position index, not keys. Later steps translate them through
        // m_entityIds and m_positionIds.
        m_employees.push_back({id, e, posIndex, first, last, birth, text(born.name)});

        // Half the employees get an earlier employment on a manual position. It ends 1 to 90 days
        // before the hire date and lasts 200 to 3000 days.
        if (m_random.chance(50)) {
            const QDate to = hired.addDays(-m_random.between(1, 90));
            history.insert(
                {id,
                 QStringLiteral("Przedsiębiorstwo ") + text(m_random.pick(kSurnames)) + QStringLiteral(" i Wspólnicy"),
                 text(kPositions[6 + m_random.below(itemCount(kPositions) - 6)].name),
                 to.addDays(-m_random.between(200, 3000)), to});
        }
        // Deadlines are spread from two months overdue to two years ahead.
        const QDate next = day(m_random.between(-60, 730));
        // The last periodic examination is dated back from its deadline, by 5 years for office
        // positions and 2 years for manual ones.
        prof.insert({id, text(kExamKinds[1]), next.addYears(p.office ? -5 : -2), next});
        // About 30 percent of manual workers get a psychological examination valid for 5 years,
        // due between 30 days ago and about four years ahead.
        if (!p.office && m_random.chance(30)) {
            const QDate nextSpec = day(m_random.between(-30, 1500));
            spec.insert({id, QStringLiteral("Psychologiczne"), nextSpec.addYears(-5), nextSpec});
        }
        // About 6 percent get one vaccination, valid for 5 years.
        if (m_random.chance(6)) {
            const QDate valid = day(m_random.between(-30, 1800));
            vacc.insert({id, valid.addYears(-5), valid, text(m_random.pick(kVaccines))});
        }
        // The items of the position are due to everyone on it.
        for (int item : m_positionPpe[m_positionIds[std::size_t(e)][std::size_t(posIndex)]])
            due.insert({id, item});
        // About 60 percent of manual workers get one issued item, drawn from all items and not
        // only those of their position, issued within the last 700 days, with PRINT set to 1.
        if (!p.office && m_random.chance(60))
            issued.insert({id, m_rodzajIds[std::size_t(m_random.below(int(m_rodzajIds.size())))],
                           day(-m_random.between(0, 700)), 1});
        // The employee's document is dated on the hire date.
        doc.insert({id, hired});
        // The periodic training deadline lies between 45 days overdue and 6 years (office) or 3
        // years (manual) ahead. The training itself is dated that interval earlier.
        const QDate nextTraining = day(m_random.between(-45, p.office ? 6 * 365 : 3 * 365));
        trained.insert({id, QStringLiteral("Okresowe"), nextTraining.addYears(p.office ? -6 : -3), nextTraining});
        // About 10 percent of manual workers get a qualification training, drawn from the
        // dictionary and valid for 5 years.
        if (!p.office && m_random.chance(10)) {
            const QDate valid = day(m_random.between(-30, 1800));
            qualif.insert({id, qualifications[std::size_t(m_random.below(int(qualifications.size())))],
                           valid.addYears(-5), valid});
        }
    }
    count(emp);
    count(history);
    count(prof);
    count(spec);
    count(vacc);
    count(due);
    count(issued);
    count(doc);
    count(trained);
    count(qualif);
}

// Each entity gets four successive measurements in each of the three registers. The newest is due
// between 20 days ago and 200 days ahead, and each earlier one lies one period before the next.
void Generator::registers()
{
    const char *tables[] = {"REJESTR_PRZEGLAD_GASNIC", "REJESTR_OCHRON_PRZECIW", "REJESTR_INSTAL_ODGROM"};
    const int period[] = {365, 5 * 365, 5 * 365};
    const char *remarks[] = {"Przegląd gaśnic proszkowych GP-6x i GP-2x, bez uwag.",
                             "Pomiary skuteczności ochrony przeciwporażeniowej, wyniki pozytywne.",
                             "Pomiary rezystancji uziemień instalacji odgromowej, wyniki pozytywne."};
    for (int t = 0; t < 3; ++t) {
        Inserter ins(m_db, text(tables[t]),
                     {QStringLiteral("ID_PODMIOT_GOSPODARCZY"), QStringLiteral("DATA_POMIARU"),
                      QStringLiteral("TERMIN_NAST_POM"), QStringLiteral("UWAGI")});
        for (int entity : m_entityIds) {
            QDate next = day(m_random.between(-20, 200));
            // With a period of 365 and a deadline of today + 100, the rows are (today - 265, today
            // + 100), (today - 630, today - 265), and so on back. Each row's measurement date is
            // the previous row's deadline.
            for (int k = 0; k < 4; ++k) {
                ins.insert({entity, next.addDays(-period[t]), next, text(remarks[t])});
                next = next.addDays(-period[t]);
            }
        }
        count(ins);
    }
}

// Creates four lecturers and examiners, then for every entity the periodic trainings plus one
// initial training, each with its lectures, examination board and participants. Finally it records
// the specialist trainings required on every manual position. employees() must run first, because
// participants are taken from m_employees.
void Generator::trainings()
{
    Inserter person(m_db, QStringLiteral("BHP_OSOBY"),
                    {QStringLiteral("ID_BHP_OSOBY"), QStringLiteral("IMIE"), QStringLiteral("NAZWISKO"),
                     QStringLiteral("STANOWISKO")});
    // Alternates men and women; only the first person is the senior specialist, who leads every
    // initial training.
    int pid = reserveKeys(QStringLiteral("BHP_OSOBY"), 4);
    for (int i = 0; i < 4; ++i, ++pid) {
        const bool female = i % 2 == 1;
        person.insert(
            {pid, text(female ? m_random.pick(kFemaleNames) : m_random.pick(kMaleNames)), surname(female),
             i == 0 ? QStringLiteral("Starszy specjalista do spraw bhp") : QStringLiteral("Specjalista do spraw bhp")});
        m_personIds.push_back(pid);
    }
    count(person);

    Inserter training(m_db, QStringLiteral("BHP_SZKOLENIA"),
                      {QStringLiteral("ID_BHP_SZKOLENIA"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                       QStringLiteral("RODZAJ_SZKOLENIA"), QStringLiteral("FORMA_SZKOLEN"),
                       QStringLiteral("ORGANIZATOR"), QStringLiteral("DATA_SZKOLENIA_OD"),
                       QStringLiteral("DATA_SZKOLENIA_DO"), QStringLiteral("DATA_EGZAMINU"),
                       QStringLiteral("NAST_SZKOLENIE"), QStringLiteral("MIEJSCOWOSC"), QStringLiteral("DATA"),
                       QStringLiteral("ID_PROWADZACY"), QStringLiteral("DATA_WPROWADZENIA")});
    Inserter lecture(m_db, QStringLiteral("BHP_SZKOLENIA_WYKLAD"),
                     {QStringLiteral("ID_BHP_SZKOLENIA"), QStringLiteral("DATA"), QStringLiteral("ILOSC_GODZIN"),
                      QStringLiteral("GODZINY_TEORETYCZNE"), QStringLiteral("GODZINY_PRAKTYCZNE"),
                      QStringLiteral("ID_BHP_OSOBY"), QStringLiteral("PROWADZACY_IMIE"),
                      QStringLiteral("PROWADZACY_NAZWISKO"), QStringLiteral("ID_BHP_SZKOLENIA_TEMATYKA"),
                      QStringLiteral("TEMAT_NAUCZANIA")});
    Inserter member(m_db, QStringLiteral("BHP_SZKOLENIA_EGZAMINAT"),
                    {QStringLiteral("ID_BHP_SZKOLENIA"), QStringLiteral("ID_BHP_OSOBY"), QStringLiteral("IMIE"),
                     QStringLiteral("NAZWISKO")});
    Inserter participant(m_db, QStringLiteral("BHP_SZKOLENIA_UCZESTN"),
                         {QStringLiteral("ID_BHP_SZKOLENIA"), QStringLiteral("NR_SWIADECTWA"), QStringLiteral("IMIE"),
                          QStringLiteral("NAZWISKO"), QStringLiteral("DATA_URODZENIA"),
                          QStringLiteral("MIEJSCE_URODZENIA"), QStringLiteral("STANOWISKO"), QStringLiteral("KOMORKA"),
                          QStringLiteral("OCENA"), QStringLiteral("DATA_NAST_SZKOLENIA")});
    // The names are read back in key order to fill the lecturer and board-member name columns.
    // Index k of these lists is used together with m_personIds[k].
    QSqlQuery names =
        execSql(m_connection, QStringLiteral("SELECT IMIE, NAZWISKO FROM BHP_OSOBY ORDER BY ID_BHP_OSOBY"));
    QStringList personFirst, personLast;
    while (names.next())
        personFirst << names.value(0).toString(), personLast << names.value(1).toString();

    // The lectures of a training are the topics of its kind's framework programme (seed data).
    struct Topic
    {
        QVariant id, text;
        int theory, practice;
    };
    // One topic list per kind of kTrainingKinds, in topic-key order. A kind without topics in the
    // seed data gives trainings with no lectures.
    std::vector<std::vector<Topic>> topics(std::size_t(itemCount(kTrainingKinds)));
    for (int k = 0; k < itemCount(kTrainingKinds); ++k) {
        QSqlQuery q =
            execSql(m_connection,
                    QStringLiteral("SELECT t.ID_BHP_SZKOLENIA_TEMATYKA, t.TEMAT_NAUCZANIA, "
                                   "t.GODZINY_TEORETYCZNE, t.GODZINY_PRAKTYCZNE FROM BHP_SZKOLENIA_TEMATYKA t "
                                   "JOIN BHP_SZKOLENIA_RODZAJ r ON r.ID_BHP_SZKOLENIA_RODZAJ = "
                                   "t.ID_BHP_SZKOLENIA_RODZAJ WHERE r.NAZWA = :NAZWA "
                                   "ORDER BY t.ID_BHP_SZKOLENIA_TEMATYKA"),
                    {{"NAZWA", text(kTrainingKinds[k])}});
        while (q.next())
            topics[std::size_t(k)].push_back({q.value(0), q.value(1), q.value(2).toInt(), q.value(3).toInt()});
    }

    // One periodic training per ten employees and entity (at least one, at most 200), ten
    // participants each, and one initial training of the newest employees' instruction.
    const int ne = int(m_entityIds.size());
    for (int e = 0; e < ne; ++e) {
        std::vector<const Employee *> staff;
        for (const Employee &emp : m_employees)
            if (emp.entity == e)
                staff.push_back(&emp);
        // One periodic training per ten staff, at least one and at most 200: 50 staff give 5, and
        // 7 staff still give 1. The extra key reserved below is for the initial training.
        const int trainings = std::clamp(int(staff.size()) / 10, 1, 200);
        int tid = reserveKeys(QStringLiteral("BHP_SZKOLENIA"), trainings + 1);
        // t runs one past the periodic trainings. The last pass, t == trainings, is the initial
        // training.
        for (int t = 0; t <= trainings; ++t, ++tid) {
            // Periodic trainings draw a kind from 1 to 3; only the last pass uses kind 0.
            const int kind = t == trainings ? 0 : 1 + m_random.below(itemCount(kTrainingKinds) - 1);
            const bool initial = kind == 0;
            const QDate from = initial ? day(-30) : day(-m_random.between(5, 3 * 365));
            // The initial training has no follow-up date. The periodic kinds repeat after 3 years
            // (kind 1), 6 years (kind 2) and 5 years (kind 3).
            const QVariant next = initial ? QVariant() : QVariant(from.addYears(kind == 2 ? 6 : kind == 3 ? 5 : 3));
            // Initial trainings are led by the senior specialist; periodic ones by a drawn person.
            const int leader =
                initial ? m_personIds[0] : m_personIds[std::size_t(m_random.below(int(m_personIds.size())))];
            // Kinds 0 and 1 are held as 'instruktaż' and kinds 2 and 3 as 'kurs'. The training
            // ends, is examined and is documented one day after its start, in the entity's town.
            training.insert({tid, m_entityIds[std::size_t(e)], text(kTrainingKinds[kind]),
                             kind <= 1 ? QStringLiteral("instruktaż") : QStringLiteral("kurs"),
                             QStringLiteral("Dział BHP"), from, from.addDays(1), from.addDays(1), next,
                             text(kTowns[e].name), from.addDays(1), leader, from});
            const std::vector<Topic> &programme = topics[std::size_t(kind)];
            for (std::size_t l = 0; l < programme.size(); ++l) {
                // Lecturers rotate over the four persons, shifted by the training number, so
                // consecutive lectures and trainings start with different people.
                const int k = (t + int(l)) % int(m_personIds.size());
                const Topic &topic = programme[l];
                // Four lectures per day: lectures 0 to 3 fall on the first day, 4 to 7 on the
                // next, and so on. The hours are the topic's theory plus practice.
                lecture.insert({tid, from.addDays(int(l) / 4), topic.theory + topic.practice, topic.theory,
                                topic.practice, m_personIds[std::size_t(k)], personFirst[k], personLast[k], topic.id,
                                topic.text});
            }
            // The examination board is always the first three persons.
            for (int m = 0; m < 3; ++m)
                member.insert({tid, m_personIds[std::size_t(m)], personFirst[m], personLast[m]});
            // Ten participants when the entity has staff. The initial training takes the entity's
            // first staff in key order, starting again from the first when there are fewer than
            // ten. Periodic trainings draw ten with replacement, so a person can appear twice.
            for (int k = 0; k < 10 && !staff.empty(); ++k) {
                const Employee &emp =
                    *staff[initial ? std::size_t(k) % staff.size() : std::size_t(m_random.below(int(staff.size())))];
                // Certificate numbers as the training window numbers them ("   7/2011").
                const QVariant number = initial
                    ? QVariant()
                    : QVariant(QStringLiteral("%1/%2").arg(t * 10 + k + 1, 4).arg(from.addDays(1).year(), 4));
                participant.insert({tid, number, emp.first, emp.last, emp.birth, emp.birthPlace,
                                    text(kPositions[emp.position].name), text(kPositions[emp.position].unit),
                                    QStringLiteral("Zaliczono"), next});
            }
        }
    }
    count(training);
    count(lecture);
    count(member);
    count(participant);

    // The specialist trainings required on the manual positions: the first two of the dictionary.
    Inserter required(m_db, QStringLiteral("SZKOLENIA_KWALIF_STANOW"),
                      {QStringLiteral("ID_STANOWISKA"), QStringLiteral("ID_SZKOLENIA_BADAN_SPEC"),
                       QStringLiteral("CZESTOSC"), QStringLiteral("UWAGI")});
    // At most two rows, in key order. The first is repeated every '5 lat' and the second every '3
    // lata'.
    std::vector<int> specialist;
    QSqlQuery q = execSql(m_connection,
                          QStringLiteral("SELECT FIRST 2 ID_SZKOLENIA_BADAN_SPEC FROM "
                                         "SZKOLENIA_BADAN_SPEC ORDER BY ID_SZKOLENIA_BADAN_SPEC"));
    while (q.next())
        specialist.push_back(q.value(0).toInt());
    // Only manual positions get requirements. The bound on kPositions keeps i a valid index there.
    for (const std::vector<int> &positions : m_positionIds)
        for (std::size_t i = 0; i < positions.size() && i < std::size_t(itemCount(kPositions)); ++i)
            if (!kPositions[i].office)
                for (std::size_t k = 0; k < specialist.size(); ++k)
                    required.insert({positions[i], specialist[k],
                                     k == 0 ? QStringLiteral("5 lat") : QStringLiteral("3 lata"),
                                     QStringLiteral("Przed dopuszczeniem do pracy na stanowisku")});
    count(required);
}

// Adds 30 calendar entries for the user with the lowest key. The step does nothing when there are
// no users.
void Generator::calendar()
{
    QSqlQuery q = execSql(m_connection, QStringLiteral("SELECT MIN(ID_UZYTKOWNICY) FROM UZYTKOWNICY"));
    q.next();
    const QVariant user = q.value(0);
    // MIN over an empty table returns NULL, so the null check is what detects no users.
    if (user.isNull())
        return;
    Inserter ins(m_db, QStringLiteral("KALENDARZ"),
                 {QStringLiteral("IDENT"), QStringLiteral("ID_UZYTKOWNIKA"), QStringLiteral("EVENT_DATE"),
                  QStringLiteral("START_TIME"), QStringLiteral("STOP_TIME"), QStringLiteral("MESSAGE"),
                  QStringLiteral("ALARM")});
    const char *messages[] = {"Przegląd stanowisk pracy w dziale produkcji",
                              "Posiedzenie komisji bhp",
                              "Odbiór wyników pomiarów hałasu",
                              "Szkolenie wstępne nowych pracowników",
                              "Kontrola apteczek pierwszej pomocy",
                              "Aktualizacja oceny ryzyka zawodowego",
                              "Przegląd środków ochrony indywidualnej w magazynie",
                              "Spotkanie z lekarzem medycyny pracy"};
    // Entries start on a full hour from 7 to 14 and end at half past the following hour, between
    // 20 days ago and 40 days ahead. About a quarter have an alarm.
    for (int i = 0; i < 30; ++i) {
        const int hour = m_random.between(7, 14);
        // IDENT is 'demo-', the seed and a three-digit index, for example 'demo-7-004'. Two runs
        // with different seeds therefore give different identifiers.
        ins.insert({QStringLiteral("demo-%1-%2").arg(m_options.seed).arg(i, 3, 10, QLatin1Char('0')), user,
                    day(m_random.between(-20, 40)), QTime(hour, 0), QTime(hour + 1, 30), text(m_random.pick(messages)),
                    m_random.chance(25) ? 1 : 0});
    }
    count(ins);
}

// Creates three assessments per entity, one per method, on positions 7 to 9. Each gets a team of
// two, up to three workers, three hazard analyses and an action; the PN-N-18002 assessment also
// gets measured factors. The closing UPDATE fills WSTEP_1 to WSTEP_6 of every ZAW_RYZYKO row from
// row 1 of CONSTANTY, choosing WSTEP_6 by METODA.
void Generator::risk()
{
    Inserter assessment(m_db, QStringLiteral("ZAW_RYZYKO"),
                        {QStringLiteral("ID_ZAW_RYZYKO"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                         QStringLiteral("NAZWA_OCENY"), QStringLiteral("NUMER_KARTY"), QStringLiteral("DATA_OCENY"),
                         QStringLiteral("DATA_NAST_OCENY"), QStringLiteral("PRZEWODNICZACY"),
                         QStringLiteral("ID_STANOWISKO"), QStringLiteral("METODA"), QStringLiteral("PODLEGA_SZ_OK")});
    Inserter team(m_db, QStringLiteral("ZAW_RYZYKO_ZESPOL"),
                  {QStringLiteral("ID_ZAW_RYZYKO"), QStringLiteral("CZLONEK")});
    Inserter worker(m_db, QStringLiteral("ZAW_RYZYKO_WORKER"),
                    {QStringLiteral("ID_ZAW_RYZYKO"), QStringLiteral("IMIE"), QStringLiteral("NAZWISKO")});
    Inserter hazard(m_db, QStringLiteral("ZAW_RYZYKO_ANALIZA"),
                    {QStringLiteral("ID_ZAW_RYZYKO"), QStringLiteral("CZYNNIK"), QStringLiteral("SKUTKI"),
                     QStringLiteral("EKSPOZYCJA"), QStringLiteral("PRAWDOPODOBIENSTWO"), QStringLiteral("RYZYKO"),
                     QStringLiteral("RYZYKO_REDUKCJA")});
    Inserter measured(m_db, QStringLiteral("ZAW_RYZYKO_POMIAR"),
                      {QStringLiteral("ID_ZAW_RYZYKO"), QStringLiteral("RODZAJ_CZYNNIKA"),
                       QStringLiteral("TYP_CZYNNIKA"), QStringLiteral("CZAS_EKSPOZYCJI"),
                       QStringLiteral("WYNIK_BADANIA")});
    Inserter action(m_db, QStringLiteral("ZAW_RYZYKO_DZIALANIE"),
                    {QStringLiteral("ID_ZAW_RYZYKO"), QStringLiteral("CZYNNIK"), QStringLiteral("TERMIN"),
                     QStringLiteral("ODPOWIEDZIALNY")});
    const char *hazards[] = {"Hałas", "Upadek na tym samym poziomie (poślizgnięcie, potknięcie)",
                             "Pochwycenie przez ruchome elementy maszyn", "Ręczne przemieszczanie ciężarów",
                             "Porażenie prądem elektrycznym"};
    // Chosen items with the risk they give: Risk score (S, E, P items; R = 126, 6, 54, 7,5, 0,05),
    // PN-N-18002 (severity and probability items; their sum) and PHA (S - 1, P - 1; S x P - 1).
    struct Items
    {
        int s;
        QVariant e;
        int p;
        int risk;
    };
    const Items riskScore[] = {{3, 1, 2, 2}, {5, 1, 3, 1}, {4, 2, 1, 2}, {2, 4, 4, 1}, {5, 5, 6, 0}};
    const Items pn[] = {{1, {}, 1, 2}, {0, {}, 2, 2}, {2, {}, 1, 3}, {0, {}, 0, 0}, {1, {}, 0, 1}};
    const Items pha[] = {{2, {}, 2, 8}, {1, {}, 1, 3}, {0, {}, 2, 2}, {3, {}, 2, 11}, {1, {}, 4, 9}};
    // The measured factors of the PN-N-18002 assessments; their hazard analyses are made by the
    // program when the assessment's analysis page is first opened.
    const char *factors[][4] = {
        {"Hałas - poziom ekspozycji na hałas", "TYP_FIZYCZNY_HALAS", "1", "87"},
        {"Toluen", "TYP_CHEMICZNY", "0,3", "30"},
        {"Drgania - ekspozycja dzienna", "TYP_FIZYCZNY_DRGANIA", "0,75", "0,6"},
        {"Oświetlenie stanowiska", "TYP_INNY", "", "1"},
    };
    // Three assessments per entity; the keys of all entities are reserved in one block.
    const int perEntity = 3;
    int id = reserveKeys(QStringLiteral("ZAW_RYZYKO"), perEntity * int(m_entityIds.size()));
    for (std::size_t e = 0; e < m_entityIds.size(); ++e) {
        for (int k = 0; k < perEntity; ++k, ++id) {
            // k = 0, 1 and 2 select positions 7, 8 and 9, with methods 0, 1 and 2.
            const int posIndex = 7 + k;
            const int method = k; // 0 Risk score, 1 PN-N-18002, 2 PHA
            // The PN-N-18002 assessment, with its noise over the limit, is older than the last
            // calendar year, so that the year-end summaries of past years show it.
            const QDate when = day(-m_random.between(method == 1 ? 400 : 30, 900));
            // The card number is 'ORZ/', the method number plus one and the year of the
            // assessment. PODLEGA_SZ_OK is always -1.
            assessment.insert({id, m_entityIds[e],
                               QStringLiteral("Ocena ryzyka zawodowego - ") + text(kPositions[posIndex].name),
                               QStringLiteral("ORZ/%1/%2").arg(k + 1).arg(when.year()), when, when.addYears(2),
                               text(m_random.pick(kMaleNames)) + QLatin1Char(' ') + surname(false),
                               m_positionIds[e][std::size_t(posIndex)], method, -1});
            team.insert({id, text(m_random.pick(kFemaleNames)) + QLatin1Char(' ') + surname(true)});
            team.insert({id, text(m_random.pick(kMaleNames)) + QLatin1Char(' ') + surname(false)});
            // Lists at most three employees of this entity on this position, in key order; there
            // can be none.
            int workers = 0;
            for (const Employee &emp : m_employees) {
                if (emp.entity == int(e) && emp.position == posIndex) {
                    worker.insert({id, emp.first, emp.last});
                    if (++workers == 3)
                        break;
                }
            }
            // Picks the item table for the method. For the PN-N-18002 and PHA tables the exposure
            // item is NULL.
            const Items *items = method == 0 ? riskScore : method == 1 ? pn : pha;
            for (int h = 0; h < 3; ++h) {
                const Items &chosen = items[m_random.below(5)];
                // Hazards rotate with k, so each assessment starts at a different hazard. The
                // reduced risk is one item lower, but never below 0.
                hazard.insert({id, text(hazards[(k + h) % itemCount(hazards)]), chosen.s, chosen.e, chosen.p,
                               chosen.risk, chosen.risk > 0 ? chosen.risk - 1 : 0});
            }
            // Only the PN-N-18002 assessment gets measured factors: the four listed ones plus a
            // pair of dust measurements.
            if (method == 1) {
                for (const auto &factor : factors)
                    measured.insert(
                        {id, text(factor[0]), QString::fromLatin1(factor[1]), text(factor[2]), text(factor[3])});
                // A dust pair: total and respirable dust with one pairing stamp (the time it was made).
                const QString stamp = when.toString(QStringLiteral("yyyyMMdd"))
                    + QStringLiteral("100000%1").arg(e, 3, 10, QLatin1Char('0'));
                // The two rows share one stamp: the assessment date as yyyyMMdd, then '100000' and
                // the entity index in three digits. Each entity's pair therefore has its own
                // stamp.
                measured.insert({id, QStringLiteral("Pyły drewna twardego"),
                                 QStringLiteral("TYP_PYL_CALKOWITY") + stamp, QStringLiteral("0,4"),
                                 QStringLiteral("0,8")});
                measured.insert({id, QStringLiteral("Pyły drewna twardego"),
                                 QStringLiteral("TYP_PYL_RESPRABILNY") + stamp, QStringLiteral("0,2"),
                                 QStringLiteral("0,4")});
            }
            // One action per assessment, due 10 to 180 days ahead. Its hazard is the first one
            // analysed for that k.
            action.insert({id, text(hazards[k % itemCount(hazards)]), day(m_random.between(10, 180)),
                           QStringLiteral("Kierownik produkcji")});
        }
    }
    // The texts an assessment starts with, and the description of its method.
    execSql(m_connection,
            QStringLiteral("UPDATE ZAW_RYZYKO r SET WSTEP_1 = (SELECT RYZYKO_WSTEP1 FROM CONSTANTY WHERE ID = 1), "
                           "WSTEP_2 = (SELECT RYZYKO_WSTEP2 FROM CONSTANTY WHERE ID = 1), "
                           "WSTEP_3 = (SELECT RYZYKO_WSTEP3 FROM CONSTANTY WHERE ID = 1), "
                           "WSTEP_4 = (SELECT RYZYKO_WSTEP4 FROM CONSTANTY WHERE ID = 1), "
                           "WSTEP_5 = (SELECT RYZYKO_WSTEP5 FROM CONSTANTY WHERE ID = 1), "
                           "WSTEP_6 = (SELECT CASE r.METODA WHEN 1 THEN RYZYKO_WSTEP6PNN WHEN 2 THEN RYZYKO_WSTEP6PHA "
                           "ELSE RYZYKO_WSTEP6RISK END FROM CONSTANTY WHERE ID = 1)"));
    // Counts only the inserted rows; the rows changed by the UPDATE are not added.
    count(assessment);
    count(team);
    count(worker);
    count(hazard);
    count(measured);
    count(action);
}

// Energy expenditure assessments: three positions of every entity with their chronometry. The
// results are those the assessment window computes from the lines (checked by tst_energy).
void Generator::energy()
{
    // One line of the chronometry: an activity, its rate, its duration in minutes and its posture
    // and muscle-group indexes.
    struct DemoLine
    {
        const char *activity;
        int rate, minutes, posture, muscles; // rate = posture + muscle-group rate of the seed tables
    };
    // A complete assessment with its input lines and stored results. position indexes kPositions.
    // When described is 0, height, mass and age are stored as NULL.
    struct DemoAssessment
    {
        int position; // index in kPositions
        int described, woman, height, mass, age;
        double shift;
        std::vector<DemoLine> lines;
        double m0, mNet, mGross, uC, wGross, wNet, u, totalRate;
        const char *grade;
    };
    // Three fixed assessments on positions 12, 8 and 15, identical for every entity. Their result
    // values are stored as given and not recomputed here.
    static const DemoAssessment assessments[] = {
        {12,
         0,
         0,
         0,
         0,
         0,
         8,
         {{"Przyjmowanie dostaw i sprawdzanie dokumentów", 85, 60, 3, 0},
          {"Przenoszenie kartonów do 10 kg", 139, 60, 22, -1},
          {"Kompletowanie zamówień przy regałach", 110, 180, 4, 3},
          {"Ewidencja magazynowa przy komputerze", 70, 120, 0, 0}},
         44,
         99.142857142857,
         143.142857142857,
         22.902,
         6778080,
         4497120,
         1038834.72,
         257.657142857143,
         "średnio ciężka"},
        {8,
         1,
         0,
         178,
         82,
         41,
         8,
         {{"Obróbka ręczna na stole ślusarskim (piłowanie, gwintowanie)", 155, 240, 3, 7},
          {"Wiercenie na wiertarce stołowej", 125, 120, 3, 4},
          {"Transport detali na wózku ręcznym", 242, 45, 7, 6},
          {"Pomiary i kontrola wymiarów", 85, 45, 3, 0}},
         47.89,
         148.7,
         196.59,
         34.3497,
         9709437.6,
         7226820,
         1669395.42,
         353.862,
         "ciężka"},
        {15,
         0,
         1,
         0,
         0,
         0,
         7.5,
         {{"Sprzątanie pomieszczeń (zamiatanie, mycie podłóg)", 181, 150, 5, 6},
          {"Drobne naprawy i konserwacja", 110, 90, 4, 3},
          {"Wynoszenie odpadów", 139, 30, 22, -1},
          {"Obsługa szatni i wydawanie odzieży", 85, 120, 3, 0}},
         41,
         131.846153846154,
         172.846153846154,
         30.4564615384615,
         6707520,
         4936320,
         1140289.92,
         276.553846153846,
         "ciężka"},
    };
    // Values follow the column list one to one. The last two columns take the total rate and the
    // grade text.
    Inserter assessment(m_db, QStringLiteral("WYDATEK_ENERG"),
                        {QStringLiteral("ID_WYDATEK_ENERG"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                         QStringLiteral("ID_STANOWISKO"), QStringLiteral("STANDARDOWA_OSOBA"),
                         QStringLiteral("PLEC_KOBIETA"), QStringLiteral("WZROST"), QStringLiteral("MASA_CIALA"),
                         QStringLiteral("WIEK"), QStringLiteral("CZAS_ZMIANY"), QStringLiteral("M_ZERO"),
                         QStringLiteral("M_NETTO"), QStringLiteral("M_BRUTTO"), QStringLiteral("U_C"),
                         QStringLiteral("W_BRUTTO"), QStringLiteral("W_NETTO"), QStringLiteral("U"),
                         QStringLiteral("M_PRIM_BRUT"), QStringLiteral("CIEZKOSC_PRACY")});
    Inserter line(m_db, QStringLiteral("WYDATEK_E_CHRONOMETRAZ"),
                  {QStringLiteral("ID_WYDATEK_ENERG"), QStringLiteral("KOLEJNOSC"), QStringLiteral("CZYNNOSC"),
                   QStringLiteral("METABOLIZM"), QStringLiteral("CZAS_TRWANIA"), QStringLiteral("INDX_POZYCJA"),
                   QStringLiteral("INDX_INTENSYWNOSC"), QStringLiteral("INDX_ZAANGAZOWANIE")});
    // Three assessments per entity; the keys of all entities are reserved together and used in
    // order.
    const int perEntity = itemCount(assessments);
    int id = reserveKeys(QStringLiteral("WYDATEK_ENERG"), perEntity * int(m_entityIds.size()));
    for (std::size_t e = 0; e < m_entityIds.size(); ++e) {
        for (const DemoAssessment &a : assessments) {
            // Height, mass and age are stored only for a described person; otherwise they are
            // NULL.
            const auto whenDescribed = [&a](int value) { return a.described ? QVariant(value) : QVariant(); };
            assessment.insert({id, m_entityIds[e], m_positionIds[e][std::size_t(a.position)], a.described, a.woman,
                               whenDescribed(a.height), whenDescribed(a.mass), whenDescribed(a.age), a.shift, a.m0,
                               a.mNet, a.mGross, a.uC, a.wGross, a.wNet, a.u, a.totalRate, text(a.grade)});
            // KOLEJNOSC starts at 1 for each assessment. INDX_INTENSYWNOSC is always -1.
            int order = 0;
            for (const DemoLine &l : a.lines)
                line.insert({id, ++order, text(l.activity), l.rate, l.minutes, l.posture, -1, l.muscles});
            // Advanced after the lines, so the lines get the same key as their assessment.
            ++id;
        }
    }
    count(assessment);
    count(line);
}

// A small JPEG sketch of an accident site (a ladder against a wall) for the demonstration photos.
static const char kSitePhoto[] =
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x01\x00\x60\x00\x60\x00\x00\xff\xdb\x00\x43\x00\x10\x0b\x0c"
    "\x0e\x0c\x0a\x10\x0e\x0d\x0e\x12\x11\x10\x13\x18\x28\x1a\x18\x16\x16\x18\x31\x23\x25\x1d\x28\x3a\x33\x3d\x3c\x39"
    "\x33\x38\x37\x40\x48\x5c\x4e\x40\x44\x57\x45\x37\x38\x50\x6d\x51\x57\x5f\x62\x67\x68\x67\x3e\x4d\x71\x79\x70\x64"
    "\x78\x5c\x65\x67\x63\xff\xdb\x00\x43\x01\x11\x12\x12\x18\x15\x18\x2f\x1a\x1a\x2f\x63\x42\x38\x42\x63\x63\x63\x63"
    "\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63"
    "\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\xff\xc0\x00\x11\x08\x00\x18\x00\x20\x03"
    "\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xc4\x00\x1f\x00\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\xff\xc4\x00\xb5\x10\x00\x02\x01\x03\x03\x02\x04\x03\x05"
    "\x05\x04\x04\x00\x00\x01\x7d\x01\x02\x03\x00\x04\x11\x05\x12\x21\x31\x41\x06\x13\x51\x61\x07\x22\x71\x14\x32\x81"
    "\x91\xa1\x08\x23\x42\xb1\xc1\x15\x52\xd1\xf0\x24\x33\x62\x72\x82\x09\x0a\x16\x17\x18\x19\x1a\x25\x26\x27\x28\x29"
    "\x2a\x34\x35\x36\x37\x38\x39\x3a\x43\x44\x45\x46\x47\x48\x49\x4a\x53\x54\x55\x56\x57\x58\x59\x5a\x63\x64\x65\x66"
    "\x67\x68\x69\x6a\x73\x74\x75\x76\x77\x78\x79\x7a\x83\x84\x85\x86\x87\x88\x89\x8a\x92\x93\x94\x95\x96\x97\x98\x99"
    "\x9a\xa2\xa3\xa4\xa5\xa6\xa7\xa8\xa9\xaa\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xca"
    "\xd2\xd3\xd4\xd5\xd6\xd7\xd8\xd9\xda\xe1\xe2\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xea\xf1\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9"
    "\xfa\xff\xc4\x00\x1f\x01\x00\x03\x01\x01\x01\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x01\x02\x03\x04\x05"
    "\x06\x07\x08\x09\x0a\x0b\xff\xc4\x00\xb5\x11\x00\x02\x01\x02\x04\x04\x03\x04\x07\x05\x04\x04\x00\x01\x02\x77\x00"
    "\x01\x02\x03\x11\x04\x05\x21\x31\x06\x12\x41\x51\x07\x61\x71\x13\x22\x32\x81\x08\x14\x42\x91\xa1\xb1\xc1\x09\x23"
    "\x33\x52\xf0\x15\x62\x72\xd1\x0a\x16\x24\x34\xe1\x25\xf1\x17\x18\x19\x1a\x26\x27\x28\x29\x2a\x35\x36\x37\x38\x39"
    "\x3a\x43\x44\x45\x46\x47\x48\x49\x4a\x53\x54\x55\x56\x57\x58\x59\x5a\x63\x64\x65\x66\x67\x68\x69\x6a\x73\x74\x75"
    "\x76\x77\x78\x79\x7a\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x92\x93\x94\x95\x96\x97\x98\x99\x9a\xa2\xa3\xa4\xa5\xa6"
    "\xa7\xa8\xa9\xaa\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xca\xd2\xd3\xd4\xd5\xd6\xd7"
    "\xd8\xd9\xda\xe2\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xea\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9\xfa\xff\xda\x00\x0c\x03\x01\x00"
    "\x02\x11\x03\x11\x00\x3f\x00\xb3\xe5\xfb\x54\x60\xa1\x94\xc4\x0f\xce\xa3\x24\x62\xaf\xf9\x7e\xd5\x42\x14\xff\x00"
    "\x89\xcc\xe3\xfd\x81\xff\x00\xb2\xd5\x4a\xab\x56\x22\x34\xef\x72\x4f\x2f\xda\x8f\x2f\xda\xad\xf9\x7e\xd4\x79\x7e"
    "\xd5\x5e\xd0\x5c\x85\xbf\x2f\xda\xa8\xc5\x69\x2a\xea\xf3\x4c\xc9\x88\x99\x00\x0d\x91\xc9\xe3\xfc\x0d\x14\x57\x13"
    "\x77\x3a\x56\x85\xef\x2f\xda\x8f\x2f\xda\x8a\x29\xf3\x31\x58\xff\xd9";

// For each entity that has manual staff, writes two accidents at work with their full
// documentation, one commuting accident, one non-work accident with two injured persons and one
// occupational-disease case. Entities without manual staff get none of these. Finally the pupils'
// accident register gets two lines for the first entity. All Inserters are prepared before the
// first row is written.
void Generator::accidents()
{
    Inserter accident(m_db, QStringLiteral("WYPADKI_PRZY_PRACY"),
                      {QStringLiteral("ID_WYPADKI_PRZY_PRACY"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                       QStringLiteral("DATA_WPROWADZENIA"), QStringLiteral("NR_AKT_DOCHODZENIA"),
                       QStringLiteral("DATA_ZAJSCIA"), QStringLiteral("GODZINA_WYPADKU"),
                       QStringLiteral("RODZAJ_WYPADKU_2"), QStringLiteral("RODZAJ_WYPADKU"),
                       QStringLiteral("LICZBA_POSZKODOWANYCH"), QStringLiteral("ZGLOSIL"),
                       QStringLiteral("DATA_ZAGLOSZENIA"), QStringLiteral("SPOSOB_ZGLOSZENIA")});
    Inserter injured(m_db, QStringLiteral("WYPADKI_PP_POSZKOD"),
                     {QStringLiteral("ID_WYPADKI_PP_POSZKOD"), QStringLiteral("ID_WYPADKI_PRZY_PRACY"),
                      QStringLiteral("ID_PRACOWNIK"), QStringLiteral("RODZAJ_WYPADKU"),
                      QStringLiteral("DNI_NIEZDOLN_DO_PRACY")});
    Inserter team(m_db, QStringLiteral("WYPADKI_PP_ZESPOL"),
                  {QStringLiteral("ID_WYPADKI_PRZY_PRACY"), QStringLiteral("IMIE"), QStringLiteral("NAZWISKO"),
                   QStringLiteral("FUNKCJA"), QStringLiteral("MIASTO"), QStringLiteral("MIASTO_DATA"),
                   QStringLiteral("DATA")});
    Inserter site(
        m_db, QStringLiteral("WYPADKI_PP_PROTOKOL"),
        {QStringLiteral("ID_WYPADKU_PRZY_PRACY"), QStringLiteral("DATA_PRZEPROWADZENIA"), QStringLiteral("GODZINA")});
    Inserter notification(m_db, QStringLiteral("WYPADKI_PP_ZGLOSZ"),
                          {QStringLiteral("ID_WYPADKI_PP_ZGLOSZ"), QStringLiteral("ID_WYPADKI_PRZY_PRACY"),
                           QStringLiteral("DATA"), QStringLiteral("ZGLOSZENIE_DO"), QStringLiteral("NAZWA_KOMORKI"),
                           QStringLiteral("MIEJSCOWOSC")});
    Inserter photo(m_db, QStringLiteral("WYPADKI_PP_FOTO"),
                   {QStringLiteral("ID_WYPADKI_PP_FOTO"), QStringLiteral("ID_WYPADKI_PRZY_PRACY"),
                    QStringLiteral("OPIS"), QStringLiteral("FOTO")});
    Inserter witness(m_db, QStringLiteral("WYPADKI_PP_SWIADKOWIE"),
                     {QStringLiteral("ID_WYPADKI_PP_SWIADKOWIE"), QStringLiteral("ID_WYPADKI_PRZY_PRACY"),
                      QStringLiteral("IMIE"), QStringLiteral("NAZWISKO"), QStringLiteral("STANOWISKO"),
                      QStringLiteral("INFORMACJE"), QStringLiteral("DATA"), QStringLiteral("MIEJSCOWOSC")});
    Inserter instruction(m_db, QStringLiteral("WYPADKI_PP_POWYPADKOW"),
                         {QStringLiteral("ID_WYPADKI_PP_POWYPADKOW"), QStringLiteral("ID_WYPADKI_PRZY_PRACY"),
                          QStringLiteral("IMIE"), QStringLiteral("NAZWISKO"), QStringLiteral("STANOWISKO"),
                          QStringLiteral("POLECENIE_WYKONANIA_PRAC"), QStringLiteral("DATA"),
                          QStringLiteral("MIEJSCOWOSC"), QStringLiteral("NR_POLECENIA")});
    Inserter explanation(m_db, QStringLiteral("WYPADKI_PP_WYJASNIEN"),
                         {QStringLiteral("ID_WYPADKI_PP_WYJASNIEN"), QStringLiteral("ID_WYPADKI_PP_POSZKOD"),
                          QStringLiteral("DATA"), QStringLiteral("MIEJSCOWOSC"), QStringLiteral("WYJASNIENIA")});
    Inserter zus(m_db, QStringLiteral("WYPADKI_PP_ZUS"),
                 {QStringLiteral("ID_WYPADKI_PP_ZUS"), QStringLiteral("ID_WYPADKI_PP_POSZKOD"), QStringLiteral("DATA"),
                  QStringLiteral("MIEJSCOWOSC"), QStringLiteral("WNIOSEK"), QStringLiteral("SKLADKI_ZUS")});
    // sizeof counts the terminating NUL that a string literal adds, so one is subtracted. The
    // explicit length keeps the embedded zero bytes.
    const QByteArray sitePhoto(kSitePhoto, sizeof(kSitePhoto) - 1);
    Inserter protocol(m_db, QStringLiteral("WYPADKI_PP_PROT_POWYP"),
                      {QStringLiteral("ID_WYPADKI_PP_POSZKOD"), QStringLiteral("NR_PROTOKOL"),
                       QStringLiteral("DZIEN_OD"), QStringLiteral("DZIEN_DO"), QStringLiteral("CZY_JEST"),
                       QStringLiteral("WYPADEK_PRZY_PRACY"), QStringLiteral("TRAKTOWANIE"),
                       QStringLiteral("DATA_SPORZADZENIA")});
    Inserter card(m_db, QStringLiteral("WYPADKI_PP_KARTA_STAT"),
                  {QStringLiteral("ID_WYPADKI_PP_POSZKOD"),
                   QStringLiteral("KOD_OBYWATELSTWO"),
                   QStringLiteral("OPIS_OBYWATELSTWO"),
                   QStringLiteral("KOD_RODZAJ_URAZU"),
                   QStringLiteral("OPIS_RODZAJ_URAZU"),
                   QStringLiteral("SKUTKI_WYPADKU"),
                   QStringLiteral("RODZAJ_KARTY_WYPADKU"),
                   QStringLiteral("NR_KARTY"),
                   QStringLiteral("LICZBA_DNI_NIEZDOLNOSCI"),
                   QStringLiteral("KOD_STATUS_ZATR"),
                   QStringLiteral("OPIS_STATUS_ZATR"),
                   QStringLiteral("KOD_URAZ_UMIEJSC"),
                   QStringLiteral("OPIS_URAZ_UMIEJSC"),
                   QStringLiteral("KOD_MIEJSCE_WYPADKU"),
                   QStringLiteral("OPIS_MIEJSCE_WYPADKU"),
                   QStringLiteral("KOD_WYDARZENIA_ODCHYL"),
                   QStringLiteral("OPIS_WYDARZENIA_ODCHYL"),
                   QStringLiteral("KOD_WYDARZENIE_URAZ"),
                   QStringLiteral("OPIS_WYDARZENIE_URAZ"),
                   QStringLiteral("KOD_CZYNN_URAZ"),
                   QStringLiteral("OPIS_CZYNN_URAZ"),
                   QStringLiteral("KOD_PRZYCZYNA_WYP1"),
                   QStringLiteral("OPIS_PRZYCZYNA_WYP1"),
                   QStringLiteral("STRATY_MATERIALNE"),
                   QStringLiteral("KOD_LICZBA_PRAC"),
                   QStringLiteral("DATA_1"),
                   QStringLiteral("MIEJSCOWOSC_1")});
    // Two accident patterns of the card's classifications (code, text), one per case of an entity.
    const char *cardCodes[2][14] = {
        {"010", "Rany i powierzchowne urazy", "53", "Dłoń", "011", "Miejsce produkcji", "43",
         "Utrata kontroli nad narzędziem (zmechanizowanym lub nie) lub materiałem obrabianym tym narzędziem", "51",
         "Kontakt z przedmiotem ostrym (nóż, ostrze itp.)", "0702",
         "Narzędzia zmechanizowane ręczne - do cięcia, rozdzielania (w tym nożyce, nożyczki, sekatory)", "161",
         "Nieużywanie przez pracownika środków ochrony indywidualnej"},
        {"020", "Złamania kości", "63", "Staw skokowy", "061",
         "Tereny komunikacji publicznej (np. drogi, parkingi, poczekalnie itp.)", "52",
         "Poślizgnięcie, potknięcie się, upadek osoby - na tym samym poziomie", "32",
         "Zderzenie z/uderzenie w nieruchomy obiekt. Poziome", "0102",
         "Powierzchnie poziome na poziomie gruntu - stałe (np. podłogi, podłoże wewnątrz i na zewnątrz, teren "
         "gospodarstwa rolnego, obszary sportowe itp.)",
         "103", "Brak nadzoru"},
    };
    Inserter commute(m_db, QStringLiteral("WYPADKI_W_DRODZE"),
                     {QStringLiteral("ID_WYPADKI_W_DRODZE"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                      QStringLiteral("DATA_WPROWADZENIA"), QStringLiteral("DATA_ZAJSCIA"),
                      QStringLiteral("GODZINA_WYPADKU"), QStringLiteral("RODZAJ_WYPADKU"),
                      QStringLiteral("NR_AKT_DOCHODZENIA")});
    Inserter commuter(m_db, QStringLiteral("WYPADKI_WD_POSZKOD"),
                      {QStringLiteral("ID_WYPADKI_W_DRODZE"), QStringLiteral("ID_PRACOWNIK")});
    // The documents of a commuting accident and a non-work accident with two injured persons.
    Inserter commuteExplanation(m_db, QStringLiteral("WYPADKI_WD_WYJASNIEN"),
                                {QStringLiteral("ID_WYPADKI_W_DRODZE"), QStringLiteral("DATA"),
                                 QStringLiteral("MIEJSCOWOSC"), QStringLiteral("WYJASNIENIA")});
    Inserter commuteWitness(m_db, QStringLiteral("WYPADKI_WD_SWIADKOWIE"),
                            {QStringLiteral("ID_WYPADKI_W_DRODZE"), QStringLiteral("IMIE"), QStringLiteral("NAZWISKO"),
                             QStringLiteral("INFORMACJE"), QStringLiteral("DATA"), QStringLiteral("MIEJSCOWOSC")});
    Inserter commuteCard(
        m_db, QStringLiteral("WYPADKI_WD_KARTA"),
        {QStringLiteral("ID_WYPADKI_W_DRODZE"), QStringLiteral("UBEZPIECZENIE"), QStringLiteral("GODZ_ROZPOCZ_PRACY"),
         QStringLiteral("GODZ_ZAKONCZ_PRACY"), QStringLiteral("MIEJSCE_WYPADKU"), QStringLiteral("OPIS"),
         QStringLiteral("CZY_JEST_W_DRODZE"), QStringLiteral("DATA_SPORZADZENIA"), QStringLiteral("NAZWA_PODMIOTU")});
    Inserter nonWork(m_db, QStringLiteral("WYPADKI_NIEPRACOWN"),
                     {QStringLiteral("ID_WYPADKI_NIEPRACOWN"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                      QStringLiteral("DATA_WPROWADZENIA"), QStringLiteral("DATA_ZAJSCIA"),
                      QStringLiteral("GODZINA_WYPADKU"), QStringLiteral("LICZBA_POSZKODOW"),
                      QStringLiteral("NR_AKT_DOCHODZENIA"), QStringLiteral("OPIS_WYPADKU"),
                      QStringLiteral("RODZAJ_WYPADKU"), QStringLiteral("MIEJSCE_WYPADKU"),
                      QStringLiteral("SPOSOB_ZGLOSZENIA"), QStringLiteral("DATA_ZGLOSZENIA")});
    Inserter nonWorkPerson(m_db, QStringLiteral("WYPADKI_NP_POSZK"),
                           {QStringLiteral("ID_WYPADKI_NP_POSZK"), QStringLiteral("ID_WYPADKI_NIEPRACOWN"),
                            QStringLiteral("IMIE"), QStringLiteral("NAZWISKO"), QStringLiteral("DATA_WYJASN"),
                            QStringLiteral("MIEJSCOWOSC_WYJASN"), QStringLiteral("WYJASNIENIA")});
    Inserter nonWorkCard(m_db, QStringLiteral("WYPADKI_NP_KARTA"),
                         {QStringLiteral("ID_WYPADKI_NP_POSZKOD"), QStringLiteral("OKOLICZNOSCI"),
                          QStringLiteral("CZY_JEST"), QStringLiteral("KOD_OKRESLENIE_WYPADKU"),
                          QStringLiteral("DATA_SPORZADZENIA")});
    Inserter nonWorkWitness(m_db, QStringLiteral("WYPADKI_NP_SWIADKOWIE"),
                            {QStringLiteral("ID_WYPADKI_NIEPRACOWN"), QStringLiteral("IMIE"),
                             QStringLiteral("NAZWISKO"), QStringLiteral("INFORMACJE"), QStringLiteral("DATA"),
                             QStringLiteral("MIEJSCOWOSC")});
    Inserter nonWorkSite(m_db, QStringLiteral("WYPADKI_NP_PROTOKOL"),
                         {QStringLiteral("ID_WYPADKU_NIEPRACOWN"), QStringLiteral("DATA_PRZEPROWADZENIA"),
                          QStringLiteral("GODZINA"), QStringLiteral("OKRESLENIE_MIEJSCA_WYPADKU")});
    Inserter disease(m_db, QStringLiteral("WYPADKI_CHOROBY"),
                     {QStringLiteral("ID_WYPADKI_CHOROBY"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                      QStringLiteral("NAZWA"), QStringLiteral("DATA_WPROWADZENIA")});
    Inserter patient(m_db, QStringLiteral("WYPADKI_CH_POSZK"),
                     {QStringLiteral("ID_WYPADKI_CHOROBY"), QStringLiteral("IMIE"), QStringLiteral("NAZWISKO"),
                      QStringLiteral("DATA_URODZENIA"), QStringLiteral("MIEJSCE_URODZENIA")});
    Inserter notice(m_db, QStringLiteral("WYPADKI_CH_ZGLOSZ"),
                    {QStringLiteral("ID_WYPADKI_CHOROBY"), QStringLiteral("DATA"), QStringLiteral("ID_CHOROBY"),
                     QStringLiteral("RODZAJ_PRACOWNIKA")});
    // MIN returns one row, and NULL when no disease has that number; the notices then store an
    // empty disease reference.
    QSqlQuery nq = execSql(m_connection, QStringLiteral("SELECT MIN(ID_CHOROBY) FROM CHOROBY WHERE NUMER = '21'"));
    nq.next();
    const QVariant hearingLoss = nq.value(0);

    // The first text appears twice, so a drawn severity is 'temporary incapacity' two times in
    // three.
    const char *severities[] = {"Powodujący czasową niezdolność do pracy", "Powodujący czasową niezdolność do pracy",
                                "Ciężki"};
    for (std::size_t e = 0; e < m_entityIds.size(); ++e) {
        std::vector<const Employee *> staff;
        for (const Employee &emp : m_employees)
            if (emp.entity == int(e) && emp.position >= 6)
                staff.push_back(&emp);
        // An entity without manual staff (positions 6 and up) is skipped entirely, including its
        // commuting, non-work and disease cases.
        if (staff.empty())
            continue;
        for (int k = 0; k < 2; ++k) {
            // Each row reserves its own single key, so keys of different tables interleave.
            const int aid = reserveKeys(QStringLiteral("WYPADKI_PRZY_PRACY"), 1);
            const QDate when = day(-m_random.between(10, 700));
            const QString severity = text(severities[m_random.below(itemCount(severities))]);
            // The file number is 'WP/', the case number and the year. The hour is 6 to 20 and the
            // minutes are 00, 15, 30 or 45.
            accident.insert({aid, m_entityIds[e], when, QStringLiteral("WP/%1/%2").arg(k + 1).arg(when.year()), when,
                             QStringLiteral("%1:%2")
                                 .arg(m_random.between(6, 20))
                                 .arg(m_random.below(4) * 15, 2, 10, QLatin1Char('0')),
                             severity, QStringLiteral("Indywidualny"), 1,
                             text(m_random.pick(kMaleNames)) + QLatin1Char(' ') + surname(false), when,
                             QStringLiteral("Osobiście")});
            // The victim is drawn from the entity's manual staff; the same person can be drawn for
            // both cases.
            const Employee &victim = *staff[std::size_t(m_random.below(int(staff.size())))];
            const int pid = reserveKeys(QStringLiteral("WYPADKI_PP_POSZKOD"), 1);
            // Incapacity of 3 to 60 days, repeated on the statistical card.
            const int days = m_random.between(3, 60);
            injured.insert({pid, aid, victim.id, severity, days});
            team.insert({aid, text(m_random.pick(kMaleNames)), surname(false), QStringLiteral("Przewodniczący"),
                         text(kTowns[e].name), when.addDays(1), when.addDays(1)});
            team.insert({aid, text(m_random.pick(kFemaleNames)), surname(true), QStringLiteral("Członek"),
                         text(kTowns[e].name), when.addDays(1), when.addDays(1)});
            // The site inspection, the committee and the protocol are dated one day after the
            // accident. The protocol is drawn up 12 days after and the insurance letter 14 days
            // after.
            site.insert({aid, when.addDays(1), QStringLiteral("10:00")});
            const QString town = text(kTowns[e].name);
            notification.insert({reserveKeys(QStringLiteral("WYPADKI_PP_ZGLOSZ"), 1), aid, when,
                                 QStringLiteral("Inspektora BHP"), QStringLiteral("Mistrz zmiany"), town});
            photo.insert({reserveKeys(QStringLiteral("WYPADKI_PP_FOTO"), 1), aid,
                          QStringLiteral("Miejsce wypadku - widok ogólny"), sitePhoto});
            witness.insert({reserveKeys(QStringLiteral("WYPADKI_PP_SWIADKOWIE"), 1), aid,
                            text(m_random.pick(kMaleNames)), surname(false), QStringLiteral("Operator maszyn"),
                            QStringLiteral("Pracowałem obok poszkodowanego. Widziałem, jak stracił równowagę i "
                                           "upadł; od razu wezwałem mistrza zmiany."),
                            when.addDays(1), town});
            instruction.insert({reserveKeys(QStringLiteral("WYPADKI_PP_POWYPADKOW"), 1), aid,
                                text(m_random.pick(kMaleNames)), surname(false), QStringLiteral("Kierownik wydziału"),
                                QStringLiteral("1. Oznakować i zabezpieczyć miejsce wypadku.\n2. Przeprowadzić "
                                               "instruktaż stanowiskowy pracowników zmiany."),
                                when.addDays(12), town, QStringLiteral("%1/%2").arg(k + 1).arg(when.year())});
            // The protocol number is the case number and year, as in the follow-up instruction
            // number.
            protocol.insert({pid, QStringLiteral("%1/%2").arg(k + 1).arg(when.year()), when.addDays(1),
                             when.addDays(10), 1, -1, 0, when.addDays(12)});
            explanation.insert({reserveKeys(QStringLiteral("WYPADKI_PP_WYJASNIEN"), 1), pid, when.addDays(2), town,
                                QStringLiteral("Podczas pracy na stanowisku straciłem równowagę i upadłem. "
                                               "Środki ochrony indywidualnej miałem na sobie.")});
            zus.insert({reserveKeys(QStringLiteral("WYPADKI_PP_ZUS"), 1), pid, when.addDays(14), town,
                        QStringLiteral("Przekazujemy dokumentację wypadku przy pracy pracownika w celu "
                                       "rozpatrzenia wniosku o świadczenia z tytułu wypadku przy pracy."),
                        0});
            // Case k uses pattern k, so every entity gets both patterns. Only the first case
            // records material losses.
            const char *const *codes = cardCodes[k];
            card.insert({pid,
                         QStringLiteral("1"),
                         QStringLiteral("Obywatel kraju, w którym wypadek miał miejsce"),
                         text(codes[0]),
                         text(codes[1]),
                         3,
                         0,
                         QString::number(k + 1),
                         QString::number(days),
                         QStringLiteral("311"),
                         QStringLiteral("Pracownik zatrudniony na czas nieokreślony, w pełnym wymiarze czasu pracy"),
                         text(codes[2]),
                         text(codes[3]),
                         text(codes[4]),
                         text(codes[5]),
                         text(codes[6]),
                         text(codes[7]),
                         text(codes[8]),
                         text(codes[9]),
                         text(codes[10]),
                         text(codes[11]),
                         text(codes[12]),
                         text(codes[13]),
                         k == 0 ? QVariant(QStringLiteral("0.4")) : QVariant(),
                         QStringLiteral("3"),
                         when.addDays(12),
                         text(kTowns[e].name)});
        }
        // One commuting accident per entity, with one drawn staff member as the injured person.
        const int cid = reserveKeys(QStringLiteral("WYPADKI_W_DRODZE"), 1);
        const QDate when = day(-m_random.between(10, 700));
        commute.insert({cid, m_entityIds[e], when, when, QStringLiteral("7:15"), QStringLiteral("W drodze do pracy"),
                        QStringLiteral("WD/1/%1").arg(when.year())});
        commuter.insert({cid, staff[std::size_t(m_random.below(int(staff.size())))]->id});
        {
            const QString town = text(kTowns[e].name);
            commuteExplanation.insert({cid, when.addDays(2), town,
                                       QStringLiteral("Szedłem na przystanek autobusowy, poślizgnąłem się na "
                                                      "oblodzonym chodniku i upadłem na prawą rękę.")});
            commuteWitness.insert({cid, text(m_random.pick(kFemaleNames)), surname(true),
                                   QStringLiteral("Czekałam na autobus i widziałam, jak ten pan upadł na chodniku."),
                                   when.addDays(3), town});
            commuteCard.insert({cid, 1, QStringLiteral("8:00"), QStringLiteral("16:00"), 0,
                                QStringLiteral("Upadek na oblodzonym chodniku w drodze z domu na przystanek."), 1,
                                when.addDays(10), text(kEntities[e].name)});
            // One non-work accident per entity. Its two injured persons are drawn names, not
            // employees, and each gets a card.
            const int nid = reserveKeys(QStringLiteral("WYPADKI_NIEPRACOWN"), 1);
            const QDate nwhen = day(-m_random.between(10, 700));
            nonWork.insert({nid, m_entityIds[e], nwhen, nwhen, QStringLiteral("12:30"), 2,
                            QStringLiteral("NP/1/%1").arg(nwhen.year()),
                            QStringLiteral("Dwóch praktykantów przenosiło regał; regał przewrócił się, obaj doznali "
                                           "stłuczeń."),
                            QStringLiteral("zbiorowy"), QStringLiteral("Magazyn główny"), QStringLiteral("osobiście"),
                            nwhen});
            for (int k = 0; k < 2; ++k) {
                const int pid = reserveKeys(QStringLiteral("WYPADKI_NP_POSZK"), 1);
                nonWorkPerson.insert({pid, nid, text(m_random.pick(kMaleNames)), surname(false), nwhen.addDays(1), town,
                                      QStringLiteral("Przenosiliśmy regał, który się przechylił i przygniótł mi "
                                                     "nogę.")});
                nonWorkCard.insert({pid, QStringLiteral("Przewrócenie się regału podczas przenoszenia w magazynie."),
                                    QStringLiteral("Jest"), QStringLiteral("05"), nwhen.addDays(12)});
            }
            nonWorkWitness.insert({nid, text(m_random.pick(kMaleNames)), surname(false),
                                   QStringLiteral("Widziałem, jak regał się przechylił i upadł."), nwhen.addDays(1),
                                   town});
            nonWorkSite.insert({nid, nwhen.addDays(1), QStringLiteral("9:00"),
                                QStringLiteral("Magazyn główny, alejka przy rampie; posadzka równa, sucha.")});
        }

        // One disease case per entity. The patient's data is copied from a drawn manual worker.
        // The case date and the notice date are drawn independently.
        const int did = reserveKeys(QStringLiteral("WYPADKI_CHOROBY"), 1);
        const Employee &sick = *staff[std::size_t(m_random.below(int(staff.size())))];
        disease.insert({did, m_entityIds[e], QStringLiteral("Choroba"), day(-m_random.between(10, 700))});
        patient.insert({did, sick.first, sick.last, sick.birth, sick.birthPlace});
        notice.insert({did, day(-m_random.between(10, 700)), hearingLoss, QStringLiteral("Pracownik")});
    }
    // The register of pupils' accidents: two lines for the first entity.
    Inserter pupil(m_db, QStringLiteral("REJESTR_WYP_UCZNIOW"),
                   {QStringLiteral("ID_REJESTR_WYP_UCZNIOW"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                    QStringLiteral("DATA"), QStringLiteral("RODZAJ_ZAJEC"), QStringLiteral("MIEJSCE"),
                    QStringLiteral("RODZAJ_WYPADKU"), QStringLiteral("KLASA"), QStringLiteral("NAZWISKO"),
                    QStringLiteral("IMIE"), QStringLiteral("URAZ"), QStringLiteral("OKOLICZNOSCI"),
                    QStringLiteral("UDZIELONA_POMOC"), QStringLiteral("SRODKI_ZAPOBIEGAWCZE"),
                    QStringLiteral("UWAGI")});
    // Guarded although entities() always fills m_entityIds; the pupils' register is written only
    // for the first entity.
    if (!m_entityIds.empty()) {
        pupil.insert({reserveKeys(QStringLiteral("REJESTR_WYP_UCZNIOW"), 1), m_entityIds[0], day(-40),
                      QStringLiteral("Wychowanie fizyczne"), QStringLiteral("Sala gimnastyczna"),
                      QStringLiteral("Upadek"), QStringLiteral("2a"), surname(true), text(m_random.pick(kFemaleNames)),
                      QStringLiteral("Skręcenie stawu skokowego prawego"),
                      QStringLiteral("Podczas ćwiczeń na skrzyni uczennica źle wylądowała po skoku."),
                      QStringLiteral("Pierwsza pomoc udzielona przez nauczyciela, wezwano rodziców."),
                      QStringLiteral("Sprawdzono maty asekuracyjne, przypomniano zasady asekuracji."), QString()});
        pupil.insert({reserveKeys(QStringLiteral("REJESTR_WYP_UCZNIOW"), 1), m_entityIds[0], day(-120),
                      QStringLiteral("Przerwa"), QStringLiteral("Korytarz, parter"), QStringLiteral("Potknięcie"),
                      QStringLiteral("4c"), surname(false), text(m_random.pick(kMaleNames)),
                      QStringLiteral("Stłuczenie łokcia"), QStringLiteral("Uczeń potknął się, biegnąc po korytarzu."),
                      QStringLiteral("Opatrunek u pielęgniarki szkolnej."),
                      QStringLiteral("Dodatkowe dyżury nauczycieli na korytarzu parteru."),
                      QStringLiteral("Bez skutków na dłużej")});
    }
    count(pupil);
    count(accident);
    count(injured);
    count(team);
    count(site);
    count(notification);
    count(photo);
    count(witness);
    count(instruction);
    count(explanation);
    count(zus);
    count(protocol);
    count(card);
    count(commute);
    count(commuter);
    count(commuteExplanation);
    count(commuteWitness);
    count(commuteCard);
    count(nonWork);
    count(nonWorkPerson);
    count(nonWorkCard);
    count(nonWorkWitness);
    count(nonWorkSite);
    count(disease);
    count(patient);
    count(notice);
}

// Occupational diseases: each case of accidents() gets its whole notification (place, inspectorate,
// exposure and grounds), the person's profession and the report on its effects after the inspector's decision (decision
// date and number, periodic incapacity, impairment of health), so that the register lists them.
void Generator::diseases()
{
    // Fills the notices that have no town yet with one fixed place, position, exposure, grounds
    // and person. The WHERE clause applies to every notice of the table that lacks a town, not
    // only to those of this run. accidents() must run first.
    execSql(m_connection,
            QStringLiteral("UPDATE WYPADKI_CH_ZGLOSZ SET MIEJSCOWOSC = 'Gdańsk', DO_MIEJSCOWOSC = 'Gdańsku', "
                           "STANOWISKO = 'Operator maszyn w hali obróbki mechanicznej', "
                           "MIEJSCE_ZAGROZENIA = 'Hala obróbki mechanicznej pracodawcy', "
                           "RODZAJ_NARAZENIA = 'Hałas o poziomie ekspozycji 88-92 dB(A)', "
                           "OKRES_NARAZENIA = 'Od 12 lat, 8 godzin dziennie', "
                           "UZASADNIENIE = 'Obustronny ubytek słuchu stwierdzony w badaniu okresowym', "
                           "NAZWISKO = 'Nowicka', IMIE = 'Agnieszka' WHERE MIEJSCOWOSC IS NULL"));
    // Gives every patient without a profession the lowest ZAWOD key whose name starts with the
    // prefix. The value is NULL when the dictionary has no such name.
    execSql(m_connection,
            QStringLiteral("UPDATE WYPADKI_CH_POSZK SET ID_ZAWOD_WYKONYWANY = (SELECT MIN(ID_ZAWOD) FROM "
                           "ZAWOD WHERE NAZWA STARTING WITH 'Szlifierz') "
                           "WHERE ID_ZAWOD_WYKONYWANY IS NULL"));
    Inserter effects(m_db, QStringLiteral("WYPADKI_CH_ZAWIADOM"),
                     {QStringLiteral("ID_WYPADKI_CH_ZAWIADOM"), QStringLiteral("ID_WYPADKI_CHOROBY"),
                      QStringLiteral("DATA_DECYZJI"), QStringLiteral("INSPEKT_SANIT"), QStringLiteral("NR_DECYZJI"),
                      QStringLiteral("ID_CHOROBY"), QStringLiteral("CZASOWA_NIEZDOLNOSC"),
                      QStringLiteral("OKRESOWA_NIEZDOLNOSC"), QStringLiteral("OKRESOWA_NIEZDOLNOSC_DNI"),
                      QStringLiteral("RODZAJ_PRACOWNIKA"), QStringLiteral("USZCZERBEK"),
                      QStringLiteral("USZCZERBEK_PROCENT")});
    // The inner join yields one row per notice, so a case without a notice gets no report and a
    // case with two notices gets two. The rows are processed in case-key order.
    QSqlQuery cases = execSql(m_connection,
                              QStringLiteral("SELECT c.ID_WYPADKI_CHOROBY, z.DATA, z.ID_CHOROBY FROM "
                                             "WYPADKI_CHOROBY c JOIN WYPADKI_CH_ZGLOSZ z ON "
                                             "z.ID_WYPADKI_CHOROBY = c.ID_WYPADKI_CHOROBY "
                                             "ORDER BY c.ID_WYPADKI_CHOROBY"));
    int n = 0;
    while (cases.next()) {
        ++n;
        const QDate notified = cases.value(1).toDate();
        // The decision follows the notice by 40 to 120 days. It falls back to 30 days ago when the
        // notice has no date.
        const QDate decided = notified.isValid() ? notified.addDays(m_random.between(40, 120)) : day(-30);
        // The decision number is 'HP-ZNS.', a running number starting at 1 over all listed cases,
        // then the decision year.
        effects.insert({reserveKeys(QStringLiteral("WYPADKI_CH_ZAWIADOM"), 1), cases.value(0), decided,
                        QStringLiteral("Gdańsku"), QStringLiteral("HP-ZNS.%1.%2").arg(n).arg(decided.year()),
                        cases.value(2), 0, 1, m_random.between(14, 90), 0, 1,
                        QString::number(m_random.between(5, 25))});
    }
    count(effects);
}

// Carcinogenic and biological agents: per entity a catalogue of last year's information with
// the welders' position (a substance, a biological agent and radiation with one source of each
// kind), its general information with the summary lists, and the welders and warehouse staff in
// the two exposure registers.
void Generator::agents()
{
    // Returns the lowest key whose NAZWA starts with name, or a null QVariant when there is none;
    // a null key is stored as NULL. The table name is pasted into the SQL for both the key column
    // and the table.
    auto agentKey = [this](const char *table, const char *name) {
        QSqlQuery q = execSql(
            m_connection,
            QStringLiteral("SELECT FIRST 1 ID_%1 FROM %1 WHERE NAZWA STARTING WITH :N ORDER BY 1").arg(text(table)),
            {{"N", text(name)}});
        return q.next() ? q.value(0) : QVariant();
    };
    const QVariant benzene = agentKey("CZYNN_RAKOTW_MUTAGEN", "Benzen");
    const QVariant chromium = agentKey("CZYNN_RAKOTW_MUTAGEN", "Chromu(VI)");
    const QVariant hbv = agentKey("CZYNN_RAKOTW_MUTAGEN", "Wirus zapalenia wątroby typu B");
    const QVariant legionella = agentKey("CZYNN_RAKOTW_MUTAGEN_B", "Legionella");
    const QVariant hbvB = agentKey("CZYNN_RAKOTW_MUTAGEN_B", "Wirus zapalenia wątroby typu B");
    // These indexes must match kPositions; a change there makes the registers point at other
    // positions.
    const int welder = 9; // "Spawacz" in kPositions
    const int storekeeper = 12; // "Magazynier"
    const int n = int(m_entityIds.size());
    // The catalogue covers the previous year and is entered on 15 January of the current year.
    const QString year = QString::number(m_options.today.year() - 1);

    Inserter catalogue(m_db, QStringLiteral("INFORMACJE_CZYNN_RAKOTW"),
                       {QStringLiteral("ID_INFORMACJE_CZYNN_RAKOTW"), QStringLiteral("ID_PODMIOT_GOSPODARCZY"),
                        QStringLiteral("NAZWA_ZBIORU"), QStringLiteral("DATA_WPROWADZ")});
    Inserter position(m_db, QStringLiteral("INFORMACJE_CZYNN_STANOW"),
                      {QStringLiteral("ID_INFORMACJE_CZYNN_STANOW"), QStringLiteral("ID_INFORMACJE_CZYNN_RAKOTW"),
                       QStringLiteral("RODZAJ"), QStringLiteral("ID_STANOWISKO"), QStringLiteral("LICZBA_STANOWISK"),
                       QStringLiteral("LOKALIZACJA_STANOWISKA"), QStringLiteral("RODZAJ_PRODUKCJI"),
                       QStringLiteral("NAZWA_WYROBU"), QStringLiteral("NARAZON_MEZCZYZN"),
                       QStringLiteral("NARAZON_KOBIET"), QStringLiteral("NARAZON_KOBIET_45")});
    Inserter substance(m_db, QStringLiteral("INFORMACJE_CZYNN_SUBST"),
                       {QStringLiteral("ID_INFORMACJE_CZYNN_STANOW"), QStringLiteral("ID_CZYNN_RAKOTW_MUTAGEN"),
                        QStringLiteral("POLSKA_NORMA"), QStringLiteral("RODZAJ_NARAZ_INHALACYJNE"),
                        QStringLiteral("RODZAJ_NARAZ_SKORA"), QStringLiteral("SREDNI_CZAS_NARAZ_DZIEN"),
                        QStringLiteral("SREDNI_CZAS_NARAZ_GODZ"), QStringLiteral("POMIAR_STEZEN"),
                        QStringLiteral("NAJWYZSZE_STEZENIE"), QStringLiteral("NAJNIZSZE_STEZENIE"),
                        QStringLiteral("ILOSC_SUBSTANCJI")});
    Inserter biological(m_db, QStringLiteral("INFORMACJE_CZYNN_BIOLOG"),
                        {QStringLiteral("ID_INFORMACJE_CZYNN_STANOW"), QStringLiteral("ID_CZYNN_RAKOTW_MUTAGEN"),
                         QStringLiteral("POMIAR"), QStringLiteral("RODZAJ_SKORA"), QStringLiteral("CZAS_DZIEN"),
                         QStringLiteral("CZAS_GODZ")});
    Inserter radiation(m_db, QStringLiteral("INFORMACJE_CZYNN_PROM"),
                       {QStringLiteral("ID_INFORMACJE_CZYNN_PROM"), QStringLiteral("ID_INFORMACJE_CZYNN_STANOW"),
                        QStringLiteral("RODZAJ_PROMIEN"), QStringLiteral("DROGA_POKARMOWA"),
                        QStringLiteral("DROGA_ODDECHOWA"), QStringLiteral("ZEWNETRZNE"),
                        QStringLiteral("B_LICZBA_OSOB"), QStringLiteral("B_DAWKA_OSOB")});
    Inserter isotope(m_db, QStringLiteral("PROMIENIOWANIE_IZOTOPOWE"),
                     {QStringLiteral("ID_INFORMACJE_CZYNN_PROM"), QStringLiteral("NAZWA"), QStringLiteral("AKTYWNOSC"),
                      QStringLiteral("NA_DZIEN"), QStringLiteral("TYP")});
    Inserter device(m_db, QStringLiteral("PROMIENIOWANIE_URZADZ"),
                    {QStringLiteral("ID_INFORMACJE_CZYNN_PROM"), QStringLiteral("NAZWA"),
                     QStringLiteral("TYP_URZADZENIA"), QStringLiteral("TYP_PROMIENIOWANIA")});
    Inserter natural(m_db, QStringLiteral("PROMIENIOWANIE_NATUR"),
                     {QStringLiteral("ID_INFORMACJE_CZYNN_PROM"), QStringLiteral("NAZWA"),
                      QStringLiteral("STEZENIE_BQ_KG"), QStringLiteral("STEZENIE_BQ_M3")});
    Inserter general(m_db, QStringLiteral("RAKOTWORCZE"),
                     {QStringLiteral("ID_RAKOTWORCZE"), QStringLiteral("ID_INFORMACJE_CZYNN_RAKOTW"),
                      QStringLiteral("ROK"), QStringLiteral("SPORZADZIL"), QStringLiteral("ORGANIZACJA_SYSTEMU"),
                      QStringLiteral("MONITORING"), QStringLiteral("WIELKOSC_RYZYKA"),
                      QStringLiteral("LEKARSKIE_BADANIA"), QStringLiteral("WENTYLACJA"),
                      QStringLiteral("SRODKI_OCHRONY"), QStringLiteral("ZAGROZENIA_USTNE"),
                      QStringLiteral("ZAGROZENIA_PISEMNE"), QStringLiteral("UZASADNIENIE")});
    Inserter chemical(m_db, QStringLiteral("RAKOTW_SUBST_CHEMICZNE"),
                      {QStringLiteral("ID_RAKOTWORCZE"), QStringLiteral("NAZWA_SUBSTANCJI"),
                       QStringLiteral("LICZBA_KOBIET"), QStringLiteral("LICZBA_MEZCZYZN"), QStringLiteral("RYZYKO")});
    Inserter ionising(m_db, QStringLiteral("RAKOTW_PROMIEN_JONIZ"),
                      {QStringLiteral("ID_RAKOTWORCZE"), QStringLiteral("RODZAJ_PROMIENIOWANIA"),
                       QStringLiteral("LICZBA_KOBIET"), QStringLiteral("LICZBA_MEZCZYZN"), QStringLiteral("RYZYKO")});
    Inserter biologicalSummary(m_db, QStringLiteral("RAKOTW_SUBST_BIOLOGICZNE"),
                               {QStringLiteral("ID_RAKOTWORCZE"), QStringLiteral("NAZWA_SUBSTANCJI"),
                                QStringLiteral("LICZBA_KOBIET"), QStringLiteral("LICZBA_MEZCZYZN"),
                                QStringLiteral("RYZYKO")});
    Inserter processes(m_db, QStringLiteral("RAKOTW_PROCESY_TECHN"),
                       {QStringLiteral("ID_RAKOTWORCZE"), QStringLiteral("RODZAJ_PROCESU"),
                        QStringLiteral("LICZBA_KOBIET"), QStringLiteral("LICZBA_MEZCZYZN")});
    Inserter carcinogenRegister(m_db, QStringLiteral("REJESTR_CZYNN_RAKOTW"),
                                {QStringLiteral("ID_PODMIOT_GOSPODARCZY"), QStringLiteral("ID_PRACOWNIK"),
                                 QStringLiteral("ID_STANOWISKO"), QStringLiteral("ID_CZYNN_RAKOTW_MUTAGEN"),
                                 QStringLiteral("NARAZENIE_OD"), QStringLiteral("NARAZENIE_DO"),
                                 QStringLiteral("UWAGI")});
    Inserter biologicalRegister(m_db, QStringLiteral("REJESTR_CZYNN_BIOL"),
                                {QStringLiteral("ID_PODMIOT_GOSPODARCZY"), QStringLiteral("ID_PRACOWNIK"),
                                 QStringLiteral("ID_STANOWISKO"), QStringLiteral("ID_CZYNN_RAKOTW_MUTAGEN_B"),
                                 QStringLiteral("NARAZENIE_OD"), QStringLiteral("NARAZENIE_DO"),
                                 QStringLiteral("UWAGI")});

    // One key block per table, each of n keys. Entity e uses the e-th key of every block, which
    // links its catalogue, position, radiation and general-information rows.
    const int firstCatalogue = reserveKeys(QStringLiteral("INFORMACJE_CZYNN_RAKOTW"), n);
    const int firstPosition = reserveKeys(QStringLiteral("INFORMACJE_CZYNN_STANOW"), n);
    const int firstRadiation = reserveKeys(QStringLiteral("INFORMACJE_CZYNN_PROM"), n);
    const int firstGeneral = reserveKeys(QStringLiteral("RAKOTWORCZE"), n);
    for (int e = 0; e < n; ++e) {
        const int entity = m_entityIds[size_t(e)];
        const int cat = firstCatalogue + e, pos = firstPosition + e, prom = firstRadiation + e, gen = firstGeneral + e;
        catalogue.insert({cat, entity, QStringLiteral("Informacja o czynnikach rakotwórczych za rok ") + year,
                          QDate(m_options.today.year(), 1, 15)});
        // RODZAJ is 0, with three positions, six men, one woman and one woman in the last count
        // column.
        position.insert({pos, cat, 0, m_positionIds[size_t(e)][welder], 3,
                         text("Hala produkcyjna nr 2, stanowiska spawalnicze"), text("Produkcja konstrukcji stalowych"),
                         text("Konstrukcje spawane ze stali nierdzewnej"), 6, 1, 1});
        substance.insert({pos, chromium,
                          text("PN-Z-04008-7:2002 Ochrona czystości powietrza. Pobieranie próbek. "
                               "Zasady pobierania próbek powietrza w środowisku pracy i interpretacji "
                               "wyników"),
                          -1, 0, QStringLiteral("220"), QStringLiteral("6"), 1, QStringLiteral("0,004"),
                          QStringLiteral("0,001"), QStringLiteral("12")});
        // Benzene is stored with no standard, no concentrations and a measurement flag of 0;
        // chromium has a measured concentration range.
        substance.insert({pos, benzene, QVariant(), -1, -1, QStringLiteral("40"), QStringLiteral("1"), 0, QVariant(),
                          QVariant(), QStringLiteral("5")});
        biological.insert({pos, hbv, QVariant(), -1, QStringLiteral("220"), QStringLiteral("1")});
        // One radiation row with one isotope source, one device and one natural source.
        radiation.insert(
            {prom, pos, text("promieniowanie rentgenowskie"), 0, 0, 0, QStringLiteral("2"), QStringLiteral("0,4")});
        isotope.insert({prom, text("Ir-192"), QStringLiteral("1,5E12"), QDate(m_options.today.year() - 1, 6, 1),
                        text("zamknięte")});
        device.insert(
            {prom, text("Defektoskop rentgenowski"), text("aparat rentgenowski przenośny"), text("rentgenowskie")});
        natural.insert({prom, text("Rn-222"), QVariant(), QStringLiteral("120")});
        general.insert({gen, cat, year, text("Specjalista do spraw BHP"), 1, 0, 1, 1, 1, 1, -1, -1,
                        text("Chrom(VI) i benzen są składnikami materiałów spawalniczych i rozpuszczalników, których "
                             "nie można zastąpić w stosowanej technologii.")});
        chemical.insert({gen, text("Chromu(VI) tritlenek (CAS 1333-82-0)"), 1, 6, text("średnie")});
        chemical.insert({gen, text("Benzen (CAS 71-43-2)"), 0, 4, text("małe")});
        ionising.insert({gen, text("promieniowanie rentgenowskie"), 0, 2, text("małe")});
        biologicalSummary.insert({gen, text("Wirus zapalenia wątroby typu B (HBV)"), 1, 1, text("małe")});
        processes.insert({gen, text("Prace wiążące się z narażeniem na emisję spalin silników Diesla"), 0, 2});
    }
    // Walks all employees once. Welders are entered in the carcinogen register with open-ended
    // chromium exposure. Storekeepers are entered in the biological register only when the
    // biological-agent dictionary has the hepatitis B entry.
    for (const Employee &employee : m_employees) {
        const size_t e = size_t(employee.entity); // an index into m_entityIds
        const int positionKey = m_positionIds[e][size_t(employee.position)];
        if (employee.position == welder) {
            const QDate from = day(-m_random.between(60, 2000));
            carcinogenRegister.insert({m_entityIds[e], employee.id, positionKey, chromium, from, QVariant(),
                                       text("Spawanie stali nierdzewnej metodą MMA/TIG.")});
        } else if (employee.position == storekeeper && hbvB.isValid()) {
            // Each storekeeper is exposed to hepatitis B or Legionella with equal chance. Exposure
            // ends 180 days after its start for about one in three storekeepers and stays open for
            // the rest.
            const QDate from = day(-m_random.between(200, 1500));
            biologicalRegister.insert({m_entityIds[e], employee.id, positionKey, m_random.below(2) ? hbvB : legionella,
                                       from, m_random.below(3) ? QVariant() : QVariant(from.addDays(180)),
                                       text("Udzielanie pierwszej pomocy; prace przy instalacji zraszania.")});
        }
    }
    // Counts every Inserter of the step, including the ones that wrote no rows.
    for (const Inserter *ins :
         {&catalogue, &position, &substance, &biological, &radiation, &isotope, &device, &natural, &general, &chemical,
          &ionising, &biologicalSummary, &processes, &carcinogenRegister, &biologicalRegister})
        count(*ins);
}

// The hazard cards and the register of harmful factors of the production positions, and the
// statement of acquaintance and scope of duties of the first employees of each entity. Chosen
// by position and order, not drawn, so that the rows before stay as they are.
void Generator::hazardCards()
{
    Inserter dust(m_db, QStringLiteral("REJESTR_CZYNN_PYLOW"),
                  {QStringLiteral("ID_STANOWISKA"), QStringLiteral("ID_REJESTR_CZYNN_SZKOD"),
                   QStringLiteral("DATA_POMIARU"), QStringLiteral("WYKONAL"), QStringLiteral("MIEJSCE_POMIARU"),
                   QStringLiteral("METODA_POMIARU"), QStringLiteral("WYNIK"), QStringLiteral("INTERPRETACJA")});
    Inserter chemical(m_db, QStringLiteral("REJESTR_CZYNN_CHEMICZ"),
                      {QStringLiteral("ID_STANOWISKA"), QStringLiteral("ID_REJESTR_CZYNN_SZKOD"),
                       QStringLiteral("DATA_POMIARU"), QStringLiteral("WYKONAL"), QStringLiteral("MIEJSCE_POMIARU"),
                       QStringLiteral("METODA_POMIARU"), QStringLiteral("WYNIK"), QStringLiteral("WYNIK1"),
                       QStringLiteral("INTERPRETACJA")});
    Inserter physical(m_db, QStringLiteral("REJESTR_CZYNN_FIZYCZ"),
                      {QStringLiteral("ID_STANOWISKA"), QStringLiteral("ID_REJESTR_CZYNN_SZKOD"),
                       QStringLiteral("DATA_POMIARU"), QStringLiteral("WYKONAL"), QStringLiteral("MIEJSCE_POMIARU"),
                       QStringLiteral("METODA_POMIARU"), QStringLiteral("WYNIK"), QStringLiteral("INTERPRETACJA")});
    Inserter header(m_db, QStringLiteral("REJESTR_CZYNNIKOW"),
                    {QStringLiteral("ID_STANOWISKA"), QStringLiteral("NR_KARTY"), QStringLiteral("DATA_ZALOZENIA")});
    Inserter yearly(m_db, QStringLiteral("REJESTR_CZYNNIKOW_WYNIK"),
                    {QStringLiteral("ID_STANOWISKA"), QStringLiteral("ROK"), QStringLiteral("ILOSC_OGOLEM"),
                     QStringLiteral("ILOSC_KOBIETY"), QStringLiteral("ILOSC_MLODOCIANYCH"),
                     QStringLiteral("ILOSC_NA_NOCNEJ_ZMIANIE"), QStringLiteral("ILOSC_PRZEKRACZAJACYCH")});
    Inserter statement(m_db, QStringLiteral("OSWIADCZ_O_ZAPOZNANIU"),
                       {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("DATA_OSWIADCZ"),
                        QStringLiteral("REGULAMIN_PRACY"), QStringLiteral("NORMA_CZASU"),
                        QStringLiteral("NORMA_CZASU_OPIS"), QStringLiteral("BEZPIECZENSTWO_PRACY"),
                        QStringLiteral("RYZYKO_ZAWODOWE"), QStringLiteral("PRZEPISY_PPOZ")});
    Inserter duties(m_db, QStringLiteral("ZAKRES_ODPOWIEDZIALNOSCI"),
                    {QStringLiteral("ID_PRACOWNIK"), QStringLiteral("ZAKRES_OBOWIAZKOW"),
                     QStringLiteral("ZAKRES_ODPOWIEDZIALNOSCI"), QStringLiteral("MIEJSCOWOSC"),
                     QStringLiteral("DATA")});

    // Returns the lowest factor key of the given kind that has ID_REJESTR_CZYNN_SZKOD_U set, or a
    // null QVariant when none does.
    auto factor = [this](const QString &kind) {
        QSqlQuery q = execSql(m_connection,
                              QStringLiteral("SELECT FIRST 1 ID_REJESTR_CZYNN_SZKOD FROM REJESTR_CZYNN_SZKOD "
                                             "WHERE RODZAJ = :R AND ID_REJESTR_CZYNN_SZKOD_U IS NOT NULL "
                                             "ORDER BY ID_REJESTR_CZYNN_SZKOD"),
                              {{"R", kind}});
        return q.next() ? q.value(0) : QVariant();
    };
    const QVariant dustFactor = factor(QStringLiteral("P"));
    const QVariant chemicalFactor = factor(QStringLiteral("C"));
    const QVariant physicalFactor = factor(QStringLiteral("F"));
    const QString lab = QStringLiteral("Laboratorium Higieny Pracy");
    const int year = m_options.today.year();
    for (const std::vector<int> &positions : m_positionIds)
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // Only manual positions get hazard rows; the index i is the position's index in
            // kPositions.
            if (kPositions[i].office)
                continue;
            const int position = positions[i];
            // Measurement dates step back a week per position index: position 6 was measured 102
            // days ago and position 15 165 days ago.
            const QDate measured = day(-60 - int(i) * 7);
            const QString place = text(kPositions[i].unit);
            dust.insert({position, dustFactor, measured, lab, place, QStringLiteral("PN-Z-04030-05"),
                         QStringLiteral("0,4 NDS"), QStringLiteral("Stężenie poniżej wartości dopuszczalnej.")});
            chemical.insert({position, chemicalFactor, measured, lab, place, QStringLiteral("PN-Z-04008-7"),
                             QStringLiteral("0,2 NDS"), QStringLiteral("0,3 NDSCh"),
                             QStringLiteral("Stężenia poniżej wartości dopuszczalnych.")});
            // Positions whose index is divisible by three (6, 9, 12, 15) record an exceeded limit,
            // and their yearly rows record two persons over it.
            physical.insert({position, physicalFactor, measured, lab, place, QStringLiteral("PN-N-01307"),
                             QStringLiteral("82 dB"),
                             i % 3 == 0 ? QStringLiteral("Przekroczenie wartości dopuszczalnej - ochronniki słuchu.")
                                        : QStringLiteral("Poziom poniżej wartości dopuszczalnej.")});
            // The card number is 'RCS/' plus the position key.
            header.insert({position, QStringLiteral("RCS/%1").arg(position), day(-900)});
            // Two yearly rows, for the two years before the current one, each counting 8 + i
            // persons.
            for (int y = year - 2; y < year; ++y)
                yearly.insert({position, y, 8 + int(i), 2, 0, 3, i % 3 == 0 ? 2 : 0});
        }
    for (int entity : m_entityIds) {
        // The five lowest employee keys of the entity get a statement of acquaintance and a scope
        // of duties.
        QSqlQuery first = execSql(m_connection,
                                  QStringLiteral("SELECT FIRST 5 ID_PRACOWNIK, DATA_ZATRUDNIENIA FROM PRACOWNIK "
                                                 "WHERE ID_PODMIOT_GOSPODARCZY = :E ORDER BY ID_PRACOWNIK"),
                                  {{"E", entity}});
        while (first.next()) {
            const QDate hired = first.value(1).toDate();
            // Signed on the hire date, or 30 days ago when the hire date is NULL.
            const QVariant signedOn = hired.isValid() ? QVariant(hired) : QVariant(day(-30));
            statement.insert({first.value(0), signedOn, -1, -1,
                              QStringLiteral("8 godzin na dobę, 40 godzin w tygodniu"), -1, -1, -1});
            duties.insert({first.value(0), QStringLiteral("Wykonywanie pracy zgodnie z instrukcjami stanowiskowymi."),
                           QStringLiteral("Odpowiedzialność za powierzone mienie i stan stanowiska pracy."),
                           QStringLiteral("Poznań"), signedOn});
        }
    }
    count(dust);
    count(chemical);
    count(physical);
    count(header);
    count(yearly);
    count(statement);
    count(duties);
}

// The order is required. entities() needs the authority keys, employees() needs the positions and
// PPE items, trainings(), risk(), accidents() and agents() need m_employees, and diseases()
// completes the rows that accidents() wrote.
DemoCounts Generator::run()
{
    // commit() is reached only when every step returns. A DatabaseError thrown by any step leaves
    // the function before it.
    Transaction transaction(m_connection);
    authorities();
    entities();
    structure();
    employees();
    registers();
    trainings();
    calendar();
    risk();
    energy();
    accidents();
    diseases();
    agents();
    hazardCards();
    transaction.commit();
    return m_counts;
}

// Multiplies each of the first weights.size() digits by its weight and returns the sum modulo
// modulus. digits must hold at least as many characters as there are weights.
int checkDigit(const QString &digits, std::initializer_list<int> weights, int modulus)
{
    int sum = 0, i = 0;
    for (int w : weights)
        sum += w * digits.at(i++).digitValue();
    return sum % modulus;
}

} // namespace

// Layout: year modulo 100, month, day, three serial digits, a digit carrying the serial's
// thousands and the sex, then the check digit. Births from 2000 onward add 20 to the month, so
// only years 1900 to 2099 are encoded.
QString makePesel(const QDate &birth, bool female, int serial)
{
    int month = birth.month();
    if (birth.year() >= 2000)
        month += 20;
    // For serial 1234 the three digits are 234 and the tenth digit is (1 % 5) * 2 + 1 = 3 for a
    // man, or 2 for a woman. The tenth digit is odd for men and even for women. Serials 0 to 4999
    // give distinct numbers.
    QString s = QStringLiteral("%1%2%3%4%5")
                    .arg(birth.year() % 100, 2, 10, QLatin1Char('0'))
                    .arg(month, 2, 10, QLatin1Char('0'))
                    .arg(birth.day(), 2, 10, QLatin1Char('0'))
                    .arg(serial % 1000, 3, 10, QLatin1Char('0'))
                    .arg((serial / 1000 % 5) * 2 + (female ? 0 : 1));
    const int sum = checkDigit(s, {1, 3, 7, 9, 1, 3, 7, 9, 1, 3}, 10);
    // The check digit completes the weighted sum to a multiple of 10: a remainder of 7 gives 3,
    // and a remainder of 0 gives 0.
    return s + QString::number((10 - sum) % 10);
}

// Three tax-office digits followed by six serial digits, then a weighted sum modulo 11 as the
// tenth digit.
QString makeNip(int taxOffice, int serial)
{
    // A remainder of 10 cannot be written as one digit, so the next serial is tried. The serial
    // wraps at 1000000, so 999999 is followed by 000000.
    for (int attempt = 0;; ++attempt) {
        const QString s = QStringLiteral("%1%2")
                              .arg(taxOffice % 1000, 3, 10, QLatin1Char('0'))
                              .arg((serial + attempt) % 1000000, 6, 10, QLatin1Char('0'));
        const int check = checkDigit(s, {6, 5, 7, 2, 3, 4, 5, 6, 7}, 11);
        if (check != 10)
            return s + QString::number(check);
    }
}

// Two region digits, voivodeship * 2 - 1 (1 gives '01' and 4 gives '07'), followed by six serial
// digits and a check digit.
QString makeRegon(int voivodeship, int serial)
{
    const QString s = QStringLiteral("%1%2")
                          .arg((voivodeship * 2 - 1) % 100, 2, 10, QLatin1Char('0'))
                          .arg(serial % 1000000, 6, 10, QLatin1Char('0'));
    // The weighted sum is taken modulo 11, and a remainder of 10 becomes the digit 0.
    const int check = checkDigit(s, {8, 9, 2, 3, 4, 5, 6, 7}, 11) % 10;
    return s + QString::number(check);
}

// Runs the whole generation on the given connection and returns the number of inserted rows per
// table. The generator and its state live only for this call.
DemoCounts fillDemoData(Connection &connection, const DemoOptions &options)
{
    Generator generator(connection, options);
    return generator.run();
}

} // namespace Ochronix::Db
