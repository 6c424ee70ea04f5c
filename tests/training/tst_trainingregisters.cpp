// The training registers (searches, printouts following the list), the qualifying-training
// register with its edit window, the trainings of a job position, the training print manager
// and the training deadline categories.
#include "training/documents/frmdokumentyszkoleniowe.h"
#include "training/documents/frmdokumentyszkolenioweprint.h"
#include "training/documents/trainingkinds.h"
#include "training/positions/frmstanowiskoszkoleniespec.h"
#include "training/registers/frmrejestrszkolenbhp.h"
#include "training/registers/frmrejestrszkolenkwalif.h"
#include "training/trainingmodule.h"

#include "framework/fields.h"
#include "framework/frmbaseeditwindow.h"
#include "framework/modulecontext.h"
#include "framework/picker.h"
#include "tests/company/companytest.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

const QString initialKind = Training::trainingKindNames().at(0);
const QString periodicKind = Training::trainingKindNames().at(3);

/// The print manager with its prints recorded instead of sent to the print library.
class RecordingPrintManager : public TfrmDokumentySzkoleniowePrint
{
public:
    using TfrmDokumentySzkoleniowePrint::TfrmDokumentySzkoleniowePrint;
    QStringList printed;

protected:
    void PrintTemplate(const QString &templateFile, int key) override
    {
        printed << templateFile + QLatin1Char('#') + QString::number(key);
    }
};

} // namespace

