#pragma once
// TfrmWypadkiChorobyZgloszEdit, "Zgłoszenie podejrzenia choroby zawodowej": the notification of a
// suspected occupational disease to the district sanitary inspectorate (WYPADKI_CH_ZGLOSZ, one
// row per case), on two pages; the disease is chosen from the official list ("Dodaj", "Usuń").

#include "framework/frmbaseeditwindow.h"

namespace Ochronix {

class TPicker;

class TfrmWypadkiChorobyZgloszEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiChorobyZgloszEdit(Connection &database, int userID, QWidget *parent = nullptr);

    TPicker *pickChoroba = nullptr;
};

} // namespace Ochronix
