#pragma once
// Runs a template over its data and produces the rendered pages.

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

    /// Evaluates an expression with the template's variables (no datasets open).
    QVariant evaluate(const QString &expression);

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
    const ReportTemplate &m_report;
    DataProvider &m_data;
    QString m_folder;
    QList<VariableEntry> m_variables;
};

} // namespace Ochronix::Druk
