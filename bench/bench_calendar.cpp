// Speed of the desktop calendar panel and of the deadline overview on a demonstration database
// (examinations, vaccinations, trainings and registers for every employee): filling the panel
// and listing "Wszystkie", with the rows read by index and sequentially (the attachment's
// record statistics), and the same deadline queries without their index bound for comparison.
// Prints the figures; it never fails a build.
//
//     build/bin/bench_calendar [employees] [database.fdb]
//
// Without a database file one is created with the demonstration data set (default 100,000
// employees, about a minute). A given file is copied first, so it is never changed.

#include "app/modules.h"
#include "core/connection.h"
#include "core/settingsstore.h"
#include "app/shell/desktopcalendar.h"
#include "app/shell/frmterminarzdokumentacjapracownicza.h"
#include "app/shell/terminarzqueries.h"
#include "db/databasebuilder.h"
#include "framework/modulecontext.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Ochronix;

namespace {

struct Reads
{
    qint64 sequential = 0;
    qint64 indexed = 0;
};

/// Rows this attachment has read so far, sequentially and through indexes.
Reads reads(const Connection &db)
{
    QSqlQuery q = execSql(
        db,
        QStringLiteral(
            "SELECT R.MON$RECORD_SEQ_READS, R.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS A "
            "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
    Reads r;
    if (q.next()) {
        r.sequential = q.value(0).toLongLong();
        r.indexed = q.value(1).toLongLong();
    }
    return r;
}

int scalar(const Connection &db, const QString &sql, SqlParams params = {})
{
    QSqlQuery q = execSql(db, sql, params);
    return q.next() ? q.value(0).toInt() : 0;
}

/// Runs a step several times; prints the first (cold) and the median of the others, and the
/// rows read by the last run. Returns the median.
template<class Step>
double measure(const Connection &db, const char *what, int repeats, Step step)
{
    std::vector<double> times;
    Reads before, after;
    QElapsedTimer timer;
    for (int i = 0; i < repeats; ++i) {
        before = reads(db);
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed() / 1e6);
        after = reads(db);
    }
    const double first = times.front();
    std::vector<double> rest(times.begin() + (times.size() > 1 ? 1 : 0), times.end());
    std::sort(rest.begin(), rest.end());
    const double median = rest[rest.size() / 2];
    std::printf("%-52s first %8.1f ms   median %8.1f ms   rows read: %lld by index, %lld sequentially\n", what, first,
                median, after.indexed - before.indexed, after.sequential - before.sequential);
    return median;
}

int countRows(QSqlQuery &&q)
{
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Ochronix::ModuleContext modules = Ochronix::ModuleContext::program();
    Ochronix::registerAllModules(modules);
    const int employees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const QString given = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    QTemporaryDir dir;
    const QString settingsDir = dir.filePath(QStringLiteral("settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir);
    const QString path = dir.filePath(QStringLiteral("bench.fdb"));
    QElapsedTimer timer;
    timer.start();
    try {
        if (!given.isEmpty()) {
            if (!QFile::copy(given, path)) {
                std::fprintf(stderr, "cannot copy %s\n", qPrintable(given));
                return 1;
            }
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } else {
            Db::BuildOptions o;
            o.databaseName = path;
            o.adminPassword = QStringLiteral("bench-admin");
            o.force = true;
            o.demo = true;
            o.demoEmployees = employees;
            Db::buildDatabase(o);
            std::printf("demo database with %d employees created in %.1f s\n", employees, timer.elapsed() / 1000.0);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    Connection db;
    db.setDatabaseName(path);
    db.setParams(buildConnectionParams(QStringLiteral("SYSDBA"), QString()));
    if (!db.open()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(db.lastError()));
        return 1;
    }
    try {
        const int user = scalar(db, QStringLiteral("SELECT ID_UZYTKOWNICY FROM UZYTKOWNICY WHERE LOGIN = 'admin'"));
        const int entity = scalar(db,
                                  QStringLiteral("SELECT FIRST 1 ID_PODMIOT_GOSPODARCZY FROM PRACOWNIK "
                                                 "GROUP BY ID_PODMIOT_GOSPODARCZY ORDER BY COUNT(*) DESC"));
        std::printf("employees: %d (entity %d: %d)\n", scalar(db, QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK")),
                    entity,
                    scalar(db, QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK WHERE ID_PODMIOT_GOSPODARCZY = :E"),
                           {{"E", entity}}));
        std::printf("examinations: %d, specialist: %d, vaccinations: %d, qualification trainings: %d, training "
                    "participants: %d\n",
                    scalar(db, QStringLiteral("SELECT COUNT(*) FROM BADANIA_PROFILAKTYCZNE")),
                    scalar(db, QStringLiteral("SELECT COUNT(*) FROM BADANIA_SPEC_WYKONANE")),
                    scalar(db, QStringLiteral("SELECT COUNT(*) FROM REJESTR_SZCZEPIEN")),
                    scalar(db, QStringLiteral("SELECT COUNT(*) FROM REJESTR_SZKOLENIA_KWALIF")),
                    scalar(db, QStringLiteral("SELECT COUNT(*) FROM BHP_SZKOLENIA_UCZESTN")));

        // The desktop panel with the default days (0 back, 7 ahead) and with 30 days ahead: filling
        // it, laying its lines out and drawing what shows.
        TDesktopKalendarz panel;
        panel.resize(236, 800);
        panel.show();
        QCoreApplication::processEvents();
        auto fillPanel = [&] {
            panel.LoadKalendarz(db, user, entity);
            panel.doItemsLayout();
            panel.viewport()->repaint();
        };
        measure(db, "desktop panel (LoadKalendarz, 0/7 days)", 6, fillPanel);
        std::printf("%-52s %d\n", "  items on the panel", int(panel.Lines().size()));
        SettingsStore::setInteger(Settings::KalendarzAfter, 30);
        const double panel30 = measure(db, "desktop panel (LoadKalendarz, 0/30 days)", 6, fillPanel);
        std::printf("%-52s %d\n", "  items on the panel", int(panel.Lines().size()));
        SettingsStore::setInteger(Settings::KalendarzAfter, 7);
        // What the panel's own queries cost, rows fetched and nothing shown.
        measure(db, "  the panel's queries alone, 0/30 days", 6, [&] {
            const NamedParams params = Terminarz::params(entity, 30, Terminarz::todayMinus(0));
            for (int category = 0; category < Terminarz::count(); ++category)
                countRows(execSqlNamed(db, Terminarz::query(category), params));
            countRows(execSql(db,
                              QStringLiteral("SELECT EVENT_DATE, MESSAGE FROM KALENDARZ WHERE ID_UZYTKOWNIKA = :U "
                                             "AND EVENT_DATE >= CURRENT_DATE AND EVENT_DATE <= CURRENT_DATE + 30"),
                              {{"U", user}}));
        });

        // "Wszystkie" in the deadline list: one run of its query per step.
        double all30 = 0;
        for (int days : {7, 30, 365}) {
            SettingsStore::setInteger(Settings::TerminarzDni, days);
            TfrmTerminarzDokumentacjaPracownicza list(db, user, entity, TModeType::mtNormal);
            list.show();
            {
                // Choosing the entry would run "Pokaż" by itself: each step runs it once.
                const QSignalBlocker quiet(list.cbRodzaj);
                list.cbRodzaj->setCurrentIndex(Terminarz::all());
            }
            int rows = 0;
            const QByteArray what = QStringLiteral("deadline list \"Wszystkie\", %1 days").arg(days).toUtf8();
            const double ms = measure(db, what.constData(), 6, [&] {
                list.Pokaz();
                rows = list.RowCount();
            });
            std::printf("%-52s %d\n", "  rows listed", rows);
            if (days == 30)
                all30 = ms;
        }
        std::printf("%-52s %8.2f   (goal: at most 2)\n", "panel / \"Wszystkie\", 30 days (medians)",
                    all30 > 0 ? panel30 / all30 : 0.0);

        // The same eight queries without their index bound, as the dates alone would be read.
        static const QRegularExpression bound(
            QStringLiteral("\\nAND [A-Z]+\\.[A-Z_]+ <= CURRENT_DATE \\+ CAST\\(:DNI AS INTEGER\\)"));
        const QString unbounded = Terminarz::query(Terminarz::all()).remove(bound);
        const NamedParams params = Terminarz::params(entity, 7, QDate::currentDate());
        int rows = 0;
        measure(db, "\"Wszystkie\", 7 days, without the index bound", 4,
                [&] { rows = countRows(execSqlNamed(db, unbounded, params)); });
        std::printf("%-52s %d\n", "  rows listed", rows);
        measure(db, "\"Wszystkie\", 7 days, with the index bound", 4,
                [&] { rows = countRows(execSqlNamed(db, Terminarz::query(Terminarz::all()), params)); });
        std::printf("%-52s %d\n", "  rows listed", rows);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
