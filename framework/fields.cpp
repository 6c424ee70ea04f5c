#include "fields.h"
#include "formats.h"

#include <QAction>
#include <QCalendarWidget>
#include <QRegularExpressionValidator>
#include <QStyle>

namespace Ochronix {

DateEdit::DateEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./-]{0,10}")), this));
    setPlaceholderText(QStringLiteral("dd.mm.rrrr"));
    QAction *calendar =
        addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QLineEdit::TrailingPosition);
    calendar->setObjectName(QStringLiteral("actCalendar"));
    calendar->setToolTip(QStringLiteral("Kalendarz"));
    connect(calendar, &QAction::triggered, this, &DateEdit::showCalendar);
}

QDate DateEdit::date() const
{
    return Format::parseDate(text());
}

void DateEdit::setDate(const QDate &date)
{
    setText(Format::dateText(date));
}

void DateEdit::showCalendar()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setGridVisible(true);
        connect(m_calendar, &QCalendarWidget::clicked, this, [this](const QDate &d) {
            setDate(d);
            m_calendar->hide();
            setFocus();
        });
    }
    m_calendar->setSelectedDate(date().isValid() ? date() : QDate::currentDate());
    m_calendar->move(mapToGlobal(QPoint(0, height())));
    m_calendar->show();
}

ButtonEdit::ButtonEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_button = addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    m_button->setObjectName(QStringLiteral("actButton"));
    m_button->setText(QStringLiteral("..."));
    connect(m_button, &QAction::triggered, this, &ButtonEdit::buttonClicked);
}

} // namespace Ochronix
