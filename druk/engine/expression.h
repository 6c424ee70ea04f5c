#pragma once
// The expression language of templates: literals ('text', 12.5, true, null), variables and
// system values (Page, TotalPages, Line), fields (Dataset.FIELD or Dataset."FIELD"),
// arithmetic (+ - * / div mod), string concatenation (+ or &), comparisons (= <> < > <= >=),
// and/or/not, functions (IIF, FORMATDATETIME, KWOTASLOWNIE, ... see reports/FORMAT.md) and the
// aggregates SUM, COUNT, AVG, MIN, MAX over the rows of a data band.
// Names of variables, fields and functions ignore letter case.

#include "druk/engine/values.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

namespace Ochronix::Druk {

class AggregateCall;

/// What an expression reads from the report being run.
class ExpressionContext
{
public:
    virtual ~ExpressionContext() = default;
    /// A variable or a system value; throws ReportError when the name is unknown.
    virtual QVariant name(const QString &name) = 0;
    /// A field of the current row of a dataset; throws ReportError when unknown.
    virtual QVariant field(const QString &dataset, const QString &field) = 0;
    /// The running value of an aggregate; the default refuses aggregates.
    virtual QVariant aggregate(const AggregateCall &call);
};

namespace Internal {
class Node;
}

/// One aggregate call inside a parsed expression, e.g. SUM(Lista.KWOTA, Wiersze).
class AggregateCall
{
public:
    QString function() const { return m_function; } ///< "SUM", "COUNT", "AVG", "MIN" or "MAX"
    QString bandName() const { return m_band; } ///< the data band named, or empty for the nearest
    bool hasArgument() const { return m_argument != nullptr; }
    QVariant argument(ExpressionContext &context) const;

private:
    friend class Internal::Node;
    friend class ExpressionParser;
    QString m_function;
    QString m_band;
    std::shared_ptr<Internal::Node> m_argument;
};

/// A parsed expression.
class Expression
{
public:
    Expression() = default;
    /// Parses; throws ReportError naming the fault.
    explicit Expression(const QString &text);
    bool isEmpty() const { return !m_root; }
    QString text() const { return m_text; }
    QVariant evaluate(ExpressionContext &context) const;
    const QList<const AggregateCall *> &aggregates() const { return m_aggregates; }
    /// Whether the expression uses a name (variable or system value), ignoring case.
    bool uses(const QString &name) const;

private:
    friend class ExpressionParser;
    QString m_text;
    std::shared_ptr<Internal::Node> m_root;
    QList<const AggregateCall *> m_aggregates;
    QStringList m_names;
};

/// A text with expressions in square brackets: "Strona [Page] z [TotalPages]".
/// "[[" stands for a literal "[".
class TextTemplate
{
public:
    TextTemplate() = default;
    explicit TextTemplate(const QString &text);
    QString evaluate(ExpressionContext &context) const;
    QList<const AggregateCall *> aggregates() const;
    bool uses(const QString &name) const;
    bool isConstant() const { return m_expressions.isEmpty(); }

private:
    QStringList m_literals; ///< one more than expressions
    QList<Expression> m_expressions; ///< between the literals
};

} // namespace Ochronix::Druk
