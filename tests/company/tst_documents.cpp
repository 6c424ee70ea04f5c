#include "company/documents/documentmodules.h"
#include "company/documents/frmdokumenty.h"
#include "company/documents/frmdokumentypracownicze.h"
#include "company/documents/frmdokumentystanowiskowe.h"
#include "company/documents/frmpracownikoswiadczenie.h"
#include "framework/fields.h"
#include "framework/frmbaseeditwindow.h"
#include "framework/listcommands.h"
#include "framework/modulecontext.h"
#include "framework/picker.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"
#include "tests/support/modalguard.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

/// The class and caption of the next modal window, which is then closed.
struct SeenWindow
{
    QString className;
    QString caption;
};

void recordModal(SeenWindow *seen)
{
    QTimer::singleShot(0, qApp, [seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        seen->className = QString::fromLatin1(modal->metaObject()->className()).remove(QStringLiteral("Ochronix::"));
        seen->caption = modal->windowTitle();
        if (auto *edit = qobject_cast<TfrmBaseEditWindow *>(modal))
            edit->done(QDialog::Rejected); // no question about unsaved data
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
    });
}

} // namespace

class TestDocuments : public DatabaseTestCase
{
    Q_OBJECT

    int m_entity = 0;
    int m_position = 0;
    int m_employee = 0;

    int addDocument(const QString &table, const QString &column, int subject)
    {
        const int id = db().nextKey(table);
        sql(QStringLiteral("INSERT INTO %1 (ID_%1, %2) VALUES (:ID, :S)").arg(table, column),
            {{"ID", id}, {"S", subject}});
        return id;
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        ListCommands::clear();
        m_entity = insertEntity(db(), QStringLiteral("Zakład A"));
        m_position = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Spawacz"));
        m_employee = insertEmployee(db(), m_entity, QStringLiteral("Kowalski"), {}, m_position);
        sql(QStringLiteral("UPDATE PRACOWNIK SET IMIE = 'Jan' WHERE ID_PRACOWNIK = :ID"), {{"ID", m_employee}});
    }

    void cleanup()
    {
        ListCommands::clear();
        ModuleRegistry::instance().setOpener({});
        DatabaseTestCase::cleanup();
    }

    // ------------------------------------------------------------------ documents

    void employeeDocumentIsSavedWithItsEmployeeAndDate()
    {
        TfrmDokumentyPracownicze list(db(), 1, m_entity);
        list.show();
        QCOMPARE(list.RowCount(), 0);
        QVERIFY(!list.CommandsMenu()->isEnabled()); // nothing to open yet

        whenModal<TfrmDokumentyPracowniczeEdit>([this](TfrmDokumentyPracowniczeEdit *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Dokumenty pracownicze - edycja"));
            QCOMPARE(w->Podmiot->ChooseButton()->text(), QStringLiteral("Wybierz pracownika"));
            QVERIFY(!w->btnOK->isEnabled()); // not without an employee
            w->Podmiot->SetValue(m_employee);
            QCOMPARE(w->Podmiot->Shown(1)->text(), QStringLiteral("Kowalski"));
            QVERIFY(w->btnOK->isEnabled());
            w->btnOK->click();
        });
        list.actAdd->trigger();
        QCOMPARE(list.RowCount(), 1);
        QVERIFY(list.CommandsMenu()->isEnabled());
        QCOMPARE(list.SubjectKey(), m_employee);
        QCOMPARE(list.CurrentValue(QStringLiteral("DATA")).toDate(), QDate::currentDate());

        // A second document of the same employee is refused; the window keeps no employee and
        // cannot be saved.
        whenModal<TfrmDokumentyPracowniczeEdit>([this](TfrmDokumentyPracowniczeEdit *w) {
            w->Podmiot->SetValue(m_employee);
            QCOMPARE(msgs().lastText(),
                     QStringLiteral("Jest już utworzony dokument pracowniczy dla tego pracownika. Nie możesz utworzyć "
                                    "wielu dokumentów pracowniczych dla jednego pracownika."));
            QVERIFY(!w->Podmiot->Value().isValid());
            QVERIFY(!w->btnOK->isEnabled());
        });
        list.actAdd->trigger();
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM PRACOWNIK_DOKUMENT")).toInt(), 1);
    }

