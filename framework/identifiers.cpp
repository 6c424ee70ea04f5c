#include "identifiers.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>

namespace Ochronix {

namespace {

const char warningProperty[] = "identifierWarning";
const char plainToolTipProperty[] = "identifierPlainToolTip";
const char warningActionName[] = "actIdentifierWarning";

void showWarning(QLineEdit *field, QAction *mark, IdentifierKind kind)
{
    const QString problem = identifierProblem(kind, field->text());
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

void attachIdentifierCheck(QLineEdit *field, IdentifierKind kind)
{
    if (field->findChild<QAction *>(QLatin1String(warningActionName), Qt::FindDirectChildrenOnly))
        return;
    QAction *mark =
        field->addAction(field->style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    mark->setObjectName(QLatin1String(warningActionName));
    mark->setVisible(false);
    QObject::connect(field, &QLineEdit::textChanged, mark, [field, mark, kind] { showWarning(field, mark, kind); });
    showWarning(field, mark, kind);
}

QString identifierWarning(const QLineEdit *field)
{
    return field->property(warningProperty).toString();
}

} // namespace Ochronix
