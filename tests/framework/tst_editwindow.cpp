#include "core/settingsstore.h"
#include "framework/columnbinding.h"
#include "framework/fields.h"
#include "framework/frmbaseeditwindow.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace Ochronix {

// An edit window with a control of every bound kind, recording the hooks it runs.
class TfrmTestEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    explicit TfrmTestEdit(Connection &db)
        : TfrmBaseEditWindow(db, 1)
    {
        setObjectName(QStringLiteral("frmTestEdit"));
        setWindowTitle(QStringLiteral("Rekord - edycja"));
        auto *form = new QFormLayout(Contents());
        auto add = [&](const QString &label, QWidget *w, const char *column) {
            w->setObjectName(QString::fromLatin1(column).toLower());
            form->addRow(label, w);
            Binding::bind(w, QLatin1String(column));
        };
        add(QStringLiteral("Nazwa"), edNazwa = new QLineEdit, "NAZWA");
        add(QStringLiteral("Opis"), memOpis = new QPlainTextEdit, "OPIS");
        add(QStringLiteral("Uwagi"), memUwagi = new QPlainTextEdit, "UWAGI");
        add(QStringLiteral("Treść"), memTresc = new QTextEdit, "TRESC");
        add(QStringLiteral("Data"), dtData = new DateEdit, "DATA_BADANIA");
        add(QStringLiteral("Aktywny"), cbAktywny = new QCheckBox, "AKTYWNY");
        add(QStringLiteral("Rodzaj"), cbRodzaj = new QComboBox, "RODZAJ");
        add(QStringLiteral("Kategoria"), cbKategoria = new QComboBox, "KATEGORIA");
        add(QStringLiteral("Ilość"), seIlosc = new QSpinBox, "ILOSC");
        add(QStringLiteral("Kwota"), edKwota = new QLineEdit, "KWOTA");
        add(QStringLiteral("Plik"), edPlik = new ButtonEdit, "PLIK");
        add(QStringLiteral("Numer"), edNumer = new QLineEdit, "NUMER");
        add(QStringLiteral("Skrót"), edSkrot = new QLineEdit, "SKROT");
        edSkrot->setMaxLength(5); // set at design time: stays
        Binding::addCodedItem(cbRodzaj, QStringLiteral("Brak"), Binding::NoneCode);
        Binding::addCodedItem(cbRodzaj, QStringLiteral("Pierwszy"), 1);
        Binding::addCodedItem(cbRodzaj, QStringLiteral("Drugi"), 2);
        cbKategoria->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        cbKategoria->setCurrentIndex(-1); // designed without a selection
        seIlosc->setRange(-1000, 1000);
        SetTableName(QStringLiteral("TEST_REKORD"));
    }

    void SetIndexID(int id) override
    {
        calls << QStringLiteral("SetIndexID");
        TfrmBaseEditWindow::SetIndexID(id);
    }
    void NewRecord() override { calls << QStringLiteral("NewRecord"); }
    void LoadData() override
    {
        calls << QStringLiteral("LoadData");
        TfrmBaseEditWindow::LoadData();
    }
    bool SaveData() override
    {
        calls << QStringLiteral("SaveData");
        return TfrmBaseEditWindow::SaveData();
    }
    bool Accept() override
    {
        calls << QStringLiteral("Accept");
        return TfrmBaseEditWindow::Accept();
    }
    void CancelEdit() override { calls << QStringLiteral("CancelEdit"); }
    void SaveFailed() override
    {
        calls << QStringLiteral("SaveFailed");
        TfrmBaseEditWindow::SaveFailed();
    }
    QVariant GetExtraFieldValue(const QString &column) override
    {
        QVariant v = TfrmBaseEditWindow::GetExtraFieldValue(column);
        if (column == QLatin1String("EXTRA1"))
            v = extraToSave;
        return v;
    }
    void SetExtraFieldValue(const QString &column, const QVariant &value) override
    {
        loadedExtras << column + QLatin1Char('=') + value.toString();
    }

    QLineEdit *edNazwa, *edKwota, *edNumer, *edSkrot;
    QPlainTextEdit *memOpis, *memUwagi;
    QTextEdit *memTresc;
    DateEdit *dtData;
    QCheckBox *cbAktywny;
    QComboBox *cbRodzaj, *cbKategoria;
    QSpinBox *seIlosc;
    ButtonEdit *edPlik;
    QStringList calls;
    QStringList loadedExtras;
    QVariant extraToSave;
};

} // namespace Ochronix

