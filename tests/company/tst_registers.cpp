#include "company/employees/frmpracownik.h"
#include "company/registers/frmrejestrbadanpracownikow.h"
#include "company/registers/frmrejestrinstalacjiodgrom.h"
#include "company/registers/frmrejestrochrpozar.h"
#include "company/registers/frmrejestrprzeglgasnic.h"
#include "company/registers/frmrejestrszczepien.h"
#include "core/settingsstore.h"
#include "framework/picker.h"
#include "framework/columnbinding.h"
#include "framework/fields.h"
#include "framework/recordlistmodel.h"
#include "tests/company/companytest.h"
#include "tests/support/modalguard.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

/// The register of a name, for the entity.
std::unique_ptr<TfrmBaseRegisterWindow> createRegister(const QString &name, Connection &db, int entity)
{
    if (name == QLatin1String("gasnice"))
        return std::make_unique<TfrmRejestrPrzeglGasnic>(db, 1, entity);
    if (name == QLatin1String("przeciwporazeniowa"))
        return std::make_unique<TfrmRejestrOchrPozar>(db, 1, entity);
    if (name == QLatin1String("odgromowa"))
        return std::make_unique<TfrmRejestrInstalacjiOdgrom>(db, 1, entity);
    if (name == QLatin1String("szczepienia"))
        return std::make_unique<TfrmRejestrSzczepien>(db, 1, entity);
    return std::make_unique<TfrmRejestrBadanPracownikow>(db, 1, entity);
}

/// The column that tells the rows of a register's fixture apart.
QString markOf(const QString &name)
{
    if (name == QLatin1String("szczepienia"))
        return QStringLiteral("RODZAJ_SZCZEPIEN");
    return QStringLiteral("UWAGI");
}

QStringList sortedColumn(QSqlQuery &q, const QString &column)
{
    QStringList values;
    while (q.next())
        values << (q.value(column).typeId() == QMetaType::QByteArray ? blobText(q.value(column))
                                                                     : q.value(column).toString());
    values.sort();
    return values;
}

} // namespace

