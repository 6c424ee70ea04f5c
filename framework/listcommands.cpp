#include "listcommands.h"

namespace Ochronix::ListCommands {

namespace {
QList<ListCommand> &registered()
{
    static QList<ListCommand> commands;
    return commands;
}
} // namespace

void add(const ListCommand &command)
{
    for (ListCommand &existing : registered())
        if (existing.window == command.window && existing.caption == command.caption) {
            existing = command;
            return;
        }
    registered().append(command);
}

QList<ListCommand> forWindow(const QString &window)
{
    QList<ListCommand> commands;
    for (const ListCommand &command : std::as_const(registered()))
        if (command.window == window)
            commands.append(command);
    return commands;
}

void clear()
{
    registered().clear();
}

} // namespace Ochronix::ListCommands