class TestEditWindow : public DatabaseTestCase
{
    Q_OBJECT

    void createTable()
    {
        sql(QStringLiteral(
            "CREATE TABLE TEST_REKORD (ID_TEST_REKORD INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(40) NOT NULL, "
            "OPIS VARCHAR(200), UWAGI BLOB SUB_TYPE TEXT, TRESC BLOB SUB_TYPE TEXT, DATA_BADANIA DATE, AKTYWNY "
            "INTEGER, "
            "RODZAJ INTEGER, KATEGORIA VARCHAR(20), ILOSC INTEGER, KWOTA NUMERIC(10,2), PLIK VARCHAR(100), NUMER "
            "INTEGER, "
            "SKROT VARCHAR(30), ID_RODZIC INTEGER, EXTRA1 VARCHAR(10), "
            "CONSTRAINT CK_TEST_REKORD_KWOTA CHECK (KWOTA IS NULL OR KWOTA >= 0))"));
        sql(QStringLiteral("CREATE SEQUENCE GEN_ID_TEST_REKORD"));
    }

    int insertRow(const QString &columns, const QString &values)
    {
        const int id = db().nextKey(QStringLiteral("TEST_REKORD"));
        sql(QStringLiteral("INSERT INTO TEST_REKORD (ID_TEST_REKORD, %1) VALUES (%2, %3)")
                .arg(columns)
                .arg(id)
                .arg(values));
        return id;
    }

