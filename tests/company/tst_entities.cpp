// Business entities and their authorities: the entity edit window with its coded combos,
// code trees and authority blocks, the entity list's search, deleting, the entity-menu
// notification, the authority windows and the module registration.

#include "companytest.h"

#include "company/entities/entitymodules.h"
#include "company/entities/frmpodmiotgospodarczy.h"
#include "company/entities/frmpodmiotgospodarczyedit.h"
#include "company/entities/frmslownikiformy.h"
#include "company/structure/frmstrukturazakladu.h"
#include "company/entities/frmurzad.h"
#include "company/entities/frmzaklady.h"
#include "framework/entityevents.h"
#include "framework/fields.h"
#include "framework/modulecontext.h"
#include "framework/picker.h"
#include "framework/recordlistmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

int insertAuthority(Connection &db, const QString &table, const QString &street, const QString &town)
{
    const int id = db.nextKey(table);
    execSql(db,
            QStringLiteral("INSERT INTO %1 (ID_%1, ULICA, NUMER, KOD_POCZTOWY, MIEJSCOWOSC) "
                           "VALUES (:ID, :ULICA, '7a', '00-950', :MIEJSCOWOSC)")
                .arg(table),
            {{"ID", id}, {"ULICA", street}, {"MIEJSCOWOSC", town}});
    return id;
}

// Selects the first tree line that starts with a text.
bool selectLine(TfrmDefaultDictionary *dictionary, const QString &start)
{
    for (QTreeWidgetItemIterator it(dictionary->tvLines); *it; ++it)
        if ((*it)->text(0).startsWith(start)) {
            dictionary->tvLines->setCurrentItem(*it);
            return true;
        }
    return false;
}

} // namespace

class TestEntities : public DatabaseTestCase
{
    Q_OBJECT

