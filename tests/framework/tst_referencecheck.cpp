// Rows that keep a row from being deleted: refusing foreign keys, rows reached through
// cascading children, links that are set to NULL, and a row referring through two columns.

#include "framework/referencecheck.h"
#include "framework/registernames.h"
#include "tests/support/testsupport.h"

#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestReferenceCheck : public DatabaseTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        // T_PARENT <- T_PART (cascade) <- T_USE (refuse); T_PARENT <- T_COPY (set null);
        // T_PARENT <- T_PAIR (refuse, through two columns).
        sql(QStringLiteral("CREATE TABLE T_PARENT (ID_T_PARENT INTEGER NOT NULL PRIMARY KEY)"));
        sql(QStringLiteral("CREATE TABLE T_PART (ID_T_PART INTEGER NOT NULL PRIMARY KEY, ID_T_PARENT INTEGER NOT NULL "
                           "REFERENCES T_PARENT ON DELETE CASCADE)"));
        sql(QStringLiteral(
            "CREATE TABLE T_USE (ID_T_USE INTEGER NOT NULL PRIMARY KEY, ID_T_PART INTEGER REFERENCES T_PART)"));
        sql(QStringLiteral("CREATE TABLE T_COPY (ID_T_COPY INTEGER NOT NULL PRIMARY KEY, ID_T_PARENT INTEGER "
                           "REFERENCES T_PARENT ON DELETE SET NULL)"));
        sql(QStringLiteral(
            "CREATE TABLE T_PAIR (ID_T_PAIR INTEGER NOT NULL PRIMARY KEY, ID_A INTEGER REFERENCES T_PARENT, "
            "ID_B INTEGER REFERENCES T_PARENT)"));
        sql(QStringLiteral("INSERT INTO T_PARENT VALUES (1)"));
        sql(QStringLiteral("INSERT INTO T_PARENT VALUES (2)"));
        sql(QStringLiteral("INSERT INTO T_PART VALUES (10, 1)"));
        sql(QStringLiteral("INSERT INTO T_PART VALUES (20, 2)"));
        sql(QStringLiteral("INSERT INTO T_COPY VALUES (1, 1)"));
    }

    void freeRowCanGo()
    {
        QVERIFY(referringRows(db(), QStringLiteral("T_PARENT"), QStringLiteral("ID_T_PARENT"), 1).isEmpty());
    }

    void rowsOfCascadingChildrenRefuse()
    {
        sql(QStringLiteral("INSERT INTO T_USE VALUES (1, 10)"));
        sql(QStringLiteral("INSERT INTO T_USE VALUES (2, 10)"));
        sql(QStringLiteral("INSERT INTO T_USE VALUES (3, 20)")); // uses the other parent's part
        const QList<ReferringRows> rows =
            referringRows(db(), QStringLiteral("T_PARENT"), QStringLiteral("ID_T_PARENT"), 1);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().table, QStringLiteral("T_USE"));
        QCOMPARE(rows.first().rows, 2);
        QCOMPARE(deleteRefusalMessage(rows),
                 QStringLiteral("Nie można usunąć wybranej pozycji, ponieważ nadal odwołują się do niej: T_USE (2).\r\n"
                                "Najpierw usuń te dane albo powiąż je z inną pozycją."));
    }

    void rowReferringTwiceCountsOnce()
    {
        sql(QStringLiteral("INSERT INTO T_PAIR VALUES (1, 1, 1)"));
        sql(QStringLiteral("INSERT INTO T_PAIR VALUES (2, 2, 1)"));
        sql(QStringLiteral("INSERT INTO T_PAIR VALUES (3, 2, 2)"));
        const QList<ReferringRows> rows =
            referringRows(db(), QStringLiteral("T_PARENT"), QStringLiteral("ID_T_PARENT"), 1);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().rows, 2);
    }

    void tablesAreNamedInPolish()
    {
        QCOMPARE(tableDescription(QStringLiteral("PRACOWNIK")), QStringLiteral("pracownicy"));
        QCOMPARE(tableDescription(QStringLiteral("T_UNKNOWN")), QStringLiteral("T_UNKNOWN"));
    }

    // A register is called by the one name its window, its deadlines and its messages share.
    void registersKeepTheirOneName_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("caption");
        QTest::newRow("electric shock") << "REJESTR_OCHRON_PRZECIW"
                                        << "Rejestr pomiarów ochrony przeciwporażeniowej";
        QTest::newRow("lightning") << "REJESTR_INSTAL_ODGROM"
                                   << "Rejestr pomiarów instalacji odgromowej";
        QTest::newRow("qualification") << "REJESTR_SZKOLENIA_KWALIF"
                                       << "Rejestr szkoleń kwalifikacyjnych";
    }
    void registersKeepTheirOneName()
    {
        QFETCH(QString, table);
        QFETCH(QString, caption);
        QCOMPARE(RegisterNames::caption(table), caption);
        QString inSentence = caption;
        inSentence[0] = inSentence[0].toLower();
        QCOMPARE(tableDescription(table), inSentence);
    }
};

QTEST_MAIN(TestReferenceCheck)
#include "tst_referencecheck.moc"
