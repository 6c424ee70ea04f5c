#pragma once
// TfrmWypadkiChorobyZawiadomEdit, "Zawiadomienie o skutkach choroby zawodowej": the report on the
// effects of an occupational disease after the sanitary inspector's decision
// (WYPADKI_CH_ZAWIADOM, one row per case). Each decision is "Brak danych" (NULL), "Tak" (1) or
// "Nie" (0); the number of days or months beside a decision is open exactly while it shows "Tak"
// and keeps what was typed when closed.

#include "framework/frmbaseeditwindow.h"

class QComboBox;

namespace Ochronix {

class TPicker;

class TfrmWypadkiChorobyZawiadomEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiChorobyZawiadomEdit(Connection &database, int userID, QWidget *parent = nullptr);

    TPicker *pickChoroba = nullptr;
    QComboBox *cbCzasowaNiezdolnosc = nullptr;

protected:
    void LoadData() override;

private:
    void applyDecisions();
    /// The decisions and the fields that follow them.
    QList<QPair<QComboBox *, QWidget *>> m_following;
};

} // namespace Ochronix
