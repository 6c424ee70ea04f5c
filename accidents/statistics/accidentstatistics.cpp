#include "accidents/statistics/accidentstatistics.h"

#include <QSqlQuery>

namespace Ochronix::AccidentStatistics {

namespace {

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

QList<Year> compute(Connection &database, int entityID, const QDate &from, const QDate &to)
{
    QString sql = QStringLiteral(
        "SELECT EXTRACT(YEAR FROM w.DATA_ZAJSCIA) AS XYEAR, "
        "COUNT(DISTINCT w.ID_WYPADKI_PRZY_PRACY) AS WYPADKI, "
        "COUNT(DISTINCT CASE WHEN w.RODZAJ_WYPADKU = :ZBIOROWY THEN w.ID_WYPADKI_PRZY_PRACY END) AS ZBIOROWE, "
        "COUNT(*) AS POSZKODOWANI, "
        "SUM(CASE WHEN s.RODZAJ_WYPADKU = :SMIERTELNY THEN 1 ELSE 0 END) AS SMIERTELNI, "
        "SUM(CASE WHEN s.RODZAJ_WYPADKU = :CIEZKI THEN 1 ELSE 0 END) AS CIEZCY, "
        "SUM(CASE WHEN s.RODZAJ_WYPADKU IN (:SMIERTELNY, :CIEZKI) OR w.RODZAJ_WYPADKU = :ZBIOROWY THEN 0 ELSE 1 END) "
        "AS INNI, "
        "SUM(COALESCE(s.DNI_NIEZDOLN_DO_PRACY, 0)) AS DNI, "
        "SUM(CASE WHEN s.RODZAJ_WYPADKU = :SMIERTELNY THEN 0 ELSE 1 END) AS NIESMIERTELNI, "
        "SUM(CASE WHEN s.RODZAJ_WYPADKU = :SMIERTELNY THEN 0 ELSE COALESCE(s.DNI_NIEZDOLN_DO_PRACY, 0) END) "
        "AS DNI_NIESMIERTELNI "
        "FROM WYPADKI_PRZY_PRACY w "
        "JOIN WYPADKI_PP_POSZKOD s ON s.ID_WYPADKI_PRZY_PRACY = w.ID_WYPADKI_PRZY_PRACY "
        "WHERE w.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY AND w.DATA_ZAJSCIA IS NOT NULL ");
    NamedParams params{{"ID_PODMIOT_GOSPODARCZY", entityID},
                       {"ZBIOROWY", QStringLiteral("Zbiorowy")},
                       {"SMIERTELNY", QStringLiteral("Śmiertelny")},
                       {"CIEZKI", QStringLiteral("Ciężki")}};
    if (from.isValid()) {
        sql += QStringLiteral("AND (w.DATA_ZAJSCIA >= :P_DATE_OD) ");
        params.append({"P_DATE_OD", from});
    }
    if (to.isValid()) {
        sql += QStringLiteral("AND (w.DATA_ZAJSCIA <= :P_DATE_DO) ");
        params.append({"P_DATE_DO", to});
    }
    sql += QStringLiteral("GROUP BY 1 ORDER BY 1");

    QList<Year> years;
    QSqlQuery q = execSqlNamed(database, sql, params);
    while (q.next()) {
        Year y;
        y.year = q.value(0).toInt();
        y.accidents = q.value(1).toInt();
        y.collective = q.value(2).toInt();
        y.injured = q.value(3).toInt();
        y.fatal = q.value(4).toInt();
        y.severe = q.value(5).toInt();
        y.other = q.value(6).toInt();
        y.days = q.value(7).toLongLong();
        y.nonFatal = q.value(8).toInt();
        y.nonFatalDays = q.value(9).toLongLong();
        years.append(y);
    }
    QList<int> numbers;
    for (const Year &y : std::as_const(years))
        numbers.append(y.year);
    const QList<int> employed = employedIn(database, entityID, numbers);
    for (int i = 0; i < years.size(); ++i)
        years[i].employed = employed[i];
    return years;
}

QList<int> employedIn(Connection &database, int entityID, const QList<int> &years)
{
    QList<int> employed(years.size(), 0);
    if (years.isEmpty())
        return employed;
    // One pass over the entity's employees (the index of its key), grouped by the years of
    // hire and end of employment.
    QSqlQuery q =
        execSqlNamed(database,
                     QStringLiteral("SELECT EXTRACT(YEAR FROM p.DATA_ZATRUDNIENIA) AS ROK_OD, "
                                    "EXTRACT(YEAR FROM p.DATA_ROZWIAZANIA) AS ROK_DO, COUNT(*) AS LICZBA "
                                    "FROM PRACOWNIK p WHERE p.ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY "
                                    "GROUP BY 1, 2"),
                     {{"ID_PODMIOT_GOSPODARCZY", entityID}});
    while (q.next()) {
        const QVariant hired = q.value(0);
        const QVariant ended = q.value(1);
        const int count = q.value(2).toInt();
        for (int i = 0; i < years.size(); ++i)
            if ((hired.isNull() || hired.toInt() <= years[i]) && (ended.isNull() || ended.toInt() >= years[i]))
                employed[i] += count;
    }
    return employed;
}

QString frequencyText(const Year &year)
{
    if (year.employed == 0)
        return QStringLiteral("inf.");
    return twoDecimals(year.injured * 1000.0 / year.employed);
}

QString severityText(const Year &year)
{
    if (year.nonFatal == 0)
        return {};
    return twoDecimals(double(year.nonFatalDays) / year.nonFatal);
}

} // namespace Ochronix::AccidentStatistics
