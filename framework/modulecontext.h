#pragma once
// What a module library receives when it plugs into the program: the registries through which
// it offers its windows (by name, with their needs), its commands on other modules' lists and
// its deadline categories. Each module library has one function
//
//     void registerCompanyModule(ModuleContext &context);
//
// which the program calls once at start, before the main window builds its menus. The shell
// knows no module: its menus name windows, and a name nobody registered stays disabled.

#include "framework/choosers.h"
#include "framework/deadlines.h"
#include "framework/listcommands.h"
#include "framework/moduleregistry.h"

namespace Ochronix {

struct ModuleContext
{
    ModuleRegistry &windows;
    DeadlineRegistry &deadlines;

    void addWindow(const ModuleEntry &entry) { windows.add(entry); }
    void addListCommand(const ListCommand &command) { ListCommands::add(command); }
    void addDeadlines(const DeadlineCategory &category) { deadlines.add(category); }
    /// A list other modules' windows may choose from or embed, or a dictionary they may choose
    /// from (choosers.h).
    void addListChooser(const QString &name, Choosers::ListFactory factory)
    {
        Choosers::addList(name, std::move(factory));
    }
    void addDictionaryChooser(const QString &name, Choosers::DictionaryFactory factory)
    {
        Choosers::addDictionary(name, factory);
    }
    /// A dialog other modules' windows may choose several keys with (choosers.h).
    void addKeysChooser(const QString &name, Choosers::KeysChooser chooser)
    {
        Choosers::addKeysChooser(name, std::move(chooser));
    }

    /// The program's registries.
    static ModuleContext program() { return {ModuleRegistry::instance(), DeadlineRegistry::instance()}; }
};

} // namespace Ochronix
