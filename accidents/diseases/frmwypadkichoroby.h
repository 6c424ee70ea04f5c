#pragma once
// TfrmWypadkiChoroby, "Choroby": the occupational-disease cases of a business entity, a tab of
// the accidents window, with the date of the notification and the disease it names. "Dodaj" and
// "Popraw" open the case window; "Usuń" deletes a case with its three documents.

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmWypadkiChoroby : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmWypadkiChoroby(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent = nullptr);

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;
    QString DeleteQuestion() override;
    void actEditExecute() override;

private:
    int m_entityID;
    bool m_editing = false;
};

} // namespace Ochronix
