// OchronixImport end to end: the window and the batch mode against a real database and the
// small payroll fixture (its expected result is described in data/platnik_small.expected.md).

#include "core/settingsstore.h"
#include "import/batchimport.h"
#include "import/employeeimport.h"
#include "import/frmimport.h"
#include "import/platnikdatabase.h"
#include "framework/workprogress.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <future>
#include <thread>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

// The path is built from OCHRONIX_SOURCE_DIR; when that variable is unset it starts at
// "/tests/...".
QString smallFixture()
{
    return qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/tests/import/data/platnik_small.mdb");
}

// The persons the fixture yields, per payer: PESEL, surname, first name, birth date, NIP, then
// the registered address (street, house, flat, postal code, town, commune, telephone) and the
// correspondence address (street, house, flat, postal code, town). NULL and empty values of the
// payroll file are both written as empty text.
const QStringList PayerOne = {
    "01272378909|Kępińska|Żaneta|2001-07-23|3845035076|Żeromskiego|15A|3|96-300|Żyrardów|Żyrardów|733 444 "
    "555|Piotrkowska|104|7|90-006|Łódź",
    "58123104257|Ćwikła|Józef|1958-12-31|8749645426|Aleja Jana Pawła II|8|22|21-010|Łęczna|Łęczna|81 752 99 "
    "88|Długa|40|3|80-827|Gdańsk",
    "85031412378|Żółkiewski|Łukasz|1985-03-14|7401822438|Różana|12|4|21-010|Łęczna|Łęczna|81 752 14 30|Krakowskie "
    "Przedmieście|5|12|20-002|Lublin",
    "90110245624|Świątek|Małgorzata|1990-11-02|8713558905|Źródlana|3|2|21-013|Puchaczów|Puchaczów|81 757 20 "
    "11|Ogrodowa|7|1|21-010|Łęczna",
    "95022820886|Dąbrowska|Bożena|1995-02-28||Zielona|4||21-010|Łęczna|Łęczna||Spółdzielcza|27||23-200|Kraśnik",
};
// The third person here has the same PESEL as a person of PayerOne but a different correspondence
// address, so the rows stored show which version each entity kept.
const QStringList PayerTwo = {
    "03300501495|Gołąb|Przemysław|2003-10-05|6250626689||47||21-020|Łańcuchów|Milejów|517 888 999|Świętego "
    "Filipa|17|8|31-150|Kraków",
    "78043090144|Pękala|Łucja|1978-04-30|5931019470|Świętokrzyska|3|15|20-039|Lublin|Lublin|81 532 10 "
    "10|Narutowicza|20|4|20-016|Lublin",
    "85031412378|Żółkiewski|Łukasz|1985-03-14|7401822438|Różana|12|4|21-010|Łęczna|Łęczna|81 752 14 30|Plac "
    "Konstytucji 3 Maja|1|101|21-040|Świdnik",
};

// The summary of one import: three count lines always, plus the identity line only when
// withoutIdentity is non-zero. For example, counts(5, 0, 2, 1) gives four lines and counts(3, 0,
// 0, 0) gives three.
QString counts(int added, int existing, int withoutAddress, int withoutIdentity)
{
    QString text = QStringLiteral("Dodano pracowników: %1\n"
                                  "Pominięto, bo są już w zakładzie (ten sam PESEL): %2\n"
                                  "Pominięto z powodu braku aktualnego adresu zameldowania lub do korespondencji: %3")
                       .arg(added)
                       .arg(existing)
                       .arg(withoutAddress);
    if (withoutIdentity)
        text +=
            QStringLiteral("\nPominięto z powodu braku aktualnych danych identyfikacyjnych: %1").arg(withoutIdentity);
    return text;
}

} // namespace

class TestImport : public DatabaseTestCase
{
    Q_OBJECT

