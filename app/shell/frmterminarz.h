#pragma once
// TfrmTerminarz, "Terminarz": the deadline overview, a module child window of the main window,
// opened by the calendar window's "Terminy badań i szkoleń". Its one page "Terminarz" embeds
// the deadline list; switching to the page refreshes the list.

#include "framework/frmbasemdiwindow.h"

class QTabWidget;

namespace Ochronix {

class TfrmTerminarzDokumentacjaPracownicza;

class TfrmTerminarz : public TfrmBaseMDIWindow
{
    Q_OBJECT
public:
    TfrmTerminarz(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    QTabWidget *pcMain = nullptr;
    QWidget *tsTerminarz = nullptr;
    TfrmTerminarzDokumentacjaPracownicza *frmTerminarzDokumentacjaPracownicza = nullptr;
};

} // namespace Ochronix
