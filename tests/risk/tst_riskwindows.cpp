// The risk windows: the hazard dictionary, the two lists of harmful factors with their limits and
// the measured-factor window.
#include "risk/analysis/frmryzykoanalizaedit.h"
#include "risk/analysis/ryzykoanalizatabs.h"
#include "risk/dictionaries/frmczynnikiszkodliwe.h"
#include "risk/dictionaries/frmczynnikiszkodliweedit.h"
#include "risk/dictionaries/frmczynnikszkodliwynds.h"
#include "risk/dictionaries/frmczynnikszkodliwyndsedit.h"
#include "risk/dictionaries/frmryzykozawodowezagrozenia.h"
#include "risk/dictionaries/frmryzykozawodowezagrozeniaedit.h"
#include "risk/measurements/frmryzykopomiaredit.h"
#include "risk/methods/measuredlevel.h"
#include "risk/methods/measurementsync.h"

#include "framework/identifiers.h"
#include "tests/company/companytest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using namespace Ochronix;
using namespace Ochronix::Risk;
using namespace Ochronix::Test;

class TestRiskWindows : public DatabaseTestCase
{
    Q_OBJECT

    int assessment()
    {
        const int entity = insertEntity(db(), QStringLiteral("Zakład"));
        const int key = db().nextKey(QStringLiteral("ZAW_RYZYKO"));
        sql("INSERT INTO ZAW_RYZYKO (ID_ZAW_RYZYKO, ID_PODMIOT_GOSPODARCZY, METODA) VALUES (:ID, :E, 1)",
            {{"ID", key}, {"E", entity}});
        return key;
    }

    // A measured-factor window of an assessment, for a new factor of a type or a stored one.
    std::unique_ptr<TfrmRyzykoPomiarEdit> measured(int assessment, const QString &type, int key = 0)
    {
        auto window = std::make_unique<TfrmRyzykoPomiarEdit>(db(), 1);
        window->SetForeignKeyName(QStringLiteral("ID_ZAW_RYZYKO"));
        window->SetForeignKeyValue(assessment);
        if (key)
            window->SetIndexID(key);
        else
            window->SetFactorType(type);
        window->show();
        return window;
    }

    // A hazard-analysis window of an assessment under a method, for a new row or a stored one.
    std::unique_ptr<TfrmRyzykoAnalizaEdit> analysis(int assessment, int method, int key = 0)
    {
        auto window = std::make_unique<TfrmRyzykoAnalizaEdit>(db(), 1);
        window->SetForeignKeyName(QStringLiteral("ID_ZAW_RYZYKO"));
        window->SetForeignKeyValue(assessment);
        if (key)
            window->SetIndexID(key);
        window->SetMethod(method);
        window->show();
        return window;
    }

    QSqlRecord analysisRow(int key)
    {
        QSqlQuery q = sql("SELECT SKUTKI, EKSPOZYCJA, PRAWDOPODOBIENSTWO, RYZYKO, RYZYKO_REDUKCJA, CZYNNIK "
                          "FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO_ANALIZA = :K",
                          {{"K", key}});
        if (!q.next())
            qFatal("analysis %d missing", key);
        return q.record();
    }

private Q_SLOTS:
    // The hazard dictionary: searched by any part of the hazard in any letter case, also after a
    // refresh; a chosen hazard gives its three texts.
    void hazardDictionary()
    {
        TfrmRyzykoZawodoweZagrozenia list(db(), 1);
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Zagrożenia zawodowe"));
        QCOMPARE(list.RowCount(), scalar("SELECT COUNT(*) FROM ZAGROZENIA_ZAWODOWE").toInt());
        QVERIFY(list.RowCount() >= 50);
        list.edZagrozenie->setText(QStringLiteral("upadek"));
        QTest::keyClick(list.edZagrozenie, Qt::Key_Return);
        QCOMPARE(shownValues(list, QStringLiteral("RODZAJ_ZAGROZENIA")),
                 (QStringList{"Upadek na niższy poziom (ze schodów, stopni, ramp, krawędzi wykopów)",
                              "Upadek na tym samym poziomie (poślizgnięcie, potknięcie)", "Upadek z wysokości"}));
        list.actRefresh->trigger();
        QCOMPARE(list.RowCount(), 3);
        QCOMPARE(list.actRefresh->text(), QStringLiteral("Wyszukaj"));

        TfrmRyzykoZawodoweZagrozenia chooser(db(), 1, TModeType::mtSelected);
        onModal<TfrmRyzykoZawodoweZagrozenia>([](TfrmRyzykoZawodoweZagrozenia *w) {
            QVERIFY(w->Locate(QStringLiteral("RODZAJ_ZAGROZENIA"), QStringLiteral("Hałas")));
            w->actSelect->trigger();
        });
        chooser.exec();
        QVERIFY(chooser.IsSelection());
        QCOMPARE(chooser.CurrentValue(QStringLiteral("MOZLIWE_SZKODY")).toString(),
                 QStringLiteral("Uszkodzenie słuchu, zmęczenie, utrudnienie porozumiewania się"));
        QVERIFY(chooser.CurrentValue(QStringLiteral("ZRODLO_ZAGROZENIA")).toString().startsWith("Maszyny"));
    }

