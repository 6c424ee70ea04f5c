// Commuting and non-work accidents: each kind of case saved with every editor in one
// transaction, reopened and printed; an editor that fails keeps the window open with nothing
// lost; removed persons and witnesses go at the save; deleting a case deletes its documents;
// the print managers' items, enabling and order.
#include "accidents/cases/casepages.h"
#include "accidents/cases/frmwypadkipracownicze.h"
#include "accidents/commuting/commutingeditors.h"
#include "accidents/commuting/frmwypadkiwdrodze.h"
#include "accidents/commuting/frmwypadkiwdrodzeedit.h"
#include "accidents/commuting/frmwypadkiwdrodzeprint.h"
#include "accidents/nonwork/frmwypadkinieprac.h"
#include "accidents/nonwork/frmwypadkiniepracedit.h"
#include "accidents/nonwork/frmwypadkiniepracprint.h"
#include "accidents/nonwork/nonworkeditors.h"

#include "framework/choosers.h"
#include "framework/editortabs.h"
#include "framework/fields.h"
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
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {
// Print managers that record what they would print.
template<class Manager>
class Recording : public Manager
{
public:
    using Manager::Manager;
    // Holds one "template#key" entry per PrintTemplate call, in call order, so that printManagers
    // can compare both which documents a manager prints and the order it prints them in.
    QStringList printed;

protected:
    // Replaces the real printing with a record, so the test can check a manager's choices without
    // printing anything. For example, template "X.fr3" with key 7 is recorded as "X.fr3#7".
    void PrintTemplate(const QString &templateFile, int key) override
    {
        printed << QStringLiteral("%1#%2").arg(templateFile).arg(key);
    }
};
} // namespace

