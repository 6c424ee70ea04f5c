#include "deadlines.h"

#include <algorithm>

namespace Ochronix {

DeadlineRegistry &DeadlineRegistry::instance()
{
    static DeadlineRegistry registry;
    return registry;
}

void DeadlineRegistry::add(const DeadlineCategory &category)
{
    m_categories.removeIf([&](const DeadlineCategory &c) { return c.heading == category.heading; });
    const auto at = std::upper_bound(m_categories.begin(), m_categories.end(), category.order,
                                     [](int order, const DeadlineCategory &c) { return order < c.order; });
    m_categories.insert(at, category);
}

} // namespace Ochronix
