#pragma once
// TfrmWypadkiWDrodzeEdit: one accident on the way to or from work (WYPADKI_W_DRODZE) with tabs
// on the left: the notification, the injured employee with his explanations, the witnesses
// and the card. "OK" writes the case and every editor in one transaction (savepart.h): a
// failure anywhere rolls all of it back and the window stays open with the message. Without an
// injured employee "OK" says so and saves nothing.

#include "framework/frmbaseeditwindow.h"

namespace Ochronix {

class TSwiadkowieTabs;
class TfrmWypadkiWDrodzePoszkodEdit;
class TfrmWypadkiWDrodzePoszkodKartaEdit;
class TfrmWypadkiWDrodzePoszkodWyjasnEdit;

class TfrmWypadkiWDrodzeEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiWDrodzeEdit(int entityID, int userID, Connection &database, QWidget *parent = nullptr);

    /// "Wybierz z listy pracowników" / "Wyczyść dane zgłaszającego" of the reporter.
    void WybierzZglaszajacego();
    void WyczyscZglaszajacego();
    /// The same for the person conducting the proceedings.
    void WybierzProwadzacego();
    void WyczyscProwadzacego();

    TfrmWypadkiWDrodzePoszkodEdit *frmPoszkodowany = nullptr;
    TfrmWypadkiWDrodzePoszkodWyjasnEdit *frmWyjasnienia = nullptr;
    TfrmWypadkiWDrodzePoszkodKartaEdit *frmKarta = nullptr;
    TSwiadkowieTabs *swiadkowie = nullptr;

protected:
    void LoadData() override;
    bool Accept() override;

private:
    int m_entityID;
};

} // namespace Ochronix
