#include "framework/workprogress.h"

#include <QApplication>
#include <algorithm>
#include <QProgressDialog>

namespace Ochronix {

namespace {
// How long work runs before its window appears, and how often the window is kept alive.
constexpr int ShowAfterMs = 400;
constexpr int ReactEveryMs = 40;
} // namespace

WorkCancelled::WorkCancelled()
    : std::runtime_error("Przerwano na życzenie użytkownika.")
{ }

WorkProgress::WorkProgress(QWidget *parent, const QString &text, int total)
    : m_dialog(std::make_unique<QProgressDialog>(text, QStringLiteral("Anuluj"), 0, total, parent))
{
    m_dialog->setWindowTitle(QStringLiteral("Proszę czekać"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(ShowAfterMs);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

WorkProgress::~WorkProgress() = default;

void WorkProgress::setText(const QString &text)
{
    m_dialog->setLabelText(text);
    react(true);
}

void WorkProgress::setTotal(int total)
{
    m_dialog->setMaximum(total);
}

void WorkProgress::setCancellable(bool cancellable)
{
    m_cancellable = cancellable;
    if (!cancellable)
        m_dialog->setCancelButton(nullptr);
    else
        m_dialog->setCancelButtonText(QStringLiteral("Anuluj"));
}

void WorkProgress::step(int done)
{
    if (wasCancelled())
        throw WorkCancelled();
    const bool last = m_dialog->maximum() > 0 && done >= m_dialog->maximum();
    if (!last && m_sinceReaction.isValid() && m_sinceReaction.elapsed() < ReactEveryMs)
        return;
    if (m_dialog->maximum() > 0)
        m_dialog->setValue(std::clamp(done, 0, m_dialog->maximum()));
    react(true);
}

void WorkProgress::keepAlive()
{
    if (wasCancelled())
        throw WorkCancelled();
    if (!m_sinceReaction.isValid() || m_sinceReaction.elapsed() >= ReactEveryMs)
        react(true);
}

void WorkProgress::react(bool force)
{
    if (force || !m_sinceReaction.isValid() || m_sinceReaction.elapsed() >= ReactEveryMs) {
        // The dialog is application-modal: the user can reach only "Anuluj" meanwhile.
        QCoreApplication::processEvents();
        m_sinceReaction.start();
    }
    if (wasCancelled())
        throw WorkCancelled();
}

bool WorkProgress::wasCancelled() const
{
    return m_cancellable && m_dialog->wasCanceled();
}

} // namespace Ochronix