class TestTrainingRegisters : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_other = 0;

    int training(int entity, const QVariant &kind, const QDate &from, const QDate &to)
    {
        const int id = db().nextKey(QStringLiteral("BHP_SZKOLENIA"));
        sql(QStringLiteral("INSERT INTO BHP_SZKOLENIA (ID_BHP_SZKOLENIA, ID_PODMIOT_GOSPODARCZY, RODZAJ_SZKOLENIA, "
                           "DATA_SZKOLENIA_OD, DATA_SZKOLENIA_DO) VALUES (:ID, :ENTITY, :KIND, :OD, :DO)"),
            {{"ID", id}, {"ENTITY", entity}, {"KIND", kind}, {"OD", from}, {"DO", to}});
        return id;
    }

    int participant(int trainingID, const QString &first, const QString &surname, const QDate &next = {})
    {
        sql(QStringLiteral("INSERT INTO BHP_SZKOLENIA_UCZESTN (ID_BHP_SZKOLENIA, IMIE, NAZWISKO, NR_SWIADECTWA, "
                           "DATA_NAST_SZKOLENIA) VALUES (:T, :IMIE, :NAZWISKO, :NR, :NEXT)"),
            {{"T", trainingID},
             {"IMIE", first},
             {"NAZWISKO", surname},
             {"NR", QStringLiteral("   1/2026")},
             {"NEXT", next.isValid() ? QVariant(next) : QVariant()}});
        return scalar(QStringLiteral("SELECT MAX(ID_BHP_SZKOLENIA_UCZESTN) FROM BHP_SZKOLENIA_UCZESTN")).toInt();
    }

    int specialistTraining(const QString &name)
    {
        const int id = db().nextKey(QStringLiteral("SZKOLENIA_BADAN_SPEC"));
        sql(QStringLiteral("INSERT INTO SZKOLENIA_BADAN_SPEC (ID_SZKOLENIA_BADAN_SPEC, NAZWA) VALUES (:ID, :NAZWA)"),
            {{"ID", id}, {"NAZWA", name}});
        return id;
    }

    int qualification(const QVariant &employee, int trainingID, const QDate &date, const QDate &valid)
    {
        const int id = db().nextKey(QStringLiteral("REJESTR_SZKOLENIA_KWALIF"));
        sql(QStringLiteral("INSERT INTO REJESTR_SZKOLENIA_KWALIF (ID_REJESTR_SZKOLENIA_KWALIF, ID_PRACOWNIK, "
                           "ID_SZKOLENIA_BADAN_SPEC, DATA_SZKOLENIA, DATA_WAZNOSCI) VALUES (:ID, :P, :S, :D, :W)"),
            {{"ID", id}, {"P", employee}, {"S", trainingID}, {"D", date}, {"W", valid}});
        return id;
    }

    // The surnames a query lists, sorted.
    QStringList surnamesOf(const QString &query)
    {
        QStringList names;
        QSqlQuery q = sql(query);
        while (q.next())
            names << q.value(QStringLiteral("NAZWISKO")).toString();
        names.sort();
        return names;
    }

    // Three trainings of the entity (initial, periodic, a typed kind) and one of another entity.
    void participants()
    {
        const int initial = training(m_entity, initialKind, QDate(2026, 1, 10), QDate(2026, 1, 10));
        participant(initial, QStringLiteral("Jan"), QStringLiteral("Kowalski"), QDate(2027, 1, 10));
        const int periodic = training(m_entity, periodicKind, QDate(2026, 3, 2), QDate(2026, 3, 4));
        participant(periodic, QStringLiteral("Anna"), QStringLiteral("Nowak"), QDate(2029, 3, 4));
        participant(periodic, QStringLiteral("Seán"), QStringLiteral("O'Brien"), QDate(2029, 3, 4));
        const int typed = training(m_entity, QStringLiteral("Szkolenie wstępne - operator wózka"), QDate(2026, 6, 1),
                                   QDate(2026, 6, 5));
        participant(typed, QStringLiteral("Ewa"), QStringLiteral("Bonowska"), QDate(2027, 6, 5));
        participant(training(m_other, periodicKind, QDate(2026, 3, 2), QDate(2026, 3, 4)), QStringLiteral("Adam"),
                    QStringLiteral("Nowak"));
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        m_entity = insertEntity(db(), QStringLiteral("Kalmet"));
        m_other = insertEntity(db(), QStringLiteral("Obcy"));
    }

    // --- The two registers of participants ----------------------------------------------------

    void participantRegisters_data()
    {
        QTest::addColumn<bool>("periodic"); // the register of periodic-training certificates
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QStringList>("listed");

        const QStringList all{"Bonowska", "Kowalski", "Nowak", "O'Brien"};
        QTest::newRow("BHP: everything of the entity") << false << ""
                                                       << ""
                                                       << ""
                                                       << "" << all;
        QTest::newRow("periodic: initial training left out, a typed kind listed")
            << true << ""
            << ""
            << ""
            << "" << QStringList{"Bonowska", "Nowak", "O'Brien"};
        QTest::newRow("BHP: a start date limits the start") << false << "01.03.2026"
                                                            << ""
                                                            << ""
                                                            << "" << QStringList{"Bonowska", "Nowak", "O'Brien"};
        QTest::newRow("BHP: an end date limits the end") << false << ""
                                                         << "04.03.2026"
                                                         << ""
                                                         << "" << QStringList{"Kowalski", "Nowak", "O'Brien"};
        QTest::newRow("BHP: a partly typed date is ignored") << false << "01.03"
                                                             << ""
                                                             << ""
                                                             << "" << all;
        QTest::newRow("BHP: surname from its beginning, any case") << false << ""
                                                                   << ""
                                                                   << ""
                                                                   << "now" << QStringList{"Nowak"};
        QTest::newRow("BHP: surname in the middle is not found") << false << ""
                                                                 << ""
                                                                 << ""
                                                                 << "owsk" << QStringList{};
        QTest::newRow("periodic: surname in the middle is found") << true << ""
                                                                  << ""
                                                                  << ""
                                                                  << "OWSK" << QStringList{"Bonowska"};
        QTest::newRow("BHP: a quote in the surname") << false << ""
                                                     << ""
                                                     << ""
                                                     << "o'b" << QStringList{"O'Brien"};
        QTest::newRow("periodic: a quote in the first name") << true << ""
                                                             << ""
                                                             << "seá"
                                                             << "" << QStringList{"O'Brien"};
        QTest::newRow("periodic: name and dates together") << true << "01.02.2026"
                                                           << "31.03.2026"
                                                           << "ANNA"
                                                           << "" << QStringList{"Nowak"};
    }

    void participantRegisters()
    {
        QFETCH(bool, periodic);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, first);
        QFETCH(QString, surname);
        QFETCH(QStringList, listed);
        participants();

        std::unique_ptr<TfrmRejestrUczestnikowSzkolen> w;
        if (periodic)
            w = std::make_unique<TfrmRejestrSzkoleniaBHPOkresowe>(db(), 1, m_entity);
        else
            w = std::make_unique<TfrmRejestrSzkolenBHP>(db(), 1, m_entity);
        w->show();
        QCOMPARE(w->actSearch->text(), QStringLiteral("Wyszukaj"));
        QVERIFY(!w->actAdd->isVisible() && !w->actEdit->isVisible() && !w->actDelete->isVisible());
        w->dtZakresOd->setText(from);
        w->dtZakresDo->setText(to);
        w->edImie->setText(first);
        w->edNazwisko->setText(surname);
        w->actSearch->trigger();
        QCOMPARE(shownValues(*w, QStringLiteral("NAZWISKO")), listed);
        // The printout's query lists what the screen shows, in the same order.
        w->BuildReportQuery();
        QCOMPARE(surnamesOf(w->SqlQueryWydrukText), listed);
        QVERIFY(w->SqlQueryWydrukText.contains(periodic ? QStringLiteral("order by bs.DATA_SZKOLENIA_OD")
                                                        : QStringLiteral("order by bsu.DATA_NAST_SZKOLENIA")));
        QVERIFY(msgs().shown.isEmpty());
    }

    void initialTrainingRule()
    {
        // One rule: exactly one of the two kinds of initial training, in the program and in SQL.
        const QStringList kinds{initialKind, Training::trainingKindNames().at(1), periodicKind,
                                QStringLiteral("Szkolenie wstępne - operator wózka"), QString()};
        for (const QString &kind : kinds) {
            NamedParams params = Training::initialTrainingParams();
            params.append({QStringLiteral("KIND"), kind.isEmpty() ? QVariant() : QVariant(kind)});
            const bool notInitialInSql =
                execSqlNamed(db(),
                             QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE ")
                                 + Training::notInitialTrainingCondition(QStringLiteral("CAST(:KIND AS VARCHAR(250))")),
                             params)
                    .next();
            QCOMPARE(notInitialInSql, !Training::isInitialTraining(kind));
        }
        QVERIFY(Training::isInitialTraining(initialKind));
        QVERIFY(!Training::isInitialTraining(QStringLiteral("Szkolenie wstępne - operator wózka")));
    }

    // --- Qualifying trainings -----------------------------------------------------------------

    void qualificationRegister_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QStringList>("listed");

        QTest::newRow("only the entity's employees") << ""
                                                     << ""
                                                     << ""
                                                     << "" << QStringList{"Kowalski", "Nowak"};
        QTest::newRow("training date from") << "01.06.2026"
                                            << ""
                                            << ""
                                            << "" << QStringList{"Nowak"};
        QTest::newRow("training date to") << ""
                                          << "31.05.2026"
                                          << ""
                                          << "" << QStringList{"Kowalski"};
        QTest::newRow("training name from its beginning") << ""
                                                          << ""
                                                          << "spaw"
                                                          << "" << QStringList{"Nowak"};
        QTest::newRow("surname") << ""
                                 << ""
                                 << ""
                                 << "kow" << QStringList{"Kowalski"};
    }

    void qualificationRegister()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, kind);
        QFETCH(QString, surname);
        QFETCH(QStringList, listed);
        const int forklift = specialistTraining(QStringLiteral("Wózki jezdniowe"));
        const int welding = specialistTraining(QStringLiteral("Spawanie"));
        qualification(insertEmployee(db(), m_entity, QStringLiteral("Kowalski")), forklift, QDate(2026, 5, 1),
                      QDate(2031, 5, 1));
        qualification(insertEmployee(db(), m_entity, QStringLiteral("Nowak")), welding, QDate(2026, 7, 1),
                      QDate(2028, 7, 1));
        qualification(insertEmployee(db(), m_other, QStringLiteral("Obcy")), welding, QDate(2026, 7, 1),
                      QDate(2028, 7, 1));
        qualification(QVariant(), welding, QDate(2026, 7, 1), QDate(2028, 7, 1));

        TfrmRejestrSzkolenKwalif w(db(), 1, m_entity);
        w.show();
        w.dtSzkolenieOd->setText(from);
        w.dtSzkolenieDo->setText(to);
        w.edRodzajSzkolenia->setText(kind);
        w.edNazwisko->setText(surname);
        w.actSearch->trigger();
        QCOMPARE(shownValues(w, QStringLiteral("NAZWISKO")), listed);
        w.BuildReportQuery();
        QCOMPARE(surnamesOf(w.SqlQueryWydrukText), listed);
    }

    void qualificationEditWindow()
    {
        const int employee = insertEmployee(db(), m_entity, QStringLiteral("Kowalski"));
        sql(QStringLiteral("UPDATE PRACOWNIK SET IMIE = 'Jan', PESEL = '44051401359' WHERE ID_PRACOWNIK = :ID"),
            {{"ID", employee}});
        const int forklift = specialistTraining(QStringLiteral("Wózki jezdniowe"));
        qualification(employee, forklift, QDate(2026, 5, 1), QDate(2031, 5, 1));

        TfrmRejestrSzkolenKwalif list(db(), 1, m_entity);
        list.show();
        QCOMPARE(list.RowCount(), 1);
        bool missed = false;
        onModal<TfrmRejestrSzkolenKwalifEdit>(
            [](TfrmRejestrSzkolenKwalifEdit *w) {
                QCOMPARE(w->windowTitle(), QStringLiteral("Rejestr szkoleń kwalifikacyjnych - edycja"));
                QCOMPARE(w->edPesel->text(), QStringLiteral("44051401359"));
                QCOMPARE(w->edNazwisko->text(), QStringLiteral("Kowalski"));
                QCOMPARE(w->edImie->text(), QStringLiteral("Jan"));
                QCOMPARE(w->edRodzajSzkolenia->text(), QStringLiteral("Wózki jezdniowe"));
                w->dtDataWaznosci->setText(QStringLiteral("01.05.2030"));
                w->btnOK->click();
            },
            &missed);
        list.actEdit->trigger();
        QVERIFY(!missed);
        QCOMPARE(scalar(QStringLiteral("SELECT DATA_WAZNOSCI FROM REJESTR_SZKOLENIA_KWALIF")).toDate(),
                 QDate(2030, 5, 1));

        // A new row is not saved without an employee.
        TfrmRejestrSzkolenKwalifEdit w(db(), 1, m_entity);
        w.show();
        w.Training()->SetValue(forklift);
        QCOMPARE(w.edRodzajSzkolenia->text(), QStringLiteral("Wózki jezdniowe"));
        w.btnOK->click();
        QVERIFY(msgs().lastText().contains(QStringLiteral("Wybierz pracownika")));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM REJESTR_SZKOLENIA_KWALIF")).toInt(), 1);
        w.Employee()->SetValue(employee);
        w.dtDataSzkolenia->setText(QStringLiteral("02.05.2026"));
        w.btnOK->click();
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM REJESTR_SZKOLENIA_KWALIF")).toInt(), 2);
    }

    // --- The trainings of a job position -----------------------------------------------------

    void positionLists()
    {
        const int position = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Spawacz"));
        const int other = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Tokarz"));
        const int welding = specialistTraining(QStringLiteral("Spawanie"));
        sql(QStringLiteral("INSERT INTO PROGRAM_SZKOLEN (ID_PROGRAM_SZKOLEN, ID_STANOWISKO, TYTUL_PROGRAMU) "
                           "VALUES (GEN_ID(GEN_ID_PROGRAM_SZKOLEN, 1), :P, 'Program tokarza')"),
            {{"P", other}});

        TfrmStanowiskoProgramSzkolen programmes(db(), 1, position);
        programmes.show();
        QCOMPARE(programmes.RowCount(), 0);
        onModal<TfrmStanowiskoProgramSzkolenEdit>([](TfrmStanowiskoProgramSzkolenEdit *w) {
            w->edTytulProgramu->setText(QStringLiteral("Program spawacza"));
            w->memOpis->setPlainText(QStringLiteral("Instruktaż stanowiskowy"));
            w->btnOK->click();
        });
        programmes.actAdd->trigger();
        QCOMPARE(shownValues(programmes, QStringLiteral("TYTUL_PROGRAMU")), QStringList{"Program spawacza"});
        QCOMPARE(scalar(QStringLiteral("SELECT ID_STANOWISKO FROM PROGRAM_SZKOLEN WHERE TYTUL_PROGRAMU = "
                                       "'Program spawacza'"))
                     .toInt(),
                 position);

        TfrmStanowiskoSzkolenieSpec required(db(), 1, position);
        required.show();
        onModal<TfrmStanowiskoSzkolenieSpecEdit>([welding](TfrmStanowiskoSzkolenieSpecEdit *w) {
            w->Training()->SetValue(welding);
            QCOMPARE(w->edRodzajSzkolenia->text(), QStringLiteral("Spawanie"));
            w->edCzestosc->setText(QStringLiteral("5 lat"));
            w->btnOK->click();
        });
        required.actAdd->trigger();
        QCOMPARE(shownValues(required, QStringLiteral("NAZWA")), QStringList{"Spawanie"});
        QCOMPARE(scalar(QStringLiteral("SELECT ID_STANOWISKA FROM SZKOLENIA_KWALIF_STANOW")).toInt(), position);
        TfrmStanowiskoSzkolenieSpec otherList(db(), 1, other);
        otherList.show();
        QCOMPARE(otherList.RowCount(), 0);
    }

    // --- The print manager --------------------------------------------------------------------

    void printManager_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("participants");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("document");

        QTest::newRow("periodic training: certificates") << periodicKind << 2 << "Zaświadczenia o szkoleniu BHP :"
                                                         << "Zaświadczenie ze szkolenia BHP.fr3";
        QTest::newRow("initial training: induction cards") << initialKind << 2 << "Karty szkoleń wstępnych"
                                                           << "Karta szkolenia wstępnego BHP.fr3";
        QTest::newRow("a typed kind mentioning wstępne is periodic training")
            << "Szkolenie wstępne - operator wózka" << 1 << "Zaświadczenia o szkoleniu BHP :"
            << "Zaświadczenie ze szkolenia BHP.fr3";
        QTest::newRow("no participants: only the training's documents")
            << periodicKind << 0 << "Zaświadczenia o szkoleniu BHP :"
            << "";
    }

    void printManager()
    {
        QFETCH(QString, kind);
        QFETCH(int, participants);
        QFETCH(QString, heading);
        QFETCH(QString, document);
        const int t = training(m_entity, kind, QDate(2026, 3, 2), QDate(2026, 3, 4));
        QList<int> keys;
        const QStringList names{"Nowak", "Kowalski"};
        for (int i = 0; i < participants; ++i)
            keys << participant(t, QStringLiteral("Anna"), names.at(i));

        RecordingPrintManager w(db(), 1, t);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Dokumenty szkoleniowe - menager wydruku"));
        QCOMPARE(w.lblUczestnicy->text(), heading);
        QCOMPARE(w.ItemCount(), 3 + participants);
        for (int i = 0; i < w.ItemCount(); ++i)
            QVERIFY(w.IsChecked(i));
        if (participants > 0)
            QCOMPARE(w.ItemBox(3)->text(), QStringLiteral("Anna Nowak"));

        w.ItemBox(1)->setChecked(false);
        w.btnDrukujZaznaczone->click();
        QStringList expected{QStringLiteral("Dziennik szkoleń.fr3#%1").arg(t),
                             QStringLiteral("Protokół z przebiegu egzaminu.fr3#%1").arg(t)};
        for (int key : keys)
            expected << document + QLatin1Char('#') + QString::number(key);
        QCOMPARE(w.printed, expected);

        w.printed.clear();
        w.ItemPrintButton(1)->click();
        QCOMPARE(w.printed, QStringList{QStringLiteral("Lista obecności.fr3#%1").arg(t)});
    }

    void printManagerOfMissingTraining()
    {
        RecordingPrintManager w(db(), 1, 999999);
        w.show();
        QCOMPARE(w.ItemCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!w.ItemBox(i)->isEnabled());
            QVERIFY(!w.IsChecked(i));
        }
        w.btnDrukujZaznaczone->click();
        QVERIFY(w.printed.isEmpty());
    }

    void printManagerFromTrainingList()
    {
        participant(training(m_entity, periodicKind, QDate(2026, 3, 2), QDate(2026, 3, 4)), QStringLiteral("Anna"),
                    QStringLiteral("Nowak"));
        TfrmDokumentySzkoleniowe list(db(), 1, m_entity);
        list.show();
        QCOMPARE(list.actMenagerWydrukow->text(), QStringLiteral("Menager wydruków ..."));
        bool missed = false;
        onModal<TfrmDokumentySzkoleniowePrint>(
            [](TfrmDokumentySzkoleniowePrint *w) {
                QCOMPARE(w->ItemCount(), 4);
                w->btnZamknij->click();
            },
            &missed);
        list.actMenagerWydrukow->trigger();
        QVERIFY(!missed);
    }

    // --- Deadlines ------------------------------------------------------------------------------

    void trainingDeadlines()
    {
        // A participant due in 5 days and a qualification valid for 5 more days fill the training
        // categories; one due in 10 days does not.
        const int t = training(m_entity, periodicKind, QDate(2026, 3, 2), QDate(2026, 3, 4));
        const QDate today = QDate::currentDate();
        participant(t, QStringLiteral("Anna"), QStringLiteral("Nowak"), today.addDays(5));
        participant(t, QStringLiteral("Jan"), QStringLiteral("Później"), today.addDays(10));
        qualification(insertEmployee(db(), m_entity, QStringLiteral("Kowalski")),
                      specialistTraining(QStringLiteral("Spawanie")), today, today.addDays(5));

        ModuleRegistry windows;
        DeadlineRegistry deadlines;
        ModuleContext context{windows, deadlines};
        registerTrainingModule(context);
        for (const char *name :
             {"frmSzkolenia", "frmRejestrSzkolenBHP", "frmRejestrSzkoleniaBHPOkresowe", "frmRejestrSzkolenKwalif"})
            QVERIFY2(windows.find(QLatin1String(name)), name);
        QVERIFY(!windows.find(QStringLiteral("frmRejestrSzkoleniaBHPOkresowe"))->needsEntity);
        QStringList positionCommands;
        for (const ListCommand &command : ListCommands::forWindow(QStringLiteral("frmStanowisko")))
            positionCommands << command.menu + QLatin1Char('/') + command.caption;
        QCOMPARE(positionCommands, (QStringList{"Szkolenia/Szkolenia specjalistyczne", "Szkolenia/Program szkoleń"}));
        QStringList due;
        for (const DeadlineCategory &category : deadlines.categories()) {
            QSqlQuery q =
                execSqlNamed(db(), category.sql, {{"ID_PODMIOT_GOSPODARCZY", m_entity}, {"DNI", 7}, {"TODAY", today}});
            while (q.next())
                due << category.heading + QStringLiteral(": ") + q.value(0).toString();
        }
        QCOMPARE(due,
                 (QStringList{"Rejestr szkoleń w dziedzinie BHP: Nowak Anna",
                              "Rejestr szkoleń kwalifikacyjnych: Kowalski "}));
    }
};

QTEST_MAIN(TestTrainingRegisters)
#include "tst_trainingregisters.moc"
