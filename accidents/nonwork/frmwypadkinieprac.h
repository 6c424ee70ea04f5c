#pragma once
// TfrmWypadkiNieprac: the non-work accidents of a business entity, each with its first injured
// person; the tab "Wypadki niepracownicze" of the accidents window.

#include "accidents/cases/caselist.h"

namespace Ochronix {

class TfrmWypadkiNieprac : public TAccidentCaseList
{
    Q_OBJECT
public:
    TfrmWypadkiNieprac(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent = nullptr);

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;
};

} // namespace Ochronix
