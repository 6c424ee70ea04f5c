/*
 * Tests the spreadsheet employee import end to end against a test database: reading xls, xlsx and
 * csv workbooks into a Preview, mapping sheet columns to attributes, and writing rows either with
 * importEmployees or through the TfrmExcelImport window. init gives each test two fresh entities,
 * so counts are checked against one while the other holds rows that must not count as duplicates.
 * Window tests set its widgets, click its buttons, answer its questions through
 * msgs().defaultAnswer, and read LastCounts and the shown messages. Direct tests build a Preview
 * from SheetRows and a Mapping, then check the returned Counts, the PRACOWNIK and dictionary rows,
 * and that no transaction stays open after a failure or cancel.
 */
#include "company/sheetimport/employeesheetimport.h"
#include "company/sheetimport/frmexcelimport.h"
#include "company/sheetimport/spreadsheet.h"
#include "core/entitylock.h"
#include "framework/fields.h"
#include "framework/workprogress.h"
#include "tests/company/employeetests.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <future>
#include <thread>

using namespace Ochronix;
using namespace Ochronix::Test;
using namespace Ochronix::SheetImport;

namespace {
// A sheet row with the attributes in their default columns.
QList<QVariant> sheetRow(std::initializer_list<std::pair<Attribute, QVariant>> cells)
{
    // Sized to AttributeCount so every attribute has a cell at its own index; cells not named in
    // the list stay default-constructed, invalid QVariants.
    QList<QVariant> row(AttributeCount);
    for (const auto &[attribute, value] : cells)
        row[int(attribute)] = value;
    return row;
}

// The PESEL numbers of the fixture (tests/company/data/make_fixtures.js).
const QString peselKowalski = QStringLiteral("80031512349");
const QString peselNowak = QStringLiteral("85072034562");
// Kept as text because the leading zero is part of the number; readsEveryFormat checks that the
// preview restores it where the sheet stored the value as a number.
const QString peselZieba = QStringLiteral("02270803624");
} // namespace

// m_entity is the entity every import targets; m_other exists so employees stored under a second
// entity can be shown not to count as duplicates.
class TestExcelImport : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    // Counted separately in importsTheFixture to prove an import into m_entity never touches this
    // entity's rows.
    int m_other = 0;

    int employees(int entity)
    {
        // Counts only rows of the given entity, so the totals ignore the other entity's employees.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK WHERE ID_PODMIOT_GOSPODARCZY = :E"),
                      {{"E", entity}})
            .toInt();
    }

    // Joins the position, both professions and the three insurance-title parts so tests compare
    // names and codes instead of ids. It is limited to m_entity, and when several employees share
    // a surname only the first row the database returns is used.
    QSqlQuery employee(const QString &surname)
    {
        QSqlQuery q =
            sql(QStringLiteral(
                    "SELECT p.*, s.NAZWA AS STANOWISKO, s.KOMORKA_ORGANIZACYJNA AS KOMORKA_STANOWISKA, "
                    "zw.KOD AS KOD_WYKONYWANEGO, zu.KOD AS KOD_WYUCZONEGO, u1.KOD AS U1, u2.KOD AS U2, u3.KOD AS U3 "
                    "FROM PRACOWNIK p LEFT JOIN STANOWISKO s ON s.ID_STANOWISKO = p.ID_STANOWISKO_PRACY "
                    "LEFT JOIN ZAWOD zw ON zw.ID_ZAWOD = p.ID_ZAWOD_WYKONYWANY "
                    "LEFT JOIN ZAWOD zu ON zu.ID_ZAWOD = p.ID_ZAWOD_WYUCZONY "
                    "LEFT JOIN UBEZP_PODM_PODST u1 ON u1.ID_UBEZP_PODM_PODST = p.ID_UBEZP_PODM_PODST "
                    "LEFT JOIN UBEZP_PRAWO u2 ON u2.ID_UBEZP_PRAWO = p.ID_UBEZP_PRAWO "
                    "LEFT JOIN UBEZP_STOPIEN u3 ON u3.ID_UBEZP_STOPIEN = p.ID_UBEZP_STOPIEN "
                    "WHERE p.NAZWISKO = :N AND p.ID_PODMIOT_GOSPODARCZY = :E"),
                {{"N", surname}, {"E", m_entity}});
        // Positions the query on its first row; without this every value() read would be invalid.
        // A missing employee ends the whole test run through qFatal rather than failing one
        // comparison.
        if (!q.next())
            qFatal("employee %s missing", qPrintable(surname));
        return q;
    }

    // Opens a file in the window and shows the chosen sheet.
    void connectTo(TfrmExcelImport &window, const QString &path)
    {
        // The window reads the path from edPlik only when btnPolacz is clicked, so the text must
        // be set first.
        window.edPlik->setText(path);
        window.btnPolacz->click();
    }

