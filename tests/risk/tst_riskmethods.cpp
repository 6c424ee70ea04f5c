// The estimation methods without windows: one table per method, inputs -> risk item and result
// lines, and how the chosen items are stored.
#include "risk/methods/measuredlevel.h"
#include "risk/methods/riskscales.h"
#include "risk/methods/tabcaption.h"

#include <QTest>

using namespace Ochronix::Risk;

class TestRiskMethods : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Items: consequence, exposure, probability (-1: none chosen).
    void riskScore_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("line");
        QTest::newRow("Małe x Znikoma x Teoretycznie = 0,05")
            << 5 << 5 << 6 << 0 << "R = 0,05   Ryzyko zaniedbywalne, wskazana kontrola.";
        QTest::newRow("3 x 1 x 0,5 = 1,5 still negligible")
            << 4 << 4 << 4 << 0 << "R = 1,5   Ryzyko zaniedbywalne, wskazana kontrola.";
        QTest::newRow("15 x 1 x 0,1 = 1,5 exactly")
            << 2 << 4 << 6 << 0 << "R = 1,5   Ryzyko zaniedbywalne, wskazana kontrola.";
        QTest::newRow("3 x 0,5 x 0,1 = 0,15 as written")
            << 4 << 5 << 6 << 0 << "R = 0,15   Ryzyko zaniedbywalne, wskazana kontrola.";
        QTest::newRow("1 x 2 x 1 = 2 above 1,5")
            << 5 << 3 << 3 << 1 << "R = 2   Ryzyko akceptowalne, potrzebna kontrola.";
        QTest::newRow("40 x 6 x 0,2 = 48") << 1 << 1 << 5 << 1 << "R = 48   Ryzyko akceptowalne, potrzebna kontrola.";
        QTest::newRow("15 x 6 x 3 = 270") << 2 << 1 << 2 << 2 << "R = 270   Ryzyko średnie, potrzebna poprawa.";
        QTest::newRow("40 x 6 x 6 = 1440")
            << 1 << 1 << 1 << 3 << "R = 1440   Ryzyko poważne, potrzebna natychmiastowa poprawa.";
        QTest::newRow("100 x 10 x 10 = 10000")
            << 0 << 0 << 0 << 4 << "R = 10000   Ryzyko nieakceptowalne, wskazane wstrzymanie pracy.";
        QTest::newRow("no probability") << 0 << 0 << -1 << -1 << "";
        QTest::newRow("item beyond the list") << 6 << 0 << 0 << -1 << "";
    }
    void riskScore()
    {
        QFETCH(int, s);
        QFETCH(int, e);
        QFETCH(int, p);
        QFETCH(int, category);
        QFETCH(QString, line);
        const Estimate estimate = RiskScore::estimate(s, e, p);
        QCOMPARE(estimate.risk, category);
        QCOMPARE(estimate.text(), line);
        // The window computes through the method's description, with the same result.
        const Estimate described = scalesOf(Method::RiskScore).estimate({s, e, p});
        QCOMPARE(described.risk, category);
        QCOMPARE(described.lines, estimate.lines);
        if (category >= 0)
            QCOMPARE(RiskScore::categories().value(category).isEmpty(), false);
    }

    void pn18002_data()
    {
        QTest::addColumn<int>("severity");
        QTest::addColumn<int>("probability");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("category_text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Mała, Mało prawdopodobne")
            << 0 << 0 << 0 << "bardzo małe"
            << QStringList{"Ryzyko bardzo małe - 1   dopuszczalne       (oszacowanie ryzyka zawodowego w skali "
                           "pięciostopniowej)",
                           "Nie jest konieczne prowadzenie żadnych działań."};
        QTest::newRow("Średnia, Prawdopodobne")
            << 1 << 1 << 2 << "średnie"
            << QStringList{"Ryzyko średnie - 3   dopuszczalne           (oszacowanie ryzyka zawodowego w skali "
                           "pięciostopniowej)",
                           "Zaleca się zaplanowanie i podjęcie działań, których celem jest zmniejszenie ryzyka "
                           "zawodowego."};
        QTest::newRow("Średnia, Wysoce prawdopodobne")
            << 1 << 2 << 3 << "duże"
            << QStringList{"Ryzyko duże - 4   niedopuszczalne           (oszacowanie ryzyka zawodowego w skali "
                           "pięciostopniowej)",
                           "Jeżeli ryzyko zawodowe jest związane z pracą już wykonywaną, działania w celu jego "
                           "zmniejszenia należy podjąć natychmiast (np. przez zastosowanie środków ochronnych). "
                           "Planowana praca nie może być rozpoczęta do czasu zmniejszenia ryzyka zawodowego do "
                           "poziomu dopuszczalnego."};
        QTest::newRow("Duża, Wysoce prawdopodobne")
            << 2 << 2 << 4 << "bardzo duże"
            << QStringList{"Ryzyko bardzo duże - 5   niedopuszczalne    (oszacowanie ryzyka zawodowego w skali "
                           "pięciostopniowej)",
                           "Praca nie może być rozpoczęta ani kontynuowana do czasu zmniejszenia ryzyka "
                           "zawodowego do poziomu dopuszczalnego."};
        QTest::newRow("Duża, Mało prawdopodobne") << 2 << 0 << 2 << "średnie" << QStringList();
        QTest::newRow("Mała, Prawdopodobne") << 0 << 1 << 1 << "małe" << QStringList();
        QTest::newRow("no severity") << -1 << 2 << -1 << "" << QStringList();
    }
    void pn18002()
    {
        QFETCH(int, severity);
        QFETCH(int, probability);
        QFETCH(int, category);
        QFETCH(QString, category_text);
        QFETCH(QStringList, lines);
        const Estimate estimate = PN18002::estimate(severity, probability);
        QCOMPARE(estimate.risk, category);
        QCOMPARE(PN18002::categories().value(category), category_text);
        if (category < 0)
            QVERIFY(estimate.lines.isEmpty());
        else
            QCOMPARE(estimate.lines.size(), 2);
        if (!lines.isEmpty())
            QCOMPARE(estimate.lines, lines);
    }

    void pha_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("probability");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("line");
        QTest::newRow("S 1, P 3") << 0 << 2 << 2 << "R = 3  Ryzyko akceptowalne";
        QTest::newRow("S 2, P 2") << 1 << 1 << 3
                                  << "R = 4  Dopuszczalna akceptowalność ryzyka po przeprowadzeniu oceny";
        QTest::newRow("S 3, P 3") << 2 << 2 << 8
                                  << "R = 9  Dopuszczalna akceptowalność ryzyka po przeprowadzeniu oceny";
        QTest::newRow("S 2, P 5") << 1 << 4 << 9 << "R = 10  Ryzyko niedopuszczalne  -  wymagane zmniejszenie ryzyka";
        QTest::newRow("S 6, P 6") << 5 << 5 << 35 << "R = 36  Ryzyko niedopuszczalne  -  wymagane zmniejszenie ryzyka";
        QTest::newRow("no damage") << -1 << 5 << -1 << "";
    }
    void pha()
    {
        QFETCH(int, damage);
        QFETCH(int, probability);
        QFETCH(int, item);
        QFETCH(QString, line);
        const Estimate estimate = PHA::estimate(damage, probability);
        QCOMPARE(estimate.risk, item);
        QCOMPARE(estimate.text(), line);
        if (item >= 0)
            QCOMPARE(scalesOf(Method::PHA).riskItems.value(item), QString::number(item + 1));
    }

    // The measured-factor level: multiple k, result Ps (both as typed), type -> level (0: none)
    // and the result lines.
    void measured_data()
    {
        QTest::addColumn<QString>("multiple");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("lines");
        const QString chemical = FactorType::Chemical;
        const QStringList bad{badInputText()};
        // The limit is graded as computed, not rounded up to 2: 3 >= 1,5.
        QTest::newRow("chemical Ps 3, k 2")
            << "2"
            << "3" << chemical << 3 << QStringList{" Ps = 3 mg/m3,", " NDS = 1,50 mg/m3,", " Ps > NDS"};
        QTest::newRow("chemical Ps 0,4, k 0,2")
            << "0,2"
            << "0,4" << chemical << 1 << QStringList{" Ps = 0,4 mg/m3,", " NDS = 2,00 mg/m3,", " Ps < 0,5 NDS"};
        // Limit 1,2: rounded up to 2 the result 1,3 would count as below it.
        QTest::newRow("chemical just above a limit of 1,2")
            << "1,0833"
            << "1,3" << chemical << 3 << QStringList{" Ps = 1,3 mg/m3,", " NDS = 1,20 mg/m3,", " Ps > NDS"};
        QTest::newRow("chemical at half the limit")
            << "0,5"
            << "1" << chemical << 2 << QStringList{"Ps = 1 mg/m3,", " NDS = 2,00 mg/m3,", " 0,5 NDS < Ps < NDS"};
        QTest::newRow("chemical at the limit")
            << "1"
            << "2" << chemical << 3 << QStringList{" Ps = 2 mg/m3,", " NDS = 2,00 mg/m3,", " Ps > NDS"};
        QTest::newRow("typed with points")
            << "0.2"
            << "0.4" << chemical << 1 << QStringList{" Ps = 0.4 mg/m3,", " NDS = 2,00 mg/m3,", " Ps < 0,5 NDS"};
        QTest::newRow("total dust of a pair")
            << "0,8"
            << "2" << FactorType::TotalDust + "20240105101112123" << 2
            << QStringList{"Ps = 2 mg/m3,", " NDS = 2,50 mg/m3,", " 0,5 NDS < Ps < NDS"};
        QTest::newRow("respirable dust") << "1,5"
                                         << "0,15" << FactorType::RespirableDust + "20240105101112123" << 3
                                         << QStringList{" Ps = 0,15 włókien w cm3,", " NDS = 0,10 włókien w cm3,",
                                                        " Ps > NDS"};
        QTest::newRow("vibration Ps 0,6, k 0,75")
            << "0,75"
            << "0,6" << FactorType::Vibration << 2
            << QStringList{" Wartość zmierzona = 0,6 m/s2,", " wartość dopuszczalna 0,80 m/s2",
                           " wartość zmierzona < wartości dopuszczalnej"};
        QTest::newRow("vibration small") << "0,25"
                                         << "0,2" << FactorType::Vibration << 1
                                         << QStringList{" Wartość zmierzona = 0,2 m/s2,",
                                                        " wartość dopuszczalna = 0,80 m/s2,",
                                                        " Wartość zmierzona < 0,5 wartości dopuszczalnej"};
        QTest::newRow("vibration large") << "1,25"
                                         << "1" << FactorType::Vibration << 3
                                         << QStringList{" Wartość zmierzona = 1 m/s2,",
                                                        " wartość dopuszczalna 0,80 m/s2",
                                                        "Wartość zmierzona > wartości dopuszczalnej"};
        const QString noise = FactorType::Noise;
        const QStringList medium{" Lex(8h) = 84 dB,", " NDN = 85 dB,", " 82 dB (0,5 NDN) < Lex(8h) < 85 dB (NDN)"};
        QTest::newRow("noise 84, k 2") << "2"
                                       << "84" << noise << 2 << medium;
        QTest::newRow("noise 84, k 0,1") << "0,1"
                                         << "84" << noise << 2 << medium;
        QTest::newRow("noise 81,9") << "1"
                                    << "81,9" << noise << 1
                                    << QStringList{" Lex(8h) = 81,9 dB,", " NDN = 85 dB,",
                                                   " Lex(8h) < 82 dB (0,5 NDN)"};
        QTest::newRow("noise exactly 82")
            << "1"
            << "82" << noise << 2
            << QStringList{" Lex(8h) = 82 dB,", " NDN = 85 dB,", " 82 dB (0,5 NDN) < Lex(8h) < 85 dB (NDN)"};
        QTest::newRow("noise 85") << "1"
                                  << "85" << noise << 3
                                  << QStringList{" Lex(8h) = 85 dB,", " NDN = 85 dB,", " Lex(8h) > 85 dB (NDN)"};
        QTest::newRow("noise multiple 0") << "0"
                                          << "90" << noise << 0 << bad;
        QTest::newRow("multiple 0") << "0"
                                    << "3" << chemical << 0 << bad;
        QTest::newRow("multiple not a number") << "abc"
                                               << "3" << chemical << 0 << bad;
        QTest::newRow("result empty") << "2"
                                      << "" << chemical << 0 << bad;
        QTest::newRow("result 0") << "2"
                                  << "0" << chemical << 0 << bad;
        QTest::newRow("negative multiple") << "-2"
                                           << "3" << chemical << 0 << bad;
        QTest::newRow("two commas") << "1,2,3"
                                    << "3" << chemical << 0 << bad;
        QTest::newRow("type without text") << "2"
                                           << "3"
                                           << "TYP_NIEZNANY" << 3 << QStringList();
    }
    void measured()
    {
        QFETCH(QString, multiple);
        QFETCH(QString, result);
        QFETCH(QString, type);
        QFETCH(int, level);
        QFETCH(QStringList, lines);
        const MeasuredRisk risk = RyzykoAnalizaPN(multiple, result, type);
        QCOMPARE(risk.level.value_or(0), level);
        QCOMPARE(risk.lines, lines);
        QCOMPARE(risk.valid, level != 0);
        QCOMPARE(risk.text(), lines.join(QLatin1Char('\n')));
    }

    void levelWordsAndOtherFactors()
    {
        QCOMPARE(levelWords(1), (QStringList{"małe", "dopuszczalne"}));
        QCOMPARE(levelWords(2), (QStringList{"średnie", "dopuszczalne"}));
        QCOMPARE(levelWords(3), (QStringList{"duże", "niedopuszczalne"}));
        QVERIFY(levelWords(0).isEmpty());
        QCOMPARE(otherLevelItems(), (QStringList{"małe", "średnie", "duże"}));
        QCOMPARE(otherFactorLevel("2"), std::optional<int>(2));
        QCOMPARE(otherFactorLevel(" 3"), std::optional<int>(3));
        for (const char *none : {"", "0", "4", "średnie"})
            QVERIFY2(!otherFactorLevel(QString::fromUtf8(none)), none);
    }

    void factorTypes()
    {
        QCOMPARE(factorKind("TYP_CHEMICZNY"), FactorKind::Chemical);
        QCOMPARE(factorKind("TYP_CHEMICZNY2"), FactorKind::Unknown);
        QCOMPARE(factorKind("TYP_FIZYCZNY_HALAS"), FactorKind::Noise);
        QCOMPARE(factorKind("TYP_FIZYCZNY_DRGANIA"), FactorKind::Vibration);
        QCOMPARE(factorKind("TYP_INNY"), FactorKind::Other);
        QCOMPARE(factorKind("TYP_PYL_CALKOWITY"), FactorKind::TotalDust);
        QCOMPARE(factorKind("TYP_PYL_RESPRABILNY20240105101112123"), FactorKind::RespirableDust);
        const QString stamp = dustPairingStamp(QDateTime(QDate(2024, 1, 5), QTime(10, 11, 12, 123)));
        QCOMPARE(stamp, QStringLiteral("20240105101112123"));
        QCOMPARE(dustStampOf(FactorType::TotalDust + stamp), stamp);
        QCOMPARE(dustStampOf(FactorType::RespirableDust + stamp), stamp);
        QCOMPARE(dustStampOf(FactorType::TotalDust), QString());
    }

    // Stored codes: inputs by item number, risk lists by item plus the method's base; what a
    // list does not have loads as no item and saves NULL.
    void storedCodes()
    {
        const MethodScales &rs = scalesOf(Method::RiskScore);
        QCOMPARE(rs.inputs.size(), 3);
        QCOMPARE(rs.inputs[1].column, QStringLiteral("EKSPOZYCJA"));
        QCOMPARE(itemOf(rs.inputs[2], 6), 6);
        QCOMPARE(itemOf(rs.inputs[2], 7), -1);
        QCOMPARE(itemOf(rs.inputs[0], QVariant()), -1);
        QCOMPARE(itemCode(rs.inputs[0], 5), QVariant(5));
        QVERIFY(itemCode(rs.inputs[0], -1).isNull());
        QCOMPARE(rs.riskCode(4, rs.riskItems), QVariant(4));
        QCOMPARE(rs.riskItem(5, rs.riskItems), -1);

        const MethodScales &measured = scalesOf(Method::PN18002, true);
        QVERIFY(measured.inputs.isEmpty());
        QVERIFY(!measured.estimate);
        QCOMPARE(measured.reducedItems, (QStringList{"Małe", "Średnie", "Duże"}));
        QCOMPARE(measured.riskCode(0, measured.reducedItems), QVariant(1));
        QCOMPARE(measured.riskItem(3, measured.reducedItems), 2);
        QCOMPARE(measured.riskItem(0, measured.reducedItems), -1);
        QCOMPARE(measured.protectionCaption, QStringLiteral("Niezbędne działania:"));
        QVERIFY(!measured.showsReduction);

        const MethodScales &pn = scalesOf(Method::PN18002);
        QCOMPARE(pn.inputs.size(), 2);
        QCOMPARE(pn.inputs[0].column, QStringLiteral("SKUTKI"));
        QCOMPARE(pn.inputs[1].column, QStringLiteral("PRAWDOPODOBIENSTWO"));
        QCOMPARE(pn.riskItem(4, pn.riskItems), 4);

        const MethodScales &pha = scalesOf(Method::PHA);
        QCOMPARE(pha.riskItems.size(), 36);
        QCOMPARE(pha.riskItem(35, pha.reducedItems), 35);
        QCOMPARE(pha.protectionCaption, QStringLiteral("Zastosowane środki ochrony zbiorowej i indywidualnej:"));
        QVERIFY(pha.showsReduction);
    }

    void methods()
    {
        QCOMPARE(methodNames(), (QStringList{"Risk score", "PN-N-18002", "PHA"}));
        QCOMPARE(methodOf(1), Method::PN18002);
        QCOMPARE(methodOf(2), Method::PHA);
        QCOMPARE(methodOf(3), Method::RiskScore);
        QCOMPARE(methodOf(-1), Method::RiskScore);
        QCOMPARE(methodLabel(Method::RiskScore), QStringLiteral("Metoda: Risk score"));
        QCOMPARE(methodLabel(Method::PN18002), QStringLiteral("Metoda: PN-N-18002"));
        QCOMPARE(methodLabel(Method::PHA), QStringLiteral("Metoda: PHA - Preliminary Hazard Analysis"));
        QCOMPARE(RiskScore::consequences().items[0].shown,
                 QStringLiteral("Wartość S: 100\nStraty ludzkie: Wiele ofiar śmiertelnych. "
                                "Straty materialne: Powyżej 10 mln USD"));
        QCOMPARE(RiskScore::exposures().items[5].shown, QStringLiteral("Wartość E: 0,5"));
        QCOMPARE(PHA::damage().items[4].shown,
                 QStringLiteral("S = 5 wypadek śmiertelny zbiorowy, \n"
                                "bardzo ciężkie szkody na terenie przedsiębiorstwa"));
    }

    // The reduced risk follows the computed one only while nothing is typed in the two fields.
    void reducedRisk_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("reduction");
        QTest::addColumn<QString>("protection");
        QTest::addColumn<bool>("follows");
        QTest::newRow("both empty") << false << ""
                                    << "" << true;
        QTest::newRow("loading") << true << ""
                                 << "" << false;
        QTest::newRow("protective measures typed") << false << ""
                                                   << "Osłony" << false;
        QTest::newRow("reduction typed") << false << "Szkolenie"
                                         << "" << false;
    }
    void reducedRisk()
    {
        QFETCH(bool, loading);
        QFETCH(QString, reduction);
        QFETCH(QString, protection);
        QFETCH(bool, follows);
        QCOMPARE(reducedRiskFollows(loading, reduction, protection), follows);
    }
    // Tab captions: short names whole, long ones cut after a blank within the first 20 characters.
    void tabNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("part");
        QTest::newRow("short") << "Toluen"
                               << "Toluen";
        QTest::newRow("twenty characters") << "Hałas - szlifierka 1"
                                           << "Hałas - szlifierka 1";
        QTest::newRow("25 characters, last blank at 12") << "Pył drzewny bukowo-dębowy"
                                                         << "Pył drzewny ";
        QTest::newRow("no blank in the first 20") << "Dichlorodifluorometan-mieszanina"
                                                  << "Dichlorodifluorometan";
        QTest::newRow("empty") << ""
                               << "";
    }
    void tabNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, part);
        QCOMPARE(tabNamePart(name), part.left(20));
        QCOMPARE(tabCaption(3, tabNamePart(name)), QStringLiteral("3 - ") + part.left(20));
    }
};

QTEST_GUILESS_MAIN(TestRiskMethods)
#include "tst_riskmethods.moc"
