#include "choosers.h"

#include "core/messageservice.h"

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
QHash<QString, KeysChooser> &keyChoosers()
{
    static QHash<QString, KeysChooser> registered;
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

void addKeysChooser(const QString &name, KeysChooser chooser)
{
    keyChoosers().insert(name, std::move(chooser));
}

bool hasKeysChooser(const QString &name)
{
    return bool(keyChoosers().value(name));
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

std::unique_ptr<TfrmBaseGridWindow> chooseRow(const QString &name, TfrmBaseWindow &owner, int entityID,
                                              const QString &unavailable, const QVariant &current)
{
    std::unique_ptr<TfrmBaseGridWindow> list(createList(name, owner.Database(), owner.UserID(), entityID, &owner));
    if (!list) {
        if (!unavailable.isEmpty())
            messages().warning(&owner, unavailable);
        return nullptr;
    }
    if (!current.isNull() && current.isValid())
        list->SetSelectedFieldValue(current.toString());
    list->exec();
    if (!list->IsSelection() || list->RowCount() == 0)
        return nullptr;
    return list;
}

std::optional<QList<int>> chooseKeys(const QString &name, TfrmBaseWindow &owner, const QList<int> &current,
                                     const QString &unavailable)
{
    const KeysChooser chooser = keyChoosers().value(name);
    if (!chooser) {
        messages().warning(&owner, unavailable);
        return std::nullopt;
    }
    return chooser(owner.Database(), owner.UserID(), current, &owner);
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
    keyChoosers().clear();
}

} // namespace Ochronix::Choosers
