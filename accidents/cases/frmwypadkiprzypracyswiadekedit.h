#pragma once
// TfrmWypadkiPrzyPracySwiadekEdit: the statement of one witness of an accident at work
// (WYPADKI_PP_SWIADKOWIE under ID_WYPADKI_PRZY_PRACY), embedded by the case window, one tab per
// witness. "Wybierz z listy pracowników" fills the witness's data from an employee of the entity
// (the fields are emptied first); "Wyczyść" empties them and keeps statement, date and place.

#include "framework/frmbaseeditwindow.h"

#include <functional>

namespace Ochronix {

class TfrmWypadkiPrzyPracySwiadekEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiPrzyPracySwiadekEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
    /// Fills the witness's data from an employee row (columns of PRACOWNIK with NAZWA and PG_NAZWA).
    void FillFromEmployee(const std::function<QVariant(const QString &column)> &value);
    void WybierzPracownika();
    void WyczyscDane();

private:
    int m_entityID;
};

} // namespace Ochronix
