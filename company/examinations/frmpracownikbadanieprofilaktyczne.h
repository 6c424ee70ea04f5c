#pragma once
// "Badania profilaktyczne": the preventive examinations of one employee (BADANIA_PROFILAKTYCZNE):
// kind ("Brak", "Wstępne", "Okresowe", "Kontrolne", stored as text), date, the date of the next
// one as typed, contraindications and remarks. The register of employees' examinations lists
// these rows.

#include "framework/frmbaseeditwindow.h"
#include "framework/frmbasegridwindow.h"

class QComboBox;
class QPlainTextEdit;

namespace Ochronix {

class DateEdit;

class TfrmPracownikBadanieProfilaktyczne : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmPracownikBadanieProfilaktyczne(Connection &database, int userID, int employeeID,
                                       TModeType mode = TModeType::mtNormal, QWidget *parent = nullptr);
};

class TfrmPracownikBadanieProfilaktyczneEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmPracownikBadanieProfilaktyczneEdit(Connection &database, int userID, QWidget *parent = nullptr);

    QComboBox *cbRodzajBadan = nullptr;
    DateEdit *dtDataBadania = nullptr;
    DateEdit *dtDataKolejnegoBadania = nullptr;
    QPlainTextEdit *memPrzeciwskazania = nullptr;
    QPlainTextEdit *memUwagi = nullptr;

protected:
    /// A new examination starts as "Brak".
    void NewRecord() override;
};

} // namespace Ochronix
