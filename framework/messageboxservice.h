#pragma once
// The program's message service: QMessageBox dialogs with Polish button texts. Installed by
// the application object of every window program.

#include "core/messageservice.h"

namespace Ochronix {

/// The real service, showing QMessageBox dialogs.
class MessageBoxService : public MessageService
{
public:
    void show(QWidget *parent, const QString &caption, const QString &text, Icon icon) override;
    Answer ask(QWidget *parent, const QString &caption, const QString &text, bool withCancel) override;
    int choose(QWidget *parent, const QString &caption, const QString &text, const QStringList &buttons,
               int defaultButton) override;
};

} // namespace Ochronix