    // A hazard of the user's own: "OK" waits for the hazard, then stores the three texts.
    void hazardOfTheUsersOwn()
    {
        TfrmRyzykoZawodoweZagrozenia list(db(), 1);
        list.show();
        const int before = list.RowCount();
        onModal<TfrmRyzykoZawodoweZagrozeniaEdit>([](TfrmRyzykoZawodoweZagrozeniaEdit *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Zagrożenia zawodowe - edycja"));
            QVERIFY(!w->btnOK->isEnabled());
            w->memMozliweSzkody->setPlainText(QStringLiteral("Zatrucie"));
            QVERIFY(!w->btnOK->isEnabled());
            w->memZagrozenie->setPlainText(QStringLiteral("Opary kleju"));
            QVERIFY(w->btnOK->isEnabled());
            w->memZrodlo->setPlainText(QStringLiteral("Klejenie wykładzin"));
            w->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), before + 1);
        QCOMPARE(list.CurrentValue(QStringLiteral("RODZAJ_ZAGROZENIA")).toString(), QStringLiteral("Opary kleju"));
        QCOMPARE(list.CurrentValue(QStringLiteral("ZRODLO_ZAGROZENIA")).toString(),
                 QStringLiteral("Klejenie wykładzin"));
    }

    // The supplied factors with limits are neither changed nor deleted (the user is told why);
    // the user's own are, with limits typed with the decimal comma.
    void exposureLimitList()
    {
        TfrmCzynnikSzkodliwyNDS list(db(), 1);
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Lista czynników"));
        list.edNazwa->setText(QStringLiteral("benz"));
        list.actRefresh->trigger();
        QCOMPARE(shownValues(list, QStringLiteral("NAZWA_CZYNNIKA")), (QStringList{"Benzen", "Etylobenzen"}));
        QVERIFY(list.Locate(QStringLiteral("NAZWA_CZYNNIKA"), QStringLiteral("Benzen")));
        QVERIFY(list.IsSuppliedRow());
        list.actEdit->trigger(); // no edit window: the message instead
        list.actDelete->trigger();
        QCOMPARE(msgs().shown.size(), 2);
        QVERIFY(msgs().lastText().contains(QStringLiteral("nie można go zmienić ani usunąć")));
        QCOMPARE(scalar("SELECT COUNT(*) FROM RYZYKO_BAZA_NDS WHERE NAZWA_CZYNNIKA = 'Benzen'").toInt(), 1);

        list.edNazwa->clear();
        onModal<TfrmCzynnikSzkodliwyNDSEdit>([](TfrmCzynnikSzkodliwyNDSEdit *w) {
            w->edNazwa->setText(QStringLiteral("Pył PVC"));
            QTest::keyClicks(w->edNDS, QStringLiteral("1,5a"));
            QCOMPARE(w->edNDS->text(), QStringLiteral("1,5"));
            w->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.CurrentValue(QStringLiteral("NAZWA_CZYNNIKA")).toString(), QStringLiteral("Pył PVC"));
        QCOMPARE(list.CurrentValue(QStringLiteral("NDS")).toString(), QStringLiteral("1,5"));
        QVERIFY(!list.IsSuppliedRow());
        onModal<TfrmCzynnikSzkodliwyNDSEdit>([](TfrmCzynnikSzkodliwyNDSEdit *w) {
            QCOMPARE(w->edNDS->text(), QStringLiteral("1,5"));
            w->edNDSCH->setText(QStringLiteral("3"));
            w->btnOK->click();
        });
        list.actEdit->trigger();
        QCOMPARE(list.CurrentValue(QStringLiteral("NDSCH")).toString(), QStringLiteral("3"));
        msgs().answers = {MessageService::Answer::Yes};
        list.actDelete->trigger();
        QCOMPARE(scalar("SELECT COUNT(*) FROM RYZYKO_BAZA_NDS WHERE NAZWA_CZYNNIKA = 'Pył PVC'").toInt(), 0);
    }

    // The catalogue of the hazard cards: narrowed to a kind, searched by the beginning of the name
    // (also after a refresh), only marked rows; a factor added under a kind gets it, an edited one
    // keeps its own; limit values go in with the decimal comma and come back as stored.
    void harmfulFactorCatalogue()
    {
        sql("INSERT INTO REJESTR_CZYNN_SZKOD (NAZWA, RODZAJ) VALUES ('Cement bez znaku', 'P')");
        sql("UPDATE REJESTR_CZYNN_SZKOD SET ID_REJESTR_CZYNN_SZKOD_U = NULL WHERE NAZWA = 'Cement bez znaku'");
        TfrmCzynnikiSzkodliwe list(db(), 1);
        list.SetRodzaj(QStringLiteral("P"));
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Czynniki szkodliwe"));
        QCOMPARE(list.RowCount(),
                 scalar("SELECT COUNT(*) FROM REJESTR_CZYNN_SZKOD WHERE RODZAJ = 'P' "
                        "AND ID_REJESTR_CZYNN_SZKOD_U IS NOT NULL")
                     .toInt());
        list.edNazwa->setText(QStringLiteral("cem"));
        QTest::keyClick(list.edNazwa, Qt::Key_Return);
        QCOMPARE(shownValues(list, QStringLiteral("NAZWA")),
                 (QStringList{"Cement portlandzki - frakcja respirabilna", "Cement portlandzki - frakcja wdychalna"}));
        list.actRefresh->trigger();
        QCOMPARE(list.RowCount(), 2);
        list.edNazwa->setText(QStringLiteral("portlandzki"));
        list.actSearch->trigger();
        QCOMPARE(list.RowCount(), 0);
        list.edNazwa->clear();

        onModal<TfrmCzynnikiSzkodliweEdit>([](TfrmCzynnikiSzkodliweEdit *w) {
            w->edNazwa->setText(QStringLiteral("Pył węgla"));
            w->edOkreslenie[0]->setText(QStringLiteral("NDS"));
            w->edNormatyw[0]->setText(QStringLiteral("0,5"));
            w->edJednostka[0]->setText(QStringLiteral("mg/m3"));
            w->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.CurrentValue(QStringLiteral("NAZWA")).toString(), QStringLiteral("Pył węgla"));
        QCOMPARE(scalar("SELECT RODZAJ FROM REJESTR_CZYNN_SZKOD WHERE NAZWA = 'Pył węgla'").toString(),
                 QStringLiteral("P"));
        QCOMPARE(scalar("SELECT NORMATYW_1 FROM REJESTR_CZYNN_SZKOD WHERE NAZWA = 'Pył węgla'").toDouble(), 0.5);

        // A chemical factor opened from the dust list keeps its kind and its small limit.
        TfrmCzynnikiSzkodliwe all(db(), 1);
        all.show();
        QVERIFY(all.Locate(QStringLiteral("NAZWA"), QStringLiteral("Diizocyjanian toluilenu (TDI)")));
        all.SetRodzaj(QStringLiteral("P"));
        onModal<TfrmCzynnikiSzkodliweEdit>([](TfrmCzynnikiSzkodliweEdit *w) {
            QCOMPARE(w->edNormatyw[0]->text(), QStringLiteral("0,007"));
            QCOMPARE(w->Kind(), QStringLiteral("C"));
            w->btnOK->click();
        });
        all.actEdit->trigger();
        QSqlQuery q = sql("SELECT RODZAJ, NORMATYW_1 FROM REJESTR_CZYNN_SZKOD WHERE NAZWA = :N",
                          {{"N", QStringLiteral("Diizocyjanian toluilenu (TDI)")}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("C"));
        QCOMPARE(q.value(1).toDouble(), 0.007);
    }

    // The layout of each factor type.
    void measuredLayouts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("multiple"); // empty: hidden
        QTest::addColumn<QString>("limits"); // empty: hidden
        QTest::addColumn<bool>("chooser");
        QTest::addColumn<bool>("typedName");
        QTest::newRow("chemical") << FactorType::Chemical << "Wynik badania [mg/m3]:"
                                  << "Krotność NDS:"
                                  << "Najwyższe dopuszczalne stężenia" << true << false;
        QTest::newRow("noise") << FactorType::Noise << "Wynik badania [dB]:"
                               << "Krotność NDN:"
                               << "" << false << true;
        QTest::newRow("vibration") << FactorType::Vibration << "Wynik badania [m/s2]:"
                                   << "Krotność war. dop.:"
                                   << "Wartość dopuszczalna" << true << false;
        QTest::newRow("total dust") << FactorType::TotalDust << "Wynik badania:"
                                    << "Krotność:"
                                    << "Najwyższe dopuszczalne stężenie" << true << false;
        QTest::newRow("respirable dust") << FactorType::RespirableDust + "20240105101112123"
                                         << "Wynik badania:"
                                         << "Krotność:"
                                         << "Najwyższe dopuszczalne stężenia" << false << false;
        QTest::newRow("other") << FactorType::Other << "Ryzyko zawodowe:"
                               << ""
                               << "Najwyższe dopuszczalne stężenia" << true << false;
    }
    void measuredLayouts()
    {
        QFETCH(QString, type);
        QFETCH(QString, result);
        QFETCH(QString, multiple);
        QFETCH(QString, limits);
        QFETCH(bool, chooser);
        QFETCH(bool, typedName);
        auto window = measured(assessment(), type);
        QCOMPARE(window->windowTitle(), QStringLiteral("Czynniki szkodliwe i niebezpieczne - edycja"));
        QCOMPARE(window->lblWynik->text(), result);
        QCOMPARE(window->edKrotnosc->isVisible(), !multiple.isEmpty());
        if (!multiple.isEmpty())
            QCOMPARE(window->lblKrotnosc->text(), multiple);
        QCOMPARE(window->gbNormy->isVisible(), !limits.isEmpty());
        if (!limits.isEmpty())
            QCOMPARE(window->gbNormy->title(), limits);
        QCOMPARE(window->tbCzynnik->isVisible(), chooser);
        QCOMPARE(window->edNazwa->isReadOnly(), !typedName);
        QCOMPARE(window->cbRyzyko->isVisible(), type == FactorType::Other);
        QVERIFY(!window->gbRyzyko->isVisible()); // a new factor has no numbers yet
        QVERIFY(!window->lblBlad->isVisible());
    }

    // The level follows the typed numbers; numbers that give no limit mark their field and say
    // so instead of a level.
    void measuredLevel()
    {
        const int r = assessment();
        auto window = measured(r, FactorType::Chemical);
        window->SetFactorName(QStringLiteral("Toluen"));
        window->LookUpLimits();
        QCOMPARE(window->edNDS->text(), QStringLiteral("100"));
        QCOMPARE(window->edNDSCH->text(), QStringLiteral("200"));
        QTest::keyClicks(window->edWynik, QStringLiteral("3"));
        QVERIFY(!window->gbRyzyko->isVisible());
        QTest::keyClicks(window->edKrotnosc, QStringLiteral("2"));
        QVERIFY(window->gbRyzyko->isVisible());
        QCOMPARE(window->edPoziom->text(), QStringLiteral("duże"));
        QCOMPARE(window->edDopuszczalnosc->text(), QStringLiteral("niedopuszczalne"));
        QCOMPARE(window->Level(), 3);
        window->edKrotnosc->clear();
        QVERIFY(!window->gbRyzyko->isVisible());
        QCOMPARE(window->Level(), 0);

        QTest::keyClicks(window->edKrotnosc, QStringLiteral("0"));
        QVERIFY(!window->gbRyzyko->isVisible());
        QVERIFY(window->lblBlad->isVisible());
        QCOMPARE(window->LevelProblem(), badInputText());
        QVERIFY(!fieldWarning(window->edKrotnosc).isEmpty());
        QVERIFY(fieldWarning(window->edWynik).isEmpty());
        QTest::keyClicks(window->edKrotnosc, QStringLiteral(",4"));
        QCOMPARE(window->edPoziom->text(), QStringLiteral("małe"));
        QVERIFY(fieldWarning(window->edKrotnosc).isEmpty());
        QVERIFY(window->LevelProblem().isEmpty());
        QVERIFY(!window->lblBlad->isVisible());

        // A name missing from the list of factors shows no limits.
        window->SetFactorName(QStringLiteral("Klej nieznany"));
        window->edNDS->clear();
        window->LookUpLimits();
        QCOMPARE(window->edNDS->text(), QString());

        // Saved as typed, and shown again with its level.
        window->btnOK->click();
        const int key = window->IndexID();
        QVERIFY(key > 0);
        QSqlQuery q = sql("SELECT TYP_CZYNNIKA, RODZAJ_CZYNNIKA, CZAS_EKSPOZYCJI, WYNIK_BADANIA, ID_ZAW_RYZYKO "
                          "FROM ZAW_RYZYKO_POMIAR WHERE ID_ZAW_RYZYKO_POMIAR = :K",
                          {{"K", key}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), FactorType::Chemical);
        QCOMPARE(q.value(1).toString(), QStringLiteral("Klej nieznany"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("0,4"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("3"));
        QCOMPARE(q.value(4).toInt(), r);
        auto again = measured(r, QString(), key);
        QCOMPARE(again->FactorType(), FactorType::Chemical);
        QCOMPARE(again->edPoziom->text(), QStringLiteral("małe"));
    }

    // Noise is typed by name; 86 dB with a multiple of 2 is large.
    void noiseLevel()
    {
        auto window = measured(assessment(), FactorType::Noise);
        QVERIFY(!window->edNazwa->isReadOnly());
        window->edNazwa->setText(QStringLiteral("Hałas - szlifierka"));
        QCOMPARE(window->FactorName(), QStringLiteral("Hałas - szlifierka"));
        window->edWynik->setText(QStringLiteral("86"));
        window->edKrotnosc->setText(QStringLiteral("2"));
        QCOMPARE(window->edPoziom->text(), QStringLiteral("duże"));
        QCOMPARE(window->edDopuszczalnosc->text(), QStringLiteral("niedopuszczalne"));
        window->edWynik->setText(QStringLiteral("82"));
        QCOMPARE(window->edPoziom->text(), QStringLiteral("średnie"));
    }

    // An "Inne" factor: its level chosen from the list is stored as the result and chosen again
    // when the factor is opened.
    void otherFactor()
    {
        const int r = assessment();
        auto window = measured(r, FactorType::Other);
        QVERIFY(!window->edWynik->isVisible());
        window->cbRyzyko->setCurrentIndex(1);
        Q_EMIT window->cbRyzyko->activated(1);
        QCOMPARE(window->Result(), QStringLiteral("2"));
        QCOMPARE(window->edPoziom->text(), QStringLiteral("średnie"));
        QCOMPARE(window->edDopuszczalnosc->text(), QStringLiteral("dopuszczalne"));
        window->btnOK->click();
        QCOMPARE(scalar("SELECT WYNIK_BADANIA FROM ZAW_RYZYKO_POMIAR WHERE ID_ZAW_RYZYKO_POMIAR = :K",
                        {{"K", window->IndexID()}})
                     .toString(),
                 QStringLiteral("2"));
        auto again = measured(r, QString(), window->IndexID());
        QCOMPARE(again->cbRyzyko->currentIndex(), 1);
        QCOMPARE(again->edPoziom->text(), QStringLiteral("średnie"));
    }

    // Choosing the factor: from the list of factors with its limits; vibration from its two
    // exposures; "Wyczyść" empties name, numbers and limits.
    void choosingTheFactor()
    {
        auto window = measured(assessment(), FactorType::Chemical);
        onModal<TfrmCzynnikSzkodliwyNDS>([](TfrmCzynnikSzkodliwyNDS *list) {
            QVERIFY(list->Locate(QStringLiteral("NAZWA_CZYNNIKA"), QStringLiteral("Benzen")));
            list->actSelect->trigger();
        });
        window->actWybierz->trigger();
        QCOMPARE(window->FactorName(), QStringLiteral("Benzen"));
        QCOMPARE(window->edNDS->text(), QStringLiteral("1,6"));
        window->edKrotnosc->setText(QStringLiteral("1"));
        window->edWynik->setText(QStringLiteral("1"));
        window->actWyczysc->trigger();
        for (QLineEdit *field : {window->edNazwa, window->edKrotnosc, window->edWynik, window->edNDS})
            QCOMPARE(field->text(), QString());
        QVERIFY(!window->gbRyzyko->isVisible());

        auto vibration = measured(assessment(), FactorType::Vibration);
        vibration->SetVibration(1);
        QCOMPARE(vibration->FactorName(), QStringLiteral("Drgania - ekspozycja trwająca 30 minut"));
        QCOMPARE(vibration->edNDS->text(), QStringLiteral("3,2"));
        vibration->edWynik->setText(QStringLiteral("0,6"));
        vibration->edKrotnosc->setText(QStringLiteral("0,75"));
        QCOMPARE(vibration->edPoziom->text(), QStringLiteral("średnie"));
        vibration->btnOK->click();
        auto again = measured(assessment(), QString(), vibration->IndexID());
        QCOMPARE(again->edNDS->text(), QStringLiteral("3,2"));
    }
    // Each method: the chosen items give the result text and the risk, what each item means is
    // shown, the reduced risk follows while nothing is typed, and the items and the risk are
    // stored as the method says (NULL for the lists it does not have).
    void analysisMethods_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("firstMeaning");
        QTest::addColumn<QList<QVariant>>("stored"); // SKUTKI, EKSPOZYCJA, PRAWDOPODOBIENSTWO, RYZYKO
        QTest::newRow("Risk score") << 0 << QList<int>{5, 5, 6} << "R = 0,05   Ryzyko zaniedbywalne, wskazana kontrola."
                                    << "Wartość S: 1\nStraty ludzkie: Udzielenie pierwszej pomocy. Straty materialne: "
                                       "Poniżej 1 tys. USD"
                                    << QList<QVariant>{5, 5, 6, 0};
        QTest::newRow("Risk score, 10000")
            << 0 << QList<int>{0, 0, 0} << "R = 10000   Ryzyko nieakceptowalne, wskazane wstrzymanie pracy."
            << "Wartość S: 100\nStraty ludzkie: Wiele ofiar śmiertelnych. Straty "
               "materialne: Powyżej 10 mln USD"
            << QList<QVariant>{0, 0, 0, 4};
        QTest::newRow("PN-N-18002") << 1 << QList<int>{2, 2}
                                    << "Ryzyko bardzo duże - 5   niedopuszczalne    (oszacowanie ryzyka zawodowego w "
                                       "skali pięciostopniowej)\nPraca nie może być rozpoczęta ani kontynuowana do "
                                       "czasu zmniejszenia ryzyka zawodowego do poziomu dopuszczalnego."
                                    << "" << QList<QVariant>{2, QVariant(), 2, 4};
        QTest::newRow("PHA 3 x 3") << 2 << QList<int>{2, 2}
                                   << "R = 9  Dopuszczalna akceptowalność ryzyka po przeprowadzeniu oceny"
                                   << "S = 3 ciężkie obrażenia, szkody znaczne" << QList<QVariant>{2, QVariant(), 2, 8};
        QTest::newRow("PHA 2 x 5") << 2 << QList<int>{1, 4}
                                   << "R = 10  Ryzyko niedopuszczalne  -  wymagane zmniejszenie ryzyka"
                                   << "S = 2 lekkie obrażenia, szkody wymierne" << QList<QVariant>{1, QVariant(), 4, 9};
    }
    void analysisMethods()
    {
        QFETCH(int, method);
        QFETCH(QList<int>, chosen);
        QFETCH(QString, result);
        QFETCH(QString, firstMeaning);
        QFETCH(QList<QVariant>, stored);
        auto window = analysis(assessment(), method);
        window->edCzynnik->setText(QStringLiteral("Zagrożenie"));
        for (int i = 0; i < chosen.size(); ++i)
            window->cbSkala[i]->setCurrentIndex(chosen[i]);
        QCOMPARE(window->lblWynik->text(), result);
        QCOMPARE(window->lblWartosc[0]->text(), firstMeaning);
        QCOMPARE(window->cbRyzykoRedukcja->currentIndex(), stored[3].toInt());
        window->btnOK->click();
        const QSqlRecord row = analysisRow(window->IndexID());
        const QStringList columns{"SKUTKI", "EKSPOZYCJA", "PRAWDOPODOBIENSTWO", "RYZYKO"};
        for (int i = 0; i < columns.size(); ++i) {
            QCOMPARE(row.value(columns[i]).isNull(), stored[i].isNull());
            if (!stored[i].isNull())
                QCOMPARE(row.value(columns[i]).toInt(), stored[i].toInt());
        }
        QCOMPARE(row.value("RYZYKO_REDUKCJA").toInt(), stored[3].toInt());

        // Opened again under its method, the row shows the same.
        auto again = analysis(assessment(), method, window->IndexID());
        QCOMPARE(again->lblWynik->text(), result);
        for (int i = 0; i < chosen.size(); ++i)
            QCOMPARE(again->cbSkala[i]->currentIndex(), chosen[i]);
        QCOMPARE(again->cbRyzykoRedukcja->currentIndex(), stored[3].toInt());
    }

    // Typing protective measures first leaves the reduced risk to the user; a stored item beyond
    // a list loads as none; another method starts with empty lists and stores NULL for them.
    void analysisChoicesAndMethodChange()
    {
        const int r = assessment();
        auto window = analysis(r, 0);
        QCOMPARE(window->lblMetoda->text(), QStringLiteral("Metoda: Risk score"));
        QCOMPARE(window->lblSrodkiOchrony->text(),
                 QStringLiteral("Zastosowane środki ochrony zbiorowej i indywidualnej:"));
        window->memSrodkiOchrony->setPlainText(QStringLiteral("Osłony stałe"));
        for (int i = 0; i < 3; ++i)
            window->cbSkala[i]->setCurrentIndex(1);
        QCOMPARE(window->cbRyzykoRedukcja->currentIndex(), -1);
        window->cbRyzykoRedukcja->setCurrentIndex(1);
        window->btnOK->click();
        const int key = window->IndexID();
        QCOMPARE(analysisRow(key).value("RYZYKO").toInt(), 3); // 40 x 6 x 6 = 1440
        QCOMPARE(analysisRow(key).value("RYZYKO_REDUKCJA").toInt(), 1);

        sql("UPDATE ZAW_RYZYKO_ANALIZA SET SKUTKI = 6, PRAWDOPODOBIENSTWO = 7 WHERE ID_ZAW_RYZYKO_ANALIZA = :K",
            {{"K", key}});
        auto stored = analysis(r, 0, key);
        QCOMPARE(stored->cbSkala[0]->currentIndex(), -1);
        QCOMPARE(stored->cbSkala[1]->currentIndex(), 1);
        QCOMPARE(stored->cbSkala[2]->currentIndex(), -1);
        QCOMPARE(stored->lblWynik->text(), QString());
        QCOMPARE(stored->cbRyzykoRedukcja->currentIndex(), 1);

        stored->SetMethod(1);
        QCOMPARE(stored->lblMetoda->text(), QStringLiteral("Metoda: PN-N-18002"));
        QCOMPARE(stored->lblSrodkiOchrony->text(), QStringLiteral("Niezbędne działania:"));
        QVERIFY(!stored->memZmniejszenie->isVisible());
        QVERIFY(!stored->cbSkala[2]->isVisible());
        QCOMPARE(stored->cbSkala[0]->count(), 3);
        QCOMPARE(stored->cbSkala[0]->currentIndex(), -1);
        QCOMPARE(stored->memSrodkiOchrony->toPlainText(), QStringLiteral("Osłony stałe"));
        stored->SetMethod(2);
        QCOMPARE(stored->lblMetoda->text(), QStringLiteral("Metoda: PHA - Preliminary Hazard Analysis"));
        QCOMPARE(stored->lblSrodkiOchrony->text(),
                 QStringLiteral("Zastosowane środki ochrony zbiorowej i indywidualnej:"));
        QVERIFY(stored->memZmniejszenie->isVisible());
        QCOMPARE(stored->cbRyzykoRedukcja->count(), 36);
        stored->btnOK->click();
        const QSqlRecord row = analysisRow(key);
        for (const char *column : {"SKUTKI", "EKSPOZYCJA", "PRAWDOPODOBIENSTWO", "RYZYKO", "RYZYKO_REDUKCJA"})
            QVERIFY2(row.value(column).isNull(), column);
    }

    // A hazard made from a measured factor shows, under "PN-N-18002", the measurement and its
    // level; its reduced risk is chosen as "Małe", "Średnie", "Duże" and its level is left to the
    // synchronisation. Under another method it is estimated on scales like any hazard.
    void analysisOfAMeasuredFactor()
    {
        const int r = assessment();
        sql("INSERT INTO ZAW_RYZYKO_POMIAR (ID_ZAW_RYZYKO, RODZAJ_CZYNNIKA, TYP_CZYNNIKA, CZAS_EKSPOZYCJI, "
            "WYNIK_BADANIA) VALUES (:R, 'Toluen', 'TYP_CHEMICZNY', '2', '300')",
            {{"R", r}});
        synchroniseMeasurements(db(), r);
        const int key =
            scalar("SELECT ID_ZAW_RYZYKO_ANALIZA FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO = :R", {{"R", r}}).toInt();
        auto window = analysis(r, 1, key);
        QCOMPARE(window->TypCynnikaPN(), FactorType::Chemical);
        QVERIFY(window->ShowsMeasurement());
        QVERIFY(window->memPomiar->isVisible());
        QCOMPARE(window->memPomiar->toPlainText(), QStringLiteral(" Ps = 300 mg/m3,\n NDS = 150,00 mg/m3,\n Ps > NDS"));
        QVERIFY(!window->cbSkala[0]->isVisible());
        QVERIFY(window->gbRyzyko->isVisible());
        QCOMPARE(window->edPoziom->text(), QStringLiteral("duże"));
        QCOMPARE(window->edDopuszczalnosc->text(), QStringLiteral("niedopuszczalne"));
        QCOMPARE(window->edCzynnik->text(), QStringLiteral("Toluen"));
        QCOMPARE(window->cbRyzykoRedukcja->count(), 3);
        QCOMPARE(window->cbRyzykoRedukcja->itemText(1), QStringLiteral("Średnie"));
        window->cbRyzykoRedukcja->setCurrentIndex(1);
        window->memSrodkiOchrony->setPlainText(QStringLiteral("Wentylacja miejscowa"));
        window->btnOK->click();
        QSqlRecord row = analysisRow(key);
        QCOMPARE(row.value("RYZYKO").toInt(), 3);
        QCOMPARE(row.value("RYZYKO_REDUKCJA").toInt(), 2);
        QVERIFY(row.value("SKUTKI").isNull());

        auto onScales = analysis(r, 0, key);
        QVERIFY(!onScales->ShowsMeasurement());
        QVERIFY(!onScales->memPomiar->isVisible());
        QVERIFY(onScales->cbSkala[2]->isVisible());
        QVERIFY(!onScales->gbRyzyko->isVisible());

        // A hazard whose measured factor is gone is a hazard on scales.
        sql("DELETE FROM ZAW_RYZYKO_POMIAR WHERE ID_ZAW_RYZYKO = :R", {{"R", r}});
        auto orphan = analysis(r, 1, key);
        QCOMPARE(orphan->TypCynnikaPN(), QString());
        QVERIFY(orphan->cbSkala[0]->isVisible());
    }

    // "Wybierz zagrożenie z listy" takes the hazard, its possible harm and its source;
    // "Wyczyść" empties them.
    void hazardFromTheDictionary()
    {
        auto window = analysis(assessment(), 0);
        onModal<TfrmRyzykoZawodoweZagrozenia>([](TfrmRyzykoZawodoweZagrozenia *list) {
            QVERIFY(list->Locate(QStringLiteral("RODZAJ_ZAGROZENIA"), QStringLiteral("Upadek z wysokości")));
            list->actSelect->trigger();
        });
        window->btnWybierzZagrozenie->click();
        QCOMPARE(window->edCzynnik->text(), QStringLiteral("Upadek z wysokości"));
        QCOMPARE(window->memMozliwySkutek->toPlainText(), QStringLiteral("Złamania, urazy kręgosłupa i głowy, śmierć"));
        QVERIFY(window->memZrodlo->toPlainText().startsWith(QStringLiteral("Praca na drabinach")));
        window->btnWyczysc->click();
        for (const QString &text :
             {window->edCzynnik->text(), window->memMozliwySkutek->toPlainText(), window->memZrodlo->toPlainText()})
            QVERIFY(text.isEmpty());
    }
    // The hazard tabs: one per stored hazard with its number and name, new ones added and
    // selected, removed ones hidden until the save deletes their rows; tabs never shown are
    // saved as they are stored.
    void hazardTabs()
    {
        const int r = assessment();
        const int first = db().nextKey(QStringLiteral("ZAW_RYZYKO_ANALIZA"));
        const int second = db().nextKey(QStringLiteral("ZAW_RYZYKO_ANALIZA"));
        sql("INSERT INTO ZAW_RYZYKO_ANALIZA (ID_ZAW_RYZYKO_ANALIZA, ID_ZAW_RYZYKO, CZYNNIK, SKUTKI, EKSPOZYCJA, "
            "PRAWDOPODOBIENSTWO, RYZYKO, RYZYKO_REDUKCJA, SRODKI_OCHRONY) VALUES (:K, :R, 'Hałas', 3, 1, 2, 2, 1, :S)",
            {{"K", first}, {"R", r}, {"S", blobFromText("Ochronniki słuchu")}});
        sql("INSERT INTO ZAW_RYZYKO_ANALIZA (ID_ZAW_RYZYKO_ANALIZA, ID_ZAW_RYZYKO, CZYNNIK) "
            "VALUES (:K, :R, 'Pochwycenie przez ruchome elementy maszyn')",
            {{"K", second}, {"R", r}});
        TfrmBaseWindow owner(db(), 1);
        TRyzykoAnalizaTabs tabs(&owner, &owner);
        tabs.SetMethod(0);
        tabs.Load(r);
        owner.show();
        QCOMPARE(tabs.pcZagrozenia->count(), 2);
        QCOMPARE(tabs.pcZagrozenia->tabText(0), QStringLiteral("1 - Hałas"));
        QCOMPARE(tabs.pcZagrozenia->tabText(1), QStringLiteral("2 - Pochwycenie przez "));
        QVERIFY(tabs.btnUsunZagrozenie->isEnabled());

        TfrmRyzykoAnalizaEdit *added = tabs.AddHazard();
        QCOMPARE(tabs.pcZagrozenia->tabText(2), QStringLiteral("3 - Nowe zagrożenie"));
        QCOMPARE(tabs.pcZagrozenia->currentIndex(), 2);
        added->edCzynnik->setText(QStringLiteral("Porażenie prądem elektrycznym"));
        for (int i = 0; i < 3; ++i)
            added->cbSkala[i]->setCurrentIndex(2);

        tabs.pcZagrozenia->setCurrentIndex(1);
        tabs.RemoveSelected();
        QVERIFY(!tabs.pcZagrozenia->isTabVisible(1));
        QCOMPARE(tabs.HazardNames(), (QStringList{"Hałas", "Porażenie prądem elektrycznym"}));
        QCOMPARE(
            scalar("SELECT COUNT(*) FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO_ANALIZA = :K", {{"K", second}}).toInt(),
            1);

        {
            Transaction transaction(db());
            tabs.Save(r);
            transaction.commit();
        }
        QCOMPARE(
            scalar("SELECT COUNT(*) FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO_ANALIZA = :K", {{"K", second}}).toInt(),
            0);
        const QSqlRecord stored = analysisRow(first); // its tab was never shown: stored as it was
        QCOMPARE(stored.value("SKUTKI").toInt(), 3);
        QCOMPARE(stored.value("RYZYKO").toInt(), 2);
        QCOMPARE(stored.value("RYZYKO_REDUKCJA").toInt(), 1);
        QCOMPARE(blobText(scalar("SELECT SRODKI_OCHRONY FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO_ANALIZA = :K",
                                 {{"K", first}})),
                 QStringLiteral("Ochronniki słuchu"));
        const QSqlRecord third = analysisRow(added->IndexID());
        QCOMPARE(third.value("CZYNNIK").toString(), QStringLiteral("Porażenie prądem elektrycznym"));
        QCOMPARE(third.value("RYZYKO").toInt(), 2); // 15 x 3 x 3 = 135

        tabs.Load(r);
        QCOMPARE(tabs.pcZagrozenia->count(), 2);
        tabs.RemoveSelected();
        tabs.RemoveSelected();
        QVERIFY(!tabs.btnUsunZagrozenie->isEnabled());
    }

    // Under PN-N-18002 the measured factors become hazards showing their measurement; a second
    // run keeps what the user chose for them.
    void measuredFactorsAppearAsHazards()
    {
        const int r = assessment();
        sql("INSERT INTO ZAW_RYZYKO_ANALIZA (ID_ZAW_RYZYKO, CZYNNIK, SKUTKI, PRAWDOPODOBIENSTWO, RYZYKO) "
            "VALUES (:R, 'Upadek z wysokości', 1, 1, 2)",
            {{"R", r}});
        sql("INSERT INTO ZAW_RYZYKO_POMIAR (ID_ZAW_RYZYKO, RODZAJ_CZYNNIKA, TYP_CZYNNIKA, CZAS_EKSPOZYCJI, "
            "WYNIK_BADANIA) VALUES (:R, 'Hałas', 'TYP_FIZYCZNY_HALAS', '1', '83')",
            {{"R", r}});
        TfrmBaseWindow owner(db(), 1);
        TRyzykoAnalizaTabs tabs(&owner, &owner);
        tabs.SetMethod(1);
        tabs.Load(r);
        QCOMPARE(tabs.pcZagrozenia->count(), 1);
        tabs.Synchronise(r);
        QCOMPARE(tabs.pcZagrozenia->count(), 2);
        QCOMPARE(tabs.pcZagrozenia->tabText(1), QStringLiteral("2 - Hałas"));
        TfrmRyzykoAnalizaEdit *noise = tabs.Hazards().at(1);
        QVERIFY(noise->ShowsMeasurement());
        QCOMPARE(noise->edPoziom->text(), QStringLiteral("średnie"));
        QVERIFY(!tabs.Hazards().at(0)->ShowsMeasurement());
        QCOMPARE(tabs.Hazards().at(0)->cbSkala[0]->currentIndex(), 1);

        noise->cbRyzykoRedukcja->setCurrentIndex(0);
        {
            Transaction transaction(db());
            tabs.Save(r);
            transaction.commit();
        }
        tabs.Synchronise(r);
        QCOMPARE(tabs.pcZagrozenia->count(), 2);
        QCOMPARE(tabs.Hazards().at(1)->cbRyzykoRedukcja->currentIndex(), 0);
    }
};

QTEST_MAIN(TestRiskWindows)
#include "tst_riskwindows.moc"