// Qt Test calls init before every private slot, so each test starts from a fresh entity and
// employee whose keys are held in the two fields below.
class TestCommutingNonWork : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    // Key of the employee inserted in init. fillCommuting picks this employee as the injured
    // person, and the assertions compare saved rows against this key.
    int m_kowalski = 0;

    // Finds a field by object name and sets it according to its widget kind. A missing name or any
    // other widget kind makes findChild or qobject_cast yield null, and qFatal then ends the whole
    // run. Only a QLineEdit also gets textEdited emitted, because setText does not emit that
    // signal and the window's required-field check listens to it. For a non-editable QComboBox,
    // setCurrentText selects the item with that text.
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
        // Typing runs the required-field check.
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            Q_EMIT edit->textEdited(text);
    }
    // Reads a field back by object name, using the same three widget kinds that type writes to;
    // any other name or kind ends the run through qFatal.
    static QString text(QWidget *window, const char *name)
    {
        QWidget *w = window->findChild<QWidget *>(QLatin1String(name));
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit->text();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            return memo->toPlainText();
        if (auto *combo = qobject_cast<QComboBox *>(w))
            return combo->currentText();
        qFatal("no field %s", name);
    }
    // Splices the table and the condition into the SQL text unchanged, so callers pass only
    // literal conditions. The default condition "1=1" counts every row.
    int count(const QString &table, const QString &where = QStringLiteral("1=1"))
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // Joins all shown message texts with '|'. The QVERIFY2 calls use this to put every message
    // into a failure report.
    QString shown() { return msgs().texts().join(QLatin1Char('|')); }

    // Key 0 opens an empty window for a new case. Any other key is passed to SetIndexID so that
    // the existing case is loaded. The unique_ptr owns the window, which is destroyed when the
    // slot returns.
    std::unique_ptr<TfrmWypadkiWDrodzeEdit> openCommuting(int key = 0)
    {
        auto window = std::make_unique<TfrmWypadkiWDrodzeEdit>(m_entity, 1, db());
        if (key)
            window->SetIndexID(key);
        window->show();
        return window;
    }
    // Opens the non-work editor in the same way as openCommuting: key 0 means a new case, and any
    // other key loads the stored one.
    std::unique_ptr<TfrmWypadkiNiepracEdit> openNonWork(int key = 0)
    {
        auto window = std::make_unique<TfrmWypadkiNiepracEdit>(m_entity, 1, db());
        if (key)
            window->SetIndexID(key);
        window->show();
        return window;
    }

    // A commuting case: Kowalski injured, his explanations, the card, two witnesses of whom the
    // first is removed again.
    void fillCommuting(TfrmWypadkiWDrodzeEdit &w, const QString &witness)
    {
        type(&w, "dtpDataZajscia", QStringLiteral("12.01.2026"));
        type(&w, "edGodzinaWypadku", QStringLiteral("7:15"));
        type(&w, "cbRodzajWypadku", QStringLiteral("W drodze do pracy"));
        type(&w, "edNrAktDochodzenia", QStringLiteral("WD/1/2026"));
        type(&w, "memOpisOkolicznosci", QStringLiteral("Poślizgnięcie na oblodzonym chodniku przy przystanku"));
        type(&w, "edZglosilNazwisko", QStringLiteral("Kowalska"));
        type(&w, "edNazwiskoProwadz", QStringLiteral("Wiśniewski"));
        // Selects the injured employee through the picker by key instead of typing a name, so the
        // saved injured-person row refers to the employee inserted in init.
        w.frmPoszkodowany->pickPracownik->SetValue(m_kowalski);
        type(w.frmPoszkodowany, "memSkutkiWypadku", QStringLiteral("Złamanie kości promieniowej"));
        type(w.frmWyjasnienia, "memWyjasnienia", QStringLiteral("Szedłem na tramwaj i upadłem."));
        type(w.frmKarta, "memOpis", QStringLiteral("Chodnik nie był posypany piaskiem."));
        type(w.frmKarta, "cbMiejsceWypadku", QStringLiteral("W drodze z domu do pracy"));
        type(w.frmKarta, "cbCzyJestWDrodze", QStringLiteral("Jest"));
        type(w.frmKarta, "edNazwaPodmiotu", QStringLiteral("Stocznia Północ"));
        // Adds two witnesses, then selects the first tab and removes it. Only the witness given by
        // the caller remains, so one witness row should be saved and, on reopen, it sits in the
        // first tab.
        TWitnessEdit *first = w.swiadkowie->AddWitness();
        type(first, "edNazwisko", QStringLiteral("Omyłkowy"));
        TWitnessEdit *second = w.swiadkowie->AddWitness();
        type(second, "edNazwisko", witness);
        type(second, "edImie", QStringLiteral("Piotr"));
        type(second, "memInformacje", QStringLiteral("Widziałem upadek na przystanku."));
        w.swiadkowie->pcSwiadki->setCurrentIndex(0);
        w.swiadkowie->RemoveSelected();
    }

    // A non-work case: two injured persons with cards, a witness, the site inspection.
    void fillNonWork(TfrmWypadkiNiepracEdit &w, const QString &card)
    {
        type(&w, "dtpDataZajscia", QStringLiteral("20.02.2026"));
        type(&w, "edNrAktDochodzenia", QStringLiteral("NP/2/2026"));
        type(&w, "edMiejsceWypadku", QStringLiteral("Parking przed biurowcem"));
        type(&w, "memOpisWypadku", QStringLiteral("Potrącenie przez cofający wózek widłowy"));
        type(&w, "cbRodzajWypadku", QStringLiteral("zbiorowy"));
        // Add returns the person's editor, and Companion gives the matching card editor, which
        // sits on a separate tab widget (pcKarty) in the same order.
        TfrmBaseEditWindow *anna = w.poszkodowani->Add();
        type(anna, "edNazwisko", QStringLiteral("Zielińska"));
        type(anna, "edImie", QStringLiteral("Anna"));
        type(anna, "edPesel", QStringLiteral("85010112345"));
        type(anna, "memWyjasnienia", QStringLiteral("Wózek cofał bez sygnału."));
        type(anna, "edMiejscowoscZameld", QStringLiteral("Gdynia"));
        type(anna, "edUlicaZameld", QStringLiteral("Morska"));
        type(w.poszkodowani->Companion(anna), "memOkolicznosci", card);
        type(w.poszkodowani->Companion(anna), "cbCzyJest", QStringLiteral("Jest"));
        // This field is set with setText directly, not through type. Its value, "11", is expected
        // later both as the saved card code and in the printed card.
        w.poszkodowani->Companion(anna)
            ->findChild<QLineEdit *>(QStringLiteral("Okreslenie"))
            ->setText(QStringLiteral("11"));
        // A second person with only a name and card text brings the number of injured persons to
        // 2. nonWorkCase checks that count on the spin box and in the saved case.
        TfrmBaseEditWindow *marek = w.poszkodowani->Add();
        type(marek, "edNazwisko", QStringLiteral("Lis"));
        type(marek, "edImie", QStringLiteral("Marek"));
        type(w.poszkodowani->Companion(marek), "memOkolicznosci", QStringLiteral("Stał obok."));
        TWitnessEdit *witness = w.swiadkowie->AddWitness();
        type(witness, "edNazwisko", QStringLiteral("Mazur"));
        type(witness, "edImie", QStringLiteral("Ewa"));
        type(witness, "memInformacje", QStringLiteral("Operator wózka nie patrzył w lusterko."));
        // Fields of the site-inspection protocol. They are saved to their own table, which is
        // keyed by a column named differently from the other child tables.
        type(w.frmProtokol, "edGodzina", QStringLiteral("11:00"));
        type(w.frmProtokol, "edStanowisko", QStringLiteral("Magazynier"));
        type(w.frmProtokol, "memOkreslenieMiejsca", QStringLiteral("Parking bez wydzielonej drogi dla wózków."));
    }

