// Speed of the occupational-risk assessment window on an embedded database: opening an
// assessment of 60 hazards and 20 measured factors (with its team, workers and actions), saving
// it, making its factors hazards, and saving it as a copy. Prints the figures (goal: opening and
// saving under 0.5 s each).
//
//     build/bin/bench_riskassessment [hazards] [factors]     (default 60 and 20)

#include "bench/benchdatabase.h"
#include "core/connection.h"
#include "db/databasebuilder.h"
#include "risk/assessment/frmryzykozawodoweocenaedit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace Ochronix;

namespace {

void print(const char *what, double ms, const QString &note = {})
{
    std::printf("%-48s %9.1f ms  %s\n", what, ms, qPrintable(note));
}

const char *const factorTypes[] = {"TYP_CHEMICZNY", "TYP_FIZYCZNY_HALAS", "TYP_FIZYCZNY_DRGANIA", "TYP_INNY"};

// The entity and the assessment made.
std::pair<int, int> makeAssessment(Connection &db, int hazards, int factors)
{
    const int entity = db.nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
    execSql(db,
            QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA) "
                           "VALUES (:ID, 'Zakład')"),
            {{"ID", entity}});
    const int r = db.nextKey(QStringLiteral("ZAW_RYZYKO"));
    execSql(db,
            QStringLiteral("INSERT INTO ZAW_RYZYKO (ID_ZAW_RYZYKO, ID_PODMIOT_GOSPODARCZY, NAZWA_OCENY, METODA, "
                           "WSTEP_1, WSTEP_6) SELECT :R, :E, 'Ocena', 1, RYZYKO_WSTEP1, RYZYKO_WSTEP6PNN "
                           "FROM CONSTANTY WHERE ID = 1"),
            {{"R", r}, {"E", entity}});
    Transaction transaction(db);
    for (int i = 0; i < factors; ++i)
        execSql(db,
                QStringLiteral("INSERT INTO ZAW_RYZYKO_POMIAR (ID_ZAW_RYZYKO, RODZAJ_CZYNNIKA, TYP_CZYNNIKA, "
                               "CZAS_EKSPOZYCJI, WYNIK_BADANIA) VALUES (:R, :N, :T, '0,6', '12')"),
                {{"R", r}, {"N", QStringLiteral("Czynnik %1").arg(i + 1)}, {"T", QLatin1String(factorTypes[i % 4])}});
    for (int i = 0; i < hazards; ++i)
        execSql(
            db,
            QStringLiteral("INSERT INTO ZAW_RYZYKO_ANALIZA (ID_ZAW_RYZYKO, CZYNNIK, ZRODLO, MOZLIWY_SKUTEK, "
                           "SRODKI_OCHRONY, SKUTKI, PRAWDOPODOBIENSTWO, RYZYKO) VALUES (:R, :N, :Z, :M, :S, 1, 1, 2)"),
            {{"R", r},
             {"N", QStringLiteral("Zagrożenie numer %1").arg(i + 1)},
             {"Z", blobFromText(QStringLiteral("Maszyny i urządzenia na stanowisku"))},
             {"M", blobFromText(QStringLiteral("Urazy kończyn, stłuczenia"))},
             {"S", blobFromText(QStringLiteral("Osłony, szkolenie, środki ochrony indywidualnej"))}});
    for (int i = 0; i < 5; ++i)
        execSql(db, QStringLiteral("INSERT INTO ZAW_RYZYKO_ZESPOL (ID_ZAW_RYZYKO, CZLONEK) VALUES (:R, :N)"),
                {{"R", r}, {"N", QStringLiteral("Członek %1").arg(i + 1)}});
    for (int i = 0; i < 10; ++i)
        execSql(db,
                QStringLiteral("INSERT INTO ZAW_RYZYKO_WORKER (ID_ZAW_RYZYKO, IMIE, NAZWISKO) VALUES (:R, 'Jan', :N)"),
                {{"R", r}, {"N", QStringLiteral("Nowak %1").arg(i + 1)}});
    for (int i = 0; i < 20; ++i)
        execSql(db,
                QStringLiteral("INSERT INTO ZAW_RYZYKO_DZIALANIE (ID_ZAW_RYZYKO, CZYNNIK, TERMIN) "
                               "VALUES (:R, :N, CURRENT_DATE)"),
                {{"R", r}, {"N", QStringLiteral("Zagrożenie numer %1").arg(i + 1)}});
    transaction.commit();
    return {entity, r};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int hazards = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60;
    const int factors = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20;

    QTemporaryDir dir;
    Bench::keepSettingsIn(dir);

    try {
        Db::BuildOptions options = Bench::databaseOptions(dir);
        Db::buildDatabase(options);
        Connection db;
        if (!Bench::open(db, options.databaseName))
            return 1;
        const auto [entity, key] = makeAssessment(db, hazards, factors);
        std::printf("assessment of %d hazards, %d measured factors, 5 members, 10 workers, 20 actions\n", hazards,
                    factors);

        QElapsedTimer timer;
        for (int run = 1; run <= 3; ++run) {
            timer.start();
            auto *window = new TfrmRyzykoZawodoweOcenaEdit(db, 1, entity);
            window->SetIndexID(key);
            window->show();
            QCoreApplication::processEvents();
            print(qPrintable(QStringLiteral("open the assessment (run %1)").arg(run)), timer.restart(),
                  QStringLiteral("goal < 500 ms"));
            if (!window->ForceSaveData())
                return 1;
            print(qPrintable(QStringLiteral("save it (run %1)").arg(run)), timer.restart(),
                  QStringLiteral("goal < 500 ms"));
            if (run == 3) {
                window->PageControl()->setCurrentWidget(window->tsAnaliza);
                QCoreApplication::processEvents();
                print("save and make the factors hazards", timer.restart(),
                      QStringLiteral("%1 hazards after").arg(hazards + factors));
                if (!window->SaveAsCopy())
                    return 1;
                print("save as a copy", timer.restart());
            }
            delete window;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
