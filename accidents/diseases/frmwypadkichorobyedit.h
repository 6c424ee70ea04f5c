#pragma once
// TfrmWypadkiChorobyEdit, "Choroby - edycja": one occupational-disease case of a business entity
// (WYPADKI_CHOROBY) with its three documents on pages with tabs on the left: the person's data,
// the notification of the suspected disease and the report on its effects, each an embedded
// editor of the case's one row in its table.
//
// "OK" writes the case and all three rows in one transaction (framework/savepart.h), also pages
// never opened: a failure anywhere rolls all of it back with a message naming the page, the
// window stays open with everything typed, and "OK" again writes it once.

#include "framework/frmbaseeditwindow.h"

namespace Ochronix {

class TfrmWypadkiChorobyPoszkodEdit;
class TfrmWypadkiChorobyZawiadomEdit;
class TfrmWypadkiChorobyZgloszEdit;

class TfrmWypadkiChorobyEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiChorobyEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    TfrmWypadkiChorobyPoszkodEdit *frmPoszkod = nullptr;
    TfrmWypadkiChorobyZgloszEdit *frmZglosz = nullptr;
    TfrmWypadkiChorobyZawiadomEdit *frmZawiadom = nullptr;

protected:
    void NewRecord() override;
    void LoadData() override;
    bool Accept() override;

private:
    QList<TfrmBaseEditWindow *> pages() const;
};

} // namespace Ochronix