    void aRefusedChoiceKeepsTheEmployeeChosenBefore()
    {
        const int other = insertEmployee(db(), m_entity, QStringLiteral("Nowak"));
        addDocument(QStringLiteral("PRACOWNIK_DOKUMENT"), QStringLiteral("ID_PRACOWNIK"), other);
        const int mine = addDocument(QStringLiteral("PRACOWNIK_DOKUMENT"), QStringLiteral("ID_PRACOWNIK"), m_employee);
        TfrmDokumentyPracowniczeEdit w(db(), 1, m_entity);
        w.SetIndexID(mine);
        w.show();
        QVERIFY(msgs().shown.isEmpty());
        w.Podmiot->SetValue(other);
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(w.Podmiot->Value().toInt(), m_employee);
        w.btnOK->click();
        QCOMPARE(scalar(QStringLiteral("SELECT ID_PRACOWNIK FROM PRACOWNIK_DOKUMENT WHERE ID_PRACOWNIK_DOKUMENT = :ID"),
                        {{"ID", mine}})
                     .toInt(),
                 m_employee);
    }

    void anExistingDuplicateIsNamedOnOpeningAndKept()
    {
        const int first =
            addDocument(QStringLiteral("STANOWISKO_DOKUMENT"), QStringLiteral("ID_STANOWISKO"), m_position);
        addDocument(QStringLiteral("STANOWISKO_DOKUMENT"), QStringLiteral("ID_STANOWISKO"), m_position);
        TfrmDokumentyStanowiskoweEdit w(db(), 1, m_entity);
        w.SetIndexID(first);
        w.show();
        QCOMPARE(msgs().lastText(),
                 QStringLiteral("Jest już utworzony dokument stanowiskowy dla tego stanowiska. Nie możesz utworzyć "
                                "wielu dokumentów stanowiskowych dla jednego stanowiska."));
        QCOMPARE(w.Podmiot->Value().toInt(), m_position);
        QCOMPARE(w.Podmiot->Shown(0)->text(), QStringLiteral("Spawacz"));
    }

    void documentsOfAnotherEntityAreNotListed()
    {
        const int otherEntity = insertEntity(db(), QStringLiteral("Zakład B"));
        const int stranger = insertEmployee(db(), otherEntity, QStringLiteral("Obcy"));
        const int strangePosition =
            insertNamed(db(), QStringLiteral("STANOWISKO"), otherEntity, QStringLiteral("Obce"));
        addDocument(QStringLiteral("PRACOWNIK_DOKUMENT"), QStringLiteral("ID_PRACOWNIK"), stranger);
        addDocument(QStringLiteral("STANOWISKO_DOKUMENT"), QStringLiteral("ID_STANOWISKO"), strangePosition);
        addDocument(QStringLiteral("PRACOWNIK_DOKUMENT"), QStringLiteral("ID_PRACOWNIK"), m_employee);
        TfrmDokumentyPracownicze employees(db(), 1, m_entity);
        employees.show();
        QCOMPARE(shownValues(employees, QStringLiteral("NAZWISKO")), QStringList{QStringLiteral("Kowalski")});
        TfrmDokumentyStanowiskowe positions(db(), 1, m_entity);
        positions.show();
        QCOMPARE(positions.RowCount(), 0);
        QVERIFY(!positions.CommandsMenu()->isEnabled());
    }

