#pragma once
// What the shell needs of the desktop around it, in one place so that tests can stand in for
// it: the program's folder (where the manual, the PDF form templates, the desktop picture and
// the backups live), modal showing of dialogs, the file chooser and the system's "open" of a
// file or web address.
//
// Tests install handlers: a modal handler receives every dialog the shell would show modally
// (the login, options, registers ...) and returns its result, typically after filling it and
// clicking its buttons; a file chooser returns the file the user would pick; a URL opener
// records what the program would open.

#include <QString>
#include <QUrl>

#include <functional>

class QDialog;
class QWidget;

namespace Ochronix::Environment {

/// The program's folder: the folder of the executable unless set (tests).
QString programFolder();
void setProgramFolder(const QString &folder);

using ModalHandler = std::function<int(QDialog &dialog)>;
/// Shows a dialog modally and returns its result (QDialog::exec, or the installed handler).
int execModal(QDialog &dialog);
/// Installs a handler (an empty one restores QDialog::exec).
void setModalHandler(ModalHandler handler);

using FileChooser =
    std::function<QString(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;
/// Asks the user for an existing file; empty when nothing was chosen.
QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
void setFileChooser(FileChooser chooser);
/// Asks the user for a file to write (proposed name or folder in folder); empty when cancelled.
QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
void setSaveFileChooser(FileChooser chooser);

using UrlOpener = std::function<bool(const QUrl &url)>;
/// Opens a file or a web address with the system's default program.
bool openUrl(const QUrl &url);
void setUrlOpener(UrlOpener opener);

} // namespace Ochronix::Environment
