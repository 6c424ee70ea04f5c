#pragma once
// List windows one module offers other modules for choosing a row or embedding, by name, so that
// neither knows the other's code: the risk assessment chooses the position from the company
// module's position list without including it.
//
//     ListWindows::add("frmStanowisko", [](Connection &db, int userID, int entityID, TModeType mode,
//                                          QWidget *parent) -> TfrmBaseGridWindow * {
//         return new TfrmStanowisko(db, userID, entityID, mode, parent);
//     });
//     std::unique_ptr<TfrmBaseGridWindow> list(ListWindows::create("frmStanowisko", db, user, entity,
//                                                                  TModeType::mtSelected, this));
//
// create returns nullptr for a name nobody offered; callers then leave the command out.

#include "framework/frmbasegridwindow.h"

#include <QString>

#include <functional>

namespace Ochronix {

namespace ListWindows {

using Factory = std::function<TfrmBaseGridWindow *(Connection &database, int userID, int entityID, TModeType mode,
                                                   QWidget *parent)>;

/// Offers a list window under its object name; a later offer of the same name replaces it.
void add(const QString &name, Factory factory);
/// Whether a list of that name is offered.
bool has(const QString &name);
/// A new list window of that name, or nullptr.
TfrmBaseGridWindow *create(const QString &name, Connection &database, int userID, int entityID, TModeType mode,
                           QWidget *parent);
void clear();

} // namespace ListWindows
} // namespace Ochronix
