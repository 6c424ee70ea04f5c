// The energy expenditure assessment: the computation of a shift's expenditure and its grade from
// the chronometry, the numbers as typed, and the unit rates supplied with the database.

#include "company/energy/energyassessment.h"
#include "company/energy/unitrates.h"
#include "db/demodata.h"
#include "tests/support/testsupport.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Ochronix::Energy::Person)
Q_DECLARE_METATYPE(QList<Ochronix::Energy::Line>)
Q_DECLARE_METATYPE(Ochronix::Energy::Sex)
Q_DECLARE_METATYPE(Ochronix::Energy::NumberKind)

using namespace Ochronix;
using namespace Ochronix::Energy;
using namespace Ochronix::Test;

namespace {

using Lines = QList<Line>;

bool near(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

} // namespace

class TestEnergy : public DatabaseTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // The worked examples: inputs -> every result, and the grade of the work.
    void computation_data()
    {
        QTest::addColumn<Person>("person");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QList<double>>("expected"); // T, R, M0, Mnet, Mgross, W, U_C, W_BRUTTO, W_NETTO, U
        QTest::addColumn<QString>("grade");

        const Person standardMan;
        const Person standardWoman{PersonKind::Standard, Sex::Woman};
        QTest::newRow("no lines, standard man, 8 h")
            << standardMan << "8" << Lines{} << QList<double>{0, 480, 44, 0, 44, 79.2, 0, 2280960, 0, 0} << QString();
        QTest::newRow("100 W/m2 for 480 min, standard woman, 8 h")
            << standardWoman << "8" << Lines{{100, 480}}
            << QList<double>{480, 0, 41, 100, 141, 225.6, 23.1, 6497280, 4608000, 1064448} << "ciężka";
        QTest::newRow("600 min in an 8 h shift leave no rest")
            << standardMan << "8" << Lines{{120, 300}, {80, 300}}
            << QList<double>{600, 0, 44, 100, 144, 259.2, 23.1, 9331200, 6480000, 1496880} << "ciężka";
        // Seven and a half hours are 450 minutes, 210 of them rest after 240 minutes of work.
        QTest::newRow("shift of 7,5 h") << standardMan << "7,5" << Lines{{90, 240}}
                                        << QList<double>{240,   210,   44,      90,      134,
                                                         241.2, 20.79, 4471200, 2332800, 538876.8}
                                        << "lekka";
        QTest::newRow("no shift length: no rest counted")
            << standardMan << "" << Lines{{90, 240}}
            << QList<double>{240, 0, 44, 90, 134, 241.2, 20.79, 3473280, 2332800, 538876.8} << "lekka";
        QTest::newRow("described man 80 kg, 180 cm, 40 years")
            << Person{PersonKind::Described, Sex::Man, 180, 80, 40} << "8" << Lines{{150, 480}}
            << QList<double>{480, 0, 47.59, 150, 197.59, 355.662, 34.65, 10243065.6, 7776000, 1796256} << "ciężka";
        const double mNet = 36600.0 / 420;
        QTest::newRow("described woman 60 kg, 165 cm, 35 years")
            << Person{PersonKind::Described, Sex::Woman, 165, 60, 35} << "8" << Lines{{70, 300}, {130, 120}}
            << QList<double>{420,          60,        42.23,   mNet,    mNet + 42.23, (mNet + 42.23) * 1.6,
                             0.231 * mNet, 5459558.4, 3513600, 811641.6}
            << "średnio ciężka";
        QTest::newRow("a line without a rate is left out")
            << standardMan << "8" << Lines{{100, 480}, {std::nullopt, 60}, {300, std::nullopt}}
            << QList<double>{480, 0, 44, 100, 144, 259.2, 23.1, 7464960, 5184000, 1197504} << "średnio ciężka";
    }
    void computation()
    {
        QFETCH(Person, person);
        QFETCH(QString, shift);
        QFETCH(Lines, lines);
        QFETCH(QList<double>, expected);
        QFETCH(QString, grade);

        const Results r = compute(person, readNumber(shift, NumberKind::Decimal).orZero(), lines);
        const QList<double> actual{r.totalMinutes, r.remainingMinutes, r.m0,   r.mNet, r.mGross, r.totalRate,
                                   r.uC,           r.wGross,           r.wNet, r.u};
        static const char *const names[] = {"T",           "R",   "M_ZERO",   "M_NETTO", "M_BRUTTO",
                                            "M_PRIM_BRUT", "U_C", "W_BRUTTO", "W_NETTO", "U"};
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(near(actual[i], expected[i]),
                     qPrintable(QStringLiteral("%1 = %2, expected %3")
                                    .arg(QLatin1String(names[i]))
                                    .arg(actual[i], 0, 'g', 17)
                                    .arg(expected[i], 0, 'g', 17)));
        QCOMPARE(r.grade ? gradeName(*r.grade) : QString(), grade);
    }

