// Occupational diseases: a case with its three documents saved in one transaction, reopened and
// printed; a failed page keeps the window open with everything typed; the decisions' codes; the
// official list of diseases protected; a deleted case takes its documents; the register's search
// and its printout list the same rows.
#include "accidents/cases/frmwypadkipracownicze.h"
#include "accidents/diseases/diseaselists.h"
#include "accidents/diseases/frmchoroby.h"
#include "accidents/diseases/frmrejestrchorobzawod.h"
#include "accidents/diseases/frmwypadkichoroby.h"
#include "accidents/diseases/frmwypadkichorobyedit.h"
#include "accidents/diseases/frmwypadkichorobyposzkodedit.h"
#include "accidents/diseases/frmwypadkichorobyzawiadomedit.h"
#include "accidents/diseases/frmwypadkichorobyzgloszedit.h"

#include "framework/choosers.h"
#include "framework/fields.h"
#include "framework/picker.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestDiseases : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_employee = 0;

    // Looks a child up by object name through the whole widget tree; the default type is
    // QLineEdit, and findChild also returns null when the name exists under another widget type.
    // Either way qFatal stops the whole test run instead of failing one check, so a renamed field
    // shows up at once.
    template<class T = QLineEdit>
    static T *field(QWidget *window, const char *name)
    {
        auto *w = window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no field %s", name);
        return w;
    }
    // Fills a field by its widget kind so that callers need not know whether it is a line edit, a
    // memo or a combo. For a non-editable QComboBox, setCurrentText only selects an item whose
    // text matches, so a misspelled choice leaves the combo unchanged without any error.
    static void type(QWidget *window, const char *name, const QString &text)
    {
        QWidget *w = window->findChild<QWidget *>(QLatin1String(name));
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(text);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setPlainText(text);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentText(text);
        else
            qFatal("no field %s", name);
    }
    // The where text is pasted into the statement as it stands, so callers pass only conditions
    // they build themselves. The default "1=1" counts the whole table, and several tests rely on
    // that to prove no duplicate rows were written.
    int count(const QString &table, const QString &where = QStringLiteral("1=1"))
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // Returns the key of the disease with that official number. If the number is absent, the query
    // yields NULL, toInt gives 0, and the picker then receives no disease.
    int disease(const QString &number)
    {
        return scalar("SELECT ID_CHOROBY FROM CHOROBY WHERE NUMER = :N", {{"N", number}}).toInt();
    }
    // Key 0 opens an empty new case. A key is set before show(), so the window loads that case.
    // The window is shown non-modally, so the test can drive its fields directly; the unique_ptr
    // closes it at the end of the test's scope.
    std::unique_ptr<TfrmWypadkiChorobyEdit> open(int key = 0)
    {
        auto window = std::make_unique<TfrmWypadkiChorobyEdit>(db(), 1, m_entity);
        if (key)
            window->SetIndexID(key);
        window->show();
        return window;
    }
    // A whole case: the employee copied, the notification and the effects filled.
    void fillCase(TfrmWypadkiChorobyEdit &w)
    {
        // Fills the injured person from the employee prepared in init(). This includes the NULL
        // sex and document code 2 that caseSavedReopenedPrinted checks right after.
        w.frmPoszkod->CopyEmployee(m_employee);
        type(w.frmZglosz, "dtpData", QStringLiteral("10.02.2026"));
        type(w.frmZglosz, "edMiejscowosc", QStringLiteral("Gdańsk"));
        type(w.frmZglosz, "edDoMiejscowosc", QStringLiteral("Gdańsku"));
        type(w.frmZglosz, "cbRodzajPracownika", QStringLiteral("Pracownik"));
        type(w.frmZglosz, "memStanowisko", QStringLiteral("Szlifierz, obróbka odlewów"));
        type(w.frmZglosz, "memRodzajNarazenia", QStringLiteral("Hałas 92 dB(A)"));
        type(w.frmZglosz, "memUzasadnienie", QStringLiteral("Ubytek słuchu w badaniu okresowym"));
        // The pickers take the disease key, not its number. Both the notification and the effects
        // page get disease "21", whose name the reopened window and the printouts show.
        w.frmZglosz->pickChoroba->SetValue(disease(QStringLiteral("21")));
        type(w.frmZawiadom, "dtpDataDecyzji", QStringLiteral("20.05.2026"));
        type(w.frmZawiadom, "edNrDecyzji", QStringLiteral("HP/21/2026"));
        w.frmZawiadom->pickChoroba->SetValue(disease(QStringLiteral("21")));
        // Choosing "Tak" for periodic incapacity is what enables its days field. Typing "30"
        // before it would otherwise land in a disabled field.
        type(w.frmZawiadom, "cbOkresowaNiezdolnosc", QStringLiteral("Tak"));
        type(w.frmZawiadom, "edOkresowaNiezdolnoscDni", QStringLiteral("30"));
        type(w.frmZawiadom, "edUszczerbekProcent", QStringLiteral("15"));
    }
    // A case of the entity written directly: person, profession, decision date and periodic days.
    int insertCase(const QString &first, const QString &last, const QString &profession, const QVariant &decision,
                   const QString &number = QStringLiteral("21"))
    {
        // The key is taken before the insert so the same value can link the person and effects
        // rows below.
        const int id = db().nextKey(QStringLiteral("WYPADKI_CHOROBY"));
        sql("INSERT INTO WYPADKI_CHOROBY (ID_WYPADKI_CHOROBY, ID_PODMIOT_GOSPODARCZY, NAZWA) VALUES (:ID, :E, "
            "'Choroba')",
            {{"ID", id}, {"E", m_entity}});
        // Stays a null QVariant when no profession is given, so ID_ZAWOD_WYKONYWANY is written as
        // NULL. Zięba's case relies on this to test a search by profession against a missing one.
        QVariant zawod;
        if (!profession.isEmpty()) {
            zawod = db().nextKey(QStringLiteral("ZAWOD"));
            // The code is built from the case key, e.g. "T57" for case 57, so each inserted
            // profession gets a distinct code.
            sql("INSERT INTO ZAWOD (ID_ZAWOD, KOD, NAZWA) VALUES (:ID, :K, :N)",
                {{"ID", zawod}, {"K", QStringLiteral("T%1").arg(id)}, {"N", profession}});
        }
        sql("INSERT INTO WYPADKI_CH_POSZK (ID_WYPADKI_CH_POSZK, ID_WYPADKI_CHOROBY, IMIE, NAZWISKO, "
            "ID_ZAWOD_WYKONYWANY) VALUES (:K, :ID, :I, :N, :Z)",
            {{"K", db().nextKey(QStringLiteral("WYPADKI_CH_POSZK"))},
             {"ID", id},
             {"I", first},
             {"N", last},
             {"Z", zawod}});
        // Every case written here has periodic incapacity 1 for 14 days. The decision date may be
        // a null QVariant to test a case without a date, and the disease number defaults to "21".
        sql("INSERT INTO WYPADKI_CH_ZAWIADOM (ID_WYPADKI_CH_ZAWIADOM, ID_WYPADKI_CHOROBY, DATA_DECYZJI, ID_CHOROBY, "
            "OKRESOWA_NIEZDOLNOSC, OKRESOWA_NIEZDOLNOSC_DNI) VALUES (:K, :ID, :D, :C, 1, 14)",
            {{"K", db().nextKey(QStringLiteral("WYPADKI_CH_ZAWIADOM"))},
             {"ID", id},
             {"D", decision},
             {"C", disease(number)}});
        return id;
    }

