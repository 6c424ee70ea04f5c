#pragma once
// "Rejestr wyników badań i pomiarów czynników szkodliwych dla zdrowia na stanowisku pracy": the
// register of one job position, a header (REJESTR_CZYNNIKOW: card number and the date the
// register was founded, one row per position) above its yearly rows (REJESTR_CZYNNIKOW_WYNIK:
// persons employed, women, juveniles, at night, and those working where admissible values are
// exceeded). The header is read when the window is created and stored by "Zapisz": the first
// "Zapisz" creates it, later ones change it.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"

class QLineEdit;

namespace Ochronix {

class DateEdit;

class TfrmStanowiskoRejestr : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoRejestr(Connection &database, int userID, int positionID, TModeType mode = TModeType::mtNormal,
                          QWidget *parent = nullptr);

    /// Stores the header; false (with a message) when the date is no date or the database
    /// refused it.
    bool SaveHeader();

    QLineEdit *edNrKarty = nullptr;
    DateEdit *dtDataZalozenia = nullptr;
    QAction *actZapisz = nullptr;

private:
    void loadHeader();

    int m_positionID;
};

class TfrmStanowiskoRejestrEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmStanowiskoRejestrEdit(Connection &database, int userID, QWidget *parent = nullptr);
};

} // namespace Ochronix
