#pragma once
// Commands that one module adds to the context menu of another module's list window, so that
// neither knows the other's code: the examinations module offers "Badania profilaktyczne" on
// the employee list without the employee list knowing the examination windows.
//
//     ListCommands::add({.window = "frmPracownik", .menu = "Badania lekarskie",
//                        .caption = "Badania profilaktyczne", .hint = "...",
//                        .run = [](TfrmBaseGridWindow &list) { ...list.CurrentKey()... }});
//
// A list window adds the commands registered under its object name to its context menu when it
// is first shown (not in choosing mode), after a separator, grouped into sub-menus by `menu`, in
// the order of registration; they are enabled while the list has rows and run for the current
// row. Modules register their commands once at start, beside their module entries.

#include <QList>
#include <QString>

#include <functional>

namespace Ochronix {

class TfrmBaseGridWindow;

struct ListCommand
{
    /// The object name of the list window ("frmPracownik").
    QString window;
    /// The sub-menu of the context menu the command goes into; empty: the context menu itself.
    QString menu;
    QString caption;
    QString hint;
    /// Runs the command for the list's current row.
    std::function<void(TfrmBaseGridWindow &list)> run;
};

namespace ListCommands {

/// Registers a command; one with the same window and caption replaces the earlier one.
void add(const ListCommand &command);
/// The commands of a window, in the order of registration.
QList<ListCommand> forWindow(const QString &window);
void clear();

} // namespace ListCommands
} // namespace Ochronix