private Q_SLOTS:
    // insertEmployee is given only a surname here. The SQL update adds a first name and a PESEL
    // because the picker display and the printouts expect both.
    void init()
    {
        DatabaseTestCase::init();
        m_entity = insertEntity(db(), QStringLiteral("Stocznia Północ"));
        m_kowalski = insertEmployee(db(), m_entity, QStringLiteral("Kowalski"));
        sql("UPDATE PRACOWNIK SET IMIE = 'Jan', PESEL = '80010112345' WHERE ID_PRACOWNIK = :K", {{"K", m_kowalski}});
    }

    // A commuting case saved, reopened (the second witness is now the first tab) and printed.
    void commutingCase()
    {
        auto w = openCommuting();
        fillCommuting(*w, QStringLiteral("Nowak"));
        w->btnOK->click();
        // Any message shown on OK, whether from validation or from the database, fails the check,
        // and the joined texts are printed.
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(shown()));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        // The case key is known only after the save, which assigns it to the window.
        const int id = w->IndexID();
        const QString ofCase = QStringLiteral("ID_WYPADKI_W_DRODZE = %1").arg(id);
        QCOMPARE(count("WYPADKI_WD_POSZKOD", ofCase + QStringLiteral(" AND ID_PRACOWNIK = %1").arg(m_kowalski)), 1);
        QCOMPARE(count("WYPADKI_WD_WYJASNIEN", ofCase), 1);
        // The items chosen in fillCommuting are stored as numeric codes. The test pins which code
        // each chosen item is saved as.
        QCOMPARE(count("WYPADKI_WD_KARTA", ofCase + " AND MIEJSCE_WYPADKU = 0 AND CZY_JEST_W_DRODZE = 1"), 1);
        // Card fields left unset are saved as NULL, not as zero or an empty value.
        QCOMPARE(count("WYPADKI_WD_KARTA", ofCase + " AND UBEZPIECZENIE IS NULL AND CZY_ZGON IS NULL"), 1);
        QCOMPARE(count("WYPADKI_WD_SWIADKOWIE", ofCase), 1);
        QCOMPARE(count("WYPADKI_WD_SWIADKOWIE", ofCase + " AND NAZWISKO = 'Nowak'"), 1);

        auto again = openCommuting(id);
        // The picker shows the surname at index 1 and the PESEL at index 0 for the stored employee
        // key.
        QCOMPARE(again->frmPoszkodowany->pickPracownik->Shown(1)->text(), QStringLiteral("Kowalski"));
        QCOMPARE(again->frmPoszkodowany->pickPracownik->Shown(0)->text(), QStringLiteral("80010112345"));
        QCOMPARE(again->swiadkowie->Witnesses().size(), 1);
        // The tab label is "number - surname first name". The removed witness was never saved, so
        // the remaining witness is number 1.
        QCOMPARE(again->swiadkowie->pcSwiadki->tabText(0), QStringLiteral("1 - Nowak Piotr"));
        QCOMPARE(text(again->frmKarta, "cbMiejsceWypadku"), QStringLiteral("W drodze z domu do pracy"));
        QCOMPARE(text(again.get(), "cbRodzajWypadku"), QStringLiteral("W drodze do pracy"));
        // Saved again unchanged: nothing doubles.
        again->btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(shown()));
        // Exactly one row per child table after the second OK shows that saving an unchanged case
        // updates its rows instead of inserting new ones.
        for (const char *table :
             {"WYPADKI_WD_POSZKOD", "WYPADKI_WD_WYJASNIEN", "WYPADKI_WD_KARTA", "WYPADKI_WD_SWIADKOWIE"})
            QCOMPARE(count(QLatin1String(table), ofCase), 1);

        // The module window lists it with the injured employee.
        TfrmWypadkiPracownicze module(db(), 1, m_entity);
        module.show();
        // Index 1 of the module's tabs is the commuting list, as the tab-text check below
        // confirms.
        module.pcMain->setCurrentIndex(1);
        QCOMPARE(module.pcMain->tabText(1), QStringLiteral("Wypadki w drodze"));
        QCOMPARE(module.frmWypadkiWDrodze->RowCount(), 1);
        QCOMPARE(module.frmWypadkiWDrodze->CurrentValue(QStringLiteral("NAZWISKO")).toString(),
                 QStringLiteral("Kowalski"));

        // QSKIP ends the slot here, and all the assertions above have already run.
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        // Only one witness row exists in this test, so selecting the key without a condition is
        // unambiguous.
        const int witness = scalar("SELECT ID_WYPADKI_WD_SWIADKOWIE FROM WYPADKI_WD_SWIADKOWIE").toInt();
        // Each entry names a template, the key of the row it prints (the case, or the witness for
        // the witness form) and text fragments the output must contain.
        const struct
        {
            const char *name;
            int key;
            QStringList expected;
        } printouts[] = {
            {"Zawiadomienie o wypadku w drodze.fr3", id, {"Jan Kowalski", "12.01.2026", "oblodzonym chodniku"}},
            {"Karta wypadku w drodze.fr3",
             id,
             {"KARTA WYPADKU W DRODZE DO PRACY LUB Z PRACY", "Jan Kowalski", "80010112345", "nie był posypany",
              "W drodze z domu do pracy", "Stocznia Północ"}},
            {"Okładka w drodze.fr3", id, {"WD/1/2026", "Stocznia Północ", "Jan Kowalski"}},
            {"Wyjaśnienia poszkodowanego w drodze.fr3", id, {"Jan Kowalski", "Szedłem na tramwaj"}},
            {"Rejestr wypadków w drodze.fr3", id, {"Kowalski", "12.01.2026", "Złamanie kości"}},
            {"Informacje od świadka w drodze.fr3", witness, {"Piotr Nowak", "upadek na przystanku", "12.01.2026"}},
        };
        for (const auto &p : printouts) {
            // Every expected fragment must appear in the rendered text. A failure reports the
            // template, the missing fragment and the first 1500 characters of the output.
            const QString printed = printedText(db(), database(), QString::fromUtf8(p.name), p.key);
            for (const QString &expected : p.expected)
                QVERIFY2(printed.contains(expected),
                         qPrintable(QString::fromUtf8(p.name) + QStringLiteral(": ") + expected + QLatin1Char('\n')
                                    + printed.left(1500)));
        }
    }

    // Without the injured employee "OK" says so and writes nothing; the card's codes follow
    // their items (a code no item has shows "Brak danych" and saves NULL).
    void commutingRules()
    {
        // Only the case number is filled in and no injured employee is picked, so OK must refuse
        // to save.
        auto w = openCommuting();
        type(w.get(), "edNrAktDochodzenia", QStringLiteral("WD/2"));
        w->btnOK->click();
        QVERIFY2(shown().contains(QStringLiteral("Nie jest podany poszkodowany w wypadku.")), qPrintable(shown()));
        QVERIFY(w->isVisible());
        // No case row is written when the check fails.
        QCOMPARE(count("WYPADKI_W_DRODZE"), 0);

        // The case is inserted directly with SQL, bypassing the editor, so the card can hold codes
        // that the editor itself never offers.
        const int caseKey = db().nextKey(QStringLiteral("WYPADKI_W_DRODZE"));
        sql("INSERT INTO WYPADKI_W_DRODZE (ID_WYPADKI_W_DRODZE, ID_PODMIOT_GOSPODARCZY) VALUES (:K, :E)",
            {{"K", caseKey}, {"E", m_entity}});
        // With code 5 the card editor is expected to show its item text, and with code 6 to show
        // "Brak danych", which it would save back as NULL.
        for (const int code : {5, 6}) {
            // The previous pass's card is deleted so that BindToParent finds only the card
            // inserted below.
            sql("DELETE FROM WYPADKI_WD_KARTA");
            sql("INSERT INTO WYPADKI_WD_KARTA (ID_WYPADKI_WD_KARTA, ID_WYPADKI_W_DRODZE, MIEJSCE_WYPADKU) "
                "VALUES (GEN_ID(GEN_ID_WYPADKI_WD_KARTA, 1), :C, :M)",
                {{"C", caseKey}, {"M", code}});
            // A card editor is built on its own, without the case window, and BindToParent loads
            // the card belonging to the inserted case.
            TfrmWypadkiWDrodzePoszkodKartaEdit card(db(), 1);
            card.EmbedIn(new QWidget);
            card.BindToParent(caseKey);
            QCOMPARE(text(&card, "cbMiejsceWypadku"),
                     code == 5 ? QStringLiteral("W drodze do lub z miejsca odbywania nauki lub studiów")
                               : QStringLiteral("Brak danych"));
        }
    }

    // The non-work card's insurance title is chosen in the dialog another module offers and
    // emptied by "Usuń".
    void nonWorkCardInsuranceTitle()
    {
        // The lowest key in the insurance-title table is used, and its KOD is fetched so the
        // display text can be checked to begin with that code.
        const int title = scalar("SELECT MIN(ID_UBEZP_PODM_PODST) FROM UBEZP_PODM_PODST").toInt();
        const QString code =
            scalar(QStringLiteral("SELECT KOD FROM UBEZP_PODM_PODST WHERE ID_UBEZP_PODM_PODST = %1").arg(title))
                .toString();
        // A stub is registered under the chooser's name, so that clicking btnWybierzTytul calls it
        // instead of opening the other module's dialog. Its list starts with the chosen title key.
        Choosers::addKeysChooser(QStringLiteral("frmTytulUbepieczenia"),
                                 [title](Connection &, int, const QList<int> &, QWidget *) {
                                     return std::optional<QList<int>>(QList<int>{title, 0, 0});
                                 });
        TfrmWypadkiNiepracPoszkodKartaEdit card(db(), 1);
        card.EmbedIn(new QWidget);
        card.findChild<QPushButton *>(QStringLiteral("btnWybierzTytul"))->click();
        QCOMPARE(text(&card, "edIdUbezpPodmPodst"), QString::number(title));
        QVERIFY2(card.edTytulUbezpieczenia->text().startsWith(code), qPrintable(card.edTytulUbezpieczenia->text()));
        card.findChild<QPushButton *>(QStringLiteral("btnUsunTytul"))->click();
        QVERIFY(text(&card, "edIdUbezpPodmPodst").isEmpty());
        QVERIFY(card.edTytulUbezpieczenia->text().isEmpty());
        // Registers an empty function under the same name, replacing the stub at the end of the
        // slot.
        Choosers::addKeysChooser(QStringLiteral("frmTytulUbepieczenia"), {});
    }

    // A non-work case saved, reopened, a person removed with his card, printed.
    void nonWorkCase()
    {
        auto w = openNonWork();
        fillNonWork(*w, QStringLiteral("Wózek cofał na parkingu."));
        // The spin box follows the number of persons added, and pcKarty holds one card tab per
        // person.
        QCOMPARE(w->seLiczbaPoszkodow->value(), 2);
        QCOMPARE(w->pcKarty->count(), 2);
        w->btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(shown()));
        const int id = w->IndexID();
        const QString ofCase = QStringLiteral("ID_WYPADKI_NIEPRACOWN = %1").arg(id);
        QCOMPARE(scalar(QStringLiteral("SELECT LICZBA_POSZKODOW FROM WYPADKI_NIEPRACOWN WHERE %1").arg(ofCase)).toInt(),
                 2);
        QCOMPARE(count("WYPADKI_NP_POSZK", ofCase), 2);
        // Key of the first person. It is used for the card check below and as the key of that
        // person's printouts.
        const int anna =
            scalar("SELECT ID_WYPADKI_NP_POSZK FROM WYPADKI_NP_POSZK WHERE NAZWISKO = 'Zielińska'").toInt();
        // Unlike the commuting card, this card stores CZY_JEST as the item text; the code field
        // holds the value set through the "Okreslenie" field.
        QCOMPARE(
            count("WYPADKI_NP_KARTA",
                  QStringLiteral("ID_WYPADKI_NP_POSZKOD = %1 AND CZY_JEST = 'Jest' AND KOD_OKRESLENIE_WYPADKU = '11'")
                      .arg(anna)),
            1);
        // Two cards in total, one for each person.
        QCOMPARE(count("WYPADKI_NP_KARTA"), 2);
        // Without a correspondence address the registered one is copied.
        QCOMPARE(count("WYPADKI_NP_POSZK", "MIEJSCOWOSC_KORESP = 'Gdynia' AND ULICA_KORESP = 'Morska'"), 1);
        QCOMPARE(count("WYPADKI_NP_SWIADKOWIE", ofCase), 1);
        // The protocol is counted through ID_WYPADKU_NIEPRACOWN, which is spelled differently from
        // the ID_WYPADKI_NIEPRACOWN used by the other tables.
        QCOMPARE(count("WYPADKI_NP_PROTOKOL",
                       QStringLiteral("ID_WYPADKU_NIEPRACOWN = %1 AND STANOWISKO = 'Magazynier'").arg(id)),
                 1);

        auto again = openNonWork(id);
        // Person and card tabs share the "number - surname first name" label.
        QCOMPARE(again->poszkodowani->Count(), 2);
        QCOMPARE(again->poszkodowani->pcTabs->tabText(0), QStringLiteral("1 - Zielińska Anna"));
        QCOMPARE(again->pcKarty->tabText(1), QStringLiteral("2 - Lis Marek"));
        // Selecting a person selects his card.
        again->poszkodowani->pcTabs->setCurrentIndex(1);
        QCOMPARE(again->pcKarty->currentIndex(), 1);
        // Removes the second person, who is selected now, together with his card tab. The spin box
        // follows at once, but the database is changed only at the save.
        again->poszkodowani->RemoveSelected();
        QCOMPARE(again->seLiczbaPoszkodow->value(), 1);
        QCOMPARE(again->pcKarty->count(), 1);
        // A person added again takes a new number.
        TfrmBaseEditWindow *added = again->poszkodowani->Add();
        // A new person's tab reads "Nowy poszkodowany" until a surname is given. Its number
        // continues after the highest one given so far, so it is 3 rather than 2.
        QCOMPARE(again->poszkodowani->pcTabs->tabText(1), QStringLiteral("3 - Nowy poszkodowany"));
        QCOMPARE(again->pcKarty->tabText(1), QStringLiteral("3 - Karta wypadku"));
        // Without a surname the case is not saved; removing that person again lets it save.
        again->btnOK->click();
        // The refused save writes nothing, so the removed second person is still stored, and the
        // person table keeps 2 rows.
        QVERIFY(msgs().lastText().contains(QStringLiteral("muszą mieć podane nazwiska")));
        QCOMPARE(count("WYPADKI_NP_POSZK"), 2);
        Q_UNUSED(added);
        // The person just added is the selected one here, so this removes him and leaves only the
        // first person.
        again->poszkodowani->RemoveSelected();
        // Clears the earlier refusal so that the check below sees only the messages of the retry.
        msgs().shown.clear();
        again->btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(shown()));
        // After the save, the removed person's row and card are deleted and the stored number of
        // injured persons is 1.
        QCOMPARE(count("WYPADKI_NP_POSZK"), 1);
        QCOMPARE(count("WYPADKI_NP_KARTA"), 1);
        QCOMPARE(count("WYPADKI_NP_POSZK", "NAZWISKO = 'Lis'"), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT LICZBA_POSZKODOW FROM WYPADKI_NIEPRACOWN WHERE %1").arg(ofCase)).toInt(),
                 1);

        // Cancelling keeps what a removal would have deleted.
        auto third = openNonWork(id);
        third->poszkodowani->RemoveSelected();
        // Rejecting the window discards the pending removal, so the stored person and card remain.
        third->reject();
        QCOMPARE(count("WYPADKI_NP_POSZK"), 1);
        QCOMPARE(count("WYPADKI_NP_KARTA"), 1);
        third.reset();

        // Unlike commutingCase, a missing tool skips only the printouts, because the database
        // checks above have already passed.
        if (QFile::exists(drukRunTool())) {
            const int witness = scalar("SELECT ID_WYPADKI_NP_SWIADKOWIE FROM WYPADKI_NP_SWIADKOWIE").toInt();
            // The protocol, notification and witness form use the case or witness key. The cover,
            // card and explanations use the first person's key.
            const struct
            {
                const char *name;
                int key;
                QStringList expected;
            } printouts[] = {
                {"Protokół z oględzin miejsca wypadku niepracownicze.fr3",
                 id,
                 {"PROTOKÓŁ", "11:00", "Magazynier", "bez wydzielonej drogi"}},
                {"Zgłoszenie wypadku niepracownicze.fr3", id, {"NP/2/2026", "Parking przed biurowcem", "zbiorowy"}},
                {"Informacje od świadka niepracownicze.fr3", witness, {"Ewa Mazur", "nie patrzył w lusterko"}},
                {"Okładka niepracownicze.fr3", anna, {"NP/2/2026", "Anna Zielińska", "Stocznia Północ"}},
                {"Karta wypadku niepracownicze.fr3",
                 anna,
                 {"KARTA WYPADKU", "Anna Zielińska", "85010112345", "Wózek cofał na parkingu.", "Jest",
                  "art. 3 ust. 3 pkt 11"}},
                {"Wyjaśnienia poszkodowanego niepracownicze.fr3", anna, {"Anna Zielińska", "bez sygnału"}},
            };
            for (const auto &p : printouts) {
                const QString printed = printedText(db(), database(), QString::fromUtf8(p.name), p.key);
                for (const QString &expected : p.expected)
                    QVERIFY2(printed.contains(expected),
                             qPrintable(QString::fromUtf8(p.name) + QStringLiteral(": ") + expected + QLatin1Char('\n')
                                        + printed.left(1500)));
            }
        }
    }

    // An editor whose row the database refuses: the message is shown, the window stays open,
    // nothing of the case is stored and nothing typed is lost; the retry writes it once.
    void failedEditorKeepsWindowOpen_data()
    {
        // One row makes a commuting witness fail, the other a non-work card, so each window's
        // rollback is tested.
        QTest::addColumn<bool>("commuting");
        QTest::newRow("commuting witness") << true;
        QTest::newRow("non-work card") << false;
    }
    void failedEditorKeepsWindowOpen()
    {
        QFETCH(bool, commuting);
        // Both CHECK constraints are added in every row. The first refuses a witness with this
        // surname, the second refuses card text beginning with this word. The case row itself
        // stays valid, so only an editor's row fails.
        sql("ALTER TABLE WYPADKI_WD_SWIADKOWIE ADD CONSTRAINT CK_TEST_WD CHECK (NAZWISKO IS NULL OR NAZWISKO <> "
            "'Błąd')");
        sql("ALTER TABLE WYPADKI_NP_KARTA ADD CONSTRAINT CK_TEST_NP CHECK (OKOLICZNOSCI IS NULL OR OKOLICZNOSCI NOT "
            "LIKE 'Błąd%')");
        std::unique_ptr<TfrmBaseEditWindow> w;
        QWidget *failing = nullptr;
        const char *field = nullptr;
        if (commuting) {
            auto c = openCommuting();
            fillCommuting(*c, QStringLiteral("Błąd"));
            // After fillCommuting removes the first witness, the first remaining one holds the
            // refused surname.
            failing = c->swiadkowie->Witnesses().first();
            field = "edNazwisko";
            w = std::move(c);
        } else {
            auto n = openNonWork();
            fillNonWork(*n, QStringLiteral("Błąd w karcie"));
            // The first person's card holds the refused text passed to fillNonWork.
            failing = n->poszkodowani->Companion(n->poszkodowani->Editors().first());
            field = "memOkolicznosci";
            w = std::move(n);
        }
        w->btnOK->click();
        QVERIFY(w->isVisible());
        QVERIFY(w->result() != int(QDialog::Accepted));
        QVERIFY2(shown().contains(QStringLiteral("Komunikat o błędzie")), qPrintable(shown()));
        // Both kinds' tables must be empty, which shows that the failed editor rolls back the case
        // and every other editor's rows from the same save.
        for (const char *table : {"WYPADKI_W_DRODZE", "WYPADKI_WD_POSZKOD", "WYPADKI_WD_KARTA", "WYPADKI_WD_WYJASNIEN",
                                  "WYPADKI_NIEPRACOWN", "WYPADKI_NP_POSZK", "WYPADKI_NP_KARTA", "WYPADKI_NP_PROTOKOL"})
            QCOMPARE(count(QLatin1String(table)), 0);
        // The refused text is still in the field, so the user can correct it.
        QVERIFY(text(failing, field).startsWith(QStringLiteral("Błąd")));
        msgs().shown.clear();
        // type also emits textEdited for a QLineEdit, so the required-field check runs as it would
        // after real typing.
        type(failing, field, QStringLiteral("Poprawione"));
        w->btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(shown()));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(count(commuting ? "WYPADKI_W_DRODZE" : "WYPADKI_NIEPRACOWN"), 1);
        // The retry writes each row once: one witness for the commuting case, or two cards for the
        // non-work case.
        QCOMPARE(count(commuting ? "WYPADKI_WD_SWIADKOWIE" : "WYPADKI_NP_KARTA"), commuting ? 1 : 2);
    }

    // Deleting a case in its list (after the question) deletes everything of it, and only it.
    void deleteRemovesEverything()
    {
        // Two commuting cases and one non-work case are saved, so the delete can be shown to leave
        // the other commuting case untouched.
        auto c = openCommuting();
        fillCommuting(*c, QStringLiteral("Nowak"));
        c->btnOK->click();
        auto other = openCommuting();
        fillCommuting(*other, QStringLiteral("Inny"));
        other->btnOK->click();
        auto n = openNonWork();
        fillNonWork(*n, QStringLiteral("Opis"));
        n->btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(shown()));

        TfrmWypadkiPracownicze module(db(), 1, m_entity);
        module.show();
        module.pcMain->setCurrentIndex(1);
        // Queues a Yes as the answer to the confirmation question that the delete asks.
        msgs().answers = {MessageService::Answer::Yes};
        // Selects the first commuting case's row so that the delete action applies to it.
        QVERIFY(module.frmWypadkiWDrodze->Locate(QStringLiteral("ID_WYPADKI_W_DRODZE"), c->IndexID()));
        module.frmWypadkiWDrodze->actDelete->trigger();
        QVERIFY(msgs().lastText().contains(QStringLiteral("świadkowie i karta wypadku")));
        QCOMPARE(count("WYPADKI_W_DRODZE"), 1);
        for (const char *table :
             {"WYPADKI_WD_POSZKOD", "WYPADKI_WD_KARTA", "WYPADKI_WD_WYJASNIEN", "WYPADKI_WD_SWIADKOWIE"})
            QCOMPARE(count(QLatin1String(table), QStringLiteral("ID_WYPADKI_W_DRODZE = %1").arg(c->IndexID())), 0);
        // Only the other case's witness is left.
        QCOMPARE(count("WYPADKI_WD_SWIADKOWIE"), 1);

        // Tab 2 is the non-work list. It holds one case, which is the current row.
        module.pcMain->setCurrentIndex(2);
        msgs().answers = {MessageService::Answer::Yes};
        module.frmWypadkiNieprac->actDelete->trigger();
        for (const char *table : {"WYPADKI_NIEPRACOWN", "WYPADKI_NP_POSZK", "WYPADKI_NP_KARTA", "WYPADKI_NP_SWIADKOWIE",
                                  "WYPADKI_NP_PROTOKOL"})
            QCOMPARE(count(QLatin1String(table)), 0);
        // The injured employee's row is kept; deleting a case removes only the case's own rows.
        QCOMPARE(count("PRACOWNIK"), 1);
    }

    // The print managers: items, what enables them and the order of "Drukuj zaznaczone".
    void printManagers()
    {
        auto c = openCommuting();
        fillCommuting(*c, QStringLiteral("Nowak"));
        c->btnOK->click();
        const int commutingKey = c->IndexID();
        // Removing the explanations should disable their item, which is checked below.
        sql("DELETE FROM WYPADKI_WD_WYJASNIEN");
        const int witness = scalar("SELECT ID_WYPADKI_WD_SWIADKOWIE FROM WYPADKI_WD_SWIADKOWIE").toInt();
        {
            Recording<TfrmWypadkiWDrodzePrint> manager(db(), commutingKey, 1);
            QCOMPARE(manager.windowTitle(), QStringLiteral("Wypadki w drodze - menager wydruku"));
            // Six items, one for each commuting template, with the witness form last at index 5.
            QCOMPARE(manager.ItemCount(), 6);
            QCOMPARE(manager.ItemBox(5)->text(), QStringLiteral("Informacje świadka: Nowak Piotr"));
            QVERIFY(!manager.ItemBox(3)->isEnabled()); // no explanations any more
            QVERIFY(!manager.ItemPrintButton(3)->isEnabled());
            // Prints the checked, enabled items in item order. The disabled explanations item is
            // absent from the expected list.
            manager.PrintChecked();
            const QString k = QString::number(commutingKey);
            QCOMPARE(manager.printed,
                     (QStringList{"Zawiadomienie o wypadku w drodze.fr3#" + k, "Karta wypadku w drodze.fr3#" + k,
                                  "Okładka w drodze.fr3#" + k, "Rejestr wypadków w drodze.fr3#" + k,
                                  "Informacje od świadka w drodze.fr3#" + QString::number(witness)}));
        }

        auto n = openNonWork();
        fillNonWork(*n, QStringLiteral("Opis"));
        n->btnOK->click();
        const int nonWorkKey = n->IndexID();
        // The lower and higher person keys, in the order the expected list below requires the two
        // persons' documents to be printed.
        const QList<int> persons{scalar("SELECT MIN(ID_WYPADKI_NP_POSZK) FROM WYPADKI_NP_POSZK").toInt(),
                                 scalar("SELECT MAX(ID_WYPADKI_NP_POSZK) FROM WYPADKI_NP_POSZK").toInt()};
        const QString npWitness = scalar("SELECT ID_WYPADKI_NP_SWIADKOWIE FROM WYPADKI_NP_SWIADKOWIE").toString();
        {
            Recording<TfrmWypadkiNiepracPrint> manager(db(), nonWorkKey, 1);
            // Two case documents (protocol and notification), one per witness, and three per
            // person for two persons: 2 + 1 + 6 = 9.
            QCOMPARE(manager.ItemCount(), 2 + 1 + 3 * 2);
            // The notification can be ticked like every other document.
            QVERIFY(manager.ItemBox(1)->isEnabled());
            QVERIFY(manager.IsChecked(1));
            // Items 3 to 5 belong to the first person, so item 4 is that person's card, and its
            // hint names the person.
            QCOMPARE(manager.Item(4).hint, QStringLiteral("Karta wypadku: Zielińska Anna"));
            manager.PrintChecked();
            const QString k = QString::number(nonWorkKey);
            QStringList expected{"Protokół z oględzin miejsca wypadku niepracownicze.fr3#" + k,
                                 "Zgłoszenie wypadku niepracownicze.fr3#" + k,
                                 "Informacje od świadka niepracownicze.fr3#" + npWitness};
            for (const int person : persons)
                expected << "Okładka niepracownicze.fr3#" + QString::number(person)
                         << "Karta wypadku niepracownicze.fr3#" + QString::number(person)
                         << "Wyjaśnienia poszkodowanego niepracownicze.fr3#" + QString::number(person);
            // Expected order: the case documents, then the witness form, then cover, card and
            // explanations for each person in turn.
            QCOMPARE(manager.printed, expected);
        }
        // Without a protocol row, item 0 is both disabled and unchecked, so "Drukuj zaznaczone"
        // would skip it.
        sql("DELETE FROM WYPADKI_NP_PROTOKOL");
        Recording<TfrmWypadkiNiepracPrint> manager(db(), nonWorkKey, 1);
        QVERIFY(!manager.ItemBox(0)->isEnabled());
        QVERIFY(!manager.IsChecked(0));
    }
};

// QTEST_MAIN provides main, which creates the application object and runs every private slot of
// the test class.
QTEST_MAIN(TestCommutingNonWork)
#include "tst_commutingnonwork.moc"
