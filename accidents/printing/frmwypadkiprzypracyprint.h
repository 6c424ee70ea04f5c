#pragma once
// TfrmWypadkiPrzyPracyPrint: the check-list of every document one accident-at-work case prints.
// Shown in this order: the case's documents (site inspection, the notices to the labour
// inspectorate and the prosecutor, the notification to the safety unit, the post-accident
// instruction, the order appointing the team), the photographs of the site, the witnesses'
// statements, then each injured person with the cover, the statistical card, the post-accident
// protocol, the explanations and the letter to ZUS.
//
// A case document whose record is missing is disabled; the two notices only when the case has to
// be notified (CaseRules::NotifiesInspectorate: more than one injured, or a case or person of
// severity "Ciężki" or "Śmiertelny"). Every enabled item starts ticked. "Drukuj zaznaczone"
// prints the site inspection, the photographs, the two notices, the team order, the notification
// to the safety unit, the instruction, the witnesses, then person after person.

#include "framework/frmbaseprintmanager.h"

namespace Ochronix {

class TfrmWypadkiPrzyPracyPrint : public TfrmBasePrintManager
{
    Q_OBJECT
public:
    TfrmWypadkiPrzyPracyPrint(Connection &database, int userID, int caseID, QWidget *parent = nullptr);

    /// Templates of the case's documents.
    static constexpr const char *OgledzinyTemplate = "Protokół z oględzin miejsca wypadku przy pracy.fr3";
    static constexpr const char *PipTemplate = "Zawiadomienie o wypadku do PIP.fr3";
    static constexpr const char *ProkuraturaTemplate = "Zawiadomienie o wypadku do Prokuratury.fr3";
    static constexpr const char *KomorkaBhpTemplate = "Zgłoszenie wypadku do komórki BHP.fr3";
    static constexpr const char *PolecenieTemplate = "Polecenie powypadkowe przy pracy .fr3";
    static constexpr const char *ZespolTemplate = "Wypadki przy pracy - powołanie zespółu powypadkowego.fr3";
    static constexpr const char *FotoTemplate = "Fotografia miejsca wypadku.fr3";
    static constexpr const char *SwiadekTemplate = "Informacje od świadka.fr3";

    /// Whether the case has to be notified to the labour inspectorate and the prosecutor.
    bool Notifies() const { return m_notifies; }

private:
    bool m_notifies = false;
};

} // namespace Ochronix
