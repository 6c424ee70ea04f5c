#pragma once
// Long work shown to the user: a modal window with a line of text, a progress bar and
// "Anuluj". The work reports its steps; after "Anuluj" the next step throws WorkCancelled, so
// the work stops where it is and its transaction guard rolls back what it did: cancelling
// leaves nothing half-done. The window appears only when the work takes longer than a moment.
//
//   WorkProgress progress(this, QStringLiteral("Import pracowników..."), rows);
//   try {
//       importRows(..., [&](int done) { progress.step(done); });
//   } catch (const WorkCancelled &) {
//       ... // nothing was saved
//   }
//
// Code below the framework takes the step as a plain callback and lets the exception pass.

#include <QElapsedTimer>
#include <QString>

#include <memory>
#include <stdexcept>

class QProgressDialog;
class QWidget;

namespace Ochronix {

/// Thrown by WorkProgress::step once the user has cancelled the work.
class WorkCancelled : public std::runtime_error
{
public:
    WorkCancelled();
};

class WorkProgress
{
public:
    /// total: the number of steps (0 while not known: a moving bar).
    WorkProgress(QWidget *parent, const QString &text, int total = 0);
    ~WorkProgress();
    WorkProgress(const WorkProgress &) = delete;
    WorkProgress &operator=(const WorkProgress &) = delete;

    void setText(const QString &text);
    void setTotal(int total);
    /// Whether "Anuluj" is offered (work that cannot be undone part-way offers none).
    void setCancellable(bool cancellable);

    /// Reports the steps done and lets the window react (at most every few hundredths of a
    /// second, so that reporting every row costs nothing; the last step always shows). Throws
    /// WorkCancelled once the user has cancelled.
    void step(int done);
    /// step() without the steps: only lets the window react (and throws on cancel).
    void keepAlive();

    bool wasCancelled() const;
    /// The window (created hidden; shown after a moment of work).
    QProgressDialog *dialog() const { return m_dialog.get(); }

private:
    void react(bool force);

    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceReaction;
    bool m_cancellable = true;
};

} // namespace Ochronix
