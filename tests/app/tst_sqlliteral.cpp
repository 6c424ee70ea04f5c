// Values written into statement texts as SQL literals: the literal of each kind of value, that
// the database reads it back as the same value, and where placeholders are (and are not)
// replaced.

#include "core/sqlliteral.h"
#include "tests/support/testsupport.h"

#include <QTest>

using namespace Ochronix;

class TestSqlLiteral : public Test::DatabaseTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void literals_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("cast"); // the type the database reads it as, for the round trip

        QTest::newRow("null") << QVariant() << "NULL"
                              << "";
        QTest::newRow("null text") << QVariant(QMetaType::fromType<QString>()) << "NULL"
                                   << "";
        QTest::newRow("integer") << QVariant(42) << "42"
                                 << "INTEGER";
        QTest::newRow("negative") << QVariant(-7) << "-7"
                                  << "INTEGER";
        QTest::newRow("big") << QVariant(qlonglong(9000000000LL)) << "9000000000"
                             << "BIGINT";
        QTest::newRow("decimal") << QVariant(12.5) << "12.5"
                                 << "DOUBLE PRECISION";
        QTest::newRow("flag") << QVariant(true) << "1"
                              << "INTEGER";
        QTest::newRow("text") << QVariant(QStringLiteral("Kowalski")) << "'Kowalski'"
                              << "VARCHAR(40)";
        QTest::newRow("quote") << QVariant(QStringLiteral("O'Neil")) << "'O''Neil'"
                               << "VARCHAR(40)";
        QTest::newRow("Polish letters") << QVariant(QStringLiteral("Żółć gęślą")) << "'Żółć gęślą'"
                                        << "VARCHAR(40)";
        QTest::newRow("placeholder-like text") << QVariant(QStringLiteral(":DNI -- x")) << "':DNI -- x'"
                                               << "VARCHAR(40)";
        QTest::newRow("empty text") << QVariant(QString(QLatin1String(""))) << "''"
                                    << "VARCHAR(40)";
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << "DATE '2024-02-29'"
                              << "DATE";
        QTest::newRow("invalid date") << QVariant(QDate()) << "NULL"
                                      << "";
        QTest::newRow("time") << QVariant(QTime(8, 5)) << "TIME '08:05:00'"
                              << "TIME";
        QTest::newRow("time with ms") << QVariant(QTime(23, 59, 58, 120)) << "TIME '23:59:58.120'"
                                      << "TIME";
        QTest::newRow("timestamp") << QVariant(QDateTime(QDate(2023, 12, 31), QTime(17, 30)))
                                   << "TIMESTAMP '2023-12-31 17:30:00'"
                                   << "TIMESTAMP";
        QTest::newRow("bytes") << QVariant(QByteArray("\x01\xAB", 2)) << "X'01AB'"
                               << "";
    }

    void literals()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, literal);
        QFETCH(QString, cast);
        QCOMPARE(sqlLiteral(value), literal);
        if (cast.isEmpty()) {
            if (literal == QLatin1String("NULL"))
                QVERIFY(scalar(QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(literal)).isNull());
            return;
        }
        // The database reads the literal as the value itself.
        const QVariant back = scalar(QStringLiteral("SELECT CAST(%1 AS %2) FROM RDB$DATABASE").arg(literal, cast));
        if (value.typeId() == QMetaType::Bool)
            QCOMPARE(back.toInt(), 1);
        else if (value.typeId() == QMetaType::Double)
            QCOMPARE(back.toDouble(), value.toDouble());
        else if (value.typeId() == QMetaType::QString)
            QCOMPARE(back.toString(), value.toString());
        else
            QCOMPARE(back, value);
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");

        QTest::newRow("each occurrence") << "SELECT 1 FROM T WHERE A =:ID AND B <= :DNI AND C - :DNI > 0"
                                         << "SELECT 1 FROM T WHERE A =3 AND B <= 7 AND C - 7 > 0";
        QTest::newRow("letter case") << "WHERE X = :today"
                                     << "WHERE X = DATE '2024-05-06'";
        QTest::newRow("literal untouched") << "WHERE N = ':ID' AND M = :ID"
                                           << "WHERE N = ':ID' AND M = 3";
        QTest::newRow("quoted name untouched") << "SELECT \":DNI\" FROM T WHERE A = :NAZWA"
                                               << "SELECT \":DNI\" FROM T WHERE A = 'O''Neil'";
        QTest::newRow("comments untouched") << "SELECT 1 -- :ID\nFROM T /* :DNI */ WHERE A = :ID"
                                            << "SELECT 1 -- :ID\nFROM T /* :DNI */ WHERE A = 3";
        QTest::newRow("null value") << "WHERE A IS NOT DISTINCT FROM :PUSTY"
                                    << "WHERE A IS NOT DISTINCT FROM NULL";
    }

    void placeholders()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        const NamedParams params{{QStringLiteral("ID"), 3},
                                 {QStringLiteral("DNI"), 7},
                                 {QStringLiteral("TODAY"), QDate(2024, 5, 6)},
                                 {QStringLiteral("NAZWA"), QStringLiteral("O'Neil")},
                                 {QStringLiteral("PUSTY"), QVariant()}};
        QCOMPARE(inlineParameters(sql, params), expected);
    }

    void missingValueIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(DatabaseError, inlineParameters(QStringLiteral("WHERE A = :NIEZNANY"), {}));
    }

    void inlinedStatementReadsWhatTheBoundOneReads()
    {
        sql(QStringLiteral(
            "INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA) VALUES (900, 'Zakład ''A''')"));
        const QString text =
            QStringLiteral("SELECT NAZWA_SKROCONA FROM PODMIOT_GOSPODARCZY WHERE ID_PODMIOT_GOSPODARCZY = :ID "
                           "AND NAZWA_SKROCONA = :NAZWA");
        const NamedParams params{{QStringLiteral("ID"), 900}, {QStringLiteral("NAZWA"), QStringLiteral("Zakład 'A'")}};
        QCOMPARE(execSqlNamed(db(), text, params).next(), true);
        QCOMPARE(scalar(inlineParameters(text, params)).toString(), QStringLiteral("Zakład 'A'"));
    }
};

QTEST_MAIN(TestSqlLiteral)
#include "tst_sqlliteral.moc"
