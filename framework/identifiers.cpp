#include "identifiers.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>

namespace Ochronix {

namespace {

const char warningProperty[] = "fieldWarning";
const char plainToolTipProperty[] = "fieldPlainToolTip";
const char warningActionName[] = "actFieldWarning";

// A field's check: what is wrong with a text (empty: nothing).
using FieldProblem = std::function<QString(const QString &text)>;

void showWarning(QLineEdit *field, QAction *mark, const FieldProblem &problemOf)
{
    const QString problem = problemOf(field->text());
    const QString previous = field->property(warningProperty).toString();
    if (problem == previous && mark->isVisible() == !problem.isEmpty())
        return;
    if (previous.isEmpty())
        field->setProperty(plainToolTipProperty, field->toolTip());
    field->setProperty(warningProperty, problem);
    mark->setToolTip(problem);
    mark->setVisible(!problem.isEmpty());
    field->setToolTip(problem.isEmpty() ? field->property(plainToolTipProperty).toString() : problem);
}

} // namespace

void attachFieldCheck(QLineEdit *field, std::function<QString(const QString &text)> problem)
{
    if (field->findChild<QAction *>(QLatin1String(warningActionName), Qt::FindDirectChildrenOnly))
        return;
    QAction *mark =
        field->addAction(field->style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    mark->setObjectName(QLatin1String(warningActionName));
    mark->setVisible(false);
    QObject::connect(field, &QLineEdit::textChanged, mark,
                     [field, mark, problem] { showWarning(field, mark, problem); });
    showWarning(field, mark, problem);
}

void attachIdentifierCheck(QLineEdit *field, IdentifierKind kind)
{
    attachFieldCheck(field, [kind](const QString &text) { return identifierProblem(kind, text); });
}

QString fieldWarning(const QLineEdit *field)
{
    return field->property(warningProperty).toString();
}

QString identifierWarning(const QLineEdit *field)
{
    return fieldWarning(field);
}

} // namespace Ochronix
