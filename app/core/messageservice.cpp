#include "messageservice.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace Ochronix {

namespace {
std::unique_ptr<MessageService> &current()
{
    static std::unique_ptr<MessageService> service = std::make_unique<MessageBoxService>();
    return service;
}
} // namespace

void MessageService::information(QWidget *parent, const QString &text, const QString &caption)
{
    show(parent, caption, text, Icon::Information);
}

void MessageService::warning(QWidget *parent, const QString &text, const QString &caption)
{
    show(parent, caption, text, Icon::Warning);
}

void MessageService::error(QWidget *parent, const QString &text, const QString &caption)
{
    show(parent, caption, text, Icon::Error);
}

bool MessageService::question(QWidget *parent, const QString &caption, const QString &text)
{
    return ask(parent, caption, text, false) == Answer::Yes;
}

MessageService &MessageService::instance()
{
    return *current();
}

std::unique_ptr<MessageService> MessageService::install(std::unique_ptr<MessageService> service)
{
    std::unique_ptr<MessageService> previous = std::move(current());
    current() = std::move(service);
    return previous;
}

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

} // namespace Ochronix
