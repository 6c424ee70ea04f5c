#pragma once
// Opening files and web addresses with the desktop's programs, and telling the user where a
// file was written. When no program opens a file or address, the user is told which one, so he
// can open it himself. Tests install their own opener.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace Ochronix::Desktop {

using UrlOpener = std::function<bool(const QUrl &url)>;
/// Installs an opener (an empty one restores the desktop's).
void setUrlOpener(UrlOpener opener);
/// Opens a file or address with the desktop's program; false when nothing opened it.
bool openUrl(const QUrl &url);

/// Opens a file or address; when no program opens it, says so, naming the file or address.
bool open(QWidget *parent, const QUrl &url);

/// Says where a file was written and offers to open it or the folder it is in.
void fileWritten(QWidget *parent, const QString &path);

} // namespace Ochronix::Desktop
