// Options (saved and applied at once, "Wyczyść"), the legal-information window and About.

#include "core/settingsstore.h"
#include "app/shell/desktopcalendar.h"
#include "app/shell/frmabout.h"
#include "app/shell/frmbrowser.h"
#include "app/shell/frmmain.h"
#include "app/shell/frmoptions.h"
#include "tests/app/shelltestsupport.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestOptions : public ShellTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void firstUseShowsDesignValues()
    {
        // No program key yet: the window shows its design values (both numbers 0), while the
        // desktop calendar uses the defaults (7 days ahead) until the options are saved.
        QVERIFY(!SettingsStore::keyExists(QLatin1String(Settings::ProgramKey)));
        TfrmOptions window(db(), 1);
        QCOMPARE(window.windowTitle(), QStringLiteral("Opcje"));
        QCOMPARE(window.edKalendarzAfter->value(), 0);
        QCOMPARE(window.edKalendarzBefore->value(), 0);
        QVERIFY(window.cbShowModuly->isChecked());
        QVERIFY(window.cbShowKalendarz->isChecked());
        QCOMPARE(SettingsStore::integer(Settings::KalendarzAfter), 7);
        QCOMPARE(window.edKalendarzAfter->maximum(), 9999);

        // once any value exists, a missing "KalendarzAfter" reads as 7
        SettingsStore::setBoolean(Settings::ShowModuly, true);
        TfrmOptions second(db(), 1);
        QCOMPARE(second.edKalendarzAfter->value(), 7);
    }

    void roundTrip()
    {
        SettingsStore::setInteger(Settings::KalendarzBefore, 2);
        {
            TfrmOptions window(db(), 1);
            QCOMPARE(window.edKalendarzBefore->value(), 2);
            window.cbShowNarzedzia->setChecked(false);
            window.cbAutoBestFit->setChecked(false);
            window.cbPrintPreview->setChecked(false);
            window.edKalendarzBefore->setValue(3);
            window.edKalendarzAfter->setValue(14);
            window.btnOK->click();
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        QVERIFY(SettingsStore::boolean(Settings::ShowModuly));
        QVERIFY(!SettingsStore::boolean(Settings::ShowNarzedzia));
        QVERIFY(!SettingsStore::boolean(Settings::AutoBestFit));
        QVERIFY(!SettingsStore::boolean(Settings::PrintPreview));
        QCOMPARE(SettingsStore::integer(Settings::KalendarzBefore), 3);
        QCOMPARE(SettingsStore::integer(Settings::KalendarzAfter), 14);

        TfrmOptions again(db(), 1);
        QVERIFY(!again.cbShowNarzedzia->isChecked());
        QVERIFY(again.cbShowKonfiguracja->isChecked());
        QCOMPARE(again.edKalendarzAfter->value(), 14);
        again.edKalendarzAfter->setValue(99);
        again.btnCancel->click(); // writes nothing
        QCOMPARE(SettingsStore::integer(Settings::KalendarzAfter), 14);
    }

    void appliedToTheMainWindowAtOnce()
    {
        auto main = startMain();
        main->show();
        QVERIFY(main->tbModuly->isVisible());
        QVERIFY(main->pnlKalendarz->isVisible());

        // "Zastosuj" hides the bar at once and keeps the window open; "Anuluj" does not undo it.
        bool hiddenWhileOpen = false;
        desktop().handlers << [&](QDialog &dialog) {
            auto &options = static_cast<TfrmOptions &>(dialog);
            options.cbShowModuly->setChecked(false);
            options.btnZastosuj->click();
            hiddenWhileOpen = !main->tbModuly->isVisible() && options.result() != QDialog::Accepted;
            options.btnCancel->click();
            return options.result();
        };
        main->Action(QStringLiteral("actOpcje"))->trigger();
        QCOMPARE(desktop().shownDialogs.last(), QStringLiteral("frmOptions"));
        QVERIFY(hiddenWhileOpen);
        QVERIFY(!main->tbModuly->isVisible());
        QVERIFY(main->tbNarzedzia->isVisible());
        QVERIFY(!SettingsStore::boolean(Settings::ShowModuly));

        // Unchecking "Pokazuj kalendarz" disables the day fields; after "&OK" the panel is hidden.
        bool fieldsDisabled = false;
        desktop().handlers << [&](QDialog &dialog) {
            auto &options = static_cast<TfrmOptions &>(dialog);
            options.cbShowKalendarz->setChecked(false);
            fieldsDisabled = !options.edKalendarzBefore->isEnabled() && !options.edKalendarzAfter->isEnabled()
                && !options.lblKalendarzNa->isEnabled() && !options.lblKalendarzNaprzod->isEnabled();
            options.btnOK->click();
            return options.result();
        };
        main->Action(QStringLiteral("actOpcje"))->trigger();
        QVERIFY(fieldsDisabled);
        QVERIFY(!main->pnlKalendarz->isVisible());

        // the tool-bar settings apply at the next start too
        auto next = startMain();
        QVERIFY(next->tbModuly->isHidden());
        QVERIFY(!next->tbNarzedzia->isHidden());
    }

    void wyczyscRemovesAllPlacementsAndLayouts()
    {
        const QString placement = SettingsStore::placementKey(QStringLiteral("frmPracownik"));
        SettingsStore::writeInteger(placement, QLatin1String(Settings::FormLeft), 10);
        SettingsStore::writeString(placement + QStringLiteral("\\tvPracownik"), QStringLiteral("Layout"),
                                   QStringLiteral("x"));
        SettingsStore::writeBoolean(SettingsStore::placementKey(QStringLiteral("frmMain")),
                                    QLatin1String(Settings::FormMaximized), true);
        SettingsStore::setInteger(Settings::KalendarzAfter, 5);

        TfrmOptions window(db(), 1);
        window.btnWyczysc->click();
        QVERIFY(!SettingsStore::keyExists(QLatin1String(Settings::PlacementKey))
                || !SettingsStore::hasSubKeys(QLatin1String(Settings::PlacementKey)));
        QVERIFY(!SettingsStore::valueExists(placement, QLatin1String(Settings::FormLeft)));
        QVERIFY(!SettingsStore::valueExists(placement + QStringLiteral("\\tvPracownik"), QStringLiteral("Layout")));
        QCOMPARE(SettingsStore::integer(Settings::KalendarzAfter), 5); // other settings stay
    }

    void browserShowsTheStartPageAndOpensWebAddressesOutside()
    {
        QFile page(programFolder() + QStringLiteral("/fsb.htm"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><h1>Start</h1><a href=\"druga.htm\">dalej</a> "
                   "<a href=\"https://isap.sejm.gov.pl/\">ISAP</a></body></html>");
        page.close();
        QFile second(programFolder() + QStringLiteral("/druga.htm"));
        QVERIFY(second.open(QIODevice::WriteOnly));
        second.write("<html><body><h1>Druga</h1></body></html>");
        second.close();

        TfrmBrowser window(db(), 1);
        QCOMPARE(window.windowTitle(), QStringLiteral("Lexnova"));
        QVERIFY(window.MaximizeOnDefault());
        QCOMPARE(window.wbBrowser->source(), QUrl::fromLocalFile(page.fileName()));
        window.actWstecz->trigger(); // nothing to go back to: ignored
        window.actDalej->trigger();
        QCOMPARE(window.wbBrowser->source(), QUrl::fromLocalFile(page.fileName()));

        window.GoUrl(QUrl(QStringLiteral("druga.htm")));
        QVERIFY(window.wbBrowser->toPlainText().contains(QStringLiteral("Druga")));
        window.actWstecz->trigger();
        QCOMPARE(window.wbBrowser->source(), QUrl::fromLocalFile(page.fileName()));
        window.actDalej->trigger();
        QCOMPARE(window.wbBrowser->source(), QUrl::fromLocalFile(second.fileName()));

        window.GoUrl(QUrl(QStringLiteral("https://isap.sejm.gov.pl/")));
        QCOMPARE(desktop().openedUrls, QList<QUrl>{QUrl(QStringLiteral("https://isap.sejm.gov.pl/"))});
        QCOMPARE(window.wbBrowser->source(), QUrl::fromLocalFile(second.fileName()));
    }

    void shippedStartPageLinksToTheLegalSources()
    {
        const QString shipped = qEnvironmentVariable("OCHRONIX_BIN_DIR") + QStringLiteral("/fsb.htm");
        if (!QFile::exists(shipped))
            QSKIP("fsb.htm is not built");
        Environment::setProgramFolder(qEnvironmentVariable("OCHRONIX_BIN_DIR"));
        TfrmBrowser window(db(), 1);
        const QString html = window.wbBrowser->toHtml();
        QVERIFY(html.contains(QStringLiteral("isap.sejm.gov.pl")));
        QVERIFY(html.contains(QStringLiteral("pip.gov.pl")));
    }

    void aboutShowsBothVersionsAndTheContactData()
    {
        SettingsStore::setString(Settings::Contact,
                                 QStringLiteral("Producent Sp. z o.o.\nul. Długa 5, 00-950 Warszawa\n"
                                                "tel. 22 111 22 33\nkontakt@example.pl\n\n"
                                                "Sprzedawca s.c.\nul. Krótka 1, 30-001 Kraków"));
        TfrmAbout window(db(), 1);
        QCOMPARE(window.windowTitle(), QStringLiteral("O programie"));
        QCOMPARE(window.lblProduct->text(), QStringLiteral("Ochronix 3.0"));
        QVERIFY(window.lblVersion->text().startsWith(QStringLiteral("wersja programu: 3.0.")));
        QVERIFY(window.lblVersion->text().endsWith(QStringLiteral(", wersja bazy danych: 2.5.0.7")));

        QStringList texts;
        for (QLabel *link : window.Links())
            texts << link->text();
        QCOMPARE(texts.size(), 4);
        QVERIFY(texts.at(0).contains(QStringLiteral("ul. Długa 5")));
        QVERIFY(texts.at(1).contains(QStringLiteral("Kraków")));
        QCOMPARE(texts.at(3), QStringLiteral("kontakt@example.pl"));
        QVERIFY(window.findChildren<QLabel *>().size() > 4);

        QTest::mouseClick(window.Links().at(3), Qt::LeftButton);
        QCOMPARE(desktop().openedUrls.last(), QUrl(QStringLiteral("mailto:kontakt@example.pl")));
        QTest::mouseClick(window.Links().at(0), Qt::LeftButton);
        QVERIFY(desktop().openedUrls.last().toString().contains(QStringLiteral("openstreetmap")));
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
