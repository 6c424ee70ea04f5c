// The statistical accident card: its rules, its code lists and dictionaries, and the card window
// on its own and as a part of a parent's save.
#include "accidents/card/cardrules.h"
#include "accidents/card/frmwypadkiprzypracyposzkodkartastatedit.h"
#include "accidents/dictionaries/cardcodes.h"
#include "accidents/dictionaries/frmslownikkartastat.h"
#include "company/employees/frmpracownik.h"

#include "framework/choosers.h"
#include "framework/formbuilder.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace Ochronix {

// An injured person's row with the card embedded, saved as one of its parts (the shape of the
// accident case window).
class TfrmTestPoszkodowanyEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmTestPoszkodowanyEdit(Connection &db, int entity)
        : TfrmBaseEditWindow(db, 1)
    {
        setObjectName(QStringLiteral("frmTestPoszkodowanyEdit"));
        setWindowTitle(QStringLiteral("Poszkodowany"));
        SetTableName(QStringLiteral("WYPADKI_PP_POSZKOD"));
        SetForeignKeyName(QStringLiteral("ID_WYPADKI_PRZY_PRACY"));
        FormBuilder form(this);
        form.Page("tsPoszkodowany", QStringLiteral("Poszkodowany"));
        edRodzaj = form.Add<QLineEdit>(
            {.name = "edRodzaj", .column = "RODZAJ_WYPADKU", .caption = QStringLiteral("Rodzaj wypadku:")});
        QWidget *page = form.Page("tsKarta", QStringLiteral("Statystyczna karta wypadku"));
        card = new TfrmWypadkiPrzyPracyPoszkodKartaStatEdit(db, 1, entity, page);
        card->EmbedIn(page);
        AddSavePart(card);
    }
    void LoadData() override
    {
        TfrmBaseEditWindow::LoadData();
        card->BindToParent(IndexID());
    }
    QLineEdit *edRodzaj;
    TfrmWypadkiPrzyPracyPoszkodKartaStatEdit *card;
};

} // namespace Ochronix

