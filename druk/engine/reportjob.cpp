#include "reportjob.h"
#include "renderer.h"
#include "reporterror.h"

#include <climits>

namespace Ochronix::Druk {

namespace {

QString mm(double v)
{
    return QString::number(v, 'g', 4).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

PageSetup PageSetup::of(const ReportTemplate &report)
{
    PageSetup setup;
    for (const PageDef &page : report.pages) {
        if (report.isSubreportPage(page))
            continue;
        setup.paper = QSizeF(qMin(page.width, page.height), qMax(page.width, page.height));
        setup.landscape = page.landscape();
        setup.margins = QMarginsF(page.marginLeft, page.marginTop, page.marginRight, page.marginBottom);
        break;
    }
    return setup;
}

QString PageSetup::problem() const
{
    const double width = landscape ? paper.height() : paper.width();
    const double height = landscape ? paper.width() : paper.height();
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return QStringLiteral("Marginesy nie mogą być ujemne.");
    if (margins.left() + margins.right() >= width - 10 || margins.top() + margins.bottom() >= height - 10)
        return QStringLiteral("Marginesy są za duże dla papieru %1 × %2 mm.").arg(mm(width), mm(height));
    return {};
}

void PageSetup::applyTo(ReportTemplate &report) const
{
    for (PageDef &page : report.pages) {
        if (report.isSubreportPage(page))
            continue;
        page.width = landscape ? paper.height() : paper.width();
        page.height = landscape ? paper.width() : paper.height();
        page.marginLeft = margins.left();
        page.marginTop = margins.top();
        page.marginRight = margins.right();
        page.marginBottom = margins.bottom();
    }
}

ReportJob::ReportJob(ReportTemplate report, std::unique_ptr<DataProvider> data, const QString &templateFolder,
                     const QString &fileName)
    : m_report(std::make_shared<ReportTemplate>(std::move(report)))
    , m_data(std::move(data))
    , m_folder(templateFolder)
    , m_fileName(fileName)
{
    restart();
}

ReportJob::~ReportJob() = default;

void ReportJob::restart()
{
    m_renderer = std::make_unique<Renderer>(*m_report, *m_data, m_folder);
    for (const auto &[name, value] : std::as_const(m_values))
        m_renderer->setVariable(name, value);
    for (const auto &[name, expression] : std::as_const(m_expressions))
        m_renderer->setVariableExpression(name, expression);
}

void ReportJob::setVariable(const QString &name, const QVariant &value)
{
    m_values << std::make_pair(name, value);
    m_renderer->setVariable(name, value);
}

void ReportJob::setVariableExpression(const QString &name, const QString &expression)
{
    m_expressions << std::make_pair(name, expression);
    m_renderer->setVariableExpression(name, expression);
}

void ReportJob::setPageSetup(const PageSetup &setup)
{
    const QString problem = setup.problem();
    if (!problem.isEmpty())
        throw ReportError(problem);
    auto changed = std::make_shared<ReportTemplate>(*m_report);
    setup.applyTo(*changed);
    m_renderer.reset(); // it reads the template being replaced
    m_report = changed;
    restart();
}

void ReportJob::renderUntil(int pages)
{
    m_renderer->renderUntil(pages);
}

bool ReportJob::finished() const
{
    return m_renderer->finished();
}

int ReportJob::pagesReady() const
{
    return m_renderer->pagesReady();
}

const Document &ReportJob::document() const
{
    return m_renderer->document();
}

const Document &ReportJob::complete()
{
    m_renderer->renderUntil(INT_MAX);
    return m_renderer->document();
}

} // namespace Ochronix::Druk
