// Speed of the payroll import: persons per second for the large fixture into an empty entity
// (first run) and again when every person is already present (second run).
//   bench_import [FILE.mdb]   (default: OCHRONIX_PLATNIK_LARGE, then the path set at configure time)

#include "core/connection.h"
#include "db/databasebuilder.h"
#include "import/employeeimport.h"
#include "import/platnikdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

using namespace Ochronix;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QString file = app.arguments().value(1);
    if (file.isEmpty())
        file = qEnvironmentVariable("OCHRONIX_PLATNIK_LARGE", QStringLiteral(OCHRONIX_PLATNIK_LARGE));
    if (!QFileInfo::exists(file)) {
        out << "bench_import: payroll file not found: " << file << " (give it as the first argument)\n";
        return 0;
    }

    try {
        QTemporaryDir dir;
        Db::BuildOptions options;
        options.databaseName = dir.filePath(QStringLiteral("bench.fdb"));
        options.adminPassword = QStringLiteral("bench-admin");
        Db::buildDatabase(options);

        Connection connection(QStringLiteral("bench"));
        connection.setDatabaseName(options.databaseName);
        connection.setParams(buildConnectionParams(options.user, QString()));
        openOchronix(connection);
        const int entity = connection.nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
        execSql(connection,
                QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA) "
                               "VALUES (:ID, 'Benchmark')"),
                {{"ID", entity}});

        PlatnikDatabase platnik(file);
        const QList<Payer> payers = platnik.payers();
        if (payers.isEmpty()) {
            out << "bench_import: no payer in " << file << "\n";
            return 0;
        }
        const int payer = payers.first().id;
        out << "bench_import: " << QFileInfo(file).fileName() << ", payer " << payer << "\n";

        for (const char *label : {"first run (empty entity)", "second run (all present)"}) {
            QElapsedTimer timer;
            timer.start();
            const InsuredSelection selection = platnik.insured(payer);
            const qint64 readMs = timer.elapsed();
            const ImportCounts counts = importEmployees(connection, entity, selection);
            const qint64 totalMs = std::max<qint64>(1, timer.elapsed());
            const int persons = counts.added + counts.existing;
            out << "  " << label << ": " << persons << " persons (" << counts.added << " added, " << counts.existing
                << " present, " << counts.refused.size() << " refused) in " << totalMs << " ms (reading the file "
                << readMs << " ms): " << qRound64(persons * 1000.0 / totalMs) << " persons/s\n";
            out.flush();
        }
    } catch (const ImportError &e) {
        out << "bench_import: " << e.message() << "\n";
        return 1;
    } catch (const std::exception &e) {
        out << "bench_import: " << QString::fromLocal8Bit(e.what()) << "\n";
        return 1;
    }
    return 0;
}
