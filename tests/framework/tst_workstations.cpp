// Several workstations on one database: a save never overwrites another workstation's change
// unasked, a delete of a row changed since the list was read asks again, a save never waits
// without limit for a row another workstation holds, and every change is recorded with the
// program's account. Two connections to one database stand for two workstations.
#include "framework/changehistory.h"
#include "framework/columnbinding.h"
#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"
#include "framework/recordlistmodel.h"
#include "tests/support/testsupport.h"

#include <QElapsedTimer>
#include <QFormLayout>
#include <QLineEdit>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

// The employee's names, as any edit window of the program binds its columns.
class TfrmOsobaEdit : public TfrmBaseEditWindow
{
public:
    explicit TfrmOsobaEdit(Connection &db)
        : TfrmBaseEditWindow(db, 1)
    {
        // The object name and title go on the window itself, while the table name tells the base
        // edit window which table the loaded and saved row belongs to.
        setObjectName(QStringLiteral("frmOsobaEdit"));
        setWindowTitle(QStringLiteral("Pracownik - edycja"));
        SetTableName(QStringLiteral("PRACOWNIK"));
        // The layout is created on Contents(), so both line edits added as rows end up inside the
        // base window's content area.
        auto *form = new QFormLayout(Contents());
        edImie = new QLineEdit;
        edNazwisko = new QLineEdit;
        form->addRow(QStringLiteral("Imię:"), edImie);
        form->addRow(QStringLiteral("Nazwisko:"), edNazwisko);
        // Only IMIE and NAZWISKO are bound here, so the conflict messages and saves in these tests
        // deal with just these two columns; PESEL stays unbound, and otherColumnsKept and
        // lockTimeout rely on that.
        Binding::bind(edImie, QStringLiteral("IMIE"));
        Binding::bind(edNazwisko, QStringLiteral("NAZWISKO"));
    }
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;
};

// A list window over the employee table. Its current row is what actDelete and actHistory act on,
// and it lists keys in key order so that Locate can find the test employee.
class TfrmOsoby : public TfrmBaseGridWindow
{
public:
    // The list takes the same connection and the value 1 as the edit window, in the normal mode,
    // so the delete and history actions below run against the first workstation.
    explicit TfrmOsoby(Connection &db)
        : TfrmBaseGridWindow(db, 1, TModeType::mtNormal)
    {
        setObjectName(QStringLiteral("frmOsoby"));
        SetListQuery(QStringLiteral("SELECT ID_PRACOWNIK, NAZWISKO FROM PRACOWNIK"));
        SetListOrder(QStringLiteral("ORDER BY ID_PRACOWNIK"));
    }
};

} // namespace

