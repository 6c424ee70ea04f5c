#include "risk/yearend/yearendfigures.h"

#include "risk/methods/measuredlevel.h"

#include "core/connection.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

namespace Ochronix::Risk {

namespace {

struct Employee
{
    YearEndPerson person;
    QDate start;
    QDate end;
    int position = 0;

    bool insuredBetween(const QDate &first, const QDate &last) const
    {
        return start.isValid() && start <= last && (!end.isValid() || end >= first);
    }
    bool employedOn(const QDate &day) const { return insuredBetween(day, day); }
};

QList<Employee> loadEmployees(Connection &db, int entityID)
{
    QList<Employee> result;
    QSqlQuery q = execSql(db,
                          QStringLiteral("SELECT p.ID_PRACOWNIK, p.NAZWISKO, p.IMIE, p.DATA_ZATRUDNIENIA, "
                                         "p.DATA_ROZWIAZANIA, p.ID_STANOWISKO_PRACY, "
                                         "COALESCE(s.NAZWA, s.NAZWA_KROTKA) AS STANOWISKO FROM PRACOWNIK p "
                                         "LEFT JOIN STANOWISKO s ON s.ID_STANOWISKO = p.ID_STANOWISKO_PRACY "
                                         "WHERE p.ID_PODMIOT_GOSPODARCZY = :E ORDER BY p.NAZWISKO, p.IMIE, "
                                         "p.ID_PRACOWNIK"),
                          {{"E", entityID}});
    while (q.next())
        result.append({{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(6).toString()},
                       q.value(3).toDate(),
                       q.value(4).toDate(),
                       q.value(5).toInt()});
    return result;
}

// What the measurements of the entity's positions say on one day.
struct PositionFactors
{
    QHash<int, QString> names;
    QSet<int> exceeded;
    QHash<int, std::array<bool, ExposureKindCount>> kinds;

