#pragma once
// Runs a template over its data and produces the rendered pages: all at once, or page by page
// (a preview shows the first page while the rest is still being laid out).

#include "druk/engine/datasource.h"
#include "druk/engine/document.h"
#include "druk/engine/reporttemplate.h"

#include <QVariant>

#include <memory>

namespace Ochronix::Druk {

class Renderer
{
public:
    /// The template folder is where image files named by the template are looked for.
    Renderer(const ReportTemplate &report, DataProvider &data, const QString &templateFolder = {});
    ~Renderer();
    Renderer(const Renderer &) = delete;
    Renderer &operator=(const Renderer &) = delete;

    /// Sets a variable to a value (replaces the template's expression of the same name).
    void setVariable(const QString &name, const QVariant &value);
    /// Sets a variable to an expression, e.g. "'YYYY-MM-DD'".
    void setVariableExpression(const QString &name, const QString &expression);

    /// Renders all pages; throws ReportError.
    Document render();

    /// Renders until at least `pages` pages are complete or the report has ended; call again for
    /// more. The template is laid out once: page totals ("Strona 1 z [TotalPages]") in objects
    /// of a fixed size are filled in when the last page is done. Throws ReportError; after an
    /// error every further call throws it again.
    void renderUntil(int pages);
    bool finished() const;
    /// Pages complete so far (all of them once finished).
    int pagesReady() const;
    /// The pages rendered so far; the list grows with renderUntil().
    const Document &document() const;

    /// Evaluates an expression with the template's variables (no datasets open).
    QVariant evaluate(const QString &expression);

    /// Most pages one report may have; a template that produces more stops with a message.
    static constexpr int MaxPages = 100000;

private:
    class Run;
    struct VariableEntry
    {
        QString name;
        QString expression;
        QVariant value;
        bool isValue = false;
    };
    VariableEntry &variableEntry(const QString &name);
    void start();

    const ReportTemplate &m_report;
    DataProvider &m_data;
    QString m_folder;
    QList<VariableEntry> m_variables;
    std::unique_ptr<Run> m_run;
    QString m_error;
};

} // namespace Ochronix::Druk
