#pragma once
// TfrmWypadkiPrzyPracyPoszkodZUSEdit: the letter passing one injured person's case to ZUS
// (WYPADKI_PP_ZUS under ID_WYPADKI_PP_POSZKOD), embedded by the case window, one per person.
// The ZUS branch is chosen from the list registered as "frmZakladUbezpSpolecznych" (the company
// module's branches) and shown with its address; "Usuń" saves the letter without a branch.
// SKLADKI_ZUS is never shown: a new letter stores 0, a stored value is written back.

#include "framework/frmbaseeditwindow.h"

namespace Ochronix {

class TPicker;

class TfrmWypadkiPrzyPracyPoszkodZUSEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiPrzyPracyPoszkodZUSEdit(Connection &database, int userID, QWidget *parent = nullptr);
    TPicker *pickZus = nullptr;

protected:
    void NewRecord() override;
    QVariant GetExtraFieldValue(const QString &column) override;
    void SetExtraFieldValue(const QString &column, const QVariant &value) override;

private:
    QVariant m_skladki;
};

} // namespace Ochronix
