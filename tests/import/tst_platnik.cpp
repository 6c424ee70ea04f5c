// The import rules and the reading of the payroll program's Access file (no Ochronix database).

#include "import/insuredselection.h"
#include "import/mdbcharset.h"
#include "import/platnikdatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Ochronix;

namespace {

// Every test that opens the payroll database reads this one fixture, so OCHRONIX_SOURCE_DIR must
// point at the source tree when the tests run.
QString smallFixture()
{
    return qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/tests/import/data/platnik_small.mdb");
}

// "id status pesel" for identities, "id type status town" for addresses.
QList<PayrollIdentity> identities(const QStringList &lines)
{
    // Builds payroll identity rows from "id status pesel" strings; in the data rows "K" marks a
    // current row and "A" an archived one, matched in either case.
    QList<PayrollIdentity> rows;
    for (const QString &line : lines) {
        const QStringList f = line.split(u' ');
        // Only the person id, status mark and PESEL are filled; the other four members stay
        // default-constructed, since selection only looks at these three.
        rows.append({f[0].toInt(), f[1], f[2], {}, {}, {}, {}});
    }
    return rows;
}

QList<PayrollAddressRow> addresses(const QStringList &lines)
{
    QList<PayrollAddressRow> rows;
    for (const QString &line : lines) {
        const QStringList f = line.split(u' ');
        // The second word is the address type ("Z" registered, "K" correspondence in the data
        // rows) and the third is its status mark. Only the town is set because the test compares
        // towns alone, and a town can never contain a space because lines are split on single
        // spaces.
        PayrollAddressRow row{f[0].toInt(), f[1], f[2], {}};
        row.address.miejscowosc = f[3];
        rows.append(row);
    }
    return rows;
}

} // namespace

