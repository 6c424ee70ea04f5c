// Measured factors as hazards: the synchronisation of ZAW_RYZYKO_POMIAR with ZAW_RYZYKO_ANALIZA.
#include "db/demodata.h"
#include "risk/methods/measurementsync.h"
#include "risk/methods/riskscales.h"
#include "tests/support/testsupport.h"

#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Risk;
using namespace Ochronix::Test;

class TestMeasurementSync : public DatabaseTestCase
{
    Q_OBJECT

    int m_nextKey = 100;

    int assessment()
    {
        if (!scalar("SELECT COUNT(*) FROM PODMIOT_GOSPODARCZY WHERE ID_PODMIOT_GOSPODARCZY = 1").toInt())
            sql("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA) VALUES (1, 'Zakład')");
        const int key = ++m_nextKey;
        sql("INSERT INTO ZAW_RYZYKO (ID_ZAW_RYZYKO, ID_PODMIOT_GOSPODARCZY, METODA) VALUES (:ID, 1, 1)", {{"ID", key}});
        return key;
    }

    int factor(int assessment, const QString &name, const QString &type, const QString &multiple, const QString &result)
    {
        const int key = ++m_nextKey;
        sql("INSERT INTO ZAW_RYZYKO_POMIAR (ID_ZAW_RYZYKO_POMIAR, ID_ZAW_RYZYKO, RODZAJ_CZYNNIKA, TYP_CZYNNIKA, "
            "CZAS_EKSPOZYCJI, WYNIK_BADANIA) VALUES (:ID, :R, :N, :T, :K, :W)",
            {{"ID", key}, {"R", assessment}, {"N", name}, {"T", type}, {"K", multiple}, {"W", result}});
        return key;
    }

    struct Analysis
    {
        int key;
        QVariant link;
        QString name;
        QString text;
        QVariant level;
        QString protection;
        QVariant reduced;
    };

