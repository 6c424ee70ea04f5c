#pragma once
// TfrmWypadkiNiepracPrint: "Wypadki niepracownicze - menager wydruku", every document of one
// non-work accident; "Drukuj zaznaczone" prints the site inspection, the notification, the
// witnesses' statements, then per injured person the cover, card and explanations. The site
// inspection cannot be ticked or printed while the case has none.

#include "framework/frmbaseprintmanager.h"

namespace Ochronix {

class TfrmWypadkiNiepracPrint : public TfrmBasePrintManager
{
    Q_OBJECT
public:
    TfrmWypadkiNiepracPrint(Connection &database, int caseKey, int userID, QWidget *parent = nullptr);
};

} // namespace Ochronix
