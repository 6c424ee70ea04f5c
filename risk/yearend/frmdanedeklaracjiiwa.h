#pragma once
// "Dane do deklaracji IWA": for the current entity and the chosen calendar years (at first the
// three years before the current one), the figures of the accident-insurance declaration per
// year and their sums (yearendfigures.h). Read only; a double click on a figure lists its
// employees; printed by "Dane do deklaracji IWA.fr3", exported to a workbook.

#include "risk/yearend/yearendwindow.h"

class QSpinBox;
class QPushButton;

namespace Ochronix {

class TfrmDaneDeklaracjiIWA : public TYearEndWindow
{
    Q_OBJECT
public:
    TfrmDaneDeklaracjiIWA(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    /// The columns of the grid.
    enum Column { colUbezpieczeni, colPoszkodowani, colSmiertelniCiezcy, colSmiertelni, colCiezcy, colZagrozenie };

    /// The rule of the average number of insured, as the tool tips state it.
    static QString AveragingRule();

    /// Computes the figures of the years in the fields; false (with a message) when the years
    /// are wrong.
    bool Compute();
    const Risk::IwaData &Data() const { return m_data; }

    QString TemplateName() const override;
    QString PrintQuery() const override;

    QSpinBox *seRokOd = nullptr;
    QSpinBox *seRokDo = nullptr;
    QPushButton *btnOblicz = nullptr;

protected:
    QString ExportFileName() const override;

private:
    Risk::IwaData m_data;
};

} // namespace Ochronix
