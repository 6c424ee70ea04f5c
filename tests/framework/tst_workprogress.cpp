// Long work with its progress window: the window appears after a moment, the user's "Anuluj"
// stops the work at its next step, and the work's transaction leaves nothing behind.

#include "core/connection.h"
#include "framework/workprogress.h"
#include "tests/support/testsupport.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <thread>

using namespace Ochronix;
using namespace Ochronix::Test;

class TestWorkProgress : public DatabaseTestCase
{
    Q_OBJECT

    int entities() { return scalar(QStringLiteral("SELECT COUNT(*) FROM PODMIOT_GOSPODARCZY")).toInt(); }

private Q_SLOTS:
    void cancellingRollsTheWorkBack_data()
    {
        QTest::addColumn<bool>("cancellable");
        QTest::addColumn<int>("cancelAfterMs"); // -1: the user does not cancel
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("done") << true << -1 << false;
        QTest::newRow("cancelled part-way") << true << 600 << true;
        QTest::newRow("cancel not offered") << false << 600 << false;
    }
    void cancellingRollsTheWorkBack()
    {
        QFETCH(bool, cancellable);
        QFETCH(int, cancelAfterMs);
        QFETCH(bool, cancelled);
        constexpr int Rows = 150;
        const int before = entities();
        WorkProgress progress(nullptr, QStringLiteral("Zapisywanie zakładów..."), Rows);
        progress.setCancellable(cancellable);
        bool shown = false;
        int written = 0;
        if (cancelAfterMs >= 0)
            QTimer::singleShot(cancelAfterMs, progress.dialog(), [&] {
                // The user presses "Anuluj", or closes the window when it offers none.
                if (auto *button = progress.dialog()->findChild<QPushButton *>())
                    button->click();
                else
                    progress.dialog()->cancel();
            });
        bool thrown = false;
        try {
            Transaction transaction(db());
            for (int i = 0; i < Rows; ++i) {
                progress.step(i);
                sql(QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA, NAZWA_SKROCONA) "
                                   "VALUES (:ID, :N, :N)"),
                    {{"ID", db().nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"))}, {"N", QString::number(i)}});
                ++written;
                shown = shown || progress.dialog()->isVisible();
                std::this_thread::sleep_for(std::chrono::milliseconds(6));
            }
            progress.step(Rows);
            transaction.commit();
        } catch (const WorkCancelled &) {
            thrown = true;
        }
        QCOMPARE(thrown, cancelled);
        QCOMPARE(progress.wasCancelled(), cancelled);
        QVERIFY(shown); // the work took longer than a moment
        QVERIFY(!db().inTransaction());
        if (cancelled) {
            QVERIFY2(written > 0 && written < Rows, qPrintable(QString::number(written)));
            QCOMPARE(entities(), before);
        } else {
            QCOMPARE(entities(), before + Rows);
            QCOMPARE(progress.dialog()->value(), Rows);
        }
    }

    void shortWorkShowsNoWindow()
    {
        WorkProgress progress(nullptr, QStringLiteral("Chwila..."), 10);
        for (int i = 0; i <= 10; ++i)
            progress.step(i);
        QVERIFY(!progress.dialog()->isVisible());
        QVERIFY(!progress.wasCancelled());
    }
};

QTEST_MAIN(TestWorkProgress)
#include "tst_workprogress.moc"
