// The accident-at-work case file: its rules, the case window with every page saved in one
// transaction, reopened and printed, a failed save retried, and injured persons removed with
// their documents.
#include "accidents/card/frmwypadkiprzypracyposzkodkartastatedit.h"
#include "accidents/cases/casepages.h"
#include "accidents/cases/caserules.h"
#include "accidents/cases/frmwypadkipracownicze.h"
#include "accidents/cases/frmwypadkiprzypracy.h"
#include "accidents/cases/frmwypadkiprzypracyedit.h"
#include "accidents/cases/frmwypadkiprzypracypowypadkedit.h"
#include "accidents/cases/frmwypadkiprzypracyposzkodprotokoledit.h"
#include "accidents/cases/frmwypadkiprzypracyposzkodwyjasnedit.h"
#include "accidents/cases/frmwypadkiprzypracyposzkodzusedit.h"
#include "accidents/cases/frmwypadkiprzypracyswiadekedit.h"
#include "accidents/cases/injuredpersons.h"
#include "company/employees/frmpracownik.h"

#include "framework/choosers.h"
#include "framework/detailgrid.h"
#include "framework/fields.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"

#include <QBuffer>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

// Test fixture for the case window and its rules; m_entity and m_kowalski hold the keys that
// init() creates, so each test can open windows for that entity and refer to that employee.
class TestAccidentCase : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    // Key of the employee inserted in init(). That row also gets a first name and a PESEL, which
    // the matching test reads back and the printouts expect.
    int m_kowalski = 0;

    // Looks up a child widget by object name and by type T, which defaults to QLineEdit.
    // findChild<T *> returns null both when the name is missing and when the widget is of another
    // type, and either case aborts the whole run through qFatal.
    template<class T = QLineEdit>
    static T *field(QWidget *window, const char *name)
    {
        auto *w = window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no field %s", name);
        return w;
    }
    // Writes text into the named child, whatever editor kind it is. A line edit and a memo take
    // the text directly. A combo goes through setCurrentText, which on a non-editable combo only
    // selects an item with that text. Any other widget, or a missing name, aborts the run.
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
    // The condition is pasted into the SQL verbatim, so any quoting inside it is up to the caller.
    // The default "1=1" counts the whole table. The two-argument arg() fills %1 and %2 in one
    // pass, so a % inside the table or condition text is not substituted again.
    int count(const QString &table, const QString &where = QStringLiteral("1=1"))
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // Encodes a small image filled with one colour as JPEG. fullCase compares the stored photo
    // with a second call of this function, so that check relies on the same image encoding to the
    // same bytes every time.
    static QByteArray jpeg()
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return bytes;
    }
    // Builds the case window for user 1 and m_entity. A key of 0 leaves a new case; any other key
    // is set with SetIndexID before show(). The unique_ptr destroys the window when the test's
    // scope ends.
    std::unique_ptr<TfrmWypadkiPrzyPracyEdit> open(int key = 0)
    {
        auto window = std::make_unique<TfrmWypadkiPrzyPracyEdit>(db(), 1, m_entity);
        if (key)
            window->SetIndexID(key);
        window->show();
        return window;
    }
    // Fills a whole case: two injured (an employee and a new person), a witness, the team, the
    // site inspection with a photo, the protocol, card and ZUS letter of the first person.
    void fillCase(TfrmWypadkiPrzyPracyEdit &w, const QString &witness)
    {
        type(&w, "edNrAktDochodzenia", QStringLiteral("WP/7/2026"));
        type(&w, "dtpDataZajscia", QStringLiteral("02.03.2026"));
        type(&w, "memMiejsceZajscia", QStringLiteral("Hala produkcyjna nr 2"));
        type(&w, "memOpis", QStringLiteral("Upadek z drabiny podczas wymiany oświetlenia"));
        w.seLiczbaPoszkodowanych->setValue(2);
        w.poszkodowani->SetEmployee(0, m_kowalski);
        w.poszkodowani->SetSeverity(0, QStringLiteral("Ciężki"));
        w.poszkodowani->SetDays(0, QStringLiteral("30"));
        w.poszkodowani->SetPerson(1, QStringLiteral("Anna"), QStringLiteral("Zielińska"),
                                  QStringLiteral("85010112345"));
        w.frmZgloszenie->cbZgloszenie->setChecked(true);
        type(w.frmZgloszenie, "edNazwaKomorki", QStringLiteral("Mistrz zmiany"));
        type(w.frmZgloszenie, "dtpData", QStringLiteral("02.03.2026"));
        // Two team rows; fullCase expects the surname of row 0 to be stored with the function
        // 'Przewodniczący'.
        w.zespol->Grid()->SetValue(0, QStringLiteral("IMIE"), QStringLiteral("Adam"));
        w.zespol->Grid()->SetValue(0, QStringLiteral("NAZWISKO"), QStringLiteral("Wiśniewski"));
        w.zespol->Grid()->SetValue(1, QStringLiteral("IMIE"), QStringLiteral("Ewa"));
        w.zespol->Grid()->SetValue(1, QStringLiteral("NAZWISKO"), QStringLiteral("Mazur"));
        w.zespol->edMiasto->setText(QStringLiteral("Gdańsk"));
        w.zespol->dtpData->setText(QStringLiteral("03.03.2026"));
        // The witness surname comes from the parameter, so failedSaveRetried can pass a value that
        // its check constraint rejects.
        TWitnessEdit *s = w.swiadkowie->AddWitness();
        type(s, "edNazwisko", witness);
        type(s, "edImie", QStringLiteral("Piotr"));
        type(s, "memInformacje", QStringLiteral("Widziałem, jak drabina się przesunęła."));
        type(w.frmOgledziny, "edGodzina", QStringLiteral("10:30"));
        type(w.frmOgledziny, "memOpisOgledzin", QStringLiteral("Posadzka mokra, drabina bez stopek."));
        w.zdjecia->AddPicture(jpeg(), QStringLiteral("Drabina"));
        // Document(line, page) returns a page of one person's documents. As used here, page 1 is
        // cast to the protocol editor, page 0 takes memWyjasnienia and page 3 takes memWniosek.
        auto *protokol = static_cast<TfrmWypadkiPrzyPracyPoszkodProtokolEdit *>(w.poszkodowani->Document(0, 1));
        protokol->edNrProtokolu1->setText(QStringLiteral("12"));
        protokol->edNrProtokolu2->setText(QStringLiteral("2026"));
        type(protokol, "memOkolicznosci", QStringLiteral("Pracownik wszedł na drabinę ustawioną na mokrej posadzce."));
        protokol->cbWypadekPrzyPracy->setChecked(true);
        type(w.poszkodowani->Document(0, 0), "memWyjasnienia", QStringLiteral("Drabina się osunęła."));
        type(w.poszkodowani->Document(0, 3), "memWniosek", QStringLiteral("Przekazujemy dokumentację wypadku."));
        type(w.FframeProtokol, "memPolecenie", QStringLiteral("Wyposażyć drabiny w stopki antypoślizgowe."));
    }

