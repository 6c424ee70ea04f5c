// The training printouts - the card of initial training, the certificates and the exam protocol -
// run by the print library's command-line tool on a training saved through its window.
#include "training/documents/frmdokumentyszkolenioweedit.h"
#include "training/documents/frmdokumentyszkolenioweegzaminatorzyedit.h"
#include "training/documents/frmdokumentyszkoleniowewykladyedit.h"
#include "training/documents/trainingkinds.h"
#include "training/documents/wykladytabs.h"
#include "training/registers/frmrejestrszkolenbhp.h"

#include "framework/detailgrid.h"
#include "framework/fields.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestTrainingPrints : public DatabaseTestCase
{
    Q_OBJECT

    // A training of a kind with two lectures, two participants and the committee.
    int saveTraining(const QString &kind)
    {
        const int entity = insertEntity(db(), QStringLiteral("Kalmet"), QStringLiteral("Zakłady Mechaniczne Kalmet"));
        TfrmDokumentySzkolenioweEdit w(db(), 1);
        w.SetForeignKeyName(QStringLiteral("ID_PODMIOT_GOSPODARCZY"));
        w.SetForeignKeyValue(entity);
        w.show();
        w.cbRodzajSzkolenia->setCurrentText(kind);
        w.cbFormaSzkolenia->setCurrentText(QStringLiteral("kurs"));
        w.edOrganizator->setText(QStringLiteral("Ośrodek Szkoleniowy Prewencja"));
        w.dtDataSzkoleniaOd->setText(QStringLiteral("10.05.2011"));
        w.dtDataSzkoleniaDo->setText(QStringLiteral("11.05.2011"));
        w.dtDataEgzaminu->setText(QStringLiteral("12.05.2011"));
        w.edMiejscowosc->setText(QStringLiteral("Łódź"));
        w.edInstrOgolny->setText(QStringLiteral("Ewa Instruktorska"));
        w.edInstrStanowiskowy->setText(QStringLiteral("Marek Brygadzista"));
        const QStringList topics{QStringLiteral("Ocena ryzyka zawodowego"), QStringLiteral("Pierwsza pomoc")};
        for (int i = 0; i < topics.size(); ++i) {
            TfrmDokumentySzkolenioweWykladyEdit *lecture = w.pnlWyklady->AddLecture();
            lecture->memTematNauczania->setPlainText(topics.at(i));
            lecture->edIloscGodzin->setText(QString::number(3 + i));
        }
        TDetailGrid *grid = w.gridUczestnicy;
        grid->SetValue(0, QStringLiteral("IMIE"), QStringLiteral("Jan"));
        grid->SetValue(0, QStringLiteral("NAZWISKO"), QStringLiteral("Kowalski"));
        grid->SetValue(0, QStringLiteral("DATA_URODZENIA"), QDate(1970, 3, 4));
        grid->SetValue(0, QStringLiteral("MIEJSCE_URODZENIA"), QStringLiteral("Kutno"));
        grid->SetValue(0, QStringLiteral("STANOWISKO"), QStringLiteral("Tokarz"));
        grid->SetValue(0, QStringLiteral("KOMORKA"), QStringLiteral("Wydział obróbki"));
        const int second = grid->AddLine();
        grid->SetValue(second, QStringLiteral("IMIE"), QStringLiteral("Anna"));
        grid->SetValue(second, QStringLiteral("NAZWISKO"), QStringLiteral("Nowak"));
        w.ApplyNumbering({});
        const QStringList surnames{QStringLiteral("Przewodnicki"), QStringLiteral("Członkowska"),
                                   QStringLiteral("Członkowski")};
        for (int i = 0; i < 3; ++i)
            w.frmEgzaminator[i]->edNazwisko->setText(surnames.at(i));
        if (!w.ForceSaveData())
            qFatal("training not saved: %s", qPrintable(msgs().texts().join('\n')));
        return w.IndexID();
    }

    void expect(const QString &text, const QStringList &parts)
    {
        for (const QString &part : parts)
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));
    }

    // The text export of a register template run on a query text, as the register's print menu does.
    QString printedQuery(const QString &templateName, const QString &query)
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("rejestr.txt"));
        int code = 0;
        const QString messages =
            runDrukRun(db(), database(),
                       {QStringLiteral("--db"), database().databaseName(), QStringLiteral("--user"),
                        database().userName(), QStringLiteral("--template"),
                        qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/reports/") + templateName,
                        QStringLiteral("--sql"), query, QStringLiteral("--export"), QStringLiteral("txt"),
                        QStringLiteral("--out"), out},
                       &code);
        if (code != 0)
            return QStringLiteral("druk-run failed: ") + messages;
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("no output");
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        if (!QFile::exists(drukRunTool()))
            QSKIP("druk-run is not built");
    }

    void initialTrainingCard()
    {
        const int key = saveTraining(Training::trainingKindNames().at(0));
        const QString text = printedText(db(), database(), QStringLiteral("Karta szkolenia wstępnego BHP.fr3"), key);
        expect(text,
               {QStringLiteral("KARTA SZKOLENIA WSTĘPNEGO"), QStringLiteral("Jan Kowalski"),
                QStringLiteral("Anna Nowak"), QStringLiteral("Wydział obróbki"), QStringLiteral("Tokarz"),
                QStringLiteral("Ewa Instruktorska"), QStringLiteral("Marek Brygadzista"),
                QStringLiteral("przeprowadził w dniu 10.05.2011")});
    }

    void certificatesWithProgramme()
    {
        const int key = saveTraining(Training::trainingKindNames().at(6));
        const QString text = printedText(db(), database(), QStringLiteral("Zaświadczenie ze szkolenia BHP.fr3"), key);
        expect(text,
               {QStringLiteral("ZAŚWIADCZENIE"), QStringLiteral("Pan(i) Jan Kowalski"),
                QStringLiteral("urodzony(a) dnia 04.03.1970 w Kutno"), QStringLiteral("Pan(i) Anna Nowak"),
                QStringLiteral("Nr    1/2011"), QStringLiteral("Nr    2/2011"),
                QStringLiteral("Ośrodek Szkoleniowy Prewencja"), QStringLiteral("Ocena ryzyka zawodowego"),
                QStringLiteral("Pierwsza pomoc"), QStringLiteral("pracowników administracyjno-")});
        // One certificate per participant, each with the programme.
        QCOMPARE(text.count(QStringLiteral("Pierwsza pomoc")), 2);
    }

    void examProtocol()
    {
        const int key = saveTraining(Training::trainingKindNames().at(4));
        const QString text = printedText(db(), database(), QStringLiteral("Protokół z przebiegu egzaminu.fr3"), key);
        expect(text,
               {QStringLiteral("PROTOKÓŁ"), QStringLiteral("przeprowadzonego w dniu 12.05.2011"),
                QStringLiteral("Przewodniczący:"), QStringLiteral("Przewodnicki"), QStringLiteral("Członkowska"),
                QStringLiteral("Jan Kowalski"), QStringLiteral("Zaliczono"), QStringLiteral("1/2011"),
                QStringLiteral("inżynieryjno-technicznych")});
        QVERIFY(text.indexOf(QStringLiteral("Przewodnicki")) < text.indexOf(QStringLiteral("Członkowska")));
    }

    void journalAndAttendanceList()
    {
        const int key = saveTraining(Training::trainingKindNames().at(3));
        const QString journal = printedText(db(), database(), QStringLiteral("Dziennik szkoleń.fr3"), key);
        expect(journal,
               {QStringLiteral("DZIENNIK ZAJĘĆ"), QStringLiteral("stanowiskach robotniczych"), QStringLiteral("kurs"),
                QStringLiteral("Ośrodek Szkoleniowy Prewencja"), QStringLiteral("10.05.2011 – 11.05.2011"),
                QStringLiteral("Kowalski Jan"), QStringLiteral("04.03.1970"), QStringLiteral("Nowak Anna"),
                QStringLiteral("Ocena ryzyka zawodowego"), QStringLiteral("Pierwsza pomoc"),
                QStringLiteral("Razem godzin zajęć: 7")});
        const QString attendance = printedText(db(), database(), QStringLiteral("Lista obecności.fr3"), key);
        expect(attendance,
               {QStringLiteral("LISTA OBECNOŚCI"), QStringLiteral("stanowiskach robotniczych"),
                QStringLiteral("Kowalski Jan"), QStringLiteral("Tokarz"), QStringLiteral("Wydział obróbki"),
                QStringLiteral("Nowak Anna"), QStringLiteral("Liczba uczestników: 2")});
    }

    void registerPrintoutsFollowTheSearch()
    {
        const int key = saveTraining(Training::trainingKindNames().at(3));
        sql(QStringLiteral("INSERT INTO BHP_SZKOLENIA_UCZESTN (ID_BHP_SZKOLENIA, IMIE, NAZWISKO) "
                           "VALUES (:T, 'Seán', 'O''Brien')"),
            {{"T", key}});
        const int entity =
            scalar(QStringLiteral("SELECT ID_PODMIOT_GOSPODARCZY FROM BHP_SZKOLENIA WHERE ID_BHP_SZKOLENIA = :T"),
                   {{"T", key}})
                .toInt();
        QString query;
        {
            TfrmRejestrSzkoleniaBHPOkresowe w(db(), 1, entity);
            w.show();
            w.edNazwisko->setText(QStringLiteral("'B"));
            w.actSearch->trigger();
            QCOMPARE(w.RowCount(), 1);
            w.BuildReportQuery();
            query = w.SqlQueryWydrukText;
        }
        const QString text =
            printedQuery(QStringLiteral("Rejestr wydanych zaświadczeń ze szkoleń okresowych.fr3"), query);
        expect(text,
               {QStringLiteral("REJESTR WYDANYCH ZAŚWIADCZEŃ"), QStringLiteral("O'Brien Seán"),
                QStringLiteral("Zakłady Mechaniczne Kalmet"),
                QStringLiteral("Liczba wydanych zaświadczeń w rejestrze: 1")});
        QVERIFY2(!text.contains(QStringLiteral("Kowalski")), qPrintable(text));

        {
            TfrmRejestrSzkolenBHP w(db(), 1, entity);
            w.show();
            w.BuildReportQuery();
            query = w.SqlQueryWydrukText;
        }
        const QString all = printedQuery(QStringLiteral("Rejestr szkoleń w dziedzinie BHP.fr3"), query);
        expect(all,
               {QStringLiteral("REJESTR SZKOLEŃ W DZIEDZINIE BHP"), QStringLiteral("Kowalski Jan"),
                QStringLiteral("Nowak Anna"), QStringLiteral("O'Brien Seán"), QStringLiteral("   1/2011")});
    }
};

QTEST_MAIN(TestTrainingPrints)
#include "tst_trainingprints.moc"
