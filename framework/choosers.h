#pragma once
// Lists and code-tree dictionaries that one module offers to the windows of other modules, by
// name, so that neither knows the other's code: the company module offers its employee and
// position lists, the accident card chooses the person filling it in from one, the risk
// assessment chooses the position and embeds the energy expenditure list.
//
//     Choosers::addList("frmPracownik", [](Connection &db, int userID, int entityID, TModeType mode,
//                                          QWidget *parent) -> TfrmBaseGridWindow * {
//         return new TfrmPracownik(db, userID, entityID, mode, parent);
//     });
//     std::unique_ptr<TfrmBaseGridWindow> list(Choosers::createList("frmPracownik", db, user, entity, this));
//
// createList opens the list in choosing mode (mtSelected) unless told otherwise (mtFrame to embed
// it); the caller owns what it gets. It returns nullptr for a name nobody offered: callers then
// leave the command out or say it is not available. Modules register their offers once at start
// (ModuleContext), beside their windows.
//
// A dialog that chooses several keys at once (the three parts of an insurance title) is offered
// the same way: chooseKeys gives it the current keys and returns the chosen ones.

#include "framework/frmbasegridwindow.h"

#include <QString>

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace Ochronix {

class Connection;
class TfrmDefaultDictionary;

namespace Choosers {

using ListFactory = std::function<TfrmBaseGridWindow *(Connection &database, int userID, int entityID, TModeType mode,
                                                       QWidget *parent)>;
using DictionaryFactory = std::function<TfrmDefaultDictionary *(Connection &database, int userID, QWidget *parent)>;
/// Shows the dialog standing on `current`; the chosen keys, or nothing when the user cancelled.
using KeysChooser = std::function<std::optional<QList<int>>(Connection &database, int userID, const QList<int> &current,
                                                            QWidget *parent)>;

/// Offers a list window under its object name; a later offer under the same name replaces it.
void addList(const QString &name, ListFactory factory);
/// Registers a code-tree dictionary; a later one under the same name replaces it.
void addDictionary(const QString &name, DictionaryFactory factory);
/// Offers a dialog choosing several keys; a later offer under the same name replaces it.
void addKeysChooser(const QString &name, KeysChooser chooser);
/// Whether a dialog of that name is offered.
bool hasKeysChooser(const QString &name);
/// Whether a list of that name is offered.
bool hasList(const QString &name);
/// A new list window of that name in the given mode; nullptr when there is none.
TfrmBaseGridWindow *createList(const QString &name, Connection &database, int userID, int entityID, QWidget *parent,
                               TModeType mode = TModeType::mtSelected);
/// Opens the list offered under the name for choosing a row (standing on `current` when given)
/// and returns it when the user chose one, to read the chosen row's columns; nullptr when he did
/// not, or when nobody offers the list (then `unavailable` is said, unless it is empty).
std::unique_ptr<TfrmBaseGridWindow> chooseRow(const QString &name, TfrmBaseWindow &owner, int entityID,
                                              const QString &unavailable, const QVariant &current = {});
/// Opens the dialog offered under the name; the chosen keys, or nothing when the user cancelled
/// or nobody offers it (then `unavailable` is said).
std::optional<QList<int>> chooseKeys(const QString &name, TfrmBaseWindow &owner, const QList<int> &current,
                                     const QString &unavailable);
/// The dictionary registered under the name; nullptr when there is none.
TfrmDefaultDictionary *createDictionary(const QString &name, Connection &database, int userID, QWidget *parent);
void clear();

} // namespace Choosers
} // namespace Ochronix
