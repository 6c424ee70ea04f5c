#include "messageservice.h"

#include <cstdio>

namespace Ochronix {

namespace {
std::unique_ptr<MessageService> &current()
{
    static std::unique_ptr<MessageService> service = std::make_unique<ConsoleMessageService>();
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

int MessageService::choose(QWidget *parent, const QString &caption, const QString &text, const QStringList &,
                           int defaultButton)
{
    show(parent, caption, text, Icon::Information);
    return defaultButton;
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

void ConsoleMessageService::show(QWidget *, const QString &caption, const QString &text, Icon)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
}

MessageService::Answer ConsoleMessageService::ask(QWidget *, const QString &caption, const QString &text,
                                                  bool withCancel)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
    return withCancel ? Answer::Cancel : Answer::No;
}

} // namespace Ochronix
