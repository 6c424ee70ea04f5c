#pragma once
// Lists and code-tree dictionaries that one module offers for choosing to the windows of other
// modules, by name, so that neither knows the other's code: the employee module offers its
// employee list, the accident card chooses the person filling it in from it.
//
//     Choosers::addList("frmPracownik", [](Connection &db, int userID, int entityID, QWidget *parent) {
//         return new TfrmPracownik(db, userID, entityID, TModeType::mtSelected, parent);
//     });
//     std::unique_ptr<TfrmBaseGridWindow> list(Choosers::createList("frmPracownik", db, user, entity, this));
//
// A list factory returns the list in choosing mode (mtSelected); the caller owns what it gets.
// Modules register their choosers once at start (ModuleContext), beside their windows.

#include <QString>

#include <functional>

class QWidget;

namespace Ochronix {

class Connection;
class TfrmBaseGridWindow;
class TfrmDefaultDictionary;

namespace Choosers {

using ListFactory =
    std::function<TfrmBaseGridWindow *(Connection &database, int userID, int entityID, QWidget *parent)>;
using DictionaryFactory = std::function<TfrmDefaultDictionary *(Connection &database, int userID, QWidget *parent)>;

/// Registers a list for choosing; a later one under the same name replaces it.
void addList(const QString &name, ListFactory factory);
/// Registers a code-tree dictionary; a later one under the same name replaces it.
void addDictionary(const QString &name, DictionaryFactory factory);
/// The list registered under the name, in choosing mode; nullptr when there is none.
TfrmBaseGridWindow *createList(const QString &name, Connection &database, int userID, int entityID, QWidget *parent);
/// The dictionary registered under the name; nullptr when there is none.
TfrmDefaultDictionary *createDictionary(const QString &name, Connection &database, int userID, QWidget *parent);
void clear();

} // namespace Choosers
} // namespace Ochronix
