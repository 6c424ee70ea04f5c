#include "core/settingsstore.h"
#include "framework/fields.h"
#include "framework/formats.h"
#include "framework/frmbasewindow.h"
#include "framework/look.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QDateEdit>
#include <QSpinBox>
#include <QWheelEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using namespace Ochronix;
using namespace Ochronix::Test;

namespace {

// A window with a few fields, as a module window would have them.
class TfrmProbe : public TfrmBaseWindow
{
public:
    TfrmProbe(Connection &db, const char *name = "frmProbe")
        : TfrmBaseWindow(db, 1)
    {
        setObjectName(QLatin1String(name));
        setWindowTitle(QStringLiteral("Próba"));
        edA = field("edA");
        edB = field("edB");
        edReadOnly = field("edReadOnly");
        edReadOnly->setReadOnly(true);
        memo = new QPlainTextEdit(this);
        memo->setObjectName(QStringLiteral("memo"));
        layout()->addWidget(memo);
        resize(400, 300);
    }
    QLineEdit *field(const char *name)
    {
        if (!layout())
            new QVBoxLayout(this);
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        layout()->addWidget(e);
        return e;
    }
    QLineEdit *edA, *edB, *edReadOnly;
    QPlainTextEdit *memo;
};

// Types characters one by one as real key presses (letters outside ASCII included).
void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }
}

} // namespace

