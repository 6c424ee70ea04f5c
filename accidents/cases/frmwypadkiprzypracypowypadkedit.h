#pragma once
// TfrmWypadkiPrzyPracyPowypadkEdit: the post-accident instruction of an accident at work
// (WYPADKI_PP_POWYPADKOW under ID_WYPADKI_PRZY_PRACY, one per case), embedded by the case window.
// "Wybierz pracownika z listy" takes first name, surname and position of an employee of the
// entity (a value the employee lacks leaves its field as it was); "Wyczyść" empties the three.

#include "framework/frmbaseeditwindow.h"

#include <functional>

namespace Ochronix {

class TfrmWypadkiPrzyPracyPowypadkEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmWypadkiPrzyPracyPowypadkEdit(Connection &database, int userID, int entityID, QWidget *parent = nullptr);
    void FillFromEmployee(const std::function<QVariant(const QString &column)> &value);
    void WybierzPracownika();
    void WyczyscDane();

private:
    int m_entityID;
};

} // namespace Ochronix
