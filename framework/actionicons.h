#pragma once
// Icons of the common list commands (add, edit, delete, choose, refresh, clipboard, print,
// close): the desktop's icon theme when it has them, otherwise the program's own, drawn here,
// so a list's tool bar never shows bare words on one desktop and pictures on another.

#include <QIcon>
#include <QString>

namespace Ochronix {

enum class ActionIcon { Add, Edit, Delete, Choose, Refresh, Clipboard, Print, Close, Search };

/// The icon of a command: the theme's, else the program's own.
QIcon actionIcon(ActionIcon kind);
/// The program's own icon of a command (what shows where the theme has none).
QIcon builtInActionIcon(ActionIcon kind);

} // namespace Ochronix