    QList<Analysis> analyses(int assessment)
    {
        QList<Analysis> rows;
        QSqlQuery q = sql("SELECT ID_ZAW_RYZYKO_ANALIZA, ID_ZAW_RYZYKO_POMIAR, CZYNNIK, POMIAR, RYZYKO, "
                          "SRODKI_OCHRONY, RYZYKO_REDUKCJA FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO = :R "
                          "ORDER BY ID_ZAW_RYZYKO_ANALIZA",
                          {{"R", assessment}});
        while (q.next())
            rows.append({q.value(0).toInt(), q.value(1), q.value(2).toString(), blobText(q.value(3)), q.value(4),
                         blobText(q.value(5)), q.value(6)});
        return rows;
    }

private Q_SLOTS:
    // Two factors of one name each get their own analysis, linked by key; a second run finds
    // them again and adds nothing.
    void factorsOfOneNameKeepTheirOwnAnalyses()
    {
        const int r = assessment();
        const int first = factor(r, "Toluen", FactorType::Chemical, "0,2", "20");
        const int second = factor(r, "Toluen", FactorType::Chemical, "1,5", "150");

        SyncReport report = synchroniseMeasurements(db(), r);
        QCOMPARE(report.inserted, 2);
        QList<Analysis> rows = analyses(r);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].link.toInt(), first);
        QCOMPARE(rows[0].level.toInt(), 1);
        QCOMPARE(rows[0].text, QStringLiteral(" Ps = 20 mg/m3,\n NDS = 100,00 mg/m3,\n Ps < 0,5 NDS"));
        QCOMPARE(rows[1].link.toInt(), second);
        QCOMPARE(rows[1].level.toInt(), 3);
        QCOMPARE(rows[1].name, QStringLiteral("Toluen"));

        report = synchroniseMeasurements(db(), r);
        QCOMPARE(report.inserted, 0);
        QCOMPARE(report.updated, 2);
        rows = analyses(r);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].level.toInt(), 1);
        QCOMPARE(rows[1].level.toInt(), 3);
    }

    // A re-run refreshes name, text and level and keeps what the user entered.
    void rerunKeepsTheUsersEntries()
    {
        const int r = assessment();
        const int key = factor(r, "Hałas w hali", FactorType::Noise, "1", "80");
        synchroniseMeasurements(db(), r);
        const int analysis = analyses(r).value(0).key;
        sql("UPDATE ZAW_RYZYKO_ANALIZA SET SRODKI_OCHRONY = :S, RYZYKO_REDUKCJA = 1 WHERE ID_ZAW_RYZYKO_ANALIZA = :A",
            {{"S", blobFromText("Ochronniki słuchu")}, {"A", analysis}});
        sql("UPDATE ZAW_RYZYKO_POMIAR SET RODZAJ_CZYNNIKA = 'Hałas', WYNIK_BADANIA = '86' "
            "WHERE ID_ZAW_RYZYKO_POMIAR = :K",
            {{"K", key}});

        synchroniseMeasurements(db(), r);
        const QList<Analysis> rows = analyses(r);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].key, analysis);
        QCOMPARE(rows[0].name, QStringLiteral("Hałas"));
        QCOMPARE(rows[0].level.toInt(), 3);
        QCOMPARE(rows[0].text, QStringLiteral(" Lex(8h) = 86 dB,\n NDN = 85 dB,\n Lex(8h) > 85 dB (NDN)"));
        QCOMPARE(rows[0].protection, QStringLiteral("Ochronniki słuchu"));
        QCOMPARE(rows[0].reduced.toInt(), 1);
    }

    // A factor whose numbers give no limit does not stop the others: its analysis says so and has
    // no level, and the report names it.
    void badNumbersGiveNoLevel()
    {
        const int r = assessment();
        factor(r, "Aceton", FactorType::Chemical, "0,5", "300");
        factor(r, "Benzen", FactorType::Chemical, "abc", "1");
        factor(r, "Hałas", FactorType::Noise, "0", "90");
        factor(r, "Oświetlenie", FactorType::Other, "0", "2");
        factor(r, "Mikroklimat", FactorType::Other, "0", "0");

        QCOMPARE(factorsInError(measuredFactors(db(), r)), (QStringList{"Benzen", "Hałas"}));
        const SyncReport report = synchroniseMeasurements(db(), r);
        QCOMPARE(report.inserted, 5);
        QCOMPARE(report.inError, (QStringList{"Benzen", "Hałas"}));
        const QList<Analysis> rows = analyses(r);
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0].level.toInt(), 2);
        for (int i : {1, 2}) {
            QVERIFY(rows[i].level.isNull());
            QCOMPARE(rows[i].text, badInputText());
        }
        QCOMPARE(rows[3].level.toInt(), 2); // "Inne": the chosen level, no text
        QCOMPARE(rows[3].text, QString());
        QVERIFY(rows[4].level.isNull()); // "Inne" without a chosen level: none, and no error
    }

    // Everything or nothing: a refused write leaves the analyses as they were.
    void failedWriteLeavesEverythingAsItWas()
    {
        const int r = assessment();
        factor(r, "Aceton", FactorType::Chemical, "0,5", "300");
        synchroniseMeasurements(db(), r);
        sql("UPDATE ZAW_RYZYKO_POMIAR SET WYNIK_BADANIA = '700', CZAS_EKSPOZYCJI = '1,2' WHERE ID_ZAW_RYZYKO = :R",
            {{"R", r}});
        factor(r, "Etanol", FactorType::Chemical, "0,1", "190");
        factor(r, "Nie do zapisania", FactorType::Chemical, "0,1", "1");
        sql("CREATE EXCEPTION E_TEST_SYNC 'odmowa zapisu'");
        sql("CREATE TRIGGER T_TEST_SYNC FOR ZAW_RYZYKO_ANALIZA BEFORE INSERT AS BEGIN "
            "IF (NEW.CZYNNIK = 'Nie do zapisania') THEN EXCEPTION E_TEST_SYNC; END");

        QVERIFY_THROWS_EXCEPTION(DatabaseError, synchroniseMeasurements(db(), r));
        const QList<Analysis> rows = analyses(r);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].level.toInt(), 2); // not the 3 the failed run would have written
        QCOMPARE(db().inTransaction(), false);
    }

    // A copied assessment's analyses came without links: they are found by name, each once,
    // and linked to the copy's factors; a hazard estimated on scales stays as it was.
    void copiedAnalysesAreLinkedByName()
    {
        const int source = assessment();
        const int sourceFactor = factor(source, "Toluen", FactorType::Chemical, "0,2", "20");
        const int copy = assessment();
        const int a = factor(copy, "Toluen", FactorType::Chemical, "0,2", "20");
        const int b = factor(copy, "Toluen", FactorType::Chemical, "2", "200");
        sql("INSERT INTO ZAW_RYZYKO_ANALIZA (ID_ZAW_RYZYKO_ANALIZA, ID_ZAW_RYZYKO, CZYNNIK, SKUTKI, RYZYKO) "
            "VALUES (1, :R, 'Toluen', 2, 4)",
            {{"R", copy}}); // a hazard of the same name, linked to nothing
        sql("INSERT INTO ZAW_RYZYKO_ANALIZA (ID_ZAW_RYZYKO_ANALIZA, ID_ZAW_RYZYKO, ID_ZAW_RYZYKO_POMIAR, CZYNNIK, "
            "RYZYKO_REDUKCJA) VALUES (2, :R, :P, 'Toluen', 1)",
            {{"R", copy}, {"P", sourceFactor}}); // still linked to the source's factor
        sql("INSERT INTO ZAW_RYZYKO_ANALIZA (ID_ZAW_RYZYKO_ANALIZA, ID_ZAW_RYZYKO, CZYNNIK, RYZYKO) "
            "VALUES (3, :R, 'Upadek', 1)",
            {{"R", copy}});

        const SyncReport report = synchroniseMeasurements(db(), copy, AnalysisMatch::ByName);
        QCOMPARE(report.updated, 2);
        QCOMPARE(report.inserted, 0);
        const QList<Analysis> rows = analyses(copy);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].link.toInt(), a);
        QCOMPARE(rows[0].level.toInt(), 1);
        QCOMPARE(rows[1].link.toInt(), b);
        QCOMPARE(rows[1].level.toInt(), 3);
        QCOMPARE(rows[1].reduced.toInt(), 1);
        QVERIFY(rows[2].link.isNull());
        QCOMPARE(rows[2].level.toInt(), 1);
        QCOMPARE(rows[2].name, QStringLiteral("Upadek"));
        QVERIFY(analyses(source).isEmpty());

        // From now on the links hold: a plain run finds the same rows.
        QCOMPARE(synchroniseMeasurements(db(), copy).updated, 2);
        QCOMPARE(analyses(copy).size(), 3);
    }

    // An analysis whose factor was deleted is left as it is; a dust pair is written in its order.
    void deletedFactorsAndDustPairs()
    {
        const int r = assessment();
        const int gone = factor(r, "Ołów", FactorType::Chemical, "0,5", "0,025");
        synchroniseMeasurements(db(), r);
        sql("DELETE FROM ZAW_RYZYKO_POMIAR WHERE ID_ZAW_RYZYKO_POMIAR = :K", {{"K", gone}});
        const QString stamp = QStringLiteral("20240105101112123");
        factor(r, "Pył drewna", FactorType::TotalDust + stamp, "0,5", "1");
        factor(r, "Pył drewna", FactorType::RespirableDust + stamp, "1", "0,2");

        const SyncReport report = synchroniseMeasurements(db(), r);
        QCOMPARE(report.inserted, 2);
        QCOMPARE(report.updated, 0);
        const QList<Analysis> rows = analyses(r);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].link.toInt(), gone);
        QCOMPARE(rows[0].level.toInt(), 2);
        QVERIFY(rows[1].text.endsWith(" 0,5 NDS < Ps < NDS"));
        QVERIFY(rows[2].text.contains("włókien w cm3"));
        QCOMPARE(rows[2].level.toInt(), 3);
    }
    // The demonstration assessments: each hazard's risk is what its method gives for its items,
    // and the measured factors become hazards with their levels.
    void demonstrationDataAgreesWithTheMethods()
    {
        Db::DemoOptions options;
        options.employees = 20;
        Db::fillDemoData(db(), options);
        QSqlQuery q = sql("SELECT r.METODA, a.SKUTKI, a.EKSPOZYCJA, a.PRAWDOPODOBIENSTWO, a.RYZYKO "
                          "FROM ZAW_RYZYKO_ANALIZA a JOIN ZAW_RYZYKO r ON r.ID_ZAW_RYZYKO = a.ID_ZAW_RYZYKO");
        int hazards = 0;
        while (q.next()) {
            const Method method = methodOf(q.value(0).toInt());
            QList<int> chosen{q.value(1).toInt()};
            if (method == Method::RiskScore)
                chosen << q.value(2).toInt();
            chosen << q.value(3).toInt();
            QCOMPARE(scalesOf(method).estimate(chosen).risk, q.value(4).toInt());
            ++hazards;
        }
        QVERIFY(hazards > 0);

        const int r = scalar("SELECT MIN(ID_ZAW_RYZYKO) FROM ZAW_RYZYKO WHERE METODA = 1").toInt();
        const SyncReport report = synchroniseMeasurements(db(), r);
        QCOMPARE(report.inserted, 6); // four factors and a dust pair
        QVERIFY(report.inError.isEmpty());
        QSqlQuery levels = sql("SELECT a.RYZYKO FROM ZAW_RYZYKO_ANALIZA a WHERE a.ID_ZAW_RYZYKO = :R "
                               "AND a.ID_ZAW_RYZYKO_POMIAR IS NOT NULL ORDER BY a.ID_ZAW_RYZYKO_POMIAR",
                               {{"R", r}});
        QList<int> found;
        while (levels.next())
            found << levels.value(0).toInt();
        QCOMPARE(found, (QList<int>{3, 1, 2, 1, 1, 1})); // the noise of 87 dB is over the limit
    }
};

QTEST_MAIN(TestMeasurementSync)
#include "tst_measurementsync.moc"
