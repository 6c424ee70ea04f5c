// The training windows on a database: a full training saved and reopened, the save that fails
// as a whole, the hours rules on leaving a field, certificate numbering in the grid, the kind's
// layout, the participants taken from the employees, and deleting a training.
#include "training/dictionaries/frmdokumentyszkolenioweosoby.h"
#include "training/dictionaries/frmdokumentyszkolenioweslowniki.h"
#include "training/documents/frmdokumentyszkoleniowe.h"
#include "training/documents/frmdokumentyszkolenioweedit.h"
#include "training/documents/frmdokumentyszkolenioweegzaminatorzyedit.h"
#include "training/documents/frmdokumentyszkolenioweuczestnicywybierz.h"
#include "training/documents/frmdokumentyszkoleniowewykladyedit.h"
#include "training/documents/frmgeneratorzaswiadczen.h"
#include "training/documents/frmszkolenia.h"
#include "training/documents/trainingkinds.h"
#include "training/documents/wykladytabs.h"
#include "training/trainingmodule.h"

#include "framework/detailgrid.h"
#include "framework/fields.h"
#include "framework/modulecontext.h"
#include "tests/company/companytest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

const QString periodic = Training::trainingKindNames().at(4);
const QString initial = Training::trainingKindNames().at(0);

} // namespace