    // The classes of the net expenditure of a shift: the upper bound belongs to its class.
    void grades_data()
    {
        QTest::addColumn<double>("kcal");
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<QString>("grade");
        QTest::newRow("man 0") << 0.0 << Sex::Man << "bardzo lekka";
        QTest::newRow("man 300") << 300.0 << Sex::Man << "bardzo lekka";
        QTest::newRow("man 301") << 301.0 << Sex::Man << "lekka";
        QTest::newRow("man 800") << 800.0 << Sex::Man << "lekka";
        QTest::newRow("man 1500") << 1500.0 << Sex::Man << "średnio ciężka";
        QTest::newRow("man 2000") << 2000.0 << Sex::Man << "ciężka";
        QTest::newRow("man 2001") << 2001.0 << Sex::Man << "bardzo ciężka";
        QTest::newRow("woman 200") << 200.0 << Sex::Woman << "bardzo lekka";
        QTest::newRow("woman 700") << 700.0 << Sex::Woman << "lekka";
        QTest::newRow("woman 701") << 701.0 << Sex::Woman << "średnio ciężka";
        QTest::newRow("woman 1000") << 1000.0 << Sex::Woman << "średnio ciężka";
        QTest::newRow("woman 1200") << 1200.0 << Sex::Woman << "ciężka";
        QTest::newRow("woman 1201") << 1201.0 << Sex::Woman << "bardzo ciężka";
    }
    void grades()
    {
        QFETCH(double, kcal);
        QFETCH(Sex, sex);
        QFETCH(QString, grade);
        QCOMPARE(gradeName(gradeOf(kcal * JoulesPerKcal, sex)), grade);
    }

