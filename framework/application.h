#pragma once
// The application object: the general error handler that shows any error a window
// does not handle itself as a message, after which the program goes on.

#include <QApplication>

namespace Ochronix {

class Application : public QApplication
{
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    /// Shows an unhandled error as a message box through the message service.
    static void showUnhandled(const std::exception &error);
};

/// Loads Qt's Polish translation of its own texts (standard dialogs, context menus, button
/// boxes); false when it is not installed.
bool installPolishTranslations(QCoreApplication &app);

} // namespace Ochronix
