// Prints how long creating a database takes: the schema and seed data alone, and with the
// demonstration data set for several numbers of employees (ochronix-initdb --demo --employees N).
// Usage: bench_demodata [N ...]   (default: 200 10000 100000)

#include "db/databasebuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QList<int> sizes;
    for (const QString &arg : app.arguments().mid(1))
        sizes << arg.toInt();
    if (sizes.isEmpty())
        sizes = {200, 10000, 100000};

    QTemporaryDir dir;
    auto build = [&](bool demo, int employees) {
        Ochronix::Db::BuildOptions o;
        o.databaseName = dir.path() + QStringLiteral("/bench.fdb");
        o.adminPassword = QStringLiteral("bench-admin");
        o.force = true;
        o.demo = demo;
        o.demoEmployees = employees;
        QElapsedTimer timer;
        timer.start();
        Ochronix::Db::buildDatabase(o);
        return timer.elapsed() / 1000.0;
    };
    try {
        out << QStringLiteral("schema and seed data: %1 s").arg(build(false, 0), 0, 'f', 2) << Qt::endl;
        for (int n : sizes)
            out << QStringLiteral("with demo data, %1 employees: %2 s").arg(n).arg(build(true, n), 0, 'f', 2)
                << Qt::endl;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
