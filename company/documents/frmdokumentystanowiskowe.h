#pragma once
// "Dokumenty stanowiskowe": the position documents of a business entity (STANOWISKO_DOKUMENT, at
// most one per position). The drop-down "Dokumenty stanowiskowe" opens the position's records:
// the position itself, its training programme and specialist training (training module), the
// required examinations and protective equipment, and the hazard cards and register.

#include "company/documents/documentedit.h"
#include "company/documents/documentlist.h"

namespace Ochronix {

class TfrmDokumentyStanowiskowe : public TfrmDokumentyLista
{
    Q_OBJECT
public:
    TfrmDokumentyStanowiskowe(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                              QWidget *parent = nullptr);

    /// "Informacje o stanowisku": the position's own edit window; the list is refreshed after OK.
    void EditPosition();

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;
    TfrmBaseGridWindow *CreateSubjectList() override;
    QString SubjectColumn() const override { return QStringLiteral("ID_STANOWISKO"); }
};

class TfrmDokumentyStanowiskoweEdit : public TfrmDokumentEdit
{
    Q_OBJECT
public:
    TfrmDokumentyStanowiskoweEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
};

} // namespace Ochronix
