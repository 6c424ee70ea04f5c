// The energy expenditure windows: results that follow every input, the line editor, an
// assessment kept, changed and deleted with its chronometry, the save of both in one transaction,
// the position list's command, and the printed assessment card.

#include "company/energy/energymodules.h"
#include "company/energy/frmwydatekenerg.h"
#include "company/energy/frmwydatekenergedit.h"
#include "company/structure/frmstanowisko.h"
#include "framework/codedchoice.h"
#include "framework/detailgrid.h"
#include "framework/listcommands.h"
#include "framework/modulecontext.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"
#include "tests/support/modalguard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {
const QString CardTemplate = QStringLiteral("Wydatek energetyczny - karta oceny.fr3");
} // namespace

class TestEnergyWindows : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_position = 0;

    std::unique_ptr<TfrmWydatekEnergEdit> openEditor(int key = 0, int defaultPosition = 0)
    {
        auto window = std::make_unique<TfrmWydatekEnergEdit>(db(), 1);
        window->SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
        window->SetForeignKeyValue(m_entity);
        window->SetDefaultPosition(defaultPosition);
        if (key != 0)
            window->SetIndexID(key);
        window->show();
        return window;
    }

    static void typeLine(TfrmWydatekEnergEdit &w, const QString &activity, const QString &rate, const QString &minutes)
    {
        w.edCzynnosc->setText(activity);
        w.edMetabolizm->setText(rate);
        w.edCzasTrwania->setText(minutes);
    }

    // The texts of a column of the chronometry grid ("Lp." for an empty field).
    static QStringList column(const TfrmWydatekEnergEdit &w, const QString &field)
    {
        QStringList texts;
        for (int line = 0; line < w.gridChronometraz->LineCount(); ++line)
            texts << (field.isEmpty() ? w.gridChronometraz->Table()->item(line, 0)->text()
                                      : w.gridChronometraz->Text(line, field));
        return texts;
    }

    int count(const char *table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    /// An assessment of the test entity with lines (activity, rate, minutes), as the window saves it.
    int insertAssessment(const QVariant &position, const QList<std::tuple<QString, int, double>> &lines)
    {
        const int id = db().nextKey(QStringLiteral("WYDATEK_ENERG"));
        sql(QStringLiteral("INSERT INTO WYDATEK_ENERG (ID_WYDATEK_ENERG, ID_PODMIOT_GOSPODARCZY, ID_STANOWISKO, "
                           "STANDARDOWA_OSOBA, PLEC_KOBIETA, CZAS_ZMIANY, M_ZERO, M_NETTO, M_BRUTTO, U_C, W_BRUTTO, "
                           "W_NETTO, U, M_PRIM_BRUT, CIEZKOSC_PRACY) VALUES (:ID, :E, :S, 0, 1, 8, 41, 100, 141, "
                           "23.1, 6497280, 4608000, 1064448, 225.6, 'ciężka')"),
            {{"ID", id}, {"E", m_entity}, {"S", position}});
        int order = 0;
        for (const auto &[activity, rate, minutes] : lines)
            sql(QStringLiteral("INSERT INTO WYDATEK_E_CHRONOMETRAZ (ID_WYDATEK_ENERG, KOLEJNOSC, CZYNNOSC, METABOLIZM, "
                               "CZAS_TRWANIA, INDX_POZYCJA, INDX_INTENSYWNOSC, INDX_ZAANGAZOWANIE) VALUES (:ID, :K, "
                               ":C, :M, :T, 3, -1, 1)"),
                {{"ID", id}, {"K", ++order}, {"C", activity}, {"M", rate}, {"T", minutes}});
        return id;
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        ListCommands::clear();
        m_entity = insertEntity(db(), QStringLiteral("Kalmet"));
        m_position = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Magazynier"));
        sql(QStringLiteral("UPDATE STANOWISKO SET KOMORKA_ORGANIZACYJNA = 'Magazyn', KOD = 'S-12' WHERE "
                           "ID_STANOWISKO = :ID"),
            {{"ID", m_position}});
    }

    // The worked example in the window: the results follow the lines, the person and the shift
    // as they change, without any other step.
    void resultsFollowEveryInput()
    {
        auto w = openEditor();
        QCOMPARE(w->windowTitle(), QStringLiteral("Wydatek energetyczny - edycja"));
        QVERIFY(w->rgOsoba->Button(0)->isChecked() && w->rgPlec->Button(0)->isChecked());
        QVERIFY(!w->edMasa->isEnabled());
        QCOMPARE(w->edMZero->text(), QStringLiteral("44"));
        QCOMPARE(w->edMPrimBrut->text(), QStringLiteral("79,2"));
        QCOMPARE(w->edCiezkoscPracy->text(), QString()); // no chronometry, no grade

        w->edCzasZmiany->setText(QStringLiteral("8"));
        QCOMPARE(w->edWBrutto->text(), QStringLiteral("2280960"));
        w->rgPlec->Button(1)->click();
        QCOMPARE(w->rgOsoba->Button(0)->text(), QStringLiteral("standardowa"));
        QCOMPARE(w->rgOsoba->Button(1)->text(), QStringLiteral("obliczeniowa"));
        typeLine(*w, QStringLiteral("Kompletowanie zamówień"), QStringLiteral("100"), QStringLiteral("480"));
        w->btnDodaj->click();
        QCOMPARE(w->edMZero->text(), QStringLiteral("41"));
        QCOMPARE(w->edMNetto->text(), QStringLiteral("100"));
        QCOMPARE(w->edMBrutto->text(), QStringLiteral("141"));
        QCOMPARE(w->edMPrimBrut->text(), QStringLiteral("225,6"));
        QCOMPARE(w->edUC->text(), QStringLiteral("23,1"));
        QCOMPARE(w->edWNetto->text(), QStringLiteral("4608000"));
        QCOMPARE(w->edWBrutto->text(), QStringLiteral("6497280"));
        QCOMPARE(w->edU->text(), QStringLiteral("1064448"));
        QCOMPARE(w->edCiezkoscPracy->text(), QStringLiteral("ciężka"));
        QCOMPARE(w->lblCzasLaczny->text(), QStringLiteral("Czas łączny: 480min (8h)"));
        QCOMPARE(w->Results().wGross, 6497280.0);

        // A shorter chronometry in a fractional shift: the rest of the shift counts as rest.
        w->gridChronometraz->SetCurrentLine(0);
        w->edCzasTrwania->setText(QStringLiteral("225,5"));
        w->btnZmien->click();
        QCOMPARE(w->lblCzasLaczny->text(), QStringLiteral("Czas łączny: 225,5min (3h i 45,5min)"));
        w->edCzasZmiany->setText(QStringLiteral("7,5"));
        QCOMPARE(w->Results().remainingMinutes, 224.5);
        QCOMPARE(w->edWBrutto->text(), QStringLiteral("3936000"));
        w->rgPlec->Button(0)->click();
        QCOMPARE(w->edMZero->text(), QStringLiteral("44"));
        QCOMPARE(w->rgOsoba->Button(0)->text(), QStringLiteral("standardowy"));

        // A described person: the fields open, and their values count at once.
        w->rgOsoba->Button(1)->click();
        QVERIFY(w->edMasa->isEnabled() && w->edWzrost->isEnabled() && w->edWiek->isEnabled());
        w->edMasa->setText(QStringLiteral("80"));
        w->edWzrost->setText(QStringLiteral("180"));
        w->edWiek->setText(QStringLiteral("40"));
        QCOMPARE(w->edMZero->text(), QStringLiteral("47,59"));
        // Something that is no number empties the results until it is put right.
        w->edCzasZmiany->setText(QStringLiteral("siedem"));
        QCOMPARE(w->edWBrutto->text(), QString());
        QCOMPARE(w->edCiezkoscPracy->text(), QString());
        w->edCzasZmiany->setText(QStringLiteral("8"));
        QVERIFY(!w->edWBrutto->text().isEmpty());
    }

    // The line editor: proposals from posture and muscle groups, numbers checked, "Lp." kept
    // counting while lines move, buttons enabled by the selection.
    void lineEditor()
    {
        auto w = openEditor();
        const auto choose = [](QComboBox *combo, const QString &entry) {
            combo->setCurrentIndex(combo->findText(entry));
            Q_EMIT combo->activated(combo->currentIndex());
        };
        choose(w->cbPozycja, QStringLiteral("siedząca"));
        choose(w->cbZaangazowanie, QStringLiteral("Praca ręką: lekka"));
        QCOMPARE(w->edMetabolizm->text(), QStringLiteral("70"));
        choose(w->cbZaangazowanie, QString()); // none
        choose(w->cbPozycja, QStringLiteral("stojąca"));
        QCOMPARE(w->edMetabolizm->text(), QStringLiteral("15"));

        QVERIFY(!w->btnZmien->isEnabled() && !w->btnUsun->isEnabled() && !w->btnGora->isEnabled());
        typeLine(*w, QString(), QString(), QString());
        w->btnDodaj->click(); // all empty: nothing
        QCOMPARE(w->gridChronometraz->LineCount(), 0);
        QVERIFY(msgs().shown.isEmpty());

        typeLine(*w, QStringLiteral("Pakowanie"), QStringLiteral("90"), QStringLiteral("pół godziny"));
        w->btnDodaj->click();
        QCOMPARE(w->gridChronometraz->LineCount(), 0);
        QVERIFY2(msgs().lastText().contains(QStringLiteral("„Czas trwania czynności”")), qPrintable(msgs().lastText()));
        w->edCzasTrwania->setText(QStringLiteral("30,5"));
        w->edMetabolizm->setText(QStringLiteral("72,5"));
        w->btnDodaj->click();
        QVERIFY2(msgs().lastText().contains(QStringLiteral("„Metabolizm”")), qPrintable(msgs().lastText()));
        w->edMetabolizm->setText(QStringLiteral("90"));
        w->btnDodaj->click();
        QCOMPARE(w->gridChronometraz->LineCount(), 1);
        QCOMPARE(w->edCzynnosc->text(), QString()); // the editor is emptied
        QCOMPARE(w->cbPozycja->currentText(), QString());
        QCOMPARE(w->Line(0).minutes, 30.5);
        QCOMPARE(w->Line(0).posture, 3); // "stojąca"
        QCOMPARE(w->Line(0).muscles, -1);
        typeLine(*w, QStringLiteral("Przenoszenie"), QStringLiteral("259"), QStringLiteral("60"));
        w->btnDodaj->click();
        typeLine(*w, QStringLiteral("Ewidencja"), QStringLiteral("70"), QStringLiteral("120"));
        w->btnDodaj->click();
        QCOMPARE(column(*w, QStringLiteral("CZYNNOSC")), (QStringList{"Pakowanie", "Przenoszenie", "Ewidencja"}));
        QCOMPARE(column(*w, QStringLiteral("CZAS_TRWANIA")), (QStringList{"30,5", "60", "120"}));

        // Selecting a line shows it; the last line moves up, "Lp." stays 1, 2, 3.
        w->gridChronometraz->SetCurrentLine(2);
        QCOMPARE(w->edCzynnosc->text(), QStringLiteral("Ewidencja"));
        QVERIFY(w->btnGora->isEnabled() && !w->btnDol->isEnabled());
        w->btnGora->click();
        QCOMPARE(column(*w, QStringLiteral("CZYNNOSC")), (QStringList{"Pakowanie", "Ewidencja", "Przenoszenie"}));
        QCOMPARE(column(*w, QString()), (QStringList{"1", "2", "3"}));
        QCOMPARE(w->gridChronometraz->CurrentLine(), 1);
        w->gridChronometraz->SetCurrentLine(0);
        QVERIFY(!w->btnGora->isEnabled() && w->btnDol->isEnabled());
        w->btnUsun->click();
        QCOMPARE(column(*w, QStringLiteral("CZYNNOSC")), (QStringList{"Ewidencja", "Przenoszenie"}));
        QCOMPARE(column(*w, QString()), (QStringList{"1", "2"}));
        QCOMPARE(w->Results().totalMinutes, 180.0);
    }

    // An assessment is kept with its results and lines, opened again as it was, changed (a line
    // moved, one deleted, one added) and kept again; the stored lines follow.
    void keptChangedAndOpenedAgain()
    {
        auto w = openEditor(0, m_position);
        QCOMPARE(w->edStanowisko->text(), QStringLiteral("Magazynier"));
        QCOMPARE(w->edKomorkaOrganizacyjna->text(), QStringLiteral("Magazyn"));
        w->rgOsoba->Button(1)->click();
        w->edWzrost->setText(QStringLiteral("180"));
        w->edMasa->setText(QStringLiteral("80"));
        w->edWiek->setText(QStringLiteral("40"));
        w->edCzasZmiany->setText(QStringLiteral("7,5"));
        for (const auto &[activity, rate, minutes] :
             {std::tuple{"Przyjmowanie dostaw", "85", "60"}, std::tuple{"Przenoszenie kartonów", "139", "90,5"},
              std::tuple{"Ewidencja", "70", "120"}}) {
            typeLine(*w, QString::fromUtf8(activity), QLatin1String(rate), QLatin1String(minutes));
            w->btnDodaj->click();
        }
        const Energy::Results shown = w->Results();
        w->btnOK->click();
        QVERIFY2(w->result() == QDialog::Accepted, qPrintable(msgs().texts().join(QLatin1Char('\n'))));
        const int id = w->IndexID();
        QSqlQuery a = sql(QStringLiteral("SELECT * FROM WYDATEK_ENERG WHERE ID_WYDATEK_ENERG = :ID"), {{"ID", id}});
        QVERIFY(a.next());
        QCOMPARE(a.value("ID_PODMIOT_GOSPODARCZY").toInt(), m_entity);
        QCOMPARE(a.value("ID_STANOWISKO").toInt(), m_position);
        QCOMPARE(a.value("STANDARDOWA_OSOBA").toInt(), 1);
        QCOMPARE(a.value("PLEC_KOBIETA").toInt(), 0);
        QCOMPARE(a.value("MASA_CIALA").toInt(), 80);
        QCOMPARE(a.value("CZAS_ZMIANY").toDouble(), 7.5);
        QCOMPARE(a.value("M_ZERO").toDouble(), shown.m0);
        QCOMPARE(a.value("W_BRUTTO").toDouble(), shown.wGross);
        QCOMPARE(a.value("W_NETTO").toDouble(), shown.wNet);
        QCOMPARE(a.value("U_C").toDouble(), shown.uC);
        QCOMPARE(a.value("M_PRIM_BRUT").toDouble(), shown.totalRate);
        QCOMPARE(a.value("CIEZKOSC_PRACY").toString(), Energy::gradeName(*shown.grade));
        const auto storedLines = [this, id] {
            QStringList lines;
            QSqlQuery q = sql(QStringLiteral("SELECT KOLEJNOSC, CZYNNOSC, METABOLIZM, CZAS_TRWANIA FROM "
                                             "WYDATEK_E_CHRONOMETRAZ WHERE ID_WYDATEK_ENERG = :ID ORDER BY KOLEJNOSC"),
                              {{"ID", id}});
            while (q.next())
                lines << QStringLiteral("%1 %2 %3 %4")
                             .arg(q.value(0).toInt())
                             .arg(q.value(1).toString())
                             .arg(q.value(2).toInt())
                             .arg(q.value(3).toDouble());
            return lines;
        };
        QCOMPARE(
            storedLines(),
            (QStringList{"1 Przyjmowanie dostaw 85 60", "2 Przenoszenie kartonów 139 90.5", "3 Ewidencja 70 120"}));
        const int keptKey = scalar(QStringLiteral("SELECT ID_WYDATEK_E_CHRONOMETRAZ FROM WYDATEK_E_CHRONOMETRAZ WHERE "
                                                  "CZYNNOSC = 'Ewidencja'"))
                                .toInt();
        w.reset();

        // Deleting a line and cancelling leaves the stored line in place.
        w = openEditor(id);
        w->gridChronometraz->SetCurrentLine(0);
        w->btnUsun->click();
        msgs().answers = {MessageService::Answer::Yes};
        w->reject();
        QCOMPARE(storedLines().size(), 3);
        w.reset();

        w = openEditor(id);
        QCOMPARE(w->edStanowisko->text(), QStringLiteral("Magazynier"));
        QVERIFY(w->rgOsoba->Button(1)->isChecked() && w->rgPlec->Button(0)->isChecked());
        QCOMPARE(w->edCzasZmiany->text(), QStringLiteral("7,5"));
        QCOMPARE(column(*w, QStringLiteral("CZYNNOSC")),
                 (QStringList{"Przyjmowanie dostaw", "Przenoszenie kartonów", "Ewidencja"}));
        QCOMPARE(w->gridChronometraz->CurrentLine(), 0);
        QCOMPARE(w->Results().wGross, shown.wGross);
        w->gridChronometraz->SetCurrentLine(2);
        w->btnGora->click();
        w->gridChronometraz->SetCurrentLine(0);
        w->btnUsun->click();
        typeLine(*w, QStringLiteral("Sprzątanie"), QStringLiteral("130"), QStringLiteral("30"));
        w->btnDodaj->click();
        w->btnOK->click();
        QVERIFY2(w->result() == QDialog::Accepted, qPrintable(msgs().texts().join(QLatin1Char('\n'))));
        QCOMPARE(storedLines(),
                 (QStringList{"1 Ewidencja 70 120", "2 Przenoszenie kartonów 139 90.5", "3 Sprzątanie 130 30"}));
        // Kept lines are updated, not written anew.
        QCOMPARE(scalar(QStringLiteral("SELECT KOLEJNOSC FROM WYDATEK_E_CHRONOMETRAZ WHERE ID_WYDATEK_E_CHRONOMETRAZ = "
                                       ":K"),
                        {{"K", keptKey}})
                     .toInt(),
                 1);
        QCOMPARE(scalar(QStringLiteral("SELECT W_NETTO FROM WYDATEK_ENERG WHERE ID_WYDATEK_ENERG = :ID"), {{"ID", id}})
                     .toDouble(),
                 w->Results().wNet);
    }

    // A field that is no number, or a described person without all data, stops the save with a
    // message naming the field; nothing is written.
    void badInputStopsTheSave_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("described");
        QTest::addColumn<QString>("named");
        QTest::newRow("shift in words") << "edCzasZmiany"
                                        << "osiem" << false << "„Czas trwania zmiany roboczej”";
        QTest::newRow("shift as a time") << "edCzasZmiany"
                                         << "7:30" << false << "„Czas trwania zmiany roboczej”";
        QTest::newRow("mass with its unit") << "edMasa"
                                            << "80 kg" << true << "„Masa [kg]”";
        QTest::newRow("fractional age") << "edWiek"
                                        << "40,5" << true << "„Wiek [lata]”";
        QTest::newRow("described without age") << "edWiek"
                                               << "" << true << "„Wiek [lata]”";
    }
    void badInputStopsTheSave()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, described);
        QFETCH(QString, named);
        auto w = openEditor();
        if (described) {
            w->rgOsoba->Button(1)->click();
            w->edWzrost->setText(QStringLiteral("175"));
            w->edMasa->setText(QStringLiteral("70"));
            w->edWiek->setText(QStringLiteral("30"));
        }
        typeLine(*w, QStringLiteral("Ewidencja"), QStringLiteral("70"), QStringLiteral("120"));
        w->btnDodaj->click();
        w->findChild<QLineEdit *>(field)->setText(text);
        w->btnOK->click();
        QVERIFY(w->result() != QDialog::Accepted);
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY2(msgs().lastText().contains(named), qPrintable(msgs().lastText()));
        QCOMPARE(count("WYDATEK_ENERG"), 0);
        QCOMPARE(count("WYDATEK_E_CHRONOMETRAZ"), 0);
    }

    // A line the database refuses saves neither the assessment nor any line; the window keeps
    // everything typed, and "OK" works once the line is put right. A changed assessment whose
    // save fails stays as it was stored.
    void failingLineSavesNothing()
    {
        sql(QStringLiteral("CREATE EXCEPTION E_TEST_LINE 'linia odrzucona'"));
        sql(QStringLiteral("CREATE TRIGGER T_TEST_LINE FOR WYDATEK_E_CHRONOMETRAZ BEFORE INSERT OR UPDATE AS BEGIN "
                           "IF (NEW.CZYNNOSC = 'awaria') THEN EXCEPTION E_TEST_LINE; END"));
        auto w = openEditor(0, m_position);
        w->edCzasZmiany->setText(QStringLiteral("8"));
        typeLine(*w, QStringLiteral("Ewidencja"), QStringLiteral("70"), QStringLiteral("120"));
        w->btnDodaj->click();
        typeLine(*w, QStringLiteral("awaria"), QStringLiteral("100"), QStringLiteral("60"));
        w->btnDodaj->click();
        w->btnOK->click();
        QVERIFY(w->result() != QDialog::Accepted);
        QVERIFY(w->isVisible());
        QVERIFY2(msgs().texts().join(QLatin1Char('\n')).contains(QStringLiteral("linia odrzucona")),
                 qPrintable(msgs().texts().join(QLatin1Char('\n'))));
        QCOMPARE(count("WYDATEK_ENERG"), 0);
        QCOMPARE(count("WYDATEK_E_CHRONOMETRAZ"), 0);
        QCOMPARE(w->IndexID(), 0);
        QCOMPARE(w->gridChronometraz->LineCount(), 2);

        w->gridChronometraz->SetCurrentLine(1);
        w->edCzynnosc->setText(QStringLiteral("Pakowanie"));
        w->btnZmien->click();
        w->btnOK->click();
        QVERIFY2(w->result() == QDialog::Accepted, qPrintable(msgs().texts().join(QLatin1Char('\n'))));
        QCOMPARE(count("WYDATEK_ENERG"), 1);
        QCOMPARE(count("WYDATEK_E_CHRONOMETRAZ"), 2);
        const int id = w->IndexID();
        w.reset();

        w = openEditor(id);
        w->edCzasZmiany->setText(QStringLiteral("12"));
        w->gridChronometraz->SetCurrentLine(0);
        w->btnUsun->click();
        typeLine(*w, QStringLiteral("awaria"), QStringLiteral("100"), QStringLiteral("60"));
        w->btnDodaj->click();
        w->btnOK->click();
        QVERIFY(w->result() != QDialog::Accepted);
        QCOMPARE(w->IndexID(), id);
        QCOMPARE(scalar(QStringLiteral("SELECT CZAS_ZMIANY FROM WYDATEK_ENERG")).toDouble(), 8.0);
        QCOMPARE(count("WYDATEK_E_CHRONOMETRAZ"), 2);
    }

    // The list of an entity and of a position: the position's command opens its assessments,
    // a new one is made for it, and deleting an assessment deletes its chronometry.
    void listsAndPositionCommand()
    {
        const int other = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Spawacz"));
        const int mine = insertAssessment(m_position, {{QStringLiteral("Ewidencja"), 70, 120}});
        insertAssessment(other, {{QStringLiteral("Spawanie"), 150, 300}, {QStringLiteral("Szlifowanie"), 180, 60}});
        TfrmWydatekEnerg list(db(), 1, m_entity);
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Wydatek energetyczny"));
        QCOMPARE(shownValues(list, QStringLiteral("STANOWISKO")), (QStringList{"Magazynier", "Spawacz"}));

        ModuleRegistry registry;
        DeadlineRegistry deadlines;
        ModuleContext context{registry, deadlines};
        registerEnergyModules(context);
        QVERIFY(registry.find(QStringLiteral("frmWydatekEnerg")));
        const QList<ListCommand> commands = ListCommands::forWindow(QStringLiteral("frmStanowisko"));
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.first().caption, QStringLiteral("Wydatek energetyczny"));

        TfrmStanowisko positions(db(), 1, m_entity);
        positions.show();
        QVERIFY(positions.Locate(QStringLiteral("ID_STANOWISKO"), m_position));
        whenModal<TfrmWydatekEnerg>([this, mine](TfrmWydatekEnerg *assessments) {
            QCOMPARE(assessments->windowTitle(), QStringLiteral("Magazynier - Wydatek energetyczny"));
            QCOMPARE(assessments->RowCount(), 1);
            QCOMPARE(assessments->CurrentKey(), mine);
            whenModal<TfrmWydatekEnergEdit>([this](TfrmWydatekEnergEdit *w) {
                QCOMPARE(w->edIdStanowisko->text(), QString::number(m_position));
                QCOMPARE(w->edStanowisko->text(), QStringLiteral("Magazynier"));
                w->btnOK->click();
            });
            assessments->actAdd->trigger();
            QCOMPARE(assessments->RowCount(), 2);
        });
        commands.first().run(positions);

        // Deleting takes the lines with it.
        list.RefreshData();
        QVERIFY(list.Locate(QStringLiteral("STANOWISKO"), QStringLiteral("Spawacz")));
        msgs().answers = {MessageService::Answer::Yes};
        list.actDelete->trigger();
        QCOMPARE(count("WYDATEK_ENERG"), 2);
        QCOMPARE(count("WYDATEK_E_CHRONOMETRAZ"), 1);
    }

    // The printed card: position, chronometry with the posture and muscle groups, results and the
    // grade; listed in the assessment list's print menu.
    void printedCard()
    {
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        const int id = insertAssessment(
            m_position,
            {{QStringLiteral("Kompletowanie zamówień"), 100, 300}, {QStringLiteral("Ewidencja magazynowa"), 100, 180}});
        const int empty = insertAssessment(QVariant(), {});
        const QString text = printedText(db(), database(), CardTemplate, id);
        for (const QString &expected :
             {QStringLiteral("KARTA OCENY WYDATKU ENERGETYCZNEGO"), QStringLiteral("Kalmet"),
              QStringLiteral("Magazynier (S-12)"), QStringLiteral("Magazyn"), QStringLiteral("standardowej – kobieta"),
              QStringLiteral("8 h"), QStringLiteral("Kompletowanie zamówień"), QStringLiteral("Ewidencja magazynowa"),
              QStringLiteral("stojąca"), QStringLiteral("Praca ręką: średnia"), QStringLiteral("30 000"),
              QStringLiteral("Razem (2 czynności)"), QStringLiteral("480"), QStringLiteral("41,00 W/m²"),
              QStringLiteral("225,6 W"), QStringLiteral("4 608,0 kJ (1 101 kcal)"), QStringLiteral("± 1 064,4 kJ"),
              QStringLiteral("6 497,3 kJ"), QStringLiteral("CIĘŻKA")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        const QString none = printedText(db(), database(), CardTemplate, empty);
        QVERIFY2(none.contains(QStringLiteral("nie wskazano"))
                     && none.contains(QStringLiteral("Do oceny nie wpisano "
                                                     "czynności.")),
                 qPrintable(none));
        QVERIFY(printedText(db(), database(), CardTemplate, id + 100)
                    .contains(QStringLiteral("Nie znaleziono oceny wydatku energetycznego")));
        int code = 0;
        const QString listed =
            runDrukRun(db(), database(), {QStringLiteral("--list"), QStringLiteral("frmWydatekEnerg")}, &code);
        QCOMPARE(code, 0);
        QVERIFY2(listed.contains(CardTemplate), qPrintable(listed));
    }
};

QTEST_MAIN(TestEnergyWindows)
#include "tst_energywindows.moc"