class TestRegisters : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_other = 0;

    int addPerson(int entity, const QString &firstName, const QString &surname, const QString &pesel)
    {
        const int id = db().nextKey(QStringLiteral("PRACOWNIK"));
        sql(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIK, ID_PODMIOT_GOSPODARCZY, IMIE, NAZWISKO, PESEL) VALUES "
                           "(:ID, :E, :I, :N, :P)"),
            {{"ID", id}, {"E", entity}, {"I", firstName}, {"N", surname}, {"P", pesel}});
        return id;
    }

    void addMeasurement(const QString &table, int entity, const QDate &date, const QDate &next, const QString &mark)
    {
        sql(QStringLiteral(
                "INSERT INTO %1 (ID_PODMIOT_GOSPODARCZY, DATA_POMIARU, TERMIN_NAST_POM, UWAGI) VALUES (:E, :D, :T, :U)")
                .arg(table),
            {{"E", entity}, {"D", date}, {"T", next}, {"U", blobFromText(mark)}});
    }

    void addVaccination(int employee, const QDate &date, const QDate &valid, const QString &kind)
    {
        sql(QStringLiteral(
                "INSERT INTO REJESTR_SZCZEPIEN (ID_PRACOWNIK, DATA_SZCZEPIENIA, DATA_WAZNOSCI, RODZAJ_SZCZEPIEN) "
                "VALUES (:P, :D, :W, :R)"),
            {{"P", employee}, {"D", date}, {"W", valid}, {"R", kind}});
    }

    void addExamination(int employee, const QString &kind, const QDate &date, const QDate &next, const QString &mark)
    {
        sql(QStringLiteral("INSERT INTO BADANIA_PROFILAKTYCZNE (ID_PRACOWNIK, RODZAJ_BADAN, DATA_BADANIA, "
                           "DATA_KOLEJNEGO_BADANIA, UWAGI) "
                           "VALUES (:P, :K, :D, :N, :U)"),
            {{"P", employee}, {"K", kind}, {"D", date}, {"N", next}, {"U", blobFromText(mark)}});
    }

    /// Runs a template of reports/ with the command-line runner (its text export), with the
    /// test's own connection closed so that the runner can open the database.
    QString renderToText(const QString &templateName, const QStringList &job)
    {
        const QString runner = qEnvironmentVariable("OCHRONIX_BIN_DIR") + QStringLiteral("/druk-run");
        if (!QFileInfo::exists(runner))
            QTest::qSkip("druk-run is not built", __FILE__, __LINE__);
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("wydruk.txt"));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OCHRONIX_DB_PASSWORD"), database().password());
        process.setProcessEnvironment(environment);
        db().close();
        process.start(
            runner,
            QStringList{QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"),
                        database().userName(), QStringLiteral("--template"),
                        qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports/") + templateName,
                        QStringLiteral("--export"), QStringLiteral("txt"), QStringLiteral("--out"), file}
                + job);
        process.waitForFinished(60000);
        db().open();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            qWarning("druk-run: %s", process.readAllStandardError().constData());
        QFile text(file);
        if (!text.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(text.readAll());
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        m_entity = insertEntity(db(), QStringLiteral("Huta „Żelazo” Sp. z o.o."));
        m_other = insertEntity(db(), QStringLiteral("Inny zakład"));
        const int nowak =
            addPerson(m_entity, QStringLiteral("Jan"), QStringLiteral("Nowak"), QStringLiteral("80010112345"));
        const int kowalska = addPerson(m_entity, QStringLiteral("Anna"), QStringLiteral("Kowalska-Nowak"),
                                       QStringLiteral("85020254321"));
        const int zolt =
            addPerson(m_entity, QStringLiteral("Łucja"), QStringLiteral("Żółtowska"), QStringLiteral("90030311111"));
        const int obrien =
            addPerson(m_entity, QStringLiteral("Seán"), QStringLiteral("O'Brien"), QStringLiteral("75040422222"));
        const int moved =
            addPerson(m_other, QStringLiteral("Piotr"), QStringLiteral("Nowicki"), QStringLiteral("70050533333"));

        for (const char *table : {"REJESTR_PRZEGLAD_GASNIC", "REJESTR_OCHRON_PRZECIW", "REJESTR_INSTAL_ODGROM"}) {
            const QString t = QLatin1String(table);
            addMeasurement(t, m_entity, QDate(2023, 3, 15), QDate(2024, 3, 15), QStringLiteral("marzec"));
            addMeasurement(t, m_entity, QDate(2024, 1, 10), QDate(2025, 1, 10), QStringLiteral("styczeń"));
            addMeasurement(t, m_entity, QDate(2024, 6, 1), QDate(2024, 12, 1), QStringLiteral("czerwiec"));
            addMeasurement(t, m_other, QDate(2024, 2, 2), QDate(2025, 2, 2), QStringLiteral("obcy"));
        }

        addVaccination(nowak, QDate(2024, 1, 5), QDate(2029, 1, 5), QStringLiteral("WZW B Nowak"));
        addVaccination(kowalska, QDate(2023, 5, 20), QDate(2024, 5, 20), QStringLiteral("grypa Kowalska"));
        addVaccination(zolt, QDate(2024, 9, 1), QDate(2025, 9, 1), QStringLiteral("tężec Żółtowska"));
        addVaccination(obrien, QDate(2022, 4, 4), QDate(2032, 4, 4), QStringLiteral("WZW A O'Brien"));
        addVaccination(moved, QDate(2024, 1, 5), QDate(2029, 1, 5), QStringLiteral("przeniesiony Nowicki"));

        addExamination(nowak, QStringLiteral("Okresowe"), QDate(2024, 2, 1), QDate(2026, 2, 1),
                       QStringLiteral("b-Nowak"));
        addExamination(kowalska, QStringLiteral("Wstępne"), QDate(2023, 7, 1), QDate(2024, 7, 1),
                       QStringLiteral("b-Kowalska"));
        addExamination(zolt, QStringLiteral("Kontrolne"), QDate(2024, 10, 10), QDate(2025, 10, 10),
                       QStringLiteral("b-Żółtowska"));
        addExamination(obrien, QStringLiteral("Okresowe"), QDate(2021, 1, 1), QDate(2024, 1, 1),
                       QStringLiteral("b-O'Brien"));
        addExamination(moved, QStringLiteral("Okresowe"), QDate(2024, 2, 1), QDate(2026, 2, 1),
                       QStringLiteral("b-Nowicki"));
    }

    // ------------------------------------------------------------------ searches and their printouts

    // Each register's search; the query of its printouts must list exactly the same rows.
    void search_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("fields"); // object name=typed text
        QTest::addColumn<QStringList>("expected");
        const QStringList allMeasurements{"czerwiec", "marzec", "styczeń"};
        for (const char *name : {"gasnice", "przeciwporazeniowa", "odgromowa"}) {
            const QString n = QLatin1String(name);
            QTest::addRow("%s: all of the entity", name) << n << QStringList{} << allMeasurements;
            QTest::addRow("%s: date from", name)
                << n << QStringList{"dtDataOd=01.01.2024"} << QStringList{"czerwiec", "styczeń"};
            QTest::addRow("%s: date to, inclusive", name)
                << n << QStringList{"dtDataDo=10.01.2024"} << QStringList{"marzec", "styczeń"};
            QTest::addRow("%s: next date range", name)
                << n << QStringList{"dtTerminOd=01.12.2024", "dtTerminDo=31.12.2024"} << QStringList{"czerwiec"};
            QTest::addRow("%s: from after to", name)
                << n << QStringList{"dtDataOd=01.01.2025", "dtDataDo=01.01.2024"} << QStringList{};
            QTest::addRow("%s: unfinished date ignored", name)
                << n << QStringList{"dtDataOd=01.01.20", "dtTerminDo=31.13.2024"} << allMeasurements;
        }
        QTest::newRow("vaccinations: all of the entity")
            << "szczepienia" << QStringList{}
            << QStringList{"WZW A O'Brien", "WZW B Nowak", "grypa Kowalska", "tężec Żółtowska"};
        QTest::newRow("vaccinations: surname begins with")
            << "szczepienia" << QStringList{"edNazwisko=nowak"} << QStringList{"WZW B Nowak"};
        QTest::newRow("vaccinations: Polish letters, any case")
            << "szczepienia" << QStringList{"edNazwisko=żółt"} << QStringList{"tężec Żółtowska"};
        QTest::newRow("vaccinations: quote in the name")
            << "szczepienia" << QStringList{"edNazwisko=o'b"} << QStringList{"WZW A O'Brien"};
        QTest::newRow("vaccinations: first name")
            << "szczepienia" << QStringList{"edImie=łu"} << QStringList{"tężec Żółtowska"};
        QTest::newRow("vaccinations: first name inside does not match")
            << "szczepienia" << QStringList{"edImie=nna"} << QStringList{};
        QTest::newRow("vaccinations: validity range and name")
            << "szczepienia" << QStringList{"dtWaznoscOd=01.01.2025", "edNazwisko=Nowak"} << QStringList{"WZW B Nowak"};
        QTest::newRow("vaccinations: vaccination date to") << "szczepienia" << QStringList{"dtSzczepienieDo=31.12.2023"}
                                                           << QStringList{"WZW A O'Brien", "grypa Kowalska"};
        QTest::newRow("examinations: all of the entity")
            << "badania" << QStringList{} << QStringList{"b-Kowalska", "b-Nowak", "b-O'Brien", "b-Żółtowska"};
        QTest::newRow("examinations: surname contains")
            << "badania" << QStringList{"edNazwisko=nowak"} << QStringList{"b-Kowalska", "b-Nowak"};
        QTest::newRow("examinations: Polish letters inside")
            << "badania" << QStringList{"edNazwisko=ÓŁT"} << QStringList{"b-Żółtowska"};
        QTest::newRow("examinations: quote inside")
            << "badania" << QStringList{"edNazwisko='bri"} << QStringList{"b-O'Brien"};
        QTest::newRow("examinations: first name contains")
            << "badania" << QStringList{"edImie=nn"} << QStringList{"b-Kowalska"};
        QTest::newRow("examinations: next date range")
            << "badania" << QStringList{"dtNastepneOd=01.01.2024", "dtNastepneDo=31.12.2024"}
            << QStringList{"b-Kowalska", "b-O'Brien"};
        QTest::newRow("examinations: date from and name")
            << "badania" << QStringList{"dtBadanieOd=01.01.2024", "edNazwisko=a"}
            << QStringList{"b-Nowak", "b-Żółtowska"};
    }
    void search()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, expected);
        auto window = createRegister(name, db(), m_entity);
        window->show();
        for (const QString &field : std::as_const(fields)) {
            const QString objectName = field.section(QLatin1Char('='), 0, 0);
            auto *edit = window->findChild<QLineEdit *>(objectName);
            QVERIFY2(edit, qPrintable(objectName));
            edit->setText(field.section(QLatin1Char('='), 1));
        }
        window->actSearch->trigger();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(shownValues(*window, markOf(name)), expected);
        QCOMPARE(window->lblRecordCount->text(), QString::number(expected.size()));

        // The printout's query: literals only, the same rows.
        window->BuildReportQuery();
        const QString printed = window->SqlQueryWydrukText;
        QVERIFY2(!printed.contains(QLatin1Char(':')), qPrintable(printed));
        QSqlQuery q = sql(printed);
        QCOMPARE(sortedColumn(q, markOf(name)), expected);
    }

    void printQueryWritesTypedTextAsLiterals()
    {
        TfrmRejestrBadanPracownikow window(db(), 1, m_entity);
        window.show();
        window.edNazwisko->setText(QStringLiteral("o'b"));
        window.dtNastepneOd->setText(QStringLiteral("01.01.2023"));
        window.actSearch->trigger();
        // The paper shows what the list shows, even after the fields were changed without a search.
        window.edNazwisko->setText(QStringLiteral("x') or (1=1"));
        window.BuildReportQuery();
        const QString printed = window.SqlQueryWydrukText;
        QVERIFY2(printed.contains(QStringLiteral("WHERE p.ID_PODMIOT_GOSPODARCZY = %1 ").arg(m_entity)),
                 qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("AND (UPPER(p.NAZWISKO) like '%'|| 'O''B' || '%') ")),
                 qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("and (bp.DATA_KOLEJNEGO_BADANIA >= DATE '2023-01-01') ")),
                 qPrintable(printed));
        QVERIFY2(printed.endsWith(QStringLiteral("order by bp.DATA_KOLEJNEGO_BADANIA asc ")), qPrintable(printed));
        QVERIFY(!printed.contains(QStringLiteral("1=1")));
        QSqlQuery q = sql(printed);
        QVERIFY(q.next());
        QCOMPARE(q.value("NAZWISKO").toString(), QStringLiteral("O'Brien"));
        QCOMPARE(q.value("PODMIOT").toString(), QStringLiteral("Huta „Żelazo” Sp. z o.o."));
        QVERIFY(!q.next());

        // Text typed to break out of its literal stays a name to look for.
        window.actSearch->trigger();
        QCOMPARE(window.RowCount(), 0);
        window.BuildReportQuery();
        QSqlQuery none = sql(window.SqlQueryWydrukText);
        QVERIFY(!none.next());
    }

    // The register's printout renders the rows of its search, run by the print library's
    // command-line runner on the register's own print query.
    void printoutsRenderTheSearch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("extinguishers") << "gasnice"
                                       << "dtDataOd"
                                       << "01.01.2024"
                                       << "Rejestr przeglądów gaśnic.fr3"
                                       << QStringList{"REJESTR PRZEGLĄDÓW GAŚNIC", "10.01.2025", "czerwiec"}
                                       << QStringList{"marzec", "obcy"};
        QTest::newRow("electric shock") << "przeciwporazeniowa"
                                        << "dtTerminDo"
                                        << ""
                                        << "Rejestr pomiarów ochrony przeciwporażeniowej.fr3"
                                        << QStringList{"marzec", "styczeń", "czerwiec"} << QStringList{"obcy"};
        QTest::newRow("lightning") << "odgromowa"
                                   << "dtDataDo"
                                   << "31.12.2023"
                                   << "Rejestr pomiarów instalacji odgromowej.fr3"
                                   << QStringList{"marzec", "Huta „Żelazo” Sp. z o.o."} << QStringList{"styczeń"};
        QTest::newRow("vaccinations") << "szczepienia"
                                      << "edNazwisko"
                                      << "o'b"
                                      << "Rejestr szczepień.fr3" << QStringList{"O'Brien Seán", "WZW A O'Brien"}
                                      << QStringList{"Nowak"};
        QTest::newRow("examinations") << "badania"
                                      << "edNazwisko"
                                      << "ółt"
                                      << "Rejestr badań lekarskich pracowników.fr3"
                                      << QStringList{"Żółtowska Łucja", "Kontrolne", "10.10.2025"}
                                      << QStringList{"Nowak", "O'Brien"};
    }
    void printoutsRenderTheSearch()
    {
        QFETCH(QString, name);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, templateName);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, left);
        QString query;
        {
            auto window = createRegister(name, db(), m_entity);
            window->show();
            if (auto *edit = window->findChild<QLineEdit *>(field))
                edit->setText(typed);
            window->actSearch->trigger();
            window->BuildReportQuery();
            query = window->SqlQueryWydrukText;
        }
        const QString text = renderToText(templateName, {QStringLiteral("--sql"), query});
        for (const QString &expected : std::as_const(printed))
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        for (const QString &absent : std::as_const(left))
            QVERIFY2(!text.contains(absent), qPrintable(absent));
    }

    // The referral printouts: of an employee (blank form with the position's factors) and of a
    // recorded referral.
    void referralPrintouts()
    {
        const int position = db().nextKey(QStringLiteral("STANOWISKO"));
        sql(QStringLiteral(
                "INSERT INTO STANOWISKO (ID_STANOWISKO, ID_PODMIOT_GOSPODARCZY, NAZWA) VALUES (:ID, :E, 'Spawacz')"),
            {{"ID", position}, {"E", m_entity}});
        const int employee =
            addPerson(m_entity, QStringLiteral("Łucja"), QStringLiteral("Wąs"), QStringLiteral("88010100000"));
        sql(QStringLiteral("UPDATE PRACOWNIK SET ID_STANOWISKO_PRACY = :S, PLEC = 1 WHERE ID_PRACOWNIK = :ID"),
            {{"S", position}, {"ID", employee}});
        const QVariant factor =
            scalar(QStringLiteral("SELECT FIRST 1 ID_REJESTR_CZYNN_SZKOD FROM REJESTR_CZYNN_SZKOD WHERE RODZAJ = 'C' "
                                  "ORDER BY ID_REJESTR_CZYNN_SZKOD"));
        const QString factorName =
            scalar(QStringLiteral("SELECT NAZWA FROM REJESTR_CZYNN_SZKOD WHERE ID_REJESTR_CZYNN_SZKOD = :ID"),
                   {{"ID", factor}})
                .toString();
        sql(QStringLiteral("INSERT INTO REJESTR_CZYNN_CHEMICZ (ID_STANOWISKA, ID_REJESTR_CZYNN_SZKOD) VALUES (:S, :F)"),
            {{"S", position}, {"F", factor}});
        sql(QStringLiteral("INSERT INTO BADANIE_SKIEROWANIE (ID_BADANIE_SKIEROWANIE, ID_PRACOWNIK, MIEJSCOWOSC, "
                           "STATUS_PRACOWNIKA, "
                           "RODZAJ_BADANIA, INNY_RODZAJ) VALUES (77, :P, 'Łódź', 1, 4, 'o braku przeciwwskazań')"),
            {{"P", employee}});

        const QString blank = renderToText(QStringLiteral("Skierowanie na badania.fr3"),
                                           {QStringLiteral("--key"), QString::number(employee)});
        for (const QString &expected :
             {QStringLiteral("SKIEROWANIE NA BADANIA LEKARSKIE"), QStringLiteral("Panią"), QStringLiteral("Łucja Wąs"),
              QStringLiteral("Spawacz"), factorName, QStringLiteral("Huta „Żelazo” Sp. z o.o.")})
            QVERIFY2(blank.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + blank));

        const QString recorded = renderToText(QStringLiteral("Skierowanie na badania profilaktyczne.fr3"),
                                              {QStringLiteral("--key"), QStringLiteral("77")});
        for (const QString &expected : {QStringLiteral("Łódź"), QStringLiteral("podejmującą pracę"),
                                        QStringLiteral("o braku przeciwwskazań"), factorName})
            QVERIFY2(recorded.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + recorded));
    }

    // ------------------------------------------------------------------ editing

    void measurementRowsAreAddedForTheEntity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("editTitle");
        QTest::addColumn<QString>("dateLabel");
        QTest::newRow("extinguishers") << "gasnice"
                                       << "REJESTR_PRZEGLAD_GASNIC"
                                       << "Rejestr przeglądów gaśnic - edycja"
                                       << "Data przeglądu:";
        QTest::newRow("electric shock") << "przeciwporazeniowa"
                                        << "REJESTR_OCHRON_PRZECIW"
                                        << "Rejestr pomiarów instalacji ochrony przeciwporażeniowej - edycja"
                                        << "Data pomiarów:";
        QTest::newRow("lightning") << "odgromowa"
                                   << "REJESTR_INSTAL_ODGROM"
                                   << "Rejestr pomiarów instalacji odgromowej - edycja"
                                   << "Data pomiarów:";
    }
    void measurementRowsAreAddedForTheEntity()
    {
        QFETCH(QString, name);
        QFETCH(QString, table);
        QFETCH(QString, editTitle);
        QFETCH(QString, dateLabel);
        auto window = createRegister(name, db(), m_entity);
        window->show();
        QCOMPARE(window->actSearch->text(), QStringLiteral("Wyszukaj"));
        window->findChild<QLineEdit *>(QStringLiteral("dtDataOd"))->setText(QStringLiteral("01.01.2024"));
        window->actSearch->trigger();
        QCOMPARE(window->RowCount(), 2);
        whenModal<TfrmRejestrPomiarowEdit>([editTitle, dateLabel](TfrmRejestrPomiarowEdit *w) {
            QCOMPARE(w->windowTitle(), editTitle);
            QCOMPARE(Binding::labelFor(w->dtDataPomiaru)->text().trimmed(), dateLabel);
            w->dtDataPomiaru->setText(QStringLiteral("20.08.2024"));
            w->dtTerminNastPom->setText(QStringLiteral("20.08.2025"));
            w->memUwagi->setPlainText(QStringLiteral("sierpień"));
            w->btnOK->click();
        });
        window->actAdd->trigger();
        // Refreshed with the search as set: the new row matches it and is current.
        QCOMPARE(window->RowCount(), 3);
        QCOMPARE(blobText(window->CurrentValue(QStringLiteral("UWAGI"))), QStringLiteral("sierpień"));
        QCOMPARE(scalar(QStringLiteral("SELECT ID_PODMIOT_GOSPODARCZY FROM %1 WHERE ID_%1 = :ID").arg(table),
                        {{"ID", window->CurrentKey()}})
                     .toInt(),
                 m_entity);

        whenModal<TfrmRejestrPomiarowEdit>([](TfrmRejestrPomiarowEdit *w) {
            QCOMPARE(w->dtTerminNastPom->text(), QStringLiteral("20.08.2025"));
            w->dtTerminNastPom->setText(QStringLiteral("01.09.2025"));
            w->btnOK->click();
        });
        window->actEdit->trigger();
        QCOMPARE(window->CurrentValue(QStringLiteral("TERMIN_NAST_POM")).toDate(), QDate(2025, 9, 1));

        msgs().answers = {MessageService::Answer::Yes};
        window->actDelete->trigger();
        QCOMPARE(window->RowCount(), 2);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 4);
    }

    void vaccinationNeedsAnEmployee()
    {
        TfrmRejestrSzczepien list(db(), 1, m_entity);
        list.show();
        whenModal<TfrmRejestrSzczepienEdit>([this](TfrmRejestrSzczepienEdit *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Rejestr szczepień - edycja"));
            QVERIFY(!w->btnOK->isEnabled());
            w->dtDataSzczepienia->setText(QStringLiteral("01.10.2024"));
            w->memRodzajSzczepien->setPlainText(QStringLiteral("grypa sezonowa"));
            QVERIFY(!w->btnOK->isEnabled());

            // The employee list of the entity, for choosing.
            whenModal<TfrmPracownik>([](TfrmPracownik *employees) {
                QCOMPARE(employees->ModeType(), TModeType::mtSelected);
                QCOMPARE(employees->RowCount(), 4);
                QVERIFY(employees->Locate(QStringLiteral("NAZWISKO"), QStringLiteral("Żółtowska")));
                employees->actSelect->trigger();
            });
            w->btnDodajPracownika->click();
            QCOMPARE(w->edNazwisko->text(), QStringLiteral("Żółtowska"));
            QCOMPARE(w->edImie->text(), QStringLiteral("Łucja"));
            QCOMPARE(w->edPesel->text(), QStringLiteral("90030311111"));
            QVERIFY(w->btnOK->isEnabled());

            w->btnUsunPracownika->click();
            QCOMPARE(w->edNazwisko->text(), QString());
            QCOMPARE(w->edIdPracownik->text(), QString());
            QVERIFY(!w->btnOK->isEnabled());

            whenModal<TfrmPracownik>([](TfrmPracownik *employees) {
                QVERIFY(employees->Locate(QStringLiteral("NAZWISKO"), QStringLiteral("Nowak")));
                employees->actSelect->trigger();
            });
            w->btnDodajPracownika->click();
            w->btnOK->click();
            QCOMPARE(w->result(), int(QDialog::Accepted));
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), 5);
        QCOMPARE(list.CurrentValue(QStringLiteral("NAZWISKO")).toString(), QStringLiteral("Nowak"));
        QCOMPARE(list.CurrentValue(QStringLiteral("RODZAJ_SZCZEPIEN")).toString(), QStringLiteral("grypa sezonowa"));

        // Opened on a row, the employee's names are read; the list of employees opens on them.
        whenModal<TfrmRejestrSzczepienEdit>([](TfrmRejestrSzczepienEdit *w) {
            QCOMPARE(w->edNazwisko->text(), QStringLiteral("Nowak"));
            QCOMPARE(w->edImie->text(), QStringLiteral("Jan"));
            QVERIFY(w->btnOK->isEnabled());
            whenModal<TfrmPracownik>([](TfrmPracownik *employees) {
                QCOMPARE(employees->CurrentValue(QStringLiteral("NAZWISKO")).toString(), QStringLiteral("Nowak"));
                employees->reject();
            });
            w->btnDodajPracownika->click();
            QCOMPARE(w->edNazwisko->text(), QStringLiteral("Nowak"));
            w->reject();
        });
        msgs().answers = {MessageService::Answer::Yes};
        list.actEdit->trigger();

        // A stored row without an employee is not saved again without one.
        sql(QStringLiteral(
            "INSERT INTO REJESTR_SZCZEPIEN (ID_REJESTR_SZCZEPIEN, RODZAJ_SZCZEPIEN) VALUES (999, 'bez pracownika')"));
        TfrmRejestrSzczepienEdit orphan(db(), 1, m_entity);
        orphan.SetTableName(QStringLiteral("REJESTR_SZCZEPIEN"));
        orphan.SetIndexID(999);
        orphan.show();
        QCOMPARE(orphan.memRodzajSzczepien->toPlainText(), QStringLiteral("bez pracownika"));
        QVERIFY(!orphan.btnOK->isEnabled());
        orphan.btnOK->setEnabled(true); // even when pressed somehow
        orphan.btnOK->click();
        QVERIFY(orphan.isVisible());
        QCOMPARE(msgs().lastText(), QStringLiteral("Wybierz pracownika, którego dotyczy szczepienie."));
    }

    void examinationRegisterIsReadOnly()
    {
        TfrmRejestrBadanPracownikow window(db(), 1, m_entity);
        window.show();
        QCOMPARE(window.RowCount(), 4);
        for (QAction *action : {window.actAdd, window.actEdit, window.actDelete})
            QVERIFY(!action->isVisible());
        QVERIFY(!window.actAdd->isEnabled());
        QVERIFY(!window.actDelete->isEnabled());
        bool opened = false; // no window may open; one that did is closed so that the test goes on
        QTimer::singleShot(0, qApp, [&opened] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                opened = true;
                dialog->done(QDialog::Rejected);
            }
        });
        const QModelIndex cell = window.grid->model()->index(0, 1);
        QTest::mouseDClick(window.grid->viewport(), Qt::LeftButton, {}, window.grid->visualRect(cell).center());
        window.actDelete->trigger();
        QApplication::processEvents();
        QVERIFY(!opened);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM BADANIA_PROFILAKTYCZNE")).toInt(), 5);

        // Its first column is the examination's key: the list keeps its row when searched again.
        QCOMPARE(window.Model()->fieldName(0), QStringLiteral("ID_BADANIA_PROFILAKTYCZNE"));
        window.SetCurrentRow(2);
        const QString marked = window.CurrentValue(QStringLiteral("UWAGI")).toString();
        window.actSearch->trigger();
        QCOMPARE(window.CurrentValue(QStringLiteral("UWAGI")).toString(), marked);
    }

    void registersKeepTheirPlacementAndGridLayout()
    {
        SettingsStore::setBoolean(Settings::AutoBestFit, false);
        {
            TfrmRejestrSzczepien window(db(), 1, m_entity);
            window.show();
            window.resize(760, 520);
            window.grid->horizontalHeader()->resizeSection(window.Model()->fieldIndex(QStringLiteral("NAZWISKO")), 233);
            window.close();
        }
        TfrmRejestrSzczepien window(db(), 1, m_entity);
        window.show();
        QCOMPARE(window.size(), QSize(760, 520));
        QCOMPARE(window.grid->horizontalHeader()->sectionSize(window.Model()->fieldIndex(QStringLiteral("NAZWISKO"))),
                 233);
    }
};

QTEST_MAIN(TestRegisters)
#include "tst_registers.moc"