class TestTrainingWindows : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;

    std::unique_ptr<TfrmDokumentySzkolenioweEdit> training(int key = 0)
    {
        auto window = std::make_unique<TfrmDokumentySzkolenioweEdit>(db(), 1);
        window->SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
        window->SetForeignKeyValue(m_entity);
        if (key)
            window->SetIndexID(key);
        window->show();
        return window;
    }

    // A periodic training with two lectures, two participants and the committee, typed in.
    void fill(TfrmDokumentySzkolenioweEdit &w)
    {
        w.cbRodzajSzkolenia->setCurrentText(periodic);
        w.cbFormaSzkolenia->setCurrentText(QStringLiteral("kurs"));
        w.edOrganizator->setText(QStringLiteral("Dział BHP"));
        w.dtDataSzkoleniaOd->setText(QStringLiteral("10.05.2011"));
        w.dtDataEgzaminu->setText(QStringLiteral("12.05.2011"));
        w.dtNastSzkolenie->setText(QStringLiteral("12.05.2016"));
        const QStringList topics{QStringLiteral("Przepisy prawa pracy"), QStringLiteral("Pierwsza pomoc")};
        for (int i = 0; i < 2; ++i) {
            TfrmDokumentySzkolenioweWykladyEdit *lecture = w.pnlWyklady->AddLecture();
            lecture->memTematNauczania->setPlainText(topics.at(i));
            lecture->edIloscGodzin->setText(QString::number(4 + i));
            lecture->edGodzinyTeoretyczne->setText(QString::number(3 + i));
            lecture->edGodzinyPraktyczne->setText(QStringLiteral("1"));
            lecture->edProwadzacyNazwisko->setText(QStringLiteral("Wykładowca %1").arg(i + 1));
        }
        TDetailGrid *grid = w.gridUczestnicy;
        grid->SetValue(0, QStringLiteral("IMIE"), QStringLiteral("Jan"));
        grid->SetValue(0, QStringLiteral("NAZWISKO"), QStringLiteral("Kowalski"));
        grid->SetValue(0, QStringLiteral("DATA_URODZENIA"), QDate(1970, 3, 4));
        const int second = grid->AddLine();
        grid->SetValue(second, QStringLiteral("IMIE"), QStringLiteral("Anna Maria"));
        grid->SetValue(second, QStringLiteral("NAZWISKO"), QStringLiteral("Nowak"));
        grid->SetValue(second, QStringLiteral("OCENA"), QStringLiteral("Zaliczono"));
        const QStringList surnames{QStringLiteral("Przewodnicząca"), QStringLiteral("Członek A"),
                                   QStringLiteral("Członek B")};
        for (int i = 0; i < 3; ++i)
            w.frmEgzaminator[i]->edNazwisko->setText(surnames.at(i));
    }

    QStringList column(const QString &select, int training)
    {
        QStringList values;
        QSqlQuery q = sql(select, {{"ID", training}});
        while (q.next())
            values << q.value(0).toString();
        return values;
    }

    int count(const QString &table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        m_entity = insertEntity(db(), QStringLiteral("Zakład"));
    }

    void savesAndReopensFullTraining()
    {
        int key = 0;
        {
            auto w = training();
            fill(*w);
            QVERIFY(w->ForceSaveData());
            key = w->IndexID();
        }
        QVERIFY(key > 0);
        QCOMPARE(column("SELECT TEMAT_NAUCZANIA FROM BHP_SZKOLENIA_WYKLAD WHERE ID_BHP_SZKOLENIA = :ID "
                        "ORDER BY ID_BHP_SZKOLENIA_WYKLAD",
                        key),
                 (QStringList{"Przepisy prawa pracy", "Pierwsza pomoc"}));
        // The next-training date typed before the participants does not reach them; typed after, it does.
        QCOMPARE(column("SELECT NAZWISKO || '|' || coalesce(DATA_NAST_SZKOLENIA, '') FROM BHP_SZKOLENIA_UCZESTN "
                        "WHERE ID_BHP_SZKOLENIA = :ID ORDER BY NAZWISKO",
                        key),
                 (QStringList{"Kowalski|", "Nowak|"}));

        auto w = training(key);
        QCOMPARE(w->cbRodzajSzkolenia->currentText(), periodic);
        QCOMPARE(w->cbFormaSzkolenia->currentText(), QStringLiteral("kurs"));
        QCOMPARE(w->dtDataEgzaminu->date(), QDate(2011, 5, 12));
        QCOMPARE(w->pnlWyklady->Lectures().size(), 2);
        QCOMPARE(w->pnlWyklady->pcWyklady->tabText(1), QStringLiteral("2 - wykład"));
        QCOMPARE(w->pnlWyklady->Lectures().at(1)->edIloscGodzin->text(), QStringLiteral("5"));
        QCOMPARE(w->pnlWyklady->Lectures().at(1)->edProwadzacyNazwisko->text(), QStringLiteral("Wykładowca 2"));
        QCOMPARE(w->gridUczestnicy->Text(0, "NAZWISKO"), QStringLiteral("Kowalski"));
        QCOMPARE(w->gridUczestnicy->Value(0, "DATA_URODZENIA").toDate(), QDate(1970, 3, 4));
        QCOMPARE(w->gridUczestnicy->Text(1, "OCENA"), QStringLiteral("Zaliczono"));
        QCOMPARE(w->frmEgzaminator[0]->edNazwisko->text(), QStringLiteral("Przewodnicząca"));
        QCOMPARE(w->frmEgzaminator[2]->edNazwisko->text(), QStringLiteral("Członek B"));

        // Changing the committee, removing a lecture and a participant, and saving again keeps
        // the chairman first.
        w->frmEgzaminator[1]->edNazwisko->setText(QStringLiteral("Członek C"));
        w->pnlWyklady->pcWyklady->setCurrentIndex(0);
        w->pnlWyklady->RemoveSelected();
        w->gridUczestnicy->DeleteLine(0);
        QVERIFY(w->ForceSaveData());
        w.reset();
        QCOMPARE(count("BHP_SZKOLENIA_WYKLAD"), 1);
        QCOMPARE(count("BHP_SZKOLENIA_UCZESTN"), 1);
        QCOMPARE(count("BHP_SZKOLENIA_EGZAMINAT"), 3);
        auto again = training(key);
        QCOMPARE(again->frmEgzaminator[0]->edNazwisko->text(), QStringLiteral("Przewodnicząca"));
        QCOMPARE(again->frmEgzaminator[1]->edNazwisko->text(), QStringLiteral("Członek C"));
        QCOMPARE(again->pnlWyklady->Lectures().size(), 1);
        QCOMPARE(again->gridUczestnicy->Text(0, "NAZWISKO"), QStringLiteral("Nowak"));
    }

    void failingParticipantSavesNothing()
    {
        sql("CREATE EXCEPTION E_UCZESTNIK_TEST 'Uczestnik odrzucony'");
        sql("CREATE TRIGGER T_UCZESTNIK_TEST FOR BHP_SZKOLENIA_UCZESTN ACTIVE BEFORE INSERT POSITION 5 AS "
            "BEGIN IF (NEW.NAZWISKO = 'Nowak') THEN EXCEPTION E_UCZESTNIK_TEST; END");
        auto w = training();
        fill(*w);
        QVERIFY(!w->ForceSaveData());
        QCOMPARE(w->IndexID(), 0);
        for (const char *table :
             {"BHP_SZKOLENIA", "BHP_SZKOLENIA_WYKLAD", "BHP_SZKOLENIA_UCZESTN", "BHP_SZKOLENIA_EGZAMINAT"})
            QVERIFY2(count(QLatin1String(table)) == 0, table);
        QVERIFY2(msgs().texts().join('\n').contains(QStringLiteral("Uczestnicy")),
                 qPrintable(msgs().texts().join('\n')));
        QVERIFY(w->isVisible());

        // Nothing typed is lost: mended, it saves whole.
        w->gridUczestnicy->SetValue(1, QStringLiteral("NAZWISKO"), QStringLiteral("Nowakowska"));
        QVERIFY(w->ForceSaveData());
        QCOMPARE(count("BHP_SZKOLENIA"), 1);
        QCOMPARE(count("BHP_SZKOLENIA_WYKLAD"), 2);
        QCOMPARE(count("BHP_SZKOLENIA_UCZESTN"), 2);
        QCOMPARE(count("BHP_SZKOLENIA_EGZAMINAT"), 3);
    }

    void unreadableGridDateIsRefused()
    {
        auto w = training();
        w->cbRodzajSzkolenia->setCurrentText(periodic);
        w->gridUczestnicy->SetValue(0, QStringLiteral("NAZWISKO"), QStringLiteral("Kowalski"));
        const int line = w->gridUczestnicy->AddLine();
        w->gridUczestnicy->SetValue(line, QStringLiteral("NAZWISKO"), QStringLiteral("Nowak"));
        w->gridUczestnicy->Table()->item(line, w->gridUczestnicy->ColumnOf("DATA_URODZENIA"))->setText("31.02.1980");
        QVERIFY(!w->ForceSaveData());
        QVERIFY2(msgs().lastText().contains(QStringLiteral("wiersz 2")), qPrintable(msgs().lastText()));
        QCOMPARE(count("BHP_SZKOLENIA"), 0);
    }

    void hoursRulesRunWhenFieldIsLeft()
    {
        auto w = training();
        TfrmDokumentySzkolenioweWykladyEdit *lecture = w->pnlWyklady->AddLecture();
        const auto type = [](QLineEdit *field, const QString &text) {
            field->clear();
            QTest::keyClicks(field, text);
            Q_EMIT field->editingFinished();
        };
        type(lecture->edIloscGodzin, QStringLiteral("16"));
        QVERIFY(lecture->edGodzinyPraktyczne->text().isEmpty());
        // Typed digit by digit, nothing happens until the field is left.
        lecture->edGodzinyTeoretyczne->setFocus();
        QTest::keyClicks(lecture->edGodzinyTeoretyczne, QStringLiteral("1"));
        QVERIFY(lecture->edGodzinyPraktyczne->text().isEmpty());
        QTest::keyClicks(lecture->edGodzinyTeoretyczne, QStringLiteral("0"));
        Q_EMIT lecture->edGodzinyTeoretyczne->editingFinished();
        QCOMPARE(lecture->edGodzinyPraktyczne->text(), QStringLiteral("6"));
        QCOMPARE(lecture->edGodzinyPraktyczne->property("balloonHint").toString(),
                 QStringLiteral("Uzupełniono godziny praktyczne.    "));
        // A mismatch is said at the field left.
        type(lecture->edGodzinyPraktyczne, QStringLiteral("5"));
        QCOMPARE(lecture->edGodzinyPraktyczne->property("balloonHint").toString(),
                 QStringLiteral("Godziny praktyczne nie są różnicą godzin planowanych i teoretycznych.    "));
        QCOMPARE(lecture->edGodzinyTeoretyczne->text(), QStringLiteral("10"));

        // No whole number: a clear message, nothing completed, and saving refuses it.
        TfrmDokumentySzkolenioweWykladyEdit *other = w->pnlWyklady->AddLecture();
        type(other->edIloscGodzin, QStringLiteral("8"));
        other->edGodzinyTeoretyczne->setText(QStringLiteral("1,5"));
        other->edGodzinyTeoretyczne->setModified(true);
        Q_EMIT other->edGodzinyTeoretyczne->editingFinished();
        QVERIFY(other->edGodzinyPraktyczne->text().isEmpty());
        QVERIFY2(msgs().lastText().contains(QStringLiteral("liczbę całkowitą")), qPrintable(msgs().lastText()));
        const int shown = int(msgs().shown.size());
        QVERIFY(!w->ForceSaveData());
        QCOMPARE(int(msgs().shown.size()), shown + 1);
        QCOMPARE(count("BHP_SZKOLENIA"), 0);
    }

    // The lecture takes topic and hours from the topic dictionary and the lecturer from the
    // persons; the committee member takes a person too.
    void choosersCopyTheChosenRows()
    {
        const int person = db().nextKey(QStringLiteral("BHP_OSOBY"));
        sql("INSERT INTO BHP_OSOBY (ID_BHP_OSOBY, IMIE, NAZWISKO, STANOWISKO) VALUES (:ID, 'Ewa', 'Wykładowska', "
            "'Specjalista do spraw bhp')",
            {{"ID", person}});
        QSqlQuery topic = sql("SELECT FIRST 1 ID_BHP_SZKOLENIA_TEMATYKA, TEMAT_NAUCZANIA, GODZINY_TEORETYCZNE "
                              "FROM BHP_SZKOLENIA_TEMATYKA ORDER BY ID_BHP_SZKOLENIA_TEMATYKA");
        QVERIFY(topic.next());
        auto w = training();
        TfrmDokumentySzkolenioweWykladyEdit *lecture = w->pnlWyklady->AddLecture();
        lecture->edGodzinyPraktyczne->setText(QStringLiteral("9"));
        bool missed = false;
        onModal<TfrmDokumentySzkolenioweTematyka>(
            [](TfrmDokumentySzkolenioweTematyka *list) {
                list->SetCurrentRow(0);
                list->actSelect->trigger();
            },
            &missed);
        lecture->ChooseTopic();
        QVERIFY(!missed);
        QCOMPARE(lecture->edIdTematyka->text(), topic.value(0).toString());
        QCOMPARE(lecture->memTematNauczania->toPlainText(), topic.value(1).toString());
        QCOMPARE(lecture->edGodzinyTeoretyczne->text(), topic.value(2).toString());
        onModal<TfrmDokumentySzkolenioweOsoby>(
            [](TfrmDokumentySzkolenioweOsoby *list) {
                QCOMPARE(list->windowTitle(), QStringLiteral("Wykładowcy"));
                list->actSelect->trigger();
            },
            &missed);
        lecture->ChooseLecturer();
        QVERIFY(!missed);
        QCOMPARE(lecture->edProwadzacyNazwisko->text(), QStringLiteral("Wykładowska"));
        QCOMPARE(lecture->edProwadzacyStanowisko->text(), QStringLiteral("Specjalista do spraw bhp"));
        onModal<TfrmDokumentySzkolenioweOsoby>(
            [](TfrmDokumentySzkolenioweOsoby *list) {
                QCOMPARE(list->windowTitle(), QStringLiteral("Egzaminatorzy"));
                list->actSelect->trigger();
            },
            &missed);
        w->frmEgzaminator[0]->ChooseExaminer();
        QVERIFY(!missed);
        QVERIFY(w->ForceSaveData());
        QCOMPARE(scalar("SELECT ID_BHP_OSOBY FROM BHP_SZKOLENIA_WYKLAD").toInt(), person);
        QCOMPARE(scalar("SELECT FIRST 1 NAZWISKO FROM BHP_SZKOLENIA_EGZAMINAT ORDER BY ID_BHP_SZKOLENIA_EGZAMINAT")
                     .toString(),
                 QStringLiteral("Wykładowska"));
    }

    void numberingInTheGrid()
    {
        auto w = training();
        w->cbRodzajSzkolenia->setCurrentText(periodic);
        w->dtDataEgzaminu->setText(QStringLiteral("12.05.2011"));
        TDetailGrid *grid = w->gridUczestnicy;
        const QStringList surnames{"A", "B", "C", "D"};
        for (int i = 0; i < surnames.size(); ++i) {
            const int line = i == 0 ? 0 : grid->AddLine();
            grid->SetValue(line, QStringLiteral("NAZWISKO"), surnames.at(i));
        }
        grid->AddLine(); // an empty line gets no number
        grid->SetValue(1, QStringLiteral("NR_SWIADECTWA"), QStringLiteral("12/2011"));
        grid->SetValue(2, QStringLiteral("NR_SWIADECTWA"), QStringLiteral("  30/2010"));
        TfrmDokumentySzkolenioweEdit::Numbering numbering;
        numbering.nextTraining = QDate(2016, 5, 12);
        w->ApplyNumbering(numbering);
        QCOMPARE(grid->Text(0, "NR_SWIADECTWA"), QStringLiteral("  13/2011"));
        QCOMPARE(grid->Text(1, "NR_SWIADECTWA"), QStringLiteral("12/2011"));
        QCOMPARE(grid->Text(2, "NR_SWIADECTWA"), QStringLiteral("  30/2010"));
        QCOMPARE(grid->Text(3, "NR_SWIADECTWA"), QStringLiteral("  14/2011"));
        QVERIFY(grid->Text(4, "NR_SWIADECTWA").isEmpty());
        QCOMPARE(grid->Text(3, "OCENA"), QStringLiteral("Zaliczono"));
        QCOMPARE(grid->Value(3, "DATA_NAST_SZKOLENIA").toDate(), QDate(2016, 5, 12));

        // Starting again, without an exam date: the current year, from 1.
        w->dtDataEgzaminu->clear();
        numbering.continueNumbering = false;
        numbering.saveResult = false;
        w->ApplyNumbering(numbering);
        const int year = QDate::currentDate().year();
        QCOMPARE(grid->Text(0, "NR_SWIADECTWA"), QStringLiteral("   1/%1").arg(year));
        QCOMPARE(grid->Text(3, "NR_SWIADECTWA"), QStringLiteral("   4/%1").arg(year));

        // Through the dialog: it starts at the training's next-training date.
        w->dtNastSzkolenie->setText(QStringLiteral("01.09.2031"));
        bool missed = false;
        onModal<TfrmGeneratorZaswiadczen>(
            [](TfrmGeneratorZaswiadczen *dialog) {
                QCOMPARE(dialog->dtDataNastSzkolenia->date(), QDate(2031, 9, 1));
                QCOMPARE(dialog->cbOcena->currentText(), QStringLiteral("Zaliczono"));
                dialog->cbOcena->setCurrentText(QStringLiteral("Nie zaliczono"));
                dialog->cbKontynuuj->setChecked(false);
                dialog->accept();
            },
            &missed);
        w->GenerateNumbering();
        QVERIFY(!missed);
        QCOMPARE(grid->Text(0, "OCENA"), QStringLiteral("Nie zaliczono"));
        QCOMPARE(grid->Text(3, "NR_SWIADECTWA"), QStringLiteral("   4/%1").arg(year));
        QCOMPARE(grid->Value(3, "DATA_NAST_SZKOLENIA").toDate(), QDate(2031, 9, 1));
    }

    void initialTrainingLayoutAndNoNextDates()
    {
        auto w = training();
        w->cbRodzajSzkolenia->setCurrentText(periodic);
        w->gridUczestnicy->SetValue(0, QStringLiteral("NAZWISKO"), QStringLiteral("Kowalski"));
        w->dtNastSzkolenie->setText(QStringLiteral("01.06.2030"));
        QCOMPARE(w->gridUczestnicy->Value(0, "DATA_NAST_SZKOLENIA").toDate(), QDate(2030, 6, 1));
        QStringList forms;
        for (int i = 0; i < w->cbFormaSzkolenia->count(); ++i)
            forms << w->cbFormaSzkolenia->itemText(i);
        QCOMPARE(forms.size(), 4);

        w->cbRodzajSzkolenia->setCurrentText(initial);
        QVERIFY(!w->dtNastSzkolenie->isEnabled());
        QVERIFY(!w->btnGenerujNumeracje->isEnabled());
        QVERIFY(!w->gbInstruktaz->isHidden());
        QTableWidget *table = w->gridUczestnicy->Table();
        QVERIFY(table->isColumnHidden(w->gridUczestnicy->ColumnOf("DATA_NAST_SZKOLENIA")));
        QVERIFY(table->isColumnHidden(w->gridUczestnicy->ColumnOf("NR_SWIADECTWA")));
        QVERIFY(!table->isColumnHidden(w->gridUczestnicy->ColumnOf("KOMORKA")));
        QCOMPARE(w->cbFormaSzkolenia->count(), 2);
        // A row holding only its unit is not a participant.
        const int unitOnly = w->gridUczestnicy->AddLine();
        w->gridUczestnicy->SetValue(unitOnly, QStringLiteral("KOMORKA"), QStringLiteral("Magazyn"));
        QVERIFY(w->ForceSaveData());
        QCOMPARE(count("BHP_SZKOLENIA_UCZESTN"), 1);
        QVERIFY(scalar("SELECT DATA_NAST_SZKOLENIA FROM BHP_SZKOLENIA_UCZESTN").isNull());
    }

    void participantsFromEmployees()
    {
        const int position = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Magazynier"));
        sql("UPDATE STANOWISKO SET KOMORKA_ORGANIZACYJNA = 'Magazyn' WHERE ID_STANOWISKO = :ID", {{"ID", position}});
        const int due = insertEmployee(db(), m_entity, QStringLiteral("Kowalski"), {}, position);
        sql("UPDATE PRACOWNIK SET IMIE = 'Jan', IMIE_2 = 'Piotr' WHERE ID_PRACOWNIK = :ID", {{"ID", due}});
        const int later = insertEmployee(db(), m_entity, QStringLiteral("Później"));
        const int never = insertEmployee(db(), m_entity, QStringLiteral("Bez szkolenia"));
        insertEmployee(db(), insertEntity(db(), QStringLiteral("Inny")), QStringLiteral("Obcy"));
        // The latest periodic training counts, not an earlier one.
        int id = 1;
        for (const auto &[employee, next] : {std::pair{due, QDate(2031, 1, 1)}, std::pair{due, QDate(2030, 3, 1)},
                                             std::pair{later, QDate(2020, 1, 1)}, std::pair{later, QDate(2035, 1, 1)}})
            sql("INSERT INTO SZKOLENIA_BHP (ID_SZKOLENIA_BHP, ID_PRACOWNIK, RODZAJ, DATA_NASTEPNEGO) "
                "VALUES (:ID, :P, 'Okresowe', :N)",
                {{"ID", id++}, {"P", employee}, {"N", next}});

        TfrmDokumentySzkolenioweUczestnicyWybierz chooser(db(), 1, m_entity);
        chooser.show();
        QCOMPARE(shownValues(chooser, "DANE_PRACOWNIKA"), (QStringList{" Bez szkolenia", " Później", "Jan Kowalski"}));
        chooser.dtTerminOd->setText(QStringLiteral("01.01.2030"));
        chooser.dtTerminDo->setText(QStringLiteral("31.12.2030"));
        chooser.RefreshData();
        QCOMPARE(shownValues(chooser, "DANE_PRACOWNIKA"), (QStringList{" Bez szkolenia", "Jan Kowalski"}));
        chooser.ChooseAll();
        QCOMPARE(chooser.ChosenCount(), 2);

        auto w = training();
        w->cbRodzajSzkolenia->setCurrentText(periodic);
        w->dtNastSzkolenie->setText(QStringLiteral("01.06.2030"));
        w->gridUczestnicy->SetValue(0, QStringLiteral("NAZWISKO"), QStringLiteral("Już wpisany"));
        w->gridUczestnicy->AddLine();
        w->AddParticipants({due, never});
        QCOMPARE(w->gridUczestnicy->Text(1, "IMIE"), QStringLiteral("Jan Piotr"));
        QCOMPARE(w->gridUczestnicy->Text(1, "STANOWISKO"), QStringLiteral("Magazynier"));
        QCOMPARE(w->gridUczestnicy->Text(1, "KOMORKA"), QStringLiteral("Magazyn"));
        QCOMPARE(w->gridUczestnicy->Value(1, "DATA_NAST_SZKOLENIA").toDate(), QDate(2030, 6, 1));
        QCOMPARE(w->gridUczestnicy->Text(2, "NAZWISKO"), QStringLiteral("Bez szkolenia"));
    }

    void deletingTrainingDeletesItsRows()
    {
        {
            auto w = training();
            fill(*w);
            QVERIFY(w->ForceSaveData());
        }
        TfrmDokumentySzkoleniowe list(db(), 1, m_entity);
        list.show();
        QCOMPARE(list.RowCount(), 1);
        msgs().answers = {MessageService::Answer::Yes};
        QVERIFY(list.actDelete->isEnabled());
        list.actDelete->trigger();
        QVERIFY2(msgs().shown.first().text.contains(QStringLiteral("wykłady, uczestnicy")),
                 qPrintable(msgs().shown.first().text));
        for (const char *table :
             {"BHP_SZKOLENIA", "BHP_SZKOLENIA_WYKLAD", "BHP_SZKOLENIA_UCZESTN", "BHP_SZKOLENIA_EGZAMINAT"})
            QVERIFY2(count(QLatin1String(table)) == 0, table);
    }

    void moduleWindowAndDictionaries()
    {
        ModuleRegistry windows;
        DeadlineRegistry deadlines;
        ModuleContext context{windows, deadlines};
        registerTrainingModule(context);
        const ModuleEntry *entry = windows.find(QStringLiteral("frmSzkolenia"));
        QVERIFY(entry);
        std::unique_ptr<QWidget> module(entry->create(db(), 1, m_entity, nullptr));
        auto *szkolenia = qobject_cast<TfrmSzkolenia *>(module.get());
        QVERIFY(szkolenia);
        QCOMPARE(szkolenia->pcMain->tabText(0), QStringLiteral("Szkolenia"));
        QCOMPARE(szkolenia->frmDokumentySzkoleniowe->ModeType(), TModeType::mtFrame);

        // The seed data: the eight kinds with their topics.
        TfrmDokumentySzkolenioweRodzaj kinds(db(), 1, TModeType::mtSelected);
        kinds.show();
        QCOMPARE(kinds.RowCount(), 8);
        TfrmDokumentySzkolenioweTematyka topics(db(), 1, TModeType::mtSelected);
        topics.show();
        QVERIFY(topics.RowCount() >= 30);
        // Every kind but the employers' own safety-service training, whose programme is an initial
        // course of its own, has its framework programme's topics.
        QCOMPARE(scalar("SELECT COUNT(*) FROM BHP_SZKOLENIA_RODZAJ r WHERE EXISTS (SELECT 1 FROM "
                        "BHP_SZKOLENIA_TEMATYKA t WHERE t.ID_BHP_SZKOLENIA_RODZAJ = r.ID_BHP_SZKOLENIA_RODZAJ)")
                     .toInt(),
                 7);

        // The persons' edit window is captioned after the list.
        TfrmDokumentySzkolenioweOsoby persons(db(), 1, TModeType::mtSelected);
        persons.setWindowTitle(QStringLiteral("Egzaminatorzy"));
        bool missed = false;
        onModal<TfrmDokumentySzkolenioweOsobyEdit>(
            [](TfrmDokumentySzkolenioweOsobyEdit *edit) {
                QCOMPARE(edit->windowTitle(), QStringLiteral("Egzaminatorzy - edycja"));
                edit->edNazwisko->setText(QStringLiteral("Egzaminator"));
                edit->btnOK->click();
            },
            &missed);
        persons.show();
        persons.actAdd->trigger();
        QVERIFY(!missed);
        QCOMPARE(count("BHP_OSOBY"), 1);
    }
};

QTEST_MAIN(TestTrainingWindows)
#include "tst_trainingwindows.moc"
