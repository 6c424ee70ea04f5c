#pragma once
// TfrmWypadkiWDrodze: the commuting accidents of a business entity, each with its injured
// employee; the tab "Wypadki w drodze" of the accidents window.

#include "accidents/cases/caselist.h"

namespace Ochronix {

class TfrmWypadkiWDrodze : public TAccidentCaseList
{
    Q_OBJECT
public:
    TfrmWypadkiWDrodze(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent = nullptr);

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;
};

} // namespace Ochronix