private Q_SLOTS:
    void init()
    {
        // The base init runs first so db() is ready before the entities are inserted; the ids are
        // new in every test.
        DatabaseTestCase::init();
        m_entity = insertEntity(db(), QStringLiteral("Zakład A"));
        m_other = insertEntity(db(), QStringLiteral("Zakład B"));
    }

    void readsEveryFormat_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("sheets");
        // Both Excel formats hold the same two sheets; the csv file yields one sheet named after
        // the file's base name.
        QTest::newRow("xls") << "pracownicy.xls" << QStringList{"Arkusz1", "Lista"};
        QTest::newRow("xlsx") << "pracownicy.xlsx" << QStringList{"Arkusz1", "Lista"};
        QTest::newRow("csv") << "pracownicy.csv" << QStringList{"pracownicy"};
    }

    void readsEveryFormat()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, sheets);
        // The result is dereferenced without a check, so a fixture that fails to open ends the
        // test with a crash rather than a comparison failure.
        std::unique_ptr<Workbook> workbook = Workbook::open(fixture(file));
        QCOMPARE(workbook->sheetNames(), sheets);
        // A default Mapping reads each attribute from its default column and includes all of them,
        // hence one caption per attribute.
        const Preview preview = buildPreview(workbook->readSheet(0), Mapping());
        QCOMPARE(preview.captions.size(), AttributeCount);
        QCOMPARE(preview.captions.first(), QStringLiteral("Nazwisko"));
        // The fixture sheet has nine rows: seven are kept and two are empty and dropped.
        QCOMPARE(preview.rows.size(), 7);
        QCOMPARE(preview.emptyRows, 2);
        // One-based sheet row numbers of the kept rows; sheet rows 3 and 7 are the empty ones.
        QCOMPARE(preview.sheetRows, (QList<int>{1, 2, 4, 5, 6, 8, 9}));
        // Rows are indexed in kept order, not by sheet row: preview row 3 is sheet row 5.
        auto value = [&](int row, Attribute a) { return preview.value(row, a); };
        QCOMPARE(value(0, Attribute::Nazwisko).toString(), QStringLiteral("Kowalski"));
        // Dates come from a real date cell, a text, a d.M.yyyy text and a yyyy-mm-dd text, and all
        // four must read as QDate.
        QCOMPARE(value(0, Attribute::DataUrodzenia).toDate(), QDate(1980, 3, 15)); // a date cell
        QCOMPARE(value(1, Attribute::DataUrodzenia).toDate(), QDate(1975, 11, 5)); // a text
        QCOMPARE(value(6, Attribute::DataUrodzenia).toDate(), QDate(1991, 2, 3)); // d.M.yyyy
        QCOMPARE(value(6, Attribute::DataZatrudnienia).toDate(), QDate(2021, 3, 1)); // yyyy-mm-dd
        QCOMPARE(value(1, Attribute::NazwiskoRodowe).toString(), QStringLiteral("Żółkiewska"));
        QCOMPARE(value(1, Attribute::DodatkoweInformacje).toString(),
                 QStringLiteral("Język angielski; zażółć gęślą jaźń"));
        QCOMPARE(value(0, Attribute::KodPocztowy).toString(), QStringLiteral("30-001"));
        QCOMPARE(value(0, Attribute::Pesel).toString(), peselKowalski);
        QCOMPARE(value(5, Attribute::Pesel).toString(), peselZieba); // the number lost its leading zero
        QCOMPARE(value(5, Attribute::KodTytuluUbezpieczenia).toString(), QStringLiteral("011000"));
        // A row without a surname stays in the preview with an invalid value; the import later
        // counts it under withoutSurname.
        QVERIFY(!value(3, Attribute::Nazwisko).isValid());
        // text() takes a column index and shows dates as dd.MM.yyyy.
        QCOMPARE(preview.text(0, int(Attribute::DataUrodzenia)), QStringLiteral("15.03.1980"));
    }

    void importsTheFixture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "pracownicy.xls";
        QTest::newRow("xlsx") << "pracownicy.xlsx";
        QTest::newRow("csv") << "pracownicy.csv";
    }

    void importsTheFixture()
    {
        QFETCH(QString, file);
        // Same PESEL as a sheet row in the same entity, so that row is skipped as existing.
        addEmployee(db(), m_entity, QStringLiteral("Nowak"), QDate(1985, 7, 20), {}, peselNowak);
        addEmployee(db(), m_other, QStringLiteral("Kowalski"), {}, {}, peselKowalski); // another entity's: no duplicate
        // The sheet carries the four-digit group codes of an older export, which the dictionary knows as
        // professions of the user's own (the classification's occupations have six digits).
        sql(QStringLiteral("INSERT INTO ZAWOD (KOD, NAZWA) VALUES ('7212', 'Spawacze i pokrewni')"));
        // Both four-digit codes already exist here, so only the sheet's unknown code 9999 becomes
        // a new profession, giving newProfessions 1.
        sql(QStringLiteral("INSERT INTO ZAWOD (KOD, NAZWA) VALUES ('3313', 'Księgowi')"));
        const int positionsBefore = scalar(QStringLiteral("SELECT COUNT(*) FROM STANOWISKO")).toInt();

        // Each test builds its own window on the stack, so nothing carries over between tests.
        TfrmExcelImport window(db(), 1, m_entity);
        window.show();
        connectTo(window, fixture(file));
        // Connecting to a good file must show no message; on failure the shown texts joined by '|'
        // become the report.
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QCOMPARE(window.gridPodglad->model()->rowCount(), 7);
        // Column 7 is the birth date in the default column order, the same index
        // tooLongValuesSkipTheRow uses for its date cell.
        QCOMPARE(window.gridPodglad->model()->headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("Data urodzenia"));
        // Answers Yes to the question the window asks before importing; without it the import
        // would not run.
        msgs().defaultAnswer = MessageService::Answer::Yes;
        window.btnImportuj->click();

        const Counts &c = window.LastCounts();
        // The seven preview rows split into four added and three skipped (one existing PESEL, one
        // repeated row, one without a surname); the two empty rows are counted apart and are not
        // among the skipped.
        QCOMPARE(c.added, 4);
        QCOMPARE(c.existing, 1);
        QCOMPARE(c.repeated, 1);
        QCOMPARE(c.withoutSurname, 1);
        QCOMPARE(c.skipped(), 3);
        QCOMPARE(c.emptyRows, 2);
        // Two new positions, not three: a later row names the same position as an earlier one and
        // reuses it, as checked below.
        QCOMPARE(c.newPositions, 2);
        QCOMPARE(c.newProfessions, 1);
        QCOMPARE(c.unknownCodes, 0);
        QCOMPARE(msgs().shown.last().icon, MessageService::Icon::Information);
        const QString report = msgs().lastText();
        QVERIFY2(report.contains(QStringLiteral("Dodano pracowników: 4")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("PESEL jest już zapisany w zakładzie: 1")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("brak nazwiska: 1")), qPrintable(report));
        // Five is the one employee added before the import plus the four new ones; the other
        // entity still has only its own one.
        QCOMPARE(employees(m_entity), 5);
        QCOMPARE(employees(m_other), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM STANOWISKO")).toInt(), positionsBefore + 2);

        QSqlQuery k = employee(QStringLiteral("Kowalski"));
        QCOMPARE(k.value("IMIE").toString(), QStringLiteral("Jan"));
        QCOMPARE(k.value("IMIE_2").toString(), QStringLiteral("Piotr"));
        // An empty cell is stored as NULL, not as an empty string.
        QVERIFY(k.isNull("NAZWISKO_RODOWE"));
        QCOMPARE(k.value("IMIE_OJCA").toString(), QStringLiteral("Stanisław"));
        QCOMPARE(k.value("DATA_URODZENIA").toDate(), QDate(1980, 3, 15));
        QCOMPARE(k.value("PESEL").toString(), peselKowalski);
        QCOMPARE(k.value("NIP").toString(), QStringLiteral("5260250274"));
        QCOMPARE(k.value("OSOBA_WYDAJACA").toString(), QStringLiteral("Prezydent Miasta Krakowa"));
        QCOMPARE(k.value("KOD_POCZTOWY_ZAMELD").toString(), QStringLiteral("30-001"));
        QCOMPARE(k.value("MIEJSCOWOSC_ZAMELD").toString(), QStringLiteral("Kraków"));
        QCOMPARE(k.value("MIEJSCOWOSC_KORESP").toString(), QStringLiteral("Kraków")); // the save rule's copy
        QCOMPARE(k.value("ULICA_KORESP").toString(), QStringLiteral("Długa"));
        QCOMPARE(k.value("STANOWISKO").toString(), QStringLiteral("Spawacz"));
        QCOMPARE(k.value("KOMORKA_STANOWISKA").toString(), QStringLiteral("Wydział produkcji"));
        // The unit from the sheet is stored both on the position and on the employee.
        QCOMPARE(k.value("KOMORKA_ORGANIZACYJNA").toString(), QStringLiteral("Wydział produkcji"));
        QCOMPARE(k.value("KOD_WYKONYWANEGO").toString(), QStringLiteral("7212"));
        QCOMPARE(k.value("KOD_WYUCZONEGO").toString(), QStringLiteral("7212"));
        // The six-digit title code is split four, one and one over the three dictionaries: 011000
        // gives 0110, 0 and 0.
        QCOMPARE(k.value("U1").toString() + k.value("U2").toString() + k.value("U3").toString(),
                 QStringLiteral("011000"));
        QCOMPARE(k.value("DATA_ZATRUDNIENIA").toDate(), QDate(2015, 6, 1));
        // DODATKOWE_INFORMACJE is a blob, so it goes through blobText before comparing.
        QCOMPARE(blobText(k.value("DODATKOWE_INFORMACJE")), QStringLiteral("Uprawnienia SEP do 1 kV"));

        QSqlQuery w = employee(QStringLiteral("Wiśniewska"));
        QCOMPARE(w.value("NAZWISKO_RODOWE").toString(), QStringLiteral("Żółkiewska"));
        QCOMPARE(w.value("NAZWISKO_RODOWE_MATKI").toString(), QStringLiteral("Łęcka"));
        QCOMPARE(w.value("MIEJSCE_URODZENIA").toString(), QStringLiteral("Łódź"));
        QCOMPARE(w.value("DATA_URODZENIA").toDate(), QDate(1975, 11, 5));
        QVERIFY(w.isNull("NIP"));
        QCOMPARE(w.value("KOD_WYKONYWANEGO").toString(), QStringLiteral("3313"));
        // No learned profession in the sheet leaves the foreign key NULL instead of pointing at an
        // empty dictionary row.
        QVERIFY(w.isNull("ID_ZAWOD_WYUCZONY"));
        QCOMPARE(w.value("U3").toString(), QStringLiteral("1"));
        QCOMPARE(blobText(w.value("DODATKOWE_INFORMACJE")), QStringLiteral("Język angielski; zażółć gęślą jaźń"));

        QSqlQuery z = employee(QStringLiteral("Zięba"));
        QCOMPARE(z.value("PESEL").toString(), peselZieba);
        // Both employees point at the same position row, so the name was looked up before
        // inserting it again.
        QCOMPARE(z.value("ID_STANOWISKO_PRACY").toInt(), k.value("ID_STANOWISKO_PRACY").toInt()); // one "Spawacz"
        // A row that gives only the four-digit part of the title fills U1 alone.
        QCOMPARE(z.value("U1").toString(), QStringLiteral("0110"));

        QSqlQuery d = employee(QStringLiteral("Dąbrowski"));
        QCOMPARE(d.value("DATA_URODZENIA").toDate(), QDate(1991, 2, 3));
        QCOMPARE(d.value("DATA_ZATRUDNIENIA").toDate(), QDate(2021, 3, 1));
        QCOMPARE(d.value("KOD_WYKONYWANEGO").toString(), QStringLiteral("9999"));
        // The unknown code creates exactly one dictionary row with the sheet's profession name and
        // a non-null ID_ZAWOD_U.
        QCOMPARE(scalar(QStringLiteral(
                            "SELECT COUNT(*) FROM ZAWOD WHERE NAZWA = 'Operator dronów' AND ID_ZAWOD_U IS NOT NULL"))
                     .toInt(),
                 1);

        // The same sheet again adds nobody.
        window.btnImportuj->click();
        // Every taken row now matches an existing employee, so a second import adds nobody and the
        // count stays 5.
        QCOMPARE(window.LastCounts().added, 0);
        QCOMPARE(employees(m_entity), 5);

        window.btnZamknij->click();
        // Closing after an import ends the dialog as Accepted.
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void otherSheetWithTitlesAndOwnColumns_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "pracownicy.xls";
        QTest::newRow("xlsx") << "pracownicy.xlsx";
    }

    void otherSheetWithTitlesAndOwnColumns()
    {
        QFETCH(QString, file);
        TfrmExcelImport window(db(), 1, m_entity);
        window.show();
        connectTo(window, fixture(file));
        // Index 1 is the second sheet, whose first row holds column titles.
        window.cbArkusz->setCurrentIndex(1);
        QCOMPARE(window.cbArkusz->currentText(), QStringLiteral("Lista"));
        // Unchecking every box and then checking three leaves the surname in the captions anyway,
        // so it is included regardless of its box.
        for (QCheckBox *box : window.cbAtrybut)
            box->setChecked(false);
        window.cbAtrybut[int(Attribute::Imie)]->setChecked(true);
        window.cbAtrybut[int(Attribute::Pesel)]->setChecked(true);
        window.cbAtrybut[int(Attribute::DataUrodzenia)]->setChecked(true);
        // The surname is moved to a different column, so the default columns would read the wrong
        // cells.
        window.seKolumna[int(Attribute::Nazwisko)]->setValue(2);
        window.seKolumna[int(Attribute::Imie)]->setValue(3);
        window.seKolumna[int(Attribute::Pesel)]->setValue(1);
        window.seKolumna[int(Attribute::DataUrodzenia)]->setValue(4);
        // Before the header box is checked the titles row counts as data: two people plus one
        // titles row.
        QCOMPARE(window.CurrentPreview().rows.size(), 3); // the titles are a row as well
        window.cbPominNaglowek->setChecked(true);
        // Captions follow the attribute order, not the column order chosen in the spin boxes.
        QCOMPARE(window.CurrentPreview().captions,
                 (QStringList{"Nazwisko", "Imię pierwsze", "Data urodzenia", "PESEL"}));
        QCOMPARE(window.CurrentPreview().rows.size(), 2);

        // "Połącz" again keeps the chosen sheet.
        window.btnPolacz->click();
        // Reconnecting rereads the file but keeps the chosen sheet instead of falling back to the
        // first.
        QCOMPARE(window.cbArkusz->currentText(), QStringLiteral("Lista"));

        msgs().defaultAnswer = MessageService::Answer::Yes;
        window.btnImportuj->click();
        QCOMPARE(window.LastCounts().added, 2);
        QSqlQuery s = employee(QStringLiteral("Ślęzak"));
        QCOMPARE(s.value("IMIE").toString(), QStringLiteral("Grzegorz"));
        QCOMPARE(s.value("DATA_URODZENIA").toDate(), QDate(1966, 12, 12));
        // The town attribute was unchecked, so it is stored as NULL.
        QVERIFY(s.isNull("MIEJSCOWOSC_ZAMELD"));
        QCOMPARE(employee(QStringLiteral("Żak")).value("DATA_URODZENIA").toDate(), QDate(1970, 1, 1));
    }

    void brokenFileGivesAMessageAndWritesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("cut xls") << fixture("uszkodzony.xls") << "Nie można odczytać pliku";
        QTest::newRow("cut xlsx") << fixture("uszkodzony.xlsx") << "Nie można odczytać pliku";
        QTest::newRow("text as xls") << fixture("make_fixtures.js") << "Nie można odczytać pliku";
        // The missing-file text ends with the full path, filled in through %1 with the same
        // fixture path the row passes in.
        QTest::newRow("missing") << fixture("brak.xls")
                                 << QStringLiteral(
                                        "Nie można połączyć się z plikem Excela, upewnij się, że dokument %1 istnieje!")
                                        .arg(fixture("brak.xls"));
    }

    void brokenFileGivesAMessageAndWritesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        TfrmExcelImport window(db(), 1, m_entity);
        window.show();
        // A good file is opened first so the test can check that a failed connect keeps its
        // preview and sheet list.
        connectTo(window, fixture("pracownicy.xls"));
        QCOMPARE(window.CurrentPreview().rows.size(), 7);

        connectTo(window, file);
        // Exactly one message means the first connect showed none and the failing one showed a
        // single error.
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown.first().icon, MessageService::Icon::Error);
        QVERIFY2(msgs().lastText().startsWith(message), qPrintable(msgs().lastText()));
        // The window keeps what it showed; nothing was written.
        QCOMPARE(window.CurrentPreview().rows.size(), 7);
        // The good file's two sheet names stay in the combo box.
        QCOMPARE(window.cbArkusz->count(), 2);
        QCOMPARE(employees(m_entity), 0);
    }

    void failedImportLeavesNothing()
    {
        // A name the database's character set cannot hold fails the second row's insert: the
        // first row and the position it added are rolled back with it.
        const SheetRows sheet = {{QStringLiteral("Magazynier"), QStringLiteral("Adam")},
                                 {QStringLiteral("Жуков"), QStringLiteral("Борис")}};
        Mapping mapping;
        // Every attribute is switched off and then two are turned back on; the surname is still
        // read, as otherSheetWithTitlesAndOwnColumns shows.
        for (bool &included : mapping.included)
            included = false;
        mapping.included[int(Attribute::Imie)] = true;
        mapping.included[int(Attribute::Stanowisko)] = true;
        // Moves the position to another column, away from its default index.
        mapping.column[int(Attribute::Stanowisko)] = 1;
        const Preview preview = buildPreview(sheet, mapping);
        const int positions = scalar(QStringLiteral("SELECT COUNT(*) FROM STANOWISKO")).toInt();
        try {
            // The failure surfaces as a DatabaseError thrown out of importEmployees, with a
            // message that starts with the one-based sheet row number.
            importEmployees(db(), m_entity, preview);
            QFAIL("the import should fail");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Wiersz 2 arkusza")), qPrintable(e.message()));
        }
        QCOMPARE(employees(m_entity), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM STANOWISKO")).toInt(), positions);
        // No transaction may stay open on the shared connection after the rollback, or later tests
        // would run inside it.
        QVERIFY(!db().inTransaction());
    }

    // Another workstation is importing into the same entity and has written an employee and a
    // position the sheet names too: this import waits for it and then skips both.
    void anOverlappingImportWaitsForTheOther()
    {
        // Default columns: surname, first name, PESEL at index 11 and position at index 24; the
        // second row carries neither a PESEL nor a position.
        const SheetRows sheet = {{QStringLiteral("Nowak"),
                                  QStringLiteral("Jan"),
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  QStringLiteral("85031412378"),
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  QStringLiteral("Magazynier")},
                                 {QStringLiteral("Kowalska"), QStringLiteral("Anna")}};
        const Preview preview = buildPreview(sheet, Mapping());
        std::promise<void> written;
        // The thread opens its own named connection with the same database and credentials,
        // because a Qt SQL connection may be used only in the thread that created it.
        std::thread other([&] {
            Connection connection(QStringLiteral("second-workstation"));
            connection.setDatabaseName(database().databaseName());
            connection.setParams(buildConnectionParams(database().userName(), database().password()));
            if (!connection.open())
                qFatal("%s", qPrintable(connection.lastError()));
            // The writes happen while this thread holds the entity lock; written is signalled
            // inside it, and the two-second sleep keeps the lock held after the main thread starts
            // its import.
            runWithEntityLocked(connection, m_entity, [&] {
                execSql(connection,
                        QStringLiteral("INSERT INTO PRACOWNIK (ID_PODMIOT_GOSPODARCZY, NAZWISKO, PESEL) "
                                       "VALUES (:E, 'Nowak', '85031412378')"),
                        {{"E", m_entity}});
                execSql(
                    connection,
                    QStringLiteral("INSERT INTO STANOWISKO (ID_PODMIOT_GOSPODARCZY, NAZWA) VALUES (:E, 'Magazynier')"),
                    {{"E", m_entity}});
                written.set_value();
                std::this_thread::sleep_for(std::chrono::seconds(2));
            });
        });
        // Waiting here guarantees the other side holds the lock and has written its rows before
        // importEmployees starts; without it the import could run first and add both the employee
        // and the position.
        written.get_future().wait();
        // The import can only proceed once the lock is released and the other transaction has
        // committed, so it sees the new employee and position.
        const Counts c = importEmployees(db(), m_entity, preview);
        // Joined before the checks because the thread's lambda refers to locals of this function.
        other.join();
        QCOMPARE(c.added, 1);
        // The PESEL row matches the employee written by the other connection, and its position is
        // reused, so no new position is made.
        QCOMPARE(c.existing, 1);
        QCOMPARE(c.newPositions, 0);
        QCOMPARE(employees(m_entity), 2);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM STANOWISKO WHERE NAZWA = 'Magazynier' AND "
                                       "ID_PODMIOT_GOSPODARCZY = :E"),
                        {{"E", m_entity}})
                     .toInt(),
                 1);
    }

    // A row without a PESEL is the same person as an employee (or an earlier row) with the same
    // surname, first name and birth date: importing a sheet twice adds nobody twice.
    void rowsWithoutPeselAreMatchedByNameAndBirthDate()
    {
        addEmployee(db(), m_entity, QStringLiteral("Nowak"), QDate(1985, 7, 20)); // Jan
        addEmployee(db(), m_other, QStringLiteral("Zając"), QDate(1990, 1, 2)); // another entity's
        // Same surname, name and birth date as a sheet row, but in the other entity, so that row
        // must still be added.
        sql(QStringLiteral("UPDATE PRACOWNIK SET IMIE = 'Ewa' WHERE NAZWISKO = 'Zając'"));
        const auto nowak = [](const QString &surname, const QString &name, const QVariant &born,
                              const QString &pesel = {}) {
            return sheetRow({{Attribute::Nazwisko, surname},
                             {Attribute::Imie, name},
                             {Attribute::DataUrodzenia, born},
                             {Attribute::Pesel, pesel}});
        };
        // Traced: rows 1 and 2 match the stored employee after case and blanks are ignored
        // (existingWithoutPesel 2); rows 3, 4, 5, 7 and 8 are added; row 6 repeats row 5
        // (repeatedWithoutPesel 1). The last row has a PESEL, so it is not matched by name at all.
        const SheetRows sheet = {
            nowak(QStringLiteral("Nowak"), QStringLiteral("Jan"), QStringLiteral("20.07.1985")), // the employee
            nowak(QStringLiteral("NOWAK "), QStringLiteral("jan"), QDate(1985, 7, 20)), // letter case, blanks
            nowak(QStringLiteral("Nowak"), QStringLiteral("Jan"), QStringLiteral("21.07.1985")), // another day
            nowak(QStringLiteral("Nowak"), QStringLiteral("Adam"), QStringLiteral("20.07.1985")), // another name
            nowak(QStringLiteral("Kowalska"), QStringLiteral("Anna"), {}), // no birth date
            nowak(QStringLiteral("Kowalska"), QStringLiteral("Anna"), {}), // ... repeated
            nowak(QStringLiteral("Zając"), QStringLiteral("Ewa"), QStringLiteral("02.01.1990")),
            nowak(QStringLiteral("Nowak"), QStringLiteral("Jan"), QStringLiteral("20.07.1985"),
                  QStringLiteral("85072034562")), // a PESEL decides by itself
        };
        const Preview preview = buildPreview(sheet, Mapping());
        const Counts c = importEmployees(db(), m_entity, preview);
        QCOMPARE(c.added, 5);
        QCOMPARE(c.existingWithoutPesel, 2);
        QCOMPARE(c.repeatedWithoutPesel, 1);
        QCOMPARE(c.skipped(), 3);
        const QString report = summary(c).join(QLatin1Char('\n'));
        QVERIFY2(report.contains(QStringLiteral(" - bez numeru PESEL, a w zakładzie jest już pracownik o tym samym "
                                                "nazwisku, imieniu i dacie urodzenia: 2")),
                 qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("co we wcześniejszym wierszu arkusza: 1")), qPrintable(report));
        // Six is the one stored employee plus the five added.
        QCOMPARE(employees(m_entity), 6);

        // On the second run the PESEL row matches by PESEL (existing 1) and the other seven match
        // stored employees by name and birth date, including the two rows without a birth date,
        // which match each other's stored copy.
        const Counts again = importEmployees(db(), m_entity, preview);
        QCOMPARE(again.added, 0);
        QCOMPARE(again.existing, 1);
        QCOMPARE(again.existingWithoutPesel, 7);
        QCOMPARE(employees(m_entity), 6);
    }

    // The title in words, when the sheet gives no code, is looked up in the dictionary.
    void insuranceTitleInWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("unmatched");
        // Covers case, repeated blanks and a trailing dot in the words, a six- or four-digit code
        // written in the text, unknown words or codes, a code column that wins over the words, and
        // an empty title.
        QTest::newRow("name") << ""
                              << "pracownik młodociany"
                              << "0120" << 0;
        QTest::newRow("name as typed") << ""
                                       << "  Pracownik   MŁODOCIANY. "
                                       << "0120" << 0;
        QTest::newRow("long name") << ""
                                   << "osoba pobierająca świadczenie szkoleniowe wypłacane po ustaniu zatrudnienia"
                                   << "0112" << 0;
        QTest::newRow("six-digit code in the text") << ""
                                                    << "011010 pracownik"
                                                    << "011010" << 0;
        QTest::newRow("four-digit code in the text") << ""
                                                     << "0110"
                                                     << "0110" << 0;
        QTest::newRow("unknown name") << ""
                                      << "kierownik zmiany"
                                      << "" << 1;
        QTest::newRow("unknown code in the text") << ""
                                                  << "9999"
                                                  << "" << 1;
        QTest::newRow("the code decides") << "011000"
                                          << "pracownik młodociany"
                                          << "011000" << 0;
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "" << 0;
    }
    void insuranceTitleInWords()
    {
        QFETCH(QString, code);
        QFETCH(QString, words);
        QFETCH(QString, stored);
        QFETCH(int, unmatched);
        const SheetRows sheet = {sheetRow({{Attribute::Nazwisko, QStringLiteral("Kowalski")},
                                           {Attribute::KodTytuluUbezpieczenia, code},
                                           {Attribute::TytulUbezpieczenia, words}})};
        const Counts c = importEmployees(db(), m_entity, buildPreview(sheet, Mapping()));
        QCOMPARE(c.added, 1);
        QCOMPARE(c.unmatchedTitles, unmatched);
        QSqlQuery k = employee(QStringLiteral("Kowalski"));
        // The three parts are concatenated; when nothing was matched all three are NULL and give
        // an empty string.
        QCOMPARE(k.value("U1").toString() + k.value("U2").toString() + k.value("U3").toString(), stored);
        // The summary mentions an unmatched title exactly when at least one was counted.
        QCOMPARE(summary(c).join(QLatin1Char('\n')).contains(QStringLiteral("tytułem ubezpieczenia, którego nie ma")),
                 unmatched > 0);
    }

    // A name too long for the positions or the professions skips its row, not the import.
    void tooLongNamesForTheDictionariesSkipTheRow_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        // Each row places one over-long value in the second sheet row; field is the caption the
        // summary names for it.
        QTest::newRow("position") << int(Attribute::Stanowisko) << QString(151, u'ż') << "Stanowisko pracy";
        QTest::newRow("profession performed")
            << int(Attribute::ZawodWykonywany) << QString(251, u'ż') << "Zawód wykonywany";
        QTest::newRow("learned profession") << int(Attribute::ZawodWyuczony) << QString(251, u'ż') << "Zawód wyuczony";
        QTest::newRow("profession code") << int(Attribute::KodZawoduWykonywanego) << "12345678901"
                                         << "Kod zawodu";
        QTest::newRow("unit") << int(Attribute::KomorkaOrganizacyjna) << QString(101, u'ż') << "Komórka organizacyjna";
    }
    void tooLongNamesForTheDictionariesSkipTheRow()
    {
        QFETCH(int, attribute);
        QFETCH(QString, value);
        QFETCH(QString, field);
        QList<QVariant> tooLong = sheetRow({{Attribute::Nazwisko, QStringLiteral("Długi")},
                                            {Attribute::Stanowisko, QStringLiteral("Spawacz")},
                                            {Attribute::ZawodWykonywany, QStringLiteral("Spawacz ręczny")}});
        // Overwrites one cell of the otherwise valid second row with the data row's value.
        tooLong[attribute] = value;
        const SheetRows sheet = {sheetRow({{Attribute::Nazwisko, QStringLiteral("Krótki")},
                                           {Attribute::Stanowisko, QStringLiteral("Magazynier")}}),
                                 tooLong};
        const int positions = scalar(QStringLiteral("SELECT COUNT(*) FROM STANOWISKO")).toInt();
        const int professions = scalar(QStringLiteral("SELECT COUNT(*) FROM ZAWOD")).toInt();
        const Counts c = importEmployees(db(), m_entity, buildPreview(sheet, Mapping()));
        QCOMPARE(c.added, 1);
        QCOMPARE(c.tooLong, 1);
        // Skipped rows are reported by one-based sheet row number.
        QCOMPARE(c.tooLongRows, QList<int>{2});
        QCOMPARE(c.tooLongFields, QStringList{field});
        QCOMPARE(employees(m_entity), 1);
        // Only the taken row's position is added.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM STANOWISKO")).toInt(), positions + 1);
        // The profession of the skipped row is never added, so the professions count does not
        // change.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ZAWOD")).toInt(), professions);
        QVERIFY(summary(c).join(QLatin1Char('\n')).contains(QStringLiteral("(wiersze 2; pola: ") + field + u')'));
    }

    // "Anuluj" in the progress window stops the import; the rows and positions it had written are
    // rolled back.
    void cancelledImportLeavesNothing()
    {
        const SheetRows sheet = {sheetRow({{Attribute::Nazwisko, QStringLiteral("Pierwszy")},
                                           {Attribute::Stanowisko, QStringLiteral("Magazynier")}}),
                                 sheetRow({{Attribute::Nazwisko, QStringLiteral("Drugi")}}),
                                 sheetRow({{Attribute::Nazwisko, QStringLiteral("Trzeci")}})};
        const int positions = scalar(QStringLiteral("SELECT COUNT(*) FROM STANOWISKO")).toInt();
        // The progress callback receives the number of rows done; throwing WorkCancelled at 2
        // leaves importEmployees with the exception after one row and its position were already
        // written.
        QVERIFY_THROWS_EXCEPTION(WorkCancelled,
                                 importEmployees(db(), m_entity, buildPreview(sheet, Mapping()), [](int done) {
                                     if (done == 2)
                                         throw WorkCancelled();
                                 }));
        QVERIFY(!db().inTransaction());
        QCOMPARE(employees(m_entity), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM STANOWISKO")).toInt(), positions);

        TfrmExcelImport window(db(), 1, m_entity);
        window.show();
        connectTo(window, fixture("pracownicy.xls"));
        msgs().defaultAnswer = MessageService::Answer::Yes;
        // The timer fires only once events are processed, which happens during the import started
        // by the click below; it then presses the button found in the progress dialog.
        QTimer::singleShot(0, &window, [&] {
            auto *progress = window.findChild<QProgressDialog *>();
            QVERIFY(progress);
            progress->findChild<QPushButton *>()->click();
        });
        window.btnImportuj->click();
        // A cancelled import reports that nothing was saved and leaves no employees.
        QCOMPARE(msgs().lastText(), QStringLiteral("Import przerwano. Nie zapisano żadnych danych."));
        QCOMPARE(employees(m_entity), 0);
        window.btnImportuj->click();
        // Without a prior employee all seven kept rows except the repeated one and the one without
        // a surname are added, giving 5.
        QCOMPARE(window.LastCounts().added, 5);
    }

    void tooLongValuesSkipTheRow()
    {
        // Row 1 has a 101-character surname, row 3 is empty, and row 4 has an impossible date in
        // the birth-date column at index 7.
        const SheetRows sheet = {
            {QString(101, QLatin1Char('x'))},
            {QStringLiteral("Krótki")},
            {},
            {QStringLiteral("Nowy"), QStringLiteral("Jan"), {}, {}, {}, {}, {}, QStringLiteral("32.13.2000")}};
        const Counts c = importEmployees(db(), m_entity, buildPreview(sheet, Mapping()));
        // The unreadable date does not skip its row: the row is added with a NULL birth date and
        // counted under unreadableDates.
        QCOMPARE(c.added, 2);
        QCOMPARE(c.tooLong, 1);
        QCOMPARE(c.tooLongRows, QList<int>{1});
        QCOMPARE(c.emptyRows, 1);
        QCOMPARE(c.unreadableDates, 1);
        QVERIFY(summary(c).join(QLatin1Char('\n')).contains(QStringLiteral("(wiersze 1; pola: Nazwisko)")));
        QVERIFY(employee(QStringLiteral("Nowy")).isNull("DATA_URODZENIA"));
    }
};

QTEST_MAIN(TestExcelImport)
#include "tst_excelimport.moc"
