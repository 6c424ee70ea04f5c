#pragma once
// The one door through which every message box and question of the program goes.
// Tests install their own service to answer questions and to read what was shown.

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace Ochronix {

class MessageService
{
public:
    enum class Icon { Information, Warning, Error, Question };
    enum class Answer { Yes, No, Cancel };

    virtual ~MessageService() = default;

    /// A message with an "OK" button.
    virtual void show(QWidget *parent, const QString &caption, const QString &text, Icon icon) = 0;
    /// A question with the buttons Yes and No (and Cancel when withCancel), question icon.
    virtual Answer ask(QWidget *parent, const QString &caption, const QString &text, bool withCancel) = 0;

    // Conveniences with the program's usual captions.
    void information(QWidget *parent, const QString &text, const QString &caption = QStringLiteral("Informacja"));
    void warning(QWidget *parent, const QString &text, const QString &caption = QStringLiteral("Informacja"));
    void error(QWidget *parent, const QString &text, const QString &caption = QStringLiteral("Błąd"));
    /// Yes/No question; true when answered Yes.
    bool question(QWidget *parent, const QString &caption, const QString &text);
    /// A message with buttons of its own ("Otwórz", "Otwórz folder", "OK"); the index of the
    /// button chosen, defaultButton when closed otherwise. A service without buttons of its
    /// own shows the message and answers defaultButton.
    virtual int choose(QWidget *parent, const QString &caption, const QString &text, const QStringList &buttons,
                       int defaultButton);

    /// The service in use (the console service unless one was installed).
    static MessageService &instance();
    /// Installs a service and returns the one it replaces.
    static std::unique_ptr<MessageService> install(std::unique_ptr<MessageService> service);
};

/// Shorthand for MessageService::instance().
inline MessageService &messages()
{
    return MessageService::instance();
}

/// The service used until a window program installs its own: writes messages to standard
/// error and answers every question with No (or Cancel), so nothing happens unasked.
class ConsoleMessageService : public MessageService
{
public:
    void show(QWidget *parent, const QString &caption, const QString &text, Icon icon) override;
    Answer ask(QWidget *parent, const QString &caption, const QString &text, bool withCancel) override;
};

} // namespace Ochronix
