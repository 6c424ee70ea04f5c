// The assessment window: a complete assessment saved, reopened and copied; removed rows deleted
// only with the save; a copy that fails half-way leaves nothing; the defaults, the method, the
// position data and the action menu.
#include "risk/analysis/frmryzykoanalizaedit.h"
#include "risk/analysis/ryzykoanalizatabs.h"
#include "risk/assessment/frmryzykodzialaniaedit.h"
#include "risk/assessment/frmryzykopracownikedit.h"
#include "risk/assessment/frmryzykozawodowe.h"
#include "risk/assessment/frmryzykozawodoweocena.h"
#include "risk/assessment/frmryzykozawodoweocenaedit.h"
#include "risk/assessment/frmryzykozespoledit.h"
#include "risk/assessment/ryzykopomiartabs.h"
#include "risk/assessment/subrecordtabs.h"
#include "risk/measurements/frmryzykopomiaredit.h"
#include "risk/methods/measuredlevel.h"

#include "db/demodata.h"
#include "framework/fields.h"
#include "framework/choosers.h"
#include "framework/printlibrary.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Ochronix;
using namespace Ochronix::Risk;
using namespace Ochronix::Test;

namespace {
const QStringList subTables{"ZAW_RYZYKO_ZESPOL", "ZAW_RYZYKO_WORKER", "ZAW_RYZYKO_DZIALANIE", "ZAW_RYZYKO_ANALIZA",
                            "ZAW_RYZYKO_POMIAR"};
} // namespace

