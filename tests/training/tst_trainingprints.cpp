// The training printouts - the card of initial training, the certificates and the exam protocol -
// run by the print library's command-line tool on a training saved through its window.
#include "training/documents/frmdokumentyszkolenioweedit.h"
#include "training/documents/frmdokumentyszkolenioweegzaminatorzyedit.h"
#include "training/documents/frmdokumentyszkoleniowewykladyedit.h"
#include "training/documents/trainingkinds.h"
#include "training/documents/wykladytabs.h"

#include "framework/detailgrid.h"
#include "framework/fields.h"
#include "tests/company/companytest.h"
#include "tests/company/drukrun.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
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
};

QTEST_MAIN(TestTrainingPrints)
#include "tst_trainingprints.moc"
