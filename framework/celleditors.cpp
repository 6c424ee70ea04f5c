#include "celleditors.h"
#include "fields.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace Ochronix {

namespace {
void fill(QWidget *window, QWidget *field)
{
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(field);
    window->setFocusProxy(field);
}
} // namespace

TDateCellEditor::TDateCellEditor(QWidget *parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("DateCellEditor"));
    edDate = new DateEdit(this);
    edDate->setObjectName(QStringLiteral("edDate"));
    edDate->setFrame(false);
    fill(this, edDate);
}

QString TDateCellEditor::text() const
{
    return edDate->text();
}

void TDateCellEditor::setText(const QString &text)
{
    edDate->setText(text);
}

void TDateCellEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (edDate->text().isEmpty())
        edDate->setDate(QDate::currentDate());
}

TMaskNoCellEditor::TMaskNoCellEditor(QWidget *parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("MaskNoCellEditor"));
    edNumber = new QLineEdit(this);
    edNumber->setObjectName(QStringLiteral("edNumber"));
    edNumber->setFrame(false);
    edNumber->setInputMask(QStringLiteral("0000x0000; "));
    fill(this, edNumber);
}

QString TMaskNoCellEditor::text() const
{
    return edNumber->text();
}

void TMaskNoCellEditor::setText(const QString &text)
{
    edNumber->setText(text);
}

} // namespace Ochronix
