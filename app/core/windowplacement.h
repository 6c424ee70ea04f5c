#pragma once
// Window placement kept under "FormPlacement\" + the window's object name.

class QWidget;

namespace Ochronix::WindowPlacement {

/// Applies a stored placement; returns false when none is stored.
/// Dialog-style (fixed-size) windows keep their design size and only take the position.
bool restore(QWidget *window, bool resizable);
/// Stores the placement: maximised flag, position and (when resizable) size.
void store(QWidget *window, bool resizable);

} // namespace Ochronix::WindowPlacement