    QSqlQuery entityRow(int id)
    {
        QSqlQuery q =
            sql(QStringLiteral("SELECT * FROM PODMIOT_GOSPODARCZY WHERE ID_PODMIOT_GOSPODARCZY=:ID"), {{"ID", id}});
        if (!q.next())
            qFatal("entity %d missing", id);
        return q;
    }

private Q_SLOTS:
    // A new entity typed in, with codes picked from the trees and an authority chosen from its
    // list, is stored column by column and opens again as it was saved.
    void entityRoundTrip()
    {
        const int court =
            insertAuthority(db(), QStringLiteral("SAD_PRACY"), QStringLiteral("Długa"), QStringLiteral("Łódź"));
        int id = 0;
        {
            TfrmPodmiotGospodarczyEdit window(db(), 1);
            window.show();
            QVERIFY(window.btnOK->isEnabled()); // no required column
            window.edNazwa->setText(QStringLiteral("Zakład Produkcji Łożysk Sp. z o.o."));
            window.edNazwaSkrocona->setText(QStringLiteral("ZPŁ"));
            QTest::keyClicks(window.edNip, QStringLiteral("12a3-4567890123"));
            QCOMPARE(window.edNip->text(), QStringLiteral("1234567890")); // digits only, at most 10
            window.edRegon->setText(QStringLiteral("123456785"));
            window.dtDataUrodzenia->setText(QStringLiteral("05.03.1961"));
            window.cbRodzajDokumentu->setCurrentIndex(2);
            QVERIFY(window.edNumerDokumentu->isEnabled());
            window.edNumerDokumentu->setText(QStringLiteral("AB1234567"));
            window.cbFormaOrganizacyjna->setCurrentIndex(2);
            window.cbStatusPracodawcy->setCurrentIndex(1);
            window.cbStatusPracyChronionej->setChecked(true);
            window.edLiczbaPracujacych->setText(QStringLiteral("250"));
            window.cbWojewodztwo->setCurrentText(QStringLiteral("łódzkie"));
            window.edKodPocztowy->setText(QStringLiteral("90-001"));

            // Codes come from the trees; the two lines with code 23 give the same code.
            bool missed = false;
            onModal<TfrmSlownikFormaPrawnaPodstawowa>(
                [](auto *d) {
                    selectLine(d, QStringLiteral("9 "));
                    d->btnOKClick();
                },
                &missed);
            window.pkFormaPrawna->Choose();
            onModal<TfrmSlownikFormaPrawnaSzczegolowa>(
                [](auto *d) {
                    selectLine(d, QStringLiteral("23 formy"));
                    d->btnOKClick();
                },
                &missed);
            window.pkFormaPrawnaSzczegolowa->Choose();
            onModal<TfrmSlownikFormaWlasnosci>(
                [](auto *d) {
                    QVERIFY(selectLine(d, QStringLiteral("216 ")));
                    d->btnOKClick();
                },
                &missed);
            window.pkFormaWlasnosci->Choose();
            onModal<TfrmSadPracy>(
                [court](auto *list) {
                    list->Locate(QStringLiteral("ID_SAD_PRACY"), court);
                    list->actSelect->trigger();
                },
                &missed);
            window.pkSadPracy->ChooseButton()->click();
            QVERIFY(!missed);
            QCOMPARE(window.edFormaPrawna->text(), QStringLiteral("9"));
            QCOMPARE(window.edFormaPrawnaSzczegolowa->text(), QStringLiteral("23"));
            QCOMPARE(window.edFormaWlasnosci->text(), QStringLiteral("216"));
            QCOMPARE(window.pkSadPracy->Shown(0)->text(), QStringLiteral("Długa"));
            QCOMPARE(window.pkSadPracy->Shown(3)->text(), QStringLiteral("Łódź"));

            window.btnOK->click();
            QCOMPARE(window.result(), int(QDialog::Accepted));
            id = window.IndexID();
            QVERIFY(id > 0);
        }
        QSqlQuery row = entityRow(id);
        QCOMPARE(row.value("NAZWA").toString(), QStringLiteral("Zakład Produkcji Łożysk Sp. z o.o."));
        QCOMPARE(row.value("NIP").toString(), QStringLiteral("1234567890"));
        QCOMPARE(row.value("DATA_URODZENIA").toDate(), QDate(1961, 3, 5));
        QCOMPARE(row.value("RODZAJ_DOKUMENTU").toInt(), 2);
        QCOMPARE(row.value("NUMER_DOKUMENTU").toString(), QStringLiteral("AB1234567"));
        QCOMPARE(row.value("FORMA_ORGANIZACYJNA").toInt(), 2);
        QCOMPARE(row.value("STATUS_PRACODAWCY").toInt(), 1);
        QCOMPARE(row.value("FORMA_PRAWNA").toString(), QStringLiteral("9"));
        QCOMPARE(row.value("FORMA_PRAWNA_SZCZEGOLOWA").toString(), QStringLiteral("23"));
        QCOMPARE(row.value("FORMA_WLASNOSCI").toString(), QStringLiteral("216"));
        QCOMPARE(row.value("STATUS_PRACY_CHRONIONEJ").toInt(), -1);
        QCOMPARE(row.value("LICZBA_PRACUJACYCH").toInt(), 250);
        QCOMPARE(row.value("WOJEWODZTWO").toString(), QStringLiteral("łódzkie"));
        QCOMPARE(row.value("ID_SAD_PRACY").toInt(), court);
        QVERIFY(row.value("ID_ZUS").isNull());
        QVERIFY(row.value("GMINA").isNull()); // an empty field is NULL

        TfrmPodmiotGospodarczyEdit again(db(), 1);
        again.SetIndexID(id);
        again.show();
        QCOMPARE(again.cbRodzajDokumentu->currentIndex(), 2);
        QCOMPARE(again.cbFormaOrganizacyjna->currentIndex(), 2);
        QCOMPARE(again.cbStatusPracodawcy->currentIndex(), 1);
        QCOMPARE(again.edFormaWlasnosci->text(), QStringLiteral("216"));
        QVERIFY(again.cbStatusPracyChronionej->isChecked());
        QCOMPARE(again.pkSadPracy->ValueField()->text(), QString::number(court));
        QCOMPARE(again.pkSadPracy->Shown(2)->text(), QStringLiteral("00-950"));
        QCOMPARE(again.pkSadPracy->Shown(1)->text(), QStringLiteral("7a"));
        QVERIFY(again.pkZUS->Shown(0)->text().isEmpty());
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
    }

