#include "frmbasetoolbarwindow.h"
#include "actionicons.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace Ochronix {

TfrmBaseToolbarWindow::TfrmBaseToolbarWindow(Connection &database, int userID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbMain->setMovable(false);
    actClose = CreateAction("actClose", QStringLiteral("Zamknij"), QStringLiteral("Zamyka to okno"));
    actClose->setIcon(actionIcon(ActionIcon::Close));
    connect(actClose, &QAction::triggered, this, &TfrmBaseToolbarWindow::actCloseExecute);
    tbMain->addAction(actClose);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbMain);
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(2);
    layout->addLayout(m_body, 1);
}

QAction *TfrmBaseToolbarWindow::CreateAction(const char *name, const QString &caption, const QString &hint,
                                             const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    return action;
}

void TfrmBaseToolbarWindow::InsertToolAction(QAction *action)
{
    tbMain->insertAction(actClose, action);
}

QAction *TfrmBaseToolbarWindow::InsertToolWidget(QWidget *widget)
{
    return tbMain->insertWidget(actClose, widget);
}

void TfrmBaseToolbarWindow::actCloseExecute()
{
    close();
}

} // namespace Ochronix
