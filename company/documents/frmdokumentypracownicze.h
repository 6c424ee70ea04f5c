#pragma once
// "Dokumenty pracownicze": the employee documents of a business entity (PRACOWNIK_DOKUMENT, at
// most one per employee, listed for the entity of its employee). The drop-down "Dokumenty
// pracownicze" opens the employee's records: employment and course history, the statement of
// acquaintance, the scope of duties, examinations and referrals, protective equipment, and the
// training module. The report menu holds the card of issued protective equipment.

#include "company/documents/documentlist.h"
#include "company/documents/documentedit.h"

namespace Ochronix {

class TfrmDokumentyPracownicze : public TfrmDokumentyLista
{
    Q_OBJECT
public:
    TfrmDokumentyPracownicze(Connection &database, int userID, int entityID, TModeType mode = TModeType::mtNormal,
                             QWidget *parent = nullptr);

    QAction *actWydaneSrodkiBHP = nullptr;

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;
    TfrmBaseGridWindow *CreateSubjectList() override;
    QString SubjectColumn() const override { return QStringLiteral("ID_PRACOWNIK"); }
};

class TfrmDokumentyPracowniczeEdit : public TfrmDokumentEdit
{
    Q_OBJECT
public:
    TfrmDokumentyPracowniczeEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
};

} // namespace Ochronix
