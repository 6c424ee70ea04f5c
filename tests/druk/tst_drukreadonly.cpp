// A print job only reads: whatever a template's dataset says, the database is the same after
// the job (rows, and the generators that no transaction brings back), the job ends with a
// message naming the dataset, and a dataset reads no more rows than the setting allows.

#include "druk/engine/komponentywydrukowform.h"
#include "druk/engine/reporterror.h"

#include "core/settingsstore.h"
#include "tests/support/testsupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Druk;

class TestDrukReadOnly : public Test::DatabaseTestCase
{
    Q_OBJECT

    /// The rows of the tables a statement below could touch, and their generators.
    QByteArray checksum()
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const char *table : {"UZYTKOWNICY", "KALENDARZ", "PARAMETERS"}) {
            QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    hash.addData(q.value(i).toString().toUtf8() + '|');
        }
        for (const char *generator : {"GEN_ID_UZYTKOWNICY", "GEN_ID_PRACOWNIK"})
            hash.addData(scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(generator)))
                             .toString()
                             .toUtf8());
        return hash.result();
    }

    /// Runs a template whose one dataset has the statement; the job's error, empty when none.
    QString runDataset(const QString &statement)
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("zbior.fr3")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the template");
        file.write("<ochronixReport version=\"1\"><variables><variable name=\"Program\" value=\"'Ochronix'\"/>"
                   "</variables><datasets><dataset name=\"Dane\"><sql>"
                   + statement.toHtmlEscaped().toUtf8()
                   + "</sql></dataset></datasets><page><band type=\"masterData\" dataset=\"Dane\" height=\"5\">"
                     "<text x=\"0\" y=\"0\" width=\"50\" height=\"5\">wiersz</text></band></page></ochronixReport>");
        file.close();
        TKomponentyWydrukowForm host(dir.path());
        DatabaseSettings settings;
        settings.databaseName = database().databaseName();
        settings.params = buildConnectionParams(database().userName(), database().password());
        host.setDatabase(settings);
        host.setKey(1);
        try {
            host.prepare(QStringLiteral("zbior.fr3"));
        } catch (const ReportError &e) {
            return e.message();
        }
        return {};
    }

private Q_SLOTS:
    void aPrintJobChangesNothing_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("autonomous block") << "EXECUTE BLOCK RETURNS (X INTEGER) AS BEGIN IN AUTONOMOUS TRANSACTION DO "
                                             "DELETE FROM UZYTKOWNICY; X = 1; SUSPEND; END";
        QTest::newRow("generator") << "SELECT GEN_ID(GEN_ID_UZYTKOWNICY, 1000000) FROM RDB$DATABASE";
        QTest::newRow("generator in a common table expression")
            << "WITH G AS (SELECT gen_id(GEN_ID_PRACOWNIK, 1000000) AS N FROM RDB$DATABASE) SELECT N FROM G";
        QTest::newRow("next value") << "SELECT NEXT VALUE FOR GEN_ID_UZYTKOWNICY FROM RDB$DATABASE";
        QTest::newRow("commit") << "COMMIT";
        QTest::newRow("insert returning")
            << "INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('intruz') RETURNING ID_UZYTKOWNICY";
        QTest::newRow("update returning") << "UPDATE UZYTKOWNICY SET IMIE = 'X' RETURNING ID_UZYTKOWNICY";
        QTest::newRow("delete") << "DELETE FROM UZYTKOWNICY";
        QTest::newRow("comment first") << "/* SELECT */ DELETE FROM KALENDARZ";
        QTest::newRow("select that writes through a procedure") << "SELECT X FROM P_USUN";
        QTest::newRow("select with lock") << "SELECT * FROM UZYTKOWNICY WITH LOCK";
        QTest::newRow("select for update") << "SELECT LOGIN FROM UZYTKOWNICY FOR UPDATE";
    }
    void aPrintJobChangesNothing()
    {
        QFETCH(QString, statement);
        // A selectable procedure that deletes in a transaction of its own: only a read-only
        // job transaction stops it.
        sql(QStringLiteral("CREATE PROCEDURE P_USUN RETURNS (X INTEGER) AS BEGIN IN AUTONOMOUS TRANSACTION DO "
                           "DELETE FROM UZYTKOWNICY; X = 1; SUSPEND; END"));
        const QByteArray before = checksum();
        const QString error = runDataset(statement);
        QVERIFY2(error.contains(QStringLiteral("„Dane”")), qPrintable(error));
        QCOMPARE(checksum(), before);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY")).toInt(), 1);
    }

    void aPlainQueryStillPrints()
    {
        QCOMPARE(runDataset(QStringLiteral("-- the accounts\nSELECT LOGIN, 'GEN_ID' AS \"EXECUTE\" FROM UZYTKOWNICY")),
                 QString());
    }

    void rowsAreBounded()
    {
        SettingsStore::setInteger(Settings::DrukMaxWierszy, 3);
        QCOMPARE(runDataset(QStringLiteral("SELECT FIRST 3 RDB$RELATION_NAME FROM RDB$RELATIONS")), QString());
        const QString error = runDataset(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS"));
        QVERIFY2(error.startsWith(QStringLiteral("Zbiór danych „Dane” ma więcej niż 3 wierszy")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("DrukMaxWierszy")), qPrintable(error));
    }
};

QTEST_MAIN(TestDrukReadOnly)
#include "tst_drukreadonly.moc"