    void employeeCardPrintsTheDocuments()
    {
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
        const int document =
            addDocument(QStringLiteral("PRACOWNIK_DOKUMENT"), QStringLiteral("ID_PRACOWNIK"), m_employee);
        sql(QStringLiteral(
                "INSERT INTO OSWIADCZ_O_ZAPOZNANIU (ID_OSWIADCZ_O_ZAPOZNANIU, ID_PRACOWNIK, REGULAMIN_PRACY, "
                "UKLAD_ZBIOROWY, DATA_OSWIADCZ) VALUES (:ID, :P, -1, 0, DATE '2026-02-10')"),
            {{"ID", db().nextKey(QStringLiteral("OSWIADCZ_O_ZAPOZNANIU"))}, {"P", m_employee}});
        sql(QStringLiteral("INSERT INTO ZAKRES_ODPOWIEDZIALNOSCI (ID_ZAKRES_ODPOWIEDZIALNOSCI, ID_PRACOWNIK, "
                           "ZAKRES_OBOWIAZKOW, MIEJSCOWOSC) VALUES (:ID, :P, 'Spawanie konstrukcji', 'Gniezno')"),
            {{"ID", db().nextKey(QStringLiteral("ZAKRES_ODPOWIEDZIALNOSCI"))}, {"P", m_employee}});
        sql(QStringLiteral("INSERT INTO HISTORIA_ZATRUDNIENIA (ID_HISTORIA_ZATRUDNIENIA, ID_PRACOWNIK, NAZWA_ZAKLADU, "
                           "ZATRUDN_OD) VALUES (:ID, :P, 'Huta Testowa', DATE '2001-09-01')"),
            {{"ID", db().nextKey(QStringLiteral("HISTORIA_ZATRUDNIENIA"))}, {"P", m_employee}});
        const QString text =
            printedText(db(), database(), QStringLiteral("Pracownik - karta dokumentów.fr3"), document);
        static const QRegularExpression regulations(QStringLiteral("z regulaminem pracy\\s+TAK"));
        static const QRegularExpression agreement(QStringLiteral("z układem zbiorowym pracy\\s+NIE"));
        for (const QString &expected :
             {QStringLiteral("KARTA DOKUMENTÓW PRACOWNIKA"), QStringLiteral("Kowalski Jan"), QStringLiteral("Spawacz"),
              QStringLiteral("10.02.2026"), QStringLiteral("Spawanie konstrukcji"), QStringLiteral("Gniezno"),
              QStringLiteral("Huta Testowa"), QStringLiteral("01.09.2001")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n") + text));
        QVERIFY2(text.contains(regulations) && text.contains(agreement), qPrintable(text));
    }

    // ------------------------------------------------------------------ the hub's commands

    void hubCommandOpensItsWindow_data()
    {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        const auto row = [](bool employee, const char *command, const char *window, const QString &caption) {
            QTest::newRow(command) << employee << QString::fromUtf8(command) << QString::fromLatin1(window)
                                   << (employee ? QStringLiteral("Jan Kowalski - ") : QStringLiteral("Spawacz - "))
                    + caption;
        };
        row(true, "Dotychczasowe zatrudnienie", "TfrmHistoriaZatrudnienia", QStringLiteral("Historia zatrudnienia"));
        row(true, "Kursy, szkolenia", "TfrmHistoriaKursow", QStringLiteral("Historia kursów"));
        row(true, "Oświadczenie o zapoznaniu się", "TfrmPracownikOswiadczenie",
            QStringLiteral("Oświadczenie o zapoznaniu - edycja"));
        row(true, "Zakres obowiązków", "TfrmPracownikZakresObowiazkowEdit",
            QStringLiteral("Zakres obowiązków, uprawnień i odpowiedzialności pracownika - edycja"));
        row(true, "Skierowania na badania profilaktyczne", "TfrmPracownikBadanieSkierowanie",
            QStringLiteral("Skierowania na badania profilaktyczne"));
        row(true, "Badania profilaktyczne", "TfrmPracownikBadanieProfilaktyczne",
            QStringLiteral("Badania profilaktyczne"));
        row(true, "Wymagane badania specjalistyczne", "TfrmPracownikBadanieWymagane",
            QStringLiteral("Badania specjalistyczne wymagane"));
        row(true, "Wykonane badania specjalistyczne", "TfrmPracownikBadanieWykonane",
            QStringLiteral("Badania specjalistyczne wykonane"));
        row(true, "Należne środki BHP", "TfrmPracownikBHPNalezneSrodki", QStringLiteral("Należne środki BHP"));
        row(true, "Wydane środki BHP", "TfrmPracownikBHPWydaneSrodki", QStringLiteral("Wydane środki BHP"));
        row(false, "Badania lekarskie - specjalistyczne", "TfrmStanowiskoBadanieSpec",
            QStringLiteral("Badania lekarskie specjalistyczne wymagane na stanowisku"));
        row(false, "Odzież i środki BHP", "TfrmStanowiskoBHPSrodki",
            QStringLiteral("Odzież i środki BHP wymagane na stanowisku"));
        row(false, "Rejestr wyników badań i pomiarów czynników szkodliwych", "TfrmStanowiskoRejestr",
            QStringLiteral("Rejestr wyników badań i pomiarów czynników szkodliwych dla zdrowia na stanowisku pracy"));
        row(false, "Karta badań i pomiarów czynników chemicznych", "TfrmStanowiskoKartaCzynnChem",
            QStringLiteral("Karta badań i pomiarów czynników chemicznych"));
        row(false, "Karta badań i pomiarów pyłów", "TfrmStanowiskoKartaPylow",
            QStringLiteral("Karta badań i pomiarów pyłów"));
        row(false, "Karta badań i pomiarów czynników fizycznych", "TfrmStanowiskoKartaCzynnFiz",
            QStringLiteral("Karta badań i pomiarów czynników fizycznych"));
    }

    void hubCommandOpensItsWindow()
    {
        QFETCH(bool, employee);
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        // A second employee and position listed first, so that the current row matters.
        const int other = insertEmployee(db(), m_entity, QStringLiteral("Adamski"));
        const int otherPosition = insertNamed(db(), QStringLiteral("STANOWISKO"), m_entity, QStringLiteral("Biurowe"));
        addDocument(QStringLiteral("PRACOWNIK_DOKUMENT"), QStringLiteral("ID_PRACOWNIK"), other);
        addDocument(QStringLiteral("PRACOWNIK_DOKUMENT"), QStringLiteral("ID_PRACOWNIK"), m_employee);
        addDocument(QStringLiteral("STANOWISKO_DOKUMENT"), QStringLiteral("ID_STANOWISKO"), otherPosition);
        addDocument(QStringLiteral("STANOWISKO_DOKUMENT"), QStringLiteral("ID_STANOWISKO"), m_position);
        TfrmDokumenty hub(db(), 1, m_entity);
        hub.show();
        TfrmDokumentyLista *list = employee ? static_cast<TfrmDokumentyLista *>(hub.frmDokumentyPracownicze)
                                            : static_cast<TfrmDokumentyLista *>(hub.frmDokumentyStanowiskowe);
        hub.pcMain->setCurrentIndex(employee ? TfrmDokumenty::TabPracownicze : TfrmDokumenty::TabStanowiskowe);
        QVERIFY(list->Locate(employee ? QStringLiteral("ID_PRACOWNIK") : QStringLiteral("ID_STANOWISKO"),
                             employee ? m_employee : m_position));
        QCOMPARE(list->SubjectKey(), employee ? m_employee : m_position);
        QAction *action = list->Command(command);
        QVERIFY2(action, qPrintable(command));
        SeenWindow seen;
        recordModal(&seen);
        action->trigger();
        QCOMPARE(seen.className, window);
        QCOMPARE(seen.caption, caption);
    }

    void statementIsOneRowPerEmployee()
    {
        addDocument(QStringLiteral("PRACOWNIK_DOKUMENT"), QStringLiteral("ID_PRACOWNIK"), m_employee);
        TfrmDokumentyPracownicze list(db(), 1, m_entity);
        list.show();
        whenModal<TfrmPracownikOswiadczenie>([](TfrmPracownikOswiadczenie *w) {
            QCOMPARE(w->IndexID(), 0);
            w->findChild<QCheckBox *>(QStringLiteral("cbRegulaminPracy"))->setChecked(true);
            w->findChild<DateEdit *>(QStringLiteral("dtDataOswiadcz"))->setText(QStringLiteral("10.02.2026"));
            w->btnOK->click();
        });
        list.Command(QStringLiteral("Oświadczenie o zapoznaniu się"))->trigger();
        whenModal<TfrmPracownikOswiadczenie>([](TfrmPracownikOswiadczenie *w) {
            QVERIFY(w->IndexID() > 0);
            QVERIFY(w->findChild<QCheckBox *>(QStringLiteral("cbRegulaminPracy"))->isChecked());
            w->btnOK->click();
        });
        list.Command(QStringLiteral("Oświadczenie o zapoznaniu się"))->trigger();
        QSqlQuery row =
            sql(QStringLiteral("SELECT ID_PRACOWNIK, REGULAMIN_PRACY, DATA_OSWIADCZ FROM OSWIADCZ_O_ZAPOZNANIU"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toInt(), m_employee);
        QCOMPARE(row.value(1).toInt(), -1);
        QCOMPARE(row.value(2).toDate(), QDate(2026, 2, 10));
        QVERIFY(!row.next());
    }

    void windowsOfOtherModulesOpenWhenRegistered()
    {
        addDocument(QStringLiteral("PRACOWNIK_DOKUMENT"), QStringLiteral("ID_PRACOWNIK"), m_employee);
        addDocument(QStringLiteral("STANOWISKO_DOKUMENT"), QStringLiteral("ID_STANOWISKO"), m_position);
        TfrmDokumentyPracownicze employees(db(), 1, m_entity);
        employees.show();
        TfrmDokumentyStanowiskowe positions(db(), 1, m_entity);
        positions.show();

        // Nothing registered: a clear note, nothing opens.
        employees.Command(QStringLiteral("Szkolenia"))->trigger();
        positions.Command(QStringLiteral("Program szkoleń"))->trigger();
        positions.Command(QStringLiteral("Szkolenia specjalistyczne"))->trigger();
        QCOMPARE(msgs().shown.size(), 3);
        QVERIFY(msgs().shown[1].text.contains(QStringLiteral("nie jest jeszcze dostępne")));

        // Registered: the training module opens, the position's commands run for the position.
        QStringList opened;
        ModuleRegistry::instance().setOpener([&opened](const QString &name) {
            opened << name;
            return true;
        });
        QList<int> ranFor;
        for (const char *caption : {"Program szkoleń", "Szkolenia specjalistyczne"})
            ListCommands::add({.window = QStringLiteral("frmStanowisko"),
                               .caption = QString::fromUtf8(caption),
                               .run = [&ranFor](TfrmBaseGridWindow &list) { ranFor << list.CurrentKey(); }});
        msgs().shown.clear();
        employees.Command(QStringLiteral("Szkolenia"))->trigger();
        positions.Command(QStringLiteral("Program szkoleń"))->trigger();
        positions.Command(QStringLiteral("Szkolenia specjalistyczne"))->trigger();
        QCOMPARE(opened, QStringList{QStringLiteral("frmSzkolenia")});
        QCOMPARE(ranFor, (QList<int>{m_position, m_position}));
        QVERIFY(msgs().shown.isEmpty());
    }

    void hubHostsTheCarcinogenCatalogueWhenRegistered()
    {
        {
            TfrmDokumenty hub(db(), 1, m_entity);
            hub.show();
            QCOMPARE(hub.windowTitle(), QStringLiteral("Dokumenty"));
            QCOMPARE(hub.pcMain->count(), 3);
            QCOMPARE(hub.pcMain->tabText(2), QStringLiteral("Rakotwórcze"));
            QCOMPARE(hub.pcMain->currentIndex(), int(TfrmDokumenty::TabRakotworcze));
            QVERIFY(hub.lblBrakKatalogu && !hub.frmRakotwKatalog);
        }
        ModuleRegistry::instance().add({.name = QStringLiteral("frmRakotwKatalog"),
                                        .create = [](Connection &, int, int entityID, QWidget *parent) -> QWidget * {
                                            return new QLabel(QString::number(entityID), parent);
                                        }});
        TfrmDokumenty hub(db(), 1, m_entity);
        hub.show();
        auto *catalogue = qobject_cast<QLabel *>(hub.frmRakotwKatalog);
        QVERIFY(catalogue && !hub.lblBrakKatalogu);
        QCOMPARE(catalogue->text(), QString::number(m_entity));
        QVERIFY(catalogue->isVisible());
        ModuleRegistry::instance().clear();
    }

    void documentsModuleIsRegistered()
    {
        ModuleRegistry registry;
        DeadlineRegistry deadlines;
        ModuleContext context{registry, deadlines};
        registerDocumentModules(context);
        const ModuleEntry *entry = registry.find(QStringLiteral("frmDokumenty"));
        QVERIFY(entry);
        QCOMPARE(entry->kind, ModuleEntry::Kind::MdiChild);
        QVERIFY(entry->needsEntity);
    }
};

QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
