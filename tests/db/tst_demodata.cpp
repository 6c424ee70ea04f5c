// The demonstration data set: the counts asked for, the same data twice, valid identifiers.

#include "db/demodata.h"
#include "tests/support/testsupport.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

Db::DemoOptions options(int employees)
{
    Db::DemoOptions o;
    o.employees = employees;
    o.today = QDate(2024, 6, 10);
    return o;
}

// A digest of the tables' rows in key order.
QByteArray digest(const Connection &connection)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char *table :
         {"PODMIOT_GOSPODARCZY", "STANOWISKO", "PRACOWNIK", "BADANIA_PROFILAKTYCZNE", "BHP_SZKOLENIA_UCZESTN",
          "REJESTR_SZCZEPIEN", "KALENDARZ", "ZAW_RYZYKO_ANALIZA", "WYPADKI_PP_POSZKOD"}) {
        QSqlQuery q = execSql(connection, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                hash.addData(q.value(i).toString().toUtf8() + '|');
    }
    return hash.result();
}

bool weightedSumIsValid(const QString &digits, std::initializer_list<int> weights, int modulus, bool complement)
{
    int sum = 0, i = 0;
    for (int w : weights)
        sum += w * digits.at(i++).digitValue();
    const int check = complement ? (10 - sum % 10) % 10 : sum % modulus % 10;
    return digits.at(i).digitValue() == check;
}

} // namespace

class TestDemoData : public DatabaseTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void countsAsAsked_data()
    {
        QTest::addColumn<int>("employees");
        QTest::newRow("none") << 0;
        QTest::newRow("fewer than entities") << 3;
        QTest::newRow("some") << 57;
    }
    void countsAsAsked()
    {
        QFETCH(int, employees);
        const Db::DemoCounts counts = Db::fillDemoData(db(), options(employees));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK")).toInt(), employees);
        QCOMPARE(counts.value(QStringLiteral("PRACOWNIK")), employees);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM BADANIA_PROFILAKTYCZNE")).toInt(), employees);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PODMIOT_GOSPODARCZY")).toInt(), 4);
        // What the generator reports is what is stored.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(it.key())).toInt(), it.value());
        // Employees are spread over the entities, each with a position of its own entity.
        QCOMPARE(
            scalar(QStringLiteral(
                       "SELECT COUNT(*) FROM PRACOWNIK p JOIN STANOWISKO s ON s.ID_STANOWISKO = p.ID_STANOWISKO_PRACY "
                       "WHERE s.ID_PODMIOT_GOSPODARCZY <> p.ID_PODMIOT_GOSPODARCZY"))
                .toInt(),
            0);
        // Every employee performs the occupation of the position, found in the classification.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK WHERE ID_ZAWOD_WYKONYWANY IS NULL")).toInt(), 0);
        // The generators stay ahead of the keys used.
        QCOMPARE(
            scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK WHERE ID_PRACOWNIK > GEN_ID(GEN_ID_PRACOWNIK, 0)"))
                .toInt(),
            0);
    }

    void deadlinesAroundToday()
    {
        Db::fillDemoData(db(), options(200));
        const QDate today(2024, 6, 10);
        const int due =
            scalar(QStringLiteral(
                       "SELECT COUNT(*) FROM BADANIA_PROFILAKTYCZNE WHERE DATA_KOLEJNEGO_BADANIA BETWEEN :A AND :B"),
                   {{"A", today}, {"B", today.addDays(60)}})
                .toInt();
        const int overdue =
            scalar(QStringLiteral("SELECT COUNT(*) FROM BADANIA_PROFILAKTYCZNE WHERE DATA_KOLEJNEGO_BADANIA < :A"),
                   {{"A", today}})
                .toInt();
        QVERIFY(due > 0);
        QVERIFY(overdue > 0);
        QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK WHERE DATA_ROZWIAZANIA IS NOT NULL")).toInt()
                > 0);
    }

    void sameDataTwice()
    {
        Db::fillDemoData(db(), options(80));
        TestDatabase second;
        auto connection = second.connect(QStringLiteral("demo-second"));
        Db::fillDemoData(*connection, options(80));
        QCOMPARE(digest(*connection), digest(db()));
    }

    void identifiersAreValid()
    {
        Db::fillDemoData(db(), options(120));
        QSqlQuery q =
            sql(QStringLiteral("SELECT PESEL, NIP FROM PRACOWNIK UNION ALL SELECT NULL, NIP FROM PODMIOT_GOSPODARCZY"));
        int checked = 0;
        while (q.next()) {
            const QString pesel = q.value(0).toString(), nip = q.value(1).toString();
            if (!pesel.isEmpty()) {
                QCOMPARE(pesel.size(), 11);
                QVERIFY2(weightedSumIsValid(pesel, {1, 3, 7, 9, 1, 3, 7, 9, 1, 3}, 10, true), qPrintable(pesel));
                ++checked;
            }
            if (!nip.isEmpty()) {
                QCOMPARE(nip.size(), 10);
                QVERIFY2(weightedSumIsValid(nip, {6, 5, 7, 2, 3, 4, 5, 6, 7}, 11, false), qPrintable(nip));
            }
        }
        QCOMPARE(checked, 120);
        q = sql(QStringLiteral("SELECT REGON FROM PODMIOT_GOSPODARCZY"));
        while (q.next())
            QVERIFY(weightedSumIsValid(q.value(0).toString(), {8, 9, 2, 3, 4, 5, 6, 7}, 11, false));
        // A person born in 2003 has the month raised by 20; women have an even sex digit.
        const QString pesel = Db::makePesel(QDate(2003, 2, 1), true, 7);
        QVERIFY(pesel.startsWith(QLatin1String("032201007")));
        QVERIFY(pesel.at(9).digitValue() % 2 == 0);
    }
};

QTEST_MAIN(TestDemoData)
#include "tst_demodata.moc"
