#pragma once
// TfrmWypadkiWDrodzePrint: "Wypadki w drodze - menager wydruku", every document of one
// commuting accident; "Drukuj zaznaczone" prints the notification, card, cover, explanations,
// register and the witnesses' statements in this order. A document whose record is missing
// cannot be ticked or printed.

#include "framework/frmbaseprintmanager.h"

namespace Ochronix {

class TfrmWypadkiWDrodzePrint : public TfrmBasePrintManager
{
    Q_OBJECT
public:
    TfrmWypadkiWDrodzePrint(Connection &database, int caseKey, int userID, QWidget *parent = nullptr);
};

} // namespace Ochronix
