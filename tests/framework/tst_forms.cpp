// The declarative edit forms: the builder, coded choices and the one picker shape.

#include "framework/choosers.h"
#include "framework/codedchoice.h"
#include "framework/columnbinding.h"
#include "framework/fields.h"
#include "framework/formbuilder.h"
#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"
#include "framework/frmdefaultdictionary.h"
#include "framework/picker.h"
#include "tests/support/modalguard.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace Ochronix {

const CodedChoice plec{{{QStringLiteral("-"), {}}, {QStringLiteral("mężczyzna"), 0}, {QStringLiteral("kobieta"), 1}}};
// No default: a new row checks none, and so does a stored value no button has.
const CodedChoice rodzajBadan{.items = {{QStringLiteral("Wstępne"), 1},
                                        {QStringLiteral("Okresowe"), 2},
                                        {QStringLiteral("Kontrolne"), 3},
                                        {QStringLiteral("Inne "), 4}},
                              .defaultItem = CodedChoice::OtherNone};
const CodedChoice odpowiedz = CodedChoice::ThreeWay();

class TfrmTestZawod : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmTestZawod(Connection &db, int userID, TModeType mode, QWidget *parent)
        : TfrmBaseGridWindow(db, userID, mode, parent)
    {
        setObjectName(QStringLiteral("frmTestZawod"));
        SetListQuery(QStringLiteral("select ID_TEST_ZAWOD, KOD, NAZWA from TEST_ZAWOD"));
        AddColumn(QStringLiteral("KOD"), QStringLiteral("Kod"));
        AddColumn(QStringLiteral("NAZWA"), QStringLiteral("Nazwa"));
    }

    static PickerSpec Picker()
    {
        return {.lookup = QStringLiteral("SELECT KOD, NAZWA FROM TEST_ZAWOD WHERE ID_TEST_ZAWOD = :ID_TEST_ZAWOD"),
                .chooser = PickerSpec::ListOf<TfrmTestZawod>(),
                .shown = {{QStringLiteral("Kod:")}, {QStringLiteral("Zawód:")}}};
    }
    /// Copies the name, not the key.
    static PickerSpec NamePicker()
    {
        return {.lookup = {},
                .chooser = PickerSpec::ListOf<TfrmTestZawod>(),
                .valueColumn = QStringLiteral("NAZWA"),
                .valueIsText = true};
    }
};

