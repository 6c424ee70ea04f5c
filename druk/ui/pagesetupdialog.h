#pragma once
// Page setup of a report in the preview: paper, orientation and margins, remembered for each
// template in the user's settings and applied again whenever the template is printed.

#include "druk/engine/reportjob.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

namespace Ochronix::Druk {

class PageSetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PageSetupDialog(const PageSetup &setup, QWidget *parent = nullptr);

    PageSetup setup() const;
    void setSetup(const PageSetup &setup);

    /// Accepts only a setup that fits its paper (otherwise says why).
    void accept() override;

private:
    QComboBox *m_paper = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_top = nullptr;
    QDoubleSpinBox *m_right = nullptr;
    QDoubleSpinBox *m_bottom = nullptr;
};

/// The page setup the user chose for a template (by its file name), if any.
std::optional<PageSetup> rememberedPageSetup(const QString &templateFile);
void rememberPageSetup(const QString &templateFile, const PageSetup &setup);
/// Lays a job out on the paper remembered for its template, if any (for printing, exports and
/// the preview alike).
void applyRememberedPageSetup(ReportJob &job);

} // namespace Ochronix::Druk