    // Numbers as typed: the decimal comma, blanks, and what is refused.
    void typedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<NumberKind>("kind");
        QTest::addColumn<int>("state"); // TypedNumber::State
        QTest::addColumn<double>("value");
        const int empty = int(TypedNumber::State::Empty);
        const int valid = int(TypedNumber::State::Valid);
        const int invalid = int(TypedNumber::State::Invalid);
        QTest::newRow("decimal comma") << "7,5" << NumberKind::Decimal << valid << 7.5;
        QTest::newRow("decimal point") << "7.5" << NumberKind::Decimal << valid << 7.5;
        QTest::newRow("leading comma") << ",25" << NumberKind::Decimal << valid << 0.25;
        QTest::newRow("blanks") << " 1 200 " << NumberKind::Decimal << valid << 1200.0;
        QTest::newRow("empty") << "" << NumberKind::Decimal << empty << 0.0;
        QTest::newRow("blank") << "  " << NumberKind::Whole << empty << 0.0;
        QTest::newRow("words") << "siedem" << NumberKind::Decimal << invalid << 0.0;
        QTest::newRow("two separators") << "7,5,1" << NumberKind::Decimal << invalid << 0.0;
        QTest::newRow("hours and minutes") << "7:30" << NumberKind::Decimal << invalid << 0.0;
        QTest::newRow("negative") << "-3" << NumberKind::Decimal << invalid << 0.0;
        QTest::newRow("exponent") << "1e3" << NumberKind::Decimal << invalid << 0.0;
        QTest::newRow("whole") << "480" << NumberKind::Whole << valid << 480.0;
        QTest::newRow("fraction where whole") << "72,5" << NumberKind::Whole << invalid << 0.0;
        QTest::newRow("unit typed along") << "80 kg" << NumberKind::Whole << invalid << 0.0;
    }
    void typedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(NumberKind, kind);
        QFETCH(int, state);
        QFETCH(double, value);
        const TypedNumber n = readNumber(text, kind);
        QCOMPARE(int(n.state), state);
        QCOMPARE(n.orZero(), value);
        const QString problem = numberProblem(QStringLiteral("Masa [kg]: "), text, kind);
        QCOMPARE(problem.isEmpty(), state != int(TypedNumber::State::Invalid));
        if (!problem.isEmpty())
            QVERIFY2(problem.contains(QStringLiteral("„Masa [kg]”")) && problem.contains(text.trimmed()),
                     qPrintable(problem));
    }

    // The rates supplied with the database propose a line's rate: posture plus muscle groups.
    void unitRates()
    {
        const UnitRates rates = UnitRates::read(db());
        QCOMPARE(rates.postures.size(), 25);
        QCOMPARE(rates.muscleGroups.size(), 12);
        QCOMPARE(rates.postures.first().name, QStringLiteral("siedząca"));
        QCOMPARE(rates.muscleGroups.first().name, QStringLiteral("Praca ręką: lekka"));
        QCOMPARE(rates.muscleGroups.last().rate, 335);
        // Every entry is at its index: the lines store it.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM WYDATEK_E_POZYCJA WHERE INDX < 0 OR INDX > 24")).toInt(),
                 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(DISTINCT INDX) FROM WYDATEK_E_POZYCJA")).toInt(), 25);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(DISTINCT INDX) FROM WYDATEK_E_ZAANGAZOWANIE WHERE INDX "
                                       "BETWEEN 0 AND 11"))
                     .toInt(),
                 12);
        QCOMPARE(rates.postures.at(24).rate, 316);

        QCOMPARE(rates.proposedRate(0, 0), 70); // "siedząca" with "Praca ręką: lekka"
        QCOMPARE(rates.proposedRate(3, -1), 15); // "stojąca" alone
        QCOMPARE(rates.proposedRate(-1, 11), 335);
        QCOMPARE(rates.proposedRate(24, 11), 316 + 335);
        QCOMPARE(rates.proposedRate(-1, -1), 0);
        QCOMPARE(rates.proposedRate(25, 12), 0);
    }

    // The demonstration assessments carry the results and grade of their lines, whose rates are
    // the proposals of their posture and muscle groups.
    void demonstrationData()
    {
        Db::DemoOptions options;
        options.employees = 20;
        Db::fillDemoData(db(), options);
        const UnitRates rates = UnitRates::read(db());
        QSqlQuery a = sql(QStringLiteral(
            "SELECT ID_WYDATEK_ENERG, STANDARDOWA_OSOBA, PLEC_KOBIETA, WZROST, MASA_CIALA, WIEK, CZAS_ZMIANY, M_ZERO, "
            "M_NETTO, M_BRUTTO, U_C, W_BRUTTO, W_NETTO, U, M_PRIM_BRUT, CIEZKOSC_PRACY FROM WYDATEK_ENERG"));
        int assessments = 0;
        while (a.next()) {
            ++assessments;
            const Person person{PersonKind(a.value(1).toInt()), Sex(a.value(2).toInt()), a.value(3).toDouble(),
                                a.value(4).toDouble(), a.value(5).toDouble()};
            QList<Line> lines;
            QSqlQuery l = sql(QStringLiteral("SELECT METABOLIZM, CZAS_TRWANIA, INDX_POZYCJA, INDX_ZAANGAZOWANIE FROM "
                                             "WYDATEK_E_CHRONOMETRAZ WHERE ID_WYDATEK_ENERG = :ID ORDER BY KOLEJNOSC"),
                              {{"ID", a.value(0)}});
            while (l.next()) {
                QCOMPARE(l.value(0).toInt(), rates.proposedRate(l.value(2).toInt(), l.value(3).toInt()));
                lines.append({l.value(0).toDouble(), l.value(1).toDouble()});
            }
            QVERIFY(!lines.isEmpty());
            const Results r = compute(person, a.value(6).toDouble(), lines);
            const QList<double> computed{r.m0, r.mNet, r.mGross, r.uC, r.wGross, r.wNet, r.u, r.totalRate};
            for (int i = 0; i < computed.size(); ++i)
                QVERIFY2(std::fabs(a.value(7 + i).toDouble() - computed[i]) <= 1e-9 * std::max(1.0, computed[i]),
                         qPrintable(QStringLiteral("column %1: %2 stored, %3 computed")
                                        .arg(7 + i)
                                        .arg(a.value(7 + i).toDouble(), 0, 'g', 17)
                                        .arg(computed[i], 0, 'g', 17)));
            QCOMPARE(a.value(15).toString(), gradeName(*r.grade));
        }
        QVERIFY(assessments > 0);
    }
};

QTEST_MAIN(TestEnergy)
#include "tst_energy.moc"