class TestBaseWindow : public DatabaseTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void typingFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("numeric only") << "EditKeyPressNumericOnly"
                                      << "tel: +48 (22) 123-45,6x"
                                      << " +48 (22) 123-45,6";
        QTest::newRow("integer") << "EditKeyPressNumericInteger"
                                 << "12a3 4-5"
                                 << "12345";
        QTest::newRow("NIP") << "EditKeyPressNumericNIP"
                             << "123-456-78-90"
                             << "1234567890";
        QTest::newRow("REGON/PESEL") << "EditKeyPressNumericREGONPESEL"
                                     << "80010112345x"
                                     << "80010112345";
        QTest::newRow("float") << "EditKeyPressNumericFloat"
                               << "12,5.3 a"
                               << "12,53 ";
        QTest::newRow("time") << "EditKeyPressNumericTime"
                              << "12:30.5 a-"
                              << "12:30.5 ";
        QTest::newRow("chars only") << "EditKeyPressCharsOnly"
                                    << "Anna-Maria Łęcka 2."
                                    << "Anna-Maria Łęcka .";
        QTest::newRow("Polish capitals") << "EditKeyPressCharsOnly"
                                         << "ÓĄĆĘŁŃŚŹŻ óąćęłńśźż"
                                         << "ÓĄĆĘŁŃŚŹŻ óąćęłńśźż";
        QTest::newRow("other letters") << "EditKeyPressCharsOnly"
                                       << "Müller"
                                       << "Mller";
        QTest::newRow("street") << "EditKeyPressNameStreetChars"
                                << "ul. Żółkiewskiego 12/3"
                                << "ul. Żółkiewskiego 123";
        QTest::newRow("all") << "EditKeyPressCharsAll"
                             << "Ala ma 2 koty!"
                             << "Ala ma 2 koty!";
        QTest::newRow("post code, five digits") << "EditKeyPressPostCode"
                                                << "123456"
                                                << "12345";
        QTest::newRow("post code, own dash stops at 5") << "EditKeyPressPostCode"
                                                        << "12-345"
                                                        << "12-34";
        QTest::newRow("post code, letters") << "EditKeyPressPostCode"
                                            << "a1b2"
                                            << "12";
        QTest::newRow("auto dash, 1 2 3") << "EditKeyPressNumericOnlyPostCode"
                                          << "123"
                                          << "12-3";
        QTest::newRow("auto dash, full") << "EditKeyPressNumericOnlyPostCode"
                                         << "1234567"
                                         << "12-345";
        QTest::newRow("auto dash, leading dash") << "EditKeyPressNumericOnlyPostCode"
                                                 << "-12"
                                                 << "12";
        QTest::newRow("auto dash, typed dash") << "EditKeyPressNumericOnlyPostCode"
                                               << "12-34"
                                               << "12-34";
        QTest::newRow("auto dash, early dash") << "EditKeyPressNumericOnlyPostCode"
                                               << "1-2"
                                               << "12";
        QTest::newRow("auto dash, second dash") << "EditKeyPressNumericOnlyPostCode"
                                                << "123-4"
                                                << "12-34";
        QTest::newRow("decimal column") << "DecimalColumn"
                                        << "1a2,5.x"
                                        << "12,5.";
    }
    void typingFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TfrmProbe window(db());
        QVERIFY(TfrmBaseWindow::AttachFilter(window.edA, filter));
        typeText(window.edA, typed);
        QCOMPARE(window.edA->text(), expected);
    }

    void backspaceAndEditingKeysPass()
    {
        TfrmProbe window(db());
        TfrmBaseWindow::AttachFilter(window.edA, KeyFilter::NumericNIP);
        typeText(window.edA, QStringLiteral("1234"));
        QTest::keyClick(window.edA, Qt::Key_Backspace);
        QTest::keyClick(window.edA, Qt::Key_Home);
        QTest::keyClick(window.edA, Qt::Key_Delete);
        QCOMPARE(window.edA->text(), QStringLiteral("23"));

        // A full postal code still takes backspace.
        TfrmBaseWindow::AttachFilter(window.edB, KeyFilter::PostCode);
        typeText(window.edB, QStringLiteral("12345"));
        QTest::keyClick(window.edB, Qt::Key_Backspace);
        QCOMPARE(window.edB->text(), QStringLiteral("1234"));
    }

    void controlCharactersAreSwallowed()
    {
        TfrmProbe window(db());
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        TfrmBaseWindow::AttachFilter(window.edA, KeyFilter::NumericNIP);
        QTest::keyClick(window.edA, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window.edA->text(), QString());
        // Without a filter, and with "everything", the paste works.
        QTest::keyClick(window.edB, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window.edB->text(), QStringLiteral("abc"));
        // Pasting through the context menu is not filtered.
        window.edA->paste();
        QCOMPARE(window.edA->text(), QStringLiteral("abc"));
    }

    void filtersFromPropertiesAndReplacement()
    {
        TfrmProbe window(db());
        window.edA->setProperty("keyFilter", QStringLiteral("EditKeyPressNumericInteger"));
        window.show();
        QCOMPARE(attachedKeyFilter(window.edA), KeyFilter::NumericInteger);
        typeText(window.edA, QStringLiteral("1x2"));
        QCOMPARE(window.edA->text(), QStringLiteral("12"));
        TfrmBaseWindow::AttachFilter(window.edA, KeyFilter::CharsOnly); // replaces, does not add
        typeText(window.edA, QStringLiteral("a3"));
        QCOMPARE(window.edA->text(), QStringLiteral("12a"));
        QVERIFY(!TfrmBaseWindow::AttachFilter(window.edA, QStringLiteral("EditKeyPressNieMa")));
        QCOMPARE(attachedKeyFilter(window.edA), KeyFilter::CharsOnly);
    }

    void postCodeCompletion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("five digits") << "12345"
                                     << "12-345";
        QTest::newRow("with blanks") << "1 2 3 4 5"
                                     << "12-345";
        QTest::newRow("complete") << "12-345"
                                  << "12-345";
        QTest::newRow("too short") << "12"
                                   << "12";
        QTest::newRow("three digits") << "123"
                                      << "12-3";
        QTest::newRow("empty") << ""
                               << "";
    }
    void postCodeCompletion()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(completePostCode(text), expected);

        // On a real field, when the focus leaves it.
        TfrmProbe window(db());
        TfrmBaseWindow::AttachPostCodeCompletion(window.edA);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.edA->setFocus();
        window.edA->setText(text);
        QTest::keyClick(window.edA, Qt::Key_Tab);
        QVERIFY(!window.edA->hasFocus());
        QCOMPARE(window.edA->text(), expected);
        QCOMPARE(window.edA->palette().color(QPalette::Base), window.ColorEditBeforEnter());
    }

    void postCodeField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("five digits") << "90001"
                                     << "90-001";
        QTest::newRow("with the dash") << "90-001"
                                       << "90-001";
        QTest::newRow("dash in the wrong place") << "9-0001"
                                                 << "90-001";
        QTest::newRow("sixth digit refused") << "900012"
                                             << "90-001";
        QTest::newRow("letters refused") << "a9b0c"
                                         << "90";
        QTest::newRow("two digits and the dash") << "12-"
                                                 << "12-";
        QTest::newRow("blanks dropped") << "1 2 3"
                                        << "12-3";
    }
    void postCodeField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TfrmProbe window(db());
        TfrmBaseWindow::AttachPostCodeField(window.edA);
        typeText(window.edA, typed);
        QCOMPARE(window.edA->text(), expected);
        // Pasted, the same.
        window.edB->clear();
        TfrmBaseWindow::AttachPostCodeField(window.edB);
        QApplication::clipboard()->setText(typed);
        window.edB->paste();
        if (!typed.contains(QLatin1Char('a')) && typed != QLatin1String("900012"))
            QCOMPARE(window.edB->text(), expected);
    }

    void typingOverASelectedPartOfAPostalCode()
    {
        TfrmProbe window(db());
        TfrmBaseWindow::AttachPostCodeField(window.edA);
        typeText(window.edA, QStringLiteral("12345"));
        window.edA->setSelection(3, 3); // "345"
        typeText(window.edA, QStringLiteral("999"));
        QCOMPARE(window.edA->text(), QStringLiteral("12-999"));
        window.edA->selectAll();
        typeText(window.edA, QStringLiteral("54321"));
        QCOMPARE(window.edA->text(), QStringLiteral("54-321"));
        // The five-digit typing filter lets a selection be typed over as well.
        TfrmBaseWindow::AttachFilter(window.edB, KeyFilter::PostCode);
        typeText(window.edB, QStringLiteral("12345"));
        window.edB->setSelection(2, 3);
        typeText(window.edB, QStringLiteral("999"));
        QCOMPARE(window.edB->text(), QStringLiteral("12999"));
    }

    void numbersWithoutExponent_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("small") << 0.0001 << "0,0001";
        QTest::newRow("tiny") << 0.000000125 << "0,000000125";
        QTest::newRow("sum with a binary rest") << 0.1 + 0.2 << "0,3";
        QTest::newRow("large") << 12345678901234.5 << "12345678901234,5";
        QTest::newRow("whole") << 1e15 << "1000000000000000";
        QTest::newRow("negative") << -2.5 << "-2,5";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0,333333333333333";
    }
    void numbersWithoutExponent()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Format::numberText(value), text);
    }

    void twoDigitYears()
    {
        const QDate today(2025, 6, 1);
        QCOMPARE(Format::parseDate(QStringLiteral("5.12.26"), today), QDate(2026, 12, 5));
        QCOMPARE(Format::parseDate(QStringLiteral("14.05.44"), today), QDate(2044, 5, 14));
        QCOMPARE(Format::parseDate(QStringLiteral("14.05.45"), today), QDate(1945, 5, 14));
        QCOMPARE(Format::parseDate(QStringLiteral("14051944"), today), QDate(1944, 5, 14));
        QCOMPARE(Format::parseDate(QStringLiteral("31.02.2024"), today), QDate());
    }

    void wheelChangesOnlyFocusedFields()
    {
        // A tall form in a scroll area, with a drop-down list and a spin box on the way.
        TfrmBaseWindow window(db(), 1);
        window.setObjectName(QStringLiteral("frmWheel"));
        auto *scroll = new QScrollArea(&window);
        auto *form = new QWidget;
        auto *column = new QVBoxLayout(form);
        auto *combo = new QComboBox(form);
        combo->addItems({QStringLiteral("na czas nieokreślony"), QStringLiteral("na czas określony"),
                         QStringLiteral("na okres próbny")});
        auto *spin = new QSpinBox(form);
        auto *date = new QDateEdit(form);
        column->addWidget(combo);
        column->addWidget(spin);
        column->addWidget(date);
        column->addSpacing(2000);
        scroll->setWidget(form);
        (new QVBoxLayout(&window))->addWidget(scroll);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setFocus();
        // Returns whether the field kept the wheel (an event it ignores goes on to the form).
        auto wheel = [](QWidget *target) {
            const QPointF at(target->width() / 2.0, target->height() / 2.0);
            QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
            return event.isAccepted();
        };
        for (QWidget *field : QList<QWidget *>{combo, spin, date})
            QCOMPARE(field->focusPolicy(), Qt::StrongFocus);
        const QDate before = date->date();
        QVERIFY(!wheel(combo)); // left to the scroll area
        QVERIFY(!wheel(spin));
        QVERIFY(!wheel(date));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(spin->value(), 0);
        QCOMPARE(date->date(), before);
        combo->setFocus();
        QVERIFY(wheel(combo));
        QCOMPARE(combo->currentIndex(), 1); // with the focus it takes the wheel
    }

    void typedFiveDigitsCompleteOnLeaving()
    {
        TfrmProbe window(db());
        TfrmBaseWindow::AttachFilter(window.edA, KeyFilter::PostCode);
        TfrmBaseWindow::AttachPostCodeCompletion(window.edA);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.edA->setFocus();
        typeText(window.edA, QStringLiteral("00950"));
        QTest::keyClick(window.edA, Qt::Key_Tab);
        QCOMPARE(window.edA->text(), QStringLiteral("00-950"));
    }

    void entryHighlight()
    {
        TfrmProbe window(db());
        const QColor before = window.edA->palette().color(QPalette::Base);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.edA->setFocus();
        QCOMPARE(window.edA->palette().color(QPalette::Base), Look::entryHighlightColor());
        QCOMPARE(Look::entryHighlightColor(), QColor(255, 244, 154));
        QTest::keyClick(window.edA, Qt::Key_Tab); // to edB
        QCOMPARE(window.edA->palette().color(QPalette::Base), before);
        QCOMPARE(window.edB->palette().color(QPalette::Base), Look::entryHighlightColor());
        window.edReadOnly->setFocus();
        QCOMPARE(window.edB->palette().color(QPalette::Base), before);
        QVERIFY(window.edReadOnly->palette().color(QPalette::Base) != Look::entryHighlightColor());
        window.memo->setFocus();
        QCOMPARE(window.memo->palette().color(QPalette::Base), Look::entryHighlightColor());
    }

    void prevCaption_data()
    {
        QTest::addColumn<QString>("prev");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "Jan Kowalski"
                              << "Badania"
                              << "Jan Kowalski - Badania";
        QTest::newRow("no caption") << "Jan Kowalski"
                                    << ""
                                    << "Jan Kowalski";
        QTest::newRow("no prefix") << ""
                                   << "Badania"
                                   << "Badania";
    }
    void prevCaption()
    {
        QFETCH(QString, prev);
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        TfrmProbe window(db());
        window.setWindowTitle(caption);
        window.SetPrevCaption(prev);
        window.show();
        QCOMPARE(window.windowTitle(), expected);
        window.hide();
        window.show(); // the prefix is put once
        QCOMPARE(window.windowTitle(), expected);
    }

    void developerAid()
    {
        TfrmProbe window(db());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(window.windowTitle(), QStringLiteral("frmProbe"));
        QCOMPARE(window.edB->toolTip(), QStringLiteral("edB"));
        QCOMPARE(window.memo->toolTip(), QStringLiteral("memo"));
    }

    void placementOfAResizableWindow()
    {
        const QString key = SettingsStore::placementKey(QStringLiteral("frmProbe"));
        {
            TfrmProbe window(db());
            window.show();
            window.move(40, 30);
            window.resize(500, 350);
            window.close();
        }
        QCOMPARE(SettingsStore::readInteger(key, QStringLiteral("FormLeft")), 40);
        QCOMPARE(SettingsStore::readInteger(key, QStringLiteral("FormTop")), 30);
        QCOMPARE(SettingsStore::readInteger(key, QStringLiteral("FormWidth")), 500);
        QCOMPARE(SettingsStore::readBoolean(key, QStringLiteral("FormMaximized")), false);

        TfrmProbe again(db());
        again.show();
        QCOMPARE(again.pos(), QPoint(40, 30));
        QCOMPARE(again.size(), QSize(500, 350));
    }

    void dialogStyleWindowKeepsItsDesignSize()
    {
        const QString key = SettingsStore::placementKey(QStringLiteral("frmDialog"));
        SettingsStore::writeInteger(key, QStringLiteral("FormLeft"), 25);
        SettingsStore::writeInteger(key, QStringLiteral("FormTop"), 35);
        SettingsStore::writeInteger(key, QStringLiteral("FormWidth"), 700);
        SettingsStore::writeInteger(key, QStringLiteral("FormHeight"), 500);
        TfrmProbe window(db(), "frmDialog");
        window.SetDialogStyle(true);
        window.resize(320, 200);
        window.show();
        QCOMPARE(window.size(), QSize(320, 200));
        QCOMPARE(window.pos(), QPoint(25, 35));
        window.move(60, 70);
        window.close();
        QCOMPARE(SettingsStore::readInteger(key, QStringLiteral("FormLeft")), 60);
        QCOMPARE(SettingsStore::readInteger(key, QStringLiteral("FormWidth")), 700); // not written
    }

    void maximisedWindowReopensMaximised()
    {
        const QString key = SettingsStore::placementKey(QStringLiteral("frmProbe"));
        SettingsStore::writeInteger(key, QStringLiteral("FormLeft"), 15);
        SettingsStore::writeInteger(key, QStringLiteral("FormTop"), 16);
        {
            TfrmProbe window(db());
            window.show();
            window.showMaximized();
            window.close();
        }
        QCOMPARE(SettingsStore::readBoolean(key, QStringLiteral("FormMaximized")), true);
        QCOMPARE(SettingsStore::readInteger(key, QStringLiteral("FormLeft")), 15); // from before
        TfrmProbe again(db());
        again.show();
        QVERIFY(again.isMaximized());
    }

    void withoutPlacementCentredOrMaximised()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        {
            TfrmProbe window(db());
            window.resize(301, 201);
            window.show();
            QVERIFY(!window.isMaximized());
            QCOMPARE(window.pos(),
                     QPoint(screen.left() + (screen.width() - 301) / 2, screen.top() + (screen.height() - 201) / 2));
            window.hide();
            SettingsStore::deleteKey(SettingsStore::placementKey(QStringLiteral("frmProbe")));
        }
        TfrmProbe window(db());
        window.SetMaximizeOnDefault(true);
        window.show();
        QVERIFY(window.isMaximized());
    }

    void tallWindowFitsTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QString key = SettingsStore::placementKey(QStringLiteral("frmProbe"));
        SettingsStore::writeInteger(key, QStringLiteral("FormHeight"), screen.height() + 300);
        TfrmProbe window(db());
        window.show();
        QCOMPARE(window.height(), screen.height());
    }

    void commonLook()
    {
        TfrmProbe window(db());
        window.show();
        QCOMPARE(window.palette().color(QPalette::Window), QColor(176, 176, 192));
        QCOMPARE(Look::gradientEndColor(), QColor(255, 251, 240));
    }
};

QTEST_MAIN(TestBaseWindow)
#include "tst_basewindow.moc"