private Q_SLOTS:
    // Runs before every test slot, so each test gets its own entity and employee. The whole-table
    // counts in the tests assume no cases are left over from an earlier slot.
    void init()
    {
        DatabaseTestCase::init();
        m_entity = insertEntity(db(), QStringLiteral("Odlewnia Bałtyk"));
        m_employee = insertEmployee(
            db(), m_entity, QStringLiteral("Wiśniewski"), {},
            insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Szlifierz odlewów")));
        // These values feed the copy tests. PLEC NULL must come out as "brak danych",
        // ZGODNOSC_Z_DOKUMENTEM 2 as "Paszport", and the registered address must fill the empty
        // correspondence address.
        sql("UPDATE PRACOWNIK SET IMIE = 'Józef', PESEL = '70030312345', PLEC = NULL, ZGODNOSC_Z_DOKUMENTEM = 2, "
            "ZGODNOSC_Z_NUMEREM_DOKUMENTU = 'ZS1234567', MIEJSCOWOSC_ZAMELD = 'Sopot', ULICA_ZAMELD = 'Morska', "
            "NUMER_DOMU_ZAMELD = '5', KOD_POCZTOWY_ZAMELD = '81-701' WHERE ID_PRACOWNIK = :K",
            {{"K", m_employee}});
    }

    // A new case writes the case and its three rows in one save, reopens with everything and
    // saves again without duplicates; the employee's copy keeps the coded values; pages never
    // opened still get their row; the notification prints in the official layout.
    void caseSavedReopenedPrinted()
    {
        auto w = open();
        fillCase(*w);
        // The employee's NULL sex shows the "brak danych" entry, and the stored code 2 shows
        // "Paszport": the copy kept the coded values, not positions in a list.
        QCOMPARE(w->frmPoszkod->cbPlec->currentText(), QStringLiteral("brak danych"));
        QCOMPARE(w->frmPoszkod->cbZgodnoscZDokumentem->currentText(), QStringLiteral("Paszport"));
        // Setting the picker by key also fills the disease's number field on the same page.
        QCOMPARE(field(w->frmZglosz, "edNumerChoroby")->text(), QStringLiteral("21"));
        // The position name comes from the STANOWISKO row that init() gave the employee.
        QCOMPARE(field(w->frmPoszkod, "edStanowisko1")->text(), QStringLiteral("Szlifierz odlewów"));
        // Periodic incapacity was set to "Tak" and its days are enabled. Temporary incapacity was
        // never chosen, so its days stay disabled.
        QVERIFY(field(w->frmZawiadom, "edOkresowaNiezdolnoscDni")->isEnabled());
        QVERIFY(!field(w->frmZawiadom, "edCzasowaNiezdolnoscDni")->isEnabled());
        w->btnOK->click();
        // On failure, every shown message is printed joined by '|' so the cause is visible in the
        // test log.
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        // After an accepted save, IndexID holds the new case key, and all later checks select by
        // it.
        const int id = w->IndexID();
        const QString ofCase = QStringLiteral("ID_WYPADKI_CHOROBY = %1").arg(id);
        QCOMPARE(scalar("SELECT NAZWA FROM WYPADKI_CHOROBY WHERE " + ofCase).toString(), QStringLiteral("Choroba"));
        for (const char *table : {"WYPADKI_CH_POSZK", "WYPADKI_CH_ZGLOSZ", "WYPADKI_CH_ZAWIADOM"})
            QCOMPARE(count(QLatin1String(table), ofCase), 1);
        // A NULL sex stays NULL in the database instead of being turned into a code.
        QVERIFY(scalar("SELECT PLEC FROM WYPADKI_CH_POSZK WHERE " + ofCase).isNull());
        QCOMPARE(scalar("SELECT ZGODNOSC_Z_DOKUMENTEM FROM WYPADKI_CH_POSZK WHERE " + ofCase).toInt(), 2);
        // The registered address went into the empty correspondence address.
        QCOMPARE(
            scalar("SELECT MIEJSCOWOSC_KORESP || ' ' || ULICA_KORESP FROM WYPADKI_CH_POSZK WHERE " + ofCase).toString(),
            QStringLiteral("Sopot Morska"));
        QCOMPARE(scalar("SELECT RODZAJ_PRACOWNIKA FROM WYPADKI_CH_ZGLOSZ WHERE " + ofCase).toString(),
                 QStringLiteral("Pracownik"));
        QCOMPARE(scalar("SELECT OKRESOWA_NIEZDOLNOSC FROM WYPADKI_CH_ZAWIADOM WHERE " + ofCase).toInt(), 1);
        // A decision never chosen is stored as NULL, not as 0.
        QVERIFY(scalar("SELECT CZASOWA_NIEZDOLNOSC FROM WYPADKI_CH_ZAWIADOM WHERE " + ofCase).isNull());

        auto again = open(id);
        QCOMPARE(field(again->frmPoszkod, "edNazwisko")->text(), QStringLiteral("Wiśniewski"));
        QCOMPARE(again->frmPoszkod->cbZgodnoscZDokumentem->currentText(), QStringLiteral("Paszport"));
        QCOMPARE(field(again->frmZawiadom, "edNazwaChoroby")->text().left(30),
                 QStringLiteral("Obustronny trwały ubytek słuch"));
        // A reopened case starts on its first page, where the previous-page button has nothing to
        // go back to.
        QCOMPARE(again->PageControl()->currentIndex(), 0);
        QVERIFY(!again->btnPoprzednie->isEnabled());
        type(again->frmZglosz, "edNazwisko", QStringLiteral("Nowak"));
        again->btnOK->click();
        QCOMPARE(again->result(), int(QDialog::Accepted));
        // Whole-table counts of 1 prove the second save updated the three rows instead of
        // inserting new ones.
        for (const char *table : {"WYPADKI_CH_POSZK", "WYPADKI_CH_ZGLOSZ", "WYPADKI_CH_ZAWIADOM"})
            QCOMPARE(count(QLatin1String(table)), 1);
        QCOMPARE(scalar("SELECT NAZWISKO FROM WYPADKI_CH_ZGLOSZ").toString(), QStringLiteral("Nowak"));

        // A new case saved without ever showing its second and third page.
        auto empty = open();
        // OK is pressed without ever showing the notification or effects page. The loop below
        // checks that those pages still get their rows.
        empty->btnOK->click();
        QCOMPARE(empty->result(), int(QDialog::Accepted));
        for (const char *table : {"WYPADKI_CH_POSZK", "WYPADKI_CH_ZGLOSZ", "WYPADKI_CH_ZAWIADOM"})
            QCOMPARE(count(QLatin1String(table), QStringLiteral("ID_WYPADKI_CHOROBY = %1").arg(empty->IndexID())), 1);

        // "Wyczyść" empties the person and sets the coded lists back.
        again = open(id);
        again->frmPoszkod->ClearPerson();
        QVERIFY(field(again->frmPoszkod, "edNazwisko")->text().isEmpty());
        // Clearing the person resets the document kind to "Brak", which also disables its number
        // field.
        QCOMPARE(again->frmPoszkod->cbZgodnoscZDokumentem->currentText(), QStringLiteral("Brak"));
        QVERIFY(!field(again->frmPoszkod, "edZgodnoscNumer")->isEnabled());
        // The window is rejected, so clearing the person writes nothing back.
        again->reject();

        // The skip comes after all database checks, so they still run when the print tool is not
        // built.
        if (!QFileInfo::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        // Renders the notification template for this case and checks the text for the person, the
        // disease, the exposure, the place, the date and the entity from init().
        const QString text =
            printedText(db(), database(), QStringLiteral("Zgłoszenie podejrzenia choroby zawodowej.fr3"), id);
        for (const QString &expected :
             {QStringLiteral("ZGŁOSZENIE PODEJRZENIA CHOROBY ZAWODOWEJ"), QStringLiteral("Józef Wiśniewski"),
              QStringLiteral("70030312345"), QStringLiteral("Obustronny trwały ubytek słuchu"),
              QStringLiteral("Hałas 92 dB(A)"), QStringLiteral("Gdańsku"), QStringLiteral("10.02.2026"),
              QStringLiteral("Odlewnia Bałtyk")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n") + text.left(2000)));
        // The connection is opened again before the second template is rendered for the same case.
        db().open();
        const QString effects =
            printedText(db(), database(), QStringLiteral("Zawiadomienie o skutkach choroby zawodowej.fr3"), id);
        // "TAK, na 30 dni" combines the periodic decision with its typed days, and "w wysokości
        // 15%" comes from the damage percentage typed in fillCase.
        for (const QString &expected :
             {QStringLiteral("ZAWIADOMIENIE O SKUTKACH CHOROBY ZAWODOWEJ"), QStringLiteral("20.05.2026"),
              QStringLiteral("HP/21/2026"), QStringLiteral("TAK, na 30 dni"), QStringLiteral("brak danych"),
              QStringLiteral("w wysokości 15%"), QStringLiteral("Obustronny trwały ubytek słuchu")})
            QVERIFY2(
                effects.contains(expected),
                qPrintable(expected + QStringLiteral("\n") + effects.mid(effects.indexOf(QStringLiteral("Część II")))));
    }

    // A page that cannot be written keeps the window open with the message naming it; nothing of
    // the case is left behind, and "OK" again writes it all once.
    // "Wybierz tytuł ubezpieczenia" asks the dialog another module offers for the three parts,
    // standing on the current ones, and shows the chosen title; without the offer it says so.
    void insuranceTitleChosenThroughOfferedDialog()
    {
        auto w = open();
        // The button is found by object name; there is no typed member for it.
        auto *button = w->frmPoszkod->findChild<QPushButton *>(QStringLiteral("btnWybierzTytul"));
        QVERIFY(button);
        button->click();
        // With no chooser registered under "frmTytulUbepieczenia", the click only shows this
        // message and changes nothing.
        QCOMPARE(msgs().texts(), QStringList{QStringLiteral("Wybór tytułu ubezpieczenia nie jest dostępny.")});
        msgs().shown.clear();

        // Any existing title works, so the smallest key is used, together with its code for the
        // check further down.
        const int title = scalar("SELECT MIN(ID_UBEZP_PODM_PODST) FROM UBEZP_PODM_PODST").toInt();
        const QString code =
            scalar("SELECT KOD FROM UBEZP_PODM_PODST WHERE ID_UBEZP_PODM_PODST = " + QString::number(title)).toString();
        QList<int> asked;
        // The registered chooser records the keys it is asked with and answers with the title plus
        // two zero keys, as a user's choice would.
        Choosers::addKeysChooser(QStringLiteral("frmTytulUbepieczenia"),
                                 [&](Connection &, int, const QList<int> &current, QWidget *) {
                                     asked = current;
                                     return std::optional<QList<int>>(QList<int>{title, 0, 0});
                                 });
        button->click();
        // A new case has no title yet, so the chooser is asked with three zeros.
        QCOMPARE(asked, (QList<int>{0, 0, 0}));
        QVERIFY(msgs().shown.isEmpty());
        // The chosen title's code appears in its field, and the title's text is filled as well.
        QCOMPARE(field(w->frmPoszkod, "edKodUbezpPodmPodst")->text(), code);
        QVERIFY(!w->frmPoszkod->edTytulUbezpieczenia->text().isEmpty());
        button->click();
        // The second click passes the title chosen before as the current keys, so the dialog
        // starts from the stored choice.
        QCOMPARE(asked, (QList<int>{title, 0, 0}));
        // Registering an empty function removes the chooser, so other tests see the "not
        // available" path again.
        Choosers::addKeysChooser(QStringLiteral("frmTytulUbepieczenia"), {});
    }

    void pageSaveFailureKeepsWindowOpen()
    {
        // A Firebird exception and trigger make the effects row fail inside the same save as the
        // other pages.
        sql("CREATE EXCEPTION E_ZAWIADOM_TEST 'Zawiadomienie odrzucone'");
        // Only the decision number that fillCase types is rejected, so the case, person and
        // notification rows are written before the effects row fails.
        sql("CREATE TRIGGER T_ZAWIADOM_TEST FOR WYPADKI_CH_ZAWIADOM ACTIVE BEFORE INSERT POSITION 5 AS "
            "BEGIN IF (NEW.NR_DECYZJI = 'HP/21/2026') THEN EXCEPTION E_ZAWIADOM_TEST; END");
        auto w = open();
        fillCase(*w);
        w->btnOK->click();
        // The failed save neither accepts nor closes the window.
        QVERIFY(w->result() != int(QDialog::Accepted));
        QVERIFY(w->isVisible());
        QVERIFY2(msgs().texts().join(QLatin1Char('|')).contains(QStringLiteral("Zawiadomienie o skutkach")),
                 qPrintable(msgs().texts().join(QLatin1Char('|'))));
        // The key stays 0 after the rollback. The next OK then inserts a new case instead of
        // updating a key that no longer exists.
        QCOMPARE(w->IndexID(), 0);
        // All four tables are empty, so the rows written before the failing page were rolled back
        // with it.
        for (const char *table : {"WYPADKI_CHOROBY", "WYPADKI_CH_POSZK", "WYPADKI_CH_ZGLOSZ", "WYPADKI_CH_ZAWIADOM"})
            QCOMPARE(count(QLatin1String(table)), 0);
        QCOMPARE(field(w->frmZawiadom, "edNrDecyzji")->text(), QStringLiteral("HP/21/2026"));
        QCOMPARE(field(w->frmPoszkod, "edNazwisko")->text(), QStringLiteral("Wiśniewski"));

        // A different number gets past the trigger, and everything else is saved as first typed.
        type(w->frmZawiadom, "edNrDecyzji", QStringLiteral("HP/22/2026"));
        msgs().shown.clear();
        w->btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        // Exactly one row per table shows the retry did not repeat rows from the failed attempt.
        for (const char *table : {"WYPADKI_CHOROBY", "WYPADKI_CH_POSZK", "WYPADKI_CH_ZGLOSZ", "WYPADKI_CH_ZAWIADOM"})
            QCOMPARE(count(QLatin1String(table)), 1);
    }

    // Decisions: a stored value other than 0 and 1 shows "Brak danych" and is saved as NULL; the
    // days follow their decision and keep what was typed; the coded lists of the effects.
    void decisions()
    {
        const int id = insertCase(QStringLiteral("Anna"), QStringLiteral("Lis"), {}, QDate(2026, 3, 1));
        // Without a WHERE clause this updates the only case. CZASOWA_NIEZDOLNOSC 2 lies outside 0
        // and 1, RENTA_TYTUL 1 must show "Całkowitej", RODZAJ_PRACOWNIKA 0 must show "Pracownik",
        // and OKRESOWA_NIEZDOLNOSC is set to NULL.
        sql("UPDATE WYPADKI_CH_ZAWIADOM SET CZASOWA_NIEZDOLNOSC = 2, RENTA_TYTUL = 1, RODZAJ_PRACOWNIKA = 0, "
            "OKRESOWA_NIEZDOLNOSC = NULL");
        auto w = open(id);
        QComboBox *czasowa = w->frmZawiadom->cbCzasowaNiezdolnosc;
        QCOMPARE(czasowa->currentText(), QStringLiteral("Brak danych"));
        QCOMPARE(field<QComboBox>(w->frmZawiadom, "cbRentaTytul")->currentText(), QStringLiteral("Całkowitej"));
        QCOMPARE(field<QComboBox>(w->frmZawiadom, "cbRodzajPracownika")->currentText(), QStringLiteral("Pracownik"));
        QLineEdit *dni = field(w->frmZawiadom, "edCzasowaNiezdolnoscDni");
        // The days field follows its decision. With "Brak danych" shown it is disabled.
        QVERIFY(!dni->isEnabled());
        czasowa->setCurrentText(QStringLiteral("Tak"));
        QVERIFY(dni->isEnabled());
        dni->setText(QStringLiteral("12"));
        // Switching to "Nie" disables the days but keeps the typed 12. After "Brak danych", the
        // decision saves as NULL while the 12 days are still written.
        czasowa->setCurrentText(QStringLiteral("Nie"));
        QVERIFY(!dni->isEnabled());
        QCOMPARE(dni->text(), QStringLiteral("12"));
        czasowa->setCurrentText(QStringLiteral("Brak danych"));
        w->btnOK->click();
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QVERIFY(scalar("SELECT CZASOWA_NIEZDOLNOSC FROM WYPADKI_CH_ZAWIADOM").isNull());
        QCOMPARE(scalar("SELECT RODZAJ_PRACOWNIKA FROM WYPADKI_CH_ZAWIADOM").toInt(), 0);
        QCOMPARE(scalar("SELECT CZASOWA_NIEZDOLNOSC_DNI FROM WYPADKI_CH_ZAWIADOM").toInt(), 12);
        // A case without its effects row gets one at the save.
        sql("DELETE FROM WYPADKI_CH_ZAWIADOM");
        auto missing = open(id);
        QCOMPARE(missing->frmZawiadom->cbCzasowaNiezdolnosc->currentText(), QStringLiteral("Brak danych"));
        missing->btnOK->click();
        QCOMPARE(count(QStringLiteral("WYPADKI_CH_ZAWIADOM")), 1);
        // The voivodeships carry their official names.
        QVERIFY(DiseaseLists::Voivodeships().contains(QStringLiteral("kujawsko-pomorskie")));
        // The list holds exactly 16 voivodeships.
        QCOMPARE(DiseaseLists::Voivodeships().size(), 16);
    }

    // The list offers the diseases themselves; a row supplied with the database is not deleted
    // (a clear message), a row added later is.
    void officialListProtected()
    {
        // The official list of diseases is opened as an ordinary list window.
        TfrmChoroby list(db(), 1, TModeType::mtNormal);
        list.show();
        // The list shows only rows with ID_CHOROBY_U set, so its row count must match that count
        // in the table.
        QCOMPARE(list.RowCount(), count(QStringLiteral("CHOROBY"), QStringLiteral("ID_CHOROBY_U IS NOT NULL")));
        // Adding to the official list is switched off.
        QVERIFY(!list.actAdd->isEnabled());
        QCOMPARE(list.windowTitle(), QStringLiteral("Wykaz chorób zawodowych"));
        const int before = count(QStringLiteral("CHOROBY"));
        QVERIFY(list.Locate(QStringLiteral("NUMER"), QStringLiteral("6")));
        // Answering Yes to every question lets the deletion pass its confirmation and reach its
        // own refusal.
        msgs().defaultAnswer = MessageService::Answer::Yes;
        list.actDelete->trigger();
        // The count is unchanged, and the last message names the official list as the reason.
        QCOMPARE(count(QStringLiteral("CHOROBY")), before);
        QVERIFY2(msgs().lastText().contains(QStringLiteral("urzędowego wykazu")), qPrintable(msgs().lastText()));

        // The added row has ID_CHOROBY_U set to its own key, so the list's filter shows it.
        const int own = db().nextKey(QStringLiteral("CHOROBY"));
        sql("INSERT INTO CHOROBY (ID_CHOROBY, NUMER, NAZWA, ID_CHOROBY_U) VALUES (:K, '27', 'Choroba dopisana', :K)",
            {{"K", own}});
        // The list is reloaded so the row inserted directly into the database can be located.
        list.RefreshData();
        QVERIFY(list.Locate(QStringLiteral("ID_CHOROBY"), own));
        msgs().shown.clear();
        list.actDelete->trigger();
        // The total is back to its value before the insert: only the added row was deleted.
        QCOMPARE(count(QStringLiteral("CHOROBY")), before);
        QCOMPARE(count(QStringLiteral("CHOROBY"), QStringLiteral("ID_CHOROBY = %1").arg(own)), 0);
    }

    // The case list of the accidents window; deleting a case deletes its three documents.
    void deleteCaseRemovesDocuments()
    {
        // Both cases get an effects row with disease "21". Only the first also gets a notification
        // row with disease "6".
        const int first = insertCase(QStringLiteral("Anna"), QStringLiteral("Lis"), {}, QDate(2026, 3, 1));
        insertCase(QStringLiteral("Ewa"), QStringLiteral("Kos"), {}, QDate(2026, 4, 1));
        sql("INSERT INTO WYPADKI_CH_ZGLOSZ (ID_WYPADKI_CH_ZGLOSZ, ID_WYPADKI_CHOROBY, DATA, ID_CHOROBY) VALUES "
            "(:K, :C, DATE '2026-02-01', :D)",
            {{"K", db().nextKey(QStringLiteral("WYPADKI_CH_ZGLOSZ"))},
             {"C", first},
             {"D", disease(QStringLiteral("6"))}});
        // The case list is a child of the accidents module window and loads only when OpenList is
        // called.
        TfrmWypadkiPracownicze module(db(), 1, m_entity);
        module.show();
        auto *list = module.findChild<TfrmWypadkiChoroby *>();
        QVERIFY(list);
        list->OpenList();
        QCOMPARE(list->RowCount(), 2);
        QVERIFY(list->Locate(QStringLiteral("ID_WYPADKI_CHOROBY"), first));
        // NAZWA1 holds the name of the notification's disease ("6"), not that of the effects row's
        // "21".
        QCOMPARE(list->CurrentValue(QStringLiteral("NAZWA1")).toString(), QStringLiteral("Astma oskrzelowa"));
        msgs().defaultAnswer = MessageService::Answer::Yes;
        // "Popraw" captions the case window by the case's name.
        QString caption;
        bool missed = false;
        // The handler is set up before the edit action fires. It reads the caption, then rejects
        // the window so the test goes on. missed is checked afterwards to show the window
        // appeared.
        onModal<TfrmWypadkiChorobyEdit>(
            [&caption](TfrmWypadkiChorobyEdit *w) {
                caption = w->windowTitle();
                w->reject();
            },
            &missed);
        list->actEdit->trigger();
        QVERIFY(!missed);
        // The caption starts with the case's NAZWA, which insertCase writes as "Choroba".
        QCOMPARE(caption, QStringLiteral("Choroba - Choroby - edycja"));
        // The Yes answer set above confirms the deletion.
        list->actDelete->trigger();
        QCOMPARE(list->RowCount(), 1);
        const QString ofCase = QStringLiteral("ID_WYPADKI_CHOROBY = %1").arg(first);
        for (const char *table : {"WYPADKI_CHOROBY", "WYPADKI_CH_POSZK", "WYPADKI_CH_ZGLOSZ", "WYPADKI_CH_ZAWIADOM"})
            QCOMPARE(count(QLatin1String(table), ofCase), 0);
        // The second case's person row is still there, so the delete removed only the first case's
        // documents.
        QCOMPARE(count(QStringLiteral("WYPADKI_CH_POSZK")), 1);
    }

    // The register and its printout list the same cases for every search: names matched anywhere
    // in any letter case (quotes and Polish letters included), dates as dates.
    void registerSearchAndPrintoutAgree_data()
    {
        QTest::addColumn<QString>("zawod");
        QTest::addColumn<QString>("imie");
        QTest::addColumn<QString>("nazwisko");
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("doDaty");
        QTest::addColumn<QStringList>("expected");
        // The four surnames of the own entity's cases. The other entity's "Obca" is never
        // expected.
        const QStringList all{QStringLiteral("Kowalski"), QStringLiteral("Łącka"), QStringLiteral("O'Brien"),
                              QStringLiteral("Zięba")};
        QTest::newRow("all") << ""
                             << ""
                             << ""
                             << ""
                             << "" << all;
        // "ąck" sits in the middle of "Łącka", so the match is on any part of the name.
        QTest::newRow("surname anywhere, lower case") << ""
                                                      << ""
                                                      << "ąck"
                                                      << ""
                                                      << "" << QStringList{"Łącka"};
        // The lower-case "łą" must find the capital "Ł", so case folding must cover Polish
        // letters.
        QTest::newRow("polish capital") << ""
                                        << ""
                                        << "łą"
                                        << ""
                                        << "" << QStringList{"Łącka"};
        QTest::newRow("quote") << ""
                               << ""
                               << "o'b"
                               << ""
                               << "" << QStringList{"O'Brien"};
        // A lone apostrophe must still build a working query and find "O'Brien".
        QTest::newRow("quote alone") << ""
                                     << ""
                                     << "'"
                                     << ""
                                     << "" << QStringList{"O'Brien"};
        // "mari" matches both "Marian" and "Maria". The other entity's Maria is left out.
        QTest::newRow("first name") << ""
                                    << "mari"
                                    << ""
                                    << ""
                                    << "" << QStringList{"Kowalski", "Łącka"};
        // "spaw" matches "Spawacz" and "Spawacz gazowy". Zięba has no profession and Łącka's
        // "Szlifierka" does not match.
        QTest::newRow("profession") << "spaw"
                                    << ""
                                    << ""
                                    << ""
                                    << "" << QStringList{"Kowalski", "O'Brien"};
        // The upper bound is inclusive: Kowalski on 15.01 and O'Brien on 31.03 are listed, Łącka
        // on 02.04 is not, and Zięba's NULL date never matches a date bound.
        QTest::newRow("upper date only") << ""
                                         << ""
                                         << ""
                                         << ""
                                         << "31.03.2026" << QStringList{"Kowalski", "O'Brien"};
        // Between 01.03 and 30.04 only O'Brien (31.03) and Łącka (02.04) fall inside, and both
        // bounds are inclusive.
        QTest::newRow("both dates") << ""
                                    << ""
                                    << ""
                                    << "01.03.2026"
                                    << "30.04.2026" << QStringList{"Łącka", "O'Brien"};
        // All conditions must hold together. Kowalski matches the profession and the date but not
        // "brien".
        QTest::newRow("date and name") << "spawacz"
                                       << ""
                                       << "brien"
                                       << "01.01.2026"
                                       << "" << QStringList{"O'Brien"};
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "xyz"
                                 << ""
                                 << "" << QStringList{};
    }
    void registerSearchAndPrintoutAgree()
    {
        QFETCH(QString, zawod);
        QFETCH(QString, imie);
        QFETCH(QString, nazwisko);
        QFETCH(QString, od);
        QFETCH(QString, doDaty);
        QFETCH(QStringList, expected);
        // Both sides of each comparison are sorted, so the order of rows does not matter.
        expected.sort();
        insertCase(QStringLiteral("Marian"), QStringLiteral("Kowalski"), QStringLiteral("Spawacz"), QDate(2026, 1, 15));
        insertCase(QStringLiteral("Maria"), QStringLiteral("Łącka"), QStringLiteral("Szlifierka"), QDate(2026, 4, 2));
        insertCase(QStringLiteral("Sean"), QStringLiteral("O'Brien"), QStringLiteral("Spawacz gazowy"),
                   QDate(2026, 3, 31), QStringLiteral("6"));
        // A null QVariant of date type writes a case with no decision date.
        insertCase(QStringLiteral("Piotr"), QStringLiteral("Zięba"), {}, QVariant(QMetaType(QMetaType::QDate)));
        // Another entity's case is never listed.
        const int own = m_entity;
        // m_entity is swapped so insertCase writes this case to another entity. It is restored
        // before the register opens on the own entity.
        m_entity = insertEntity(db(), QStringLiteral("Inny zakład"));
        insertCase(QStringLiteral("Maria"), QStringLiteral("Obca"), QStringLiteral("Spawacz"), QDate(2026, 2, 1));
        m_entity = own;

        TfrmRejestrChorobZawod reg(db(), 1, m_entity);
        reg.show();
        reg.edZawod->setText(zawod);
        reg.edImie->setText(imie);
        reg.edNazwisko->setText(nazwisko);
        // The dates are typed in the workstation's dd.MM.yyyy form, as a user would enter them.
        reg.dtDataOd->setText(od);
        reg.dtDataDo->setText(doDaty);
        reg.actSearch->trigger();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(shownValues(reg, QStringLiteral("NAZWISKO")), expected);

        // The printout's SQL is run directly, so its rows can be compared with those shown in the
        // register.
        const QString query = reg.PrintQuery();
        QStringList printed;
        QSqlQuery q = execSql(db(), query);
        while (q.next())
            printed << q.value(QStringLiteral("NAZWISKO")).toString();
        printed.sort();
        QCOMPARE(printed, expected);
        // Rows without date bounds have no date literals to check.
        if (od.isEmpty() && doDaty.isEmpty())
            return;
        // Dates go into the printout's query as date literals, never in the workstation's format.
        QVERIFY2(query.contains(QStringLiteral("DATE '2026-")), qPrintable(query));
        // A ".2026" in the query would mean a date was pasted in the typed dd.MM.yyyy form.
        QVERIFY2(!query.contains(QStringLiteral(".2026")), qPrintable(query));
    }

    // The register's printout shows the searched rows in the register's layout.
    void registerPrinted()
    {
        if (!QFileInfo::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        insertCase(QStringLiteral("Sean"), QStringLiteral("O'Brien"), QStringLiteral("Spawacz"), QDate(2026, 3, 31));
        insertCase(QStringLiteral("Maria"), QStringLiteral("Łącka"), {}, QDate(2026, 4, 2));
        TfrmRejestrChorobZawod reg(db(), 1, m_entity);
        reg.show();
        // "o'b" selects only O'Brien, so Łącka must be missing from the printed text.
        reg.edNazwisko->setText(QStringLiteral("o'b"));
        reg.actSearch->trigger();
        const QString query = reg.PrintQuery();
        // The export lands in a temporary directory that is removed with the object.
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("wydruk.txt"));
        int code = 0;
        // The tool gets the connection, the register template from the source tree in
        // OCHRONIX_SOURCE_DIR, the register's own query and a text export. Its messages are kept
        // to explain a failure.
        const QString messages =
            runDrukRun(db(), database(),
                       {QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"),
                        database().userName(), QStringLiteral("--template"),
                        qEnvironmentVariable("OCHRONIX_SOURCE_DIR")
                            + QStringLiteral("/reports/Rejestr zachorowań na choroby zawodowe.fr3"),
                        QStringLiteral("--sql"), query, QStringLiteral("--export"), QStringLiteral("txt"),
                        QStringLiteral("--out"), out},
                       &code);
        QFile file(out);
        // A non-zero exit code or a missing file fails with the tool's messages.
        QVERIFY2(code == 0 && file.open(QIODevice::ReadOnly), qPrintable(messages));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &expected :
             {QStringLiteral("REJESTR ZACHOROWAŃ NA CHOROBY ZAWODOWE"), QStringLiteral("O'Brien Sean"),
              QStringLiteral("Spawacz"), QStringLiteral("Obustronny"), QStringLiteral("31.03.2026"),
              QStringLiteral("Orzeczono okresową"), QStringLiteral("Odlewnia Bałtyk")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n") + text));
        QVERIFY(!text.contains(QStringLiteral("Łącka")));
    }
};

// QTEST_MAIN provides main() for this test class. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestDiseases)
#include "tst_diseases.moc"
