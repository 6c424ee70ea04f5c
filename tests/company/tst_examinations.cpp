#include "company/examinations/examinationmodules.h"
#include "company/examinations/frmbadaniespecjalist.h"
#include "company/employees/frmpracownik.h"
#include "company/examinations/frmpracownikbadanieprofilaktyczne.h"
#include "company/examinations/frmpracownikbadanieskierowanie.h"
#include "company/examinations/frmpracownikbadaniewykonane.h"
#include "company/examinations/frmpracownikbadaniewymagane.h"
#include "company/structure/frmstanowisko.h"
#include "company/examinations/frmstanowiskobadaniespec.h"
#include "framework/fields.h"
#include "framework/listcommands.h"
#include "framework/modulecontext.h"
#include "framework/recordlistmodel.h"
#include "tests/company/companytest.h"
#include "framework/picker.h"
#include "tests/support/modalguard.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

/// The context-menu entry of a list window by its caption (in the menu or one of its sub-menus).
QAction *menuEntry(QMenu *menu, const QString &caption)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == caption)
            return action;
        if (action->menu())
            if (QAction *inner = menuEntry(action->menu(), caption))
                return inner;
    }
    return nullptr;
}

} // namespace

class TestExaminations : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_position = 0;
    int m_employee = 0;

    QSqlQuery row(const QString &table, int id)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM %1 WHERE ID_%1 = :ID").arg(table), {{"ID", id}});
        if (!q.next())
            qFatal("row %d of %s missing", id, qPrintable(table));
        return q;
    }

    int addDictionaryEntry(const QString &name)
    {
        const int id = db().nextKey(QStringLiteral("BADANIA_SPEC"));
        sql(QStringLiteral("INSERT INTO BADANIA_SPEC (ID_BADANIA_SPEC, NAZWA) VALUES (:ID, :N)"),
            {{"ID", id}, {"N", name}});
        return id;
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        ListCommands::clear();
        m_entity = insertEntity(db(), QStringLiteral("Zakład A"));
        m_position = db().nextKey(QStringLiteral("STANOWISKO"));
        sql(QStringLiteral(
                "INSERT INTO STANOWISKO (ID_STANOWISKO, ID_PODMIOT_GOSPODARCZY, NAZWA) VALUES (:ID, :E, 'Spawacz')"),
            {{"ID", m_position}, {"E", m_entity}});
        m_employee = insertEmployee(db(), m_entity, QStringLiteral("Kowalski"));
    }

    // ------------------------------------------------------------------ round trips

    void positionExaminationRoundTrip()
    {
        TfrmStanowiskoBadanieSpec list(db(), 1, m_position);
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Badania lekarskie specjalistyczne wymagane na stanowisku"));
        QStringList dictionary;
        for (QSqlQuery q = sql(QStringLiteral("SELECT NAZWA FROM BADANIA_SPEC")); q.next();)
            dictionary << q.value(0).toString();
        whenModal<TfrmStanowiskoBadanieSpecEdit>([&dictionary](TfrmStanowiskoBadanieSpecEdit *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Badania stanowiskowe specjalistyczne - edycja"));
            QCOMPARE(w->cbBadaniaSpec->currentText(), QString());
            QCOMPARE(w->cbBadaniaSpec->count(), 5);
            QCOMPARE(w->cbBadaniaSpec->itemText(2), QStringLiteral("Psychologiczne na broń"));
            // every offered examination is spelled as in the dictionary, so lists and deadlines agree
            for (int i = 0; i < w->cbBadaniaSpec->count(); ++i)
                QVERIFY2(dictionary.contains(w->cbBadaniaSpec->itemText(i)), qPrintable(w->cbBadaniaSpec->itemText(i)));
            w->cbBadaniaSpec->setCurrentIndex(3);
            w->edCzestosc->setText(QStringLiteral("3 lata"));
            w->memUwagi->setPlainText(QStringLiteral("prace na wysokości"));
            w->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), 1);
        QSqlQuery q = row(QStringLiteral("BADANIA_SPEC_STANOW"), list.CurrentKey());
        QCOMPARE(q.value("ID_STANOWISKA").toInt(), m_position);
        QCOMPARE(q.value("BADANIA_SPEC").toString(), QStringLiteral("Psychologiczne wysokościowe"));
        QCOMPARE(q.value("CZESTOSC").toString(), QStringLiteral("3 lata"));

        // A typed examination outside the list is kept as typed.
        whenModal<TfrmStanowiskoBadanieSpecEdit>([](TfrmStanowiskoBadanieSpecEdit *w) {
            QCOMPARE(w->cbBadaniaSpec->currentText(), QStringLiteral("Psychologiczne wysokościowe"));
            QCOMPARE(w->memUwagi->toPlainText(), QStringLiteral("prace na wysokości"));
            w->cbBadaniaSpec->setEditText(QStringLiteral("Okulistyczne"));
            w->btnOK->click();
        });
        list.actEdit->trigger();
        QCOMPARE(list.CurrentValue(QStringLiteral("BADANIA_SPEC")).toString(), QStringLiteral("Okulistyczne"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM BADANIA_SPEC_STANOW")).toInt(), 1);
    }

    void specialistExaminationsAreChosenFromTheDictionary()
    {
        addDictionaryEntry(QStringLiteral("Audiometryczne"));
        const int eyes = addDictionaryEntry(QStringLiteral("Okulistyczne"));
        int required = 0;
        {
            TfrmPracownikBadanieWymaganeEdit window(db(), 1);
            window.SetTableName(QStringLiteral("BADANIA_SPEC_WYMAGANE"));
            window.SetForeignKeyName(QStringLiteral("ID_PRACOWNIK"));
            window.SetForeignKeyValue(m_employee);
            window.show();
            QVERIFY(window.edBadaniaSpec->isReadOnly());
            QPushButton *choose = window.pkBadaniaSpec->ChooseButton();
            QCOMPARE(choose->text(), QStringLiteral("Wybierz rodzaj badania"));
            QCOMPARE(choose->toolTip(), QStringLiteral("Wybierz rodzaj badania z listy"));
            QCOMPARE(window.pkBadaniaSpec->ClearButton()->toolTip(), QStringLiteral("Wyczyść rodzaj badania"));

            // Closing the dictionary without choosing changes nothing.
            window.edCzestosc->setText(QStringLiteral("co rok"));
            whenModal<TfrmBadanieSpecjalist>([](TfrmBadanieSpecjalist *list) {
                QVERIFY(list->RowCount() >= 2); // the supplied entries and the two added
                list->reject();
            });
            choose->click();
            QCOMPARE(window.edBadaniaSpec->text(), QString());

            whenModal<TfrmBadanieSpecjalist>([](TfrmBadanieSpecjalist *list) {
                QVERIFY(list->Locate(QStringLiteral("NAZWA"), QStringLiteral("Okulistyczne")));
                list->actSelect->trigger();
            });
            choose->click();
            QCOMPARE(window.edBadaniaSpec->text(), QStringLiteral("Okulistyczne"));

            // Opened again, the dictionary stands on the chosen examination.
            whenModal<TfrmBadanieSpecjalist>([](TfrmBadanieSpecjalist *list) {
                QCOMPARE(list->CurrentValue(QStringLiteral("NAZWA")).toString(), QStringLiteral("Okulistyczne"));
                list->reject();
            });
            choose->click();
            window.btnOK->click();
            QCOMPARE(window.result(), int(QDialog::Accepted));
            required = window.IndexID();
        }
        QCOMPARE(row(QStringLiteral("BADANIA_SPEC_WYMAGANE"), required).value("BADANIA_SPEC").toString(),
                 QStringLiteral("Okulistyczne"));
        QCOMPARE(row(QStringLiteral("BADANIA_SPEC_WYMAGANE"), required).value("CZESTOSC").toString(),
                 QStringLiteral("co rok"));

        // Renaming the dictionary entry leaves the employee's examination as recorded.
        {
            TfrmBadanieSpecjalist dictionary(db(), 1);
            dictionary.show();
            QVERIFY(dictionary.Locate(QStringLiteral("ID_BADANIA_SPEC"), eyes));
            whenModal<TfrmBadanieSpecjalistEdit>([](TfrmBadanieSpecjalistEdit *w) {
                QCOMPARE(w->windowTitle(), QStringLiteral("Badanie specjalistyczne - edycja"));
                w->edNazwa->setText(QStringLiteral("Badanie okulistyczne"));
                w->btnOK->click();
            });
            dictionary.actEdit->trigger();
        }
        QCOMPARE(scalar(QStringLiteral("SELECT NAZWA FROM BADANIA_SPEC WHERE ID_BADANIA_SPEC = :ID"), {{"ID", eyes}})
                     .toString(),
                 QStringLiteral("Badanie okulistyczne"));
        QCOMPARE(row(QStringLiteral("BADANIA_SPEC_WYMAGANE"), required).value("BADANIA_SPEC").toString(),
                 QStringLiteral("Okulistyczne"));

        // The performed examination: chosen the same way, "Wyczyść" empties it; dates as typed.
        TfrmPracownikBadanieWykonane performed(db(), 1, m_employee);
        performed.show();
        whenModal<TfrmPracownikBadanieWykonaneEdit>([](TfrmPracownikBadanieWykonaneEdit *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Badania specjalistyczne wykonane - edycja"));
            whenModal<TfrmBadanieSpecjalist>([](TfrmBadanieSpecjalist *list) {
                QVERIFY(list->Locate(QStringLiteral("NAZWA"), QStringLiteral("Audiometryczne")));
                list->actSelect->trigger();
            });
            w->pkBadaniaSpec->ChooseButton()->click();
            QCOMPARE(w->edBadaniaSpec->text(), QStringLiteral("Audiometryczne"));
            w->pkBadaniaSpec->ClearButton()->click();
            QCOMPARE(w->edBadaniaSpec->text(), QString());
            whenModal<TfrmBadanieSpecjalist>([](TfrmBadanieSpecjalist *list) {
                QVERIFY(list->Locate(QStringLiteral("NAZWA"), QStringLiteral("Audiometryczne")));
                list->actSelect->trigger();
            });
            w->pkBadaniaSpec->ChooseButton()->click();
            w->dtDataBadania->setText(QStringLiteral("10.03.2024"));
            w->dtDataBadaniaKolejnego->setText(QStringLiteral("01.01.2024")); // earlier: stored as typed
            w->memPrzeciwskazania->setPlainText(QStringLiteral("hałas powyżej 85 dB"));
            w->btnOK->click();
        });
        performed.actAdd->trigger();
        QCOMPARE(performed.RowCount(), 1);
        QSqlQuery q = row(QStringLiteral("BADANIA_SPEC_WYKONANE"), performed.CurrentKey());
        QCOMPARE(q.value("ID_PRACOWNIK").toInt(), m_employee);
        QCOMPARE(q.value("BADANIA_SPEC").toString(), QStringLiteral("Audiometryczne"));
        QCOMPARE(q.value("DATA_BADANIA").toDate(), QDate(2024, 3, 10));
        QCOMPARE(q.value("DATA_BADANIA_KOLEJNEGO").toDate(), QDate(2024, 1, 1));
        QCOMPARE(blobText(q.value("PRZECIWSKAZANIA")), QStringLiteral("hałas powyżej 85 dB"));
        QCOMPARE(blobText(q.value("UWAGI")), QString()); // an empty memo is an empty text
        QVERIFY(!q.isNull("UWAGI"));
    }

    void preventiveExaminationKinds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("stored");
        QTest::newRow("new record: Brak") << -1 << "Brak";
        QTest::newRow("Wstępne") << 1 << "Wstępne";
        QTest::newRow("Okresowe") << 2 << "Okresowe";
        QTest::newRow("Kontrolne") << 3 << "Kontrolne";
    }
    void preventiveExaminationKinds()
    {
        QFETCH(int, index);
        QFETCH(QString, stored);
        TfrmPracownikBadanieProfilaktyczne list(db(), 1, m_employee);
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Badania profilaktyczne"));
        whenModal<TfrmPracownikBadanieProfilaktyczneEdit>([index](TfrmPracownikBadanieProfilaktyczneEdit *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Badanie profilaktyczne - edycja"));
            QCOMPARE(w->cbRodzajBadan->currentText(), QStringLiteral("Brak"));
            if (index >= 0)
                w->cbRodzajBadan->setCurrentIndex(index);
            w->dtDataBadania->setText(QStringLiteral("15.01.2024"));
            w->dtDataKolejnegoBadania->setText(QStringLiteral("15.01.2026"));
            w->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), 1);
        QSqlQuery q = row(QStringLiteral("BADANIA_PROFILAKTYCZNE"), list.CurrentKey());
        QCOMPARE(q.value("RODZAJ_BADAN").toString(), stored);
        QCOMPARE(q.value("ID_PRACOWNIK").toInt(), m_employee);
        QCOMPARE(q.value("DATA_KOLEJNEGO_BADANIA").toDate(), QDate(2026, 1, 15));

        whenModal<TfrmPracownikBadanieProfilaktyczneEdit>([stored](TfrmPracownikBadanieProfilaktyczneEdit *w) {
            QCOMPARE(w->cbRodzajBadan->currentText(), stored);
            QCOMPARE(w->dtDataBadania->text(), QStringLiteral("15.01.2024"));
            w->reject();
        });
        msgs().answers = {MessageService::Answer::Yes};
        list.actEdit->trigger();
    }

    // The employee's status and the kind of examination are coded columns of the referral.
    void referralCodes_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QString>("shownStatus");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QVariant>("savedStatus");
        QTest::addColumn<QVariant>("savedKind");
        QTest::newRow("employed, initial")
            << QVariant(0) << QVariant(1) << "jest zatrudniony" << 1 << QVariant(0) << QVariant(1);
        QTest::newRow("being hired, periodic")
            << QVariant(1) << QVariant(2) << "jest przyjmowany do pracy" << 2 << QVariant(1) << QVariant(2);
        QTest::newRow("none, control") << QVariant() << QVariant(3) << "-" << 3 << QVariant() << QVariant(3);
        QTest::newRow("other") << QVariant(0) << QVariant(4) << "jest zatrudniony" << 4 << QVariant(0) << QVariant(4);
        QTest::newRow("unknown status 7, no kind") << QVariant(7) << QVariant() << "-" << 0 << QVariant() << QVariant();
        QTest::newRow("unknown kind 9") << QVariant(1) << QVariant(9) << "jest przyjmowany do pracy" << 0 << QVariant(1)
                                        << QVariant();
    }
    void referralCodes()
    {
        QFETCH(QVariant, status);
        QFETCH(QVariant, kind);
        QFETCH(QString, shownStatus);
        QFETCH(int, checked);
        QFETCH(QVariant, savedStatus);
        QFETCH(QVariant, savedKind);
        const int id = db().nextKey(QStringLiteral("BADANIE_SKIEROWANIE"));
        sql(QStringLiteral("INSERT INTO BADANIE_SKIEROWANIE (ID_BADANIE_SKIEROWANIE, ID_PRACOWNIK, MIEJSCOWOSC, "
                           "STATUS_PRACOWNIKA, "
                           "RODZAJ_BADANIA, INNY_RODZAJ) VALUES (:ID, :P, 'Łódź', :S, :K, 'o braku przeciwwskazań')"),
            {{"ID", id}, {"P", m_employee}, {"S", status}, {"K", kind}});
        TfrmPracownikBadanieSkierowanieEdit window(db(), 1);
        window.SetTableName(QStringLiteral("BADANIE_SKIEROWANIE"));
        window.SetForeignKeyName(QStringLiteral("ID_PRACOWNIK"));
        window.SetForeignKeyValue(m_employee);
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.cbStatusPracownika->currentText(), shownStatus);
        QCOMPARE(window.CheckedKind(), checked);
        QCOMPARE(window.cbInnyRodzaj->isEnabled(), checked == 4);
        QCOMPARE(window.cbInnyRodzaj->currentText(), QStringLiteral("o braku przeciwwskazań"));
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QSqlQuery q = row(QStringLiteral("BADANIE_SKIEROWANIE"), id);
        QCOMPARE(q.value("STATUS_PRACOWNIKA").isNull(), savedStatus.isNull());
        QCOMPARE(q.value("STATUS_PRACOWNIKA").toInt(), savedStatus.toInt());
        QCOMPARE(q.value("RODZAJ_BADANIA").isNull(), savedKind.isNull());
        QCOMPARE(q.value("RODZAJ_BADANIA").toInt(), savedKind.toInt());
        QCOMPARE(q.value("INNY_RODZAJ").toString(), QStringLiteral("o braku przeciwwskazań"));
    }

    void newReferralWithTheRadioGroup()
    {
        TfrmPracownikBadanieSkierowanie list(db(), 1, m_employee);
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Skierowania na badania profilaktyczne"));
        whenModal<TfrmPracownikBadanieSkierowanieEdit>([](TfrmPracownikBadanieSkierowanieEdit *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Skierowanie na badanie profilaktyczne - edycja"));
            QCOMPARE(w->cbStatusPracownika->currentText(), QStringLiteral("-"));
            QCOMPARE(w->CheckedKind(), 0);
            QVERIFY(!w->cbInnyRodzaj->isEnabled());
            QCOMPARE(w->cbInnyRodzaj->count(), 8);
            QCOMPARE(w->cbInnyRodzaj->itemText(0), QString());
            QCOMPARE(w->rbInne->text(), QStringLiteral("Inne "));
            w->edMiejscowosc->setText(QStringLiteral("Częstochowa"));
            w->dtData->setText(QStringLiteral("02.04.2024"));
            w->cbStatusPracownika->setCurrentIndex(2);
            w->rbInne->click();
            QVERIFY(w->cbInnyRodzaj->isEnabled());
            w->cbInnyRodzaj->setCurrentIndex(5);
            // Checking another kind unchecks "Inne " and disables the list, which keeps its text.
            w->rbOkresowe->click();
            QVERIFY(!w->rbInne->isChecked());
            QVERIFY(!w->cbInnyRodzaj->isEnabled());
            QCOMPARE(w->CheckedKind(), 2);
            w->memCzynnikiSzkodliwe->setPlainText(QStringLiteral("hałas, pył spawalniczy"));
            w->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), 1);
        QCOMPARE(list.CurrentValue(QStringLiteral("RODZ_BADAN")).toString(), QStringLiteral("Okresowe"));
        QSqlQuery q = row(QStringLiteral("BADANIE_SKIEROWANIE"), list.CurrentKey());
        QCOMPARE(q.value("ID_PRACOWNIK").toInt(), m_employee);
        QCOMPARE(q.value("MIEJSCOWOSC").toString(), QStringLiteral("Częstochowa"));
        QCOMPARE(q.value("DATA").toDate(), QDate(2024, 4, 2));
        QCOMPARE(q.value("STATUS_PRACOWNIKA").toInt(), 1);
        QCOMPARE(q.value("RODZAJ_BADANIA").toInt(), 2);
        QCOMPARE(q.value("INNY_RODZAJ").toString(),
                 QStringLiteral("o braku przeciwwskazań do wykonywania pracy na ww. stanowisku"));
        QCOMPARE(blobText(q.value("CZYNNIKI_SZKODLIWE")), QStringLiteral("hałas, pył spawalniczy"));
    }

    // The list shows the kind's name, or the purpose typed for another (or no) kind.
    void referralKindColumn_data()
    {
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QVariant>("other");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << QVariant(1) << QVariant(QStringLiteral("x")) << "Wstępne";
        QTest::newRow("2") << QVariant(2) << QVariant() << "Okresowe";
        QTest::newRow("3") << QVariant(3) << QVariant() << "Kontrolne";
        QTest::newRow("4: the purpose") << QVariant(
            4) << QVariant(QStringLiteral("o konieczności przeniesienia pracownika do innej pracy"))
                                        << "o konieczności przeniesienia pracownika do innej pracy";
        QTest::newRow("none: the purpose")
            << QVariant() << QVariant(QStringLiteral("badanie sanitarne")) << "badanie sanitarne";
        QTest::newRow("none, no purpose") << QVariant() << QVariant() << "";
    }
    void referralKindColumn()
    {
        QFETCH(QVariant, kind);
        QFETCH(QVariant, other);
        QFETCH(QString, shown);
        const int otherEmployee = insertEmployee(db(), m_entity, QStringLiteral("Inny"));
        for (int employee : {m_employee, otherEmployee}) {
            const int id = db().nextKey(QStringLiteral("BADANIE_SKIEROWANIE"));
            sql(QStringLiteral("INSERT INTO BADANIE_SKIEROWANIE (ID_BADANIE_SKIEROWANIE, ID_PRACOWNIK, RODZAJ_BADANIA, "
                               "INNY_RODZAJ) "
                               "VALUES (:ID, :P, :K, :I)"),
                {{"ID", id}, {"P", employee}, {"K", kind}, {"I", other}});
        }
        TfrmPracownikBadanieSkierowanie list(db(), 1, m_employee);
        list.show();
        QCOMPARE(list.RowCount(), 1); // only this employee's referrals
        QCOMPARE(list.Model()->text(0, list.Model()->fieldIndex(QStringLiteral("RODZ_BADAN"))), shown);
    }

    // ------------------------------------------------------------------ reachable from the lists

    void employeeAndPositionListsOpenTheExaminations()
    {
        ModuleRegistry registry;
        DeadlineRegistry deadlines;
        ModuleContext context{registry, deadlines};
        registerExaminationModules(context);
        sql(QStringLiteral("UPDATE PRACOWNIK SET IMIE = 'Anna', NAZWISKO = 'Żółkiewska' WHERE ID_PRACOWNIK = :ID"),
            {{"ID", m_employee}});

        TfrmPracownik employees(db(), 1, m_entity);
        employees.show();
        QAction *preventive = menuEntry(employees.pmGrid, QStringLiteral("Badania profilaktyczne"));
        QVERIFY(preventive);
        QVERIFY(preventive->isEnabled());
        for (const char *caption : {"Badania specjalistyczne wymagane", "Badania specjalistyczne wykonane",
                                    "Skierowania na badania profilaktyczne"})
            QVERIFY2(menuEntry(employees.pmGrid, QString::fromUtf8(caption)), caption);
        QString title;
        whenModal<TfrmPracownikBadanieProfilaktyczne>([&title](TfrmPracownikBadanieProfilaktyczne *w) {
            title = w->windowTitle();
            w->reject();
        });
        preventive->trigger();
        QCOMPARE(title, QStringLiteral("Anna Żółkiewska - Badania profilaktyczne"));
        // ... and from the tool bar's drop-down of the same group
        QToolButton *group = nullptr;
        for (QToolButton *button : employees.tbMain->findChildren<QToolButton *>())
            if (button->text() == QStringLiteral("Badania lekarskie"))
                group = button;
        QVERIFY(group);
        QCOMPARE(group->popupMode(), QToolButton::InstantPopup);
        QVERIFY(group->isEnabled());
        QVERIFY(group->defaultAction());
        auto *groupMenu = qobject_cast<QMenu *>(preventive->parent());
        QVERIFY(groupMenu);
        QCOMPARE(groupMenu->menuAction(), group->defaultAction());
        QCOMPARE(groupMenu->actions().size(), 4);

        TfrmStanowisko positions(db(), 1, m_entity);
        positions.show();
        QAction *required =
            menuEntry(positions.pmGrid, QStringLiteral("Badania lekarskie specjalistyczne wymagane na stanowisku"));
        QVERIFY(required);
        whenModal<TfrmStanowiskoBadanieSpec>([&title](TfrmStanowiskoBadanieSpec *w) {
            title = w->windowTitle();
            w->reject();
        });
        required->trigger();
        QCOMPARE(title, QStringLiteral("Spawacz - Badania lekarskie specjalistyczne wymagane na stanowisku"));

        // Not offered while choosing an employee; disabled on an empty list.
        TfrmPracownik choosing(db(), 1, m_entity, TModeType::mtSelected);
        choosing.show();
        QVERIFY(!menuEntry(choosing.pmGrid, QStringLiteral("Badania profilaktyczne")));
        const int empty = insertEntity(db(), QStringLiteral("Pusty"));
        TfrmPracownik none(db(), 1, empty);
        none.show();
        QVERIFY(!menuEntry(none.pmGrid, QStringLiteral("Badania profilaktyczne"))->isEnabled());
    }

    void registersInTheRegisterMenu_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("examinations") << "frmRejestrBadanPracownikow"
                                      << "Rejestr badań lekarskich pracowników";
        QTest::newRow("vaccinations") << "frmRejestrSzczepien"
                                      << "Rejestr szczepień";
        QTest::newRow("lightning") << "frmRejestrInstalacjiOdgrom"
                                   << "Rejestr pomiarów instalacji odgromowej";
        QTest::newRow("electric shock") << "frmRejestrOchrPozar"
                                        << "Rejestr pomiarów ochrony przeciwporażeniowej";
        QTest::newRow("extinguishers") << "frmRejestrPrzeglGasnic"
                                       << "Rejestr przeglądów gaśnic";
    }
    void registersInTheRegisterMenu()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        ModuleRegistry registry;
        DeadlineRegistry deadlines;
        ModuleContext context{registry, deadlines};
        registerExaminationModules(context);
        QCOMPARE(registry.entries().size(), 5);
        const ModuleEntry *entry = registry.find(name);
        QVERIFY(entry);
        QCOMPARE(entry->kind, ModuleEntry::Kind::ModalRegister);
        QVERIFY(entry->needsEntity);
        std::unique_ptr<QWidget> window(entry->create(db(), 1, m_entity, nullptr));
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), title);
        auto *list = qobject_cast<TfrmBaseGridWindow *>(window.get());
        QVERIFY(list);
        QCOMPARE(list->ModeType(), TModeType::mtNormal);
    }
};

QTEST_MAIN(TestExaminations)
#include "tst_examinations.moc"
