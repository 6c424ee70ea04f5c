#pragma once
// "Szkolenia": the training module's window for the current business entity. Its page
// "Szkolenia" embeds the list of the entity's trainings.

#include "framework/frmbasemdiwindow.h"

class QTabWidget;

namespace Ochronix {

class TfrmDokumentySzkoleniowe;

class TfrmSzkolenia : public TfrmBaseMDIWindow
{
    Q_OBJECT
public:
    TfrmSzkolenia(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    QTabWidget *pcMain = nullptr;
    TfrmDokumentySzkoleniowe *frmDokumentySzkoleniowe = nullptr;
};

} // namespace Ochronix
