// The entity's printouts: the entity card and the list of its departments and positions, run
// by the print library's command-line tool on a real database, and listed for the entity list.

#include "companytest.h"
#include "drukrun.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {
const QString CardTemplate = QStringLiteral("Podmiot gospodarczy - karta.fr3");
const QString StructureTemplate = QStringLiteral("Podmiot gospodarczy - wydziały i stanowiska.fr3");
} // namespace

class TestEntityPrints : public DatabaseTestCase
{
    Q_OBJECT

    QString run(const QStringList &args, int *exitCode) { return runDrukRun(db(), database(), args, exitCode); }
    QString print(const QString &templateName, int key) { return printedText(db(), database(), templateName, key); }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
    }

    // The card prints the entity's identification, its document and its authorities.
    void entityCard()
    {
        const int id = insertEntity(db(), QStringLiteral("Kalmet"), QStringLiteral("Zakłady Mechaniczne Kalmet"));
        const int court = db().nextKey(QStringLiteral("SAD_PRACY"));
        sql(QStringLiteral("INSERT INTO SAD_PRACY (ID_SAD_PRACY, ULICA, NUMER, KOD_POCZTOWY, MIEJSCOWOSC) "
                           "VALUES (:ID, 'Armii Krajowej', '48', '00-365', 'Warszawa')"),
            {{"ID", court}});
        sql(QStringLiteral(
                "UPDATE PODMIOT_GOSPODARCZY SET NIP = '5251000000', RODZAJ_DOKUMENTU = 2, NUMER_DOKUMENTU = 'PA123', "
                "FORMA_ORGANIZACYJNA = 1, FORMA_WLASNOSCI = '214', ID_SAD_PRACY = :SAD, STATUS_PRACY_CHRONIONEJ = -1, "
                "DATA_OTRZ_STAT_PRACY_CHR = '2020-03-01' WHERE ID_PODMIOT_GOSPODARCZY = :ID"),
            {{"SAD", court}, {"ID", id}});
        const QString text = print(CardTemplate, id);
        for (const QString &expected : {QStringLiteral("Zakłady Mechaniczne Kalmet"), QStringLiteral("5251000000"),
                                        QStringLiteral("Paszport PA123"), QStringLiteral("Podmiot jednozakładowy"),
                                        QStringLiteral("Armii Krajowej 48, 00-365 Warszawa"),
                                        QStringLiteral("tak, status od 01.03.2020"), QStringLiteral("nie wskazano")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        QVERIFY(print(CardTemplate, id + 100).contains(QStringLiteral("Nie znaleziono zakładu")));
    }

    // The structure list prints the departments and positions of its entity only, with the
    // totals of the employment counts; an entity without them says so.
    void departmentsAndPositions()
    {
        const int id = insertEntity(db(), QStringLiteral("Huta"));
        const int other = insertEntity(db(), QStringLiteral("Inna"));
        const int empty = insertEntity(db(), QStringLiteral("Pusta"));
        insertNamed(db(), QStringLiteral("WYDZIAL"), id, QStringLiteral("Walcownia"));
        insertNamed(db(), QStringLiteral("WYDZIAL"), other, QStringLiteral("Obcy wydział"));
        const int first = insertNamed(db(), QStringLiteral("STANOWISKO"), id, QStringLiteral("Walcownik"));
        const int second = insertNamed(db(), QStringLiteral("STANOWISKO"), id, QStringLiteral("Suwnicowy"));
        sql(QStringLiteral("UPDATE STANOWISKO SET ZATRUDN_OGOLEM = 12, ZATRUDN_KOBIET = 2 WHERE ID_STANOWISKO = :ID"),
            {{"ID", first}});
        sql(QStringLiteral("UPDATE STANOWISKO SET ZATRUDN_OGOLEM = 5 WHERE ID_STANOWISKO = :ID"), {{"ID", second}});

        const QString text = print(StructureTemplate, id);
        for (const QString &expected :
             {QStringLiteral("Walcownia"), QStringLiteral("Liczba wydziałów: 1"), QStringLiteral("Walcownik"),
              QStringLiteral("Suwnicowy"), QStringLiteral("Razem (2 stanowisk)")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Razem \\(2 stanowisk\\)\\s+17\\s+2"))));
        QVERIFY(!text.contains(QStringLiteral("Obcy wydział")));

        const QString none = print(StructureTemplate, empty);
        QVERIFY(none.contains(QStringLiteral("Zakład nie ma wpisanych wydziałów.")));
        QVERIFY(none.contains(QStringLiteral("Zakład nie ma wpisanych stanowisk pracy.")));
    }

    // Both templates are offered in the entity list's print menu.
    void listedForTheEntityList()
    {
        int code = 0;
        const QString listed = run({QStringLiteral("--list"), QStringLiteral("frmPodmiotGospodarczy")}, &code);
        QCOMPARE(code, 0);
        QVERIFY2(listed.contains(CardTemplate) && listed.contains(StructureTemplate), qPrintable(listed));
    }
};

QTEST_MAIN(TestEntityPrints)
#include "tst_entityprints.moc"
