// The compact rows of the list windows: every value of a list larger than the storage blocks
// comes back as the query gave it, in each way a column is kept (every row's text, a repeating
// column's entries and codes, one that stops repeating, one with more than 256 entries, a text
// longer than a block, NULLs, dates, decimals, big integers), and sorting, the quick search and
// finding a value work on each of them.

#include "framework/recordlistmodel.h"
#include "tests/support/testsupport.h"

#include <QCollator>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {
constexpr int rows = 20000;
const char *const listQuery = "select * from T_LISTA order by ID_T_LISTA";
} // namespace

class TestRecordListModel : public DatabaseTestCase
{
    Q_OBJECT

    void fill()
    {
        sql(QStringLiteral("CREATE TABLE T_LISTA (ID_T_LISTA INTEGER NOT NULL PRIMARY KEY, UNIKAT VARCHAR(60), "
                           "POWTARZANY VARCHAR(20), "
                           "ZMIENNY VARCHAR(30), SZEROKI VARCHAR(10), DATA DATE, KWOTA NUMERIC(10,2), DUZA BIGINT, "
                           "DLUGI BLOB SUB_TYPE TEXT)"));
        // UNIKAT: a different text in every row, some empty or NULL; POWTARZANY: three towns;
        // ZMIENNY: one text for 3,000 rows, then a different one in each; SZEROKI: 700 texts.
        sql(QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                "INSERT INTO T_LISTA VALUES (:I, "
                "CASE WHEN MOD(:I, 97) = 0 THEN NULL WHEN MOD(:I, 89) = 0 THEN '' ELSE 'Zażółć gęślą ' || :I END, "
                "CASE WHEN MOD(:I, 50) = 0 THEN NULL ELSE DECODE(MOD(:I, 3), 0, 'Łódź', 1, 'Kraków', 'gdańsk') END, "
                "CASE WHEN :I <= 3000 THEN 'stały' ELSE 'x' || :I END, 'k' || MOD(:I, 700), "
                "CASE WHEN MOD(:I, 7) = 0 THEN NULL ELSE DATE '2000-01-01' + MOD(:I * 37, 9000) END, "
                ":I / 7.00, :I * CAST(10000000000 AS BIGINT), NULL); I = I + 1; END END")
                .arg(rows));
        sql(QStringLiteral("UPDATE T_LISTA SET DLUGI = :T WHERE ID_T_LISTA = 5"),
            {{"T", blobFromText(QString(100000, QChar(0x105)))}}); // 200,000 bytes of "ą"
        sql(QStringLiteral("UPDATE T_LISTA SET DLUGI = :T WHERE ID_T_LISTA = 6"), {{"T", blobFromText("krótki")}});
    }

    /// The query's rows as the driver gives them (text BLOBs as text).
    QList<QVariantList> fetched()
    {
        QList<QVariantList> all;
        QSqlQuery q = sql(QLatin1String(listQuery));
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < columns; ++c)
                row << (q.value(c).typeId() == QMetaType::QByteArray && !q.value(c).isNull()
                            ? QVariant(blobText(q.value(c)))
                            : q.value(c));
            all << row;
        }
        return all;
    }

    void load(RecordListModel &model)
    {
        QSqlQuery q = sql(QLatin1String(listQuery));
        model.load(q);
    }

