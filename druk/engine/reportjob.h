#pragma once
// A template run for a preview: its data, its variables and its pages, laid out page by page
// as they are asked for; the page setup (paper, orientation, margins) can be changed, and the
// report is laid out again on the new paper.

#include "druk/engine/datasource.h"
#include "druk/engine/document.h"
#include "druk/engine/reporttemplate.h"

#include <QMarginsF>
#include <QSizeF>
#include <QVariant>

#include <memory>

namespace Ochronix::Druk {

class Renderer;

/// Paper, orientation and margins for every page of a report (the pages run by subreports
/// keep theirs).
struct PageSetup
{
    QSizeF paper{210, 297}; ///< mm, the paper upright (width <= height)
    bool landscape = false;
    QMarginsF margins{10, 10, 10, 10}; ///< mm: left, top, right, bottom
    bool operator==(const PageSetup &) const = default;

    /// The setup of a template's first printed page.
    static PageSetup of(const ReportTemplate &report);
    /// An empty text when the setup fits its paper, else what is wrong (Polish, for the user).
    QString problem() const;
    /// Applies the setup to the template's printed pages.
    void applyTo(ReportTemplate &report) const;
};

class ReportJob
{
public:
    /// `fileName` names the template (for remembering its page setup).
    ReportJob(ReportTemplate report, std::unique_ptr<DataProvider> data, const QString &templateFolder,
              const QString &fileName);
    ~ReportJob();
    ReportJob(const ReportJob &) = delete;
    ReportJob &operator=(const ReportJob &) = delete;

    QString fileName() const { return m_fileName; }
    const ReportTemplate &report() const { return *m_report; }

    void setVariable(const QString &name, const QVariant &value);
    void setVariableExpression(const QString &name, const QString &expression);

    PageSetup pageSetup() const { return PageSetup::of(*m_report); }
    /// Lays the report out again from its first page on the new paper; throws ReportError when
    /// the setup does not fit its paper.
    void setPageSetup(const PageSetup &setup);

    /// Renders until `pages` pages are ready (or the report has ended); throws ReportError.
    void renderUntil(int pages);
    bool finished() const;
    int pagesReady() const;
    /// The pages so far; the reference stays valid until the next setPageSetup().
    const Document &document() const;
    /// All pages (renders the rest first).
    const Document &complete();

private:
    void restart();

    std::shared_ptr<ReportTemplate> m_report;
    std::unique_ptr<DataProvider> m_data;
    QString m_folder;
    QString m_fileName;
    QList<std::pair<QString, QVariant>> m_values;
    QList<std::pair<QString, QString>> m_expressions;
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace Ochronix::Druk
