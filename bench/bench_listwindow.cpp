// Speed of a list window over 100,000 employee-like rows: opening with the row count in the
// status bar, refreshing while keeping the position, finding a key, sorting, the quick search,
// scrolling, and the memory the rows take. Prints the figures; it never fails a build.
//
//     build/bin/bench_listwindow [rows] [template.fdb]
//
// The rows go into a table of the benchmark's own in a copy of the test template database
// (built with -DOCHRONIX_TESTS=ON) or, when there is none, of a database made by
// ochronix-initdb. Settings go to a temporary folder.
//
// Opening is also measured side by side with Firebird's isql fetching the same rows: each in a
// fresh process (isql-fb, or the program named by OCHRONIX_ISQL), three times in turn, with the
// peak resident memory of the whole process and the time of the query with all its rows (isql's
// own "Elapsed time", the window's opening). The benchmark runs itself with
// "--open database.fdb" for the window's side.

#include "core/connection.h"
#include "framework/frmbasegridwindow.h"
#include "framework/recordlistmodel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

using namespace Ochronix;

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

void print(const char *what, double ms)
{
    std::printf("%-44s %9.1f ms\n", what, ms);
}

const char *const listQuery = "select * from BENCH_PRACOWNIK order by NAZWISKO, IMIE";

class TfrmBenchList : public TfrmBaseGridWindow
{
public:
    explicit TfrmBenchList(Connection &db)
        : TfrmBaseGridWindow(db, 1, TModeType::mtNormal)
    {
        setObjectName(QStringLiteral("frmBenchList"));
        setWindowTitle(QStringLiteral("Pracownicy"));
        SetListQuery(QLatin1String(listQuery));
        AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
        AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
        AddColumn(QStringLiteral("PESEL"), QStringLiteral("PESEL"));
        AddColumn(QStringLiteral("DATA_URODZENIA"), QStringLiteral("Data urodzenia"));
        AddColumn(QStringLiteral("STANOWISKO"), QStringLiteral("Stanowisko"));
        AddColumn(QStringLiteral("WYDZIAL"), QStringLiteral("Wydział"));
        AddColumn(QStringLiteral("MIASTO"), QStringLiteral("Miejscowość"));
        AddColumn(QStringLiteral("DATA_ZATRUDNIENIA"), QStringLiteral("Zatrudniony"));
        AddColumn(QStringLiteral("WYNAGRODZENIE"), QStringLiteral("Wynagrodzenie"));
    }
};

/// One run of a program in a process of its own: its output, peak resident memory and time.
struct ChildRun
{
    bool ok = false;
    double wallMs = 0;
    double peakMiB = 0;
    QByteArray output;
};

ChildRun runChild(const QStringList &arguments, const QString &outputFile)
{
    ChildRun run;
    std::vector<QByteArray> bytes;
    for (const QString &a : arguments)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const QByteArray out = QFile::encodeName(outputFile);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.wallMs = timer.nsecsElapsed() / 1e6;
    run.peakMiB = usage.ru_maxrss / 1024.0; // KiB on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    QFile file(outputFile);
    if (file.open(QIODevice::ReadOnly))
        run.output = file.readAll();
    return run;
}

