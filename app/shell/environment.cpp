#include "environment.h"

#include "druk/ui/desktopservices.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>

namespace Ochronix::Environment {

namespace {
struct State
{
    QString programFolder;
    ModalHandler modal;
    FileChooser chooser;
    FileChooser saveChooser;
};

State &state()
{
    static State s;
    return s;
}
} // namespace

QString programFolder()
{
    return state().programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : state().programFolder;
}

void setProgramFolder(const QString &folder)
{
    state().programFolder = folder;
}

int execModal(QDialog &dialog)
{
    if (state().modal)
        return state().modal(dialog);
    return dialog.exec();
}

void setModalHandler(ModalHandler handler)
{
    state().modal = std::move(handler);
}

QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (state().chooser)
        return state().chooser(parent, caption, folder, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void setFileChooser(FileChooser chooser)
{
    state().chooser = std::move(chooser);
}

QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (state().saveChooser)
        return state().saveChooser(parent, caption, folder, filter);
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

void setSaveFileChooser(FileChooser chooser)
{
    state().saveChooser = std::move(chooser);
}

bool openUrl(const QUrl &url)
{
    return Desktop::openUrl(url);
}

void setUrlOpener(UrlOpener opener)
{
    Desktop::setUrlOpener(std::move(opener));
}

} // namespace Ochronix::Environment
