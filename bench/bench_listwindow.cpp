// Speed of a list window over 100,000 employee-like rows: opening with the row count in the
// status bar, refreshing while keeping the position, finding a key, sorting, the quick search,
// scrolling, and the memory the rows take. Prints the figures; it never fails a build.
//
//     build/bin/bench_listwindow [rows] [template.fdb]
//
// The rows go into a table of the benchmark's own in a copy of the test template database
// (built with -DOCHRONIX_TESTS=ON) or, when there is none, of a database made by
// ochronix-initdb. Settings go to a temporary folder.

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

#include <cstdio>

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

class TfrmBenchList : public TfrmBaseGridWindow
{
public:
    explicit TfrmBenchList(Connection &db)
        : TfrmBaseGridWindow(db, 1, TModeType::mtNormal)
    {
        setObjectName(QStringLiteral("frmBenchList"));
        setWindowTitle(QStringLiteral("Pracownicy"));
        SetListQuery(QStringLiteral("select * from BENCH_PRACOWNIK order by NAZWISKO, IMIE"));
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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

    {
        timer.restart();
        QSqlQuery q(db.database());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select * from BENCH_PRACOWNIK order by NAZWISKO, IMIE"));
        q.next();
        print("query: first row (server sort)", timer.restart());
        int n = 1;
        while (q.next())
            ++n;
        print("query: fetching the rows", timer.restart());
        QSqlQuery q2(db.database());
        q2.setForwardOnly(true);
        q2.exec(QStringLiteral("select * from BENCH_PRACOWNIK order by NAZWISKO, IMIE"));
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

    timer.restart();
    window->edSearch->setText(QStringLiteral("wójcik 12"));
    timer.restart(); // the search waits for a pause in typing on long lists
    while (window->RowCount() == rows)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    print("quick search \"wójcik 12\" (after the pause)", timer.restart());
    std::printf("%-44s %9d\n", "rows found", window->RowCount());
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