    int addEntity(const QString &shortName)
    {
        // The same name goes into both NAZWA and NAZWA_SKROCONA.
        const int id = db().nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
        sql(QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA, NAZWA_SKROCONA) "
                           "VALUES (:ID, :NAZWA, :NAZWA)"),
            {{"ID", id}, {"NAZWA", shortName}});
        return id;
    }

    // The imported columns of the entity's employees, one line per employee in PESEL order;
    // a NULL shows as "<NULL>", so that empty texts and NULLs are told apart.
    QStringList employees(int entityId)
    {
        // Rows are ordered by PESEL and then by key, so two rows with the same PESEL in one entity
        // would both show, one after the other.
        QSqlQuery q =
            sql(QStringLiteral(
                    "SELECT PESEL, NAZWISKO, IMIE, DATA_URODZENIA, NIP, ULICA_ZAMELD, NUMER_DOMU_ZAMELD, "
                    "NUMER_MIESZK_ZAMELD, KOD_POCZTOWY_ZAMELD, MIEJSCOWOSC_ZAMELD, GMINA_ZAMELD, TELEFON_ZAMELD, "
                    "ULICA_KORESP, NUMER_DOMU_KORESP, NUMER_MIESZK_KORESP, KOD_POCZTOWY_KORESP, MIEJSCOWOSC_KORESP "
                    "FROM PRACOWNIK WHERE ID_PODMIOT_GOSPODARCZY=:ID ORDER BY PESEL, ID_PRACOWNIK"),
                {{"ID", entityId}});
        QStringList rows;
        while (q.next()) {
            QStringList fields;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                // Dates are written as ISO yyyy-mm-dd so they match the fixture strings; other
                // values go through toString.
                fields << (v.isNull()                           ? QStringLiteral("<NULL>")
                               : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                                                                : v.toString());
            }
            rows << fields.join(u'|');
        }
        return rows;
    }

    // Counts employees across all entities, so it also sees rows written into the wrong entity.
    int employeeCount() { return scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK")).toInt(); }

    // The import window and its widgets, found by object name. Members are initialised in
    // declaration order, so form exists before the findChild calls run.
    struct Window
    {
        TfrmImport form;
        QLineEdit *path = form.findChild<QLineEdit *>(QStringLiteral("edSciezka"));
        QComboBox *payer = form.findChild<QComboBox *>(QStringLiteral("cbPlatnik"));
        QComboBox *entity = form.findChild<QComboBox *>(QStringLiteral("cbZaklad"));
        // Sets the payer file path and presses "Połącz", which lists that file's payers and the
        // database's entities.
        void connectTo(const QString &file)
        {
            path->setText(file);
            QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("btnPolacz")), Qt::LeftButton);
        }
        void import(int payerId, int entityId)
        {
            // findData gives -1 for a key that is not listed, and setCurrentIndex(-1) leaves
            // nothing chosen.
            payer->setCurrentIndex(payer->findData(payerId));
            entity->setCurrentIndex(entity->findData(entityId));
            importChosen();
        }
        void importChosen()
        {
            QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("btnImport")), Qt::LeftButton);
        }
    };

    // Runs the batch mode in this process; returns the exit status and what was written.
    int batch(const QStringList &options, QString *out, QString *err = nullptr)
    {
        // Runs runBatchImport in this process with both streams writing into strings. The database
        // password goes only through OCHRONIX_DB_PASSWORD, which is set for the call and removed
        // afterwards.
        QString o, e;
        QTextStream outStream(&o), errStream(&e);
        qputenv("OCHRONIX_DB_PASSWORD", database().password().toUtf8());
        const int status =
            runBatchImport(QStringList{QStringLiteral("OchronixImport")} + options, outStream, errStream);
        qunsetenv("OCHRONIX_DB_PASSWORD");
        outStream.flush();
        errStream.flush();
        *out = o;
        if (err)
            *err = e;
        return status;
    }

    // The database name and user as batch options, without a password.
    QStringList databaseOptions()
    {
        return {QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"), database().userName()};
    }

private Q_SLOTS:
    void windowImportsThePayersPersonsWithCounts()
    {
        // The window reads the connection settings written here when it connects.
        database().writeConnectionSettings();
        // Beta is added before Alfa, so it has the smaller key; the entity list still shows Alfa
        // first, which the check on currentText below expects.
        const int beta = addEntity(QStringLiteral("Beta"));
        const int alfa = addEntity(QStringLiteral("Alfa"));
        Window w;
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Import z Płatnika do Ochronix3.0"));
        // Each connect reads the program's settings afresh: a database moved meanwhile is not used.
        SettingsStore::setString(Settings::DBPath, database().path() + QStringLiteral(".przeniesiona"));
        w.connectTo(smallFixture());
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(w.payer->count(), 0);
        msgs().shown.clear();
        // Once the settings are rewritten, the next connect uses them, because each connect reads
        // them again.
        database().writeConnectionSettings();
        w.connectTo(smallFixture());
        w.connectTo(smallFixture()); // a second connect lists everything once
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(u'\n')));
        QCOMPARE(w.payer->count(), 2);
        // The payer with key 2 is listed first and key 1 second, the same order batchListsPayers
        // prints.
        QCOMPARE(w.payer->currentText(), QStringLiteral("Biuro Rachunkowe Ślązak"));
        QCOMPARE(w.payer->itemData(1).toInt(), 1);
        QCOMPARE(w.entity->count(), 2);
        QCOMPARE(w.entity->currentText(), QStringLiteral("Alfa"));
        QCOMPARE(w.entity->currentData().toInt(), alfa);

        w.import(1, alfa);
        // Of payer 1, five persons are added, two are skipped for lack of an address and one for
        // lack of identity data.
        QCOMPARE(msgs().lastText(), QStringLiteral("Koniec importu danych\n\n") + counts(5, 0, 2, 1));
        QCOMPARE(employees(alfa), PayerOne);

        w.import(1, alfa); // the same payer again adds nothing
        // All five are found in Alfa by PESEL, so five are counted as existing and the rows are
        // unchanged.
        QCOMPARE(msgs().lastText(), QStringLiteral("Koniec importu danych\n\n") + counts(0, 5, 2, 1));
        QCOMPARE(employees(alfa), PayerOne);

        w.import(2, beta); // a PESEL employed in another entity is still imported here
        // All three of payer 2 go into Beta, including the PESEL already in Alfa.
        QCOMPARE(msgs().lastText(), QStringLiteral("Koniec importu danych\n\n") + counts(3, 0, 0, 0));
        QCOMPARE(employees(beta), PayerTwo);

        w.import(2, alfa); // within one entity a PESEL is imported once
        // Of payer 2, the shared PESEL is already in Alfa, so two are added: Alfa now has 5 + 2 =
        // 7 and the whole table 5 + 3 + 2 = 10.
        QCOMPARE(msgs().lastText(), QStringLiteral("Koniec importu danych\n\n") + counts(2, 1, 0, 0));
        QCOMPARE(employees(alfa).size(), 7);
        QCOMPARE(employeeCount(), 10);
    }

    void windowRefusesWhatItCannotDo_data()
    {
        // situation chooses what the test sets up, and message is the start of the single message
        // expected.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::newRow("import before connecting") << "not connected"
                                                  << "Najpierw wskaż plik bazy danych płatnika i naciśnij „Połącz”.";
        QTest::newRow("no payer chosen") << "no payer"
                                         << "Wybierz płatnika, którego ubezpieczonych chcesz zaimportować.";
        QTest::newRow("no entity chosen") << "no entity"
                                          << "Wybierz zakład, do którego mają trafić pracownicy.";
        QTest::newRow("no entity in the database")
            << "no entities"
            << "W bazie danych Ochronix nie ma żadnego zakładu. Dodaj zakład w programie Ochronix.";
        QTest::newRow("file is not an Access database") << "text file"
                                                        << "Wskazany plik nie jest bazą danych MS Access (mdb):";
        QTest::newRow("file missing") << "missing file"
                                      << "Nie znaleziono pliku bazy danych płatnika:";
        QTest::newRow("no connection settings") << "no settings"
                                                << "Brak ustawień połączenia z bazą danych Ochronix.";
        QTest::newRow("unreachable database") << "wrong database"
                                              << "Nie można połączyć się z bazą danych Ochronix";
    }
    void windowRefusesWhatItCannotDo()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        QTemporaryDir dir;
        if (situation != u"no settings")
            database().writeConnectionSettings();
        // DBPath points to a file in the empty temporary directory, so the database cannot be
        // reached.
        if (situation == u"wrong database")
            SettingsStore::setString(Settings::DBPath, dir.filePath(QStringLiteral("brak.fdb")));
        if (situation != u"no entities")
            addEntity(QStringLiteral("Alfa"));
        QString file = smallFixture();
        if (situation == u"text file") {
            // The file has an .mdb name but plain text content.
            file = dir.filePath(QStringLiteral("lista.mdb"));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("PESEL;NAZWISKO\n");
        } else if (situation == u"missing file") {
            file = dir.filePath(QStringLiteral("brak.mdb"));
        }

        Window w;
        // In the "not connected" row no connect happens, so the import press below gives the first
        // message.
        if (situation != u"not connected")
            w.connectTo(file);
        // After a successful connect the selection is cleared, so the import finds no payer or no
        // entity chosen.
        if (situation == u"no payer")
            w.payer->setCurrentIndex(-1);
        if (situation == u"no entity")
            w.entity->setCurrentIndex(-1);
        // The import is pressed only when the connect showed nothing; a failed connect has already
        // given the one message.
        if (msgs().shown.isEmpty())
            w.importChosen();
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY2(msgs().lastText().startsWith(message), qPrintable(msgs().lastText()));
        // Each refusal must use an icon other than Information.
        QVERIFY(msgs().shown.last().icon != MessageService::Icon::Information);
        // For refusals other than a missing choice, a second import press must be refused as well,
        // with a second message. In the "no entities" row payers may still be listed, which the
        // condition allows.
        if (!msgs().lastText().startsWith(u"Wybierz")) {
            // After a failed connect nothing is listed, and an import is refused as well.
            QVERIFY(w.payer->count() == 0 || situation == u"no entities");
            w.importChosen();
            QCOMPARE(msgs().shown.size(), 2);
        }
        // No situation writes any employee.
        QCOMPARE(employeeCount(), 0);
    }

    // A person the employee table cannot take is listed with the reason; the payer's other
    // persons go in, in the one transaction. Lengths are checked before anything is written;
    // what the database refuses otherwise is undone for that person alone.
    void aPersonTheDatabaseCannotTakeIsListed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        // The code "96-3000" has seven characters, one more than the six the column takes.
        QTest::newRow("postal code too long")
            << "postal code"
            << "Pole „kod pocztowy (adres zameldowania)” („96-3000”) jest dłuższe niż 6 znaków, które mieści baza "
               "danych Ochronix.";
        QTest::newRow("town too long") << "town"
                                       << "Pole „miejscowość (adres do korespondencji)” („" + QString(61, u'Ł')
                + "”) jest dłuższe niż 60 znaków, które mieści baza danych Ochronix.";
        // Only the start is given, because the database's own error text follows.
        QTest::newRow("refused by the database") << "check"
                                                 << "baza danych Ochronix nie przyjęła danych (";
    }
    void aPersonTheDatabaseCannotTakeIsListed()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const int alfa = addEntity(QStringLiteral("Alfa"));
        // The selection is read straight from the fixture and changed in memory, so the window is
        // not involved. Index 2 is the person whose PESEL sorts first, so PayerOne.mid(1) is what
        // must remain.
        InsuredSelection selection = PlatnikDatabase(smallFixture()).insured(1);
        // The third person of payer 1 is the one that cannot be written.
        InsuredPerson &kepinska = selection.persons[2];
        QCOMPARE(kepinska.pesel, QStringLiteral("01272378909"));
        if (fault == u"postal code")
            kepinska.zameldowania.kodPocztowy = QStringLiteral("96-3000");
        else if (fault == u"town")
            kepinska.korespondencji.miejscowosc = QString(61, u'Ł');
        else
            sql(QStringLiteral("ALTER TABLE PRACOWNIK ADD CONSTRAINT CK_IMPORT_TEST CHECK (PESEL <> '01272378909')"));

        // The other four persons of the selection are written, and the refused one is listed with
        // its reason.
        const ImportCounts c = importEmployees(db(), alfa, selection);
        QCOMPARE(c.added, 4);
        QCOMPARE(c.refused.size(), 1);
        const QString expected = QStringLiteral("Kępińska Żaneta (PESEL 01272378909): ") + reason;
        QVERIFY2(c.refused.first().startsWith(expected), qPrintable(c.refused.first()));
        // No transaction is left open after the import.
        QVERIFY(!db().inTransaction());
        QCOMPARE(employees(alfa), PayerOne.mid(1));
        // countLines adds a line with the number of refused persons to the summary.
        QVERIFY(countLines(c).contains(QStringLiteral("Odrzucono z powodu błędnych danych: 1")));

        // Once mended, the next import adds just that person.
        if (fault == u"check")
            sql(QStringLiteral("ALTER TABLE PRACOWNIK DROP CONSTRAINT CK_IMPORT_TEST"));
        // A fresh selection from the unchanged file adds only the person refused before.
        const ImportCounts again = importEmployees(db(), alfa, PlatnikDatabase(smallFixture()).insured(1));
        QCOMPARE(again.added, 1);
        QCOMPARE(again.existing, 4);
        QCOMPARE(employees(alfa), PayerOne);
    }

    // "Anuluj" stops the import; what it had written is rolled back.
    void cancelledImportLeavesNothing()
    {
        database().writeConnectionSettings();
        const int alfa = addEntity(QStringLiteral("Alfa"));
        int written = 0;
        // The callback gets the number of persons written so far. Throwing WorkCancelled at 3
        // leaves importEmployees, and the count of zero afterwards shows those three writes were
        // undone.
        QVERIFY_THROWS_EXCEPTION(WorkCancelled,
                                 importEmployees(db(), alfa, PlatnikDatabase(smallFixture()).insured(1), [&](int done) {
                                     written = done;
                                     if (done == 3)
                                         throw WorkCancelled();
                                 }));
        QCOMPARE(written, 3);
        QVERIFY(!db().inTransaction());
        QCOMPARE(employeeCount(), 0);

        // In the window the user presses "Anuluj" in the progress window.
        Window w;
        w.connectTo(smallFixture());
        // Queued before the import, this runs when the event loop next runs during the import. It
        // looks for the progress dialog under the form and clicks the first push button found in
        // it, taken here to be "Anuluj".
        QTimer::singleShot(0, &w.form, [&] {
            auto *progress = w.form.findChild<QProgressDialog *>();
            QVERIFY(progress);
            progress->findChild<QPushButton *>()->click();
        });
        w.import(1, alfa);
        QCOMPARE(msgs().lastText(), QStringLiteral("Import przerwano. Nie zapisano żadnych danych."));
        QCOMPARE(employeeCount(), 0);
        // The next import runs to its end.
        w.import(1, alfa);
        QCOMPARE(employees(alfa), PayerOne);
    }

    // Two workstations import the same payer into the same entity at the same time: the second
    // starts while the first is in the middle of writing, waits for it, and adds nobody.
    void overlappingImportsStoreEachPersonOnce()
    {
        const int alfa = addEntity(QStringLiteral("Alfa"));
        PlatnikDatabase platnik(smallFixture());
        const InsuredSelection selection = platnik.insured(1);
        QCOMPARE(selection.persons.size(), 5);

        // The promise carries the second workstation's counts, or its exception, out of the
        // thread.
        std::promise<ImportCounts> secondResult;
        std::future<ImportCounts> second = secondResult.get_future();
        std::thread other;
        // The second workstation opens its own connection inside the thread, under another name. A
        // failed open becomes an ImportError that is passed through the promise.
        const auto runSecond = [&] {
            try {
                Connection connection(QStringLiteral("second-workstation"));
                connection.setDatabaseName(database().databaseName());
                connection.setParams(buildConnectionParams(database().userName(), database().password()));
                if (!connection.open())
                    throw ImportError(connection.lastError());
                secondResult.set_value(importEmployees(connection, alfa, selection));
            } catch (...) {
                secondResult.set_exception(std::current_exception());
            }
        };
        // After two persons are written, the callback starts the second import and waits at most
        // three seconds for it. The second is expected to be blocked by the first's writes, so the
        // wait runs out and the first goes on.
        const ImportCounts first = importEmployees(db(), alfa, selection, [&](int done) {
            if (done != 2)
                return;
            // Halfway through: the other workstation starts and gets as far as it can.
            other = std::thread(runSecond);
            second.wait_for(std::chrono::seconds(3));
        });
        // The join comes after the first import has finished, so the second then counts all five
        // as existing.
        other.join();
        QCOMPARE(first.added, 5);
        // get rethrows any exception the thread stored.
        const ImportCounts late = second.get();
        QCOMPARE(late.added, 0);
        QCOMPARE(late.existing, 5);
        QCOMPARE(employees(alfa), PayerOne);
    }

    // A payroll file changed on disk: a person whose PESEL no longer is one is refused and
    // listed, the others go in; a page the reader cannot follow fails the whole import.
    void damagedPayrollFiles()
    {
        database().writeConnectionSettings();
        const int alfa = addEntity(QStringLiteral("Alfa"));
        QFile fixture(smallFixture());
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray whole = fixture.readAll();
        QTemporaryDir dir;
        // Writes a copy of the fixture into the temporary directory with one byte replaced at the
        // given offset, stops the test run with qFatal if the copy cannot be written, and returns
        // its path.
        auto damaged = [&](const QString &name, qsizetype at, char value) {
            QByteArray bytes = whole;
            bytes[at] = value;
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(name));
            return f.fileName();
        };
        // The offset of the first occurrence of this PESEL in the raw file. Adding 7 replaces its
        // eighth character, giving 9011024l624.
        const qsizetype pesel = whole.indexOf("90110245624");
        QVERIFY(pesel > 0);
        Window w;
        w.connectTo(damaged(QStringLiteral("pesel.mdb"), pesel + 7, 'l'));
        w.import(1, alfa);
        // Four of the five are added, and the damaged PESEL is refused and listed with its reason;
        // the address and identity counts stay 2 and 1.
        QCOMPARE(msgs().lastText(),
                 QStringLiteral("Koniec importu danych\n\n") + counts(4, 0, 2, 1)
                     + QStringLiteral("\nOdrzucono z powodu błędnych danych: 1\n"
                                      " - Świątek Małgorzata (PESEL 9011024l624): Numer PESEL "
                                      "musi mieć 11 cyfr."));
        QCOMPARE(employees(alfa).size(), 4);

        // The usage map of a table points past the end of the file: libmdb says so and reads on.
        const int before = employeeCount();
        Window other;
        other.connectTo(damaged(QStringLiteral("strona.mdb"), 35 * 4096 + 12, char(0xff)));
        // If the connect showed no new message, the last text is still the previous summary and
        // the import is tried. Either the connect or the import must end with the damaged-file
        // message.
        if (msgs().lastText().startsWith(QStringLiteral("Koniec")))
            other.import(2, alfa);
        QVERIFY2(msgs().lastText().startsWith(
                     QStringLiteral("Plik bazy danych płatnika jest uszkodzony lub nie można go odczytać:")),
                 qPrintable(msgs().lastText()));
        QVERIFY2(msgs().lastText().contains(QStringLiteral("reading page 64 failed")), qPrintable(msgs().lastText()));
        QVERIFY(msgs().lastText().endsWith(QStringLiteral("Nic nie zostało zaimportowane.")));
        QCOMPARE(employeeCount(), before);
    }

    void batchImports()
    {
        const int alfa = addEntity(QStringLiteral("Alfa"));
        const QStringList options =
            QStringList{"--mdb", smallFixture(), "--payer", "1", "--entity", QString::number(alfa)} + databaseOptions();
        QString out, err;
        // Status 0 with the summary and a newline on stdout and nothing on stderr.
        QCOMPARE(batch(options, &out, &err), 0);
        QCOMPARE(out, counts(5, 0, 2, 1) + u'\n');
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QCOMPARE(employees(alfa), PayerOne);

        QCOMPARE(batch(options, &out), 0);
        // The second run adds nobody, and the table still holds five employees.
        QCOMPARE(out, counts(0, 5, 2, 1) + u'\n');
        QCOMPARE(employeeCount(), 5);
    }

    void batchUsesTheProgramSettingsWithoutDb()
    {
        // Without --db, the batch mode uses the connection settings written here.
        database().writeConnectionSettings();
        const int alfa = addEntity(QStringLiteral("Alfa"));
        QString out, err;
        QCOMPARE(batch({"--mdb", smallFixture(), "--payer", "2", "--entity", QString::number(alfa)}, &out, &err), 0);
        QCOMPARE(out, counts(3, 0, 0, 0) + u'\n');
        QCOMPARE(employees(alfa), PayerTwo);
    }

    void batchListsPayers()
    {
        QString out;
        QCOMPARE(batch({"--mdb", smallFixture(), "--list"}, &out), 0);
        // One line per payer: the key, a tab and the name.
        QCOMPARE(out, QStringLiteral("2\tBiuro Rachunkowe Ślązak\n1\tZakład Produkcyjny Łęczna Sp. z o.o.\n"));
    }

    void batchErrors_data()
    {
        // In options, "@" becomes Alfa's key, "@text" a text file named .mdb, and "+db" the
        // database options. Status 2 is for a wrong call and 1 for a failure while running;
        // message is the start of stderr.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString mdb = smallFixture();
        QTest::newRow("no file") << QStringList{"--payer", "1", "--entity", "@"} << 2 << "Brak opcji --mdb";
        QTest::newRow("payer not a number")
            << QStringList{"--mdb", mdb, "--payer", "x", "--entity", "@"} << 2 << "Podaj klucz płatnika";
        QTest::newRow("no entity") << QStringList{"--mdb", mdb, "--payer", "1"} << 2 << "Podaj klucz zakładu";
        QTest::newRow("user without db") << QStringList{"--mdb",    mdb, "--payer", "1",
                                                        "--entity", "@", "--user",  "SYSDBA"}
                                         << 2 << "Opcja --user wymaga opcji --db.";
        QTest::newRow("unknown option") << QStringList{"--mdb", mdb, "--password", "x"} << 2 << "Błędne wywołanie";
        QTest::newRow("list with an import")
            << QStringList{"--mdb", mdb, "--list", "--payer", "1"} << 2 << "Opcji --list nie łączy się";
        // These rows add the database options because this test writes no connection settings; the
        // "no settings" row leaves them out to fail on that.
        QTest::newRow("unknown payer") << QStringList{"--mdb", mdb, "--payer", "99", "--entity", "@", "+db"} << 1
                                       << "W bazie danych płatnika nie ma płatnika o kluczu 99.";
        QTest::newRow("unknown entity") << QStringList{"--mdb", mdb, "--payer", "1", "--entity", "999999", "+db"} << 1
                                        << "W bazie danych Ochronix nie ma zakładu o kluczu 999999.";
        QTest::newRow("not an Access file") << QStringList{"--mdb", "@text", "--payer", "1", "--entity", "@", "+db"}
                                            << 1 << "Wskazany plik nie jest bazą danych MS Access (mdb):";
        QTest::newRow("no settings") << QStringList{"--mdb", mdb, "--payer", "1", "--entity", "@"} << 1
                                     << "Brak ustawień połączenia z bazą danych Ochronix.";
    }
    void batchErrors()
    {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, message);
        const int alfa = addEntity(QStringLiteral("Alfa"));
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("osoby.mdb"));
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("PESEL;NAZWISKO\n");
        f.close();
        QStringList args;
        for (const QString &o : options) {
            if (o == u"+db")
                args += databaseOptions();
            else
                args << (o == u"@" ? QString::number(alfa) : o == u"@text" ? text : o);
        }
        QString out, err;
        QCOMPARE(batch(args, &out, &err), status);
        QVERIFY2(err.startsWith(message), qPrintable(err));
        // A refused run prints nothing on stdout and writes no employee.
        QVERIFY(out.isEmpty());
        QCOMPARE(employeeCount(), 0);
    }

    void theProgramRunsWithoutAWindow()
    {
        // Runs the built program as a child process, found through OCHRONIX_BIN_DIR.
        const QString program = qEnvironmentVariable("OCHRONIX_BIN_DIR") + QStringLiteral("/OchronixImport");
        const int alfa = addEntity(QStringLiteral("Alfa"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // XDG_CONFIG_HOME points the child at the test's settings directory, and the password goes
        // through the environment.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings().userDir());
        env.insert(QStringLiteral("OCHRONIX_DB_PASSWORD"), database().password());
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // no window system is needed
        const auto run = [&](const QStringList &args, QByteArray *out, QByteArray *err) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(program, args);
            // After 60 s without finishing, or after an abnormal exit, the result is -1.
            if (!p.waitForFinished(60000))
                return -1;
            *out = p.readAllStandardOutput();
            *err = p.readAllStandardError();
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        QByteArray out, err;
        QCOMPARE(run({"--mdb", smallFixture(), "--list"}, &out, &err), 0);
        QCOMPARE(QString::fromUtf8(out),
                 QStringLiteral("2\tBiuro Rachunkowe Ślązak\n1\tZakład Produkcyjny Łęczna Sp. z o.o.\n"));
        // A missing file gives status 1 and the message on stderr.
        QCOMPARE(run({"--mdb", smallFixture() + QStringLiteral(".brak"), "--list"}, &out, &err), 1);
        QVERIFY(QString::fromUtf8(err).startsWith(QStringLiteral("Nie znaleziono pliku bazy danych płatnika:")));

        // The embedded engine lets one process at a time open a database file.
        db().close();
        // The import runs while this process has the database closed.
        const int status = run(QStringList{"--mdb", smallFixture(), "--payer", "2", "--entity", QString::number(alfa)}
                                   + databaseOptions(),
                               &out, &err);
        // The database is opened again before any check, so employees() below can query it.
        QVERIFY(db().open());
        QVERIFY2(status == 0, err.constData());
        QCOMPARE(QString::fromUtf8(out), counts(3, 0, 0, 0) + u'\n');
        QCOMPARE(employees(alfa), PayerTwo);
    }
};

// QTEST_MAIN runs each private slot of TestImport in turn.
QTEST_MAIN(TestImport)
#include "tst_import.moc"