class TestAccidentCard : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_case = 0;

    int injured()
    {
        const int key = db().nextKey(QStringLiteral("WYPADKI_PP_POSZKOD"));
        sql("INSERT INTO WYPADKI_PP_POSZKOD (ID_WYPADKI_PP_POSZKOD, ID_WYPADKI_PRZY_PRACY) VALUES (:K, :C)",
            {{"K", key}, {"C", m_case}});
        return key;
    }

    // A stored card of a new injured person with some columns set; returns its key.
    int storedCard(const QString &number, const QString &days, const QVariant &loss = {})
    {
        const int key = db().nextKey(QStringLiteral("WYPADKI_PP_KARTA_STAT"));
        sql("INSERT INTO WYPADKI_PP_KARTA_STAT (ID_WYPADKI_PP_KARTA_STAT, ID_WYPADKI_PP_POSZKOD, NR_KARTY, "
            "LICZBA_DNI_NIEZDOLNOSCI, STRATY_MATERIALNE) VALUES (:K, :P, :N, :D, :L)",
            {{"K", key},
             {"P", injured()},
             {"N", number.isEmpty() ? QVariant() : number},
             {"D", days.isEmpty() ? QVariant() : days},
             {"L", loss}});
        return key;
    }

    std::unique_ptr<TfrmWypadkiPrzyPracyPoszkodKartaStatEdit> card(int key, int person = 0)
    {
        auto window = std::make_unique<TfrmWypadkiPrzyPracyPoszkodKartaStatEdit>(db(), 1, m_entity);
        window->SetForeignKeyValue(person ? person : injured());
        if (key)
            window->SetIndexID(key);
        window->show();
        return window;
    }

    QVariant column(int key, const char *name)
    {
        return scalar(QStringLiteral("SELECT %1 FROM WYPADKI_PP_KARTA_STAT WHERE ID_WYPADKI_PP_KARTA_STAT = :K")
                          .arg(QLatin1String(name)),
                      {{"K", key}});
    }

    QLineEdit *field(QWidget &window, const char *name)
    {
        auto *edit = window.findChild<QLineEdit *>(QLatin1String(name));
        if (!edit)
            qFatal("no field %s", name);
        return edit;
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        Choosers::addList(QStringLiteral("frmPracownik"),
                          [](Connection &database, int userID, int entityID, TModeType mode,
                             QWidget *parent) -> TfrmBaseGridWindow * {
                              return new TfrmPracownik(database, userID, entityID, mode, parent);
                          });
        m_entity = insertEntity(db(), QStringLiteral("Zakład"));
        m_case = db().nextKey(QStringLiteral("WYPADKI_PRZY_PRACY"));
        sql("INSERT INTO WYPADKI_PRZY_PRACY (ID_WYPADKI_PRZY_PRACY, ID_PODMIOT_GOSPODARCZY) VALUES (:K, :E)",
            {{"K", m_case}, {"E", m_entity}});
    }

    // Number fields, the material loss and the chosen person's name, without windows.
    void rules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("written");
        QTest::newRow("leading zeros") << "012" << true << "12";
        QTest::newRow("zero") << "000" << true << "0";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("letter") << "12a" << false << "";
        QTest::newRow("negative") << "-3" << false << "";
        QTest::newRow("decimal") << "1,5" << false << "";
    }
    void rules()
    {
        QFETCH(QString, typed);
        QFETCH(bool, number);
        QFETCH(QString, written);
        const std::optional<QString> result = CardRules::WholeNumber(typed);
        QCOMPARE(result.has_value(), number);
        if (number)
            QCOMPARE(*result, written);
    }

    void lossAndNames()
    {
        const struct
        {
            QString whole, decimal;
            QVariant stored;
        } losses[] = {
            {"12", "5", QStringLiteral("12.5")},
            {"12", "", QStringLiteral("12.0")},
            {"", "5", QStringLiteral("0.5")},
            {"", "", QVariant()},
        };
        for (const auto &loss : losses)
            QCOMPARE(CardRules::JoinLoss(loss.whole, loss.decimal), loss.stored);
        QCOMPARE(CardRules::SplitLoss(QStringLiteral("12.5")), qMakePair(QStringLiteral("12"), QStringLiteral("5")));
        QCOMPARE(CardRules::SplitLoss(QStringLiteral("12")), qMakePair(QStringLiteral("12"), QString()));
        QCOMPARE(CardRules::SplitLoss(QVariant()), qMakePair(QString(), QString()));

        QCOMPARE(CardRules::PersonName(QStringLiteral("Jan"), QStringLiteral("Nowak")), QStringLiteral("Jan Nowak"));
        QCOMPARE(CardRules::PersonName(QVariant(), QStringLiteral("Nowak")), QStringLiteral("Nowak"));
        QCOMPARE(CardRules::PersonName(QStringLiteral("Jan"), QVariant()), QStringLiteral("Jan"));
        QCOMPARE(CardRules::NotANumberMessage(QStringLiteral("Liczba pracujących A")),
                 QStringLiteral("Próba wpisania wartości nienumerycznej do pola \"Liczba pracujących A\"!"));
    }

    // Every list holds exactly the classification's codes, each with a text; the material agents
    // stand in their 21 groups.
    void codeLists()
    {
        const auto range = [](const QString &codes) { return codes.split(QStringLiteral(", ")); };
        const QHash<CardDictionary, int> counts{
            {CardDictionary::Obywatelstwo, 4},
            {CardDictionary::StatusZatrudnienia, 9},
            {CardDictionary::LiczbaPracujacych, 7},
            {CardDictionary::RodzajUrazu, 14},
            {CardDictionary::UmiejscowienieUrazu, 31},
            {CardDictionary::MiejsceWypadku, 49},
            {CardDictionary::ProcesPracy, 29},
            {CardDictionary::RodzajMiejsca, 4},
            {CardDictionary::Czynnosc, 34},
            {CardDictionary::CzynnikMaterialny, 154},
            {CardDictionary::Odchylenie, 44},
            {CardDictionary::WydarzenieUraz, 40},
            {CardDictionary::PrzyczynyWypadku, 78},
            {CardDictionary::OkreslenieWypadku, 14},
        };
        QCOMPARE(CardCodes::All().size(), counts.size());
        for (const CardDictionary d : CardCodes::All()) {
            const QStringList codes = CardCodes::Codes(d);
            QCOMPARE(codes.size(), counts.value(d));
            QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
            for (const CardCode &row : CardCodes::Rows(d)) {
                QVERIFY2(!row.text.isEmpty(), qPrintable(row.code));
                QVERIFY(row.IsHeading() || row.code.size() == CardCodes::CodeWidth(d));
                QVERIFY(row.note.isEmpty() || row.note == QLatin1String("niepotwierdzony"));
            }
        }
        QCOMPARE(CardCodes::Codes(CardDictionary::MiejsceWypadku),
                 range("000, 011, 012, 013, 019, 021, 022, 023, 024, 025, 026, 029, 031, 032, 033, 034, 035, 036, "
                       "039, 041, 042, 043, 044, 049, 050, 061, 062, 063, 069, 071, 079, 081, 082, 089, 091, 092, "
                       "093, 099, 101, 102, 103, 109, 111, 112, 119, 121, 122, 129, 999"));
        QCOMPARE(CardCodes::Codes(CardDictionary::Odchylenie),
                 range("00, 11, 12, 13, 14, 19, 21, 22, 23, 24, 29, 31, 32, 33, 34, 35, 39, 41, 42, 43, 44, 45, 49, "
                       "51, 52, 59, 61, 62, 63, 64, 69, 71, 72, 73, 74, 75, 79, 81, 82, 83, 84, 85, 89, 99"));
        QCOMPARE(CardCodes::Codes(CardDictionary::PrzyczynyWypadku),
                 range("001, 002, 003, 004, 005, 006, 007, 008, 009, 019, 021, 022, 039, 041, 059, 061, 062, 063, "
                       "079, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 119, 121, 122, "
                       "123, 124, 125, 126, 139, 141, 142, 143, 144, 145, 146, 147, 148, 159, 161, 162, 164, 179, "
                       "181, 182, 183, 184, 185, 186, 187, 199, 201, 202, 203, 204, 205, 219, 221, 222, 223, 224, "
                       "225, 226, 227, 228, 239, 999"));
        // Material agents: the group is the first two digits; no group 08; 9900 alone under "Inne".
        const QList<DictionaryLine> groups = CardCodes::Lines(CardDictionary::CzynnikMaterialny);
        QCOMPARE(groups.size(), 21);
        QStringList groupNumbers;
        for (const DictionaryLine &group : groups) {
            QVERIFY(!group.children.isEmpty());
            const QString number = group.children.first().text.left(2);
            for (const DictionaryLine &item : group.children)
                QCOMPARE(item.text.left(2), number);
            groupNumbers << number;
        }
        QCOMPARE(groupNumbers,
                 range("00, 01, 02, 03, 04, 05, 06, 07, 09, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, "
                       "20, 99"));
        QCOMPARE(groups.last().text, QStringLiteral("Inne"));
        QCOMPARE(groups.last().children.first().text, QStringLiteral("9900 - Inny czynnik materialny"));
        // The texts the card's classification gives for some telling rows.
        QCOMPARE(CardCodes::TextOf(CardDictionary::Odchylenie, "52"),
                 QStringLiteral("Poślizgnięcie, potknięcie się, upadek osoby - na tym samym poziomie"));
        QCOMPARE(CardCodes::TextOf(CardDictionary::MiejsceWypadku, "061"),
                 QStringLiteral("Tereny komunikacji publicznej (np. drogi, parkingi, poczekalnie itp.)"));
        QCOMPARE(CardCodes::TextOf(CardDictionary::PrzyczynyWypadku, "103"), QStringLiteral("Brak nadzoru"));
        QCOMPARE(CardCodes::TextOf(CardDictionary::CzynnikMaterialny, "0101"),
                 QStringLiteral("Budynki, konstrukcje i ich elementy - drzwi, ściany, okna, przepierzenia itp."));
        QCOMPARE(CardCodes::Rows(CardDictionary::Odchylenie).last().note, QString());
    }

    // The dictionary window: a group heading cannot be chosen, an item gives code and text, an
    // unconfirmed text carries its marker, and "Określenie wypadku" separates by one blank.
    void dictionaryWindow()
    {
        TfrmSlownikKartaStat dictionary(db(), 1, CardDictionary::CzynnikMaterialny);
        QCOMPARE(dictionary.windowTitle(), QStringLiteral("Czynnik materialny"));
        dictionary.SetCurrent(QStringLiteral("0101"), QStringLiteral("stary tekst"));
        QCOMPARE(dictionary.Code(), QStringLiteral("0101"));
        QTreeWidgetItem *heading = dictionary.tvLines->topLevelItem(2); // group 02
        dictionary.tvLines->setCurrentItem(heading);
        QCOMPARE(dictionary.Code(), QStringLiteral("0101"));
        QCOMPARE(dictionary.Value(), CardCodes::TextOf(CardDictionary::CzynnikMaterialny, "0101"));
        QTreeWidgetItem *item = heading->child(2); // 0203
        dictionary.tvLines->setCurrentItem(item);
        QCOMPARE(dictionary.Code(), QStringLiteral("0203"));
        QVERIFY(
            dictionary.Value().startsWith(QStringLiteral("Konstrukcje, powierzchnie nad poziomem gruntu - ruchome")));
        QCOMPARE(item->text(1), QString());
        QCOMPARE(heading->child(4)->text(1), QStringLiteral("niepotwierdzony")); // 0205
        QCOMPARE(dictionary.tvLines->columnCount(), 2);

        TfrmSlownikKartaStat okreslenie(db(), 1, CardDictionary::OkreslenieWypadku);
        okreslenie.SetCode(QStringLiteral("11"));
        QCOMPARE(okreslenie.Value(), QStringLiteral("odbywania służby zastępczej;"));
        TfrmSlownikKartaStat obywatelstwo(db(), 1, CardDictionary::Obywatelstwo);
        QCOMPARE(obywatelstwo.tvLines->columnCount(), 1);
        QCOMPARE(obywatelstwo.tvLines->topLevelItem(2)->text(0), QStringLiteral("2 - Obywatel z kraju UE"));
    }

    // A card is filled (codes from the dictionaries and typed, lists, loss, numbers), saved,
    // reopened with the same values; the number of workers shows its text, not stored.
    void fillSaveReopen()
    {
        auto window = card(0);
        const int person = window->ForeignKeyValue().toInt();
        QCOMPARE(window->windowTitle(), QStringLiteral("Statystyczna karta wypadku"));
        QCOMPARE(window->PageControl()->count(), 5);

        TPicker *place = window->CodePicker(QStringLiteral("KOD_MIEJSCE_WYPADKU"));
        QVERIFY(place);
        QCOMPARE(place->ChooseButton()->toolTip(),
                 QStringLiteral("Wybierz z listy kod odpowiadający miejscu powstania wypadku"));
        onModal<TfrmSlownikKartaStat>([](TfrmSlownikKartaStat *dictionary) {
            QCOMPARE(dictionary->windowTitle(), QStringLiteral("Miejsce powstania wypadku (pytanie 18)"));
            dictionary->SetCode(QStringLiteral("050"));
            dictionary->btnOKClick();
        });
        place->ChooseButton()->click();
        QCOMPARE(place->ValueField()->text(), QStringLiteral("050"));
        QCOMPARE(place->Shown(0)->text(), QStringLiteral("Placówki ochrony zdrowia"));
        // Cancel changes nothing.
        onModal<TfrmSlownikKartaStat>([](TfrmSlownikKartaStat *dictionary) {
            dictionary->SetCode(QStringLiteral("999"));
            dictionary->reject();
        });
        msgs().defaultAnswer = RecordingMessages::Answer::Yes;
        place->ChooseButton()->click();
        QCOMPARE(place->ValueField()->text(), QStringLiteral("050"));

        TPicker *cause = window->CodePicker(QStringLiteral("KOD_PRZYCZYNA_WYP7"));
        cause->ValueField()->setText(QStringLiteral("103"));
        cause->Shown(0)->setText(QStringLiteral("Brak nadzoru nad pracą"));
        TPicker *injury = window->CodePicker(QStringLiteral("KOD_RODZAJ_URAZU"));
        injury->ValueField()->setText(QStringLiteral("020"));
        injury->Shown(0)->setText(QStringLiteral("Złamania kości"));
        injury->ClearButton()->click();
        QCOMPARE(injury->ValueField()->text(), QString());
        window->pkLiczbaPrac->SetValue(QStringLiteral("2"));
        QCOMPARE(window->pkLiczbaPrac->Shown(0)->text(),
                 QStringLiteral("10 do 49 pracujących (bez przeliczenia na pełny etat)"));
        window->cbSkutkiWypadku->setCurrentIndex(2);
        window->cbRodzajKartyWypadku->setCurrentIndex(0);
        window->cbRodzajKartyWypadku2->setCurrentIndex(2);
        window->edStratyMaterialne1->setText(QStringLiteral("12"));
        window->edNrKarty->setText(QStringLiteral("007"));
        window->edLiczbaDniNiezdolnosci->setText(QStringLiteral("14"));
        window->btnTakClick();
        window->edX1->setText(QStringLiteral("Gdańsk"));
        window->btnOKClick();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        const int key = window->IndexID();
        QVERIFY(key > 0);

        QCOMPARE(column(key, "ID_WYPADKI_PP_POSZKOD").toInt(), person);
        QCOMPARE(column(key, "KOD_MIEJSCE_WYPADKU").toString(), QStringLiteral("050"));
        QCOMPARE(column(key, "OPIS_MIEJSCE_WYPADKU").toString(), QStringLiteral("Placówki ochrony zdrowia"));
        QCOMPARE(column(key, "OPIS_PRZYCZYNA_WYP7").toString(), QStringLiteral("Brak nadzoru nad pracą"));
        QVERIFY(column(key, "KOD_RODZAJ_URAZU").isNull());
        QVERIFY(column(key, "OPIS_RODZAJ_URAZU").isNull());
        QCOMPARE(column(key, "KOD_LICZBA_PRAC").toString(), QStringLiteral("2"));
        QCOMPARE(column(key, "SKUTKI_WYPADKU").toInt(), 2);
        QVERIFY(column(key, "RODZAJ_KARTY_WYPADKU").isNull());
        QCOMPARE(column(key, "RODZAJ_KARTY_WYPADKU_2").toInt(), 1);
        QVERIFY(!column(key, "SKUTKI_WYPADKU_2").isNull()); // "Brak" stores 0
        QCOMPARE(column(key, "SKUTKI_WYPADKU_2").toInt(), 0);
        QCOMPARE(column(key, "STRATY_MATERIALNE").toString(), QStringLiteral("12.0"));
        QCOMPARE(column(key, "NR_KARTY").toString(), QStringLiteral("7"));
        QCOMPARE(column(key, "CZY_SPELNIA_X").toString(), QStringLiteral("1"));
        QCOMPARE(column(key, "X1").toString(), QStringLiteral("Gdańsk"));

        auto again = card(key, person);
        QCOMPARE(again->CodePicker(QStringLiteral("KOD_MIEJSCE_WYPADKU"))->Shown(0)->text(),
                 QStringLiteral("Placówki ochrony zdrowia"));
        QCOMPARE(again->pkLiczbaPrac->Shown(0)->text(),
                 QStringLiteral("10 do 49 pracujących (bez przeliczenia na pełny etat)"));
        QCOMPARE(again->cbSkutkiWypadku->currentText(), QStringLiteral("ciężkie uszkodzenie ciała"));
        QCOMPARE(again->cbRodzajKartyWypadku->currentText(), QStringLiteral("Brak"));
        QCOMPARE(again->edStratyMaterialne1->text(), QStringLiteral("12"));
        QCOMPARE(again->edStratyMaterialne2->text(), QStringLiteral("0"));
        QVERIFY(again->CriteriaShown());
        QCOMPARE(again->edX1->text(), QStringLiteral("Gdańsk"));
        // "NIE" hides and empties the unit's fields and goes on to the next page.
        again->PageControl()->setCurrentIndex(0);
        again->btnNieClick();
        QVERIFY(!again->CriteriaShown());
        QCOMPARE(again->edX1->text(), QString());
        QCOMPARE(again->PageControl()->currentIndex(), 1);
        again->btnOKClick();
        QCOMPARE(column(key, "CZY_SPELNIA_X").toString(), QStringLiteral("0"));
        QVERIFY(column(key, "X1").isNull());
    }

    // New cards show "Brak" in the four lists and an empty loss; stored values outside the
    // lists load as "Brak".
    void listsOfNewAndOddCards()
    {
        auto fresh = card(0);
        for (QComboBox *list : {fresh->cbSkutkiWypadku, fresh->cbSkutkiWypadku2, fresh->cbRodzajKartyWypadku,
                                fresh->cbRodzajKartyWypadku2})
            QCOMPARE(list->currentText(), QStringLiteral("Brak"));
        QVERIFY(!fresh->CriteriaShown());

        const int key = storedCard({}, {});
        sql("UPDATE WYPADKI_PP_KARTA_STAT SET SKUTKI_WYPADKU = 7, RODZAJ_KARTY_WYPADKU = 5 WHERE "
            "ID_WYPADKI_PP_KARTA_STAT = :K",
            {{"K", key}});
        auto odd = card(key, column(key, "ID_WYPADKI_PP_POSZKOD").toInt());
        QCOMPARE(odd->cbSkutkiWypadku->currentText(), QStringLiteral("Brak"));
        QCOMPARE(odd->cbRodzajKartyWypadku->currentText(), QStringLiteral("Brak"));
    }

    // Each number field: a non-number stops the save with the field's name and writes nothing;
    // the typed text stays. Leading zeros go.
    void numberFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("name");
        QTest::newRow("card number") << "edNrKarty"
                                     << "NR_KARTY"
                                     << "Kolejny nr karty w zakładzie pracy od początku roku";
        QTest::newRow("hours") << "edGodzPrzepracowane"
                               << "GODZ_PRZEPRACOWANE"
                               << "Godziny przepracowane od podjęcia pracy do chwili wypadku";
        QTest::newRow("days") << "edLiczbaDniNiezdolnosci"
                              << "LICZBA_DNI_NIEZDOLNOSCI"
                              << "Liczba dni niezdolności do pracy";
        QTest::newRow("lost hours") << "edStratyCzasuPracy"
                                    << "STRATY_CZASU_PRACY"
                                    << "Straty czasu pracy innych osób (w roboczogodzinach)";
        QTest::newRow("days II") << "edLiczbaDniNiezdoln2"
                                 << "LICZBA_DNI_NIEZDOLN_2"
                                 << "Liczba dni niezdolności do pracy (znana w momencie wypełniania części II karty)";
        QTest::newRow("workers A") << "edLiczbaPracujacych2A"
                                   << "LICZBA_PRACUJACYCH_2A"
                                   << "Liczba pracujących A";
    }
    void numberFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, column);
        QFETCH(QString, name);
        const int key = storedCard(QStringLiteral("3"), QStringLiteral("10"));
        auto window = card(key, this->column(key, "ID_WYPADKI_PP_POSZKOD").toInt());
        window->findChild<QComboBox *>(QStringLiteral("cbSkutkiWypadku"))->setCurrentIndex(1);
        QLineEdit *edit = this->field(*window, field.toLatin1().constData());
        edit->setText(QStringLiteral("1a"));
        window->btnOKClick();
        QVERIFY(window->isVisible());
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown.last().caption, QStringLiteral("Błąd"));
        QCOMPARE(msgs().lastText(), QStringLiteral("Próba wpisania wartości nienumerycznej do pola \"%1\"!").arg(name));
        QCOMPARE(edit->text(), QStringLiteral("1a"));
        QVERIFY(this->column(key, "SKUTKI_WYPADKU").isNull());

        edit->setText(QStringLiteral("07"));
        window->btnOKClick();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(this->column(key, column.toLatin1().constData()).toString(), QStringLiteral("7"));
        QCOMPARE(edit->text(), QStringLiteral("7"));
    }

    // The card number is the user's: changing the days keeps it, at the first and every later
    // change; a card without days keeps it too.
    void cardNumberKept()
    {
        const struct
        {
            QString days, newDays;
        } cases[] = {{"10", "14"}, {"", "5"}, {"10", ""}};
        for (const auto &c : cases) {
            const int key = storedCard(QStringLiteral("7"), c.days);
            const int person = column(key, "ID_WYPADKI_PP_POSZKOD").toInt();
            for (int round = 0; round < 2; ++round) {
                auto window = card(key, person);
                window->edLiczbaDniNiezdolnosci->setText(round == 0 ? c.newDays : c.newDays + QStringLiteral("1"));
                window->btnOKClick();
                QCOMPARE(window->result(), int(QDialog::Accepted));
                QCOMPARE(column(key, "NR_KARTY").toString(), QStringLiteral("7"));
            }
        }
    }

    // Stored losses load into the two fields ("12.5", a value without a point whole into the
    // first) and save back unchanged.
    void storedLoss()
    {
        const QString values[] = {QStringLiteral("12.5"), QStringLiteral("12")};
        for (const QString &value : values) {
            const int key = storedCard({}, {}, value);
            auto window = card(key, column(key, "ID_WYPADKI_PP_POSZKOD").toInt());
            QCOMPARE(window->edStratyMaterialne1->text(), QStringLiteral("12"));
            window->btnOKClick();
            QCOMPARE(column(key, "STRATY_MATERIALNE").toString(),
                     value.contains('.') ? value : value + QStringLiteral(".0"));
        }
    }

    // The person filling in the card comes from the entity's employees: name and telephone,
    // an employee without a first name gives the surname alone; "Usuń" empties both.
    void personFillingIn()
    {
        const int employee = insertEmployee(db(), m_entity, QStringLiteral("Kowalska"));
        sql("UPDATE PRACOWNIK SET TELEFON_ZAMELD = '581234567' WHERE ID_PRACOWNIK = :K", {{"K", employee}});
        auto window = card(0);
        window->edTelefon1->setText(QStringLiteral("111"));
        QCOMPARE(window->btnWybierzOsobe1->toolTip(), QStringLiteral("Wybierz dane świadka z listy pracowników"));
        onModal<TfrmPracownik>([](TfrmPracownik *list) {
            QCOMPARE(list->RowCount(), 1);
            list->actSelect->trigger();
        });
        window->btnWybierzOsobe1->click();
        QCOMPARE(window->edDaneSwiadka1->text(), QStringLiteral("Kowalska"));
        QCOMPARE(window->edTelefon1->text(), QStringLiteral("581234567"));

        sql("UPDATE PRACOWNIK SET IMIE = 'Anna', TELEFON_ZAMELD = NULL WHERE ID_PRACOWNIK = :K", {{"K", employee}});
        window->edTelefon2->setText(QStringLiteral("222"));
        onModal<TfrmPracownik>([](TfrmPracownik *list) { list->actSelect->trigger(); });
        window->btnWybierzOsobe2->click();
        QCOMPARE(window->edDaneSwiadka2->text(), QStringLiteral("Anna Kowalska"));
        QCOMPARE(window->edTelefon2->text(), QString());
        // Closing the list without a choice changes nothing.
        onModal<TfrmPracownik>([](TfrmPracownik *list) { list->reject(); });
        window->btnWybierzOsobe2->click();
        QCOMPARE(window->edDaneSwiadka2->text(), QStringLiteral("Anna Kowalska"));
        window->btnUsunOsobe1->click();
        QCOMPARE(window->edDaneSwiadka1->text(), QString());
        QCOMPARE(window->edTelefon1->text(), QString());
    }

    // The card prints on the GUS form with every code in its boxes (the text export shows the
    // values, the XML export the boxed fields with their box counts).
    void printedCard()
    {
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        const int key = storedCard(QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("3.5"));
        const int person = column(key, "ID_WYPADKI_PP_POSZKOD").toInt();
        sql("UPDATE WYPADKI_PP_KARTA_STAT SET KOD_MIEJSCE_WYPADKU = '050', OPIS_MIEJSCE_WYPADKU = 'Placówki ochrony "
            "zdrowia', KOD_CZYNN_URAZ = '1402', KOD_PRZYCZYNA_WYP2 = '103', OPIS_PRZYCZYNA_WYP2 = 'Brak nadzoru', "
            "SKUTKI_WYPADKU = 3, KOD_OBYWATELSTWO = '1' WHERE ID_WYPADKI_PP_KARTA_STAT = :K",
            {{"K", key}});
        sql("UPDATE PODMIOT_GOSPODARCZY SET NIP = '5261040828' WHERE ID_PODMIOT_GOSPODARCZY = :E", {{"E", m_entity}});
        sql("UPDATE WYPADKI_PRZY_PRACY SET DATA_ZAJSCIA = '2026-03-05' WHERE ID_WYPADKI_PRZY_PRACY = :C",
            {{"C", m_case}});

        const QString text = printedText(db(), database(), QStringLiteral("Statystyczna karta wypadku.fr3"), person);
        QVERIFY2(text.contains(QStringLiteral("STATYSTYCZNA KARTA WYPADKU")), qPrintable(text.left(400)));
        for (const QString &expected : {QStringLiteral("Placówki ochrony zdrowia"), QStringLiteral("Brak nadzoru"),
                                        QStringLiteral("526-104-08-28"), QStringLiteral("05 03 2026")})
            QVERIFY2(text.contains(expected), qPrintable(expected));

        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("karta.xml"));
        int code = 0;
        const QString messages = runDrukRun(
            db(), database(),
            {QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"), database().userName(),
             QStringLiteral("--template"),
             qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports/Statystyczna karta wypadku.fr3"),
             QStringLiteral("--key"), QString::number(person), QStringLiteral("--export"), QStringLiteral("xml"),
             QStringLiteral("--out"), out},
            &code);
        QVERIFY2(code == 0, qPrintable(messages));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        // Each code in a boxed field of the code's width.
        const struct
        {
            const char *value;
            int boxes;
        } boxed[] = {{"050", 3}, {"1402", 4}, {"103", 3}, {"1", 1}, {"12", 4}, {"14", 3}, {"3", 5}, {"5", 1}};
        for (const auto &b : boxed) {
            const QRegularExpression field(QStringLiteral("<text [^>]*boxes=\"%1\"[^>]*>%2</text>")
                                               .arg(b.boxes)
                                               .arg(QRegularExpression::escape(QLatin1String(b.value))));
            QVERIFY2(xml.contains(field), b.value);
        }
        // The chosen effect is ticked.
        QVERIFY(xml.contains(QStringLiteral("checked=\"true\"")));
    }

    // Embedded in its injured person's window: saved with it; a card that fails its number
    // check stops the whole save with its message, nothing is written and nothing typed is
    // lost; corrected, everything saves at once.
    void partOfParentSave()
    {
        TfrmTestPoszkodowanyEdit window(db(), m_entity);
        window.SetForeignKeyValue(m_case);
        window.show();
        window.edRodzaj->setText(QStringLiteral("indywidualny"));
        window.card->edNrKarty->setText(QStringLiteral("12a"));
        window.card->CodePicker(QStringLiteral("KOD_OBYWATELSTWO"))->ValueField()->setText(QStringLiteral("1"));
        const int before = scalar("SELECT COUNT(*) FROM WYPADKI_PP_POSZKOD").toInt();
        window.btnOKClick();
        QVERIFY(window.isVisible());
        QCOMPARE(window.IndexID(), 0);
        QCOMPARE(scalar("SELECT COUNT(*) FROM WYPADKI_PP_POSZKOD").toInt(), before);
        QCOMPARE(scalar("SELECT COUNT(*) FROM WYPADKI_PP_KARTA_STAT").toInt(), 0);
        QCOMPARE(msgs().lastText(),
                 QStringLiteral("Próba wpisania wartości nienumerycznej do pola \"Kolejny nr karty w zakładzie pracy "
                                "od początku roku\"!"));
        QCOMPARE(window.edRodzaj->text(), QStringLiteral("indywidualny"));
        QCOMPARE(window.card->edNrKarty->text(), QStringLiteral("12a"));

        window.card->edNrKarty->setText(QStringLiteral("0012"));
        window.btnOKClick();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const int person = window.IndexID();
        QCOMPARE(scalar("SELECT NR_KARTY FROM WYPADKI_PP_KARTA_STAT WHERE ID_WYPADKI_PP_POSZKOD = :P", {{"P", person}})
                     .toString(),
                 QStringLiteral("12"));
        QCOMPARE(scalar("SELECT KOD_OBYWATELSTWO FROM WYPADKI_PP_KARTA_STAT WHERE ID_WYPADKI_PP_POSZKOD = :P",
                        {{"P", person}})
                     .toString(),
                 QStringLiteral("1"));
    }
};

QTEST_MAIN(TestAccidentCard)
#include "tst_accidentcard.moc"
