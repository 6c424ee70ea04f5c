// ochronix-initdb stopped at any moment (killed) leaves under the database's name either the
// database that was there before or nothing, never a half-built one.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString tool()
{
    return qEnvironmentVariable("OCHRONIX_BIN_DIR") + QStringLiteral("/ochronix-initdb");
}

QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

QStringList arguments(const QString &path, bool force)
{
    QStringList args{path,
                     QStringLiteral("--admin-password"),
                     QStringLiteral("haslo-testowe"),
                     QStringLiteral("--demo"),
                     QStringLiteral("--employees"),
                     QStringLiteral("3000")};
    if (force)
        args << QStringLiteral("--force");
    return args;
}

} // namespace

class TestInitDb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aKilledBuildLeavesTheOldDatabaseOrNone_data()
    {
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("moment"); // ms after the start
        for (int moment : {100, 400, 900, 1600, 2500, 4000, 6000}) {
            QTest::addRow("new, killed after %d ms", moment) << false << moment;
            QTest::addRow("--force, killed after %d ms", moment) << true << moment;
        }
    }
    void aKilledBuildLeavesTheOldDatabaseOrNone()
    {
        QFETCH(bool, force);
        QFETCH(int, moment);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ochronix.fdb"));
        QByteArray old;
        if (force) {
            QVERIFY(QFile::copy(qEnvironmentVariable("OCHRONIX_TEST_TEMPLATE"), path));
            old = fileDigest(path);
        }
        QProcess build;
        build.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        build.start(tool(), arguments(path, force));
        QVERIFY(build.waitForStarted());
        const bool finished = build.waitForFinished(moment);
        if (!finished) {
            build.kill(); // SIGKILL: no clean-up of its own
            QVERIFY(build.waitForFinished());
        }
        if (finished) {
            // Done before the moment: the new database is complete.
            QCOMPARE(build.exitCode(), 0);
            QVERIFY(fileDigest(path) != old);
        } else if (force) {
            QCOMPARE(fileDigest(path), old);
        } else {
            QVERIFY2(!QFile::exists(path), "a half-built database under the final name");
        }
    }

    void aCompleteBuildReplacesTheOldDatabase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ochronix.fdb"));
        QVERIFY(QFile::copy(qEnvironmentVariable("OCHRONIX_TEST_TEMPLATE"), path));
        const QByteArray old = fileDigest(path);
        QProcess build;
        build.start(tool(), {path, QStringLiteral("--admin-password"), QStringLiteral("x")});
        QVERIFY(build.waitForFinished(120000));
        QCOMPARE(build.exitCode(), 1); // no --force: the old database stays
        QCOMPARE(fileDigest(path), old);
        build.start(tool(), {path, QStringLiteral("--admin-password"), QStringLiteral("x"), QStringLiteral("--force")});
        QVERIFY(build.waitForFinished(120000));
        QCOMPARE(build.exitCode(), 0);
        QVERIFY(fileDigest(path) != old);
        // Nothing of the build is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ochronix.fdb")});
    }
};

QTEST_MAIN(TestInitDb)
#include "tst_initdb.moc"