// A form of every kind of row, on two pages.
class TfrmTestOsobaEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    explicit TfrmTestOsobaEdit(Connection &db)
        : TfrmBaseEditWindow(db, 1)
    {
        setObjectName(QStringLiteral("frmTestOsobaEdit"));
        setWindowTitle(QStringLiteral("Osoba - edycja"));
        SetTableName(QStringLiteral("TEST_OSOBA"));
        static const PickerSpec zawod = TfrmTestZawod::Picker();
        static const PickerSpec nazwa = TfrmTestZawod::NamePicker();
        builder = new FormBuilder(this);
        FormBuilder &form = *builder;
        form.Page("tsOgolne", QStringLiteral("Ogólne"));
        form.Group("gbOsoba", QStringLiteral("Osoba"), 2);
        edNazwisko = form.Add<QLineEdit>({.name = "edNazwisko",
                                          .column = "NAZWISKO",
                                          .caption = QStringLiteral("Nazwisko:"),
                                          .filter = KeyFilter::CharsOnly,
                                          .width = 30});
        edImie = form.Add<QLineEdit>(
            {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię:"), .required = true});
        cbPlec = form.Add<QComboBox>({.name = "cbPlec",
                                      .column = "PLEC",
                                      .caption = QStringLiteral("Płeć:"),
                                      .kind = FieldKind::Choice,
                                      .choice = &plec});
        dtDataUr = form.Add<DateEdit>({.name = "dtDataUr",
                                       .column = "DATA_UR",
                                       .caption = QStringLiteral("Data urodzenia:"),
                                       .kind = FieldKind::Date});
        edUkryte = form.Add<QLineEdit>(
            {.name = "edUkryte", .column = "UKRYTE", .caption = QStringLiteral("Ukryte:"), .hidden = true});
        form.Group("gbBadanie", QStringLiteral("Badanie"));
        rgRodzaj = form.Add<CodedRadioGroup>({.name = "rgRodzaj",
                                              .column = "RODZAJ",
                                              .caption = QStringLiteral("Rodzaj badań"),
                                              .kind = FieldKind::Radio,
                                              .choice = &rodzajBadan,
                                              .buttonColumns = 2});
        cbPalacy = form.Add<QComboBox>({.name = "cbPalacy",
                                        .column = "PALACY",
                                        .caption = QStringLiteral("Palący:"),
                                        .kind = FieldKind::Choice,
                                        .choice = &odpowiedz});
        form.Page("tsInne", QStringLiteral("Inne"));
        pkZawod = form.Add<TPicker>({.name = "Zawod",
                                     .column = "ID_TEST_ZAWOD",
                                     .caption = QStringLiteral("Zawód:"),
                                     .kind = FieldKind::Picker,
                                     .picker = &zawod});
        pkNazwaZawodu = form.Add<TPicker>({.name = "edNazwaZawodu",
                                           .column = "NAZWA_ZAWODU",
                                           .caption = QStringLiteral("Nazwa zawodu:"),
                                           .kind = FieldKind::Picker,
                                           .picker = &nazwa});
        edKod = form.Add<QLineEdit>({.name = "edKod",
                                     .column = "KOD_POCZTOWY",
                                     .caption = QStringLiteral("Kod pocztowy:"),
                                     .kind = FieldKind::PostCode});
        cbAktywny = form.Add<QCheckBox>(
            {.name = "cbAktywny", .column = "AKTYWNY", .caption = QStringLiteral("Aktywny"), .kind = FieldKind::Check});
        memUwagi = form.Add<QPlainTextEdit>({.name = "memUwagi",
                                             .column = "UWAGI",
                                             .caption = QStringLiteral("Uwagi:"),
                                             .kind = FieldKind::Memo,
                                             .captionAbove = true});
    }
    ~TfrmTestOsobaEdit() override { delete builder; }

    QLineEdit *edNazwisko, *edImie, *edUkryte, *edKod;
    QComboBox *cbPlec, *cbPalacy;
    DateEdit *dtDataUr;
    CodedRadioGroup *rgRodzaj;
    TPicker *pkZawod, *pkNazwaZawodu;
    QCheckBox *cbAktywny;
    QPlainTextEdit *memUwagi;
    FormBuilder *builder;
};

} // namespace Ochronix

class TestForms : public DatabaseTestCase
{
    Q_OBJECT

    int insertOsoba(const QString &columns = {}, const QString &values = {})
    {
        const int id = db().nextKey(QStringLiteral("TEST_OSOBA"));
        sql(QStringLiteral("INSERT INTO TEST_OSOBA (ID_TEST_OSOBA, NAZWISKO%1) VALUES (%2, 'Nowak'%3)")
                .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns)
                .arg(id)
                .arg(values.isEmpty() ? QString() : QStringLiteral(", ") + values));
        return id;
    }

    QSqlQuery row(int id)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT * FROM TEST_OSOBA WHERE ID_TEST_OSOBA = :ID"), {{"ID", id}});
        q.next();
        return q;
    }

    static QVariant nullable(const QSqlQuery &q, const char *column)
    {
        return q.isNull(column) ? QVariant() : QVariant(q.value(column).toInt());
    }

