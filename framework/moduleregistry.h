#pragma once
// The registration point through which module windows reach the main window's menus, so that
// modules never touch main-window code.
//
// Each module library registers its windows from its registration function (see
// modulecontext.h) by name, kind, needs and create function:
//
//     context.addWindow({.name = "frmStrukturaZakladu",
//                        .kind = ModuleEntry::Kind::MdiChild,
//                        .needsEntity = true,
//                        .create = [](Connection &db, int userID, int entityID, QWidget *parent) -> QWidget * {
//                            return new TfrmStrukturaZakladu(db, userID, entityID, parent);
//                        }});
//
// Captions, shortcuts, pictures and menu places are the main window's own (its menu table names
// every window it offers); an entry it does not name is opened only through open(name). The
// main window opens an entry by its kind:
//  - MdiChild: a TfrmBaseMDIWindow in the multi-document area, at most one per name, closed when
//    the business entity changes;
//  - ModalRegister: a register window shown modally and freed when closed;
//  - Configuration: a configuration dialog shown modally and freed when closed.
// needsEntity entries are disabled while no business entity is selected.
//
// A window that opens another registered window the way its menu entry would (the calendar's
// "Terminy badań i szkoleń" opens "frmTerminarz") calls ModuleRegistry::instance().open(name);
// the main window is the opener and applies the same rules (one child per name, entity).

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
    /// What the main window reloads when the window opens and closes, because the window may
    /// have changed its rows (the entity menu, the desktop calendar panel).
    enum class Reloads { Nothing, Entities, Calendar };

    Kind kind = Kind::MdiChild;
    bool needsEntity = true;
    Reloads reloads = Reloads::Nothing;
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

    /// Opens a registered window through the opener (the main window); false when there is no
    /// opener or it did not open the window.
    bool open(const QString &name) const { return m_opener && m_opener(name); }
    /// Set by the main window while it exists; an empty function removes it.
    void setOpener(std::function<bool(const QString &name)> opener) { m_opener = std::move(opener); }

private:
    QList<ModuleEntry> m_entries;
    std::function<bool(const QString &name)> m_opener;
};

} // namespace Ochronix