private Q_SLOTS:
    void holdsEveryValueAsFetched()
    {
        fill();
        const QList<QVariantList> expected = fetched();
        RecordListModel model;
        load(model);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.totalRows(), rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < model.columnCount(); ++c) {
                const QVariant want = expected[r][c];
                const QVariant got = model.value(r, c);
                if (want.isNull() != got.isNull() || (!want.isNull() && want != got))
                    QFAIL(qPrintable(QStringLiteral("row %1, %2: %3 instead of %4")
                                         .arg(r)
                                         .arg(model.fieldName(c), got.toString().left(40), want.toString().left(40))));
            }
        QCOMPARE(model.text(4, model.fieldIndex("DLUGI")).size(), 100000);
        QCOMPARE(model.text(5, model.fieldIndex("DLUGI")), QStringLiteral("krótki"));
        QCOMPARE(model.text(6, model.fieldIndex("DLUGI")), QString());
        QCOMPARE(model.text(0, model.fieldIndex("KWOTA")), QStringLiteral("0,14"));

        // Loading again replaces the rows.
        sql(QStringLiteral("DELETE FROM T_LISTA WHERE ID_T_LISTA > 10"));
        load(model);
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.value(9, model.fieldIndex("UNIKAT")).toString(), QStringLiteral("Zażółć gęślą 10"));
    }

    void sortsSearchesAndFinds_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("row"); // a row whose value is found
        QTest::newRow("every row's text") << "UNIKAT"
                                          << "ŻÓŁĆ GĘŚLĄ 123" << 12344;
        QTest::newRow("repeating") << "POWTARZANY"
                                   << "łÓDŹ" << 17;
        QTest::newRow("repeating, then not") << "ZMIENNY"
                                             << "X1999" << 19990;
        QTest::newRow("more than 256 texts") << "SZEROKI"
                                             << "K69" << 15690;
        QTest::newRow("dates") << "DATA"
                               << ".2015" << 301;
    }

    void sortsSearchesAndFinds()
    {
        QFETCH(QString, field);
        QFETCH(QString, search);
        QFETCH(int, row);
        fill();
        const QList<QVariantList> expected = fetched();
        RecordListModel model;
        load(model);
        const int c = model.fieldIndex(field);
        QVERIFY(c >= 0);

        // Sorted: NULLs first, then texts in Polish order regardless of case (dates as dates).
        QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            model.sort(c, order);
            QCOMPARE(model.rowCount(), rows);
            for (int r = 1; r < rows; ++r) {
                const QVariant a = model.value(order == Qt::AscendingOrder ? r - 1 : r, c);
                const QVariant b = model.value(order == Qt::AscendingOrder ? r : r - 1, c);
                const bool inOrder = a.isNull()
                    || (!b.isNull()
                        && (a.typeId() == QMetaType::QDate ? a.toDate() <= b.toDate()
                                                           : collator.compare(a.toString(), b.toString()) <= 0));
                if (!inOrder)
                    QFAIL(qPrintable(QStringLiteral("%1 before %2").arg(a.toString(), b.toString())));
            }
        }

        // The quick search in this column: the rows whose shown text contains the text.
        model.sort(-1);
        int matching = 0;
        for (int r = 0; r < rows; ++r)
            if (!expected[r][c].isNull() && model.text(r, c).contains(search, Qt::CaseInsensitive))
                ++matching;
        model.setFilterColumns({c});
        model.setFilterText(search);
        QVERIFY(matching > 0);
        QCOMPARE(model.rowCount(), matching);
        for (int r = 0; r < model.rowCount(); ++r)
            QVERIFY(model.text(r, c).contains(search, Qt::CaseInsensitive));
        model.setFilterText(QString());
        QCOMPARE(model.rowCount(), rows);

        // Finding a value: the first row that holds it.
        const QVariant wanted = expected[row][c];
        int first = 0;
        while (expected[first][c] != wanted)
            ++first;
        QCOMPARE(model.find(c, wanted), first);
        QCOMPARE(model.find(c, QStringLiteral("nie ma takiego")), -1);
    }

    void searchesWhatFormattersShow()
    {
        fill();
        RecordListModel model;
        // A repeating column and one of every row's text, each shown through a formatter.
        model.setFormatter(QStringLiteral("POWTARZANY"), [](const QVariant &v) {
            if (!v.isValid())
                return QStringLiteral("brak miasta");
            return v.toString() == QStringLiteral("gdańsk") ? QStringLiteral("Żuławy")
                                                            : QStringLiteral("miasto ") + v.toString();
        });
        model.setFormatter(QStringLiteral("UNIKAT"),
                           [](const QVariant &v) { return QStringLiteral("osoba: ") + v.toString(); });
        load(model);
        const int town = model.fieldIndex(QStringLiteral("POWTARZANY"));
        const int unique = model.fieldIndex(QStringLiteral("UNIKAT"));
        QCOMPARE(model.text(1, town), QStringLiteral("Żuławy"));
        for (const auto &[column, search, expected] :
             {std::tuple{town, QStringLiteral("MIASTO KRA"), 6534}, std::tuple{town, QStringLiteral("brak"), 400},
              std::tuple{unique, QStringLiteral("OSOBA: zażółć gęślą 1999"), 11}}) {
            model.setFilterColumns({column});
            model.setFilterText(search);
            QCOMPARE(model.rowCount(), expected);
        }
        // Sorting follows the values as fetched: "gdańsk" (shown "Żuławy") before "Kraków".
        model.setFilterText(QString());
        model.sort(town);
        QCOMPARE(model.value(400, town).toString(), QStringLiteral("gdańsk"));
    }

    void holdsRowsAWindowComputed()
    {
        // A window's own rows (the accident statistics): the kinds come from the fields' types.
        QSqlRecord fields;
        fields.append(QSqlField(QStringLiteral("ROK"), QMetaType(QMetaType::Int)));
        fields.append(QSqlField(QStringLiteral("DNI"), QMetaType(QMetaType::LongLong)));
        fields.append(QSqlField(QStringLiteral("WSKAZNIK"), QMetaType(QMetaType::QString)));
        RecordListModel model;
        model.load(fields, {{2020, 1, QStringLiteral("1,00")}});
        model.sort(0, Qt::DescendingOrder);
        model.load(fields,
                   {{2024, 40, QStringLiteral("750,00")}, {2025, 7, QVariant()}, {2023, 0, QStringLiteral("inf.")}});
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.text(0, 0), QStringLiteral("2025")); // the sort order is kept
        QVERIFY(model.value(0, 2).isNull());
        QCOMPARE(model.value(1, 1).toLongLong(), 40);
        QCOMPARE(model.text(2, 2), QStringLiteral("inf."));
        model.setFilterText(QStringLiteral("INF"));
        QCOMPARE(model.rowCount(), 1);
        model.load(fields, {});
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(TestRecordListModel)
#include "tst_recordlistmodel.moc"