private Q_SLOTS:
    void init()
    {
        DatabaseTestCase::init();
        sql(QStringLiteral("CREATE TABLE TEST_ZAWOD (ID_TEST_ZAWOD INTEGER NOT NULL PRIMARY KEY, KOD VARCHAR(10), "
                           "NAZWA VARCHAR(60))"));
        sql(QStringLiteral("CREATE TABLE TEST_OSOBA (ID_TEST_OSOBA INTEGER NOT NULL PRIMARY KEY, "
                           "NAZWISKO VARCHAR(40) NOT NULL, IMIE VARCHAR(30), PLEC SMALLINT, DATA_UR DATE, UKRYTE "
                           "VARCHAR(10), RODZAJ INTEGER, PALACY INTEGER, ID_TEST_ZAWOD INTEGER, NAZWA_ZAWODU "
                           "VARCHAR(60), KOD_POCZTOWY VARCHAR(6), AKTYWNY INTEGER, UWAGI BLOB SUB_TYPE TEXT)"));
        sql(QStringLiteral("CREATE SEQUENCE GEN_ID_TEST_OSOBA"));
        sql(QStringLiteral("INSERT INTO TEST_ZAWOD VALUES (1, '111', 'Ślusarz')"));
        sql(QStringLiteral("INSERT INTO TEST_ZAWOD VALUES (2, '222', 'Tokarz')"));
    }

    void builderLaysOutPagesGroupsAndRows()
    {
        TfrmTestOsobaEdit window(db());
        window.show();
        QTabWidget *pages = window.PageControl();
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(0), QStringLiteral("Ogólne"));
        QCOMPARE(pages->widget(1)->objectName(), QStringLiteral("tsInne"));
        // Rows are bound to their columns and captioned; required captions are bold.
        QCOMPARE(Binding::columnOf(window.edNazwisko), QStringLiteral("NAZWISKO"));
        QCOMPARE(Binding::labelFor(window.edImie)->text(), QStringLiteral("Imię:"));
        QVERIFY(Binding::labelFor(window.edNazwisko)->font().bold()); // NOT NULL
        QVERIFY(Binding::labelFor(window.edImie)->font().bold()); // required by the row
        QVERIFY(!Binding::labelFor(window.dtDataUr)->font().bold());
        QCOMPARE(attachedKeyFilter(window.edNazwisko), KeyFilter::CharsOnly);
        QVERIFY(window.edNazwisko->minimumWidth() >= window.edNazwisko->fontMetrics().averageCharWidth() * 30);
        QCOMPARE(window.edNazwisko->maxLength(), 40);
        // Two (caption, field) pairs to a line: "Nazwisko:" and "Imię:" side by side.
        QCOMPARE(window.edNazwisko->parentWidget()->objectName(), QStringLiteral("gbOsoba"));
        QCOMPARE(window.edNazwisko->geometry().top(), window.edImie->geometry().top());
        QVERIFY(window.edImie->geometry().left() > window.edNazwisko->geometry().right());
        QVERIFY(window.dtDataUr->geometry().top() > window.edNazwisko->geometry().top());
        // A hidden row is loaded and saved, not shown.
        QVERIFY(window.edUkryte->isHidden());
        QVERIFY(window.builder->Caption(window.edUkryte)->isHidden());
        QCOMPARE(window.builder->Field("cbPlec"), window.cbPlec);
        QCOMPARE(window.cbAktywny->text(), QStringLiteral("Aktywny"));
        QCOMPARE(window.rgRodzaj->title(), QStringLiteral("Rodzaj badań"));

        // OK waits for the required rows.
        QVERIFY(!window.btnOK->isEnabled());
        window.edNazwisko->setText(QStringLiteral("Kowalska"));
        QVERIFY(!window.btnOK->isEnabled());
        window.edImie->setText(QStringLiteral("Anna"));
        QVERIFY(window.btnOK->isEnabled());
        QTest::keyClicks(window.edKod, QStringLiteral("90001"));
        window.memUwagi->setPlainText(QStringLiteral("uwagi"));
        window.cbAktywny->setChecked(true);
        window.edUkryte->setText(QStringLiteral("ukryte"));
        window.btnOK->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QSqlQuery q = row(window.IndexID());
        QCOMPARE(q.value("IMIE").toString(), QStringLiteral("Anna"));
        QCOMPARE(q.value("KOD_POCZTOWY").toString(), QStringLiteral("90-001"));
        QCOMPARE(q.value("AKTYWNY").toInt(), -1);
        QCOMPARE(q.value("UKRYTE").toString(), QStringLiteral("ukryte"));
        QCOMPARE(blobText(q.value("UWAGI")), QStringLiteral("uwagi"));
    }

    void codedChoices_data()
    {
        QTest::addColumn<QString>("stored"); // SQL literal
        QTest::addColumn<QString>("plecShown");
        QTest::addColumn<QVariant>("plecSaved");
        QTest::addColumn<int>("rodzajShown"); // -1: none checked
        QTest::addColumn<QVariant>("rodzajSaved");
        QTest::addColumn<QString>("palacyShown");
        QTest::addColumn<QVariant>("palacySaved");
        QTest::newRow("NULL") << "NULL"
                              << "-" << QVariant() << -1 << QVariant() << "Brak danych" << QVariant();
        QTest::newRow("0") << "0"
                           << "mężczyzna" << QVariant(0) << -1 << QVariant() << "Nie" << QVariant(0);
        QTest::newRow("1") << "1"
                           << "kobieta" << QVariant(1) << 0 << QVariant(1) << "Tak" << QVariant(1);
        QTest::newRow("unknown") << "7"
                                 << "-" << QVariant() << -1 << QVariant() << "Brak danych" << QVariant();
        QTest::newRow("4") << "4"
                           << "-" << QVariant() << 3 << QVariant(4) << "Brak danych" << QVariant();
    }
    void codedChoices()
    {
        QFETCH(QString, stored);
        QFETCH(QString, plecShown);
        QFETCH(QVariant, plecSaved);
        QFETCH(int, rodzajShown);
        QFETCH(QVariant, rodzajSaved);
        QFETCH(QString, palacyShown);
        QFETCH(QVariant, palacySaved);
        const int id = insertOsoba(QStringLiteral("PLEC, RODZAJ, PALACY"), QStringLiteral("%1, %1, %1").arg(stored));
        TfrmTestOsobaEdit window(db());
        window.SetIndexID(id);
        window.show();
        QCOMPARE(window.cbPlec->currentText(), plecShown);
        QCOMPARE(window.rgRodzaj->CurrentIndex(), rodzajShown);
        QCOMPARE(window.cbPalacy->currentText(), palacyShown);
        window.btnOK->click(); // saved untouched: what is shown
        QVERIFY2(msgs().shown.isEmpty(), qPrintable(msgs().texts().join(QLatin1Char('|'))));
        QSqlQuery q = row(id);
        QCOMPARE(nullable(q, "PLEC"), plecSaved);
        QCOMPARE(nullable(q, "RODZAJ"), rodzajSaved);
        QCOMPARE(nullable(q, "PALACY"), palacySaved);
    }

    void codedChoicesOfANewRowAndTheUsersChoice()
    {
        TfrmTestOsobaEdit window(db());
        window.show();
        QCOMPARE(window.cbPlec->currentIndex(), 0); // the default items
        QCOMPARE(window.rgRodzaj->CurrentIndex(), -1);
        QCOMPARE(window.cbPalacy->currentText(), QStringLiteral("Brak danych"));
        window.edNazwisko->setText(QStringLiteral("Nowak"));
        window.edImie->setText(QStringLiteral("Jan"));
        window.cbPlec->setCurrentIndex(2);
        window.rgRodzaj->Button(2)->click();
        window.cbPalacy->setCurrentIndex(2);
        window.btnOK->click();
        QSqlQuery q = row(window.IndexID());
        QCOMPARE(nullable(q, "PLEC"), QVariant(1));
        QCOMPARE(nullable(q, "RODZAJ"), QVariant(3));
        QCOMPARE(nullable(q, "PALACY"), QVariant(0));
    }

    void pickerChoosesShowsAndClears()
    {
        const int id = insertOsoba(QStringLiteral("ID_TEST_ZAWOD, IMIE"), QStringLiteral("2, 'Jan'"));
        TfrmTestOsobaEdit window(db());
        window.SetIndexID(id);
        window.show();
        // Refreshed after the load.
        QCOMPARE(window.pkZawod->Value(), QVariant(2));
        QCOMPARE(window.pkZawod->Shown(0)->text(), QStringLiteral("222"));
        QCOMPARE(window.pkZawod->Shown(1)->text(), QStringLiteral("Tokarz"));
        QVERIFY(window.pkZawod->ValueField()->isHidden());
        QCOMPARE(window.pkZawod->ChooseButton()->objectName(), QStringLiteral("btnWybierzZawod"));

        // The chooser opens on the current key; closing it without choosing changes nothing.
        int openedOn = 0;
        whenModal<TfrmTestZawod>([&](TfrmTestZawod *list) {
            openedOn = list->CurrentKey();
            list->reject();
        });
        QVERIFY(!window.pkZawod->Choose());
        QCOMPARE(openedOn, 2);
        QCOMPARE(window.pkZawod->Value(), QVariant(2));

        whenModal<TfrmTestZawod>([](TfrmTestZawod *list) {
            list->Locate(QStringLiteral("ID_TEST_ZAWOD"), 1);
            list->actSelect->trigger();
        });
        window.pkZawod->ChooseButton()->click();
        QCOMPARE(window.pkZawod->Shown(1)->text(), QStringLiteral("Ślusarz"));

        // A picker of a text takes the chosen row's name into its visible field.
        whenModal<TfrmTestZawod>([](TfrmTestZawod *list) {
            list->Locate(QStringLiteral("ID_TEST_ZAWOD"), 2);
            list->actSelect->trigger();
        });
        window.pkNazwaZawodu->Choose();
        QCOMPARE(window.pkNazwaZawodu->ValueField()->text(), QStringLiteral("Tokarz"));
        QVERIFY(!window.pkNazwaZawodu->ValueField()->isHidden());
        window.btnOK->click();
        QSqlQuery q = row(id);
        QCOMPARE(q.value("ID_TEST_ZAWOD").toInt(), 1);
        QCOMPARE(q.value("NAZWA_ZAWODU").toString(), QStringLiteral("Tokarz"));

        // "Wyczyść" empties key and display: saved as NULL.
        TfrmTestOsobaEdit again(db());
        again.SetIndexID(id);
        again.show();
        QCOMPARE(again.pkZawod->Shown(1)->text(), QStringLiteral("Ślusarz"));
        again.pkZawod->ClearButton()->click();
        QCOMPARE(again.pkZawod->Shown(0)->text(), QString());
        again.btnOK->click();
        QVERIFY(row(id).isNull("ID_TEST_ZAWOD"));
    }

    void pickerOfACodeTree()
    {
        PickerSpec spec{
            .lookup = {}, .chooser = {}, .shown = {{QStringLiteral("Opis:")}}, .dictionary = [](TfrmBaseWindow &owner) {
                auto *d = new TfrmDefaultDictionary(owner.Database(), owner.UserID(), &owner);
                d->SetDictionary(QStringLiteral("frmSlownikTest"), QStringLiteral("Słownik"), 1, 3,
                                 TfrmDefaultDictionary::LinesFromText(
                                     {QStringLiteral("1 osoba prawna"), QStringLiteral("9 osoba fizyczna")}));
                return d;
            }};
        TfrmBaseEditWindow window(db(), 1);
        FormBuilder form(&window);
        auto *picker = form.Add<TPicker>({.name = "edForma",
                                          .column = "",
                                          .caption = QStringLiteral("Forma:"),
                                          .kind = FieldKind::Picker,
                                          .picker = &spec});
        window.show();
        picker->ValueField()->setText(QStringLiteral("9"));
        QString startedWith;
        whenModal<TfrmDefaultDictionary>([&](TfrmDefaultDictionary *d) {
            startedWith = d->Code();
            d->SetCode(QStringLiteral("1"));
            d->btnOK->click();
        });
        QVERIFY(picker->Choose());
        QCOMPARE(startedWith, QStringLiteral("9"));
        QCOMPARE(picker->Value(), QVariant(QStringLiteral("1")));
        QCOMPARE(picker->Shown(0)->text(), QStringLiteral("osoba prawna"));
    }

    // A code and its text stored side by side: both typeable, both bound, the text never
    // refilled by a load; a dictionary registered by name; unconfirmed lines carry their note.
    void pickerStoringCodeAndText()
    {
        sql(QStringLiteral("CREATE TABLE TEST_KARTA (ID_TEST_KARTA INTEGER NOT NULL PRIMARY KEY, KOD VARCHAR(2), "
                           "OPIS VARCHAR(60))"));
        sql(QStringLiteral("CREATE SEQUENCE GEN_ID_TEST_KARTA"));
        Choosers::addDictionary(
            QStringLiteral("frmSlownikTestowy"), [](Connection &database, int userID, QWidget *parent) {
                auto *d = new TfrmDefaultDictionary(database, userID, parent);
                d->SetDictionary(QStringLiteral("frmSlownikTestowy"), QStringLiteral("Słownik"), 2, 6,
                                 {{QStringLiteral("Grupa"),
                                   {{QStringLiteral("11 - pierwszy"), {}},
                                    {QStringLiteral("12 - drugi"), {}, QStringLiteral("niepotwierdzony")}}}});
                return d;
            });
        const PickerSpec spec{.lookup = {},
                              .chooser = {},
                              .shown = {{QStringLiteral("Opis:")}},
                              .dictionary = PickerSpec::RegisteredDictionary(QStringLiteral("frmSlownikTestowy")),
                              .shownColumns = {QStringLiteral("OPIS")},
                              .typed = true};
        const PickerSpec missing{
            .lookup = {}, .chooser = {}, .dictionary = PickerSpec::RegisteredDictionary(QStringLiteral("frmNieMa"))};
        TfrmBaseEditWindow window(db(), 1);
        window.SetTableName(QStringLiteral("TEST_KARTA"));
        FormBuilder form(&window);
        auto *picker = form.Add<TPicker>({.name = "edKod",
                                          .column = "KOD",
                                          .caption = QStringLiteral("Kod:"),
                                          .kind = FieldKind::Picker,
                                          .picker = &spec});
        auto *other = form.Add<TPicker>(
            {.name = "edInny", .caption = QStringLiteral("Inny:"), .kind = FieldKind::Picker, .picker = &missing});
        window.show();
        QVERIFY(!picker->ValueField()->isReadOnly());
        QVERIFY(!picker->Shown(0)->isReadOnly());
        QCOMPARE(picker->ValueField()->maxLength(), 2);

        bool marked = false;
        whenModal<TfrmDefaultDictionary>([&](TfrmDefaultDictionary *d) {
            marked = d->tvLines->columnCount() == 2
                && d->tvLines->topLevelItem(0)->child(1)->text(1) == QLatin1String("niepotwierdzony");
            d->tvLines->setCurrentItem(d->tvLines->topLevelItem(0)); // a heading: nothing changes
            d->SetCode(QStringLiteral("12"));
            d->btnOK->click();
        });
        QVERIFY(picker->Choose());
        QVERIFY(marked);
        QCOMPARE(picker->Shown(0)->text(), QStringLiteral("drugi"));
        picker->Shown(0)->setText(QStringLiteral("drugi, poprawiony"));
        window.btnOK->click();
        const int key = window.IndexID();
        QCOMPARE(
            scalar(QStringLiteral("SELECT OPIS FROM TEST_KARTA WHERE ID_TEST_KARTA = :K"), {{"K", key}}).toString(),
            QStringLiteral("drugi, poprawiony"));

        TfrmBaseEditWindow again(db(), 1);
        again.SetTableName(QStringLiteral("TEST_KARTA"));
        FormBuilder againForm(&again);
        auto *loaded = againForm.Add<TPicker>({.name = "edKod",
                                               .column = "KOD",
                                               .caption = QStringLiteral("Kod:"),
                                               .kind = FieldKind::Picker,
                                               .picker = &spec});
        again.SetIndexID(key);
        again.show();
        QCOMPARE(loaded->ValueField()->text(), QStringLiteral("12"));
        QCOMPARE(loaded->Shown(0)->text(), QStringLiteral("drugi, poprawiony"));

        // A dictionary nobody registered: a message, nothing chosen.
        QVERIFY(!other->Choose());
        QCOMPARE(msgs().lastText(), QStringLiteral("Ten słownik nie jest dostępny."));
        Choosers::clear();
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
