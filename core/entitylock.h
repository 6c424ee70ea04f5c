#pragma once
// Work on the records of one business entity that must not run twice at the same time (the
// imports, which read what the entity has and then add what it lacks).

#include <functional>

namespace Ochronix {

class Connection;

/// Runs `work` in one transaction that first locks the entity's row, and commits it. A second
/// workstation doing the same for the same entity waits until the first has finished and then
/// starts afresh, so it sees everything the first stored. A failure of `work` rolls everything
/// back and is passed on. Returns false, running nothing, when there is no such entity.
bool runWithEntityLocked(Connection &connection, int entityId, const std::function<void()> &work);

} // namespace Ochronix