    QSqlQuery row(int id)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM TEST_REKORD WHERE ID_TEST_REKORD=:ID"), {{"ID", id}});
        if (!q.next())
            qFatal("row %d missing", id);
        return q;
    }

    int rowCount() { return scalar(QStringLiteral("SELECT COUNT(*) FROM TEST_REKORD")).toInt(); }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        createTable();
    }

    void savesAndLoadsEveryKind()
    {
        int id = 0;
        {
            TfrmTestEdit window(db());
            window.show();
            QCOMPARE(window.calls, (QStringList{"LoadData", "NewRecord"}));
            window.edNazwa->setText(QStringLiteral("Zażółć gęślą jaźń"));
            window.memOpis->setPlainText(QStringLiteral("linia 1\nlinia 2"));
            window.memUwagi->setPlainText(QStringLiteral("Uwagi: ąę"));
            window.memTresc->setHtml(QStringLiteral("<p>Tekst <b>pogrubiony</b></p>"));
            window.dtData->setText(QStringLiteral("05.03.2024"));
            window.cbAktywny->setChecked(true);
            window.cbRodzaj->setCurrentIndex(2);
            window.cbKategoria->setCurrentIndex(1);
            window.seIlosc->setValue(42);
            window.edKwota->setText(QStringLiteral("12,5"));
            window.edPlik->setText(QStringLiteral("plik.pdf"));
            window.edNumer->setText(QStringLiteral("7"));
            window.btnOK->click();
            QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
            QCOMPARE(window.result(), int(QDialog::Accepted));
            QCOMPARE(window.calls.mid(window.calls.size() - 2), (QStringList{"Accept", "SaveData"}));
            id = window.IndexID();
            QVERIFY(id > 0);
        }
        QSqlQuery q = row(id);
        QCOMPARE(q.value("NAZWA").toString(), QStringLiteral("Zażółć gęślą jaźń"));
        QCOMPARE(q.value("OPIS").toString(), QStringLiteral("linia 1\nlinia 2"));
        QCOMPARE(blobText(q.value("UWAGI")), QStringLiteral("Uwagi: ąę"));
        // Stored in the column's WIN1250, one byte a character.
        QCOMPARE(scalar(QStringLiteral("SELECT OCTET_LENGTH(UWAGI) FROM TEST_REKORD")).toInt(), 9);
        QVERIFY(blobText(q.value("TRESC")).contains(QStringLiteral("pogrubiony")));
        QCOMPARE(q.value("DATA_BADANIA").toDate(), QDate(2024, 3, 5));
        QCOMPARE(q.value("AKTYWNY").toInt(), -1);
        QCOMPARE(q.value("RODZAJ").toInt(), 2);
        QCOMPARE(q.value("KATEGORIA").toString(), QStringLiteral("B"));
        QCOMPARE(q.value("ILOSC").toInt(), 42);
        QCOMPARE(q.value("KWOTA").toDouble(), 12.5);
        QCOMPARE(q.value("PLIK").toString(), QStringLiteral("plik.pdf"));
        QCOMPARE(q.value("NUMER").toInt(), 7);

        TfrmTestEdit window(db());
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.calls, (QStringList{"SetIndexID", "LoadData"}));
        QCOMPARE(window.edNazwa->text(), QStringLiteral("Zażółć gęślą jaźń"));
        QCOMPARE(window.memOpis->toPlainText(), QStringLiteral("linia 1\nlinia 2"));
        QCOMPARE(window.memUwagi->toPlainText(), QStringLiteral("Uwagi: ąę"));
        QCOMPARE(window.memTresc->toPlainText(), QStringLiteral("Tekst pogrubiony"));
        QVERIFY(window.memTresc->toHtml().contains(QStringLiteral("font-weight")));
        QCOMPARE(window.dtData->text(), QStringLiteral("05.03.2024"));
        QVERIFY(window.cbAktywny->isChecked());
        QCOMPARE(window.cbRodzaj->currentText(), QStringLiteral("Drugi"));
        QCOMPARE(window.cbKategoria->currentText(), QStringLiteral("B"));
        QCOMPARE(window.seIlosc->value(), 42);
        QCOMPARE(window.edKwota->text(), QStringLiteral("12,5"));
        QCOMPARE(window.edPlik->text(), QStringLiteral("plik.pdf"));
        QVERIFY(window.btnOK->isEnabled());

        // Saving the loaded row unchanged keeps every value.
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(row(id).value("KWOTA").toDouble(), 12.5);
        QCOMPARE(row(id).value("AKTYWNY").toInt(), -1);
    }

    void emptyFieldsSaveNullsAndEmptyMemos()
    {
        TfrmTestEdit window(db());
        window.show();
        window.edNazwa->setText(QStringLiteral("x"));
        window.cbRodzaj->setCurrentIndex(0); // "Brak": the none code
        window.btnOK->click();
        QVERIFY(msgs().shown.isEmpty());
        QSqlQuery q = row(window.IndexID());
        for (const char *column : {"DATA_BADANIA", "RODZAJ", "KATEGORIA", "KWOTA", "PLIK", "NUMER", "SKROT"})
            QVERIFY2(q.isNull(column), column);
        QCOMPARE(q.value("AKTYWNY").toInt(), 0);
        QCOMPARE(q.value("ILOSC").toInt(), 0);
        QVERIFY(!q.isNull("OPIS"));
        QCOMPARE(q.value("OPIS").toString(), QString());
        QVERIFY(!q.isNull("UWAGI"));
        QCOMPARE(blobText(q.value("UWAGI")), QString());
    }

    void nullsLoad()
    {
        const int id = insertRow(QStringLiteral("NAZWA"), QStringLiteral("'n'"));
        TfrmTestEdit window(db());
        window.cbAktywny->setChecked(true); // as designed: a NULL leaves it so
        window.seIlosc->setValue(5);
        window.SetIndexID(id);
        window.show();
        QVERIFY(window.cbAktywny->isChecked());
        QCOMPARE(window.seIlosc->value(), 0);
        QCOMPARE(window.cbRodzaj->currentText(), QStringLiteral("Brak"));
        QCOMPARE(window.cbKategoria->currentIndex(), -1);
        QCOMPARE(window.dtData->text(), QString());
        QCOMPARE(window.memOpis->toPlainText(), QString());
    }

    void checkBoxLoads_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("-1") << -1 << true;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("5") << 5 << true;
        QTest::newRow("0") << 0 << false;
    }
    void checkBoxLoads()
    {
        QFETCH(int, stored);
        QFETCH(bool, checked);
        const int id = insertRow(QStringLiteral("NAZWA, AKTYWNY"), QStringLiteral("'n', %1").arg(stored));
        TfrmTestEdit window(db());
        window.cbAktywny->setChecked(!checked);
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.cbAktywny->isChecked(), checked);
        window.btnOK->click();
        QCOMPARE(row(id).value("AKTYWNY").toInt(), checked ? -1 : 0);
    }

    void fixedListDropDowns_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<QString>("kategoria");
        QTest::addColumn<QString>("shownRodzaj");
        QTest::addColumn<int>("shownKategoria");
        QTest::addColumn<QVariant>("savedRodzaj");
        QTest::addColumn<QVariant>("savedKategoria");
        QTest::newRow("codes and texts") << "1"
                                         << "'C'"
                                         << "Pierwszy" << 2 << QVariant(1) << QVariant("C");
        QTest::newRow("unknown code and text") << "7"
                                               << "'Z'"
                                               << "" << -1 << QVariant() << QVariant();
        QTest::newRow("text differs in case") << "2"
                                              << "'b'"
                                              << "Drugi" << -1 << QVariant(2) << QVariant();
        QTest::newRow("nulls") << "NULL"
                               << "NULL"
                               << "Brak" << -1 << QVariant() << QVariant();
    }
    void fixedListDropDowns()
    {
        QFETCH(QString, rodzaj);
        QFETCH(QString, kategoria);
        QFETCH(QString, shownRodzaj);
        QFETCH(int, shownKategoria);
        QFETCH(QVariant, savedRodzaj);
        QFETCH(QVariant, savedKategoria);
        const int id =
            insertRow(QStringLiteral("NAZWA, RODZAJ, KATEGORIA"), QStringLiteral("'n', %1, %2").arg(rodzaj, kategoria));
        TfrmTestEdit window(db());
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.cbRodzaj->currentText(), shownRodzaj);
        QCOMPARE(window.cbKategoria->currentIndex(), shownKategoria);
        window.btnOK->click(); // saved untouched: what is shown
        QSqlQuery q = row(id);
        QCOMPARE(q.isNull("RODZAJ") ? QVariant() : QVariant(q.value("RODZAJ").toInt()), savedRodzaj);
        QCOMPARE(q.isNull("KATEGORIA") ? QVariant() : QVariant(q.value("KATEGORIA").toString()), savedKategoria);
    }

    void requiredColumnsEnableOk()
    {
        TfrmTestEdit window(db());
        window.show();
        QVERIFY(!window.btnOK->isEnabled());
        QVERIFY(Binding::isRequired(window.edNazwa));
        auto *label = qobject_cast<QLabel *>(Binding::labelFor(window.edNazwa));
        QVERIFY(label && label->font().bold());
        QVERIFY(!Binding::labelFor(window.memOpis)->font().bold());
        QTest::keyClicks(window.edNazwa, QStringLiteral("a"));
        QVERIFY(window.btnOK->isEnabled());
        QTest::keyClick(window.edNazwa, Qt::Key_Backspace);
        QVERIFY(!window.btnOK->isEnabled());

        // A control marked required counts as well, whatever its column says.
        TfrmTestEdit second(db());
        Binding::setRequired(second.cbKategoria, true);
        second.show();
        second.edNazwa->setText(QStringLiteral("n"));
        QVERIFY(!second.btnOK->isEnabled());
        second.cbKategoria->setCurrentIndex(0);
        QVERIFY(second.btnOK->isEnabled());
        second.cbKategoria->setCurrentIndex(-1);
        QVERIFY(!second.btnOK->isEnabled());
    }

    void okEnabledWithoutRequiredColumns()
    {
        TfrmBaseEditWindow window(db(), 1);
        window.setObjectName(QStringLiteral("frmLoose"));
        auto *opis = new QLineEdit(window.Contents());
        Binding::bind(opis, QStringLiteral("OPIS"));
        window.SetTableName(QStringLiteral("TEST_REKORD"));
        window.show();
        QVERIFY(window.btnOK->isEnabled());
    }

    void existingRowWithEmptyRequiredFieldFailsOnSave()
    {
        const int id = insertRow(QStringLiteral("NAZWA"), QStringLiteral("''"));
        TfrmTestEdit window(db());
        window.SetIndexID(id);
        window.show();
        QVERIFY(window.btnOK->isEnabled());
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Rejected) /* not closed */);
        QVERIFY(window.isVisible());
        QCOMPARE(msgs().shown.size(), 2);
        QVERIFY2(msgs().shown[0].text.contains(QStringLiteral("\"TEST_REKORD\".\"NAZWA\"")),
                 qPrintable(msgs().shown[0].text));
        QCOMPARE(window.IndexID(), id); // an UPDATE keeps its key
    }

    void lengthsAndDecimalFilterFromColumns()
    {
        TfrmTestEdit window(db());
        window.show();
        QCOMPARE(window.edNazwa->maxLength(), 40);
        QCOMPARE(window.edNumer->maxLength(), 11); // "-2147483648"
        QCOMPARE(window.edSkrot->maxLength(), 5);
        QCOMPARE(window.edPlik->maxLength(), 100);
        QCOMPARE(window.dtData->maxLength(), 10);
        QTest::keyClicks(window.edKwota, QStringLiteral("1a2,5-x"));
        QCOMPARE(window.edKwota->text(), QStringLiteral("12,5"));
        QTest::keyClicks(window.edNumer, QStringLiteral("1a2")); // integer columns get no filter
        QCOMPARE(window.edNumer->text(), QStringLiteral("1a2"));
        QTest::keyClicks(window.edNazwa, QString(50, QLatin1Char('x')));
        QCOMPARE(window.edNazwa->text().size(), 40);
        // The limit is shown: as the tool tip, and as a hint once typing reaches it.
        QCOMPARE(window.edNazwa->toolTip(), QStringLiteral("Najwyżej 40 znaków"));
        QCOMPARE(window.edNazwa->property("balloonHint").toString(), QStringLiteral("Pole mieści najwyżej 40 znaków."));
        // A memo on a character column stops there too, also when a longer text is pasted.
        window.memOpis->setFocus();
        window.memOpis->insertPlainText(QString(150, QLatin1Char('a')));
        window.memOpis->insertPlainText(QString(80, QLatin1Char('b')));
        QCOMPARE(window.memOpis->toPlainText().size(), 200);
        QVERIFY(window.memOpis->toPlainText().endsWith(QString(50, QLatin1Char('b'))));
        QCOMPARE(window.memOpis->property("balloonHint").toString(),
                 QStringLiteral("Pole mieści najwyżej 200 znaków."));
        window.memUwagi->insertPlainText(QString(500, QLatin1Char('c'))); // a BLOB has no limit
        QCOMPARE(window.memUwagi->toPlainText().size(), 500);

        // The decimal filter works on an editable drop-down as well.
        auto *kwota = new QComboBox(window.Contents());
        kwota->setEditable(true);
        Binding::bind(kwota, QStringLiteral("KWOTA"));
        window.ForceSetBaseInfo();
        QTest::keyClicks(kwota, QStringLiteral("3b4,7x"));
        QCOMPARE(kwota->currentText(), QStringLiteral("34,7"));
    }

    void postalCodeCompletedOnSave()
    {
        TfrmTestEdit window(db());
        TfrmBaseWindow::AttachPostCodeCompletion(window.edSkrot);
        window.show();
        window.edNazwa->setText(QStringLiteral("n"));
        window.edSkrot->setText(QStringLiteral("12345")); // typed; Enter on OK without leaving the field
        window.btnOK->click();
        QCOMPARE(row(window.IndexID()).value("SKROT").toString(), QStringLiteral("12-345"));
    }

    void largeFormsFitTheScreen()
    {
        TfrmTestEdit window(db());
        auto *form = qobject_cast<QFormLayout *>(window.Contents()->layout());
        for (int i = 0; i < 80; ++i)
            form->addRow(QStringLiteral("Pole %1").arg(i), new QLineEdit);
        window.show();
        const QRect free = window.screen()->availableGeometry();
        QVERIFY(window.height() <= free.height());
        QVERIFY(window.width() <= free.width());
        QVERIFY(window.minimumSize() != window.maximumSize()); // it can be resized
        // The buttons stay inside the window; the form scrolls.
        const QRect ok(window.btnOK->mapTo(&window, QPoint(0, 0)), window.btnOK->size());
        QVERIFY(window.rect().contains(ok));
        // A small form starts at the size of its content, not larger.
        TfrmBaseEditWindow small(db(), 1);
        auto *one = new QFormLayout(small.Contents());
        one->addRow(QStringLiteral("Nazwa"), new QLineEdit);
        small.show();
        QVERIFY(small.height() < 200);
    }

    void loadedValuesAreNeverCut()
    {
        const int id = insertRow(QStringLiteral("NAZWA, NUMER, KWOTA, SKROT"),
                                 QStringLiteral("'n', -2147483648, 12345678.25, 'abcdefghij'"));
        TfrmTestEdit window(db());
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.edNumer->text(), QStringLiteral("-2147483648"));
        QCOMPARE(window.edKwota->text(), QStringLiteral("12345678,25"));
        QCOMPARE(window.edSkrot->text(), QStringLiteral("abcdefghij")); // longer than its design limit of 5
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QSqlQuery q = row(id);
        QCOMPARE(q.value("NUMER").toLongLong(), -2147483648LL);
        QCOMPARE(q.value("KWOTA").toDouble(), 12345678.25);
        QCOMPARE(q.value("SKROT").toString(), QStringLiteral("abcdefghij"));
    }

    void typedDates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QDate>("stored");
        QTest::newRow("eight digits") << "14051944"
                                      << "14.05.1944" << QDate(1944, 5, 14);
        QTest::newRow("short day and year") << "5.12.26"
                                            << "05.12.2026" << QDate(2026, 12, 5);
        QTest::newRow("full") << "05.03.2024"
                              << "05.03.2024" << QDate(2024, 3, 5);
        QTest::newRow("letters dropped") << "1a2.0b3.2c024"
                                         << "12.03.2024" << QDate(2024, 3, 12);
        QTest::newRow("other separators") << "7-8/2023"
                                          << "07.08.2023" << QDate(2023, 8, 7);
        QTest::newRow("nothing") << ""
                                 << "" << QDate();
    }
    void typedDates()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QDate, stored);
        TfrmTestEdit window(db());
        window.show();
        window.edNazwa->setText(QStringLiteral("n"));
        QTest::keyClicks(window.dtData, typed);
        window.dtData->normalize(); // as leaving the field does
        QCOMPARE(window.dtData->text(), shown);
        window.btnOK->click();
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QSqlQuery q = row(window.IndexID());
        QCOMPARE(q.value("DATA_BADANIA").toDate(), stored);
    }

    void aDateThatIsNoDateRefusesTheSave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("unfinished") << "12.03.202";
        QTest::newRow("no such day") << "31.02.2024";
        QTest::newRow("day only") << "12";
    }
    void aDateThatIsNoDateRefusesTheSave()
    {
        QFETCH(QString, typed);
        const int id = insertRow(QStringLiteral("NAZWA, DATA_BADANIA"), QStringLiteral("'n', DATE '2020-01-02'"));
        TfrmTestEdit window(db());
        window.SetIndexID(id);
        window.show();
        window.dtData->clear();
        QTest::keyClicks(window.dtData, typed);
        window.btnOK->click();
        QVERIFY(window.isVisible());
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY2(msgs().lastText().contains(QStringLiteral("„Data”")), qPrintable(msgs().lastText()));
        QCOMPARE(row(id).value("DATA_BADANIA").toDate(), QDate(2020, 1, 2)); // never NULL over the stored date
        window.dtData->setText(QStringLiteral("03.01.2020"));
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(row(id).value("DATA_BADANIA").toDate(), QDate(2020, 1, 3));
    }

    void failedInsertRollsBackAndDrawsAFreshKey()
    {
        TfrmTestEdit window(db());
        window.show();
        window.edNazwa->setText(QStringLiteral("ujemna"));
        window.edKwota->setText(QStringLiteral("-5")); // pasted past the filter; the CHECK refuses it
        const int before = db().nextKey(QStringLiteral("TEST_REKORD"));
        window.btnOK->click();

        QVERIFY(window.isVisible());
        QVERIFY(window.result() != QDialog::Accepted);
        QCOMPARE(window.IndexID(), 0);
        QCOMPARE(rowCount(), 0);
        QCOMPARE(msgs().shown.size(), 2);
        QVERIFY(msgs().shown[0].text.startsWith(QStringLiteral("Komunikat o błędzie: \r\n")));
        QVERIFY2(msgs().shown[0].text.contains(QStringLiteral("CK_TEST_REKORD_KWOTA")),
                 qPrintable(msgs().shown[0].text));
        QCOMPARE(msgs().shown[1].text,
                 QStringLiteral("Wystąpił wyjątek w czasie zapisywania danych\r\nNie można zapisać danych."));
        QCOMPARE(window.calls.mid(window.calls.indexOf(QStringLiteral("Accept"))),
                 (QStringList{"Accept", "SaveData", "SaveFailed"}));

        window.edKwota->setText(QStringLiteral("5"));
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.IndexID(), before + 2); // the failed INSERT's key is not reused
        QCOMPARE(rowCount(), 1);
    }

    void textThatDoesNotConvertFailsTheSave()
    {
        TfrmTestEdit window(db());
        window.show();
        window.edNazwa->setText(QStringLiteral("n"));
        window.edNumer->setText(QStringLiteral("12x"));
        window.btnOK->click();
        QCOMPARE(msgs().shown.size(), 2);
        QVERIFY2(msgs().shown[0].text.contains(QStringLiteral("12x")), qPrintable(msgs().shown[0].text));
        QCOMPARE(rowCount(), 0);
        QCOMPARE(window.IndexID(), 0);
    }

    void updateOfARowDeletedElsewhereFails()
    {
        const int id = insertRow(QStringLiteral("NAZWA"), QStringLiteral("'n'"));
        TfrmTestEdit window(db());
        window.SetIndexID(id);
        window.show();
        sql(QStringLiteral("DELETE FROM TEST_REKORD"));
        window.btnOK->click();
        QVERIFY(window.isVisible());
        QCOMPARE(msgs().shown.size(), 2);
        QVERIFY(msgs().shown[0].text.contains(QStringLiteral("nie istnieje")));
        QCOMPARE(rowCount(), 0);
    }

    void extraFieldsAndForeignKey()
    {
        TfrmTestEdit window(db());
        window.SetForeignKeyName(QStringLiteral("ID_RODZIC"));
        window.SetForeignKeyValue(77);
        window.AddExtraField(QStringLiteral("EXTRA1"));
        window.AddExtraField(QStringLiteral("EXTRA1"));
        window.AddExtraField(QStringLiteral("id_rodzic"));
        QCOMPARE(window.ExtraFields(), (QStringList{"ID_RODZIC", "EXTRA1"}));
        window.extraToSave = QStringLiteral("dodatek");
        window.show();
        window.edNazwa->setText(QStringLiteral("dziecko"));
        window.btnOK->click();
        QSqlQuery q = row(window.IndexID());
        QCOMPARE(q.value("ID_RODZIC").toInt(), 77);
        QCOMPARE(q.value("EXTRA1").toString(), QStringLiteral("dodatek"));

        TfrmTestEdit again(db());
        again.SetForeignKeyName(QStringLiteral("ID_RODZIC"));
        again.AddExtraField(QStringLiteral("EXTRA1"));
        again.SetIndexID(window.IndexID());
        again.show();
        again.ForceLoadData();
        QCOMPARE(again.loadedExtras, (QStringList{"ID_RODZIC=77", "EXTRA1=dodatek", "ID_RODZIC=77", "EXTRA1=dodatek"}));
        QCOMPARE(again.ExtraFields().size(), 2);
    }

    void closingWithoutOkAsks()
    {
        TfrmTestEdit window(db());
        window.show();
        msgs().answers = {MessageService::Answer::No, MessageService::Answer::Yes};
        window.btnCancel->click();
        QVERIFY(window.isVisible());
        QCOMPARE(msgs().shown.size(), 1);
        QCOMPARE(msgs().shown[0].caption, QStringLiteral("Rekord - edycja"));
        QVERIFY(msgs().shown[0].question);
        QCOMPARE(msgs().shown[0].text,
                 QStringLiteral("Okno zostanie zamknięte bez zapisywania danych. Czy zakończyć edycję?"));
        QVERIFY(window.calls.contains(QStringLiteral("CancelEdit")));
        window.close(); // the close box asks the same
        QCOMPARE(msgs().shown.size(), 2);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(rowCount(), 0);
    }

    void legalHelpLinks()
    {
        TfrmTestEdit without(db());
        without.show();
        QVERIFY(without.btnPomocPrawna->isHidden());

        sql(QStringLiteral("INSERT INTO HELPLINKS (CLASSNAME, NAME, CAPTION, HINT) VALUES "
                           "('TfrmTestEdit', ' KodeksPracy', 'Kodeks pracy', 'Art. 207')"));
        sql(QStringLiteral("INSERT INTO HELPLINKS (CLASSNAME, NAME, CAPTION, HINT) VALUES "
                           "('TfrmTestEdit', 'Szkolenia_BHP', 'Szkolenia', 'Rozporządzenie')"));
        sql(QStringLiteral("INSERT INTO HELPLINKS (CLASSNAME, NAME, CAPTION, HINT) VALUES "
                           "('TfrmInnyEdit', 'Inne', 'Inne', '')"));
        SettingsStore::setString(Settings::HelpSite, QStringLiteral("https://pomoc.example.pl"));
        TfrmTestEdit window(db());
        window.show();
        QVERIFY(!window.btnPomocPrawna->isHidden());
        const QList<QAction *> items = window.btnPomocPrawna->menu()->actions();
        QCOMPARE(items.size(), 2);
        QAction *kodeks = items[0]->text() == QLatin1String("Kodeks pracy") ? items[0] : items[1];
        QCOMPARE(kodeks->toolTip(), QStringLiteral("Art. 207"));
        QCOMPARE(kodeks->data().toUrl(),
                 QUrl(QStringLiteral("https://pomoc.example.pl/ochronix/help/KodeksPracy.html")));
        QCOMPARE(TfrmBaseEditWindow::HelpPageUrl(QStringLiteral("Zażółć")).toString(QUrl::FullyEncoded),
                 QStringLiteral("https://pomoc.example.pl/ochronix/help/Za%C5%BC%C3%B3%C5%82%C4%87.html"));
    }

    void unknownColumnIsShownAndTheWindowStays()
    {
        TfrmTestEdit window(db());
        auto *bad = new QLineEdit(window.Contents());
        Binding::bind(bad, QStringLiteral("NIE_MA"));
        window.show();
        QVERIFY(window.isVisible());
        QCOMPARE(msgs().shown.size(), 1);
        QVERIFY(msgs().lastText().contains(QStringLiteral("NIE_MA")));
        QVERIFY(!window.calls.contains(QStringLiteral("NewRecord")));
    }
};

QTEST_MAIN(TestEditWindow)
#include "tst_editwindow.moc"
