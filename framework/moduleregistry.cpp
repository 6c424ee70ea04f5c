#include "moduleregistry.h"

namespace Ochronix {

ModuleRegistry &ModuleRegistry::instance()
{
    static ModuleRegistry registry;
    return registry;
}

void ModuleRegistry::add(const ModuleEntry &entry)
{
    for (ModuleEntry &existing : m_entries)
        if (existing.name == entry.name) {
            existing = entry;
            return;
        }
    m_entries.append(entry);
}

const ModuleEntry *ModuleRegistry::find(const QString &name) const
{
    for (const ModuleEntry &entry : m_entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace Ochronix
