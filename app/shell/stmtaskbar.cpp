#include "stmtaskbar.h"

#include <QButtonGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

namespace Ochronix {

TSTMTaskBar::TSTMTaskBar(QMdiArea *area, QWidget *parent)
    : QToolBar(QStringLiteral("Wybierz okno"), parent)
    , m_area(area)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("tbTaskBar"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(16, 16));
    m_group->setExclusive(true);
    connect(m_area, &QMdiArea::subWindowActivated, this, &TSTMTaskBar::windowActivated);
    setVisible(false);
}

void TSTMTaskBar::AddWindow(QMdiSubWindow *window, const QIcon &icon)
{
    if (!window || m_buttons.contains(window))
        return;
    auto *button = new QToolButton(this);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(icon);
    const QString caption = window->windowTitle();
    button->setText(caption);
    button->setToolTip(caption);
    m_group->addButton(button);
    QAction *buttonAction = addWidget(button);
    QWidget *gap = new QWidget(this);
    gap->setFixedWidth(6);
    QAction *separator = addWidget(gap);
    m_buttons.insert(window, {button, gap, buttonAction, separator});

    connect(button, &QToolButton::clicked, this, [this, window] { buttonClicked(window); });
    connect(window, &QWidget::windowTitleChanged, button, [button](const QString &title) {
        button->setText(title);
        button->setToolTip(title);
    });
    connect(window, &QObject::destroyed, this, [this, window] { RemoveWindow(window); });
    if (m_area->activeSubWindow() == window)
        button->setChecked(true);
    updateVisibility();
}

void TSTMTaskBar::RemoveWindow(QMdiSubWindow *window)
{
    auto it = m_buttons.find(window);
    if (it == m_buttons.end())
        return;
    const Entry entry = it.value();
    m_buttons.erase(it);
    m_group->removeButton(entry.button);
    entry.button->deleteLater();
    entry.gap->deleteLater();
    delete entry.buttonAction;
    delete entry.separator;
    updateVisibility();
}

QToolButton *TSTMTaskBar::Button(QMdiSubWindow *window) const
{
    auto it = m_buttons.find(window);
    return it == m_buttons.end() ? nullptr : it.value().button;
}

void TSTMTaskBar::windowActivated(QMdiSubWindow *window)
{
    if (QToolButton *button = Button(window))
        button->setChecked(true);
}

void TSTMTaskBar::buttonClicked(QMdiSubWindow *window)
{
    if (window->isMinimized())
        window->showMaximized();
    m_area->setActiveSubWindow(window);
    if (QToolButton *button = Button(window))
        button->setChecked(true);
}

void TSTMTaskBar::updateVisibility()
{
    setVisible(!m_buttons.isEmpty());
}

} // namespace Ochronix
