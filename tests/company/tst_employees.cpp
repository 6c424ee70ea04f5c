#include "company/employees/employeemodules.h"
#include "company/employees/frmhistoriakursow.h"
#include "company/employees/frmhistoriakursowedit.h"
#include "company/employees/frmhistoriazatrudnienia.h"
#include "company/employees/frmhistoriazatrudnieniaedit.h"
#include "company/employees/frmpracownik.h"
#include "company/employees/frmpracownikedit.h"
#include "company/structure/frmstanowisko.h"
#include "company/structure/frmstrukturazakladu.h"
#include "company/structure/frmwydzial.h"
#include "company/employees/frmtytulubepieczenia.h"
#include "company/employees/frmwyksztalcenie.h"
#include "company/employees/frmwyksztalcenieedit.h"
#include "company/employees/frmzawod.h"
#include "company/employees/frmzawodedit.h"
#include "framework/picker.h"
#include "framework/fields.h"
#include "framework/identifiers.h"
#include "framework/modulecontext.h"
#include "framework/recordlistmodel.h"
#include "tests/company/employeetests.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {
const QDate today = QDate::currentDate();

int idOf(Connection &db, const QString &sql)
{
    QSqlQuery q = execSql(db, sql);
    return q.next() ? q.value(0).toInt() : 0;
}
} // namespace

