// The database built from db/: seed rows, keys from generators for every table, foreign keys
// and their delete behaviour as docs/schema.md lists them.

#include "db/databasebuilder.h"
#include "tests/db/schemarows.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

// Table name -> script that creates it ("030_company").
QMap<QString, QString> tableScripts()
{
    QMap<QString, QString> result;
    static const QRegularExpression create(QStringLiteral("CREATE TABLE (\\w+)"));
    for (const QString &name : Db::scriptNames()) {
        if (!name.startsWith(QLatin1String("schema/")))
            continue;
        const QString script = QFileInfo(name).baseName();
        auto it = create.globalMatch(Db::scriptText(name));
        while (it.hasNext())
            result.insert(it.next().captured(1), script);
    }
    return result;
}

} // namespace

class TestSchema : public DatabaseTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void createdWithSeedRows()
    {
        QCOMPARE(scalar(QStringLiteral("SELECT PARAM_VALUE FROM PARAMETERS WHERE PARAM_NAME = 'DATABASE_VERSION'"))
                     .toString(),
                 QStringLiteral("2.5.0.7"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE LOGIN = 'admin'")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM CONSTANTY WHERE ID = 1 AND RYZYKO_WSTEP1 IS NOT NULL "
                                       "AND RYZYKO_WSTEP6RISK IS NOT NULL AND RYZYKO_WSTEP6PNN IS NOT NULL AND "
                                       "RYZYKO_WSTEP6PHA IS NOT NULL"))
                     .toInt(),
                 1);
        // 26 positions of the list of occupational diseases, each offered itself or through its items.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM CHOROBY WHERE NUMER NOT CONTAINING '.'")).toInt(), 26);
        QCOMPARE(
            scalar(
                QStringLiteral(
                    "SELECT COUNT(*) FROM CHOROBY c WHERE c.ID_CHOROBY_U IS NULL AND NOT EXISTS "
                    "(SELECT 1 FROM CHOROBY s WHERE s.ID_CHOROBY_U = c.ID_CHOROBY AND s.ID_CHOROBY <> c.ID_CHOROBY)"))
                .toInt(),
            0);
        // Supplied dictionary rows carry their mark; exposure limits are marked as delivered.
        QCOMPARE(
            scalar(QStringLiteral("SELECT COUNT(*) FROM REJESTR_CZYNN_SZKOD WHERE ID_REJESTR_CZYNN_SZKOD_U IS NULL"))
                .toInt(),
            0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ZAWOD WHERE ID_ZAWOD_U IS NULL")).toInt(), 0);
        // Professions are the classification's six-digit codes, each once, so payroll codes match one row.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ZAWOD WHERE KOD NOT SIMILAR TO '[0-9]{6}'")).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(DISTINCT KOD) FROM ZAWOD")).toInt(),
                 scalar(QStringLiteral("SELECT COUNT(*) FROM ZAWOD")).toInt());
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RYZYKO_BAZA_NDS WHERE DEF_UNLOCK NOT IN ('SYS', 'PYL')"))
                     .toInt(),
                 0);
        for (const char *table :
             {"ZAWOD", "WYKSZTALCENIE", "UBEZP_PODM_PODST", "UBEZP_PRAWO", "UBEZP_STOPIEN", "HELPLINKS",
              "RYZYKO_BAZA_NDS", "ZAGROZENIA_ZAWODOWE", "BADANIA_SPEC", "BHP_RODZAJ", "BHP_SZKOLENIA_TEMATYKA",
              "SZKOLENIA_BADAN_SPEC", "CZYNN_RAKOTW_MUTAGEN", "CZYNN_RAKOTW_MUTAGEN_B"})
            QVERIFY2(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt() > 0, table);
        // Help links name pages: identifiers unique per window.
        QCOMPARE(
            scalar(QStringLiteral("SELECT COUNT(*) FROM HELPLINKS WHERE NOT NAME SIMILAR TO '[A-Za-z][A-Za-z0-9_]*'"))
                .toInt(),
            0);
    }

    void employeeColumnsInTheirOrder()
    {
        // Pickers read the employee list's row by position.
        const QStringList fixed = {"ID_PRACOWNIK", "ID_PODMIOT_GOSPODARCZY", "IMIE",     "IMIE_2",
                                   "NAZWISKO",     "NAZWISKO_RODOWE",        "IMIE_OJCA"};
        QSqlQuery q = sql(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME "
                                         "= 'PRACOWNIK' ORDER BY RDB$FIELD_POSITION"));
        QStringList columns;
        while (q.next())
            columns << q.value(0).toString();
        QCOMPARE(columns.size(), 74);
        QCOMPARE(columns.mid(0, fixed.size()), fixed);
        QCOMPARE(columns.at(9), QStringLiteral("DATA_URODZENIA"));
        QCOMPARE(columns.at(13), QStringLiteral("MIEJSCOWOSC_ZAMELD"));
        QCOMPARE(columns.at(21), QStringLiteral("TELEFON_ZAMELD"));
        QCOMPARE(columns.at(38), QStringLiteral("PESEL"));
        QCOMPARE(columns.at(58), QStringLiteral("ID_STANOWISKO_PRACY"));
        QCOMPARE(columns.at(73), QStringLiteral("ID_WYDZIAL"));
    }

    void nullKeyTakesGeneratorValue_data()
    {
        QTest::addColumn<QString>("table");
        TestDatabase database;
        auto connection = database.connect(QStringLiteral("schema-tables"));
        SchemaRows rows(*connection);
        const QMap<QString, QString> scripts = tableScripts();
        int tables = 0;
        for (const QString &table : rows.tables()) {
            if (!rows.hasGeneratedKey(table))
                continue;
            QTest::addRow("%s/%s", qPrintable(scripts.value(table, QStringLiteral("?"))), qPrintable(table)) << table;
            ++tables;
        }
        QVERIFY(tables > 100);
    }
    void nullKeyTakesGeneratorValue()
    {
        QFETCH(QString, table);
        SchemaRows rows(db());
        const QString key = rows.primaryKey(table);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :N"),
                        {{"N", QStringLiteral("GEN_ID_") + table}})
                     .toInt(),
                 1);
        QVariant first, second;
        try {
            first = rows.insertRow(table);
            second = rows.insertRow(table);
        } catch (const DatabaseError &e) {
            QFAIL(qPrintable(e.message()));
        }
        QVERIFY(first.toInt() > 0);
        QVERIFY(second.toInt() > first.toInt());
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IN (:A, :B)").arg(table, key),
                        {{"A", first}, {"B", second}})
                     .toInt(),
                 2);
        // A key given by the program is kept: it was drawn from the same generator beforehand.
        const int drawn = db().nextKey(table);
        QCOMPARE(rows.insertRow(table, {{key, drawn}}).toInt(), drawn);
    }

    void foreignKeysAsDocumented()
    {
        QFile doc(qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/docs/schema.md"));
        QVERIFY(doc.open(QIODevice::ReadOnly));
        QMap<QString, QString> documented;
        static const QRegularExpression row(
            QStringLiteral("^\\| (\\w+) \\| (\\w+) \\| (\\w+) \\| (cascade|refuse|set null) \\|"));
        for (const QString &line : QString::fromUtf8(doc.readAll()).split(QLatin1Char('\n'))) {
            const auto m = row.match(line);
            if (m.hasMatch())
                documented.insert(m.captured(1) + QLatin1Char('.') + m.captured(2) + QStringLiteral(" -> ")
                                      + m.captured(3),
                                  m.captured(4));
        }
        QSqlQuery q =
            sql(QStringLiteral("SELECT TRIM(rc.RDB$RELATION_NAME), TRIM(s.RDB$FIELD_NAME), TRIM(pk.RDB$RELATION_NAME), "
                               "TRIM(r.RDB$DELETE_RULE) "
                               "FROM RDB$RELATION_CONSTRAINTS rc JOIN RDB$REF_CONSTRAINTS r ON r.RDB$CONSTRAINT_NAME = "
                               "rc.RDB$CONSTRAINT_NAME "
                               "JOIN RDB$RELATION_CONSTRAINTS pk ON pk.RDB$CONSTRAINT_NAME = r.RDB$CONST_NAME_UQ "
                               "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME WHERE "
                               "rc.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"));
        QMap<QString, QString> actual;
        while (q.next()) {
            const QString rule = q.value(3).toString();
            actual.insert(q.value(0).toString() + QLatin1Char('.') + q.value(1).toString() + QStringLiteral(" -> ")
                              + q.value(2).toString(),
                          rule == QLatin1String("CASCADE")        ? QStringLiteral("cascade")
                              : rule == QLatin1String("SET NULL") ? QStringLiteral("set null")
                                                                  : QStringLiteral("refuse"));
        }
        QVERIFY(actual.size() > 100);
        QCOMPARE(documented, actual);
    }

    void parentDelete_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *child, const char *column, const char *parent, const char *expected) {
            QTest::addRow("%s->%s", child, parent) << child << column << parent << expected;
        };
        row("KALENDARZ", "ID_UZYTKOWNIKA", "UZYTKOWNICY", "cascade");
        row("PRACOWNIK", "ID_PODMIOT_GOSPODARCZY", "PODMIOT_GOSPODARCZY", "refuse");
        row("PODMIOT_GOSPODARCZY", "ID_SAD_PRACY", "SAD_PRACY", "refuse");
        row("HISTORIA_ZATRUDNIENIA", "ID_PRACOWNIK", "PRACOWNIK", "cascade");
        row("PRACOWNIK", "ID_ZAWOD_WYKONYWANY", "ZAWOD", "refuse");
        row("BADANIA_PROFILAKTYCZNE", "ID_PRACOWNIK", "PRACOWNIK", "refuse");
        row("BHP_WYDANE_SRODKI", "ID_PRACOWNIK", "PRACOWNIK", "refuse");
        row("BHP_SRODKI_STANOW", "ID_STANOWISKA", "STANOWISKO", "cascade");
        row("REJESTR_CZYNN_CHEMICZ", "ID_STANOWISKA", "STANOWISKO", "refuse");
        row("WYDATEK_E_CHRONOMETRAZ", "ID_WYDATEK_ENERG", "WYDATEK_ENERG", "cascade");
        row("ZAW_RYZYKO_POMIAR", "ID_ZAW_RYZYKO", "ZAW_RYZYKO", "cascade");
        row("ZAW_RYZYKO", "ID_STANOWISKO", "STANOWISKO", "refuse");
        row("BHP_SZKOLENIA_UCZESTN", "ID_BHP_SZKOLENIA", "BHP_SZKOLENIA", "cascade");
        row("BHP_SZKOLENIA_WYKLAD", "ID_BHP_OSOBY", "BHP_OSOBY", "set null");
        row("REJESTR_SZKOLENIA_KWALIF", "ID_PRACOWNIK", "PRACOWNIK", "refuse");
        row("INFORMACJE_CZYNN_STANOW", "ID_INFORMACJE_CZYNN_RAKOTW", "INFORMACJE_CZYNN_RAKOTW", "cascade");
        row("PROMIENIOWANIE_NATUR", "ID_INFORMACJE_CZYNN_PROM", "INFORMACJE_CZYNN_PROM", "cascade");
        row("REJESTR_CZYNN_RAKOTW", "ID_CZYNN_RAKOTW_MUTAGEN", "CZYNN_RAKOTW_MUTAGEN", "refuse");
        row("WYPADKI_PP_PROTOKOL", "ID_WYPADKU_PRZY_PRACY", "WYPADKI_PRZY_PRACY", "cascade");
        row("WYPADKI_PP_KARTA_STAT", "ID_WYPADKI_PP_POSZKOD", "WYPADKI_PP_POSZKOD", "cascade");
        row("WYPADKI_PP_POSZKOD", "ID_PRACOWNIK", "PRACOWNIK", "refuse");
        row("WYPADKI_NP_KARTA", "ID_WYPADKI_NP_POSZKOD", "WYPADKI_NP_POSZK", "cascade");
        row("WYPADKI_CH_ZAWIADOM", "ID_CHOROBY", "CHOROBY", "refuse");
        row("WYPADKI_CH_POSZK", "ID_STANOWISKO_PRACY", "STANOWISKO", "set null");
    }
    void parentDelete()
    {
        QFETCH(QString, child);
        QFETCH(QString, column);
        QFETCH(QString, parent);
        QFETCH(QString, expected);
        SchemaRows rows(db());
        const QString parentKey = rows.primaryKey(parent);
        QVariant parentId, childId;
        try {
            parentId = rows.insertRow(parent);
            childId = rows.insertRow(child, {{column, parentId}});
        } catch (const DatabaseError &e) {
            QFAIL(qPrintable(e.message()));
        }
        const QString childKey = rows.primaryKey(child);
        const bool refused =
            fails(db(), QStringLiteral("DELETE FROM %1 WHERE %2 = :K").arg(parent, parentKey), {{"K", parentId}});
        QCOMPARE(refused, expected == QLatin1String("refuse"));
        const int parents =
            scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :K").arg(parent, parentKey), {{"K", parentId}})
                .toInt();
        QCOMPARE(parents, refused ? 1 : 0);
        const int children =
            scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :K").arg(child, childKey), {{"K", childId}})
                .toInt();
        QCOMPARE(children, expected == QLatin1String("cascade") ? 0 : 1);
        if (expected == QLatin1String("set null"))
            QVERIFY(
                scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :K").arg(column, child, childKey), {{"K", childId}})
                    .isNull());
    }

    void addedDictionaryRowsAreOffered_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("nameColumn");
        QTest::newRow("ZAWOD") << "ZAWOD"
                               << "NAZWA";
        QTest::newRow("REJESTR_CZYNN_SZKOD") << "REJESTR_CZYNN_SZKOD"
                                             << "NAZWA";
    }
    void addedDictionaryRowsAreOffered()
    {
        // The windows write neither the key's mark nor expect to; the lists offer marked rows only.
        QFETCH(QString, table);
        QFETCH(QString, nameColumn);
        const int key = db().nextKey(table);
        sql(QStringLiteral("INSERT INTO %1 (ID_%1, %2) VALUES (:K, 'Dodany przez użytkownika')").arg(table, nameColumn),
            {{"K", key}});
        QCOMPARE(scalar(QStringLiteral("SELECT ID_%1_U FROM %1 WHERE ID_%1 = :K").arg(table), {{"K", key}}).toInt(),
                 key);
    }

    // One employee per PESEL in an entity; other entities, employees without a PESEL and
    // empty PESELs (stored as NULL) do not count.
    void aPeselOncePerEntity()
    {
        auto entity = [&](const QString &name) {
            const int id = db().nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
            sql(QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA, NAZWA_SKROCONA) "
                               "VALUES (:ID, :N, :N)"),
                {{"ID", id}, {"N", name}});
            return id;
        };
        const int alfa = entity(QStringLiteral("Alfa")), beta = entity(QStringLiteral("Beta"));
        auto add = [&](int entityId, const QVariant &pesel) {
            sql(QStringLiteral(
                    "INSERT INTO PRACOWNIK (ID_PODMIOT_GOSPODARCZY, NAZWISKO, PESEL) VALUES (:E, 'Nowak', :P)"),
                {{"E", entityId}, {"P", pesel}});
        };
        add(alfa, QStringLiteral("85031412378"));
        add(beta, QStringLiteral("85031412378"));
        for (int i = 0; i < 2; ++i) {
            add(alfa, QVariant(QMetaType::fromType<QString>()));
            add(alfa, QStringLiteral(""));
            add(alfa, QStringLiteral("   "));
        }
        QVERIFY_THROWS_EXCEPTION(DatabaseError, add(alfa, QStringLiteral("85031412378")));
        const int id = scalar(QStringLiteral("SELECT MIN(ID_PRACOWNIK) FROM PRACOWNIK WHERE PESEL IS NULL")).toInt();
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError,
            sql(QStringLiteral("UPDATE PRACOWNIK SET PESEL = '85031412378' WHERE ID_PRACOWNIK = :K"), {{"K", id}}));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK WHERE PESEL IS NULL")).toInt(), 6);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK")).toInt(), 8);
    }

    void everyTableNameFitsItsGenerator()
    {
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                                       "AND CHAR_LENGTH(TRIM(RDB$RELATION_NAME)) > 24"))
                     .toInt(),
                 0);
    }
};

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
