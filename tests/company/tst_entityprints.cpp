// The entity's printouts: the entity card and the list of its departments and positions, run
// by the print library's command-line tool on a real database, and listed for the entity list.

#include "companytest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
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

    QString tool() const { return qEnvironmentVariable("OCHRONIX_BIN_DIR") + QStringLiteral("/druk-run"); }

    // Runs the tool; the text it printed, or the export file's text.
    QString run(const QStringList &args, int *exitCode)
    {
        if (!TestDatabase::serverMode())
            db().close(); // an embedded database is opened by one process at a time
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OCHRONIX_DB_PASSWORD"), database().password());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(tool(), args);
        p.waitForFinished(60000);
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    }

    QString print(const QString &templateName, int key)
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("wydruk.txt"));
        int code = 0;
        const QString messages =
            run({QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"), database().userName(),
                 QStringLiteral("--template"),
                 qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports/") + templateName,
                 QStringLiteral("--key"), QString::number(key), QStringLiteral("--export"), QStringLiteral("txt"),
                 QStringLiteral("--out"), out},
                &code);
        if (code != 0)
            return QStringLiteral("druk-run failed: ") + messages;
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("no output");
        return QString::fromUtf8(file.readAll());
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        if (!QFile::exists(tool()))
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
