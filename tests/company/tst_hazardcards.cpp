#include "company/hazardcards/frmstanowiskokarty.h"
#include "company/hazardcards/frmstanowiskorejestr.h"
#include "framework/choosers.h"
#include "framework/columnbands.h"
#include "risk/dictionaries/frmczynnikiszkodliwe.h"
#include "framework/fields.h"
#include "framework/picker.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"
#include "tests/support/modalguard.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QDate>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestHazardCards : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_position = 0;

    int addFactor(const QString &name, const QString &kind)
    {
        const int id = db().nextKey(QStringLiteral("REJESTR_CZYNN_SZKOD"));
        sql(QStringLiteral(
                "INSERT INTO REJESTR_CZYNN_SZKOD (ID_REJESTR_CZYNN_SZKOD, NAZWA, RODZAJ) VALUES (:ID, :N, :R)"),
            {{"ID", id}, {"N", name}, {"R", kind}});
        return id;
    }

    static std::unique_ptr<TfrmStanowiskoKarta> card(const QString &kind, Connection &db, int position)
    {
        if (kind == QLatin1String("P"))
            return std::make_unique<TfrmStanowiskoKartaPylow>(db, 1, position);
        if (kind == QLatin1String("C"))
            return std::make_unique<TfrmStanowiskoKartaCzynnChem>(db, 1, position);
        return std::make_unique<TfrmStanowiskoKartaCzynnFiz>(db, 1, position);
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        m_entity = insertEntity(db(), QStringLiteral("Zakład A"));
        m_position = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Szlifierz"));
        // The program's risk module offers its catalogue of factors for choosing.
        Choosers::clear();
        Choosers::addList(
            QStringLiteral("frmCzynnikiSzkodliwe"),
            [](Connection &connection, int userID, int, TModeType mode, QWidget *parent) -> TfrmBaseGridWindow * {
                return new TfrmCzynnikiSzkodliwe(connection, userID, mode, parent);
            });
    }

    void aCardWithoutTheCatalogueSaysSo()
    {
        Choosers::clear();
        TfrmStanowiskoKartaPylowEdit w(db(), 1);
        w.SetTableName(QStringLiteral("REJESTR_CZYNN_PYLOW"));
        w.show();
        QVERIFY(!w.Czynnik->Choose());
        QVERIFY(msgs().lastText().contains(QStringLiteral("nie jest dostępny")));
    }

    // ------------------------------------------------------------------ measurement cards

    void cardRoundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("editClass");
        QTest::addColumn<QString>("chooseCaption");
        QTest::addColumn<int>("results");
        QTest::newRow("pyły") << "P"
                              << "REJESTR_CZYNN_PYLOW"
                              << "TfrmStanowiskoKartaPylowEdit"
                              << "Wybierz związek" << 1;
        QTest::newRow("chemiczne") << "C"
                                   << "REJESTR_CZYNN_CHEMICZ"
                                   << "TfrmStanowiskoKartaCzynnChemEdit"
                                   << "Wybierz czynnik" << 2;
        QTest::newRow("fizyczne") << "F"
                                  << "REJESTR_CZYNN_FIZYCZ"
                                  << "TfrmStanowiskoKartaCzynnFizEdit"
                                  << "Wybierz czynnik szkodliwy" << 1;
    }

    void cardRoundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(QString, editClass);
        QFETCH(QString, chooseCaption);
        QFETCH(int, results);
        const int factor = addFactor(QStringLiteral("Czynnik testowy ") + kind, kind);
        addFactor(QStringLiteral("Czynnik innego rodzaju"), kind == QLatin1String("P") ? "C" : "P");
        std::unique_ptr<TfrmStanowiskoKarta> list = card(kind, db(), m_position);
        list->show();
        QCOMPARE(list->RowCount(), 0);

        whenModal<TfrmStanowiskoKartaEdit>([&](TfrmStanowiskoKartaEdit *w) {
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), QStringLiteral("Ochronix::") + editClass);
            QCOMPARE(w->Czynnik->ChooseButton()->text(), chooseCaption);
            QCOMPARE(w->edWyniki.size(), results);
            // The catalogue offers only the factors of the card's kind.
            std::unique_ptr<TfrmBaseGridWindow> chooser(w->Czynnik->Spec().chooser(*w));
            chooser->OpenList();
            const QStringList offered = shownValues(*chooser, QStringLiteral("NAZWA"));
            QVERIFY(offered.contains(QStringLiteral("Czynnik testowy ") + kind));
            QVERIFY(!offered.contains(QStringLiteral("Czynnik innego rodzaju")));
            const QStringList kinds = shownValues(*chooser, QStringLiteral("RODZAJ"));
            QCOMPARE(QSet<QString>(kinds.begin(), kinds.end()), QSet<QString>{kind});
            chooser.reset();

            w->Czynnik->SetValue(factor);
            QCOMPARE(w->Czynnik->Shown(0)->text(), QStringLiteral("Czynnik testowy ") + kind);
            // A mistyped date is refused, not stored as empty.
            w->dtDataPomiaru->setText(QStringLiteral("31.02.2026"));
            w->btnOK->click();
            QVERIFY(w->isVisible());
            QVERIFY(!msgs().shown.isEmpty());
            w->dtDataPomiaru->setText(QStringLiteral("05.03.2026"));
            w->edWykonal->setText(QStringLiteral("Laboratorium"));
            w->edMetodaPomiaru->setText(QStringLiteral("PN-Z-04008-7"));
            for (int i = 0; i < w->edWyniki.size(); ++i)
                w->edWyniki[i]->setText(QStringLiteral("0,%1 NDS").arg(i + 3));
            w->memInterpretacja->setPlainText(QStringLiteral("Poniżej wartości dopuszczalnych"));
            w->btnOK->click();
            QVERIFY(!w->isVisible());
        });
        list->actAdd->trigger();
        QCOMPARE(list->RowCount(), 1);
        QCOMPARE(list->CurrentValue(QStringLiteral("NAZWA")).toString(), QStringLiteral("Czynnik testowy ") + kind);
        QSqlQuery row = sql(QStringLiteral("SELECT * FROM %1").arg(table));
        QVERIFY(row.next());
        QCOMPARE(row.value("ID_STANOWISKA").toInt(), m_position);
        QCOMPARE(row.value("ID_REJESTR_CZYNN_SZKOD").toInt(), factor);
        QCOMPARE(row.value("DATA_POMIARU").toDate(), QDate(2026, 3, 5));
        QCOMPARE(row.value("WYNIK").toString(), QStringLiteral("0,3 NDS"));
        if (results == 2)
            QCOMPARE(row.value("WYNIK1").toString(), QStringLiteral("0,4 NDS"));

        // "Wyczyść" unlinks the factor: NULL stored, an empty name listed.
        whenModal<TfrmStanowiskoKartaEdit>([&](TfrmStanowiskoKartaEdit *w) {
            QCOMPARE(w->Czynnik->Shown(0)->text(), QStringLiteral("Czynnik testowy ") + kind);
            QCOMPARE(w->edWykonal->text(), QStringLiteral("Laboratorium"));
            w->Czynnik->ClearButton()->click();
            w->btnOK->click();
        });
        list->actEdit->trigger();
        QVERIFY(scalar(QStringLiteral("SELECT ID_REJESTR_CZYNN_SZKOD FROM %1").arg(table)).isNull());
        QCOMPARE(list->RowCount(), 1);
        QCOMPARE(list->CurrentValue(QStringLiteral("NAZWA")).toString(), QString());
    }

    // ------------------------------------------------------------------ register

    void registerHeaderIsCreatedThenChanged()
    {
        {
            TfrmStanowiskoRejestr window(db(), 1, m_position);
            window.show();
            QVERIFY(window.edNrKarty->text().isEmpty());
            QVERIFY(window.dtDataZalozenia->isBlank());
            window.edNrKarty->setText(QStringLiteral("K/1"));
            window.dtDataZalozenia->setText(QStringLiteral("02.01.2026"));
            QVERIFY(window.SaveHeader());
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM REJESTR_CZYNNIKOW")).toInt(), 1);
            // A mistyped date is refused; what is stored stays.
            window.dtDataZalozenia->setText(QStringLiteral("32.01.2026"));
            window.actZapisz->trigger();
            QVERIFY(msgs().lastText().contains(QStringLiteral("Data założenia rejestru")));
            QCOMPARE(scalar(QStringLiteral("SELECT DATA_ZALOZENIA FROM REJESTR_CZYNNIKOW")).toDate(),
                     QDate(2026, 1, 2));
        }
        TfrmStanowiskoRejestr window(db(), 1, m_position);
        // Read before the window shows: nothing typed is replaced later.
        QCOMPARE(window.edNrKarty->text(), QStringLiteral("K/1"));
        QCOMPARE(window.dtDataZalozenia->date(), QDate(2026, 1, 2));
        window.show();
        window.edNrKarty->setText(QStringLiteral("K/2"));
        window.dtDataZalozenia->clear();
        window.actZapisz->trigger();
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM REJESTR_CZYNNIKOW")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT NR_KARTY FROM REJESTR_CZYNNIKOW")).toString(), QStringLiteral("K/2"));
        QVERIFY(scalar(QStringLiteral("SELECT DATA_ZALOZENIA FROM REJESTR_CZYNNIKOW")).isNull());
    }

    void registerRowsUnderTheirBands()
    {
        TfrmStanowiskoRejestr window(db(), 1, m_position);
        window.show();
        whenModal<TfrmStanowiskoRejestrEdit>([](TfrmStanowiskoRejestrEdit *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Rejestr - edycja"));
            w->findChild<QLineEdit *>(QStringLiteral("edRok"))->setText(QStringLiteral("2025"));
            w->findChild<QLineEdit *>(QStringLiteral("edOgolem"))->setText(QStringLiteral("12"));
            w->findChild<QLineEdit *>(QStringLiteral("edKobiet"))->setText(QStringLiteral("4"));
            w->findChild<QLineEdit *>(QStringLiteral("edPrzekraczajacych"))->setText(QStringLiteral("2"));
            w->btnOK->click();
        });
        window.actAdd->trigger();
        QCOMPARE(window.RowCount(), 1);
        QCOMPARE(window.CurrentValue(QStringLiteral("ILOSC_KOBIETY")).toInt(), 4);
        QCOMPARE(scalar(QStringLiteral("SELECT ID_STANOWISKA FROM REJESTR_CZYNNIKOW_WYNIK")).toInt(), m_position);

        TColumnBands *bands = window.ColumnBands();
        QVERIFY(bands && bands->isVisible());
        QCOMPARE(bands->Bands().size(), 3);
        QCOMPARE(bands->Bands()[1].caption, QStringLiteral("Zatrudnienie ogółem"));
        // Each band lies over its columns, the employment band over four of them.
        const QRect year = bands->BandRect(0);
        const QRect employment = bands->BandRect(1);
        const QRect exceeding = bands->BandRect(2);
        QVERIFY(!year.isEmpty() && !employment.isEmpty() && !exceeding.isEmpty());
        QCOMPARE(employment.left(), year.right() + 1);
        QCOMPARE(exceeding.left(), employment.right() + 1);
        QHeaderView *header = window.grid->horizontalHeader();
        const int women = window.Model()->fieldIndex(QStringLiteral("ILOSC_KOBIETY"));
        header->resizeSection(women, header->sectionSize(women) + 40);
        QCOMPARE(bands->BandRect(1).width(), employment.width() + 40);
    }
    // ------------------------------------------------------------------ printout

    void hazardCardPrintsTheRegisterAndTheCards()
    {
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        const int dust = addFactor(QStringLiteral("Pył drewna twardego"), QStringLiteral("P"));
        const int noise = addFactor(QStringLiteral("Hałas testowy"), QStringLiteral("F"));
        sql(QStringLiteral("INSERT INTO REJESTR_CZYNNIKOW (ID_STANOWISKA, NR_KARTY, DATA_ZALOZENIA) "
                           "VALUES (:P, 'K/7', DATE '2024-05-06')"),
            {{"P", m_position}});
        sql(QStringLiteral("INSERT INTO REJESTR_CZYNNIKOW_WYNIK (ID_REJESTR_CZYNNIKOW_WYNIK, ID_STANOWISKA, ROK, "
                           "ILOSC_OGOLEM, ILOSC_KOBIETY, ILOSC_MLODOCIANYCH, ILOSC_NA_NOCNEJ_ZMIANIE, "
                           "ILOSC_PRZEKRACZAJACYCH) VALUES (:ID, :P, 2025, 14, 5, 1, 3, 2)"),
            {{"ID", db().nextKey(QStringLiteral("REJESTR_CZYNNIKOW_WYNIK"))}, {"P", m_position}});
        sql(QStringLiteral("INSERT INTO REJESTR_CZYNN_PYLOW (ID_REJESTR_CZYNN_PYLOW, ID_STANOWISKA, "
                           "ID_REJESTR_CZYNN_SZKOD, DATA_POMIARU, WYNIK) VALUES (:ID, :P, :F, DATE '2025-03-04', "
                           "'0,6 NDS')"),
            {{"ID", db().nextKey(QStringLiteral("REJESTR_CZYNN_PYLOW"))}, {"P", m_position}, {"F", dust}});
        sql(QStringLiteral("INSERT INTO REJESTR_CZYNN_FIZYCZ (ID_REJESTR_CZYNN_FIZYCZ, ID_STANOWISKA, "
                           "ID_REJESTR_CZYNN_SZKOD, DATA_POMIARU, WYNIK) VALUES (:ID, :P, :F, DATE '2025-03-05', "
                           "'87 dB')"),
            {{"ID", db().nextKey(QStringLiteral("REJESTR_CZYNN_FIZYCZ"))}, {"P", m_position}, {"F", noise}});
        const int document = db().nextKey(QStringLiteral("STANOWISKO_DOKUMENT"));
        sql(QStringLiteral("INSERT INTO STANOWISKO_DOKUMENT (ID_STANOWISKO_DOKUMENT, ID_STANOWISKO) VALUES (:ID, :P)"),
            {{"ID", document}, {"P", m_position}});

        const QString text =
            printedText(db(), database(), QStringLiteral("Stanowisko - karta czynników szkodliwych.fr3"), document);
        for (const QString &expected :
             {QStringLiteral("REJESTR WYNIKÓW BADAŃ I POMIARÓW CZYNNIKÓW SZKODLIWYCH"), QStringLiteral("Szlifierz"),
              QStringLiteral("K/7"), QStringLiteral("06.05.2024"), QStringLiteral("Pył drewna twardego"),
              QStringLiteral("04.03.2025"), QStringLiteral("0,6 NDS"), QStringLiteral("Hałas testowy"),
              QStringLiteral("87 dB")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n") + text));
        // The yearly row in its columns: year, total, women, juveniles, at night, exceeding.
        static const QRegularExpression yearRow(QStringLiteral("2025\\s+14\\s+5\\s+1\\s+3\\s+2"));
        QVERIFY2(text.contains(yearRow), qPrintable(text));
    }
};

QTEST_MAIN(TestHazardCards)
#include "tst_hazardcards.moc"
