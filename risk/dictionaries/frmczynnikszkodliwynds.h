#pragma once
// "Lista czynników": the harmful factors with their exposure limits NDS, NDSCh and NDSP
// (RYZYKO_BAZA_NDS), searched by "Nazwa:" (any part of the name, any letter case) on "Wyszukaj"
// or Enter. The measured-factor window opens it for choosing a factor with its limits.
//
// The factors supplied with the program (marked "SYS" or "PYL" in DEF_UNLOCK) cannot be changed
// or deleted: "Popraw" and "Usuń" say so instead. The user's own factors can.

#include "framework/frmbasegridwindow.h"

class QLineEdit;

namespace Ochronix {

class TfrmCzynnikSzkodliwyNDS : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmCzynnikSzkodliwyNDS(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                            QWidget *parent = nullptr);

    /// Every run of the list query searches by "Nazwa:".
    void BuildListQuery() override;
    /// Whether the current row is one of the supplied factors.
    bool IsSuppliedRow() const;

    QLineEdit *edNazwa = nullptr;

protected:
    void actEditExecute() override;
    void actDeleteExecute() override;

private:
    /// False (with the message) on a supplied factor.
    bool mayChange();
};

} // namespace Ochronix
