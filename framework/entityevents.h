#pragma once
// Notifications about business entities that windows of different subsystems exchange without
// knowing each other: the entity windows announce that entities were added, changed or deleted,
// and the main window, which lists the entities in its menu, reloads that menu.
//
//     EntityEvents::notifyChanged();                       // after a save or a delete
//     connect(&EntityEvents::instance(), &EntityEvents::entitiesChanged, this, &TfrmMain::LoadPodmioty);

#include <QObject>

namespace Ochronix {

class EntityEvents : public QObject
{
    Q_OBJECT
public:
    /// The program's one notifier (lives as long as the application).
    static EntityEvents &instance();
    /// Emits entitiesChanged().
    static void notifyChanged();

Q_SIGNALS:
    /// Entities were added, changed or deleted: lists of entities should be read again.
    void entitiesChanged();

private:
    EntityEvents() = default;
};

} // namespace Ochronix
