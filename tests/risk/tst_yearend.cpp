// The year-end summaries: the data of the accident-insurance declaration (IWA) and the exposure
// to harmful factors, on a fixture entity whose figures are worked out by hand below; their
// windows (the employees behind a figure) and their printouts through druk-run and the export.
#include "risk/methods/measuredlevel.h"
#include "risk/yearend/frmdanedeklaracjiiwa.h"
#include "risk/yearend/frmnarazenieczynniki.h"
#include "risk/yearend/yearendfigures.h"
#include "tests/company/drukrun.h"
#include "tests/support/testsupport.h"

#include "core/sqlliteral.h"
#include "db/demodata.h"
#include "framework/printlibrary.h"

#include <QFile>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Risk;
using namespace Ochronix::Test;

namespace {

QStringList surnames(const YearEndPersons &persons)
{
    QStringList names;
    for (const YearEndPerson &p : persons)
        names << p.surname;
    names.sort();
    return names;
}

} // namespace

class TestYearEnd : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;

    // Every helper below takes its key from here before inserting, so the id it returns is the key
    // of the row it just wrote.
    int key(const QString &table) { return db().nextKey(table); }

    int entity(const QString &name)
    {
        // The NIP is fixed, and iwaWindowAndPrintout looks for this same number in the printout;
        // the name is bound twice, as both the short and the full name.
        const int id = key(QStringLiteral("PODMIOT_GOSPODARCZY"));
        sql("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA, NAZWA, NIP) "
            "VALUES (:ID, :N, :N2, '5251000000')",
            {{"ID", id}, {"N", name}, {"N2", name}});
        return id;
    }
    int position(int entityID, const QString &name)
    {
        const int id = key(QStringLiteral("STANOWISKO"));
        sql("INSERT INTO STANOWISKO (ID_STANOWISKO, ID_PODMIOT_GOSPODARCZY, NAZWA) VALUES (:ID, :E, :N)",
            {{"ID", id}, {"E", entityID}, {"N", name}});
        return id;
    }
    // Leaving `to` as an empty QVariant stores a null DATA_ROZWIAZANIA, an employee still
    // employed; passing an empty `from` stores no date of employment at all, as for Gruszka.
    int employee(int entityID, const QString &surname, int positionID, const QVariant &from, const QVariant &to = {})
    {
        const int id = key(QStringLiteral("PRACOWNIK"));
        sql("INSERT INTO PRACOWNIK (ID_PRACOWNIK, ID_PODMIOT_GOSPODARCZY, NAZWISKO, IMIE, ID_STANOWISKO_PRACY, "
            "DATA_ZATRUDNIENIA, DATA_ROZWIAZANIA) VALUES (:ID, :E, :N, 'Jan', :S, :OD, :DO)",
            {{"ID", id}, {"E", entityID}, {"N", surname}, {"S", positionID}, {"OD", from}, {"DO", to}});
        return id;
    }
    int accident(int entityID, const QDate &when, const QString &kind)
    {
        const int id = key(QStringLiteral("WYPADKI_PRZY_PRACY"));
        sql("INSERT INTO WYPADKI_PRZY_PRACY (ID_WYPADKI_PRZY_PRACY, ID_PODMIOT_GOSPODARCZY, DATA_ZAJSCIA, "
            "RODZAJ_WYPADKU) VALUES (:ID, :E, :D, :R)",
            {{"ID", id}, {"E", entityID}, {"D", when}, {"R", kind}});
        return id;
    }
    // The severity goes into the injured person's own RODZAJ_WYPADKU; an empty QString leaves the
    // severity unset, so the figures have to come from a card or a protocol instead.
    int injured(int accidentID, int employeeID, const QString &severity)
    {
        const int id = key(QStringLiteral("WYPADKI_PP_POSZKOD"));
        sql("INSERT INTO WYPADKI_PP_POSZKOD (ID_WYPADKI_PP_POSZKOD, ID_WYPADKI_PRZY_PRACY, ID_PRACOWNIK, "
            "RODZAJ_WYPADKU) VALUES (:ID, :W, :P, :R)",
            {{"ID", id}, {"W", accidentID}, {"P", employeeID}, {"R", severity}});
        return id;
    }
    // The statistical card hangs on the injured person's row, not on the accident; buildFixture
    // passes 1 for Dudek, whom its notes count as fatal, and 3 for Borek, whose card its notes
    // call other effects.
    void card(int injuredID, int effects)
    {
        sql("INSERT INTO WYPADKI_PP_KARTA_STAT (ID_WYPADKI_PP_KARTA_STAT, ID_WYPADKI_PP_POSZKOD, SKUTKI_WYPADKU) "
            "VALUES (:ID, :P, :S)",
            {{"ID", key(QStringLiteral("WYPADKI_PP_KARTA_STAT"))}, {"P", injuredID}, {"S", effects}});
    }
    // Every assessment is stored with METODA 1; measured() attaches its results, and an assessment
    // given none stays empty, as the one of 01.09.2024 does.
    int assessment(int entityID, int positionID, const QDate &when)
    {
        const int id = key(QStringLiteral("ZAW_RYZYKO"));
        sql("INSERT INTO ZAW_RYZYKO (ID_ZAW_RYZYKO, ID_PODMIOT_GOSPODARCZY, ID_STANOWISKO, DATA_OCENY, METODA) "
            "VALUES (:ID, :E, :S, :D, 1)",
            {{"ID", id}, {"E", entityID}, {"S", positionID}, {"D", when}});
        return id;
    }
    // `type` takes a FactorType constant; `multiple` goes into CZAS_EKSPOZYCJI and `result` into
    // WYNIK_BADANIA, both as text, so "Inne" measurements may pass an empty `multiple`.
    void measured(int assessmentID, const QString &name, const QString &type, const QString &multiple,
                  const QString &result)
    {
        sql("INSERT INTO ZAW_RYZYKO_POMIAR (ID_ZAW_RYZYKO_POMIAR, ID_ZAW_RYZYKO, RODZAJ_CZYNNIKA, TYP_CZYNNIKA, "
            "CZAS_EKSPOZYCJI, WYNIK_BADANIA) VALUES (:ID, :R, :N, :T, :K, :W)",
            {{"ID", key(QStringLiteral("ZAW_RYZYKO_POMIAR"))},
             {"R", assessmentID},
             {"N", name},
             {"T", type},
             {"K", multiple},
             {"W", result}});
    }
    // NORMATYW_1 is the limit that the fixture's notes rate card results against: the dust result
    // 2,5 against limit 2 is over it, while 20 against 100 and 1,1 against 2,8 are within.
    int factor(const QString &name, const QString &kind, double limit)
    {
        const int id = key(QStringLiteral("REJESTR_CZYNN_SZKOD"));
        sql("INSERT INTO REJESTR_CZYNN_SZKOD (ID_REJESTR_CZYNN_SZKOD, NAZWA, RODZAJ, NORMATYW_1) "
            "VALUES (:ID, :N, :R, :L)",
            {{"ID", id}, {"N", name}, {"R", kind}, {"L", limit}});
        return id;
    }
    void cardMeasurement(const QString &table, int positionID, int factorID, const QDate &when, const QString &result)
    {
        // The table name fills both the table and its key column ID_%1, so only tables whose key
        // column is named that way can be passed; the result is text with a decimal comma.
        sql(QStringLiteral("INSERT INTO %1 (ID_%1, ID_STANOWISKA, ID_REJESTR_CZYNN_SZKOD, DATA_POMIARU, WYNIK) "
                           "VALUES (:ID, :S, :F, :D, :W)")
                .arg(table),
            {{"ID", key(table)}, {"S", positionID}, {"F", factorID}, {"D", when}, {"W", result}});
    }

    // The fixture of two years, 2023 and 2024.
    //  Insured (months with at least one day of employment):
    //   Adamski  (Spawacz, from 2020)                     2023: 12  2024: 12
    //   Borek    (Biuro, 15.03.2023 - 10.05.2024)         2023: 10  2024: 5
    //   Cichy    (Spawacz, from 31.07.2023)               2023: 6   2024: 12
    //   Dudek    (Lakiernik, 01.05.2021 - 05.11.2023)     2023: 11  2024: 0
    //   Fijał    (Lakiernik, from 31.12.2024)             2023: 0   2024: 1
    //   Gruszka  (no date of employment), another entity's employee: never
    //   sums 39 and 30: averages 39 / 12 = 3,25 -> 3 and 30 / 12 = 2,5 -> 3.
    //  Accidents at work:
    //   01.06.2023 collective: Adamski "Ciężki", Borek (card: other effects)  -> 2 injured, 1 serious
    //   05.11.2023 Dudek, no severity, card "śmierć poszkodowanego"           -> 1 injured, fatal
    //   03.03.2024 Cichy, temporary incapacity                                -> 1 injured
    //   20.04.2024 Adamski, protocol "Nie jest" wypadkiem                     -> not counted
    //   a commuting accident of Adamski and another entity's accident         -> not counted
    //  Factors:
    //   Spawacz: assessment 01.03.2023 noise 88 dB (over the limit); assessment 01.06.2024 noise
    //   80 dB and "Inne" level 1 (within); a later assessment without measurements is ignored.
    //   Lakiernik: card chemical 01.02.2023 (within); card dust 01.04.2024 2,5 of limit 2 (over);
    //   card vibration 01.05.2024 (within); card dust 10.01.2025 (after the years).
    //  Employed in hazardous conditions on 31 December: 2023 Adamski, Cichy; 2024 Fijał.
    void buildFixture()
    {
        // The figures tests read m_entity, so buildFixture has to run before they query anything.
        m_entity = entity(QStringLiteral("Zakłady Kalmet"));
        // The second entity holds a stranger and a fatal accident that must never appear in
        // m_entity's figures.
        const int other = entity(QStringLiteral("Inny zakład"));
        const int spawacz = position(m_entity, QStringLiteral("Spawacz"));
        const int biuro = position(m_entity, QStringLiteral("Biuro"));
        const int lakiernik = position(m_entity, QStringLiteral("Lakiernik"));
        const int adamski = employee(m_entity, QStringLiteral("Adamski"), spawacz, QDate(2020, 1, 1));
        const int borek = employee(m_entity, QStringLiteral("Borek"), biuro, QDate(2023, 3, 15), QDate(2024, 5, 10));
        const int cichy = employee(m_entity, QStringLiteral("Cichy"), spawacz, QDate(2023, 7, 31));
        const int dudek = employee(m_entity, QStringLiteral("Dudek"), lakiernik, QDate(2021, 5, 1), QDate(2023, 11, 5));
        employee(m_entity, QStringLiteral("Fijał"), lakiernik, QDate(2024, 12, 31));
        // Without a date of employment Gruszka falls in no month and on no 31 December, although
        // Spawacz is a hazardous position.
        employee(m_entity, QStringLiteral("Gruszka"), spawacz, QVariant());
        const int stranger =
            employee(other, QStringLiteral("Obcy"), position(other, QStringLiteral("Spawacz")), QDate(2020, 1, 1));

        // A collective accident with two injured persons: Adamski is serious through his severity
        // and Borek counts only as injured, through a card with other effects.
        const int collective = accident(m_entity, QDate(2023, 6, 1), QStringLiteral("Zbiorowy"));
        injured(collective, adamski, QStringLiteral("Ciężki"));
        card(injured(collective, borek, QString()), 3);
        // Dudek's accident falls on his last day of employment, 05.11.2023, and is the year's
        // fatal case through card value 1.
        card(injured(accident(m_entity, QDate(2023, 11, 5), QStringLiteral("Indywidualny")), dudek, QString()), 1);
        injured(accident(m_entity, QDate(2024, 3, 3), QStringLiteral("Indywidualny")), cichy,
                QStringLiteral("Powodujący czasową niezdolność do pracy"));
        const int notAccident =
            injured(accident(m_entity, QDate(2024, 4, 20), QStringLiteral("Indywidualny")), adamski, QString());
        // CZY_JEST 0 in the post-accident protocol marks this event as not an accident at work,
        // which keeps Adamski out of the 2024 injured.
        sql("INSERT INTO WYPADKI_PP_PROT_POWYP (ID_WYPADKI_PP_PROT_POWYP, ID_WYPADKI_PP_POSZKOD, CZY_JEST) "
            "VALUES (:ID, :P, 0)",
            {{"ID", key(QStringLiteral("WYPADKI_PP_PROT_POWYP"))}, {"P", notAccident}});
        // Commuting accidents live in their own tables, and Adamski's one here must not count as
        // an accident at work.
        const int commuting = key(QStringLiteral("WYPADKI_W_DRODZE"));
        sql("INSERT INTO WYPADKI_W_DRODZE (ID_WYPADKI_W_DRODZE, ID_PODMIOT_GOSPODARCZY, DATA_ZAJSCIA) "
            "VALUES (:ID, :E, '2024-01-15')",
            {{"ID", commuting}, {"E", m_entity}});
        sql("INSERT INTO WYPADKI_WD_POSZKOD (ID_WYPADKI_WD_POSZKOD, ID_WYPADKI_W_DRODZE, ID_PRACOWNIK) "
            "VALUES (:ID, :W, :P)",
            {{"ID", key(QStringLiteral("WYPADKI_WD_POSZKOD"))}, {"W", commuting}, {"P", adamski}});
        injured(accident(other, QDate(2024, 2, 2), QStringLiteral("Indywidualny")), stranger,
                QStringLiteral("Śmiertelny"));

        // The 88 dB noise of 01.03.2023 is over the limit, which makes Spawacz hazardous on
        // 31.12.2023 and so counts Adamski and Cichy.
        measured(assessment(m_entity, spawacz, QDate(2023, 3, 1)), QStringLiteral("Hałas"), FactorType::Noise,
                 QStringLiteral("1"), QStringLiteral("88"));
        // The 2024 assessment is within the limits, so Spawacz drops out of the 2024 hazardous
        // figure, yet it still marks its two kinds as exposure in exposureFigures.
        const int later = assessment(m_entity, spawacz, QDate(2024, 6, 1));
        measured(later, QStringLiteral("Hałas"), FactorType::Noise, QStringLiteral("1"), QStringLiteral("80"));
        measured(later, QStringLiteral("Oświetlenie"), FactorType::Other, QString(), QStringLiteral("1"));
        // This latest assessment has no measurements, and the notes say it is ignored rather than
        // hiding the one of 01.06.2024.
        assessment(m_entity, spawacz, QDate(2024, 9, 1));
        cardMeasurement(QStringLiteral("REJESTR_CZYNN_CHEMICZ"), lakiernik,
                        factor(QStringLiteral("Toluen (próba)"), QStringLiteral("C"), 100), QDate(2023, 2, 1),
                        QStringLiteral("20"));
        // One dust factor serves two cards: Lakiernik's 2024 result of 2,5 is over its limit,
        // while Biuro's card is dated 2025, after both years.
        const int dust = factor(QStringLiteral("Pył (próba)"), QStringLiteral("P"), 2);
        cardMeasurement(QStringLiteral("REJESTR_CZYNN_PYLOW"), lakiernik, dust, QDate(2024, 4, 1),
                        QStringLiteral("2,5"));
        cardMeasurement(QStringLiteral("REJESTR_CZYNN_FIZYCZ"), lakiernik,
                        factor(QStringLiteral("Drgania miejscowe (próba)"), QStringLiteral("F"), 2.8),
                        QDate(2024, 5, 1), QStringLiteral("1,1"));
        cardMeasurement(QStringLiteral("REJESTR_CZYNN_PYLOW"), biuro, dust, QDate(2025, 1, 10), QStringLiteral("9"));
    }

