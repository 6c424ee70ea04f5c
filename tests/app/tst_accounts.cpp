#include "core/passwordhash.h"
#include "app/shell/frmuzytkownicy.h"
#include "app/shell/frmuzytkownicyedit.h"
#include "framework/recordlistmodel.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestAccounts : public DatabaseTestCase
{
    Q_OBJECT

    int adminID()
    {
        return scalar(QStringLiteral("SELECT ID_UZYTKOWNICY FROM UZYTKOWNICY WHERE LOGIN='admin'")).toInt();
    }

    // Runs a step on the edit window the list opens modally, once it is shown.
    void onEditWindow(const std::function<void(TfrmUzytkownicyEdit *)> &step)
    {
        QTimer::singleShot(0, this, [step] {
            auto *window = qobject_cast<TfrmUzytkownicyEdit *>(QApplication::activeModalWidget());
            if (!window) {
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            step(window);
        });
    }

    QSqlQuery account(const QString &login)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM UZYTKOWNICY WHERE LOGIN=:LOGIN"), {{"LOGIN", login}});
        if (!q.next())
            qFatal("no account %s", qPrintable(login));
        return q;
    }

private Q_SLOTS:
    void listWindow()
    {
        TfrmUzytkownicy list(db(), adminID());
        list.show();
        QCOMPARE(list.windowTitle(), QStringLiteral("Użytkownicy"));
        QCOMPARE(list.objectName(), QStringLiteral("frmUzytkownicy"));
        QCOMPARE(list.ListQuery(), QStringLiteral("select * from UZYTKOWNICY"));
        QCOMPARE(list.RowCount(), 1);
        QStringList captions;
        QHeaderView *header = list.grid->horizontalHeader();
        for (int v = 0; v < header->count(); ++v)
            if (!header->isSectionHidden(header->logicalIndex(v)))
                captions << list.Model()->headerData(header->logicalIndex(v), Qt::Horizontal).toString();
        QCOMPARE(captions, (QStringList{"Login", "Imię", "Nazwisko", "Telefon"}));
        QVERIFY(!list.ClipboardText(false).contains(QStringLiteral("$argon2"))); // the hash is never shown
    }

    void addAccountWithAPassword()
    {
        TfrmUzytkownicy list(db(), adminID());
        list.show();
        bool okDisabledAtFirst = false;
        onEditWindow([&](TfrmUzytkownicyEdit *edit) {
            okDisabledAtFirst = !edit->btnOK->isEnabled();
            QVERIFY(edit->edLogin->isEnabled());
            QTest::keyClicks(edit->edLogin, QStringLiteral("jnowak"));
            edit->edImie->setText(QStringLiteral("Jan"));
            edit->edNazwisko->setText(QStringLiteral("Nowak"));
            edit->edTelefon->setText(QStringLiteral("22 123 45 67"));
            edit->edPassword->setText(QStringLiteral("Tajne-Hasło1"));
            edit->btnOK->click();
        });
        list.actAdd->trigger();
        QVERIFY(okDisabledAtFirst);
        QVERIFY(msgs().shown.isEmpty());
        QSqlQuery q = account(QStringLiteral("jnowak"));
        QCOMPARE(q.value("IMIE").toString(), QStringLiteral("Jan"));
        QCOMPARE(q.value("TELEFON").toString(), QStringLiteral("22 123 45 67"));
        const QString hash = q.value("HASLO").toString();
        QVERIFY(hash.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(PasswordHash::verify(hash, QStringLiteral("Tajne-Hasło1")));
        QVERIFY(!PasswordHash::verify(hash, QStringLiteral("tajne-hasło1")));
        QCOMPARE(list.RowCount(), 2); // refreshed
        QCOMPARE(list.CurrentValue(QStringLiteral("LOGIN")).toString(), QStringLiteral("jnowak")); // on the new account
    }

    void newAccountWithoutPasswordCannotLogIn()
    {
        TfrmUzytkownicy list(db(), adminID());
        list.show();
        onEditWindow([](TfrmUzytkownicyEdit *edit) {
            edit->edLogin->setText(QStringLiteral("bezhasla"));
            edit->btnOK->click();
        });
        list.actAdd->trigger();
        QVERIFY(account(QStringLiteral("bezhasla")).isNull("HASLO"));
    }

    void editingKeepsOrReplacesThePassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty keeps the stored hash") << "";
        QTest::newRow("typed replaces it") << "Nowe-hasło";
    }
    void editingKeepsOrReplacesThePassword()
    {
        QFETCH(QString, typed);
        const QString stored = account(QStringLiteral("admin")).value("HASLO").toString();
        QVERIFY(PasswordHash::verify(stored, QStringLiteral(OCHRONIX_TEST_ADMIN_PASSWORD)));
        TfrmUzytkownicy list(db(), adminID());
        list.show();
        QString shownLogin, shownPassword;
        bool loginEnabled = true, okEnabled = false;
        onEditWindow([&](TfrmUzytkownicyEdit *edit) {
            shownLogin = edit->edLogin->text();
            shownPassword = edit->edPassword->text();
            loginEnabled = edit->edLogin->isEnabled();
            okEnabled = edit->btnOK->isEnabled();
            edit->edNazwisko->setText(QStringLiteral("Administrator"));
            edit->edPassword->setText(typed);
            edit->btnOK->click();
        });
        list.actEdit->trigger();
        QCOMPARE(shownLogin, QStringLiteral("admin"));
        QCOMPARE(shownPassword, QString()); // never the stored hash
        QVERIFY(!loginEnabled);
        QVERIFY(okEnabled);
        QSqlQuery q = account(QStringLiteral("admin"));
        QCOMPARE(q.value("NAZWISKO").toString(), QStringLiteral("Administrator"));
        const QString now = q.value("HASLO").toString();
        if (typed.isEmpty()) {
            QCOMPARE(now, stored);
        } else {
            QVERIFY(now != stored);
            QVERIFY(PasswordHash::verify(now, typed));
        }
        QCOMPARE(list.CurrentValue(QStringLiteral("NAZWISKO")).toString(), QStringLiteral("Administrator"));
    }

    void cancellingAnEditChangesNothing()
    {
        const QVariant before = account(QStringLiteral("admin")).value("NAZWISKO");
        TfrmUzytkownicy list(db(), adminID());
        list.show();
        msgs().answers = {MessageService::Answer::Yes};
        onEditWindow([](TfrmUzytkownicyEdit *edit) {
            edit->edNazwisko->setText(QStringLiteral("Zmienione"));
            edit->btnCancel->click();
        });
        list.actEdit->trigger();
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown[0].caption, QStringLiteral("Użytkownicy - edycja"));
        QCOMPARE(account(QStringLiteral("admin")).value("NAZWISKO"), before);
    }

    void theLoggedInAccountCannotBeDeleted()
    {
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('drugi')"));
        TfrmUzytkownicy list(db(), adminID());
        list.show();
        list.Locate(QStringLiteral("LOGIN"), QStringLiteral("admin"));
        list.actDelete->trigger();
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY(!msgs().shown[0].question);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY")).toInt(), 2);

        list.Locate(QStringLiteral("LOGIN"), QStringLiteral("drugi"));
        msgs().answers = {MessageService::Answer::Yes};
        list.actDelete->trigger();
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY")).toInt(), 1);
        QCOMPARE(list.RowCount(), 1);
    }

    // The calendar entries of an account go with it: the question says how many.
    void deletingAnAccountNamesItsCalendarEntries()
    {
        sql(QStringLiteral("INSERT INTO UZYTKOWNICY (LOGIN) VALUES ('drugi')"));
        const int other =
            scalar(QStringLiteral("SELECT ID_UZYTKOWNICY FROM UZYTKOWNICY WHERE LOGIN = 'drugi'")).toInt();
        for (const char *ident : {"{a}", "{b}"})
            sql(QStringLiteral("INSERT INTO KALENDARZ (IDENT, ID_UZYTKOWNIKA, EVENT_DATE, MESSAGE) "
                               "VALUES (:IDENT, :U, CURRENT_DATE, 'Spotkanie')"),
                {{"IDENT", QString::fromLatin1(ident)}, {"U", other}});
        TfrmUzytkownicy list(db(), adminID());
        list.show();
        list.Locate(QStringLiteral("LOGIN"), QStringLiteral("drugi"));
        msgs().answers = {MessageService::Answer::No};
        list.actDelete->trigger();
        QVERIFY(msgs().lastText().contains(QStringLiteral("wpisy w kalendarzu (2)")));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ")).toInt(), 2);
        msgs().answers = {MessageService::Answer::Yes};
        list.actDelete->trigger();
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ")).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY")).toInt(), 1);
    }
};

QTEST_MAIN(TestAccounts)
#include "tst_accounts.moc"
