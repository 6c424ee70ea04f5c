#include "choosers.h"

#include <QHash>

namespace Ochronix::Choosers {

namespace {
QHash<QString, ListFactory> &lists()
{
    static QHash<QString, ListFactory> registered;
    return registered;
}
QHash<QString, DictionaryFactory> &dictionaries()
{
    static QHash<QString, DictionaryFactory> registered;
    return registered;
}
} // namespace

void addList(const QString &name, ListFactory factory)
{
    lists().insert(name, std::move(factory));
}

void addDictionary(const QString &name, DictionaryFactory factory)
{
    dictionaries().insert(name, std::move(factory));
}

bool hasList(const QString &name)
{
    return bool(lists().value(name));
}

TfrmBaseGridWindow *createList(const QString &name, Connection &database, int userID, int entityID, QWidget *parent,
                               TModeType mode)
{
    const ListFactory factory = lists().value(name);
    return factory ? factory(database, userID, entityID, mode, parent) : nullptr;
}

TfrmDefaultDictionary *createDictionary(const QString &name, Connection &database, int userID, QWidget *parent)
{
    const DictionaryFactory factory = dictionaries().value(name);
    return factory ? factory(database, userID, parent) : nullptr;
}

void clear()
{
    lists().clear();
    dictionaries().clear();
}

} // namespace Ochronix::Choosers