private Q_SLOTS:
    // Worked rows: 29 / 12 = 2,42 gives 2, and 30 / 12 = 2,5 rounds half up to 3; 41 and 42 check
    // the same boundary one step higher.
    void averagingRule_data()
    {
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("average");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("2,42 down") << 29 << 2;
        QTest::newRow("2,5 up") << 30 << 3;
        QTest::newRow("3,42 down") << 41 << 3;
        QTest::newRow("3,5 up") << 42 << 4;
        QTest::newRow("12 whole") << 144 << 12;
    }
    // The sum of the twelve months divided by 12, half up; the default years are the three
    // before the current one.
    void averagingRule()
    {
        QFETCH(int, sum);
        std::array<int, 12> months{};
        // Since averageInsured uses only the sum of the twelve months, putting the whole sum into
        // January is enough to test the rounding.
        months[0] = sum; // only the sum counts
        QFETCH(int, average);
        QCOMPARE(averageInsured(months), average);
    }

    // Every figure of both years and their sums, with the employees behind them.
    void iwaFigures()
    {
        buildFixture();
        const IwaData data = iwaData(db(), m_entity, {2023, 2024});
        QCOMPARE(data.years.size(), 2);
        struct Expected
        {
            int year;
            std::array<int, 12> months;
            int average;
            QStringList injured, fatal, serious, hazardous;
        };
        // 2023 months: Adamski and Dudek make 2, Borek's 15 March makes 3, Cichy's 31 July makes
        // 4, Dudek still counts in November, and December drops to 3; they sum to 39. 2024: three
        // persons until May, two from June, and Fijał's single day adds December, summing to 30.
        const Expected expected[] = {
            {2023,
             {2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 3},
             3,
             {"Adamski", "Borek", "Dudek"},
             {"Dudek"},
             {"Adamski"},
             {"Adamski", "Cichy"}},
            {2024, {3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 3}, 3, {"Cichy"}, {}, {}, {"Fijał"}},
        };
        for (int i = 0; i < 2; ++i) {
            const IwaYear &y = data.years[i];
            const Expected &e = expected[i];
            QCOMPARE(y.year, e.year);
            QCOMPARE(y.insuredInMonth, e.months);
            QCOMPARE(y.averageInsured, e.average);
            QCOMPARE(surnames(y.injured), e.injured);
            QCOMPARE(surnames(y.fatal), e.fatal);
            QCOMPARE(surnames(y.serious), e.serious);
            QCOMPARE(surnames(y.hazardous), e.hazardous);
        }
        // The sums are 3 + 3 = 6 insured, 3 + 1 = 4 injured, one fatal, one serious, and 2 + 1 = 3
        // hazardous.
        QCOMPARE(data.averageInsuredSum(), 6);
        QCOMPARE(data.injuredSum(), 4);
        QCOMPARE(data.fatalSum(), 1);
        QCOMPARE(data.seriousSum(), 1);
        QCOMPARE(data.hazardousSum(), 3);
        // Any date in 2026 gives the three preceding years, whatever the day.
        QCOMPARE(defaultIwaYears(QDate(2026, 12, 14)), (QList<int>{2023, 2024, 2025}));
    }

    // Persons exposed in 2024 by kind and position; 2022 knows no measurement yet.
    void exposureFigures()
    {
        buildFixture();
        const ExposureData data = exposureData(db(), m_entity, 2024);
        // Biuro gives no row for 2024 because its only measurement is dated 2025; Lakiernik and
        // Spawacz are expected in that order.
        QCOMPARE(data.rows.size(), 2);
        struct Expected
        {
            QString position;
            QStringList employed;
            std::array<bool, ExposureKindCount> kinds;
        };
        // Lakiernik is flagged for three kinds from its cards of 2023 and 2024, even though two of
        // those results are within their limits; Spawacz is flagged for two kinds from its 2024
        // assessment. Employed means on the year's last day, hence only Fijał of the painters.
        const Expected expected[] = {{"Lakiernik", {"Fijał"}, {true, true, false, true, false}},
                                     {"Spawacz", {"Adamski", "Cichy"}, {false, false, true, false, true}}};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(data.rows[i].position, expected[i].position);
            QCOMPARE(surnames(data.rows[i].employed), expected[i].employed);
            QCOMPARE(data.rows[i].exposed, expected[i].kinds);
        }
        // Each total counts the persons of the positions flagged for that kind: a Lakiernik kind
        // gives 1, a Spawacz kind gives 2.
        const int totals[] = {1, 1, 2, 1, 2};
        for (int k = 0; k < ExposureKindCount; ++k)
            QCOMPARE(data.total(ExposureKind(k)).size(), totals[k]);
        QCOMPARE(surnames(data.totalExposed()), (QStringList{"Adamski", "Cichy", "Fijał"}));
        // No measurement is dated before 01.02.2023, so 2022 has no row at all.
        QVERIFY(exposureData(db(), m_entity, 2022).rows.isEmpty());
    }

    // The window shows the figures and the sums, opens the employees behind a figure, and its
    // printout (through druk-run) and its workbook carry the same figures.
    void iwaWindowAndPrintout()
    {
        buildFixture();
        TfrmDaneDeklaracjiIWA window(db(), 1, m_entity);
        // The window's default span covers three years, so Do minus Od is 2 before the test
        // narrows it to 2023-2024.
        QCOMPARE(window.seRokDo->value() - window.seRokOd->value(), 2);
        window.seRokOd->setValue(2023);
        window.seRokDo->setValue(2024);
        QVERIFY(window.Compute());
        QTableWidget *grid = window.grdDane;
        // There are two year rows and a sum row; the first year's combined fatal-and-serious cell
        // reads 2, from Dudek plus Adamski.
        QCOMPARE(grid->rowCount(), 3);
        auto text = [grid](int r, int c) { return grid->item(r, c)->text(); };
        QCOMPARE(text(0, TfrmDaneDeklaracjiIWA::colUbezpieczeni), QStringLiteral("3"));
        QCOMPARE(text(0, TfrmDaneDeklaracjiIWA::colPoszkodowani), QStringLiteral("3"));
        QCOMPARE(text(0, TfrmDaneDeklaracjiIWA::colSmiertelniCiezcy), QStringLiteral("2"));
        QCOMPARE(text(2, TfrmDaneDeklaracjiIWA::colUbezpieczeni), QStringLiteral("6"));
        QCOMPARE(text(2, TfrmDaneDeklaracjiIWA::colZagrozenie), QStringLiteral("3"));
        QVERIFY(grid->item(0, 0)->toolTip().contains(QStringLiteral("dzieli przez 12")));
        // The tooltip of the 2023 insured cell has to explain the division by 12 and show the
        // month sum of 39.
        QVERIFY(grid->item(0, 0)->toolTip().contains(QStringLiteral("Suma: 39")));

        // The caller owns the persons window that is returned, hence the unique_ptr; the grid's
        // column 1 holds the surname and column 3 the position.
        std::unique_ptr<TfrmZestawienieOsoby> persons(
            window.CreatePersonsWindow(0, TfrmDaneDeklaracjiIWA::colSmiertelniCiezcy));
        QVERIFY(persons);
        // The two persons are Dudek and Adamski, and Dudek is expected on the first row, ahead of
        // Adamski.
        QCOMPARE(persons->grdOsoby->rowCount(), 2);
        QCOMPARE(persons->grdOsoby->item(0, 1)->text(), QStringLiteral("Dudek"));
        QCOMPARE(persons->grdOsoby->item(0, 3)->text(), QStringLiteral("Lakiernik"));
        QVERIFY(persons->windowTitle().contains(QStringLiteral("2023")));

        window.seRokOd->setValue(2025);
        // A start year after the end year makes Compute refuse with a message; the range is then
        // restored, because the export and the printout below need computed figures.
        QVERIFY(!window.Compute());
        QVERIFY(msgs().lastText().contains(QStringLiteral("późniejszy")));
        window.seRokOd->setValue(2023);
        QVERIFY(window.Compute());

        PrintLibrary::setFolder(qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports"));
        QTemporaryDir dir;
        const QString workbook = dir.filePath(QStringLiteral("iwa.xlsx"));
        // An empty returned string means the export succeeded; the first two bytes "PK" show an
        // xlsx file, which is a zip archive.
        QCOMPARE(window.ExportTo(workbook), QString());
        QFile file(workbook);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(2) == "PK");

        // printedQuery returns an explanatory text instead of failing, so a missing tool or a
        // druk-run error shows up through these QVERIFY2 messages.
        const QString printed = printedQuery(window.TemplateName(), window.PrintQuery());
        for (const QString &expected :
             {QStringLiteral("Zakłady Kalmet"), QStringLiteral("5251000000"), QStringLiteral("dzieli przez 12")})
            QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + printed));
        // Each printed line runs year, insured, injured, fatal-and-serious, hazardous; for 2024
        // that gives 3, 1, 0 and 1.
        QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("2023\\s+3\\s+3\\s+2\\s+2"))), qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("2024\\s+3\\s+1\\s+0\\s+1"))), qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("Razem\\s+6\\s+4\\s+2\\s+3"))),
                 qPrintable(printed));
    }

    void exposureWindowAndPrintout()
    {
        buildFixture();
        TfrmNarazenieCzynniki window(db(), 1, m_entity);
        window.seRok->setValue(2024);
        window.Compute();
        QTableWidget *grid = window.grdDane;
        // There is one row per exposed position, Lakiernik then Spawacz, plus a sum row, whose
        // colOgolem cell reads 3 distinct persons.
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->verticalHeaderItem(1)->text(), QStringLiteral("Spawacz"));
        // Both Spawacz employees are counted under noise, while the dust exposure belongs to
        // Lakiernik alone.
        QCOMPARE(grid->item(1, TfrmNarazenieCzynniki::KindColumn(ExposureKind::Noise))->text(), QStringLiteral("2"));
        QCOMPARE(grid->item(1, TfrmNarazenieCzynniki::KindColumn(ExposureKind::Dust))->text(), QStringLiteral("0"));
        QCOMPARE(grid->item(2, TfrmNarazenieCzynniki::colOgolem)->text(), QStringLiteral("3"));
        QCOMPARE(surnames(window.PersonsAt(0, TfrmNarazenieCzynniki::KindColumn(ExposureKind::Dust))),
                 QStringList{QStringLiteral("Fijał")});

        const QString printed = printedQuery(window.TemplateName(), window.PrintQuery());
        QVERIFY2(printed.contains(QStringLiteral("31 grudnia 2024")), qPrintable(printed));
        // A printed row gives the number employed, then the five kinds, then the total;
        // Lakiernik's row of 1, 1 1 0 1 0, 1 added to this one gives the Razem line.
        QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("Spawacz\\s+2\\s+0\\s+0\\s+2\\s+0\\s+2\\s+2"))),
                 qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("Razem\\s+3\\s+1\\s+1\\s+2\\s+1\\s+2\\s+3"))),
                 qPrintable(printed));
    }

    // The demonstration data give both summaries figures of their default years.
    void demonstrationData()
    {
        Db::DemoOptions options;
        options.employees = 100;
        // The demo data carry their own `today`, and the years checked are the defaults relative
        // to that date, with exposure checked for the year before it.
        Db::fillDemoData(db(), options);
        const QDate today = options.today;
        int insured = 0, injured = 0, hazardous = 0, exposed = 0;
        // The figures are summed over every entity in the demo data, so the test only requires
        // that some entity yields each figure.
        QSqlQuery q = sql("SELECT ID_PODMIOT_GOSPODARCZY FROM PODMIOT_GOSPODARCZY");
        while (q.next()) {
            const IwaData data = iwaData(db(), q.value(0).toInt(), defaultIwaYears(today));
            insured += data.averageInsuredSum();
            injured += data.injuredSum();
            hazardous += data.hazardousSum();
            exposed += int(exposureData(db(), q.value(0).toInt(), today.year() - 1).totalExposed().size());
        }
        QVERIFY(insured > 0);
        QVERIFY(injured > 0);
        QVERIFY(hazardous > 0);
        QVERIFY(exposed > 0);
        // An unknown export format is refused with a message, nothing written.
        QVERIFY(!PrintLibrary::exportQuery(db(), QStringLiteral("Dane do deklaracji IWA.fr3"),
                                           QStringLiteral("SELECT 1 FROM RDB$DATABASE"), QStringLiteral("abc"),
                                           QStringLiteral("/nonexistent/x.abc"))
                     .isEmpty());
    }

private:
    // The text export of a template of reports/ fed with a query, through druk-run.
    QString printedQuery(const QString &templateName, const QString &query)
    {
        // A missing tool returns a text rather than skipping, so the callers' contains checks fail
        // and show it.
        if (!QFile::exists(drukRunTool()))
            return QStringLiteral("druk-run is not built");
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("wydruk.txt"));
        int code = 0;
        // The template path is built from OCHRONIX_SOURCE_DIR, the same folder
        // iwaWindowAndPrintout gives PrintLibrary; `code` receives druk-run's exit code and
        // `messages` its output.
        const QString messages =
            runDrukRun(db(), database(),
                       {QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"),
                        database().userName(), QStringLiteral("--template"),
                        qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports/") + templateName,
                        QStringLiteral("--sql"), query, QStringLiteral("--export"), QStringLiteral("txt"),
                        QStringLiteral("--out"), out},
                       &code);
        if (code != 0)
            return QStringLiteral("druk-run failed: ") + messages;
        QFile file(out);
        // When druk-run exits with 0 but no file can be opened, "no output" is returned, so the
        // callers' checks fail on that text.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("no output");
    }
};

QTEST_MAIN(TestYearEnd)
#include "tst_yearend.moc"