// Covers the pure selection and duplicate rules without a file, then reading the small Access
// fixture, the data-fitness checks, the Windows-1250 text decoding and the errors reported for
// unusable files.
class TestPlatnik : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the payer's person ids in payer order, raw identity and address rows, and the
    // expected "pesel registered-town correspondence-town" lines. It also gives the number of
    // persons dropped for lacking a current address of either type and for lacking a current
    // identity.
    void selection_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("identityRows");
        QTest::addColumn<QStringList>("addressRows");
        QTest::addColumn<QStringList>("expected"); // "pesel registered-town correspondence-town"
        QTest::addColumn<int>("withoutAddress");
        QTest::addColumn<int>("withoutIdentity");

        QTest::newRow("both current addresses")
            << QList<int>{1} << QStringList{"1 K P1"} << QStringList{"1 Z K Zam", "1 K K Kor"}
            << QStringList{"P1 Zam Kor"} << 0 << 0;
        QTest::newRow("correspondence stored first")
            << QList<int>{1} << QStringList{"1 K P1"} << QStringList{"1 K K Kor", "1 Z K Zam"}
            << QStringList{"P1 Zam Kor"} << 0 << 0;
        // One current address type alone is not enough: the person is dropped and counted once
        // under withoutAddress.
        QTest::newRow("only a registered address")
            << QList<int>{1} << QStringList{"1 K P1"} << QStringList{"1 Z K Zam"} << QStringList{} << 1 << 0;
        QTest::newRow("only a correspondence address")
            << QList<int>{1} << QStringList{"1 K P1"} << QStringList{"1 K K Kor"} << QStringList{} << 1 << 0;
        QTest::newRow("correspondence address archived")
            << QList<int>{1} << QStringList{"1 K P1"} << QStringList{"1 Z K Zam", "1 K A Kor"} << QStringList{} << 1
            << 0;
        // An archived identity counts as no identity, so the person is dropped under
        // withoutIdentity even though both addresses are current.
        QTest::newRow("identity archived") << QList<int>{1} << QStringList{"1 A P1"}
                                           << QStringList{"1 Z K Zam", "1 K K Kor"} << QStringList{} << 0 << 1;
        QTest::newRow("no identity at all")
            << QList<int>{1} << QStringList{} << QStringList{"1 Z K Zam", "1 K K Kor"} << QStringList{} << 0 << 1;
        QTest::newRow("archived rows beside current ones are ignored")
            << QList<int>{1} << QStringList{"1 A OLD", "1 K P1"}
            << QStringList{"1 Z A Dawny", "1 Z K Zam", "1 K K Kor", "1 K A DawnyKor"} << QStringList{"P1 Zam Kor"} << 0
            << 0;
        QTest::newRow("marks in lower case, as Access compares them")
            << QList<int>{1} << QStringList{"1 k P1"} << QStringList{"1 z k Zam", "1 k k Kor"}
            << QStringList{"P1 Zam Kor"} << 0 << 0;
        QTest::newRow("rows of persons of other payers are ignored")
            << QList<int>{1} << QStringList{"2 K P2", "1 K P1"}
            << QStringList{"2 Z K X", "2 K K Y", "1 Z K Zam", "1 K K Kor"} << QStringList{"P1 Zam Kor"} << 0 << 0;
        // Trace: ids come in as 3, 1, 2; person 2 has only a registered address, so it is dropped
        // with withoutAddress 1. The output follows the ids order, P3 then P1, not the order of
        // the identity rows.
        QTest::newRow("order of the payer's persons kept")
            << QList<int>{3, 1, 2} << QStringList{"1 K P1", "2 K P2", "3 K P3"}
            << QStringList{"1 Z K Z1", "1 K K K1", "2 Z K Z2", "3 Z K Z3", "3 K K K3"}
            << QStringList{"P3 Z3 K3", "P1 Z1 K1"} << 1 << 0;
        // When two current rows share a type, the first one stored wins, so "Pierwszy" is chosen
        // over "Drugi".
        QTest::newRow("first of two current addresses of a type")
            << QList<int>{1} << QStringList{"1 K P1"} << QStringList{"1 Z K Pierwszy", "1 Z K Drugi", "1 K K Kor"}
            << QStringList{"P1 Pierwszy Kor"} << 0 << 0;
    }
    void selection()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, identityRows);
        QFETCH(QStringList, addressRows);
        QFETCH(QStringList, expected);
        QFETCH(int, withoutAddress);
        QFETCH(int, withoutIdentity);

        // selectInsured receives the ids separately from the rows, which is what lets the result
        // keep the payer's order and ignore rows of persons not in the list.
        const InsuredSelection s = selectInsured(ids, identities(identityRows), addresses(addressRows));
        QStringList got;
        for (const InsuredPerson &p : s.persons)
            got << p.pesel + u' ' + p.zameldowania.miejscowosc + u' ' + p.korespondencji.miejscowosc;
        QCOMPARE(got, expected);
        QCOMPARE(s.withoutAddress, withoutAddress);
        QCOMPARE(s.withoutIdentity, withoutIdentity);
    }

    // The filter is seeded with PESELs already held by the entity's employees; accept refuses
    // those and refuses a second acceptance of the same number within one import.
    void duplicateRule()
    {
        DuplicateFilter filter({QStringLiteral("85031412378")});
        QVERIFY(!filter.accept(QStringLiteral("85031412378"))); // an employee of the entity has it
        QVERIFY(filter.accept(QStringLiteral("90110245624")));
        QVERIFY(!filter.accept(QStringLiteral("90110245624"))); // accepted once in this import
        // The ten-digit string is accepted after its eleven-digit extension was taken, so the
        // comparison is on the whole string, not on a prefix.
        QVERIFY(filter.accept(QStringLiteral("9011024562")));
    }

    // The payer with id 2 comes first because "Biuro…" sorts before "Zakład…"; the order is by
    // short name, not by id.
    void payersOrderedByShortName()
    {
        PlatnikDatabase db(smallFixture());
        const QList<Payer> payers = db.payers();
        QCOMPARE(payers.size(), 2);
        QCOMPARE(payers[0].id, 2);
        QCOMPARE(payers[0].shortName, QStringLiteral("Biuro Rachunkowe Ślązak"));
        QCOMPARE(payers[1].id, 1);
        QCOMPARE(payers[1].shortName, QStringLiteral("Zakład Produkcyjny Łęczna Sp. z o.o."));
    }

    void insuredOfAPayer_data()
    {
        QTest::addColumn<int>("payer");
        QTest::addColumn<QList<int>>("insuredIds");
        QTest::addColumn<int>("withoutAddress");
        QTest::addColumn<int>("withoutIdentity");
        // Payer 1 yields five persons, with two dropped for addresses and one for identity; an
        // unknown payer gives an empty selection with zero counts rather than an error.
        QTest::newRow("payer 1") << 1 << QList<int>{101, 102, 103, 104, 108} << 2 << 1;
        QTest::newRow("payer 2") << 2 << QList<int>{201, 202, 203} << 0 << 0;
        QTest::newRow("unknown payer") << 99 << QList<int>{} << 0 << 0;
    }
    void insuredOfAPayer()
    {
        QFETCH(int, payer);
        QFETCH(QList<int>, insuredIds);
        QFETCH(int, withoutAddress);
        QFETCH(int, withoutIdentity);
        PlatnikDatabase db(smallFixture());
        const InsuredSelection s = db.insured(payer);
        QList<int> ids;
        for (const InsuredPerson &p : s.persons)
            ids << p.insuredId;
        QCOMPARE(ids, insuredIds);
        QCOMPARE(s.withoutAddress, withoutAddress);
        QCOMPARE(s.withoutIdentity, withoutIdentity);
    }

    // The indexes rely on the order checked in insuredOfAPayer. For payer 1 the persons are 101,
    // 102, 103, 104, 108, so index 2 is 103 and index 4 is 108; for payer 2, index 2 is 203.
    void valuesAsStored()
    {
        PlatnikDatabase db(smallFixture());
        const InsuredSelection one = db.insured(1);
        // Current identity row, not the archived one with the earlier surname; four-digit year.
        const InsuredPerson &p103 = one.persons[2];
        QCOMPARE(p103.nazwisko, QStringLiteral("Kępińska"));
        QCOMPARE(p103.imie, QStringLiteral("Żaneta"));
        QCOMPARE(p103.dataUrodzenia, QDate(2001, 7, 23));
        QCOMPARE(p103.zameldowania.ulica, QStringLiteral("Żeromskiego"));
        QCOMPARE(p103.zameldowania.numerDomu, QStringLiteral("15A"));
        QCOMPARE(p103.korespondencji.miejscowosc, QStringLiteral("Łódź"));
        // NULL and empty texts both read as empty.
        const InsuredPerson &p108 = one.persons[4];
        QCOMPARE(p108.pesel, QStringLiteral("95022820886"));
        QVERIFY(p108.nip.isEmpty());
        QVERIFY(p108.zameldowania.numerLokalu.isEmpty());
        QVERIFY(p108.zameldowania.telefon.isEmpty());
        QVERIFY(p108.korespondencji.numerLokalu.isEmpty());
        QVERIFY(p108.korespondencji.telefon.isEmpty());
        QCOMPARE(p108.korespondencji.kodPocztowy, QStringLiteral("23-200"));

        const InsuredSelection two = db.insured(2);
        const InsuredPerson &p203 = two.persons[2];
        QCOMPARE(p203.dataUrodzenia, QDate(2003, 10, 5));
        QVERIFY(p203.zameldowania.ulica.isEmpty());
        QCOMPARE(p203.zameldowania.gmina, QStringLiteral("Milejów"));
        QCOMPARE(p203.zameldowania.miejscowosc, QStringLiteral("Łańcuchów"));
    }

    // What a damaged file shows as: values that cannot be an employee's, each with its reason.
    void unfitData_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("problem");
        // An empty field name matches no branch in unfitData, so the default person is checked and
        // must produce no problem text.
        QTest::newRow("all well") << ""
                                  << ""
                                  << "";
        QTest::newRow("letter in the PESEL") << "pesel"
                                             << "731l1789092"
                                             << "Numer PESEL musi mieć 11 cyfr.";
        QTest::newRow("short PESEL") << "pesel"
                                     << "8503141237"
                                     << "Numer PESEL musi mieć 11 cyfr.";
        QTest::newRow("PESEL check digit") << "pesel"
                                           << "85031412379"
                                           << "Nieprawidłowa cyfra kontrolna numeru PESEL.";
        QTest::newRow("no PESEL") << "pesel"
                                  << ""
                                  << "Brak numeru PESEL.";
        QTest::newRow("NIP check digit") << "nip"
                                         << "7401822439"
                                         << "Nieprawidłowa cyfra kontrolna numeru NIP.";
        // A missing NIP is acceptable, unlike a missing PESEL.
        QTest::newRow("no NIP") << "nip"
                                << ""
                                << "";
        // A surname of only whitespace counts as missing.
        QTest::newRow("no surname") << "nazwisko"
                                    << " "
                                    << "Brak nazwiska.";
        QTest::newRow("control character")
            << "nazwisko" << QStringLiteral("Żółk\x01iewski") << "Niedozwolony znak w polu „nazwisko”.";
        // U+FFFD is the replacement character left where bytes could not be decoded; it is refused
        // like a control character, and the message names the address the field belongs to.
        QTest::newRow("undecodable bytes")
            << "ulica" << QStringLiteral("R\uFFFDżana") << "Niedozwolony znak w polu „ulica (adres zameldowania)”.";
        QTest::newRow("line break in a town") << "miejscowosc" << QStringLiteral("Łęczna\n")
                                              << "Niedozwolony znak w polu „miejscowość (adres do korespondencji)”.";
        // The text cannot be parsed, so dataUrodzenia is invalid, yet the message quotes the raw
        // stored text.
        QTest::newRow("unreadable date") << "data"
                                         << "19x5-03-14"
                                         << "Nieczytelna data urodzenia „19x5-03-14”.";
        QTest::newRow("date before 1900") << "data"
                                          << "1885-03-14"
                                          << "Niemożliwa data urodzenia 14.03.1885.";
        // "Future" is judged against the fixed reference date passed to dataProblem, not against
        // today.
        QTest::newRow("date in the future") << "data"
                                            << "2085-03-14"
                                            << "Niemożliwa data urodzenia 14.03.2085.";
        // The default PESEL and the default date 1985-03-14 agree; moving the date by one day is
        // enough to break the match.
        QTest::newRow("date against the PESEL") << "data"
                                                << "1985-03-15"
                                                << "Data urodzenia 15.03.1985 nie zgadza się z numerem PESEL.";
        // An empty birth date is not reported as a problem.
        QTest::newRow("no date") << "data"
                                 << ""
                                 << "";
    }
    void unfitData()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, problem);
        // The defaults form a person that passes every check, so each row changes exactly one
        // field.
        InsuredPerson p;
        p.pesel = QStringLiteral("85031412378");
        p.nip = QStringLiteral("7401822438");
        p.nazwisko = QStringLiteral("Żółkiewski");
        p.imie = QStringLiteral("Łukasz");
        p.dataUrodzeniaText = QStringLiteral("1985-03-14");
        p.zameldowania.ulica = QStringLiteral("Różana");
        p.korespondencji.miejscowosc = QStringLiteral("Lublin");
        // "ulica" always targets the registered address and "miejscowosc" the correspondence
        // address, matching the address named in the expected messages.
        if (field == u"pesel")
            p.pesel = value;
        else if (field == u"nip")
            p.nip = value;
        else if (field == u"nazwisko")
            p.nazwisko = value;
        else if (field == u"ulica")
            p.zameldowania.ulica = value;
        else if (field == u"miejscowosc")
            p.korespondencji.miejscowosc = value;
        else if (field == u"data")
            p.dataUrodzeniaText = value;
        // The date is reparsed after the override so the parsed value and its text always describe
        // the same input.
        p.dataUrodzenia = QDate::fromString(p.dataUrodzeniaText, QStringLiteral("yyyy-MM-dd"));
        // A fixed reference date keeps the before-1900 and future cases stable whenever the suite
        // runs.
        QCOMPARE(dataProblem(p, QDate(2024, 6, 11)), problem);
        // For the control-character row the label shows the offending character as "?"; the
        // blank-surname row is skipped because it has no surname to label.
        if (field == u"nazwisko" && !value.trimmed().isEmpty())
            QCOMPARE(personLabel(p), QStringLiteral("Żółk?iewski Łukasz (PESEL 85031412378)"));
    }

    // An Access 97 (Jet 3) file keeps its texts in the Windows code page it was written with;
    // the payroll program's come from Polish Windows. No Jet 3 file can be written here, so the
    // handle of the Jet 4 fixture is marked as Jet 3 and libmdb's own text conversion (the one
    // every bound column goes through) is given the file's bytes.
    void accessNinetySevenTextsAreWindows1250_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("surname and name") << QByteArray("\xaf\xf3\xb3kiewski \xa3ukasz") << "Żółkiewski Łukasz";
        QTest::newRow("town") << QByteArray("\x8cwi\xea\x74och\xb3owice") << "Świętochłowice";
        QTest::newRow("every Polish letter")
            << QByteArray("\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf \xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf")
            << "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ";
    }
    void accessNinetySevenTextsAreWindows1250()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        const QByteArray path = QFile::encodeName(smallFixture());
        // The real fixture is opened only to get a valid handle for libmdb's conversion routine.
        MdbHandle *mdb = mdb_open(path.constData(), MDB_NOFLAGS);
        QVERIFY(mdb);
        // Marking the handle as Jet 3 makes chooseTextCharset take the code-page path it uses for
        // Access 97 files.
        mdb->f->jet_version = MDB_VER_JET3;
        QVERIFY(chooseTextCharset(mdb));
        // The buffer is zero-filled, and only the returned length is used to build the QString.
        char decoded[256] = {};
        const int length = mdb_unicode2ascii(mdb, stored.constData(), size_t(stored.size()), decoded, sizeof decoded);
        // The real version is restored before the handle is closed.
        mdb->f->jet_version = MDB_VER_JET4;
        mdb_close(mdb);
        QCOMPARE(QString::fromUtf8(decoded, length), text);
    }

    // Messages are matched as prefixes, so those ending with a colon may be followed by further
    // text that is not checked.
    void badFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no path") << "none"
                                 << "Wskaż plik bazy danych płatnika (plik mdb).";
        QTest::newRow("missing file") << "missing"
                                      << "Nie znaleziono pliku bazy danych płatnika:";
        QTest::newRow("a folder") << "folder"
                                  << "Wskazana ścieżka nie jest plikiem bazy danych płatnika:";
        QTest::newRow("text file") << "text"
                                   << "Wskazany plik nie jest bazą danych MS Access (mdb):";
        QTest::newRow("empty file") << "empty"
                                    << "Wskazany plik nie jest bazą danych MS Access (mdb):";
        // The number after "cut:" is how many leading bytes of the fixture are kept; 100000 ends
        // in the middle of a page.
        QTest::newRow("cut inside a page") << "cut:100000"
                                           << "Plik bazy danych płatnika jest uszkodzony";
        // 131072 is 32 × 4096, a whole number of Jet 4 pages, so the file is short without a
        // partial page.
        QTest::newRow("cut at a page boundary") << "cut:131072"
                                                << "Plik bazy danych płatnika jest uszkodzony";
        // libmdb reports the missing catalog pages and would go on as if the tables were absent.
        QTest::newRow("catalog cut off") << "cut:32768"
                                         << "Plik bazy danych płatnika jest uszkodzony";
    }
    void badFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        // The temporary directory and everything written into it are removed when the test ends.
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("platnik.mdb"));
        QFile fixture(smallFixture());
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray whole = fixture.readAll();
        QFile file(path);
        // "none" gives an empty path, "folder" the directory itself, and "missing" a path that is
        // never created. The remaining kinds write a file; for "empty" nothing is written, leaving
        // a zero-byte file.
        if (kind == u"none") {
            path.clear();
        } else if (kind == u"folder") {
            path = dir.path();
        } else if (kind != u"missing") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == u"text")
                file.write("To nie jest baza danych.\n");
            else if (kind.startsWith(u"cut:"))
                file.write(whole.left(kind.mid(4).toInt()));
            file.close();
        }
        // The error may come from the constructor or from either query. Both queries are called so
        // that a file which opens but is damaged deeper down must still fail; if nothing throws,
        // the test fails.
        try {
            PlatnikDatabase db(path);
            db.payers();
            db.insured(1);
            QFAIL("no error reported");
        } catch (const ImportError &e) {
            // On mismatch, the actual message is printed to show which check reported it.
            QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
        }
    }
};

// No GUI application object is needed; the tests only read files and data.
QTEST_GUILESS_MAIN(TestPlatnik)
#include "tst_platnik.moc"
