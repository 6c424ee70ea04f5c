#pragma once
// "Wydane środki BHP - menedżer wydruku": which issues of one employee go on the card of issued
// clothing and equipment ("Wydane środki BHP.fr3"). The window is opened for an employee's
// document (PRACOWNIK_DOKUMENT); each issue is a tick box ticked when its PRINT flag is 1.
// "Drukuj zaznaczone" stores the ticks as the flags in one transaction, then prints the card
// for the document, which shows the flagged issues.

#include "framework/frmbaseprintmanager.h"

namespace Ochronix {

class TfrmPracownikBHPWydaneSrodkiPrint : public TfrmBasePrintManager
{
    Q_OBJECT
public:
    TfrmPracownikBHPWydaneSrodkiPrint(Connection &database, int userID, int documentID, QWidget *parent = nullptr);

    static constexpr const char *TemplateFile = "Wydane środki BHP.fr3";

    /// The key of the employee's document, created when the employee has none. Throws DatabaseError.
    static int EmployeeDocument(Connection &database, int employeeID);
    int DocumentID() const { return m_documentID; }

protected:
    void BeforePrintChecked() override;

private:
    int m_documentID;
};

} // namespace Ochronix