class TestEmployees : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_other = 0;
    int m_position = 0;
    int m_department = 0;
    int m_otherDepartment = 0;

    QSqlQuery employeeRow(int id)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID"), {{"ID", id}});
        if (!q.next())
            qFatal("employee %d missing", id);
        return q;
    }

    int addPosition(int entity, const QString &name, const QString &unit)
    {
        const int id = insertNamed(db(), QStringLiteral("STANOWISKO"), entity, name);
        sql(QStringLiteral("UPDATE STANOWISKO SET KOMORKA_ORGANIZACYJNA = :K WHERE ID_STANOWISKO = :ID"),
            {{"ID", id}, {"K", unit}});
        return id;
    }

    int addDepartment(int entity, const QString &shortName, const QString &name)
    {
        const int id = insertNamed(db(), QStringLiteral("WYDZIAL"), entity, name);
        sql(QStringLiteral("UPDATE WYDZIAL SET NAZWA_SKROCONA = :S WHERE ID_WYDZIAL = :ID"),
            {{"ID", id}, {"S", shortName}});
        return id;
    }

    int zawod(const char *code)
    {
        return idOf(db(), QStringLiteral("SELECT ID_ZAWOD FROM ZAWOD WHERE KOD = '%1'").arg(QLatin1String(code)));
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        m_entity = insertEntity(db(), QStringLiteral("Zakład A"));
        m_other = insertEntity(db(), QStringLiteral("Zakład B"));
        m_position = addPosition(m_entity, QStringLiteral("Spawacz"), QStringLiteral("Wydział produkcji"));
        addPosition(m_other, QStringLiteral("Kierowca"), QStringLiteral("Transport"));
        m_department = addDepartment(m_entity, QStringLiteral("PROD"), QStringLiteral("Produkcja"));
        m_otherDepartment = addDepartment(m_other, QStringLiteral("TRAN"), QStringLiteral("Transport"));
    }

    // ------------------------------------------------------------------ the list and its search

    void search_data()
    {
        QTest::addColumn<bool>("employed");
        QTest::addColumn<bool>("dismissed");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");
        const QStringList employedToday{"Dzisiejsza", "Nowak", "Żółtowska"};
        QTest::newRow("fresh list: employed today") << true << false << ""
                                                    << ""
                                                    << "" << employedToday;
        QTest::newRow("dismissed only") << false << true << ""
                                        << ""
                                        << "" << QStringList{"Wczorajszy"};
        QTest::newRow("both") << true << true << ""
                              << ""
                              << "" << QStringList{"Dzisiejsza", "Nowak", "Wczorajszy", "Żółtowska"};
        QTest::newRow("neither") << false << false << ""
                                 << ""
                                 << "" << QStringList{};
        QTest::newRow("neither with a surname") << false << false << "nowak"
                                                << ""
                                                << "" << QStringList{};
        QTest::newRow("surname part, other entity left out") << true << false << "owa"
                                                             << ""
                                                             << "" << QStringList{"Nowak"};
        QTest::newRow("Polish letters in any case") << true << true << "żół"
                                                    << ""
                                                    << "" << QStringList{"Żółtowska"};
        QTest::newRow("born from") << true << false << ""
                                   << "01.01.1985"
                                   << "" << QStringList{"Dzisiejsza", "Żółtowska"};
        QTest::newRow("born until") << true << true << ""
                                    << ""
                                    << "31.12.1985" << QStringList{"Nowak", "Wczorajszy"};
        QTest::newRow("born between, bounds included") << true << true << ""
                                                       << "01.01.1980"
                                                       << "05.05.1990" << QStringList{"Dzisiejsza", "Nowak"};
        QTest::newRow("invalid date adds nothing") << true << false << ""
                                                   << "31.02.2000"
                                                   << "" << employedToday;
        QTest::newRow("everything") << true << true << "a"
                                    << "1.1.1960"
                                    << "1.1.1995" << QStringList{"Dzisiejsza", "Nowak", "Wczorajszy"};
    }

    void search()
    {
        QFETCH(bool, employed);
        QFETCH(bool, dismissed);
        QFETCH(QString, surname);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        addEmployee(db(), m_entity, QStringLiteral("Nowak"), QDate(1980, 1, 1));
        addEmployee(db(), m_entity, QStringLiteral("Dzisiejsza"), QDate(1990, 5, 5), today);
        addEmployee(db(), m_entity, QStringLiteral("Wczorajszy"), QDate(1970, 3, 3), today.addDays(-1));
        addEmployee(db(), m_entity, QStringLiteral("Żółtowska"), QDate(2000, 2, 2));
        addEmployee(db(), m_other, QStringLiteral("Nowakowski"), QDate(1980, 1, 1));

        TfrmPracownik list(db(), 1, m_entity);
        list.cbZatrudnieni->setChecked(employed);
        list.cbZwolnieni->setChecked(dismissed);
        list.edNazwisko->setText(surname);
        list.dtOd->setText(from);
        list.dtDo->setText(to);
        list.show();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(shownValues(list, QStringLiteral("NAZWISKO")), expected);
        QCOMPARE(list.lblRecordCount->text(), QString::number(expected.size()));
    }

    void boxesAndButtonsRunTheSearch()
    {
        addEmployee(db(), m_entity, QStringLiteral("Nowak"));
        addEmployee(db(), m_entity, QStringLiteral("Wczorajszy"), {}, today.addDays(-1));
        TfrmPracownik list(db(), 1, m_entity);
        list.show();
        QCOMPARE(shownValues(list, QStringLiteral("NAZWISKO")), QStringList{"Nowak"});
        list.cbZwolnieni->click();
        QCOMPARE(shownValues(list, QStringLiteral("NAZWISKO")), (QStringList{"Nowak", "Wczorajszy"}));
        list.cbZatrudnieni->click();
        QCOMPARE(shownValues(list, QStringLiteral("NAZWISKO")), QStringList{"Wczorajszy"});
        list.edNazwisko->setText(QStringLiteral("xyz"));
        QTest::keyClick(list.edNazwisko, Qt::Key_Return);
        QCOMPARE(list.RowCount(), 0);
        list.edNazwisko->clear();
        list.actSearch->trigger();
        QCOMPARE(list.RowCount(), 1);
        // "Odśwież" shows employees added meanwhile, by the same rules.
        addEmployee(db(), m_entity, QStringLiteral("Zwolniony"), {}, today.addDays(-10));
        list.actRefresh->trigger();
        QCOMPARE(shownValues(list, QStringLiteral("NAZWISKO")), (QStringList{"Wczorajszy", "Zwolniony"}));
    }

    void choosingModeGivesTheChosenRow()
    {
        addEmployee(db(), m_entity, QStringLiteral("Adamski"));
        const int chosen = addEmployee(db(), m_entity, QStringLiteral("Bednarek"), QDate(1977, 7, 7), {},
                                       QStringLiteral("77070712345"));
        sql(QStringLiteral("UPDATE PRACOWNIK SET ID_STANOWISKO_PRACY = :S WHERE ID_PRACOWNIK = :ID"),
            {{"S", m_position}, {"ID", chosen}});
        addEmployee(db(), m_entity, QStringLiteral("Cieślak"));
        addEmployee(db(), m_entity, QStringLiteral("Dawny"), {}, today.addDays(-3));

        TfrmPracownik list(db(), 1, m_entity, TModeType::mtSelected);
        list.SetSelectedFieldValue(QString::number(chosen));
        list.SetSelectedFieldName(QStringLiteral("ID_PRACOWNIK"));
        QVERIFY(list.actSelect->isVisible());
        QVERIFY(!list.actImport->isVisible());
        onModal<TfrmPracownik>([](TfrmPracownik *w) { w->actSelect->trigger(); });
        list.exec();
        QVERIFY(list.IsSelection());
        QCOMPARE(list.RowCount(), 3); // a fresh list shows the employed only
        QCOMPARE(list.CurrentKey(), chosen);
        // Every PRACOWNIK column in the table's order, then the position and the entity.
        const QSqlRecord row = list.CurrentRecord();
        QCOMPARE(row.count(), 76);
        QCOMPARE(row.fieldName(0), QStringLiteral("ID_PRACOWNIK"));
        QCOMPARE(row.fieldName(2), QStringLiteral("IMIE"));
        QCOMPARE(row.fieldName(4), QStringLiteral("NAZWISKO"));
        QCOMPARE(row.fieldName(9), QStringLiteral("DATA_URODZENIA"));
        QCOMPARE(row.fieldName(38), QStringLiteral("PESEL"));
        QCOMPARE(row.fieldName(73), QStringLiteral("ID_WYDZIAL"));
        QCOMPARE(row.fieldName(74), QStringLiteral("NAZWA"));
        QCOMPARE(row.fieldName(75), QStringLiteral("PG_NAZWA"));
        QCOMPARE(list.CurrentValue(4).toString(), QStringLiteral("Bednarek"));
        QCOMPARE(list.CurrentValue(9).toDate(), QDate(1977, 7, 7));
        QCOMPARE(list.CurrentValue(58).toInt(), m_position);
        QCOMPARE(list.CurrentValue(75).toString(), QStringLiteral("Zakład A"));
        QCOMPARE(list.CurrentValue(QStringLiteral("PESEL")).toString(), QStringLiteral("77070712345"));
        QCOMPARE(list.CurrentValue(QStringLiteral("NAZWA")).toString(), QStringLiteral("Spawacz"));
        QCOMPARE(list.CurrentValue(QStringLiteral("PG_NAZWA")).toString(), QStringLiteral("Zakład A"));
    }

    void embeddedForADepartment()
    {
        const int inDepartment = addEmployee(db(), m_entity, QStringLiteral("Wydziałowy"));
        sql(QStringLiteral("UPDATE PRACOWNIK SET ID_WYDZIAL = :W WHERE ID_PRACOWNIK = :ID"),
            {{"W", m_department}, {"ID", inDepartment}});
        addEmployee(db(), m_entity, QStringLiteral("Inny"));
        QWidget tab;
        auto *list = new TfrmPracownik(db(), 1, m_entity, TModeType::mtFrame, &tab);
        list->SetDepartment(m_department);
        tab.show();
        QVERIFY(!list->isWindow());
        QVERIFY(!list->actClose->isVisible());
        QCOMPARE(shownValues(*list, QStringLiteral("NAZWISKO")), QStringList{"Wydziałowy"});

        // Added here, an employee starts in the department.
        onModal<TfrmPracownikEdit>([](TfrmPracownikEdit *w) {
            QCOMPARE(w->edWydzial->text(), QStringLiteral("Produkcja"));
            w->edNazwisko->setText(QStringLiteral("Nowy"));
            w->btnOK->click();
        });
        list->actAdd->trigger();
        QCOMPARE(shownValues(*list, QStringLiteral("NAZWISKO")), (QStringList{"Nowy", "Wydziałowy"}));
        QCOMPARE(list->CurrentValue(QStringLiteral("NAZWISKO")).toString(), QStringLiteral("Nowy"));
        QCOMPARE(list->CurrentValue(QStringLiteral("ID_PODMIOT_GOSPODARCZY")).toInt(), m_entity);
    }

    // ------------------------------------------------------------------ the edit window

    void savesAndLoadsTheQuestionnaire()
    {
        int id = 0;
        {
            TfrmPracownikEdit window(db(), 1);
            window.SetEntityID(m_entity);
            window.show();
            QCOMPARE(window.pcMain->count(), 4);
            QCOMPARE(window.pcMain->tabText(0), QStringLiteral("Ogólne"));
            QCOMPARE(window.pcMain->tabText(3), QStringLiteral("Inne"));
            QVERIFY(window.gbWyksztalcenie->isHidden());
            QVERIFY(window.gbZgodnosc->isHidden());
            QCOMPARE(window.cbPlec->currentText(), QStringLiteral("-"));
            QCOMPARE(window.cbStanCywilny->currentText(), QString());
            QCOMPARE(window.cbWojewodztwoZameld->count(), 16);
            QCOMPARE(window.cbRodzajUmowy->itemText(2), QStringLiteral("o pracę na czas nieokreślony"));
            window.edImie->setText(QStringLiteral("Zofia"));
            window.edNazwisko->setText(QStringLiteral("Wiśniewska"));
            window.dtDataUrodzenia->setText(QStringLiteral("05.11.1975"));
            window.cbWojewodztwoUrodzenia->setCurrentIndex(4);
            window.cbStanCywilny->setEditText(QStringLiteral("mężatka"));
            window.cbPlec->setCurrentIndex(2);
            window.edKodPocztowyZameld->setText(QStringLiteral("90-001"));
            window.edMiejscowoscZameld->setText(QStringLiteral("Łódź"));
            window.cbRodzajUmowy->setEditText(QStringLiteral("umowa własna"));
            window.dtDataZatrudnienia->setText(QStringLiteral("04.01.2010"));
            window.edStazPracy->setText(QStringLiteral("7"));
            window.memDodatkoweInformacje->setPlainText(QStringLiteral("prawo jazdy kat. B"));
            window.btnOK->click();
            QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
            QCOMPARE(window.result(), int(QDialog::Accepted));
            id = window.IndexID();
        }
        QSqlQuery q = employeeRow(id);
        QCOMPARE(q.value("ID_PODMIOT_GOSPODARCZY").toInt(), m_entity);
        QCOMPARE(q.value("NAZWISKO").toString(), QStringLiteral("Wiśniewska"));
        QCOMPARE(q.value("DATA_URODZENIA").toDate(), QDate(1975, 11, 5));
        QCOMPARE(q.value("WOJEWODZTWO_URODZENIA").toString(), QStringLiteral("łódzkie"));
        QCOMPARE(q.value("STAN_CYWILNY").toString(), QStringLiteral("mężatka"));
        QCOMPARE(q.value("PLEC").toInt(), 1);
        QCOMPARE(q.value("ZGODNOSC_Z_DOKUMENTEM").toInt(), 0);
        QCOMPARE(q.value("RODZAJ_UMOWY_O_PRACE").toString(), QStringLiteral("umowa własna"));
        QCOMPARE(q.value("STAZ_PRACY").toString(), QStringLiteral("7"));
        QVERIFY(q.isNull("WOJEWODZTWO_ZAMELD"));
        QVERIFY(q.isNull("KOMORKA_ORGANIZACYJNA"));

        TfrmPracownikEdit window(db(), 1);
        window.SetEntityID(m_entity);
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.cbPlec->currentText(), QStringLiteral("kobieta"));
        QCOMPARE(window.cbStanCywilny->currentText(), QStringLiteral("mężatka"));
        QCOMPARE(window.memDodatkoweInformacje->toPlainText(), QStringLiteral("prawo jazdy kat. B"));
        QCOMPARE(window.edMiejscowoscKoresp->text(), QStringLiteral("Łódź"));
    }

    void sexCodes_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVariant>("saved");
        QTest::newRow("man") << QVariant(0) << "mężczyzna" << QVariant(0);
        QTest::newRow("woman") << QVariant(1) << "kobieta" << QVariant(1);
        QTest::newRow("NULL") << QVariant() << "-" << QVariant();
        QTest::newRow("unknown 2") << QVariant(2) << "-" << QVariant();
    }

    void sexCodes()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(QVariant, saved);
        const int id = addEmployee(db(), m_entity, QStringLiteral("Płciowy"));
        sql(QStringLiteral("UPDATE PRACOWNIK SET PLEC = :P WHERE ID_PRACOWNIK = :ID"), {{"P", stored}, {"ID", id}});
        TfrmPracownikEdit window(db(), 1);
        window.SetEntityID(m_entity);
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.cbPlec->currentText(), shown);
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const QVariant value = employeeRow(id).value("PLEC");
        QCOMPARE(value.isNull(), saved.isNull());
        if (!saved.isNull())
            QCOMPARE(value.toInt(), saved.toInt());
    }

    void documentNumberSurvivesTheKindRule()
    {
        const int id = addEmployee(db(), m_entity, QStringLiteral("Dokumentowy"));
        sql(QStringLiteral("UPDATE PRACOWNIK SET ZGODNOSC_Z_DOKUMENTEM = NULL, ZGODNOSC_Z_NUMEREM_DOKUMENTU = 'ABC123' "
                           "WHERE ID_PRACOWNIK = :ID"),
            {{"ID", id}});
        TfrmPracownikEdit window(db(), 1);
        window.SetEntityID(m_entity);
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.cbRodzajDokumentu->currentText(), QStringLiteral("Brak"));
        QVERIFY(!window.edNumerDokumentu->isEnabled());
        QCOMPARE(window.edNumerDokumentu->text(), QStringLiteral("ABC123"));
        window.btnOK->click();
        QCOMPARE(employeeRow(id).value("ZGODNOSC_Z_NUMEREM_DOKUMENTU").toString(), QStringLiteral("ABC123"));
        QCOMPARE(employeeRow(id).value("ZGODNOSC_Z_DOKUMENTEM").toInt(), 0);

        TfrmPracownikEdit again(db(), 1);
        again.SetEntityID(m_entity);
        again.SetIndexID(id);
        again.show();
        again.cbRodzajDokumentu->setCurrentIndex(2);
        QVERIFY(again.edNumerDokumentu->isEnabled());
        QCOMPARE(again.edNumerDokumentu->text(), QStringLiteral("ABC123"));
        again.cbRodzajDokumentu->setCurrentIndex(0); // the user's own "Brak" empties the number
        QCOMPARE(again.edNumerDokumentu->text(), QString());
        again.btnOK->click();
        QVERIFY(employeeRow(id).isNull("ZGODNOSC_Z_NUMEREM_DOKUMENTU"));
    }

    void correspondenceAddress_data()
    {
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QStringList>("expected"); // code, town, street, house, flat
        const QStringList registered{"30-001", "Kraków", "Długa", "12", "3"};
        QTest::newRow("empty: copied on save") << ""
                                               << "" << registered;
        QTest::newRow("only a street: kept") << ""
                                             << "Krótka" << QStringList{"", "", "Krótka", "", ""};
        QTest::newRow("only a town: kept") << "Tarnów"
                                           << "" << QStringList{"", "Tarnów", "", "", ""};
    }

    void correspondenceAddress()
    {
        QFETCH(QString, town);
        QFETCH(QString, street);
        QFETCH(QStringList, expected);
        TfrmPracownikEdit window(db(), 1);
        window.SetEntityID(m_entity);
        window.show();
        window.edNazwisko->setText(QStringLiteral("Adresowy"));
        window.edKodPocztowyZameld->setText(QStringLiteral("30-001"));
        window.edMiejscowoscZameld->setText(QStringLiteral("Kraków"));
        window.edUlicaZameld->setText(QStringLiteral("Długa"));
        window.edNumerDomuZameld->setText(QStringLiteral("12"));
        window.edNumerMieszkZameld->setText(QStringLiteral("3"));
        window.edMiejscowoscKoresp->setText(town);
        window.edUlicaKoresp->setText(street);
        window.btnOK->click();
        QSqlQuery q = employeeRow(window.IndexID());
        QStringList stored;
        for (const char *c :
             {"KOD_POCZTOWY_KORESP", "MIEJSCOWOSC_KORESP", "ULICA_KORESP", "NUMER_DOMU_KORESP", "NUMER_MIESZK_KORESP"})
            stored << q.value(c).toString();
        QCOMPARE(stored, expected);
    }

    void jakWyzejCopiesTheRegisteredAddress()
    {
        TfrmPracownikEdit window(db(), 1);
        window.show();
        window.edKodPocztowyZameld->setText(QStringLiteral("80-001"));
        window.edMiejscowoscZameld->setText(QStringLiteral("Gdańsk"));
        window.edUlicaZameld->setText(QStringLiteral("Ogarna"));
        window.edNumerDomuZameld->setText(QStringLiteral("5"));
        window.edNumerMieszkZameld->setText(QString());
        window.edGminaZameld->setText(QStringLiteral("Gdańsk"));
        window.edNumerMieszkKoresp->setText(QStringLiteral("99"));
        window.btnJakWyzej->click();
        QCOMPARE(window.edKodPocztowyKoresp->text(), QStringLiteral("80-001"));
        QCOMPARE(window.edMiejscowoscKoresp->text(), QStringLiteral("Gdańsk"));
        QCOMPARE(window.edUlicaKoresp->text(), QStringLiteral("Ogarna"));
        QCOMPARE(window.edNumerDomuKoresp->text(), QStringLiteral("5"));
        QCOMPARE(window.edNumerMieszkKoresp->text(), QString());
    }

    void lookupsOnOpen_data()
    {
        QTest::addColumn<bool>("ownDepartment");
        QTest::newRow("department of the entity") << true;
        QTest::newRow("department of another entity") << false;
    }

    void lookupsOnOpen()
    {
        QFETCH(bool, ownDepartment);
        const int department = ownDepartment ? m_department : m_otherDepartment;
        const int id = addEmployee(db(), m_entity, QStringLiteral("Powiązany"));
        sql(QStringLiteral(
                "UPDATE PRACOWNIK SET ID_ZAWOD_WYKONYWANY = :ZW, ID_ZAWOD_WYUCZONY = :ZU, ID_STANOWISKO_PRACY = :S, "
                "ID_WYKSZTALCENIA = (SELECT ID_WYKSZTALCENIE FROM WYKSZTALCENIE WHERE KOD = '3T'), "
                "ID_UBEZP_PODM_PODST = (SELECT ID_UBEZP_PODM_PODST FROM UBEZP_PODM_PODST WHERE KOD = '0110'), "
                "ID_UBEZP_PRAWO = (SELECT ID_UBEZP_PRAWO FROM UBEZP_PRAWO WHERE KOD = '1'), "
                "ID_UBEZP_STOPIEN = (SELECT ID_UBEZP_STOPIEN FROM UBEZP_STOPIEN WHERE KOD = '0'), "
                "ID_WYDZIAL = :W WHERE ID_PRACOWNIK = :ID"),
            {{"ZW", zawod("721204")}, {"ZU", zawod("331301")}, {"S", m_position}, {"W", department}, {"ID", id}});
        TfrmPracownikEdit window(db(), 1);
        window.SetEntityID(m_entity);
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.edKodZawoduWykonywanego->text(), QStringLiteral("721204"));
        QCOMPARE(window.edZawodWykonywany->text(), QStringLiteral("Spawacz"));
        QCOMPARE(window.edKodZawoduWyuczonego->text(), QStringLiteral("331301"));
        QCOMPARE(window.edStanowisko->text(), QStringLiteral("Spawacz"));
        QCOMPARE(window.edKomorkaOrganizacyjna->text(), QStringLiteral("Wydział produkcji"));
        QCOMPARE(window.edKodWyksztalcenia->text(), QStringLiteral("3T"));
        QCOMPARE(window.edKodUbezp[0]->text() + window.edKodUbezp[1]->text() + window.edKodUbezp[2]->text(),
                 QStringLiteral("011010"));
        QCOMPARE(window.edTytulUbezpieczenia->text(),
                 QStringLiteral("pracownik podlegający ubezpieczeniom społecznym i ubezpieczeniu zdrowotnemu - "
                                "ustalone prawo do emerytury - brak orzeczenia o niepełnosprawności"));
        QCOMPARE(window.edKodWydzialu->text(), ownDepartment ? QStringLiteral("PROD") : QString());
        QCOMPARE(window.edWydzial->text(), ownDepartment ? QStringLiteral("Produkcja") : QString());
        QCOMPARE(window.edIdWydzial->text(), QString::number(department));
        window.btnOK->click();
        QCOMPARE(employeeRow(id).value("ID_WYDZIAL").toInt(), department);
        QCOMPARE(employeeRow(id).value("ID_STANOWISKO_PRACY").toInt(), m_position);
    }

    void pickersChooseAndClear()
    {
        const int id = addEmployee(db(), m_entity, QStringLiteral("Wybierany"));
        sql(QStringLiteral("UPDATE PRACOWNIK SET ID_ZAWOD_WYKONYWANY = :ZW WHERE ID_PRACOWNIK = :ID"),
            {{"ZW", zawod("721204")}, {"ID", id}});
        TfrmPracownikEdit window(db(), 1);
        window.SetEntityID(m_entity);
        window.SetIndexID(id);
        window.show();

        // The profession list opens on the current profession; closing it without a choice changes nothing.
        onModal<TfrmZawod>([](TfrmZawod *list) {
            QCOMPARE(list->CurrentValue(QStringLiteral("KOD")).toString(), QStringLiteral("721204"));
            list->reject();
        });
        window.btnWybierzZawodWykonywany->click();
        QCOMPARE(window.edKodZawoduWykonywanego->text(), QStringLiteral("721204"));

        onModal<TfrmZawod>([](TfrmZawod *list) {
            QVERIFY(list->Locate(QStringLiteral("KOD"), QStringLiteral("241103")));
            list->actSelect->trigger();
        });
        window.btnWybierzZawodWykonywany->click();
        QCOMPARE(window.edKodZawoduWykonywanego->text(), QStringLiteral("241103"));
        QCOMPARE(window.edZawodWykonywany->text(), QStringLiteral("Specjalista do spraw rachunkowości"));

        // Positions and departments are those of the window's entity.
        onModal<TfrmStanowisko>([](TfrmStanowisko *list) {
            QCOMPARE(list->RowCount(), 1);
            list->actSelect->trigger();
        });
        window.btnWybierzStanowisko->click();
        QCOMPARE(window.edStanowisko->text(), QStringLiteral("Spawacz"));
        QCOMPARE(window.edKomorkaOrganizacyjna->text(), QStringLiteral("Wydział produkcji"));

        onModal<TfrmWydzial>([](TfrmWydzial *list) {
            QCOMPARE(list->RowCount(), 1);
            list->actSelect->trigger();
        });
        window.btnDodajWydzial->click();
        QCOMPARE(window.edKodWydzialu->text(), QStringLiteral("PROD"));
        QCOMPARE(window.edWydzial->text(), QStringLiteral("Produkcja"));
        QVERIFY(window.btnWyczyscWydzial->isHidden());

        onModal<TfrmWyksztalcenie>([](TfrmWyksztalcenie *list) {
            QVERIFY(list->Locate(QStringLiteral("KOD"), QStringLiteral("7")));
            list->actSelect->trigger();
        });
        window.btnWybierzWyksztalcenie->click();
        QCOMPARE(window.edKodWyksztalcenia->text(), QStringLiteral("7"));

        window.btnWyczyscStanowisko->click();
        QCOMPARE(window.edStanowisko->text(), QString());
        QCOMPARE(window.edIdStanowisko->text(), QString());
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QSqlQuery q = employeeRow(id);
        QCOMPARE(q.value("ID_ZAWOD_WYKONYWANY").toInt(), zawod("241103"));
        QVERIFY(q.isNull("ID_STANOWISKO_PRACY"));
        QCOMPARE(q.value("ID_WYDZIAL").toInt(), m_department);
        QCOMPARE(q.value("ID_WYKSZTALCENIA").toInt(),
                 idOf(db(), QStringLiteral("SELECT ID_WYKSZTALCENIE FROM WYKSZTALCENIE WHERE KOD = '7'")));
    }

    void insuranceTitle()
    {
        TfrmPracownikEdit window(db(), 1);
        window.SetEntityID(m_entity);
        window.show();
        window.edNazwisko->setText(QStringLiteral("Ubezpieczony"));
        QString dialogTitle;
        onModal<TfrmTytulUbepieczenia>([&dialogTitle](TfrmTytulUbepieczenia *dialog) {
            QVERIFY(dialog->btnOK->isEnabled());
            QCOMPARE(dialog->lbPart[2]->count(), 4);
            QCOMPARE(dialog->lbPart[2]->item(2)->text(),
                     QStringLiteral("2 - orzeczenie o umiarkowanym stopniu niepełnosprawności"));
            dialog->lbPart[2]->setCurrentRow(2);
            QCOMPARE(dialog->edKod[2]->text(), QStringLiteral("2"));
            dialogTitle = dialog->edTytul->text();
            dialog->btnOK->click();
        });
        window.btnWybierzTytul->click();
        QCOMPARE(dialogTitle, QStringLiteral(" -  - orzeczenie o umiarkowanym stopniu niepełnosprawności"));
        QCOMPARE(window.edTytulUbezpieczenia->text(),
                 QStringLiteral("orzeczenie o umiarkowanym stopniu niepełnosprawności"));
        QCOMPARE(window.edKodUbezp[2]->text(), QStringLiteral("2"));
        QVERIFY(window.edIdUbezp[0]->text().isEmpty());

        // The dialog opens on the employee's parts; two chosen parts join with " - ".
        onModal<TfrmTytulUbepieczenia>([](TfrmTytulUbepieczenia *dialog) {
            QCOMPARE(dialog->lbPart[2]->currentRow(), 2);
            QCOMPARE(dialog->lbPart[0]->currentRow(), -1);
            dialog->lbPart[0]->setCurrentRow(0);
            dialog->btnOK->click();
        });
        window.btnWybierzTytul->click();
        QCOMPARE(window.edTytulUbezpieczenia->text(),
                 QStringLiteral("pracownik podlegający ubezpieczeniom społecznym i ubezpieczeniu zdrowotnemu - "
                                "orzeczenie o umiarkowanym stopniu niepełnosprawności"));
        // "Anuluj" (after the closing question) keeps the title.
        msgs().defaultAnswer = MessageService::Answer::Yes;
        onModal<TfrmTytulUbepieczenia>([](TfrmTytulUbepieczenia *dialog) {
            dialog->lbPart[1]->setCurrentRow(1);
            dialog->btnCancel->click();
        });
        window.btnWybierzTytul->click();
        QVERIFY(window.edIdUbezp[1]->text().isEmpty());
        window.btnOK->click();
        QSqlQuery q = employeeRow(window.IndexID());
        QVERIFY(!q.isNull("ID_UBEZP_PODM_PODST"));
        QVERIFY(q.isNull("ID_UBEZP_PRAWO"));
        QVERIFY(!q.isNull("ID_UBEZP_STOPIEN"));

        TfrmPracownikEdit again(db(), 1);
        again.SetEntityID(m_entity);
        again.SetIndexID(window.IndexID());
        again.show();
        again.btnWyczyscTytul->click();
        QCOMPARE(again.edTytulUbezpieczenia->text(), QString());
        QCOMPARE(again.edKodUbezp[0]->text(), QString());
        again.btnOK->click();
        QVERIFY(employeeRow(window.IndexID()).isNull("ID_UBEZP_STOPIEN"));
    }

    void employmentDateHints()
    {
        const int id = addEmployee(db(), m_entity, QStringLiteral("Daty"));
        sql(QStringLiteral("UPDATE PRACOWNIK SET DATA_ZATRUDNIENIA = '2020-02-01', DATA_ROZWIAZANIA = '2020-01-01' "
                           "WHERE ID_PRACOWNIK = :ID"),
            {{"ID", id}});
        TfrmPracownikEdit window(db(), 1);
        window.SetEntityID(m_entity);
        window.SetIndexID(id);
        window.show();
        // Loading inconsistent dates raises nothing.
        QVERIFY(!window.dtDataRozwiazania->property("balloonHint").isValid());
        QVERIFY(!window.dtDataZatrudnienia->property("balloonHint").isValid());

        window.dtDataZatrudnienia->setText(QStringLiteral("01.03.2020"));
        QCOMPARE(window.dtDataRozwiazania->property("balloonHint").toString(),
                 QStringLiteral("Data rozwiązania stosunku pracy jest wcześniejsza niż data zatrudnienia.    "));
        window.dtDataRozwiazania->setText(QStringLiteral("15.01.2020"));
        QCOMPARE(window.dtDataZatrudnienia->property("balloonHint").toString(),
                 QStringLiteral("Data zatrudnienia jest późniejsza niż data rozwiązania stosunku pracy.    "));
        // Hints never block saving.
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(employeeRow(id).value("DATA_ROZWIAZANIA").toDate(), QDate(2020, 1, 15));
    }

    // ------------------------------------------------------------------ identification numbers

    void identifiers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("problem"); // empty: no warning
        const int pesel = int(IdentifierKind::Pesel), nip = int(IdentifierKind::Nip),
                  regon = int(IdentifierKind::Regon);
        QTest::newRow("PESEL valid") << pesel << "80031512349"
                                     << "";
        QTest::newRow("PESEL 2000s valid") << pesel << "02270803624"
                                           << "";
        QTest::newRow("PESEL check digit") << pesel << "80031512340"
                                           << "Nieprawidłowa cyfra kontrolna numeru PESEL.";
        QTest::newRow("PESEL short") << pesel << "8003151234"
                                     << "Numer PESEL musi mieć 11 cyfr.";
        QTest::newRow("PESEL impossible date") << pesel << "80133112342"
                                               << "Numer PESEL zawiera nieprawidłową datę urodzenia.";
        QTest::newRow("PESEL empty") << pesel << ""
                                     << "";
        QTest::newRow("NIP valid") << nip << "5260250274"
                                   << "";
        QTest::newRow("NIP with dashes") << nip << "526-025-02-74"
                                         << "";
        QTest::newRow("NIP check digit") << nip << "5260250275"
                                         << "Nieprawidłowa cyfra kontrolna numeru NIP.";
        QTest::newRow("NIP short") << nip << "526025027"
                                   << "Numer NIP musi mieć 10 cyfr.";
        QTest::newRow("REGON 9 valid") << regon << "123456785"
                                       << "";
        QTest::newRow("REGON 9 check digit") << regon << "123456786"
                                             << "Nieprawidłowa cyfra kontrolna numeru REGON.";
        QTest::newRow("REGON 14 valid") << regon << "12345678512347"
                                        << "";
        QTest::newRow("REGON 14 check digit") << regon << "12345678512348"
                                              << "Nieprawidłowa cyfra kontrolna numeru REGON.";
        QTest::newRow("REGON 10 digits") << regon << "1234567850"
                                         << "Numer REGON musi mieć 9 albo 14 cyfr.";
    }

    void identifiers()
    {
        QFETCH(int, kind);
        QFETCH(QString, number);
        QFETCH(QString, problem);
        QCOMPARE(identifierProblem(IdentifierKind(kind), number), problem);
        QLineEdit field;
        field.setToolTip(QStringLiteral("pomoc"));
        attachIdentifierCheck(&field, IdentifierKind(kind));
        field.setText(number);
        QCOMPARE(identifierWarning(&field), problem);
        QCOMPARE(field.toolTip(), problem.isEmpty() ? QStringLiteral("pomoc") : problem);
        field.clear();
        QCOMPARE(identifierWarning(&field), QString());
        QCOMPARE(field.toolTip(), QStringLiteral("pomoc"));
    }

    void wrongPeselWarnsButSaves()
    {
        TfrmPracownikEdit window(db(), 1);
        window.SetEntityID(m_entity);
        window.show();
        window.edNazwisko->setText(QStringLiteral("Błędny"));
        window.edPesel->setText(QStringLiteral("80031512340"));
        window.edNip->setText(QStringLiteral("1234567890"));
        QVERIFY(!identifierWarning(window.edPesel).isEmpty());
        QVERIFY(!identifierWarning(window.edNip).isEmpty());
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(employeeRow(window.IndexID()).value("PESEL").toString(), QStringLiteral("80031512340"));
    }

    // A PESEL the entity already has: the window names the other employee and stays open;
    // another entity may have the same person.
    void aPeselTwiceInAnEntityIsRefused()
    {
        sql(QStringLiteral("INSERT INTO PRACOWNIK (ID_PODMIOT_GOSPODARCZY, NAZWISKO, IMIE, PESEL) "
                           "VALUES (:E, 'Nowak', 'Jan', '85031412378')"),
            {{"E", m_entity}});
        TfrmPracownikEdit window(db(), 1);
        window.SetEntityID(m_entity);
        window.show();
        window.edNazwisko->setText(QStringLiteral("Kowalski"));
        window.edPesel->setText(QStringLiteral("85031412378"));
        window.btnOK->click();
        QVERIFY(window.isVisible());
        QCOMPARE(msgs().lastText(),
                 QStringLiteral("W tym zakładzie jest już pracownik o numerze PESEL 85031412378: Nowak Jan."));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK WHERE PESEL = '85031412378'")).toInt(), 1);

        TfrmPracownikEdit other(db(), 1);
        other.SetEntityID(m_other);
        other.show();
        other.edNazwisko->setText(QStringLiteral("Nowak"));
        other.edPesel->setText(QStringLiteral("85031412378"));
        other.btnOK->click();
        QCOMPARE(other.result(), int(QDialog::Accepted));
        // Saving the same employee again is no repetition.
        TfrmPracownikEdit again(db(), 1);
        again.SetEntityID(m_other);
        again.SetIndexID(other.IndexID());
        again.show();
        again.btnOK->click();
        QCOMPARE(again.result(), int(QDialog::Accepted));
    }

    void peselOffersBirthDateAndSex_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("birthDate");
        QTest::addColumn<QString>("sex");
        QTest::newRow("yes") << int(MessageService::Answer::Yes) << "08.07.2002"
                             << "kobieta";
        QTest::newRow("no") << int(MessageService::Answer::No) << ""
                            << "-";
    }

    void peselOffersBirthDateAndSex()
    {
        QFETCH(int, answer);
        QFETCH(QString, birthDate);
        QFETCH(QString, sex);
        TfrmPracownikEdit window(db(), 1);
        window.show();
        msgs().answers << MessageService::Answer(answer);
        window.edPesel->setText(QStringLiteral("02270803624"));
        Q_EMIT window.edPesel->editingFinished();
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY(msgs().shown.first().question);
        QVERIFY2(msgs().lastText().contains(QStringLiteral("08.07.2002")), qPrintable(msgs().lastText()));
        QCOMPARE(window.dtDataUrodzenia->text(), birthDate);
        QCOMPARE(window.cbPlec->currentText(), sex);
        // Leaving the field again with the same number does not ask again.
        Q_EMIT window.edPesel->editingFinished();
        QCOMPARE(msgs().shown.size(), 1);
    }

    void peselDoesNotOverwrite()
    {
        TfrmPracownikEdit window(db(), 1);
        window.show();
        window.dtDataUrodzenia->setText(QStringLiteral("01.01.1999"));
        window.cbPlec->setCurrentIndex(1);
        window.edPesel->setText(QStringLiteral("02270803624"));
        Q_EMIT window.edPesel->editingFinished();
        QVERIFY(msgs().shown.isEmpty()); // nothing empty to fill
        window.edPesel->setText(QStringLiteral("02270803625")); // wrong check digit: no offer
        window.dtDataUrodzenia->clear();
        Q_EMIT window.edPesel->editingFinished();
        QVERIFY(msgs().shown.isEmpty());
    }

    // ------------------------------------------------------------------ dictionaries and histories

    void professionAddedAppearsInTheList()
    {
        TfrmZawod list(db(), 1, TModeType::mtSelected);
        list.show();
        QVERIFY(!list.actEdit->isVisible());
        QCOMPARE(list.actRefresh->text(), QStringLiteral("Wyszukaj"));
        // The name matches anywhere: "Spawacz" and "Pozostali spawacze i pokrewni".
        list.edNazwaZawodu->setText(QStringLiteral("spawacz"));
        QTest::keyClick(list.edNazwaZawodu, Qt::Key_Return);
        QCOMPARE(list.RowCount(), 2);
        QVERIFY(list.Locate(QStringLiteral("KOD"), QStringLiteral("721204")));
        QVERIFY(list.Locate(QStringLiteral("KOD"), QStringLiteral("721290")));

        list.edNazwaZawodu->setText(QStringLiteral("dron"));
        list.actRefresh->trigger();
        QCOMPARE(list.RowCount(), 0);
        onModal<TfrmZawodEdit>([](TfrmZawodEdit *edit) {
            QVERIFY(!edit->btnOK->isEnabled()); // the name is required
            edit->edKod->setText(QStringLiteral("9999"));
            edit->edNazwa->setText(QStringLiteral("Operator dronów"));
            edit->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), 1);
        QCOMPARE(list.CurrentValue(QStringLiteral("NAZWA")).toString(), QStringLiteral("Operator dronów"));
        QVERIFY(!list.CurrentValue(QStringLiteral("ID_ZAWOD_U")).isNull());

        // Rows without the mark are not offered.
        sql(QStringLiteral(
            "INSERT INTO ZAWOD (ID_ZAWOD, KOD, NAZWA, ID_ZAWOD_U) VALUES (-5, '0000', 'Dronowy bez znacznika', NULL)"));
        sql(QStringLiteral("UPDATE ZAWOD SET ID_ZAWOD_U = NULL WHERE ID_ZAWOD = -5"));
        list.actRefresh->trigger();
        QCOMPARE(list.RowCount(), 1);
    }

    void educationList()
    {
        TfrmWyksztalcenie list(db(), 1);
        list.show();
        QCOMPARE(list.RowCount(), 9);
        onModal<TfrmWyksztalcenieEdit>([](TfrmWyksztalcenieEdit *edit) {
            edit->edKod->setText(QStringLiteral("9"));
            edit->edNazwa->setText(QStringLiteral("studia podyplomowe"));
            edit->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), 10);
        QCOMPARE(list.CurrentValue(QStringLiteral("NAZWA")).toString(), QStringLiteral("studia podyplomowe"));
    }

    void employmentHistory()
    {
        const int mine = addEmployee(db(), m_entity, QStringLiteral("Historyczny"));
        const int other = addEmployee(db(), m_entity, QStringLiteral("Obcy"));
        sql(QStringLiteral(
                "INSERT INTO HISTORIA_ZATRUDNIENIA (ID_PRACOWNIK, NAZWA_ZAKLADU) VALUES (:P, 'Cudzy zakład')"),
            {{"P", other}});
        TfrmHistoriaZatrudnienia list(db(), 1, mine);
        list.SetPrevCaption(QStringLiteral("Jan Historyczny"));
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Jan Historyczny - Historia zatrudnienia"));
        QCOMPARE(list.RowCount(), 0);
        onModal<TfrmHistoriaZatrudnieniaEdit>([](TfrmHistoriaZatrudnieniaEdit *edit) {
            QVERIFY(!edit->btnOK->isEnabled()); // "Nazwa zakładu:" is required
            edit->edNazwaZakladu->setText(QStringLiteral("Huta Łaziska"));
            edit->edStanowisko->setText(QStringLiteral("Hutnik"));
            edit->dtZatrudnOd->setText(QStringLiteral("01.09.1995"));
            edit->dtZatrudnDo->setText(QStringLiteral("31.08.2005"));
            edit->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), 1);
        onModal<TfrmHistoriaZatrudnieniaEdit>([](TfrmHistoriaZatrudnieniaEdit *edit) {
            QCOMPARE(edit->edNazwaZakladu->text(), QStringLiteral("Huta Łaziska"));
            edit->edStanowisko->setText(QStringLiteral("Mistrz"));
            edit->btnOK->click();
        });
        list.actEdit->trigger();
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM HISTORIA_ZATRUDNIENIA WHERE ID_PRACOWNIK = :P"), {{"P", mine}});
        QVERIFY(q.next());
        QCOMPARE(q.value("STANOWISKO").toString(), QStringLiteral("Mistrz"));
        QCOMPARE(q.value("ZATRUDN_DO").toDate(), QDate(2005, 8, 31));
        QVERIFY(!q.next());
    }

    void courseHistory()
    {
        const int mine = addEmployee(db(), m_entity, QStringLiteral("Kursant"));
        TfrmHistoriaKursow list(db(), 1, mine);
        list.show();
        onModal<TfrmHistoriaKursowEdit>([](TfrmHistoriaKursowEdit *edit) {
            QVERIFY(edit->btnOK->isEnabled());
            edit->edNazwa->setText(QStringLiteral("Kurs spawania"));
            edit->memOpis->setPlainText(QStringLiteral("Metoda MAG\nEgzamin zdany"));
            edit->dtDataRozpoczecia->setText(QStringLiteral("02.03.2021"));
            edit->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), 1);
        QCOMPARE(list.CurrentValue(QStringLiteral("OPIS")).toString(), QStringLiteral("Metoda MAG\nEgzamin zdany"));
        QCOMPARE(list.CurrentValue(QStringLiteral("ID_PRACOWNIK")).toInt(), mine);
        // The histories go with their employee.
        msgs().defaultAnswer = MessageService::Answer::Yes;
        TfrmPracownik employees(db(), 1, m_entity);
        employees.show();
        QVERIFY(employees.Locate(QStringLiteral("ID_PRACOWNIK"), mine));
        employees.actDelete->trigger();
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM HISTORIA_KURSOW")).toInt(), 0);
    }

    void deleteRefusedWhileReferred()
    {
        const int kept = addEmployee(db(), m_entity, QStringLiteral("Skierowany"));
        sql(QStringLiteral("INSERT INTO BADANIE_SKIEROWANIE (ID_PRACOWNIK, MIEJSCOWOSC) VALUES (:P, 'Kraków')"),
            {{"P", kept}});
        sql(QStringLiteral("UPDATE PRACOWNIK SET ID_ZAWOD_WYKONYWANY = :Z WHERE ID_PRACOWNIK = :P"),
            {{"Z", zawod("721204")}, {"P", kept}});
        msgs().defaultAnswer = MessageService::Answer::Yes;

        TfrmPracownik employees(db(), 1, m_entity);
        employees.show();
        employees.actDelete->trigger();
        QCOMPARE(msgs().shown.last().icon, MessageService::Icon::Warning);
        QVERIFY2(msgs().lastText().startsWith(QStringLiteral("Nie można usunąć wybranej pozycji")),
                 qPrintable(msgs().lastText()));
        QCOMPARE(employees.RowCount(), 1);

        TfrmZawod professions(db(), 1);
        professions.edNazwaZawodu->setText(QStringLiteral("spawacz"));
        professions.show();
        QCOMPARE(professions.RowCount(), 2);
        QVERIFY(professions.Locate(QStringLiteral("KOD"), QStringLiteral("721204")));
        professions.actDelete->trigger();
        QVERIFY2(msgs().lastText().startsWith(QStringLiteral("Nie można usunąć wybranej pozycji")),
                 qPrintable(msgs().lastText()));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ZAWOD WHERE KOD = '721204'")).toInt(), 1);
    }

    // ------------------------------------------------------------------ registration

    void registeredForTheMainWindow()
    {
        ModuleRegistry registry;
        DeadlineRegistry deadlines;
        ModuleContext context{registry, deadlines};
        registerEmployeeModules(context);
        const ModuleEntry *entry = registry.find(QStringLiteral("frmPracownik"));
        QVERIFY(entry);
        QVERIFY(entry->needsEntity);
        std::unique_ptr<QWidget> window(entry->create(db(), 1, m_entity, nullptr));
        auto *list = qobject_cast<TfrmPracownik *>(window.get());
        QVERIFY(list);
        QCOMPARE(list->EntityID(), m_entity);
        QCOMPARE(list->ModeType(), TModeType::mtNormal);

        // The structure window embeds the list on "Pracownicy".
        addEmployee(db(), m_entity, QStringLiteral("Strukturalny"));
        TfrmStrukturaZakladu structure(db(), 1, m_entity);
        structure.show();
        auto *embedded = qobject_cast<TfrmPracownik *>(structure.frmPracownik);
        QVERIFY(embedded);
        QCOMPARE(embedded->ModeType(), TModeType::mtFrame);
        structure.pcMain->setCurrentIndex(TfrmStrukturaZakladu::TabPracownicy);
        QCOMPARE(shownValues(*embedded, QStringLiteral("NAZWISKO")), QStringList{"Strukturalny"});

        // The department list's "Importuj" opens the spreadsheet import.
        TfrmWydzial departments(db(), 1, m_entity);
        QVERIFY(departments.actImport->isVisible());
        // ... but not where a department is only being chosen
        TfrmWydzial chooser(db(), 1, m_entity, TModeType::mtSelected);
        QVERIFY(!chooser.actImport->isVisible());
    }

    // On a 1024-pixel screen every search field keeps room for a name, alone and inside the
    // structure window.
    void searchFieldsKeepAUsableWidth()
    {
        auto check = [](QWidget &window, QWidget *lists) {
            window.resize(1024, 700);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QList<QLineEdit *> fields = lists->findChild<QWidget *>(QStringLiteral("pnlFilter"))
                                                  ->findChildren<QLineEdit *>();
            QVERIFY(!fields.isEmpty());
            for (QLineEdit *field : fields)
                if (field->isVisible())
                    QVERIFY2(field->width() >= field->fontMetrics().averageCharWidth() * 12,
                             qPrintable(field->objectName() + QLatin1Char(' ') + QString::number(field->width())));
            QVERIFY(window.width() <= 1024);
        };
        TfrmPracownik list(db(), 1, m_entity);
        check(list, &list);
        TfrmStrukturaZakladu structure(db(), 1, m_entity);
        structure.pcMain->setCurrentIndex(TfrmStrukturaZakladu::TabPracownicy);
        check(structure, structure.frmPracownik);
    }
};

QTEST_MAIN(TestEmployees)
#include "tst_employees.moc"
