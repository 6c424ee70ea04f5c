// Speed of the yearly accident statistics (the "Statystyka wypadkowa" tab) of one business
// entity with many employees: 10 years of accidents at work. Prints the figures.
//
//     build/bin/bench_accidentstats [employees] [accidents]     (default 100000 and 2000)
//
// The database is built empty in a temporary folder (embedded engine); the employees (hired over
// 25 years, a third of them gone, one in twenty without a hire date) and the accidents (one to
// three injured each, 2016-2025) are written by PSQL blocks (their numbers written in: a block
// takes no parameters through the driver).

#include "accidents/statistics/accidentstatistics.h"
#include "accidents/statistics/frmwypadkistatystyki.h"
#include "bench/benchdatabase.h"
#include "core/connection.h"
#include "db/databasebuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Ochronix;

namespace {

// A PSQL block runs as it is: its ":variables" are no placeholders of the driver.
void runBlock(Connection &db, const QString &block)
{
    QSqlQuery q(db.database());
    if (!q.exec(block))
        throw DatabaseError(q.lastError().text(), 0);
}

void print(const char *what, double ms, const QString &note = {})
{
    std::printf("%-52s %9.1f ms  %s\n", what, ms, qPrintable(note));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int employees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int accidents = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;

    QTemporaryDir dir;
    Bench::keepSettingsIn(dir);

    try {
        QElapsedTimer timer;
        timer.start();
        Db::BuildOptions options = Bench::databaseOptions(dir);
        Db::buildDatabase(options);
        Connection db;
        if (!Bench::open(db, options.databaseName))
            return 1;
        const int entity = db.nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
        execSql(db,
                QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA, NAZWA) "
                               "VALUES (:ID, 'Zakład', 'Zakład')"),
                {{"ID", entity}});
        const int other = db.nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
        execSql(db,
                QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA, NAZWA) "
                               "VALUES (:ID, 'Inny', 'Inny')"),
                {{"ID", other}});
        // Employees of the entity, and a tenth as many of another one.
        runBlock(
            db,
            QStringLiteral(
                "EXECUTE BLOCK AS\n"
                "DECLARE N INTEGER = %1;\n"
                "DECLARE E INTEGER = %2;\n"
                "DECLARE O INTEGER = %3;\n"
                "DECLARE I INTEGER = 0;\n"
                "DECLARE H DATE;\n"
                "BEGIN\n"
                "  WHILE (I < N + N / 10) DO BEGIN\n"
                "    H = DATEADD(MOD(I * 37, 9000) DAY TO DATE '2000-01-01');\n"
                "    INSERT INTO PRACOWNIK (ID_PRACOWNIK, ID_PODMIOT_GOSPODARCZY, NAZWISKO, IMIE, "
                "DATA_ZATRUDNIENIA, DATA_ROZWIAZANIA)\n"
                "    VALUES (GEN_ID(GEN_ID_PRACOWNIK, 1), IIF(:I < :N, :E, :O), 'Pracownik' || :I, 'Jan',\n"
                "      IIF(MOD(:I, 20) = 0, NULL, :H), IIF(MOD(:I, 3) = 0, DATEADD(MOD(:I, 3000) DAY TO :H), NULL));\n"
                "    I = I + 1;\n"
                "  END\n"
                "END")
                .arg(employees)
                .arg(entity)
                .arg(other));
        QSqlQuery firstEmployee = execSql(db, QStringLiteral("SELECT MIN(ID_PRACOWNIK) FROM PRACOWNIK"));
        firstEmployee.next();
        runBlock(
            db,
            QStringLiteral(
                "EXECUTE BLOCK AS\n"
                "DECLARE N INTEGER = %1;\n"
                "DECLARE E INTEGER = %2;\n"
                "DECLARE P INTEGER = %3;\n"
                "DECLARE M INTEGER = %4;\n"
                "DECLARE I INTEGER = 0;\n"
                "DECLARE J INTEGER;\n"
                "DECLARE K INTEGER;\n"
                "DECLARE C INTEGER;\n"
                "BEGIN\n"
                "  WHILE (I < N) DO BEGIN\n"
                "    K = GEN_ID(GEN_ID_WYPADKI_PRZY_PRACY, 1);\n"
                "    C = 1 + IIF(MOD(I, 10) = 0, 2, 0);\n"
                "    INSERT INTO WYPADKI_PRZY_PRACY (ID_WYPADKI_PRZY_PRACY, ID_PODMIOT_GOSPODARCZY, DATA_ZAJSCIA, "
                "LICZBA_POSZKODOWANYCH, RODZAJ_WYPADKU)\n"
                "    VALUES (:K, :E, DATEADD(MOD(:I * 53, 3650) DAY TO DATE '2016-01-01'), :C, "
                "IIF(:C > 1, 'Zbiorowy', 'Indywidualny'));\n"
                "    J = 0;\n"
                "    WHILE (J < C) DO BEGIN\n"
                "      INSERT INTO WYPADKI_PP_POSZKOD (ID_WYPADKI_PP_POSZKOD, ID_WYPADKI_PRZY_PRACY, ID_PRACOWNIK, "
                "RODZAJ_WYPADKU, DNI_NIEZDOLN_DO_PRACY)\n"
                "      VALUES (GEN_ID(GEN_ID_WYPADKI_PP_POSZKOD, 1), :K, :P + MOD(:I * 7 + :J, :M),\n"
                "        IIF(MOD(:I, 97) = 0, 'Śmiertelny', IIF(MOD(:I, 13) = 0, 'Ciężki', 'Lekki')), MOD(:I, 60));\n"
                "      J = J + 1;\n"
                "    END\n"
                "    I = I + 1;\n"
                "  END\n"
                "END")
                .arg(accidents)
                .arg(entity)
                .arg(firstEmployee.value(0).toInt())
                .arg(employees));
        std::printf("employees of the entity: %d, accidents at work: %d (2016-2025)\n", employees, accidents);
        print("database with the employees and accidents", timer.restart());

        QList<AccidentStatistics::Year> years;
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            timer.restart();
            years = AccidentStatistics::compute(db, entity);
            const double ms = timer.nsecsElapsed() / 1e6;
            if (run == 0)
                print("statistics, first run", ms, QStringLiteral("%1 years").arg(years.size()));
            best = std::min(best, ms);
        }
        print("statistics, best of 5", best, QStringLiteral("goal: under 1000 ms"));
        timer.restart();
        QList<int> numbers;
        for (const AccidentStatistics::Year &y : std::as_const(years))
            numbers << y.year;
        AccidentStatistics::employedIn(db, entity, numbers);
        print("  of it: employed per year (one grouped query)", timer.nsecsElapsed() / 1e6);

        timer.restart();
        TfrmWypadkiStatystyki window(db, 1, entity, TModeType::mtNormal);
        window.show();
        QCoreApplication::processEvents();
        print("the statistics tab opened", timer.nsecsElapsed() / 1e6,
              QStringLiteral("%1 lines").arg(window.RowCount()));
        timer.restart();
        window.actRefresh->trigger();
        print("\"Generuj\"", timer.nsecsElapsed() / 1e6);
        for (const AccidentStatistics::Year &y : std::as_const(years))
            std::printf("  %d: %5d accidents %5d injured %6d employed  frequency %8s  severity %6s\n", y.year,
                        y.accidents, y.injured, y.employed, qPrintable(AccidentStatistics::frequencyText(y)),
                        qPrintable(AccidentStatistics::severityText(y)));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
