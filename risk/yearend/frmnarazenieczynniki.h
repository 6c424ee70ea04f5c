#pragma once
// "Narażenie na czynniki szkodliwe": for the current entity and one year (at first the year
// before the current one), the employees exposed to harmful factors on 31 December by kind of
// factor and position, from the risk assessments and the hazard cards (yearendfigures.h). Read
// only; a double click on a figure lists its employees; printed by "Narażenie na czynniki
// szkodliwe.fr3", exported to a workbook.

#include "risk/yearend/yearendwindow.h"

class QSpinBox;
class QPushButton;

namespace Ochronix {

class TfrmNarazenieCzynniki : public TYearEndWindow
{
    Q_OBJECT
public:
    TfrmNarazenieCzynniki(Connection &database, int userID, int entityID, QWidget *parent = nullptr);

    /// Columns: "Zatrudnieni", the five kinds of factors, "Narażeni ogółem".
    static constexpr int colZatrudnieni = 0;
    static constexpr int colOgolem = 1 + Risk::ExposureKindCount;
    static int KindColumn(Risk::ExposureKind kind) { return 1 + int(kind); }

    void Compute();
    const Risk::ExposureData &Data() const { return m_data; }

    QString TemplateName() const override;
    QString PrintQuery() const override;

    QSpinBox *seRok = nullptr;
    QPushButton *btnOblicz = nullptr;

protected:
    QString ExportFileName() const override;

private:
    Risk::ExposureData m_data;
};

} // namespace Ochronix
