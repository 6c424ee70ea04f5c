#include "entityevents.h"

namespace Ochronix {

EntityEvents &EntityEvents::instance()
{
    static EntityEvents events;
    return events;
}

void EntityEvents::notifyChanged()
{
    Q_EMIT instance().entitiesChanged();
}

} // namespace Ochronix