// init gives each test one entity and one employee, Jan Nowak with a NULL PESEL. db() is the first
// workstation and m_other a second connection to the same database with a session account of its
// own, so the history records and conflict messages can tell the two workstations apart.
class TestWorkstations : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    // The key of the employee row that every test works on; init sets it anew for each test
    // function and each data row.
    int m_employee = 0;
    // cleanup resets this before the base cleanup, so the second connection is closed before the
    // test database is torn down.
    std::unique_ptr<Connection> m_other; // the second workstation

    // Reads one column of the test employee directly through the first connection and returns it
    // as text. The column name is pasted into the statement, and a NULL column comes back as empty
    // text through QVariant::toString.
    QString row(const char *column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID").arg(QLatin1String(column)),
                      {{"ID", m_employee}})
            .toString();
    }

    // Opens the edit window on the employee in the order the program uses: the key first, then
    // ForceSetBaseInfo, then ForceLoadData. The values loaded here are the version the window
    // later compares against when it saves.
    std::unique_ptr<TfrmOsobaEdit> openEmployee()
    {
        auto window = std::make_unique<TfrmOsobaEdit>(db());
        window->SetIndexID(m_employee);
        window->ForceSetBaseInfo();
        window->ForceLoadData();
        return window;
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        // Both keys come from nextKey before each insert, so every run gets fresh rows.
        m_entity = db().nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
        sql(QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA, NAZWA) "
                           "VALUES (:ID, 'Firma', 'Firma sp. z o.o.')"),
            {{"ID", m_entity}});
        m_employee = db().nextKey(QStringLiteral("PRACOWNIK"));
        sql(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIK, ID_PODMIOT_GOSPODARCZY, IMIE, NAZWISKO, PESEL) "
                           "VALUES (:ID, :PG, 'Jan', 'Nowak', NULL)"),
            {{"ID", m_employee}, {"PG", m_entity}});
        // The account set on a connection is what history records and conflict messages show for
        // changes made through it.
        db().setSessionAccount(QStringLiteral("jan"));
        m_other = database().connect(QStringLiteral("drugie-stanowisko"));
        // If the second workstation cannot connect, QVERIFY ends the test function here and the
        // test body never runs.
        QVERIFY(m_other && m_other->isConnected());
        m_other->setSessionAccount(QStringLiteral("anna"));
    }

    void cleanup()
    {
        m_other.reset();
        DatabaseTestCase::cleanup();
    }

    // Both workstations open the employee; the other one saves a new surname first.
    void changedMeanwhile_data()
    {
        // answers are the replies the message service gives in turn, one per question shown. saved
        // is what ForceSaveData must return, the two stored columns are the database values
        // afterwards, and shownFirstName is the edit field afterwards.
        QTest::addColumn<QList<MessageService::Answer>>("answers");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("storedFirstName");
        QTest::addColumn<QString>("storedSurname");
        QTest::addColumn<QString>("shownFirstName");
        using A = MessageService::Answer;
        // Yes to the first question reloads the row: the typed first name is dropped, the field
        // shows Jan again and the stored Kowalska stays.
        QTest::newRow("reload keeps nothing typed") << QList<A>{A::Yes} << false << "Jan"
                                                    << "Kowalska"
                                                    << "Jan";
        // No and then Yes writes the window's whole version over the other one's: the typed Janusz
        // and also the window's old surname Nowak, which replaces Kowalska.
        QTest::newRow("save over theirs after the second question") << QList<A>{A::No, A::Yes} << true << "Janusz"
                                                                    << "Nowak"
                                                                    << "Janusz";
        // Refusing both questions saves nothing, and the typed first name stays in the field.
        QTest::newRow("second question refused") << QList<A>{A::No, A::No} << false << "Jan"
                                                 << "Kowalska"
                                                 << "Janusz";
        // Cancel returns to editing after the first question, with the typed text kept and nothing
        // written.
        QTest::newRow("back to editing") << QList<A>{A::Cancel} << false << "Jan"
                                         << "Kowalska"
                                         << "Janusz";
    }
    void changedMeanwhile()
    {
        QFETCH(QList<MessageService::Answer>, answers);
        QFETCH(bool, saved);
        QFETCH(QString, storedFirstName);
        QFETCH(QString, storedSurname);
        QFETCH(QString, shownFirstName);
        auto window = openEmployee();
        // The other workstation commits after the window has loaded, so the surname the window
        // loaded no longer matches the stored one.
        execSql(*m_other, QStringLiteral("UPDATE PRACOWNIK SET NAZWISKO = 'Kowalska' WHERE ID_PRACOWNIK = :ID"),
                {{"ID", m_employee}});
        // The first name changes only in the window; the stored first name is still the loaded
        // Jan, so only the surname is in conflict, which is why no "Imię:" line may appear in the
        // message.
        window->edImie->setText(QStringLiteral("Janusz"));
        // The replies are set just before the save so that the questions of this save take them in
        // order.
        msgs().answers = answers;
        QCOMPARE(window->ForceSaveData(), saved);

        // The first message shown is the conflict question, whatever followed it.
        const QString text = msgs().shown.first().text;
        QVERIFY2(
            text.startsWith(QStringLiteral("Ten rekord został w międzyczasie zmieniony przez innego użytkownika.")),
            qPrintable(text));
        // The text after the account is the time of the change, and it is not compared.
        QVERIFY2(text.contains(QStringLiteral("Zmienił: anna, ")), qPrintable(text)); // who and when
        QVERIFY2(text.contains(QStringLiteral("Nazwisko: zapisane „Kowalska”, twoje „Nowak”")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Imię:")), qPrintable(text)); // the same on both sides
        QCOMPARE(row("IMIE"), storedFirstName);
        QCOMPARE(row("NAZWISKO"), storedSurname);
        QCOMPARE(window->edImie->text(), shownFirstName);
        // After a reload the surname field shows the stored Kowalska as well.
        if (answers.first() == MessageService::Answer::Yes)
            QCOMPARE(window->edNazwisko->text(), QStringLiteral("Kowalska"));

        // The refused and cancelled rows end here. The rows that reloaded or saved go on to check
        // that the window's version is now current.
        if (!saved && answers.first() != MessageService::Answer::Yes)
            return; // the window still holds the old version: the next save asks again
        // What the window shows or saved now is its version: the next save asks nothing.
        const qsizetype shown = msgs().shown.size();
        window->edImie->setText(QStringLiteral("Jerzy"));
        QVERIFY(window->ForceSaveData());
        // The count of shown messages stays the same, so this second save asked no question.
        QCOMPARE(msgs().shown.size(), shown);
        QCOMPARE(row("IMIE"), QStringLiteral("Jerzy"));
    }

    // A change of a column the window does not edit is no conflict and is kept.
    void otherColumnsKept()
    {
        auto window = openEmployee();
        // PESEL is not bound in the edit window, so the window has no loaded value of it to
        // compare.
        execSql(*m_other, QStringLiteral("UPDATE PRACOWNIK SET PESEL = '44051401359' WHERE ID_PRACOWNIK = :ID"),
                {{"ID", m_employee}});
        window->edNazwisko->setText(QStringLiteral("Nowakowski"));
        QVERIFY(window->ForceSaveData());
        // On failure, all the shown texts are joined into the failure message.
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(u'|')));
        QCOMPARE(row("NAZWISKO"), QStringLiteral("Nowakowski"));
        // The surname save left the other workstation's PESEL in place.
        QCOMPARE(row("PESEL"), QStringLiteral("44051401359"));
    }

    // The list was read before the other workstation changed the row: "Usuń" asks again.
    void deleteOfChangedRow_data()
    {
        // The first reply confirms the delete. The second, asked only when the row changed after
        // the list read it, answers the conflict question; changed decides whether the second
        // workstation updates the row.
        QTest::addColumn<QList<MessageService::Answer>>("answers");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("deleted");
        using A = MessageService::Answer;
        QTest::newRow("changed, kept") << QList<A>{A::Yes, A::No} << true << false;
        QTest::newRow("changed, deleted all the same") << QList<A>{A::Yes, A::Yes} << true << true;
        QTest::newRow("unchanged, one question") << QList<A>{A::Yes} << false << true;
    }
    void deleteOfChangedRow()
    {
        QFETCH(QList<MessageService::Answer>, answers);
        QFETCH(bool, changed);
        QFETCH(bool, deleted);
        // The list reads its rows when shown, and Locate makes the employee current, so the update
        // that follows happens after the read.
        TfrmOsoby list(db());
        list.show();
        QVERIFY(list.Locate(QStringLiteral("ID_PRACOWNIK"), m_employee));
        if (changed)
            execSql(*m_other, QStringLiteral("UPDATE PRACOWNIK SET NAZWISKO = 'Kowalska' WHERE ID_PRACOWNIK = :ID"),
                    {{"ID", m_employee}});
        msgs().answers = answers;
        list.actDelete->trigger();
        // An unchanged row asks one question and a changed row two, so the number of questions
        // equals the number of replies given in each data row.
        QCOMPARE(msgs().shown.size(), answers.size());
        if (changed) {
            // The conflict question is the last one shown; it names the account and time and ends
            // by asking whether to delete anyway.
            QVERIFY(msgs().shown.last().text.startsWith(QStringLiteral(
                "Ten rekord został w międzyczasie zmieniony przez innego użytkownika.\nZmienił: anna, ")));
            QVERIFY(msgs().shown.last().text.endsWith(QStringLiteral("Czy mimo to go usunąć?")));
        }
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID"), {{"ID", m_employee}})
                     .toInt(),
                 deleted ? 0 : 1);
    }

    // The other workstation is in the middle of saving the employee: the save gives up after the
    // lock timeout with the message, keeps nothing of itself, and saves once the other is done.
    void lockTimeout()
    {
        // The window loads before the other workstation touches the row, so the only obstacle to
        // the save is the held lock, not a changed version.
        auto window = openEmployee();
        // The lock timeout of the first connection; the check against 20000 ms below leaves a wide
        // margin above it.
        db().setLockTimeout(1);
        {
            // The transaction on the second connection stays open for the whole block, so its
            // uncommitted update keeps the row locked until rollback.
            Transaction held(*m_other);
            execSql(*m_other, QStringLiteral("UPDATE PRACOWNIK SET PESEL = '44051401359' WHERE ID_PRACOWNIK = :ID"),
                    {{"ID", m_employee}});
            window->edNazwisko->setText(QStringLiteral("Nowakowski"));
            // The single No answers the question whether to retry, so the save gives up after the
            // first timeout.
            msgs().answers = {MessageService::Answer::No}; // do not try again
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!window->ForceSaveData());
            QVERIFY2(clock.elapsed() < 20000, "the save waited far beyond the lock timeout"); // not hanging
            QCOMPARE(msgs().shown.size(), 1);
            QCOMPARE(msgs().lastText(), lockTimeoutText() + QStringLiteral("\n\nCzy ponowić próbę zapisu?"));
            // The failed save leaves no open transaction on the first workstation.
            QVERIFY(!db().inTransaction());
            // Rollback releases the lock and undoes the PESEL change, so the row is back to what
            // init wrote.
            held.rollback();
        }
        QCOMPARE(row("NAZWISKO"), QStringLiteral("Nowak"));
        // Statements after a cancelled one run as usual.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK WHERE ID_PRACOWNIK = :ID"), {{"ID", m_employee}})
                     .toInt(),
                 1);
        // The window still holds the typed Nowakowski, and with the lock gone the same save now
        // goes through.
        QVERIFY(window->ForceSaveData());
        QCOMPARE(row("NAZWISKO"), QStringLiteral("Nowakowski"));
    }

    // Insert, update and delete are recorded with the program's account and the changed fields;
    // a change made outside the program with the database user.
    void historyRecorded()
    {
        // Changes to PRACOWNIK are recorded in the history, and changes to UZYTKOWNICY are not.
        QVERIFY(ChangeHistory::isRecorded(db(), QStringLiteral("PRACOWNIK")));
        QVERIFY(!ChangeHistory::isRecorded(db(), QStringLiteral("UZYTKOWNICY")));
        // This window gets a foreign key but no SetIndexID, so it starts a new row of the entity:
        // the first save inserts it, and IndexID then holds the new key.
        TfrmOsobaEdit added(db());
        added.SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
        added.SetForeignKeyValue(m_entity);
        added.ForceSetBaseInfo();
        added.ForceLoadData();
        added.edNazwisko->setText(QStringLiteral("Zielińska"));
        added.edImie->setText(QStringLiteral("Ewa"));
        QVERIFY(added.ForceSaveData());
        const int key = added.IndexID();
        // A second save of the same window updates the row it inserted.
        added.edNazwisko->setText(QStringLiteral("Zielińska-Nowak"));
        QVERIFY(added.ForceSaveData());
        TfrmOsoby list(db());
        list.show();
        QVERIFY(list.Locate(QStringLiteral("ID_PRACOWNIK"), key));
        // The row is unchanged since the list read it, so the single Yes answers the one delete
        // question.
        msgs().answers = {MessageService::Answer::Yes};
        list.actDelete->trigger();

        // The history rows are ordered by their own key, which puts the operations in the order
        // they were made.
        QSqlQuery q = sql(QStringLiteral("SELECT OPERACJA, KONTO FROM HISTORIA_ZMIAN WHERE TABELA = 'PRACOWNIK' "
                                         "AND KLUCZ = :K ORDER BY ID_HISTORIA_ZMIAN"),
                          {{"K", key}});
        QStringList seen;
        while (q.next())
            seen << q.value(0).toString().trimmed() + QLatin1Char(' ') + q.value(1).toString();
        QCOMPARE(seen, (QStringList{QStringLiteral("I jan"), QStringLiteral("U jan"), QStringLiteral("D jan")}));
        // For one operation, returns the old and new values of the two edited columns as "column:
        // old -> new", with "-" for NULL and IMIE before NAZWISKO.
        auto fields = [&](const char *operation) {
            QSqlQuery f = sql(QStringLiteral("SELECT f.KOLUMNA, f.STARA, f.NOWA FROM HISTORIA_ZMIAN_POLE f "
                                             "JOIN HISTORIA_ZMIAN h ON h.ID_HISTORIA_ZMIAN = f.ID_HISTORIA_ZMIAN "
                                             "WHERE h.TABELA = 'PRACOWNIK' AND h.KLUCZ = :K AND h.OPERACJA = :O "
                                             "AND f.KOLUMNA IN ('IMIE', 'NAZWISKO') ORDER BY f.KOLUMNA"),
                              {{"K", key}, {"O", QString::fromLatin1(operation)}});
            QStringList lines;
            while (f.next())
                lines << QStringLiteral("%1: %2 -> %3")
                             .arg(f.value(0).toString(),
                                  f.value(1).isNull() ? QStringLiteral("-") : f.value(1).toString(),
                                  f.value(2).isNull() ? QStringLiteral("-") : f.value(2).toString());
            return lines;
        };
        // The insert has no old values and the delete no new ones; the update records only the
        // column it changed.
        QCOMPARE(fields("I"),
                 (QStringList{QStringLiteral("IMIE: - -> Ewa"), QStringLiteral("NAZWISKO: - -> Zielińska")}));
        QCOMPARE(fields("U"), QStringList{QStringLiteral("NAZWISKO: Zielińska -> Zielińska-Nowak")});
        QCOMPARE(fields("D"),
                 (QStringList{QStringLiteral("IMIE: Ewa -> -"), QStringLiteral("NAZWISKO: Zielińska-Nowak -> -")}));

        // Outside the program: no account in the attachment's context.
        m_other->setSessionAccount(QString());
        execSql(*m_other, QStringLiteral("UPDATE PRACOWNIK SET IMIE = 'Janek' WHERE ID_PRACOWNIK = :ID"),
                {{"ID", m_employee}});
        // The trimmed CURRENT_USER of the second connection, read from the one-row RDB$DATABASE
        // table, is what the history must record as the account.
        QSqlQuery user = execSql(*m_other, QStringLiteral("SELECT TRIM(CURRENT_USER) FROM RDB$DATABASE"));
        QVERIFY(user.next());
        QCOMPARE(ChangeHistory::lastChange(db(), QStringLiteral("PRACOWNIK"), m_employee)->account,
                 user.value(0).toString());

        // "Historia zmian" of the list's current row shows the row's changed fields.
        list.RefreshData();
        QVERIFY(list.Locate(QStringLiteral("ID_PRACOWNIK"), m_employee));
        QVERIFY(list.actHistory->isVisible());
        // The history of one row of one table. Its current row is expected to be the newest
        // change: the new value Janek, shown as the operation "zmiana".
        TfrmHistoriaZmian history(db(), 1, QStringLiteral("PRACOWNIK"), m_employee);
        history.show();
        QVERIFY(history.Model()->rowCount() > 1); // the insert's fields below the newest change
        QCOMPARE(history.CurrentValue(QStringLiteral("NOWA")).toString(), QStringLiteral("Janek"));
        QCOMPARE(history.CurrentValue(QStringLiteral("OPERACJA")).toString(), QStringLiteral("zmiana"));
        // The administrator's day: every change of today.
        TfrmHistoriaZmian day(db(), 1, QDate::currentDate());
        day.show();
        QVERIFY(day.Model()->rowCount() >= 6);
    }
};

// QTEST_MAIN runs each private slot in turn, with init before and cleanup after each test
// function, and runs each data row of a _data slot as its own pass.
QTEST_MAIN(TestWorkstations)
#include "tst_workstations.moc"
