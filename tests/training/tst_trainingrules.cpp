// The rules of training documents that need no window: the next certificate number, the hours
// of a lecture, and what a kind of training implies.
#include "training/documents/certificatenumbers.h"
#include "training/documents/lecturehours.h"
#include "training/documents/trainingkinds.h"

#include <QTest>

using namespace Ochronix::Training;

Q_DECLARE_METATYPE(std::optional<int>)

class TestTrainingRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextNumber_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none yet") << QStringList{} << 2011 << QStringLiteral("   1/2011");
        QTest::newRow("after the largest")
            << QStringList{"   1/2011", "   7/2011", "   3/2011"} << 2011 << QStringLiteral("   8/2011");
        // Typed without the leading blanks: still sequence 12.
        QTest::newRow("typed without blanks")
            << QStringList{"12/2011", "   3/2011"} << 2011 << QStringLiteral("  13/2011");
        // Numbers of another year do not count.
        QTest::newRow("other year") << QStringList{"  40/2010", "   2/2011"} << 2011 << QStringLiteral("   3/2011");
        QTest::newRow("only other years") << QStringList{"12/2010"} << 2011 << QStringLiteral("   1/2011");
        QTest::newRow("unreadable and empty")
            << QStringList{"abc", "", "x/2011", "5"} << 2011 << QStringLiteral("   1/2011");
        QTest::newRow("past 9999") << QStringList{"9999/2011"} << 2011 << QStringLiteral("10000/2011");
        QTest::newRow("after 10000") << QStringList{"10000/2011", "9999/2011"} << 2011 << QStringLiteral("10001/2011");
        QTest::newRow("blanks around the year") << QStringList{" 5 / 2011 "} << 2011 << QStringLiteral("   6/2011");
    }
    void nextNumber()
    {
        QFETCH(QStringList, existing);
        QFETCH(int, year);
        QFETCH(QString, expected);
        const QString next = nextCertificateNumber(existing, year);
        QCOMPARE(next, expected);
        QVERIFY(!existing.contains(next));
    }

    void numberYear()
    {
        const QDate today(2026, 12, 13);
        QCOMPARE(certificateYear(QDate(2011, 5, 12), today), 2011);
        QCOMPARE(certificateYear(QDate(), today), 2026);
        QCOMPARE(certificateYear(QDate(1899, 12, 31), today), 2026);
        QCOMPARE(certificateNumber(7, 2011), QStringLiteral("   7/2011"));
    }

    void hours_data()
    {
        QTest::addColumn<int>("changed");
        QTest::addColumn<std::optional<int>>("planned");
        QTest::addColumn<std::optional<int>>("theoretical");
        QTest::addColumn<std::optional<int>>("practical");
        QTest::addColumn<std::optional<int>>("planned2");
        QTest::addColumn<std::optional<int>>("theoretical2");
        QTest::addColumn<std::optional<int>>("practical2");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("hintAt");
        const std::optional<int> none;
        const int P = int(HoursField::Planned), T = int(HoursField::Theoretical), R = int(HoursField::Practical);
        // Planned 16, then theoretical 10 typed whole: practical 6.
        QTest::newRow("theoretical completes practical")
            << T << std::optional(16) << std::optional(10) << none << std::optional(16) << std::optional(10)
            << std::optional(6) << completedHint(HoursField::Practical) << R;
        QTest::newRow("practical completes theoretical")
            << R << std::optional(16) << none << std::optional(6) << std::optional(16) << std::optional(10)
            << std::optional(6) << completedHint(HoursField::Theoretical) << T;
        QTest::newRow("planned completes practical")
            << P << std::optional(8) << std::optional(5) << none << std::optional(8) << std::optional(5)
            << std::optional(3) << completedHint(HoursField::Practical) << R;
        QTest::newRow("planned completes theoretical")
            << P << std::optional(8) << none << std::optional(2) << std::optional(8) << std::optional(6)
            << std::optional(2) << completedHint(HoursField::Theoretical) << T;
        QTest::newRow("theoretical completes planned")
            << T << none << std::optional(3) << std::optional(2) << std::optional(5) << std::optional(3)
            << std::optional(2) << completedHint(HoursField::Planned) << P;
        QTest::newRow("planned mismatch")
            << P << std::optional(9) << std::optional(5) << std::optional(3) << std::optional(9) << std::optional(5)
            << std::optional(3) << hoursHint(HoursField::Planned) << P;
        QTest::newRow("practical mismatch")
            << R << std::optional(9) << std::optional(5) << std::optional(3) << std::optional(9) << std::optional(5)
            << std::optional(3) << hoursHint(HoursField::Practical) << R;
        QTest::newRow("all add up") << T << std::optional(8) << std::optional(5) << std::optional(3) << std::optional(8)
                                    << std::optional(5) << std::optional(3) << QString() << T;
        QTest::newRow("alone, nothing") << T << none << std::optional(4) << none << none << std::optional(4) << none
                                        << QString() << T;
        QTest::newRow("empty field, nothing") << P << none << std::optional(4) << std::optional(1) << none
                                              << std::optional(4) << std::optional(1) << QString() << P;
        // A completion that would be negative is refused.
        QTest::newRow("theoretical above planned")
            << T << std::optional(4) << std::optional(6) << none << std::optional(4) << std::optional(6) << none
            << hoursHint(HoursField::Theoretical) << T;
    }
    void hours()
    {
        QFETCH(int, changed);
        QFETCH(std::optional<int>, planned);
        QFETCH(std::optional<int>, theoretical);
        QFETCH(std::optional<int>, practical);
        QFETCH(std::optional<int>, planned2);
        QFETCH(std::optional<int>, theoretical2);
        QFETCH(std::optional<int>, practical2);
        QFETCH(QString, hint);
        QFETCH(int, hintAt);
        const HoursOutcome out = applyHoursRule(HoursField(changed), {planned, theoretical, practical});
        QCOMPARE(out.hours.planned, planned2);
        QCOMPARE(out.hours.theoretical, theoretical2);
        QCOMPARE(out.hours.practical, practical2);
        QCOMPARE(out.hint, hint);
        if (!hint.isEmpty())
            QCOMPARE(int(out.hintAt), hintAt);
    }

    void readingHours()
    {
        bool ok = false;
        QCOMPARE(readHours(QStringLiteral(" 12 "), &ok), std::optional(12));
        QVERIFY(ok);
        QCOMPARE(readHours(QString(), &ok), std::optional<int>());
        QVERIFY(ok);
        for (const char *bad : {"1,5", "abc", "-2", "2h"}) {
            QCOMPARE(readHours(QLatin1String(bad), &ok), std::optional<int>());
            QVERIFY2(!ok, bad);
        }
    }

    void kinds()
    {
        const QStringList names = trainingKindNames();
        QCOMPARE(names.size(), 8);
        QVERIFY(isInitialTraining(names.at(0)));
        QVERIFY(isInitialTraining(names.at(1)));
        QVERIFY(!isInitialTraining(names.at(2)));
        QVERIFY(!isInitialTraining(QStringLiteral("Szkolenie własne")));
        const QStringList instruction{QString(), QStringLiteral("instruktaż")};
        QCOMPARE(trainingForms(names.at(0)), instruction);
        QCOMPARE(trainingForms(names.at(3)), instruction);
        QCOMPARE(trainingForms(names.at(4)),
                 (QStringList{QString(), "seminarium", "kurs", QStringLiteral("samokształcenie kierowane")}));
        QCOMPARE(trainingForms(names.at(7)), (QStringList{QString(), "seminarium", "kurs"}));
        QCOMPARE(trainingForms(QStringLiteral("Szkolenie własne")).size(), 4);
        QCOMPARE(trainingForms(QString()), QStringList{QString()});
    }
};

QTEST_GUILESS_MAIN(TestTrainingRules)
#include "tst_trainingrules.moc"
