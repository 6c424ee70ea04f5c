#pragma once
// The main window's pictures: the image list of its actions (by picture number), the logo of
// the tool-bar band and the built-in desktop picture. All are drawn, none is a file.

#include <QIcon>
#include <QPixmap>

namespace Ochronix::ShellPictures {

/// The picture of an action or task-bar button by its number in the main window's image list.
QIcon picture(int number);
/// The program's logo, 175 by 64 pixels.
QPixmap logo();
/// The built-in desktop picture.
QPixmap defaultDesktop();

} // namespace Ochronix::ShellPictures
