#pragma once
// The registration point through which module windows reach the main window's menus, so that
// modules never touch main-window code.
//
// Each module library offers one function that registers its windows, for example
//
//     void registerCompanyModule(ModuleRegistry &registry)
//     {
//         registry.add({.name = "frmPracownik",
//                       .menuPath = {"Moduły"},
//                       .caption = "Pracownicy",
//                       .shortcut = QKeySequence("Ctrl+P"),
//                       .icon = ":/company/pracownik.png",
//                       .kind = ModuleEntry::Kind::MdiChild,
//                       .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
//                           return new TfrmPracownikModul(db, userID, entityID, parent);
//                       }});
//     }
//
// and the program calls these functions once at start, before the main window builds its
// menus from ModuleRegistry::instance().entries() (in the order of registration). The main
// window opens an entry by its kind:
//  - MdiChild: a TfrmBaseMDIWindow in the multi-document area, at most one per name, closed when
//    the business entity changes;
//  - ModalRegister: a register window shown modally and freed when closed;
//  - Configuration: a configuration dialog shown modally and freed when closed.
// needsEntity entries are disabled while no business entity is selected.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Ochronix {

class Connection;

struct ModuleEntry
{
    enum class Kind { MdiChild, ModalRegister, Configuration };

    /// Unique name, the object name of the window ("frmPracownik").
    QString name;
    /// Menus from the menu bar down ({"Rejestry", "Wypadki"}); the item goes into the last.
    QStringList menuPath;
    QString caption;
    QKeySequence shortcut;
    /// Icon resource (":/...") or theme icon name; empty for none.
    QString icon;
    Kind kind = Kind::MdiChild;
    bool needsEntity = true;
    /// Creates the window for the connection, the logged-in user and the current business entity.
    std::function<QWidget *(Connection &connection, int userID, int entityID, QWidget *parent)> create;
};

class ModuleRegistry
{
public:
    /// The program's registry.
    static ModuleRegistry &instance();

    /// Adds an entry; an entry with the same name replaces the earlier one.
    void add(const ModuleEntry &entry);
    const QList<ModuleEntry> &entries() const { return m_entries; }
    /// The entry of a name, or nullptr.
    const ModuleEntry *find(const QString &name) const;
    void clear() { m_entries.clear(); }

private:
    QList<ModuleEntry> m_entries;
};

} // namespace Ochronix