    void add(int position, const QString &name, ExposureKind kind, bool over)
    {
        names.insert(position, name);
        kinds[position][std::size_t(kind)] = true;
        if (over)
            exceeded.insert(position);
    }
};

ExposureKind kindOfType(const QString &type)
{
    switch (factorKind(type)) {
    case FactorKind::Chemical:
        return ExposureKind::Chemical;
    case FactorKind::TotalDust:
    case FactorKind::RespirableDust:
        return ExposureKind::Dust;
    case FactorKind::Noise:
        return ExposureKind::Noise;
    case FactorKind::Vibration:
        return ExposureKind::Vibration;
    default:
        return ExposureKind::Other;
    }
}

ExposureKind kindOfPhysical(const QString &name)
{
    if (name.contains(QStringLiteral("hałas"), Qt::CaseInsensitive))
        return ExposureKind::Noise;
    if (name.contains(QStringLiteral("drgania"), Qt::CaseInsensitive))
        return ExposureKind::Vibration;
    return ExposureKind::Other;
}

bool overLimit(const QString &type, const QString &multiple, const QString &result)
{
    const std::optional<int> level = factorKind(type) == FactorKind::Other
        ? otherFactorLevel(result)
        : RyzykoAnalizaPN(multiple, result, type).level;
    return level == 3;
}

PositionFactors positionFactors(Connection &db, int entityID, const QDate &day)
{
    PositionFactors result;
    // The measured factors of each position's latest assessment with measurements.
    QSqlQuery q =
        execSql(db,
                QStringLiteral(
                    "SELECT r.ID_STANOWISKO, COALESCE(s.NAZWA, s.NAZWA_KROTKA), m.TYP_CZYNNIKA, m.CZAS_EKSPOZYCJI, "
                    "m.WYNIK_BADANIA FROM ZAW_RYZYKO r JOIN STANOWISKO s ON s.ID_STANOWISKO = r.ID_STANOWISKO "
                    "JOIN ZAW_RYZYKO_POMIAR m ON m.ID_ZAW_RYZYKO = r.ID_ZAW_RYZYKO "
                    "WHERE r.ID_PODMIOT_GOSPODARCZY = :E1 AND r.ID_ZAW_RYZYKO = (SELECT FIRST 1 r2.ID_ZAW_RYZYKO "
                    "FROM ZAW_RYZYKO r2 WHERE r2.ID_PODMIOT_GOSPODARCZY = :E2 AND r2.ID_STANOWISKO = r.ID_STANOWISKO "
                    "AND r2.DATA_OCENY <= :D AND EXISTS (SELECT 1 FROM ZAW_RYZYKO_POMIAR m2 "
                    "WHERE m2.ID_ZAW_RYZYKO = r2.ID_ZAW_RYZYKO) ORDER BY r2.DATA_OCENY DESC, r2.ID_ZAW_RYZYKO DESC)"),
                {{"E1", entityID}, {"E2", entityID}, {"D", day}});
    while (q.next()) {
        const QString type = q.value(2).toString();
        result.add(q.value(0).toInt(), q.value(1).toString(), kindOfType(type),
                   overLimit(type, q.value(3).toString(), q.value(4).toString()));
    }

    // The latest measurement of every factor on each position's hazard cards.
    struct Card
    {
        const char *table;
        const char *key;
        std::optional<ExposureKind> kind; // none: physical, by the factor's name
    };
    static const Card cards[] = {{"REJESTR_CZYNN_CHEMICZ", "ID_REJESTR_CZYNN_CHEMICZ", ExposureKind::Chemical},
                                 {"REJESTR_CZYNN_PYLOW", "ID_REJESTR_CZYNN_PYLOW", ExposureKind::Dust},
                                 {"REJESTR_CZYNN_FIZYCZ", "ID_REJESTR_CZYNN_FIZYCZ", std::nullopt}};
    for (const Card &card : cards) {
        QSqlQuery c = execSql(
            db,
            QStringLiteral("SELECT c.ID_STANOWISKA, COALESCE(s.NAZWA, s.NAZWA_KROTKA), c.ID_REJESTR_CZYNN_SZKOD, "
                           "f.NAZWA, f.NORMATYW_1, c.WYNIK FROM %1 c JOIN STANOWISKO s ON s.ID_STANOWISKO = "
                           "c.ID_STANOWISKA LEFT JOIN REJESTR_CZYNN_SZKOD f ON f.ID_REJESTR_CZYNN_SZKOD = "
                           "c.ID_REJESTR_CZYNN_SZKOD WHERE s.ID_PODMIOT_GOSPODARCZY = :E AND c.DATA_POMIARU <= :D "
                           "ORDER BY c.DATA_POMIARU, c.%2")
                .arg(QLatin1String(card.table), QLatin1String(card.key)),
            {{"E", entityID}, {"D", day}});
        struct Latest
        {
            int position;
            QString positionName;
            QString factor;
            QVariant limit;
            QString result;
        };
        QMap<std::pair<int, int>, Latest> latest;
        while (c.next())
            latest.insert(
                {c.value(0).toInt(), c.value(2).toInt()},
                {c.value(0).toInt(), c.value(1).toString(), c.value(3).toString(), c.value(4), c.value(5).toString()});
        for (const Latest &m : latest) {
            const std::optional<double> measured = parseTypedNumber(m.result);
            const double limit = m.limit.toDouble();
            const bool over =
                !m.limit.isNull() && limit > 0 && measured && !m.result.trimmed().isEmpty() && *measured >= limit;
            result.add(m.position, m.positionName, card.kind ? *card.kind : kindOfPhysical(m.factor), over);
        }
    }
    return result;
}

YearEndPersons employedOn(const QList<Employee> &employees, const QDate &day,
                          const std::function<bool(int)> &onPosition)
{
    YearEndPersons result;
    for (const Employee &e : employees)
        if (e.employedOn(day) && onPosition(e.position))
            result.append(e.person);
    return result;
}

QDate yearEnd(int year)
{
    return QDate(year, 12, 31);
}

} // namespace

int averageInsured(const std::array<int, 12> &monthly)
{
    const int sum = std::accumulate(monthly.begin(), monthly.end(), 0);
    // sum / 12 rounded half up, in whole numbers: floor((2 * sum + 12) / 24).
    return (2 * sum + 12) / 24;
}

QList<int> defaultIwaYears(const QDate &today)
{
    return {today.year() - 3, today.year() - 2, today.year() - 1};
}

int IwaYear::insuredMonthSum() const
{
    return std::accumulate(insuredInMonth.begin(), insuredInMonth.end(), 0);
}

int IwaData::averageInsuredSum() const
{
    int sum = 0;
    for (const IwaYear &y : years)
        sum += y.averageInsured;
    return sum;
}

int IwaData::injuredSum() const
{
    int sum = 0;
    for (const IwaYear &y : years)
        sum += int(y.injured.size());
    return sum;
}

int IwaData::fatalSum() const
{
    int sum = 0;
    for (const IwaYear &y : years)
        sum += int(y.fatal.size());
    return sum;
}

int IwaData::seriousSum() const
{
    int sum = 0;
    for (const IwaYear &y : years)
        sum += int(y.serious.size());
    return sum;
}

int IwaData::hazardousSum() const
{
    int sum = 0;
    for (const IwaYear &y : years)
        sum += int(y.hazardous.size());
    return sum;
}

IwaData iwaData(Connection &db, int entityID, const QList<int> &years)
{
    IwaData data;
    const QList<Employee> employees = loadEmployees(db, entityID);
    for (int year : years) {
        IwaYear figures;
        figures.year = year;
        for (int month = 1; month <= 12; ++month) {
            const QDate first(year, month, 1);
            const QDate last = first.addMonths(1).addDays(-1);
            for (const Employee &e : employees) {
                if (!e.insuredBetween(first, last))
                    continue;
                ++figures.insuredInMonth[std::size_t(month - 1)];
                if (!figures.insured.contains(e.person))
                    figures.insured.append(e.person);
            }
        }
        figures.averageInsured = averageInsured(figures.insuredInMonth);

        QSqlQuery q = execSql(
            db,
            QStringLiteral(
                "SELECT po.ID_WYPADKI_PP_POSZKOD, po.ID_PRACOWNIK, p.NAZWISKO, p.IMIE, "
                "COALESCE(s.NAZWA, s.NAZWA_KROTKA), po.RODZAJ_WYPADKU, "
                "(SELECT COUNT(*) FROM WYPADKI_PP_KARTA_STAT k WHERE k.ID_WYPADKI_PP_POSZKOD = "
                "po.ID_WYPADKI_PP_POSZKOD AND (k.SKUTKI_WYPADKU = 1 OR k.SKUTKI_WYPADKU_2 = 1)) AS KARTA_SMIERC, "
                "(SELECT COUNT(*) FROM WYPADKI_PP_KARTA_STAT k WHERE k.ID_WYPADKI_PP_POSZKOD = "
                "po.ID_WYPADKI_PP_POSZKOD AND (k.SKUTKI_WYPADKU = 2 OR k.SKUTKI_WYPADKU_2 = 2)) AS KARTA_CIEZKI "
                "FROM WYPADKI_PP_POSZKOD po JOIN WYPADKI_PRZY_PRACY w ON w.ID_WYPADKI_PRZY_PRACY = "
                "po.ID_WYPADKI_PRZY_PRACY LEFT JOIN PRACOWNIK p ON p.ID_PRACOWNIK = po.ID_PRACOWNIK "
                "LEFT JOIN STANOWISKO s ON s.ID_STANOWISKO = p.ID_STANOWISKO_PRACY "
                "WHERE w.ID_PODMIOT_GOSPODARCZY = :E AND w.DATA_ZAJSCIA BETWEEN :OD AND :DO "
                "AND NOT EXISTS (SELECT 1 FROM WYPADKI_PP_PROT_POWYP pr WHERE pr.ID_WYPADKI_PP_POSZKOD = "
                "po.ID_WYPADKI_PP_POSZKOD AND pr.CZY_JEST = 0) "
                "ORDER BY w.DATA_ZAJSCIA, po.ID_WYPADKI_PP_POSZKOD"),
            {{"E", entityID}, {"OD", QDate(year, 1, 1)}, {"DO", yearEnd(year)}});
        while (q.next()) {
            // An injured person without an employee row is kept under the key of the injured row.
            const YearEndPerson person{q.value(1).isNull() ? -q.value(0).toInt() : q.value(1).toInt(),
                                       q.value(2).toString(), q.value(3).toString(), q.value(4).toString()};
            figures.injured.append(person);
            const QString severity = q.value(5).toString();
            if (severity == QStringLiteral("Śmiertelny") || q.value(6).toInt() > 0)
                figures.fatal.append(person);
            else if (severity == QStringLiteral("Ciężki") || q.value(7).toInt() > 0)
                figures.serious.append(person);
        }

        const PositionFactors factors = positionFactors(db, entityID, yearEnd(year));
        figures.hazardous = employedOn(employees, yearEnd(year),
                                       [&factors](int position) { return factors.exceeded.contains(position); });
        data.years.append(figures);
    }
    return data;
}

QString exposureKindName(ExposureKind kind)
{
    switch (kind) {
    case ExposureKind::Chemical:
        return QStringLiteral("Chemiczne");
    case ExposureKind::Dust:
        return QStringLiteral("Pyły");
    case ExposureKind::Noise:
        return QStringLiteral("Hałas");
    case ExposureKind::Vibration:
        return QStringLiteral("Drgania");
    case ExposureKind::Other:
        break;
    }
    return QStringLiteral("Inne");
}

YearEndPersons ExposureRow::persons(ExposureKind kind) const
{
    return exposed[std::size_t(kind)] ? employed : YearEndPersons{};
}

YearEndPersons ExposureRow::exposedPersons() const
{
    return std::any_of(exposed.begin(), exposed.end(), [](bool b) { return b; }) ? employed : YearEndPersons{};
}

YearEndPersons ExposureData::total(ExposureKind kind) const
{
    YearEndPersons result;
    for (const ExposureRow &row : rows)
        result += row.persons(kind);
    return result;
}

YearEndPersons ExposureData::totalExposed() const
{
    YearEndPersons result;
    for (const ExposureRow &row : rows)
        result += row.exposedPersons();
    return result;
}

ExposureData exposureData(Connection &db, int entityID, int year)
{
    ExposureData data;
    data.year = year;
    const QList<Employee> employees = loadEmployees(db, entityID);
    const PositionFactors factors = positionFactors(db, entityID, yearEnd(year));
    for (auto it = factors.kinds.cbegin(); it != factors.kinds.cend(); ++it) {
        ExposureRow row;
        row.positionID = it.key();
        row.position = factors.names.value(it.key());
        row.exposed = it.value();
        row.employed = employedOn(employees, yearEnd(year), [&it](int position) { return position == it.key(); });
        data.rows.append(row);
    }
    std::sort(data.rows.begin(), data.rows.end(), [](const ExposureRow &a, const ExposureRow &b) {
        return a.position.localeAwareCompare(b.position) < 0
            || (a.position == b.position && a.positionID < b.positionID);
    });
    return data;
}

} // namespace Ochronix::Risk
