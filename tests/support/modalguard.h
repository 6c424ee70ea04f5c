#pragma once
// Acting on the modal window a test opens: whenModal<W>(action) runs the action on the window of
// class W that the next exec() shows. A check that fails inside the action returns from it early;
// the window is then closed, so that a failing test never hangs in exec(). Another window, or
// none, fails the test.

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

namespace Ochronix::Test {

/// Closes a dialog still open when it goes out of scope.
struct CloseOnExit
{
    QDialog *window;
    ~CloseOnExit()
    {
        if (window && window->isVisible())
            window->done(QDialog::Rejected);
    }
};

template<class Window>
void whenModal(std::function<void(Window *)> action)
{
    QTimer::singleShot(0, qApp, [action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *window = qobject_cast<Window *>(modal)) {
            CloseOnExit guard{window};
            action(window);
            return;
        }
        const QByteArray found = modal ? QByteArray(modal->metaObject()->className()) : QByteArray("none");
        CloseOnExit guard{qobject_cast<QDialog *>(modal)};
        QTest::qFail(QByteArray("expected the modal window " + QByteArray(Window::staticMetaObject.className())
                                + ", found " + found)
                         .constData(),
                     __FILE__, __LINE__);
    });
}

} // namespace Ochronix::Test
