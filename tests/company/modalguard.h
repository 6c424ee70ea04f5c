#pragma once
// A guard for the actions tests run on modal windows (whenModal): it closes the window when a
// failed check returned from the action early, so that a failing test does not hang in exec().

#include <QDialog>

namespace Ochronix::Test {

struct CloseOnExit
{
    QDialog *window;
    ~CloseOnExit()
    {
        if (window->isVisible())
            window->done(QDialog::Rejected);
    }
};

} // namespace Ochronix::Test