class TestRiskAssessment : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;

    std::unique_ptr<TfrmRyzykoZawodoweOcenaEdit> open(int key = 0)
    {
        auto window = std::make_unique<TfrmRyzykoZawodoweOcenaEdit>(db(), 1, m_entity);
        if (key)
            window->SetIndexID(key);
        window->show();
        return window;
    }

    int count(const QString &table, int assessment)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ZAW_RYZYKO = :R").arg(table),
                      {{"R", assessment}})
            .toInt();
    }

    int total(const QString &table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }

    QStringList tabTexts(QTabWidget *tabs)
    {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                texts << tabs->tabText(i);
        return texts;
    }

    int position()
    {
        const int key = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Stolarz"));
        sql("UPDATE STANOWISKO SET LOKALIZ_OPIS = :L, ZATRUDN_OGOLEM = 12, ZATRUDN_KOBIET = 2, ZATRUDN_MEZCZYZN = 10, "
            "ZADANIA = :Z WHERE ID_STANOWISKO = :K",
            {{"L", blobFromText("Hala B, stanowisko 4")}, {"Z", blobFromText("Obróbka drewna")}, {"K", key}});
        return key;
    }

    // Builds a complete assessment in the window, by the window's own commands, and saves it.
    int completeAssessment()
    {
        auto w = open();
        w->edNazwaOceny->setText(QStringLiteral("Stolarz 2026"));
        w->edNumerKarty->setText(QStringLiteral("7/2026"));
        w->dtDataOceny->setText(QStringLiteral("01.12.2026"));
        w->cbMetoda->setCurrentIndex(1); // PN-N-18002
        w->pickStanowisko->SetValue(position());
        w->edPrzewodniczacy->setText(QStringLiteral("Anna Wiśniewska"));
        w->AddMember()->edCzlonek->setText(QStringLiteral("Jan Kowalski"));
        w->AddMember()->edCzlonek->setText(QStringLiteral("Piotr Zając"));
        TfrmRyzykoPracownikEdit *worker = w->AddWorker();
        worker->edImie->setText(QStringLiteral("Marek"));
        worker->edNazwisko->setText(QStringLiteral("Nowak"));
        w->AddWorker()->edNazwisko->setText(QStringLiteral("Lis"));
        TfrmRyzykoPomiarEdit *noise = w->tabsCzynniki->AddFactor(FactorType::Noise).at(0);
        noise->edNazwa->setText(QStringLiteral("Hałas"));
        noise->edKrotnosc->setText(QStringLiteral("1,1"));
        noise->edWynik->setText(QStringLiteral("86"));
        const QList<TfrmRyzykoPomiarEdit *> dust = w->tabsCzynniki->AddFactor(FactorType::TotalDust);
        dust[0]->edNazwa->setText(QStringLiteral("Pyły drewna twardego"));
        dust[0]->edKrotnosc->setText(QStringLiteral("0,4"));
        dust[0]->edWynik->setText(QStringLiteral("1,2"));
        dust[1]->edKrotnosc->setText(QStringLiteral("0,2"));
        dust[1]->edWynik->setText(QStringLiteral("0,5"));
        TfrmRyzykoAnalizaEdit *fall = w->tabsAnaliza->AddHazard();
        fall->edCzynnik->setText(QStringLiteral("Upadek z wysokości"));
        for (QComboBox *scale : fall->cbSkala)
            scale->setCurrentIndex(1);
        w->AddAction(QStringLiteral("Upadek z wysokości"))->memDzialanie->setPlainText(QStringLiteral("Barierki"));
        w->cbPodlegaSzOk->setChecked(true);
        w->cbSzkolOkresowe->setCurrentIndex(0);
        w->btnOK->click();
        if (w->result() != QDialog::Accepted)
            qFatal("the assessment was not saved: %s", qPrintable(msgs().texts().join('\n')));
        return w->IndexID();
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        m_entity = insertEntity(db(), QStringLiteral("Tartak"));
    }

    // A complete assessment: every sub-table written with its rows, the dust pair stamped, the
    // position data taken; reopened it shows the same tabs.
    void saveAndReopen()
    {
        const int r = completeAssessment();
        QCOMPARE(count("ZAW_RYZYKO_ZESPOL", r), 2);
        QCOMPARE(count("ZAW_RYZYKO_WORKER", r), 2);
        QCOMPARE(count("ZAW_RYZYKO_DZIALANIE", r), 1);
        QCOMPARE(count("ZAW_RYZYKO_ANALIZA", r), 1);
        QCOMPARE(count("ZAW_RYZYKO_POMIAR", r), 3);
        QSqlQuery dust = sql("SELECT TYP_CZYNNIKA, RODZAJ_CZYNNIKA FROM ZAW_RYZYKO_POMIAR WHERE ID_ZAW_RYZYKO = :R "
                             "AND TYP_CZYNNIKA LIKE 'TYP_PYL%' ORDER BY TYP_CZYNNIKA",
                             {{"R", r}});
        QVERIFY(dust.next());
        const QString stamp = dustStampOf(dust.value(0).toString());
        QCOMPARE(stamp.size(), 17);
        QCOMPARE(dust.value(1).toString(), QStringLiteral("Pyły drewna twardego"));
        QVERIFY(dust.next());
        QCOMPARE(dust.value(0).toString(), FactorType::RespirableDust + stamp);
        QCOMPARE(dust.value(1).toString(), QStringLiteral("Pyły drewna twardego"));
        QCOMPARE(scalar("SELECT METODA FROM ZAW_RYZYKO WHERE ID_ZAW_RYZYKO = :R", {{"R", r}}).toInt(), 1);
        QCOMPARE(scalar("SELECT ZATRUDNIONYCH FROM ZAW_RYZYKO WHERE ID_ZAW_RYZYKO = :R", {{"R", r}}).toInt(), 12);
        QCOMPARE(blobText(scalar("SELECT LOKALIZACJA FROM ZAW_RYZYKO WHERE ID_ZAW_RYZYKO = :R", {{"R", r}})),
                 QStringLiteral("Hala B, stanowisko 4"));
        QVERIFY(blobText(scalar("SELECT OPIS_WARUNKOW FROM ZAW_RYZYKO WHERE ID_ZAW_RYZYKO = :R", {{"R", r}}))
                    .startsWith(QStringLiteral("Zadania: Obróbka drewna\nOpis procesu produkcji: ")));

        auto w = open(r);
        QCOMPARE(tabTexts(w->tabsZespol->pcTabs),
                 (QStringList{"Przewodniczący", "1 - Jan Kowalski", "2 - Piotr Zając"}));
        QCOMPARE(tabTexts(w->tabsPracownicy->pcTabs), (QStringList{"1-Nowak Marek", "2-Lis "}));
        QCOMPARE(tabTexts(w->tabsCzynniki->pcTabs), (QStringList{"1 - Hałas", "2 - Pyły drewna twardego"}));
        QCOMPARE(w->tabsCzynniki->Tabs().at(1).windows.size(), 2);
        QCOMPARE(static_cast<TfrmRyzykoPomiarEdit *>(w->tabsCzynniki->Tabs().at(1).windows.at(1))->Result(),
                 QStringLiteral("0,5"));
        QCOMPARE(tabTexts(w->tabsDzialania->pcTabs), (QStringList{"1 - Upadek z wysokości"}));
        QVERIFY(w->PageControl()->isTabVisible(w->PageControl()->indexOf(w->tsCzynniki)));
        QVERIFY(w->cbSzkolOkresowe->isEnabled());
        QCOMPARE(w->edPrzewodniczacy->text(), QStringLiteral("Anna Wiśniewska"));

        // Saving again changes nothing (no row twice); a removed member goes, Cancel keeps one.
        w->tabsZespol->pcTabs->setCurrentIndex(1);
        QVERIFY(w->btnUsunCzlonka->isEnabled());
        w->btnUsunCzlonka->click();
        w->btnOK->click();
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(count("ZAW_RYZYKO_ZESPOL", r), 1);
        QCOMPARE(count("ZAW_RYZYKO_POMIAR", r), 3);
        auto again = open(r);
        again->tabsPracownicy->pcTabs->setCurrentIndex(0);
        again->btnUsunPracownika->click();
        again.reset(); // closed without saving
        QCOMPARE(count("ZAW_RYZYKO_WORKER", r), 2);
        auto third = open(r); // a member added and removed before saving writes nothing
        third->AddMember()->edCzlonek->setText(QStringLiteral("Nikt"));
        third->btnUsunCzlonka->click();
        third->btnOK->click();
        QCOMPARE(count("ZAW_RYZYKO_ZESPOL", r), 1);
    }

    // The copy: a new assessment with new rows, the source untouched (a tab removed before the
    // copy stays in the source), the hazards linked to the copy's own factors, the dust pair
    // with its stamp; reopening either pairs its own rows.
    void saveAsCopy()
    {
        const int r = completeAssessment();
        auto w = open(r);
        w->PageControl()->setCurrentWidget(w->tsAnaliza); // the factors become hazards
        QCOMPARE(count("ZAW_RYZYKO_ANALIZA", r), 4);
        w->tabsPracownicy->pcTabs->setCurrentIndex(1);
        w->btnUsunPracownika->click();
        w->edNazwaOceny->setText(QStringLiteral("Stolarz 2027"));
        QVERIFY(w->SaveAsCopy());
        const int copy = w->IndexID();
        QVERIFY(copy != r);
        QCOMPARE(scalar("SELECT NAZWA_OCENY FROM ZAW_RYZYKO WHERE ID_ZAW_RYZYKO = :R", {{"R", r}}).toString(),
                 QStringLiteral("Stolarz 2026"));
        QCOMPARE(
            scalar("SELECT ID_PODMIOT_GOSPODARCZY FROM ZAW_RYZYKO WHERE ID_ZAW_RYZYKO = :R", {{"R", copy}}).toInt(),
            m_entity);
        for (const QString &table : subTables)
            QVERIFY2(count(table, r) > 0, qPrintable(table));
        QCOMPARE(count("ZAW_RYZYKO_WORKER", r), 2);
        QCOMPARE(count("ZAW_RYZYKO_WORKER", copy), 1);
        QCOMPARE(count("ZAW_RYZYKO_ZESPOL", copy), 2);
        QCOMPARE(count("ZAW_RYZYKO_DZIALANIE", copy), 1);
        QCOMPARE(count("ZAW_RYZYKO_POMIAR", copy), 3);
        QCOMPARE(count("ZAW_RYZYKO_ANALIZA", copy), 4);
        // Every hazard of a factor is linked to the copy's factor of its source, none to the source's.
        QCOMPARE(scalar("SELECT COUNT(*) FROM ZAW_RYZYKO_ANALIZA a JOIN ZAW_RYZYKO_POMIAR p "
                        "ON p.ID_ZAW_RYZYKO_POMIAR = a.ID_ZAW_RYZYKO_POMIAR "
                        "WHERE a.ID_ZAW_RYZYKO = :C AND p.ID_ZAW_RYZYKO = :C",
                        {{"C", copy}})
                     .toInt(),
                 3);
        QCOMPARE(scalar("SELECT COUNT(*) FROM ZAW_RYZYKO_ANALIZA a JOIN ZAW_RYZYKO_POMIAR p "
                        "ON p.ID_ZAW_RYZYKO_POMIAR = a.ID_ZAW_RYZYKO_POMIAR "
                        "WHERE a.ID_ZAW_RYZYKO = :C AND p.ID_ZAW_RYZYKO = :R AND p.TYP_CZYNNIKA = 'TYP_FIZYCZNY_HALAS'",
                        {{"C", copy}, {"R", r}})
                     .toInt(),
                 0);
        QCOMPARE(scalar("SELECT RYZYKO FROM ZAW_RYZYKO_ANALIZA a JOIN ZAW_RYZYKO_POMIAR p "
                        "ON p.ID_ZAW_RYZYKO_POMIAR = a.ID_ZAW_RYZYKO_POMIAR "
                        "WHERE a.ID_ZAW_RYZYKO = :C AND p.TYP_CZYNNIKA = 'TYP_FIZYCZNY_HALAS'",
                        {{"C", copy}})
                     .toInt(),
                 3); // 86 dB over the limit: large
        QCOMPARE(scalar("SELECT COUNT(DISTINCT TYP_CZYNNIKA) FROM ZAW_RYZYKO_POMIAR WHERE TYP_CZYNNIKA LIKE 'TYP_PYL%'")
                     .toInt(),
                 2);
        w.reset();
        for (const int assessment : {r, copy}) {
            auto reopened = open(assessment);
            const QList<TfrmBaseEditWindow *> pair = reopened->tabsCzynniki->Tabs().at(1).windows;
            QCOMPARE(scalar("SELECT ID_ZAW_RYZYKO FROM ZAW_RYZYKO_POMIAR WHERE ID_ZAW_RYZYKO_POMIAR = :K",
                            {{"K", pair.at(1)->IndexID()}})
                         .toInt(),
                     assessment);
        }
    }

    // A copy that fails half-way (here when the factors become hazards) leaves nothing; the window
    // keeps its assessment and the copy can be tried again.
    void copyFailureLeavesNothing()
    {
        const int r = completeAssessment();
        sql("CREATE EXCEPTION E_TEST_KOPIA 'kopia przerwana'");
        sql("CREATE TRIGGER T_TEST_KOPIA FOR ZAW_RYZYKO_ANALIZA BEFORE INSERT OR UPDATE AS BEGIN "
            "IF (NEW.ID_ZAW_RYZYKO_POMIAR IS NOT NULL) THEN EXCEPTION E_TEST_KOPIA; END");
        QMap<QString, int> before;
        for (const QString &table : subTables + QStringList{"ZAW_RYZYKO"})
            before.insert(table, total(table));
        auto w = open(r);
        QVERIFY(!w->SaveAsCopy());
        QVERIFY(msgs().texts().join('\n').contains(QStringLiteral("kopia przerwana")));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(total(it.key()), it.value());
        QCOMPARE(w->IndexID(), r);
        QVERIFY(w->tabsCzynniki->Factors().at(0)->IndexID() > 0);

        sql("DROP TRIGGER T_TEST_KOPIA");
        QVERIFY(w->SaveAsCopy());
        QCOMPARE(total("ZAW_RYZYKO"), before.value("ZAW_RYZYKO") + 1);
        QCOMPARE(count("ZAW_RYZYKO_POMIAR", w->IndexID()), 3);
    }

    // Removing a factor deletes it, and the hazard made from it, only with the save; "Anuluj"
    // keeps both.
    void removedFactorGoesWithTheSave()
    {
        const int r = completeAssessment();
        {
            auto w = open(r);
            w->PageControl()->setCurrentWidget(w->tsAnaliza);
        }
        QCOMPARE(count("ZAW_RYZYKO_ANALIZA", r), 4);
        const int noise = scalar("SELECT ID_ZAW_RYZYKO_POMIAR FROM ZAW_RYZYKO_POMIAR WHERE ID_ZAW_RYZYKO = :R AND "
                                 "TYP_CZYNNIKA = 'TYP_FIZYCZNY_HALAS'",
                                 {{"R", r}})
                              .toInt();
        {
            auto w = open(r);
            w->tabsCzynniki->pcTabs->setCurrentIndex(0);
            w->tabsCzynniki->btnUsunCzynnik->click();
            QCOMPARE(w->tabsAnaliza->HazardNames().count(QStringLiteral("Hałas")), 0);
            QCOMPARE(count("ZAW_RYZYKO_POMIAR", r), 3); // Cancel follows
        }
        QCOMPARE(count("ZAW_RYZYKO_POMIAR", r), 3);
        QCOMPARE(
            scalar("SELECT COUNT(*) FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO_POMIAR = :K", {{"K", noise}}).toInt(),
            1);
        auto w = open(r);
        w->tabsCzynniki->pcTabs->setCurrentIndex(0);
        w->tabsCzynniki->btnUsunCzynnik->click();
        w->btnOK->click();
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(count("ZAW_RYZYKO_POMIAR", r), 2);
        QCOMPARE(
            scalar("SELECT COUNT(*) FROM ZAW_RYZYKO_ANALIZA WHERE ID_ZAW_RYZYKO_POMIAR = :K", {{"K", noise}}).toInt(),
            0);
        QCOMPARE(count("ZAW_RYZYKO_ANALIZA", r), 3);
    }

    // A new assessment: the default texts, no method (page 3 hidden, METODA NULL after saving);
    // the method's description follows the method until the user edits it, then he is asked.
    void defaultsAndMethod()
    {
        auto w = open();
        QVERIFY(!w->reWstep[0]->toPlainText().isEmpty());
        const QString riskScore = w->reWstep[5]->toPlainText();
        QVERIFY(!riskScore.isEmpty());
        QVERIFY(!w->PageControl()->isTabVisible(w->PageControl()->indexOf(w->tsCzynniki)));
        w->cbMetoda->setCurrentIndex(2); // PHA: not edited, replaced without asking
        QVERIFY(w->reWstep[5]->toPlainText() != riskScore);
        QCOMPARE(msgs().shown.size(), 0);
        QCOMPARE(w->tabsAnaliza->Method(), 2);
        w->reWstep[5]->setPlainText(QStringLiteral("Opis własny"));
        msgs().answers = {MessageService::Answer::No};
        w->cbMetoda->setCurrentIndex(1);
        QCOMPARE(w->reWstep[5]->toPlainText(), QStringLiteral("Opis własny"));
        QVERIFY(w->PageControl()->isTabVisible(w->PageControl()->indexOf(w->tsCzynniki)));
        msgs().answers = {MessageService::Answer::Yes};
        w->cbMetoda->setCurrentIndex(0);
        QCOMPARE(w->reWstep[5]->toPlainText(), riskScore);
        QCOMPARE(msgs().shown.size(), 2);

        auto fresh = open();
        fresh->edNazwaOceny->setText(QStringLiteral("Bez metody"));
        fresh->btnOK->click();
        QVERIFY(scalar("SELECT METODA FROM ZAW_RYZYKO WHERE ID_ZAW_RYZYKO = :R", {{"R", fresh->IndexID()}}).isNull());
        auto reopened = open(fresh->IndexID());
        QCOMPARE(reopened->cbMetoda->currentIndex(), -1);
        QVERIFY(!reopened->PageControl()->isTabVisible(reopened->PageControl()->indexOf(reopened->tsCzynniki)));
        QVERIFY(!reopened->cbSzkolOkresowe->isEnabled());
    }

    // The position's data fill only what is empty or 0; a new choice clears them first.
    void positionData()
    {
        const int p = position();
        const int r = db().nextKey(QStringLiteral("ZAW_RYZYKO"));
        sql("INSERT INTO ZAW_RYZYKO (ID_ZAW_RYZYKO, ID_PODMIOT_GOSPODARCZY, ID_STANOWISKO, LOKALIZACJA, ZATRUDNIONYCH, "
            "KOBIET_ZATRUD) VALUES (:R, :E, :P, :L, 3, 0)",
            {{"R", r}, {"E", m_entity}, {"P", p}, {"L", blobFromText("Własna lokalizacja")}});
        auto w = open(r);
        QCOMPARE(w->memLokalizacja->toPlainText(), QStringLiteral("Własna lokalizacja"));
        QCOMPARE(w->seZatrudnionych->value(), 3);
        QCOMPARE(w->seKobiet->value(), 2);
        QCOMPARE(w->seMezczyzn->value(), 10);
        QVERIFY(w->memOpisWarunkow->toPlainText().contains(QStringLiteral("Stosowane materiały i surowce: ")));
        QCOMPARE(w->pickStanowisko->Shown(0)->text(), QStringLiteral("Stolarz"));
        w->pickStanowisko->SetValue(p); // chosen again: the position's data replace the typed ones
        QCOMPARE(w->memLokalizacja->toPlainText(), QStringLiteral("Hala B, stanowisko 4"));
        QCOMPARE(w->seZatrudnionych->value(), 12);
    }

    // Factor tabs: names cut at 20 characters (a name without a blank shows its first 20);
    // unknown types get no tab; the action menu offers each hazard no action carries.
    void captionsAndActionMenu()
    {
        const int r = db().nextKey(QStringLiteral("ZAW_RYZYKO"));
        sql("INSERT INTO ZAW_RYZYKO (ID_ZAW_RYZYKO, ID_PODMIOT_GOSPODARCZY, METODA) VALUES (:R, :E, 1)",
            {{"R", r}, {"E", m_entity}});
        for (const auto &[name, type] : QList<QPair<QString, QString>>{{"Pyłowy czynnik chemiczny", "TYP_CHEMICZNY"},
                                                                       {"Dichlorodifluorometanowy", "TYP_CHEMICZNY"},
                                                                       {"Nieznany", "TYP_NIEZNANY"}})
            sql("INSERT INTO ZAW_RYZYKO_POMIAR (ID_ZAW_RYZYKO, RODZAJ_CZYNNIKA, TYP_CZYNNIKA) VALUES (:R, :N, :T)",
                {{"R", r}, {"N", name}, {"T", type}});
        for (const char *hazard : {"Hałas", "Upadek z wysokości"})
            sql("INSERT INTO ZAW_RYZYKO_ANALIZA (ID_ZAW_RYZYKO, CZYNNIK) VALUES (:R, :N)",
                {{"R", r}, {"N", QString::fromUtf8(hazard)}});
        auto w = open(r);
        QCOMPARE(tabTexts(w->tabsCzynniki->pcTabs), (QStringList{"1 - Pyłowy czynnik ", "2 - Dichlorodifluorometa"}));
        QCOMPARE(w->tabsCzynniki->AddFactor(FactorType::Vibration).size(), 1);
        QCOMPARE(w->tabsCzynniki->pcTabs->tabText(2), QStringLiteral("3 - czynnik fizyczny - drgania"));

        QCOMPARE(w->OfferedHazards(), (QStringList{"Hałas", "Upadek z wysokości"}));
        w->AddAction(QStringLiteral("Hałas"));
        QCOMPARE(w->OfferedHazards(), (QStringList{"Upadek z wysokości"}));
        QVERIFY(w->btnUsunDzialanie->isEnabled());
        w->btnUsunDzialanie->click();
        QCOMPARE(w->OfferedHazards(), (QStringList{"Hałas", "Upadek z wysokości"}));
    }

    // The card printed through the print library holds the assessment, its team, workers, the
    // texts, the measured factors, the hazards with their risk and the action plan.
    void printedCard()
    {
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        const int r = completeAssessment();
        {
            auto w = open(r);
            w->PageControl()->setCurrentWidget(w->tsAnaliza);
        }
        const QString text = printedText(db(), database(), TfrmRyzykoZawodoweOcenaEdit::TemplateName, r);
        for (const QString &expected :
             {QStringLiteral("KARTA OCENY RYZYKA ZAWODOWEGO"), QStringLiteral("Nr karty: 7/2026"),
              QStringLiteral("Stolarz 2026"), QStringLiteral("Tartak"), QStringLiteral("PN-N-18002"),
              QStringLiteral("Anna Wiśniewska"), QStringLiteral("1. Jan Kowalski"), QStringLiteral("Nowak Marek"),
              QStringLiteral("Cel opracowania:"), QStringLiteral("Hałas"), QStringLiteral("pył respirabilny"),
              QStringLiteral("Upadek z wysokości"), QStringLiteral("Barierki"), QStringLiteral("duże"),
              QStringLiteral("Stolarz"), QStringLiteral("Hala B, stanowisko 4"), QStringLiteral("Strona 1 z ")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        QVERIFY(printedText(db(), database(), TfrmRyzykoZawodoweOcenaEdit::TemplateName, r + 100)
                    .contains(QStringLiteral("Nie znaleziono oceny ryzyka zawodowego")));
    }

    // The demonstration assessments open with their rows on tabs (the dust pair on one), and
    // the one under PN-N-18002 makes its measured factors hazards.
    void demonstrationData()
    {
        Db::DemoOptions options;
        options.employees = 20;
        Db::fillDemoData(db(), options);
        QSqlQuery q = sql("SELECT ID_ZAW_RYZYKO, ID_PODMIOT_GOSPODARCZY FROM ZAW_RYZYKO WHERE METODA = 1 "
                          "ORDER BY ID_ZAW_RYZYKO");
        QVERIFY(q.next());
        const int r = q.value(0).toInt();
        m_entity = q.value(1).toInt();
        auto w = open(r);
        QCOMPARE(w->tabsCzynniki->Tabs().size(), 5);
        QCOMPARE(w->tabsCzynniki->Tabs().at(4).windows.size(), 2);
        QCOMPARE(w->tabsZespol->Tabs().size(), 2);
        QVERIFY(!w->reWstep[5]->toPlainText().isEmpty());
        const int before = w->tabsAnaliza->Hazards().size();
        w->PageControl()->setCurrentWidget(w->tsAnaliza);
        QCOMPARE(w->tabsAnaliza->Hazards().size(), before + 6);
    }

    // The position and the worker are chosen from the lists another module offers by name, for
    // the assessment's entity; without such a list the choose buttons are disabled.
    void choosingFromOfferedLists()
    {
        const int p = position();
        insertNamed(db(), QStringLiteral("STANOWISKO"), insertEntity(db(), QStringLiteral("Obcy")),
                    QStringLiteral("Obce"));
        const int employee = insertEmployee(db(), m_entity, QStringLiteral("Wójcik"));
        sql("UPDATE PRACOWNIK SET IMIE = 'Ewa' WHERE ID_PRACOWNIK = :K", {{"K", employee}});
        {
            auto w = open();
            QVERIFY(!w->pickStanowisko->ChooseButton()->isEnabled());
            QVERIFY(!w->AddWorker()->btnWybierz->isEnabled());
        }
        auto offer = [](const QString &name, const QString &query) {
            Choosers::addList(name,
                              [query](Connection &database, int userID, int entityID, TModeType mode,
                                      QWidget *parent) -> TfrmBaseGridWindow * {
                                  auto *list = new TfrmBaseGridWindow(database, userID, mode, parent);
                                  list->SetListQuery(query);
                                  list->SetListParam(QStringLiteral("E"), entityID);
                                  return list;
                              });
        };
        offer(QStringLiteral("frmStanowisko"),
              QStringLiteral("SELECT ID_STANOWISKO, NAZWA FROM STANOWISKO WHERE ID_PODMIOT_GOSPODARCZY = :E"));
        offer(QStringLiteral("frmPracownik"),
              QStringLiteral("SELECT ID_PRACOWNIK, IMIE, NAZWISKO FROM PRACOWNIK WHERE ID_PODMIOT_GOSPODARCZY = :E"));
        auto w = open();
        int rows = 0;
        onModal<TfrmBaseGridWindow>([&rows](TfrmBaseGridWindow *list) {
            rows = list->RowCount();
            QVERIFY(list->Locate(QStringLiteral("NAZWA"), QStringLiteral("Stolarz")));
            list->actSelect->trigger();
        });
        QVERIFY(w->pickStanowisko->Choose());
        QCOMPARE(rows, 1);
        QCOMPARE(w->pickStanowisko->Value().toInt(), p);
        QCOMPARE(w->memLokalizacja->toPlainText(), QStringLiteral("Hala B, stanowisko 4"));
        TfrmRyzykoPracownikEdit *worker = w->AddWorker();
        worker->edImie->setText(QStringLiteral("X"));
        onModal<TfrmBaseGridWindow>([](TfrmBaseGridWindow *list) { list->actSelect->trigger(); });
        worker->btnWybierz->click();
        QCOMPARE(worker->edImie->text(), QStringLiteral("Ewa"));
        QCOMPARE(worker->edNazwisko->text(), QStringLiteral("Wójcik"));
        Choosers::clear();
    }

    // Printing saves first; a print library that cannot be loaded is reported, not passed over.
    void printWithoutLibrary()
    {
        QTemporaryDir empty;
        PrintLibrary::setFolder(empty.path());
        auto w = open();
        w->edNazwaOceny->setText(QStringLiteral("Do druku"));
        w->btnDrukuj->click();
        QVERIFY(w->IndexID() > 0);
        QCOMPARE(
            scalar("SELECT NAZWA_OCENY FROM ZAW_RYZYKO WHERE ID_ZAW_RYZYKO = :R", {{"R", w->IndexID()}}).toString(),
            QStringLiteral("Do druku"));
        QVERIFY(msgs().lastText().contains(QStringLiteral("biblioteka wydruków nie jest dostępna")));
    }

    // The module window embeds the assessment list, which lists the entity's assessments only.
    void moduleWindowAndList()
    {
        completeAssessment();
        const int other = insertEntity(db(), QStringLiteral("Inny"));
        sql("INSERT INTO ZAW_RYZYKO (ID_ZAW_RYZYKO, ID_PODMIOT_GOSPODARCZY, NAZWA_OCENY) VALUES (NULL, :E, 'Obca')",
            {{"E", other}});
        TfrmRyzykoZawodowe module(db(), 1, m_entity);
        module.show();
        QCOMPARE(module.pcMain->tabText(0), QStringLiteral("Ocena ryzyka zawodowego"));
        QCOMPARE(module.pcMain->tabText(1), QStringLiteral("Wydatek energetyczny"));
        QCOMPARE(shownValues(*module.frmOcena, QStringLiteral("NAZWA_OCENY")), QStringList{"Stolarz 2026"});
    }
};

QTEST_MAIN(TestRiskAssessment)
#include "tst_riskassessment.moc"
