#pragma once
// "Dokumenty": the documents module of the current business entity, with the employee documents,
// the position documents and the carcinogen catalogue on three tabs ("Rakotwórcze" comes first
// into view). The catalogue belongs to another module: the tab holds what that module registered
// as "frmRakotwKatalog", or a note while nothing is registered. Switching to a tab refreshes its
// list.

#include "framework/frmbasemdiwindow.h"

class QLabel;
class QTabWidget;

namespace Ochronix {

class TfrmDokumentyPracownicze;
class TfrmDokumentyStanowiskowe;
class TfrmBaseGridWindow;

class TfrmDokumenty : public TfrmBaseMDIWindow
{
    Q_OBJECT
public:
    TfrmDokumenty(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    enum Tab { TabPracownicze, TabStanowiskowe, TabRakotworcze };

    /// The registered name of the carcinogen catalogue shown on the third tab.
    static const char *const CatalogueName;

    QTabWidget *pcMain = nullptr;
    TfrmDokumentyPracownicze *frmDokumentyPracownicze = nullptr;
    TfrmDokumentyStanowiskowe *frmDokumentyStanowiskowe = nullptr;
    /// The catalogue's window, or nullptr (then lblBrakKatalogu says so).
    QWidget *frmRakotwKatalog = nullptr;
    QLabel *lblBrakKatalogu = nullptr;

protected:
    void FormShow() override;

private:
    void tabChanged(int index);
};

} // namespace Ochronix
