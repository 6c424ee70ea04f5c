#include "messageboxservice.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace Ochronix {

void MessageBoxService::show(QWidget *parent, const QString &caption, const QString &text, Icon icon)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

MessageService::Answer MessageBoxService::ask(QWidget *parent, const QString &caption, const QString &text,
                                              bool withCancel)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                      : QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    if (withCancel)
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Anuluj"));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

int MessageBoxService::choose(QWidget *parent, const QString &caption, const QString &text, const QStringList &buttons,
                              int defaultButton)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(QMessageBox::Information);
    QList<QAbstractButton *> added;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        added << box.addButton(buttons[i], i == defaultButton ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
    if (defaultButton >= 0 && defaultButton < added.size()) {
        box.setDefaultButton(qobject_cast<QPushButton *>(added[defaultButton]));
        box.setEscapeButton(added[defaultButton]);
    }
    box.exec();
    const qsizetype chosen = added.indexOf(box.clickedButton());
    return chosen < 0 ? defaultButton : int(chosen);
}

} // namespace Ochronix
