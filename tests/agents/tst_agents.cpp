// Carcinogenic and biological agents: the catalogue's three levels with every kind of exposure
// and a radiation source, deletes, the two exposure registers with their searches and choosers,
// and the agent dictionaries as choosers.
#include "agents/catalogue/frmrakotwedit.h"
#include "agents/catalogue/frmrakotwkatalog.h"
#include "agents/dictionaries/frmczynnikrakotwmut.h"
#include "agents/registers/frmrejestrczynnrakotw.h"
#include "company/employees/frmpracownik.h"
#include "company/structure/frmstanowisko.h"

#include "framework/choosers.h"
#include "framework/detailgrid.h"
#include "framework/fields.h"
#include "framework/picker.h"
#include "framework/recordlistmodel.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QFile>
#include <QKeyEvent>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestAgents : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_position = 0;

    int agent(const QString &table, const QString &name)
    {
        return scalar(QStringLiteral("SELECT ID_%1 FROM %1 WHERE NAZWA = :N").arg(table), {{"N", name}}).toInt();
    }
    int insertAgent(const QString &table, const QString &name)
    {
        const int id = db().nextKey(table);
        sql(QStringLiteral("INSERT INTO %1 (ID_%1, NAZWA, KATEGORIA) VALUES (:K, :N, 'test')").arg(table),
            {{"K", id}, {"N", name}});
        return id;
    }
    int count(const QString &table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
    static void click(QTableView *view, int row)
    {
        int column = 0;
        while (view->isColumnHidden(column))
            ++column;
        const QRect rect = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The text export of a register's printout of the query its search handed over.
    QString printed(const QString &templateName, const QString &query)
    {
        if (!QFileInfo::exists(drukRunTool()))
            return QStringLiteral("druk-run is not built");
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("wydruk.txt"));
        int code = 0;
        const QString messages =
            runDrukRun(db(), database(),
                       {QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"),
                        database().userName(), QStringLiteral("--template"),
                        qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports/") + templateName,
                        QStringLiteral("--sql"), query, QStringLiteral("--export"), QStringLiteral("txt"),
                        QStringLiteral("--out"), out},
                       &code);
        db().open();
        QFile file(out);
        if (code != 0 || !file.open(QIODevice::ReadOnly))
            return QStringLiteral("druk-run failed: ") + messages;
        return QString::fromUtf8(file.readAll());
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
        Choosers::addList(QStringLiteral("frmStanowisko"),
                          [](Connection &database, int userID, int entityID, TModeType mode,
                             QWidget *parent) -> TfrmBaseGridWindow * {
                              return new TfrmStanowisko(database, userID, entityID, mode, parent);
                          });
        m_entity = insertEntity(db(), QStringLiteral("Zakład"));
        m_position = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Spawacz"));
    }

    // A catalogue with a position row holding one exposure of each kind and a radiation source,
    // reopened, then deleted level by level.
    void catalogueTree()
    {
        const int benzene = insertAgent(QStringLiteral("CZYNN_RAKOTW_MUTAGEN"), QStringLiteral("Benzen testowy"));
        auto window = std::make_unique<TfrmRakotwKatalog>(db(), 1, m_entity, TModeType::mtNormal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(!window->actCzynnikiRakotworcze->isEnabled());
        window->actDodajCzynnik->trigger();
        QVERIFY(msgs().lastText().startsWith(QStringLiteral("Brak wybranego katalogu")));

        onModal<TfrmRakotwKatalogEdit>([](TfrmRakotwKatalogEdit *edit) {
            edit->edNazwaZbioru->setText(QStringLiteral("Informacja 2026"));
            edit->btnOK->click();
        });
        window->actDodajKatalog->trigger();
        QCOMPARE(window->RowCount(), 1);
        QVERIFY(window->KatalogSelectedRowId() > 0);
        QVERIFY(window->actCzynnikiRakotworcze->isEnabled());
        window->actDodajSubstancje->trigger();
        QVERIFY(msgs().lastText().startsWith(QStringLiteral("Brak czynnika lub procesu")));

        onModal<TfrmRakotwCzynnikEdit>([this](TfrmRakotwCzynnikEdit *edit) {
            edit->Position()->SetValue(m_position);
            edit->edLiczbaStanowisk->setText(QStringLiteral("2"));
            edit->edKobiet->setText(QStringLiteral("1"));
            edit->btnOK->click();
        });
        window->actDodajCzynnik->trigger();
        QCOMPARE(window->Stanowiska()->rowCount(), 1);
        QCOMPARE(scalar("SELECT RODZAJ FROM INFORMACJE_CZYNN_STANOW").toInt(), 0);
        QCOMPARE(scalar("SELECT ID_STANOWISKO FROM INFORMACJE_CZYNN_STANOW").toInt(), m_position);

        // The level follows the grid used: a position row chosen with the mouse.
        click(window->gridStanowiska, 0);
        QCOMPARE(window->SelectedType(), TSelectedType::stCzynnik);
        const int positionRow = scalar("SELECT ID_INFORMACJE_CZYNN_STANOW FROM INFORMACJE_CZYNN_STANOW").toInt();
        QCOMPARE(window->CzynnSubstSelectedRowId(), positionRow);

        onModal<TfrmRakotwCzynnikSubstEdit>([benzene](TfrmRakotwCzynnikSubstEdit *edit) {
            edit->Agent()->SetValue(benzene);
            edit->cbPomiarStezen->setCurrentText(QStringLiteral("Tak"));
            edit->cbInhalacyjne->setChecked(true);
            edit->btnOK->click();
        });
        window->actDodajSubstancje->trigger();
        onModal<TfrmRakotwCzynnikBiologEdit>([benzene](TfrmRakotwCzynnikBiologEdit *edit) {
            edit->Agent()->SetValue(benzene);
            edit->btnOK->click();
        });
        window->actDodajBiolog->trigger();
        onModal<TfrmRakotwCzynnikPromEdit>([](TfrmRakotwCzynnikPromEdit *edit) {
            edit->cbRodzajPromien->setCurrentText(QStringLiteral("promieniowanie gamma"));
            edit->cbWewnetrzne->setChecked(true);
            const int line = edit->gridIzotopy->NextFreeLine();
            edit->gridIzotopy->SetValue(line, QStringLiteral("NAZWA"), QStringLiteral("Co-60"));
            edit->gridIzotopy->SetValue(line, QStringLiteral("TYP"), QStringLiteral("zamknięte"));
            edit->btnOK->click();
        });
        window->actDodajPromieniowanie->trigger();

        QCOMPARE(scalar("SELECT POMIAR_STEZEN FROM INFORMACJE_CZYNN_SUBST").toInt(), 1);
        QCOMPARE(scalar("SELECT RODZAJ_NARAZ_INHALACYJNE FROM INFORMACJE_CZYNN_SUBST").toInt(), -1);
        QVERIFY(scalar("SELECT POMIAR FROM INFORMACJE_CZYNN_BIOLOG").isNull()); // "Brak danych"
        QCOMPARE(scalar("SELECT ZEWNETRZNE FROM INFORMACJE_CZYNN_PROM").toInt(), -1); // "wewnętrzne"
        QCOMPARE(scalar("SELECT RODZAJ_PROMIEN FROM INFORMACJE_CZYNN_PROM").toString(),
                 QStringLiteral("promieniowanie gamma"));
        QCOMPARE(scalar("SELECT p.TYP FROM PROMIENIOWANIE_IZOTOPOWE p JOIN INFORMACJE_CZYNN_PROM r "
                        "ON r.ID_INFORMACJE_CZYNN_PROM = p.ID_INFORMACJE_CZYNN_PROM")
                     .toString(),
                 QStringLiteral("zamknięte"));
        QCOMPARE(window->Narazenia()->rowCount(), 3);

        // Reopened, the three levels come back in step.
        window.reset();
        window = std::make_unique<TfrmRakotwKatalog>(db(), 1, m_entity, TModeType::mtNormal);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->RowCount(), 1);
        QCOMPARE(window->Stanowiska()->rowCount(), 1);
        QCOMPARE(window->Narazenia()->rowCount(), 3);

        // The keyboard chooses a level as the mouse does: Enter on an exposure edits it.
        window->gridNarazenia->setFocus();
        window->gridNarazenia->setCurrentIndex(window->Narazenia()->index(1, 2));
        bool edited = false;
        onModal<TfrmRakotwCzynnikBiologEdit>([&edited](TfrmRakotwCzynnikBiologEdit *edit) {
            edited = true;
            edit->done(QDialog::Rejected);
        });
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(window->gridNarazenia, &enter);
        QVERIFY(edited);
        QCOMPARE(window->SelectedType(), TSelectedType::stCzynnBiolog);

        // The agent named by an exposure cannot leave the dictionary: refused, nothing changes.
        {
            TfrmCzynnikRakotwMut dictionary(db(), 1, TModeType::mtNormal);
            dictionary.show();
            QVERIFY(dictionary.Locate(QStringLiteral("ID_CZYNN_RAKOTW_MUTAGEN"), benzene));
            msgs().answers = {MessageService::Answer::Yes};
            dictionary.actDelete->trigger();
            QVERIFY(msgs().lastText().startsWith(QStringLiteral("Nie można usunąć")));
            QCOMPARE(
                scalar("SELECT COUNT(*) FROM CZYNN_RAKOTW_MUTAGEN WHERE ID_CZYNN_RAKOTW_MUTAGEN = :K", {{"K", benzene}})
                    .toInt(),
                1);
        }

        // An exposure row: only it goes.
        click(window->gridNarazenia, 2);
        QCOMPARE(window->SelectedType(), TSelectedType::stCzynnProm);
        msgs().answers = {MessageService::Answer::Yes};
        window->actDelete->trigger();
        QVERIFY(msgs().shown.last().text.contains(QStringLiteral("źródła promieniowania (1)")));
        QCOMPARE(count(QStringLiteral("INFORMACJE_CZYNN_PROM")), 0);
        QCOMPARE(count(QStringLiteral("PROMIENIOWANIE_IZOTOPOWE")), 0);
        QCOMPARE(count(QStringLiteral("INFORMACJE_CZYNN_SUBST")), 1);
        QCOMPARE(window->Narazenia()->rowCount(), 2);

        // A position row: the question names its exposures, which go with it after Yes only.
        click(window->gridStanowiska, 0);
        msgs().answers = {MessageService::Answer::No};
        window->actDelete->trigger();
        QVERIFY(msgs().shown.last().text.contains(QStringLiteral("substancje chemiczne (1)")));
        QCOMPARE(count(QStringLiteral("INFORMACJE_CZYNN_STANOW")), 1);
        msgs().answers = {MessageService::Answer::Yes};
        window->actDelete->trigger();
        QCOMPARE(count(QStringLiteral("INFORMACJE_CZYNN_STANOW")), 0);
        QCOMPARE(count(QStringLiteral("INFORMACJE_CZYNN_BIOLOG")), 0);
        QCOMPARE(window->Stanowiska()->rowCount(), 0);
        QCOMPARE(window->SelectedType(), TSelectedType::stKatalog);
    }

    // The general information: one row per catalogue, its answers and summary lists saved at OK.
    void generalInformation()
    {
        const int catalogue = db().nextKey(QStringLiteral("INFORMACJE_CZYNN_RAKOTW"));
        sql("INSERT INTO INFORMACJE_CZYNN_RAKOTW (ID_INFORMACJE_CZYNN_RAKOTW, ID_PODMIOT_GOSPODARCZY, NAZWA_ZBIORU) "
            "VALUES (:K, :E, 'Katalog')",
            {{"K", catalogue}, {"E", m_entity}});
        TfrmRakotwKatalog window(db(), 1, m_entity, TModeType::mtNormal);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int round = 0; round < 2; ++round) {
            onModal<TfrmRakotwKatalogOgolneEdit>([round](TfrmRakotwKatalogOgolneEdit *edit) {
                if (round == 0) {
                    edit->edRok->setText(QStringLiteral("2026"));
                    edit->findChild<QComboBox *>(QStringLiteral("cbWentylacja"))->setCurrentText(QStringLiteral("Nie"));
                    edit->findChild<QComboBox *>(QStringLiteral("cbMonitoring"))->setCurrentText(QStringLiteral("Tak"));
                    const int line = edit->gridProcesy->NextFreeLine();
                    edit->gridProcesy->SetValue(line, QStringLiteral("RODZAJ_PROCESU"),
                                                QStringLiteral("Produkcja auraminy"));
                    edit->gridProcesy->SetValue(line, QStringLiteral("LICZBA_KOBIET"), 2);
                } else {
                    // The second opening edits the same row.
                    QCOMPARE(edit->edRok->text(), QStringLiteral("2026"));
                    QCOMPARE(edit->findChild<QComboBox *>(QStringLiteral("cbWentylacja"))->currentText(),
                             QStringLiteral("Nie"));
                    QCOMPARE(edit->findChild<QComboBox *>(QStringLiteral("cbSrodkiOchrony"))->currentText(),
                             QStringLiteral("Brak"));
                    QCOMPARE(edit->gridProcesy->Text(0, QStringLiteral("RODZAJ_PROCESU")),
                             QStringLiteral("Produkcja auraminy"));
                }
                edit->btnOK->click();
            });
            window.actCzynnikiRakotworcze->trigger();
        }
        QCOMPARE(count(QStringLiteral("RAKOTWORCZE")), 1);
        QCOMPARE(scalar("SELECT WENTYLACJA FROM RAKOTWORCZE").toInt(), 0);
        QCOMPARE(scalar("SELECT MONITORING FROM RAKOTWORCZE").toInt(), 1);
        QVERIFY(scalar("SELECT SRODKI_OCHRONY FROM RAKOTWORCZE").isNull());
        QCOMPARE(scalar("SELECT ID_INFORMACJE_CZYNN_RAKOTW FROM RAKOTWORCZE").toInt(), catalogue);
        QCOMPARE(scalar("SELECT LICZBA_KOBIET FROM RAKOTW_PROCESY_TECHN").toInt(), 2);

        // The yearly information of the catalogue: employer, positions with their exposures,
        // the answers and the summary lists.
        const int positionRow = db().nextKey(QStringLiteral("INFORMACJE_CZYNN_STANOW"));
        sql("INSERT INTO INFORMACJE_CZYNN_STANOW (ID_INFORMACJE_CZYNN_STANOW, ID_INFORMACJE_CZYNN_RAKOTW, RODZAJ, "
            "ID_STANOWISKO, NARAZON_MEZCZYZN) VALUES (:K, :C, 1, :S, 7)",
            {{"K", positionRow}, {"C", catalogue}, {"S", m_position}});
        sql("INSERT INTO INFORMACJE_CZYNN_SUBST (ID_INFORMACJE_CZYNN_STANOW, ID_CZYNN_RAKOTW_MUTAGEN, POMIAR_STEZEN, "
            "NAJWYZSZE_STEZENIE) VALUES (:P, (SELECT FIRST 1 ID_CZYNN_RAKOTW_MUTAGEN FROM CZYNN_RAKOTW_MUTAGEN "
            "WHERE NAZWA STARTING WITH 'Benzen'), 0, '0,5')",
            {{"P", positionRow}});
        const QString text =
            printedText(db(), database(), QStringLiteral("Informacja o czynnikach rakotwórczych.fr3"), catalogue);
        db().open();
        for (const QString &expected :
             {QStringLiteral("za rok 2026"), QStringLiteral("Zakład"), QStringLiteral("Stanowisko: Spawacz"),
              QStringLiteral("emisja substancji"), QStringLiteral("mężczyzn 7"), QStringLiteral("Benzen (CAS 71-43-2)"),
              QStringLiteral("Pomiar stężeń: Nie"), QStringLiteral("Produkcja auraminy"), QStringLiteral("Tak"),
              QStringLiteral("C. Środki profilaktyczne")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
    }

    // The dictionary as a chooser: a lower-case search finds the name anywhere, and the
    // chosen agent's key is taken.
    void dictionaryChooser()
    {
        const int asbestos = agent(
            QStringLiteral("CZYNN_RAKOTW_MUTAGEN"),
            QStringLiteral("Azbest (aktynolit, amozyt, antofyllit, chryzotyl, krokidolit, tremolit) (CAS 1332-21-4)"));
        QVERIFY(asbestos > 0);
        TfrmRakotwCzynnikBiologEdit edit(db(), 1);
        bool missed = false;
        onModal<TfrmCzynnikRakotwMut>(
            [asbestos](TfrmCzynnikRakotwMut *list) {
                list->edNazwa->setText(QStringLiteral("zbest"));
                list->actRefresh->trigger();
                QVERIFY(list->RowCount() >= 1);
                QVERIFY(list->Locate(QStringLiteral("ID_CZYNN_RAKOTW_MUTAGEN"), asbestos));
                list->actSelect->trigger();
            },
            &missed);
        QVERIFY(edit.Agent()->Choose());
        QVERIFY(!missed);
        QCOMPARE(edit.Agent()->Value().toInt(), asbestos);
        QCOMPARE(
            edit.Agent()->Shown(0)->text(),
            QStringLiteral("Azbest (aktynolit, amozyt, antofyllit, chryzotyl, krokidolit, tremolit) (CAS 1332-21-4)"));
    }

    // Registers: prefix searches, both fields must match, each register lists its own
    // dictionary's agents, and a carcinogen row needs its employee and agent.
    void registers()
    {
        const int welder = m_position;
        const int painter =
            insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Lakiernik spawalni"));
        const int kowalski = insertEmployee(db(), m_entity, QStringLiteral("Kowalski"));
        sql("UPDATE PRACOWNIK SET IMIE = 'Jan', PESEL = '44051401359' WHERE ID_PRACOWNIK = :K", {{"K", kowalski}});
        const int nowak = insertEmployee(db(), m_entity, QStringLiteral("Nowak"));
        sql("UPDATE PRACOWNIK SET IMIE = 'Anna' WHERE ID_PRACOWNIK = :K", {{"K", nowak}});
        const int carcinogen = insertAgent(QStringLiteral("CZYNN_RAKOTW_MUTAGEN"), QStringLiteral("Pył testowy"));
        const int biological = insertAgent(QStringLiteral("CZYNN_RAKOTW_MUTAGEN_B"), QStringLiteral("Wirus testowy"));

        // A carcinogen row is stored through the edit window, its people and agent chosen.
        {
            TfrmRejestrCzynnRakotw list(db(), 1, m_entity);
            list.show();
            onModal<TfrmRejestrCzynnRakotwEdit>([&](TfrmRejestrCzynnRakotwEdit *edit) {
                edit->dtNarazenieOd->setText(QStringLiteral("01.02.2026"));
                edit->Position()->SetValue(welder);
                edit->Agent()->SetValue(carcinogen);
                QVERIFY(!edit->btnOK->isEnabled()); // no employee yet
                onModal<TfrmPracownik>([kowalski](TfrmPracownik *employees) {
                    QVERIFY(employees->Locate(QStringLiteral("ID_PRACOWNIK"), kowalski));
                    employees->actSelect->trigger();
                });
                QVERIFY(edit->Employee()->Choose());
                QCOMPARE(edit->Employee()->Shown(2)->text(), QStringLiteral("44051401359"));
                // Another employee replaces every shown field, an empty PESEL too.
                onModal<TfrmPracownik>([nowak](TfrmPracownik *employees) {
                    QVERIFY(employees->Locate(QStringLiteral("ID_PRACOWNIK"), nowak));
                    employees->actSelect->trigger();
                });
                QVERIFY(edit->Employee()->Choose());
                QCOMPARE(edit->Employee()->Shown(0)->text(), QStringLiteral("Anna"));
                QCOMPARE(edit->Employee()->Shown(2)->text(), QString());
                QVERIFY(edit->btnOK->isEnabled());
                edit->btnOK->click();
            });
            list.actAdd->trigger();
            QCOMPARE(list.RowCount(), 1);
            QCOMPARE(scalar("SELECT ID_PRACOWNIK FROM REJESTR_CZYNN_RAKOTW").toInt(), nowak);
        }
        sql("INSERT INTO REJESTR_CZYNN_RAKOTW (ID_PODMIOT_GOSPODARCZY, ID_PRACOWNIK, ID_STANOWISKO, "
            "ID_CZYNN_RAKOTW_MUTAGEN, NARAZENIE_OD) VALUES (:E, :P, :S, :C, DATE '2025-01-01')",
            {{"E", m_entity}, {"P", kowalski}, {"S", painter}, {"C", carcinogen}});
        sql("INSERT INTO REJESTR_CZYNN_BIOL (ID_PODMIOT_GOSPODARCZY, ID_PRACOWNIK, ID_STANOWISKO, "
            "ID_CZYNN_RAKOTW_MUTAGEN_B) VALUES (:E, :P, :S, :C)",
            {{"E", m_entity}, {"P", kowalski}, {"S", welder}, {"C", biological}});

        TfrmRejestrCzynnRakotw list(db(), 1, m_entity);
        list.show();
        QCOMPARE(list.RowCount(), 2);
        const struct
        {
            QString position, surname;
            QStringList found;
        } searches[] = {
            {QStringLiteral("spaw"), {}, {QStringLiteral("Nowak")}}, // the beginning only
            {QStringLiteral("LAKIER"), {}, {QStringLiteral("Kowalski")}},
            {{}, QStringLiteral("now"), {QStringLiteral("Nowak")}},
            {QStringLiteral("lakier"), QStringLiteral("Nowak"), {}}, // both must match
            {{}, {}, {QStringLiteral("Kowalski"), QStringLiteral("Nowak")}},
        };
        for (const auto &search : searches) {
            list.edStanowisko->setText(search.position);
            list.edNazwisko->setText(search.surname);
            list.actSearch->trigger();
            QCOMPARE(shownValues(list, QStringLiteral("NAZWISKO")), search.found);
        }
        QVERIFY(list.PrintQuery().contains(QStringLiteral("order by p.NAZWISKO")));

        TfrmRejestrCzynnBiolog biologicalList(db(), 1, m_entity);
        biologicalList.show();
        QCOMPARE(shownValues(biologicalList, QStringLiteral("NAZWA3")), QStringList{QStringLiteral("Wirus testowy")});
        // Each register chooses from its own dictionary.
        TfrmCzynnikRakotwMutBiolog dictionary(db(), 1, TModeType::mtSelected);
        dictionary.show();
        QVERIFY(dictionary.Locate(QStringLiteral("ID_CZYNN_RAKOTW_MUTAGEN_B"), biological));
        dictionary.edNazwa->setText(QStringLiteral("pył testowy"));
        dictionary.actRefresh->trigger();
        QCOMPARE(dictionary.RowCount(), 0);

        // The printouts list the rows of the search, each with its agent and period.
        list.edStanowisko->clear();
        list.edNazwisko->setText(QStringLiteral("now"));
        list.actSearch->trigger();
        list.BuildReportQuery();
        const QString carcinogenQuery = list.SqlQueryWydrukText;
        biologicalList.BuildReportQuery();
        const QString biologicalQuery = biologicalList.SqlQueryWydrukText;
        QString text =
            printed(QStringLiteral("Rejestr pracowników narażonych na czynniki rakotwórcze.fr3"), carcinogenQuery);
        for (const QString &expected :
             {QStringLiteral("REJESTR PRACOWNIKÓW ZATRUDNIONYCH"), QStringLiteral("Nowak Anna"),
              QStringLiteral("Spawacz"), QStringLiteral("Pył testowy (test)"), QStringLiteral("01.02.2026"),
              QStringLiteral("Zakład")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        QVERIFY(!text.contains(QStringLiteral("Kowalski")));
        text = printed(QStringLiteral("Rejestr pracowników narażonych na czynniki biologiczne.fr3"), biologicalQuery);
        for (const QString &expected : {QStringLiteral("Kowalski Jan"), QStringLiteral("44051401359"),
                                        QStringLiteral("Wirus testowy (grupa test)")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
    }
};

QTEST_MAIN(TestAgents)
#include "tst_agents.moc"