private Q_SLOTS:
    // DatabaseTestCase::init() runs first, then the "frmPracownik" chooser list is registered to
    // build a TfrmPracownik, so the employee choosers opened by the windows have a list to show.
    // Only the employee's surname is given at insert; the UPDATE adds the first name and PESEL.
    void init()
    {
        DatabaseTestCase::init();
        Choosers::addList(QStringLiteral("frmPracownik"),
                          [](Connection &database, int userID, int entityID, TModeType mode,
                             QWidget *parent) -> TfrmBaseGridWindow * {
                              return new TfrmPracownik(database, userID, entityID, mode, parent);
                          });
        m_entity = insertEntity(db(), QStringLiteral("Stocznia Północ"));
        m_kowalski = insertEmployee(db(), m_entity, QStringLiteral("Kowalski"));
        sql("UPDATE PRACOWNIK SET IMIE = 'Jan', PESEL = '80010112345' WHERE ID_PRACOWNIK = :K", {{"K", m_kowalski}});
    }

    // Each row gives the number injured, the case severity, one severity per person, whether the
    // inspectorate date should open, and the expected kind. A single light injury keeps it closed.
    // Two injured, a grave case severity, or one fatal person opens it. The kind is "Zbiorowy" for
    // 2 injured and "Indywidualny" for 1.
    void notificationRule_data()
    {
        QTest::addColumn<int>("injured");
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QStringList>("persons");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("kind");
        const QString light = QStringLiteral("Powodujący czasową niezdolność do pracy");
        QTest::newRow("one, light") << 1 << light << QStringList{light} << false << "Indywidualny";
        QTest::newRow("two, light") << 2 << light << QStringList{light, light} << true << "Zbiorowy";
        QTest::newRow("one, case grave") << 1 << "Ciężki" << QStringList{""} << true << "Indywidualny";
        QTest::newRow("one, person fatal") << 1 << "" << QStringList{"Śmiertelny"} << true << "Indywidualny";
        QTest::newRow("one, nothing") << 1 << "" << QStringList{""} << false << "Indywidualny";
    }
    // The rule is checked once as a pure function and once through the window. ApplySeverityRule
    // is called explicitly after the fields are set, and dtpDataZgloszeniaPip must be enabled
    // exactly when NotifiesInspectorate returns true.
    void notificationRule()
    {
        QFETCH(int, injured);
        QFETCH(QString, severity);
        QFETCH(QStringList, persons);
        QFETCH(bool, open);
        QFETCH(QString, kind);
        QCOMPARE(CaseRules::NotifiesInspectorate(injured, severity, persons), open);
        QCOMPARE(CaseRules::AccidentKind(injured), kind);

        // The same in the window: the PIP date follows number and severities.
        auto w = this->open();
        w->seLiczbaPoszkodowanych->setValue(injured);
        w->cbRodzajWypadku2->setCurrentText(severity);
        // Each data row has as many person severities as injured, so each index names an existing
        // line.
        for (int line = 0; line < persons.size(); ++line)
            w->poszkodowani->SetSeverity(line, persons[line]);
        w->ApplySeverityRule();
        QCOMPARE(w->dtpDataZgloszeniaPip->isEnabled(), open);
        QCOMPARE(w->cbRodzajWypadku->currentText(), kind);
    }

    // The removal hint uses the Polish plural forms: 1 gives "osobę", 3 gives "osoby" and 6 gives
    // "osób".
    void rules()
    {
        QCOMPARE(CaseRules::RemovedPersonsHint(1),
                 QStringLiteral("Usuniesz 1 osobę wcześniej zapisaną na liście poszkodowanych w wypadku."));
        QCOMPARE(CaseRules::RemovedPersonsHint(3),
                 QStringLiteral("Usuniesz 3 osoby wcześniej zapisane na liście poszkodowanych w wypadku."));
        QCOMPARE(CaseRules::RemovedPersonsHint(6),
                 QStringLiteral("Usuniesz 6 osób wcześniej zapisanych na liście poszkodowanych w wypadku."));
        // The protocol number is kept as typed.
        QCOMPARE(CaseRules::ProtocolNumber("12", "2011"), QVariant(QStringLiteral("12/2011")));
        // An empty second part leaves the first part without a slash, and two empty parts give a
        // null QVariant rather than an empty string.
        QCOMPARE(CaseRules::ProtocolNumber("12", ""), QVariant(QStringLiteral("12")));
        QVERIFY(CaseRules::ProtocolNumber("", "").isNull());
        // The split happens only at the first slash, so "7/2012/A" gives "7" and "2012/A", and a
        // number without a slash gives an empty second part.
        QCOMPARE(CaseRules::SplitProtocolNumber(QStringLiteral("7/2012/A")),
                 std::make_pair(QStringLiteral("7"), QStringLiteral("2012/A")));
        QCOMPARE(CaseRules::SplitProtocolNumber(QStringLiteral("12")), std::make_pair(QStringLiteral("12"), QString()));
        // The days text is trimmed before it is parsed; empty text counts as 0 days. Non-numeric
        // text and "40000" both give an empty optional, which the window reports as an error.
        QCOMPARE(CaseRules::IncapacityDays("").value(), 0);
        QCOMPARE(CaseRules::IncapacityDays(" 14 ").value(), 14);
        QVERIFY(!CaseRules::IncapacityDays("abc"));
        QVERIFY(!CaseRules::IncapacityDays("40000"));
    }

    // A whole case saved, reopened and printed.
    void fullCase()
    {
        auto w = open();
        fillCase(*w, QStringLiteral("Lis"));
        w->btnOK->click();
        // Any message box shown during the save fails the test, and the failure reports all shown
        // texts joined by '|'.
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        // After an accepted save, IndexID is the new case key; ofCase restricts the child tables
        // to this case.
        const int id = w->IndexID();
        const QString ofCase = QStringLiteral("ID_WYPADKI_PRZY_PRACY = %1").arg(id);
        QCOMPARE(count("WYPADKI_PP_POSZKOD", ofCase), 2);
        // The typed person became an employee of the entity.
        const int zielinska =
            scalar("SELECT ID_PRACOWNIK FROM PRACOWNIK WHERE NAZWISKO = 'Zielińska' AND PESEL = '85010112345'").toInt();
        QVERIFY(zielinska != 0);
        QCOMPARE(count("WYPADKI_PP_POSZKOD", ofCase + QStringLiteral(" AND ID_PRACOWNIK = %1").arg(zielinska)), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT DNI_NIEZDOLN_DO_PRACY FROM WYPADKI_PP_POSZKOD WHERE ID_PRACOWNIK = %1")
                            .arg(m_kowalski))
                     .toInt(),
                 30);
        QCOMPARE(count("WYPADKI_PP_ZGLOSZ", ofCase), 1);
        // Both team rows carry the city and date from the team page; the date is compared in the
        // stored ISO form.
        QCOMPARE(count("WYPADKI_PP_ZESPOL", ofCase + " AND MIASTO = 'Gdańsk' AND DATA = '2026-03-03'"), 2);
        QCOMPARE(count("WYPADKI_PP_ZESPOL", ofCase + " AND FUNKCJA = 'Przewodniczący' AND NAZWISKO = 'Wiśniewski'"), 1);
        QCOMPARE(count("WYPADKI_PP_SWIADKOWIE", ofCase + " AND NAZWISKO = 'Lis'"), 1);
        // This table keys the case with the column ID_WYPADKU_PRZY_PRACY, not
        // ID_WYPADKI_PRZY_PRACY as the other tables do.
        QCOMPARE(count("WYPADKI_PP_PROTOKOL", QStringLiteral("ID_WYPADKU_PRZY_PRACY = %1").arg(id)), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT FOTO FROM WYPADKI_PP_FOTO WHERE %1").arg(ofCase)).toByteArray(), jpeg());
        QCOMPARE(count("WYPADKI_PP_POWYPADKOW", ofCase), 1);
        // Person-level documents point at a person row, not at the case, so they are reached
        // through the persons of this case.
        const QString ofPersons =
            QStringLiteral("ID_WYPADKI_PP_POSZKOD IN (SELECT ID_WYPADKI_PP_POSZKOD FROM WYPADKI_PP_POSZKOD WHERE %1)")
                .arg(ofCase);
        // Each of the four per-person document tables holds one row per person, 2 in total, even
        // though fillCase filled documents only for the first person.
        for (const char *table :
             {"WYPADKI_PP_WYJASNIEN", "WYPADKI_PP_PROT_POWYP", "WYPADKI_PP_KARTA_STAT", "WYPADKI_PP_ZUS"})
            QCOMPARE(count(QLatin1String(table), ofPersons), 2);
        // Only the filled protocol has a number: "12" and "2026" joined by
        // CaseRules::ProtocolNumber give "12/2026".
        QCOMPARE(scalar("SELECT NR_PROTOKOL FROM WYPADKI_PP_PROT_POWYP WHERE NR_PROTOKOL IS NOT NULL").toString(),
                 QStringLiteral("12/2026"));
        QCOMPARE(scalar("SELECT SKLADKI_ZUS FROM WYPADKI_PP_ZUS WHERE WNIOSEK IS NOT NULL").toInt(), 0);

        // Saved again unchanged: nothing doubles.
        auto again = open(id);
        QCOMPARE(again->seLiczbaPoszkodowanych->value(), 2);
        QCOMPARE(again->poszkodowani->EmployeeKey(0), m_kowalski);
        QCOMPARE(again->poszkodowani->EmployeeKey(1), zielinska);
        // The kind is derived from 2 injured, so it reads "Zbiorowy" without being typed.
        QCOMPARE(again->cbRodzajWypadku->currentText(), QStringLiteral("Zbiorowy"));
        QVERIFY(again->frmZgloszenie->cbZgloszenie->isChecked());
        QCOMPARE(again->zespol->edMiasto->text(), QStringLiteral("Gdańsk"));
        QCOMPARE(again->zespol->Grid()->Text(0, QStringLiteral("NAZWISKO")), QStringLiteral("Wiśniewski"));
        QCOMPARE(again->swiadkowie->Witnesses().size(), 1);
        QCOMPARE(again->zdjecia->Count(), 1);
        auto *protokol = static_cast<TfrmWypadkiPrzyPracyPoszkodProtokolEdit *>(again->poszkodowani->Document(0, 1));
        QCOMPARE(protokol->edNrProtokolu1->text(), QStringLiteral("12"));
        QVERIFY(protokol->cbWypadekPrzyPracy->isChecked());
        protokol->cbTraktowanie->setChecked(true); // the two findings exclude each other
        QVERIFY(!protokol->cbWypadekPrzyPracy->isChecked());
        // A photo added and removed before the save is never stored; an unticked notification goes.
        again->zdjecia->AddPicture(jpeg(), QStringLiteral("Omyłkowe"));
        again->zdjecia->RemoveSelected();
        again->frmZgloszenie->cbZgloszenie->setChecked(false);
        again->btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(count("WYPADKI_PP_POSZKOD", ofCase), 2);
        QCOMPARE(count("WYPADKI_PP_ZESPOL", ofCase), 2);
        QCOMPARE(count("WYPADKI_PP_SWIADKOWIE", ofCase), 1);
        QCOMPARE(count("WYPADKI_PP_FOTO", ofCase), 1);
        QCOMPARE(count("WYPADKI_PP_ZGLOSZ", ofCase), 0);
        QCOMPARE(count("WYPADKI_PP_PROT_POWYP", ofPersons), 2);
        QCOMPARE(count("PRACOWNIK", "NAZWISKO = 'Zielińska'"), 1);
        // The tick on cbTraktowanie reached the stored protocol as a non-zero TRAKTOWANIE.
        QCOMPARE(scalar("SELECT TRAKTOWANIE FROM WYPADKI_PP_PROT_POWYP WHERE NR_PROTOKOL = '12/2026'").toInt() != 0,
                 true);
    }

    // Every document of the case printed through the print library holds the case's data.
    void printouts()
    {
        // The test is skipped when the print tool is not built, since every check below needs it.
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        auto w = open();
        fillCase(*w, QStringLiteral("Lis"));
        w->btnOK->click();
        QCOMPARE(w->result(), int(QDialog::Accepted));
        const int id = w->IndexID();
        // Per-person reports take the key of the first person's row, and the witness report takes
        // the key of the only witness row. All other reports take the case key.
        const int person = w->poszkodowani->PersonKey(0);
        const int witness = scalar("SELECT ID_WYPADKI_PP_SWIADKOWIE FROM WYPADKI_PP_SWIADKOWIE").toInt();
        const struct
        {
            const char *name;
            int key;
            QStringList expected;
        } printouts[] = {
            {"Wypadki przy pracy - protokół powypadkowy.fr3",
             person,
             {"PROTOKÓŁ nr 12/2026", "Jan Kowalski", "02.03.2026", "na mokrej posadzce", "Wiśniewski",
              "jest wypadkiem przy pracy"}},
            {"Wypadki przy pracy - wyjaśnienia poszkodowanego.fr3", person, {"Jan Kowalski", "Drabina się osunęła."}},
            {"Informacje od świadka.fr3", witness, {"Piotr Lis", "drabina się przesunęła"}},
            {"Protokół z oględzin miejsca wypadku przy pracy.fr3", id, {"10:30", "drabina bez stopek", "Zielińska"}},
            {"Fotografia miejsca wypadku.fr3", id, {"Drabina", "02.03.2026"}},
            {"Polecenie powypadkowe przy pracy .fr3", id, {"stopki antypoślizgowe"}},
            {"Wypadki przy pracy - Okładka.fr3", id, {"WP/7/2026", "Stocznia Północ", "Zbiorowy"}},
            {"Wypadki przy pracy - powołanie zespółu powypadkowego.fr3", id, {"Gdańsk", "03.03.2026", "Mazur"}},
            {"Zgłoszenie wypadku do komórki BHP.fr3", id, {"Mistrz zmiany", "Upadek z drabiny"}},
            {"Zawiadomienie o wypadku do PIP.fr3", id, {"Okręgowy Inspektorat Pracy", "Zielińska", "Hala produkcyjna"}},
            {"Zawiadomienie o wypadku do Prokuratury.fr3", id, {"Prokuratura Rejonowa", "Jan Kowalski"}},
            {"Zgłoszenie wypadku przy pracy do ZUS.fr3", person, {"Przekazujemy dokumentację", "N-9", "80010112345"}},
        };
        for (const auto &p : printouts) {
            // printedText renders one report for the given key and returns its text. Each expected
            // fragment must appear in it, and a failure shows the report name, the missing
            // fragment and the first 1500 characters.
            const QString text = printedText(db(), database(), QString::fromUtf8(p.name), p.key);
            for (const QString &expected : p.expected)
                QVERIFY2(text.contains(expected),
                         qPrintable(QString::fromUtf8(p.name) + QStringLiteral(": ") + expected + QStringLiteral("\n")
                                    + text.left(1500)));
        }
    }

    // The module window lists the entity's cases with the first injured person.
    void caseList()
    {
        auto w = open();
        fillCase(*w, QStringLiteral("Lis"));
        w->btnOK->click();
        // A second entity is added before the module window opens, and the list must still show a
        // single row.
        insertEntity(db(), QStringLiteral("Inny zakład"));
        TfrmWypadkiPracownicze module(db(), 1, m_entity);
        module.show();
        TfrmWypadkiPrzyPracy *list = module.frmWypadkiPrzyPracy;
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(list->RowCount(), 1);
        // The row shows the first injured person's surname, even though the case has two persons.
        QCOMPARE(list->CurrentValue(QStringLiteral("NAZWISKO")).toString(), QStringLiteral("Kowalski"));
        QCOMPARE(list->CurrentValue(QStringLiteral("NR_AKT_DOCHODZENIA")).toString(), QStringLiteral("WP/7/2026"));
        QCOMPARE(list->CurrentValue(QStringLiteral("LICZBA_POSZKODOWANYCH")).toInt(), 2);
    }

    // The documents' own rules: a code no item has saves as NULL, a long stored number is kept,
    // a witness taken from an employee keeps nothing of the witness typed before.
    void documentRules()
    {
        // Case, person and protocol rows are inserted directly, with only their keys and links, to
        // reach states the window itself would not write.
        const int caseKey = db().nextKey(QStringLiteral("WYPADKI_PRZY_PRACY"));
        sql("INSERT INTO WYPADKI_PRZY_PRACY (ID_WYPADKI_PRZY_PRACY, ID_PODMIOT_GOSPODARCZY) VALUES (:K, :E)",
            {{"K", caseKey}, {"E", m_entity}});
        const int person = db().nextKey(QStringLiteral("WYPADKI_PP_POSZKOD"));
        sql("INSERT INTO WYPADKI_PP_POSZKOD (ID_WYPADKI_PP_POSZKOD, ID_WYPADKI_PRZY_PRACY) VALUES (:K, :C)",
            {{"K", person}, {"C", caseKey}});
        const int key = db().nextKey(QStringLiteral("WYPADKI_PP_PROT_POWYP"));
        // The stored number has two slashes, and CZY_JEST holds 5.
        sql("INSERT INTO WYPADKI_PP_PROT_POWYP (ID_WYPADKI_PP_PROT_POWYP, ID_WYPADKI_PP_POSZKOD, NR_PROTOKOL, "
            "CZY_JEST) "
            "VALUES (:K, :P, '7/2012/A', 5)",
            {{"K", key}, {"P", person}});
        {
            // In this scope the protocol window loads the row, splits the number at its first
            // slash, and saves. Saving joins "7" and "2012/A" back, so the stored number is
            // unchanged. CZY_JEST 5 matches no item, so the combo shows "Brak" and the save writes
            // NULL.
            TfrmWypadkiPrzyPracyPoszkodProtokolEdit protocol(db(), 1);
            protocol.SetForeignKeyValue(person);
            protocol.SetIndexID(key);
            protocol.show();
            QCOMPARE(protocol.edNrProtokolu1->text(), QStringLiteral("7"));
            QCOMPARE(protocol.edNrProtokolu2->text(), QStringLiteral("2012/A"));
            QCOMPARE(protocol.cbCzyJest->currentText(), QStringLiteral("Brak"));
            protocol.btnOK->click();
            QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        }
        QVERIFY(scalar(QStringLiteral("SELECT CZY_JEST FROM WYPADKI_PP_PROT_POWYP WHERE ID_WYPADKI_PP_PROT_POWYP = %1")
                           .arg(key))
                    .isNull());
        QCOMPARE(scalar(QStringLiteral("SELECT NR_PROTOKOL FROM WYPADKI_PP_PROT_POWYP WHERE "
                                       "ID_WYPADKI_PP_PROT_POWYP = %1")
                            .arg(key))
                     .toString(),
                 QStringLiteral("7/2012/A"));

        // A father's name and a statement are typed first. Filling from an employee whose
        // IMIE_OJCA is null must clear the father's name, set position and employment from NAZWA
        // and PG_NAZWA, and leave the statement untouched.
        TfrmWypadkiPrzyPracySwiadekEdit witness(db(), 1, m_entity);
        witness.SetForeignKeyValue(caseKey);
        witness.show();
        type(&witness, "edImieOjca", QStringLiteral("Stanisław"));
        type(&witness, "memInformacje", QStringLiteral("Widziałem upadek."));
        const QHash<QString, QVariant> employee{
            {"IMIE", "Jan"},      {"NAZWISKO", "Kowalski"},        {"IMIE_OJCA", QVariant()},
            {"NAZWA", "Spawacz"}, {"PG_NAZWA", "Stocznia Północ"}, {"DATA_URODZENIA", QDate(1980, 1, 1)}};
        // FillFromEmployee reads each column through the given function, here a lookup in the hash
        // above.
        witness.FillFromEmployee([&](const QString &column) { return employee.value(column); });
        QCOMPARE(field(&witness, "edImieOjca")->text(), QString());
        QCOMPARE(field(&witness, "edStanowisko")->text(), QStringLiteral("Spawacz"));
        QCOMPARE(field(&witness, "edZatrudnienie")->text(), QStringLiteral("Stocznia Północ"));
        QCOMPARE(field<QPlainTextEdit>(&witness, "memInformacje")->toPlainText(), QStringLiteral("Widziałem upadek."));
    }

    // A sub-row that fails rolls the whole case back; the retry writes everything once.
    void failedSaveRetried()
    {
        // The check constraint rejects one witness surname, so the witness insert fails partway
        // through a save that has already written the case, the persons and a new employee.
        sql("ALTER TABLE WYPADKI_PP_SWIADKOWIE ADD CONSTRAINT CK_TEST_SWIADEK CHECK (NAZWISKO IS NULL OR NAZWISKO <> "
            "'Błąd')");
        auto w = open();
        fillCase(*w, QStringLiteral("Błąd"));
        w->btnOK->click();
        // The window stays open with a message, and none of the rows written before the witness
        // remain, the new employee included.
        QVERIFY(w->isVisible());
        QVERIFY(!msgs().shown.isEmpty());
        QCOMPARE(count("WYPADKI_PRZY_PRACY"), 0);
        QCOMPARE(count("WYPADKI_PP_POSZKOD"), 0);
        QCOMPARE(count("WYPADKI_PP_ZESPOL"), 0);
        QCOMPARE(count("PRACOWNIK", "NAZWISKO = 'Zielińska'"), 0);
        // The shown messages are cleared so that the emptiness check below sees only the retry's
        // messages.
        msgs().shown.clear();
        type(w->swiadkowie->Witnesses().first(), "edNazwisko", QStringLiteral("Lis"));
        w->btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        // After the surname is corrected, the retry leaves exactly the counts of one single save:
        // 1 case, 2 persons, 2 team rows, 1 witness, 1 photo, 1 notification, 2 protocols and 1
        // created employee.
        QCOMPARE(count("WYPADKI_PRZY_PRACY"), 1);
        QCOMPARE(count("WYPADKI_PP_POSZKOD"), 2);
        QCOMPARE(count("WYPADKI_PP_ZESPOL"), 2);
        QCOMPARE(count("WYPADKI_PP_SWIADKOWIE"), 1);
        QCOMPARE(count("WYPADKI_PP_FOTO"), 1);
        QCOMPARE(count("WYPADKI_PP_ZGLOSZ"), 1);
        QCOMPARE(count("WYPADKI_PP_PROT_POWYP"), 2);
        QCOMPARE(count("PRACOWNIK", "NAZWISKO = 'Zielińska'"), 1);
    }

    // A typed surname that names one employee completes the row and links it.
    void typedPersonMatched()
    {
        auto w = open();
        // A surname that matches one employee of the entity sets the line's employee key and fills
        // its PESEL.
        w->poszkodowani->Grid()->SetValue(0, QStringLiteral("NAZWISKO"), QStringLiteral("Kowalski"));
        QCOMPARE(w->poszkodowani->EmployeeKey(0), m_kowalski);
        QCOMPARE(w->poszkodowani->Grid()->Text(0, QStringLiteral("PESEL")), QStringLiteral("80010112345"));
        // Two employees share this surname and have no first names. Name and PESEL are cleared
        // first so that only the surname decides the match.
        insertEmployee(db(), m_entity, QStringLiteral("Nowak"));
        insertEmployee(db(), m_entity, QStringLiteral("Nowak"));
        w->poszkodowani->Grid()->SetValue(0, QStringLiteral("IMIE"), QString());
        w->poszkodowani->Grid()->SetValue(0, QStringLiteral("PESEL"), QString());
        w->poszkodowani->Grid()->SetValue(0, QStringLiteral("NAZWISKO"), QStringLiteral("Nowak"));
        QVERIFY(w->poszkodowani->EmployeeKey(0) != 0); // the first of two Nowaks without first names
        // With a first name that no employee with this surname has, the line loses its key; the
        // existing comment says a new employee is created at the save.
        w->poszkodowani->Grid()->SetValue(0, QStringLiteral("IMIE"), QStringLiteral("Zenon"));
        QCOMPARE(w->poszkodowani->EmployeeKey(0), 0); // nobody: a new employee at the save
    }

    // Typing mistakes stop the save with a message and write nothing.
    void refusedValues()
    {
        auto w = open();
        w->poszkodowani->SetEmployee(0, m_kowalski);
        // Non-numeric days are refused at the save with a message that names the incapacity days,
        // and nothing is written.
        w->poszkodowani->SetDays(0, QStringLiteral("abc"));
        w->btnOK->click();
        QVERIFY(msgs().lastText().contains(QStringLiteral("dni niezdolności")));
        QCOMPARE(count("WYPADKI_PRZY_PRACY"), 0);
        msgs().shown.clear();
        w->poszkodowani->SetDays(0, QStringLiteral("3"));
        // A day that does not exist in February is refused with the label of the team date field
        // in the message.
        w->zespol->dtpData->setText(QStringLiteral("31.02.2026"));
        w->btnOK->click();
        QVERIFY(msgs().lastText().contains(QStringLiteral("Powołuje zespół powypadkowy z dniem:")));
        QCOMPARE(count("WYPADKI_PRZY_PRACY"), 0);
        msgs().shown.clear();
        // An empty team date is accepted, and the corrected day count of 3 is stored.
        w->zespol->dtpData->setText(QString());
        w->btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(count("WYPADKI_PP_POSZKOD", "DNI_NIEZDOLN_DO_PRACY = 3"), 1);
    }

    // Removing a person (by "Usuń" or by lowering the number) removes his documents at the save.
    void removedPersons()
    {
        auto w = open();
        fillCase(*w, QStringLiteral("Lis"));
        w->btnOK->click();
        const int id = w->IndexID();
        QCOMPARE(count("WYPADKI_PP_WYJASNIEN"), 2);

        auto again = open(id);
        again->seLiczbaPoszkodowanych->setValue(1); // the second person goes
        // The queued Yes answers the confirmation that RemovePerson asks. Its text names the
        // person and the documents that will go with them.
        msgs().answers = {MessageService::Answer::Yes};
        again->poszkodowani->RemovePerson(0);
        QVERIFY(msgs().lastText().contains(QStringLiteral("Jan Kowalski")));
        QVERIFY(msgs().lastText().contains(QStringLiteral("protokół powypadkowy")));
        // Removal only marks the persons; their rows stay until the case is saved.
        QCOMPARE(count("WYPADKI_PP_POSZKOD"), 2); // nothing goes before "OK"
        msgs().shown.clear();
        again->btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        // After the save, the case has no persons and none of the four per-person document tables
        // keeps a row. The two PRACOWNIK rows remain, so only the case's person rows go, not the
        // employees.
        QCOMPARE(count("WYPADKI_PP_POSZKOD"), 0);
        for (const char *table :
             {"WYPADKI_PP_WYJASNIEN", "WYPADKI_PP_PROT_POWYP", "WYPADKI_PP_KARTA_STAT", "WYPADKI_PP_ZUS"})
            QCOMPARE(count(QLatin1String(table)), 0);
        QCOMPARE(count("PRACOWNIK", "NAZWISKO IN ('Kowalski', 'Zielińska')"), 2);
    }
};

// QTEST_MAIN supplies main() and runs each private slot as a test, with init() before each one.
// The .moc include below is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAccidentCase)
#include "tst_accidentcase.moc"
