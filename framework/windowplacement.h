#pragma once
// Window placement kept under "FormPlacement\" + the window's object name.
//
// Values: "FormMaximized" (boolean), "FormLeft" and "FormTop" (written only when not
// maximised), "FormWidth" and "FormHeight" (written only when not maximised and the window
// is resizable; dialog-style windows keep their design size).

class QWidget;

namespace Ochronix::WindowPlacement {

/// Places a window before it is shown:
///  1. centres it on the primary screen with its current (design) size;
///  2. with no stored "FormMaximized", maximises it when maximizeOnDefault is set;
///  3. applies each stored "FormLeft"/"FormTop" and, for resizable windows, each stored
///     "FormWidth"/"FormHeight" (a position on no screen is moved onto the primary screen);
///     a stored "FormMaximized" that is true then maximises the window, so that it returns
///     to the stored position when it is restored;
///  4. a window taller than the screen is made as tall as the screen.
/// Returns whether any placement value was stored for the window.
bool restore(QWidget *window, bool resizable, bool maximizeOnDefault = false);
/// Stores the placement: maximised flag, position and (when resizable) size.
void store(QWidget *window, bool resizable);

} // namespace Ochronix::WindowPlacement
