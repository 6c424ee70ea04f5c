#pragma once
// "Zagrożenia zawodowe": the dictionary of occupational hazards (ZAGROZENIA_ZAWODOWE) with the
// hazard, its source and its possible harm, searched by "Zagrożenie:" (any part of the hazard,
// any letter case) on "Wyszukaj" or Enter. The hazard-analysis window opens it for choosing a
// hazard, whose three texts it takes.

#include "framework/frmbasegridwindow.h"

class QLineEdit;

namespace Ochronix {

class TfrmRyzykoZawodoweZagrozenia : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmRyzykoZawodoweZagrozenia(Connection &database, int userID, TModeType mode = TModeType::mtNormal,
                                 QWidget *parent = nullptr);

    /// Every run of the list query searches by "Zagrożenie:".
    void BuildListQuery() override;

    QLineEdit *edZagrozenie = nullptr;
};

} // namespace Ochronix
