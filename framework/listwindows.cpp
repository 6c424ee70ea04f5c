#include "framework/listwindows.h"

#include <QHash>

namespace Ochronix::ListWindows {

namespace {
QHash<QString, Factory> &factories()
{
    static QHash<QString, Factory> all;
    return all;
}
} // namespace

void add(const QString &name, Factory factory)
{
    factories().insert(name, std::move(factory));
}

bool has(const QString &name)
{
    return bool(factories().value(name));
}

TfrmBaseGridWindow *create(const QString &name, Connection &database, int userID, int entityID, TModeType mode,
                           QWidget *parent)
{
    const Factory factory = factories().value(name);
    return factory ? factory(database, userID, entityID, mode, parent) : nullptr;
}

void clear()
{
    factories().clear();
}

} // namespace Ochronix::ListWindows