/// The number after a label in a program's output ("Elapsed time= 3.688 sec"); -1 when absent.
double figureAfter(const QByteArray &output, const QByteArray &label)
{
    const qsizetype at = output.lastIndexOf(label);
    if (at < 0)
        return -1;
    qsizetype from = at + label.size();
    while (from < output.size() && (output[from] == ' ' || output[from] == '='))
        ++from;
    qsizetype to = from;
    while (to < output.size() && (std::isdigit(uchar(output[to])) || output[to] == '.'))
        ++to;
    bool ok = false;
    const double value = output.mid(from, to - from).toDouble(&ok);
    return ok ? value : -1;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString findIsql()
{
    const QString given = qEnvironmentVariable("OCHRONIX_ISQL");
    if (!given.isEmpty())
        return QStandardPaths::findExecutable(given).isEmpty() ? given : QStandardPaths::findExecutable(given);
    return QStandardPaths::findExecutable(QStringLiteral("isql-fb"),
                                          {QStringLiteral("/usr/bin"), QStringLiteral("/opt/firebird/bin")});
}

/// The window's side of the comparison: opens the list once in this fresh process.
int openOnce(const QString &path)
{
    Connection db;
    db.setDatabaseName(path);
    db.setParams(buildConnectionParams(QStringLiteral("SYSDBA"), QString()));
    if (!db.open()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(db.lastError()));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    auto *window = new TfrmBenchList(db);
    window->show();
    QCoreApplication::processEvents();
    std::printf("open %.1f ms, %d rows\n", timer.nsecsElapsed() / 1e6, window->RowCount());
    std::fflush(stdout);
    return 0;
}

/// Opens the list in fresh processes side by side with isql fetching the same rows.
void sideBySide(const QString &path, const QTemporaryDir &dir)
{
    const QString isql = findIsql();
    if (isql.isEmpty()) {
        std::printf("isql-fb not found (OCHRONIX_ISQL names another): the side-by-side figures are skipped\n");
        return;
    }
    const QString script = dir.filePath(QStringLiteral("query.sql"));
    QFile sql(script);
    if (!sql.open(QIODevice::WriteOnly))
        return;
    sql.write(QByteArray("SET STATS ON;\n") + listQuery + ";\n");
    sql.close();
    const QString output = dir.filePath(QStringLiteral("output.txt"));

    std::vector<double> isqlMs, isqlWall, isqlPeak, openMs, openWall, openPeak;
    // isql attaches with the character set QtSql's Firebird driver uses (UTF8).
    for (int round = 0; round < 3; ++round) {
        const ChildRun i = runChild({isql, QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-ch"),
                                     QStringLiteral("UTF8"), QStringLiteral("-i"), script, path},
                                    output);
        const double elapsed = figureAfter(i.output, "Elapsed time");
        if (!i.ok || elapsed < 0) {
            std::printf("isql failed: %s\n", i.output.right(400).constData());
            return;
        }
        isqlMs.push_back(elapsed * 1000);
        isqlWall.push_back(i.wallMs);
        isqlPeak.push_back(i.peakMiB);

        const ChildRun w = runChild({QCoreApplication::applicationFilePath(), QStringLiteral("--open"), path}, output);
        const double ms = figureAfter(w.output, "open");
        if (!w.ok || ms < 0) {
            std::printf("opening the list in a process of its own failed: %s\n", w.output.right(400).constData());
            return;
        }
        openMs.push_back(ms);
        openWall.push_back(w.wallMs);
        openPeak.push_back(w.peakMiB);
    }
    std::printf("side by side with isql, fresh processes (median of 3):  %10s %10s %8s\n", "isql", "list", "ratio");
    auto row = [](const char *what, const char *unit, double isqlValue, double listValue, const char *goal) {
        std::printf("  %-44s %3s %10.1f %10.1f %8.2f  %s\n", what, unit, isqlValue, listValue,
                    isqlValue > 0 ? listValue / isqlValue : 0.0, goal);
    };
    row("peak resident memory of the process", "MiB", median(isqlPeak), median(openPeak), "(goal: at most 1.3)");
    row("query with all rows (isql) / opening (list)", "ms", median(isqlMs), median(openMs), "(goal: at most 1.2)");
    row("whole process, with start and attachment", "ms", median(isqlWall), median(openWall), "");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--open") {
        QTemporaryDir settings;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        return openOnce(QString::fromLocal8Bit(argv[2]));
    }
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QString source = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(OCHRONIX_BENCH_TEMPLATE);

    QTemporaryDir dir;
    const QString settingsDir = dir.filePath(QStringLiteral("settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir);
    const QString path = dir.filePath(QStringLiteral("bench.fdb"));
    if (QFile::exists(source)) {
        QFile::copy(source, path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else {
        const QString initdb = QCoreApplication::applicationDirPath() + QStringLiteral("/ochronix-initdb");
        if (QProcess::execute(
                initdb, {path, QStringLiteral("--force"), QStringLiteral("--admin-password"), QStringLiteral("bench")})
            != 0) {
            std::fprintf(stderr, "no template database and ochronix-initdb failed\n");
            return 1;
        }
    }

    Connection db;
    db.setDatabaseName(path);
    db.setParams(buildConnectionParams(QStringLiteral("SYSDBA"), QString()));
    if (!db.open()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(db.lastError()));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    execSql(
        db,
        QStringLiteral(
            "CREATE TABLE BENCH_PRACOWNIK (ID_BENCH_PRACOWNIK INTEGER NOT NULL PRIMARY KEY, NAZWISKO VARCHAR(60), "
            "IMIE VARCHAR(40), PESEL VARCHAR(11), DATA_URODZENIA DATE, DATA_ZATRUDNIENIA DATE, STANOWISKO VARCHAR(80), "
            "WYDZIAL VARCHAR(80), MIASTO VARCHAR(60), ULICA VARCHAR(80), TELEFON VARCHAR(30), WYNAGRODZENIE "
            "NUMERIC(10,2))"));
    execSql(db,
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                           "INSERT INTO BENCH_PRACOWNIK VALUES (:I, "
                           "DECODE(MOD(:I, 8), 0, 'Kowalski', 1, 'Nowak', 2, 'Wiśniewski', 3, 'Wójcik', 4, "
                           "'Kowalczyk', 5, 'Kamiński', 6, 'Lewandowski', 'Zieliński') || ' ' || :I, "
                           "DECODE(MOD(:I, 5), 0, 'Jan', 1, 'Anna', 2, 'Piotr', 3, 'Małgorzata', 'Łukasz'), "
                           "LPAD(MOD(:I * 7919, 99999999999), 11, '0'), DATE '1960-01-01' + MOD(:I, 15000), DATE "
                           "'2000-01-01' + MOD(:I, 8000), "
                           "'Stanowisko ' || MOD(:I, 120), 'Wydział ' || MOD(:I, 15), 'Miasto ' || MOD(:I, 300), 'ul. "
                           "Długa ' || MOD(:I, 200), "
                           "'22 ' || LPAD(MOD(:I, 9999999), 7, '0'), 3000 + MOD(:I, 5000) / 7.0); I = I + 1; END END")
                .arg(rows));
    std::printf("rows: %d\n", rows);
    print("filling the table (server side)", timer.restart());

    // The embedded engine opens the file for one process at a time.
    db.close();
    sideBySide(path, dir);
    if (!db.open()) {
        std::fprintf(stderr, "cannot open %s again: %s\n", qPrintable(path), qPrintable(db.lastError()));
        return 1;
    }

    {
        timer.restart();
        QSqlQuery q(db.database());
        q.setForwardOnly(true);
        q.exec(QLatin1String(listQuery));
        q.next();
        print("query: first row (server sort)", timer.restart());
        int n = 1;
        while (q.next())
            ++n;
        print("query: fetching the rows", timer.restart());
        QSqlQuery q2(db.database());
        q2.setForwardOnly(true);
        q2.exec(QLatin1String(listQuery));
        RecordListModel model;
        timer.restart();
        model.load(q2);
        print("query + model load", timer.restart());
    }
    const long rssBefore = residentKiB();
    timer.restart();
    auto *window = new TfrmBenchList(db);
    window->show();
    QCoreApplication::processEvents();
    print("open: create, query, model, best fit, shown", timer.restart());
    std::printf("%-44s %9s\n", "status bar", qPrintable(window->lblRecordCount->text()));
    const long rssAfter = residentKiB();

    timer.restart();
    window->Locate(QStringLiteral("ID_BENCH_PRACOWNIK"), rows - 7);
    print("locate a key near the end", timer.restart());

    timer.restart();
    window->RefreshData();
    print("refresh keeping the position", timer.restart());
    std::printf("%-44s %9d\n", "current key after refresh", window->CurrentKey());

    timer.restart();
    window->Model()->sort(window->Model()->fieldIndex(QStringLiteral("NAZWISKO")), Qt::DescendingOrder);
    print("sort by a text column (Polish collation)", timer.restart());
    window->Model()->sort(window->Model()->fieldIndex(QStringLiteral("DATA_URODZENIA")), Qt::AscendingOrder);
    print("sort by a date column", timer.restart());

    // On long lists the search waits for a pause in typing: the time counts from the filter's start.
    const QMetaObject::Connection filterStart =
        QObject::connect(window->Model(), &QAbstractItemModel::modelAboutToBeReset, [&] { timer.restart(); });
    window->edSearch->setText(QStringLiteral("wójcik 12"));
    while (window->RowCount() == rows)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    print("quick search \"wójcik 12\" (filtering alone)", timer.restart());
    QObject::disconnect(filterStart);
    std::printf("%-44s %9d\n", "rows found", window->RowCount());
    timer.restart();
    window->edSearch->clear();
    print("quick search cleared", timer.restart());

    QScrollBar *bar = window->grid->verticalScrollBar();
    const int pages = 50;
    timer.restart();
    for (int i = 0; i < pages; ++i) {
        bar->setValue(bar->maximum() * i / pages);
        window->grid->viewport()->repaint();
    }
    print("scrolling: one page drawn (average)", double(timer.elapsed()) / pages);

    std::printf("%-44s %9.1f MiB\n", "rows held by the model", window->Model()->memoryUsed() / 1048576.0);
    std::printf("%-44s %9.1f MiB\n", "resident memory grown by opening", (rssAfter - rssBefore) / 1024.0);

    timer.restart();
    delete window;
    print("close (layout stored)", timer.restart());
    return 0;
}
