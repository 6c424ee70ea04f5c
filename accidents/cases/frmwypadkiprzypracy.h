#pragma once
// TfrmWypadkiPrzyPracy: the accidents at work of a business entity, each with its first injured
// person; "Dodaj" and "Popraw" open the case window. Deleting a case deletes its documents.

#include "framework/frmbasegridwindow.h"

namespace Ochronix {

class TfrmWypadkiPrzyPracy : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmWypadkiPrzyPracy(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent = nullptr);

protected:
    TfrmBaseEditWindow *CreateEditWindow() override;
    QString DeleteQuestion() override;

private:
    int m_entityID;
};

} // namespace Ochronix