    // The three coded combos read 1 and 2 as their entries and anything else as entry 0, and
    // write the entry's code back.
    void codedCombos_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("saved");
        QTest::newRow("NULL") << "NULL" << 0 << 0;
        QTest::newRow("0") << "0" << 0 << 0;
        QTest::newRow("1") << "1" << 1 << 1;
        QTest::newRow("2") << "2" << 2 << 2;
        QTest::newRow("3") << "3" << 0 << 0;
    }
    void codedCombos()
    {
        QFETCH(QString, stored);
        QFETCH(int, entry);
        QFETCH(int, saved);
        const int id = insertEntity(db(), QStringLiteral("Kody"));
        sql(QStringLiteral("UPDATE PODMIOT_GOSPODARCZY SET FORMA_ORGANIZACYJNA = %1, STATUS_PRACODAWCY = %1, "
                           "RODZAJ_DOKUMENTU = %1 WHERE ID_PODMIOT_GOSPODARCZY = :ID")
                .arg(stored),
            {{"ID", id}});
        TfrmPodmiotGospodarczyEdit window(db(), 1);
        window.SetIndexID(id);
        window.show();
        for (QComboBox *combo : {window.cbFormaOrganizacyjna, window.cbStatusPracodawcy, window.cbRodzajDokumentu})
            QCOMPARE(combo->currentIndex(), entry);
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QSqlQuery row = entityRow(id);
        for (const char *column : {"FORMA_ORGANIZACYJNA", "STATUS_PRACODAWCY", "RODZAJ_DOKUMENTU"}) {
            QVERIFY(!row.value(column).isNull());
            QCOMPARE(row.value(column).toInt(), saved);
        }
    }

    // A document number stored with the kind "Brak" (or none, or an unknown kind) survives
    // opening and saving; it goes only when the user chooses "Brak" himself.
    void documentNumber_data()
    {
        QTest::addColumn<QString>("storedKind");
        QTest::addColumn<int>("chosen"); // -1: the user leaves the kind alone
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("savedKind");
        QTest::addColumn<QVariant>("savedNumber");
        QTest::newRow("no kind, untouched") << "NULL" << -1 << false << 0 << QVariant(QStringLiteral("ABC123"));
        QTest::newRow("unknown kind, untouched") << "3" << -1 << false << 0 << QVariant(QStringLiteral("ABC123"));
        QTest::newRow("Brak, untouched") << "0" << -1 << false << 0 << QVariant(QStringLiteral("ABC123"));
        QTest::newRow("identity card, untouched") << "1" << -1 << true << 1 << QVariant(QStringLiteral("ABC123"));
        QTest::newRow("identity card, user chooses Brak") << "1" << 0 << false << 0 << QVariant();
        QTest::newRow("Brak, user chooses a passport") << "0" << 2 << true << 2 << QVariant(QStringLiteral("ABC123"));
    }
    void documentNumber()
    {
        QFETCH(QString, storedKind);
        QFETCH(int, chosen);
        QFETCH(bool, enabled);
        QFETCH(int, savedKind);
        QFETCH(QVariant, savedNumber);
        const int id = insertEntity(db(), QStringLiteral("Dokument"));
        sql(QStringLiteral("UPDATE PODMIOT_GOSPODARCZY SET RODZAJ_DOKUMENTU = %1, NUMER_DOKUMENTU = 'ABC123' "
                           "WHERE ID_PODMIOT_GOSPODARCZY = :ID")
                .arg(storedKind),
            {{"ID", id}});
        TfrmPodmiotGospodarczyEdit window(db(), 1);
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.edNumerDokumentu->text(), QStringLiteral("ABC123"));
        if (chosen >= 0)
            window.cbRodzajDokumentu->setCurrentIndex(chosen);
        QCOMPARE(window.edNumerDokumentu->isEnabled(), enabled);
        window.btnOK->click();
        QSqlQuery row = entityRow(id);
        QCOMPARE(row.value("RODZAJ_DOKUMENTU").toInt(), savedKind);
        QCOMPARE(row.value("NUMER_DOKUMENTU").isNull(), savedNumber.isNull());
        if (!savedNumber.isNull())
            QCOMPARE(row.value("NUMER_DOKUMENTU").toString(), savedNumber.toString());
    }

    // A new entity opens with "Brak" and the number field disabled.
    void newEntityHasNoDocument()
    {
        TfrmPodmiotGospodarczyEdit window(db(), 1);
        window.show();
        QCOMPARE(window.cbRodzajDokumentu->currentIndex(), 0);
        QCOMPARE(window.cbFormaOrganizacyjna->currentIndex(), 0);
        QVERIFY(!window.edNumerDokumentu->isEnabled());
    }

    // Choosing positions the list on the linked authority; "Anuluj" of the list changes
    // nothing; "Usuń" unlinks without touching the authority; "Anuluj" of the entity keeps the
    // stored link.
    void linkAndUnlinkAuthority()
    {
        const int first = insertAuthority(db(), QStringLiteral("ZAKLAD_UBEZP_SPOLECZNYCH"), QStringLiteral("Pierwsza"),
                                          QStringLiteral("Kraków"));
        const int second = insertAuthority(db(), QStringLiteral("ZAKLAD_UBEZP_SPOLECZNYCH"), QStringLiteral("Druga"),
                                           QStringLiteral("Tarnów"));
        const int id = insertEntity(db(), QStringLiteral("Powiązania"));
        sql(QStringLiteral("UPDATE PODMIOT_GOSPODARCZY SET ID_ZUS = :ZUS WHERE ID_PODMIOT_GOSPODARCZY = :ID"),
            {{"ZUS", second}, {"ID", id}});

        {
            TfrmPodmiotGospodarczyEdit window(db(), 1);
            window.SetIndexID(id);
            window.show();
            TPicker *block = window.pkZUS;
            QCOMPARE(block->Shown(0)->text(), QStringLiteral("Druga"));

            int positionedOn = 0;
            onModal<TfrmZUS>([&positionedOn](auto *list) {
                positionedOn = list->CurrentKey();
                list->actClose->trigger();
            });
            block->ChooseButton()->click();
            QCOMPARE(positionedOn, second);
            QCOMPARE(block->ValueField()->text(), QString::number(second)); // closed without choosing

            onModal<TfrmZUS>([first](auto *list) {
                list->Locate(QStringLiteral("ID_ZAKLAD_UBEZP_SPOLECZNYCH"), first);
                list->actSelect->trigger();
            });
            block->ChooseButton()->click();
            QCOMPARE(block->Shown(0)->text(), QStringLiteral("Pierwsza"));
            QCOMPARE(block->Shown(3)->text(), QStringLiteral("Kraków"));

            msgs().answers = {MessageService::Answer::Yes};
            window.reject(); // "Anuluj": the stored link stays
        }
        QCOMPARE(entityRow(id).value("ID_ZUS").toInt(), second);

        TfrmPodmiotGospodarczyEdit window(db(), 1);
        window.SetIndexID(id);
        window.show();
        window.pkZUS->ClearButton()->click();
        for (QLineEdit *field : {window.pkZUS->Shown(0), window.pkZUS->Shown(2), window.pkZUS->Shown(3),
                                 window.pkZUS->Shown(1), window.pkZUS->ValueField()})
            QVERIFY(field->text().isEmpty());
        window.btnOK->click();
        QVERIFY(entityRow(id).value("ID_ZUS").isNull());
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ZAKLAD_UBEZP_SPOLECZNYCH")).toInt(), 2);
    }

    // An entity without authorities opens with all five blocks empty.
    void noAuthorities()
    {
        const int id = insertEntity(db(), QStringLiteral("Bez urzędów"));
        TfrmPodmiotGospodarczyEdit window(db(), 1);
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.UrzadPickers().size(), 5);
        for (TPicker *block : window.UrzadPickers())
            for (QLineEdit *field :
                 {block->Shown(0), block->Shown(2), block->Shown(3), block->Shown(1), block->ValueField()})
                QVERIFY2(field->text().isEmpty(), qPrintable(block->objectName()));
    }

    // Each authority list adds, edits and lists its own table; its postal code is completed
    // on leaving the field.
    void authorityWindows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("caption");
        QTest::newRow("SAD_PRACY") << "SAD_PRACY"
                                   << "Sąd pracy";
        QTest::newRow("PROKURATURA_REJONOWA") << "PROKURATURA_REJONOWA"
                                              << "Prokuratura rejonowa";
        QTest::newRow("PANSTW_INSPEKCJA_PRACY") << "PANSTW_INSPEKCJA_PRACY"
                                                << "Państwowa Inspekcja Pracy";
        QTest::newRow("ZAKLAD_UBEZP_SPOLECZNYCH") << "ZAKLAD_UBEZP_SPOLECZNYCH"
                                                  << "Zakład Ubezpieczeń Społecznych";
        QTest::newRow("URZAD_STATYSTYCZNY") << "URZAD_STATYSTYCZNY"
                                            << "Urząd Statystyczny";
    }
    void authorityWindows()
    {
        QFETCH(QString, table);
        QFETCH(QString, caption);
        std::unique_ptr<TfrmUrzad> list;
        if (table == QLatin1String("SAD_PRACY"))
            list = std::make_unique<TfrmSadPracy>(db(), 1);
        else if (table == QLatin1String("PROKURATURA_REJONOWA"))
            list = std::make_unique<TfrmProkuraturaRejonowa>(db(), 1);
        else if (table == QLatin1String("PANSTW_INSPEKCJA_PRACY"))
            list = std::make_unique<TfrmPanstwowaInspekcjaPracy>(db(), 1);
        else if (table == QLatin1String("ZAKLAD_UBEZP_SPOLECZNYCH"))
            list = std::make_unique<TfrmZUS>(db(), 1);
        else
            list = std::make_unique<TfrmFormUrzadStatystyczny>(db(), 1);
        QCOMPARE(list->windowTitle(), caption);
        list->show();
        QCOMPARE(list->RowCount(), 0);

        bool missed = false;
        QString editCaption;
        onModal<TfrmUrzadEdit>(
            [&editCaption](auto *edit) {
                editCaption = edit->windowTitle();
                edit->edUlica->setText(QStringLiteral("Żelazna"));
                edit->edNumer->setText(QStringLiteral("12"));
                edit->edMiejscowosc->setText(QStringLiteral("Gdańsk"));
                QVERIFY(QTest::qWaitForWindowActive(edit));
                edit->edKodPocztowy->setFocus();
                QTest::keyClicks(edit->edKodPocztowy, QStringLiteral("8012345")); // five digits at most
                QTest::keyClick(edit->edKodPocztowy, Qt::Key_Tab); // leaving completes the code
                edit->btnOK->click();
            },
            &missed);
        list->actAdd->trigger();
        QVERIFY(!missed);
        QCOMPARE(editCaption, caption + QStringLiteral(" - edycja"));
        QCOMPARE(list->RowCount(), 1);
        QSqlQuery row = sql(QStringLiteral("SELECT ULICA, NUMER, KOD_POCZTOWY, MIEJSCOWOSC FROM ") + table);
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral("Żelazna"));
        QCOMPARE(row.value(1).toString(), QStringLiteral("12"));
        QCOMPARE(row.value(2).toString(), QStringLiteral("80-123"));
        QCOMPARE(row.value(3).toString(), QStringLiteral("Gdańsk"));
        QCOMPARE(list->CurrentValue(QStringLiteral("MIEJSCOWOSC")).toString(), QStringLiteral("Gdańsk"));
    }

    // An authority named by an entity is not deleted; the message says which records use it.
    void authorityInUseIsKept()
    {
        const int office =
            insertAuthority(db(), QStringLiteral("URZAD_STATYSTYCZNY"), QStringLiteral("Ul"), QStringLiteral("M"));
        const int id = insertEntity(db(), QStringLiteral("Z urzędem"));
        sql(QStringLiteral(
                "UPDATE PODMIOT_GOSPODARCZY SET ID_URZAD_STATYSTYCZNY = :U WHERE ID_PODMIOT_GOSPODARCZY = :ID"),
            {{"U", office}, {"ID", id}});
        TfrmFormUrzadStatystyczny list(db(), 1);
        list.show();
        msgs().answers = {MessageService::Answer::Yes};
        list.actDelete->trigger();
        QVERIFY(msgs().lastText().contains(QStringLiteral("zakłady (podmioty gospodarcze) (1)")));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM URZAD_STATYSTYCZNY")).toInt(), 1);
    }

    // The code trees: the first L characters of a line are its code, the rest after the blank
    // its description; headings of the ownership tree cannot be chosen.
    void codeTrees_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("value");
        QTest::newRow("basic") << "podstawowa"
                               << "2 "
                               << "2"
                               << "jednostka organizacyjna nie posiadająca osobowości prawnej";
        QTest::newRow("detailed") << "szczegolowa"
                                  << "99 "
                                  << "99"
                                  << "bez szczególnej formy prawnej";
        QTest::newRow("detailed 23, first")
            << "szczegolowa"
            << "23 spółki"
            << "23"
            << "spółki przewidziane przepisami innych ustaw niż Kodeks handlowy i Kodeks cywilny";
        QTest::newRow("detailed 23, second") << "szczegolowa"
                                             << "23 formy"
                                             << "23"
                                             << "formy prawne do których stosuje się przepisy o spółkach";
        QTest::newRow("ownership")
            << "wlasnosci"
            << "338 "
            << "338"
            << "Własność mieszana między sektorami z takim samym udziałem własności sektora publicznego "
               "i prywatnego z brakiem przewagi któregokolwiek rodzaju własności w kapitale ogółem";
        QTest::newRow("ownership heading") << "wlasnosci"
                                           << "Sektor prywatny"
                                           << ""
                                           << "";
    }
    void codeTrees()
    {
        QFETCH(QString, window);
        QFETCH(QString, line);
        QFETCH(QString, code);
        QFETCH(QString, value);
        std::unique_ptr<TfrmDefaultDictionary> dictionary;
        if (window == QLatin1String("podstawowa"))
            dictionary = std::make_unique<TfrmSlownikFormaPrawnaPodstawowa>(db(), 1);
        else if (window == QLatin1String("szczegolowa"))
            dictionary = std::make_unique<TfrmSlownikFormaPrawnaSzczegolowa>(db(), 1);
        else
            dictionary = std::make_unique<TfrmSlownikFormaWlasnosci>(db(), 1);
        dictionary->show();
        QVERIFY(selectLine(dictionary.get(), line));
        QCOMPARE(dictionary->edCode->text(), code);
        QCOMPARE(dictionary->edValue->text(), value);
        QCOMPARE(dictionary->btnOK->isEnabled(), !code.isEmpty());
    }

    // The lists are complete: 3 basic and 31 detailed legal forms, 7 ownership groups with 29
    // codes between them, each code of its length.
    void codeTreeContents()
    {
        QCOMPARE(TfrmSlownikFormaPrawnaPodstawowa::Lines().size(), 3);
        QCOMPARE(TfrmSlownikFormaPrawnaSzczegolowa::Lines().size(), 31);
        const QList<DictionaryLine> ownership =
            TfrmDefaultDictionary::LinesFromText(TfrmSlownikFormaWlasnosci::Lines());
        QCOMPARE(ownership.size(), 7);
        int codes = 0;
        QStringList seen;
        for (const DictionaryLine &group : ownership)
            for (const DictionaryLine &line : group.children) {
                QVERIFY2(line.text.at(3) == QLatin1Char(' ') && line.text.left(3).toInt() > 0, qPrintable(line.text));
                QVERIFY(!seen.contains(line.text.left(3)));
                seen << line.text.left(3);
                ++codes;
            }
        QCOMPARE(codes, 29);
        QCOMPARE(ownership.at(3).children.at(1).text.left(3), QStringLiteral("216")); // 216 stands before 215
    }

    // The search: a prefix of the name and a part of the surname in any letter case, an
    // optional birth-date range; keys up to 0 are never listed.
    void search_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("found");
        const QStringList all{"A", "B", "C", "D"};
        QTest::newRow("no filter") << ""
                                   << ""
                                   << ""
                                   << "" << all;
        QTest::newRow("name prefix, any case") << "zakład"
                                               << ""
                                               << ""
                                               << "" << QStringList{"A", "B"};
        QTest::newRow("name is a prefix only") << "akład"
                                               << ""
                                               << ""
                                               << "" << QStringList{};
        QTest::newRow("Polish letters") << "łódź"
                                        << ""
                                        << ""
                                        << "" << QStringList{"C"};
        QTest::newRow("surname part") << ""
                                      << "OWALC"
                                      << ""
                                      << "" << QStringList{"C"};
        QTest::newRow("surname any case") << ""
                                          << "żółk"
                                          << ""
                                          << "" << QStringList{"D"};
        QTest::newRow("name and surname") << "Zakład"
                                          << "kowal"
                                          << ""
                                          << "" << QStringList{"A"};
        QTest::newRow("only to") << ""
                                 << ""
                                 << ""
                                 << "31.12.1980" << QStringList{"A", "B"};
        QTest::newRow("only from") << ""
                                   << ""
                                   << "01.01.1980"
                                   << "" << QStringList{"B", "D"};
        QTest::newRow("range") << ""
                               << ""
                               << "01.01.1975"
                               << "01.01.1985" << QStringList{"B"};
        QTest::newRow("invalid date") << ""
                                      << ""
                                      << "31.02.19"
                                      << "" << all;
    }
    void search()
    {
        QFETCH(QString, name);
        QFETCH(QString, surname);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, found);
        const QList<std::tuple<int, QString, QString, QString, QVariant>> rows{
            {0, "Z", "Zakład wzorcowy", "Kowalski", QDate(1975, 1, 1)},
            {1, "A", "Zakład Łódzki", "Kowalski", QDate(1970, 1, 1)},
            {2, "B", "zakład mechaniczny", "Nowak", QDate(1980, 5, 5)},
            {3, "C", "ŁÓDŹ Tech", "Kowalczyk", QVariant()},
            {4, "D", "Alfa", "Żółkiewski", QDate(1990, 12, 31)},
        };
        for (const auto &[id, shortName, fullName, person, born] : rows)
            sql(QStringLiteral(
                    "INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA, NAZWA, NAZWISKO, "
                    "DATA_URODZENIA) VALUES (:ID, :S, :N, :P, :D)"),
                {{"ID", id}, {"S", shortName}, {"N", fullName}, {"P", person}, {"D", born}});
        TfrmPodmiotGospodarczy list(db(), 1);
        list.show();
        QCOMPARE(list.RowCount(), 5); // the window's own query has no condition
        QVERIFY(list.dtOd->isHidden() && list.dtDo->isHidden());
        list.edNazwaZakladu->setText(name);
        list.edNazwisko->setText(surname);
        list.dtOd->setText(from);
        list.dtDo->setText(to);
        list.actSearch->trigger();
        QCOMPARE(shownValues(list, QStringLiteral("NAZWA_SKROCONA")), found);
        QVERIFY(list.EffectiveListQuery().contains(QStringLiteral("and (pg.ID_PODMIOT_GOSPODARCZY > 0) ")));
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
    }

    // The list shows the described columns, with the document kind spelled out; "Wybierz" is
    // disabled for good.
    void listColumns()
    {
        const int id = insertEntity(db(), QStringLiteral("Kolumny"));
        sql(QStringLiteral("UPDATE PODMIOT_GOSPODARCZY SET RODZAJ_DOKUMENTU = 1 WHERE ID_PODMIOT_GOSPODARCZY = :ID"),
            {{"ID", id}});
        TfrmPodmiotGospodarczy list(db(), 1, TModeType::mtSelected);
        list.show();
        QCOMPARE(list.CurrentValue(QStringLiteral("RODZAJ_DOKUMENTU_OPIS")).toString().trimmed(),
                 QStringLiteral("Dowód osobisty"));
        QVERIFY(!list.actSelect->isEnabled());
        const RecordListModel *model = list.Model();
        QCOMPARE(model->fieldName(0), QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
        QStringList shown;
        for (int v = 0; v < model->columnCount(); ++v) {
            const int logical = list.grid->horizontalHeader()->logicalIndex(v);
            if (!list.grid->isColumnHidden(logical))
                shown << model->headerData(logical, Qt::Horizontal).toString();
        }
        QCOMPARE(shown.size(), 22);
        QCOMPARE(shown.first(), QStringLiteral("Nazwa skrócona"));
        QCOMPARE(shown.at(11), QStringLiteral("Rodzaj dokumentu"));
        QCOMPARE(shown.last(), QStringLiteral("Fax"));
    }

    // Adding, editing and deleting an entity, and opening "Zakłady", tell the main window to
    // reload its entity menu; a refused delete does not.
    void entityMenuNotifications()
    {
        QSignalSpy changed(&EntityEvents::instance(), &EntityEvents::entitiesChanged);
        TfrmZaklady zaklady(db(), 1, 0);
        QCOMPARE(changed.size(), 1);
        zaklady.show();
        TfrmPodmiotGospodarczy *list = zaklady.frmPodmiotGospodarczy;
        QCOMPARE(list->ModeType(), TModeType::mtFrame);
        QVERIFY(!list->actClose->isVisible());

        bool missed = false;
        onModal<TfrmPodmiotGospodarczyEdit>(
            [](auto *edit) {
                edit->edNazwaSkrocona->setText(QStringLiteral("Nowy"));
                edit->btnOK->click();
            },
            &missed);
        list->actAdd->trigger();
        QVERIFY(!missed);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(list->RowCount(), 1);
        const int id = list->CurrentKey();

        onModal<TfrmPodmiotGospodarczyEdit>(
            [this](auto *edit) {
                msgs().answers = {MessageService::Answer::Yes};
                edit->reject();
            },
            &missed);
        list->actEdit->trigger();
        QCOMPARE(changed.size(), 2); // cancelled: nothing changed

        // An entity with a department stays, and the message names the department list.
        const int department = insertNamed(db(), QStringLiteral("WYDZIAL"), id, QStringLiteral("Produkcja"));
        msgs().answers = {MessageService::Answer::Yes};
        list->actDelete->trigger();
        QVERIFY(msgs().lastText().contains(QStringLiteral("wydziały (1)")));
        QCOMPARE(list->RowCount(), 1);
        QCOMPARE(changed.size(), 2);

        sql(QStringLiteral("DELETE FROM WYDZIAL WHERE ID_WYDZIAL = :ID"), {{"ID", department}});
        msgs().answers = {MessageService::Answer::Yes};
        list->actDelete->trigger();
        QCOMPARE(list->RowCount(), 0);
        QCOMPARE(changed.size(), 3);
        QVERIFY(!missed);
    }

    // The module registration names the windows the main window opens.
    void moduleRegistration()
    {
        ModuleRegistry registry;
        DeadlineRegistry deadlines;
        ModuleContext context{registry, deadlines};
        registerEntityModules(context);
        const ModuleEntry *structure = registry.find(QStringLiteral("frmStrukturaZakladu"));
        const ModuleEntry *entities = registry.find(QStringLiteral("frmZaklady"));
        QVERIFY(structure && entities);
        QVERIFY(structure->needsEntity);
        QVERIFY(!entities->needsEntity);
        const int id = insertEntity(db(), QStringLiteral("Moduł"));
        std::unique_ptr<QWidget> window(structure->create(db(), 1, id, nullptr));
        QVERIFY(qobject_cast<TfrmStrukturaZakladu *>(window.get()));
        QCOMPARE(window->objectName(), QStringLiteral("frmStrukturaZakladu"));
        window.reset(entities->create(db(), 1, id, nullptr));
        QCOMPARE(window->objectName(), QStringLiteral("frmZaklady"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Zakłady"));
    }
};

QTEST_MAIN(TestEntities)
#include "tst_entities.moc"
