#pragma once
// TWitnessEdit: the statement of one witness of an accident, the same for every kind of case
// (at work, on the way to or from work, non-work); each kind names its table, the case column
// and the few captions that differ. "Wybierz z listy pracowników" fills the witness's data from
// an employee of the entity (the fields are emptied first); the clear button empties them and
// keeps statement, date and place.

#include "framework/frmbaseeditwindow.h"

#include <functional>

namespace Ochronix {

struct WitnessForm
{
    const char *objectName;
    QString table;
    QString foreignKey;
    /// PESEL, identity card, employer and position (the witness of an accident at work).
    bool employment = false;
    QString birthDateCaption = QStringLiteral("dnia:");
    QString flatCaption = QStringLiteral("Mieszkania:");
    QString residenceCaption = QStringLiteral("Zamieszkały(a):");
    QString clearCaption = QStringLiteral("Wyczyść");
};

class TWitnessEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TWitnessEdit(Connection &database, int userID, int entityID, const WitnessForm &form, QWidget *parent = nullptr);
    /// Fills the witness's data from an employee row (columns of PRACOWNIK with NAZWA and PG_NAZWA).
    void FillFromEmployee(const std::function<QVariant(const QString &column)> &value);
    void WybierzPracownika();
    void WyczyscDane();

private:
    int m_entityID;
};

} // namespace Ochronix
