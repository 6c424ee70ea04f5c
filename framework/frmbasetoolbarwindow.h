#pragma once
// TfrmBaseToolbarWindow: a window with a tool bar, its actions and "Zamknij".
// Derived windows put their content into Body() and their actions on tbMain before
// actClose (InsertToolAction).

#include "framework/frmbasewindow.h"

class QAction;
class QToolBar;
class QVBoxLayout;

namespace Ochronix {

class TfrmBaseToolbarWindow : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmBaseToolbarWindow(Connection &database, int userID, QWidget *parent = nullptr);

    /// The layout below the tool bar that holds the window's content.
    QVBoxLayout *Body() const { return m_body; }
    /// Creates an action of the window (caption, hint, shortcut working while the window
    /// or one of its controls has the focus).
    QAction *CreateAction(const char *name, const QString &caption, const QString &hint,
                          const QKeySequence &shortcut = {});
    /// Puts a widget or an action on the tool bar before "Zamknij".
    void InsertToolAction(QAction *action);
    QAction *InsertToolWidget(QWidget *widget);

    QToolBar *tbMain = nullptr;
    QAction *actClose = nullptr;

protected:
    virtual void actCloseExecute();

private:
    QVBoxLayout *m_body = nullptr;
};

} // namespace Ochronix
