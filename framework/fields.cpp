#include "fields.h"
#include "formats.h"
#include "frmbasewindow.h"
#include "inputfilters.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QFocusEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

namespace Ochronix {

namespace {
const QString dateTemplate = QStringLiteral("__.__.____");

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// What of "__.__.____" is still to be typed after a text of the typing validator's shape.
QString remainingTemplate(const QString &text)
{
    if (text.isEmpty())
        return dateTemplate;
    const QStringList parts = text.split(QLatin1Char('.'));
    const int sizes[3] = {2, 2, 4};
    if (parts.size() > 3)
        return {};
    QString rest;
    const int last = int(parts.size()) - 1;
    for (int i = last; i < 3; ++i) {
        const int typed = i == last ? int(parts[i].size()) : 0;
        if (typed > sizes[i])
            return {};
        if (i > last)
            rest += QLatin1Char('.');
        rest += QString(sizes[i] - typed, QLatin1Char('_'));
    }
    return rest;
}
} // namespace

// --- DateTypingValidator

QValidator::State DateTypingValidator::validate(QString &input, int &pos) const
{
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = iso.match(input);
    if (m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (date.isValid()) {
            input = Format::dateText(date);
            pos = int(input.size());
            return Acceptable;
        }
    }
    QString out;
    int outPos = -1;
    int part = 0;
    int partDigits = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (i == pos)
            outPos = int(out.size());
        const QChar c = input.at(i);
        if (c.isSpace() || c == QLatin1Char('_'))
            continue;
        if (isAsciiDigit(c)) {
            if (part < 2 && partDigits == 2) {
                out += QLatin1Char('.');
                ++part;
                partDigits = 0;
            }
            if (part == 2 && partDigits == 4)
                return Invalid;
            out += c;
            ++partDigits;
        } else if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(',')) {
            if (partDigits == 0 || part == 2)
                continue; // a separator where none belongs is dropped
            out += QLatin1Char('.');
            ++part;
            partDigits = 0;
        } else {
            return Invalid;
        }
    }
    input = out;
    pos = outPos < 0 ? int(out.size()) : outPos;
    return Format::parseDate(out).isValid() ? Acceptable : Intermediate;
}

// --- PostCodeValidator

QValidator::State PostCodeValidator::validate(QString &input, int &pos) const
{
    QString digits;
    bool dash = false; // a dash typed after the second digit
    int digitsBeforePos = -1;
    bool dashBeforePos = false;
    for (int i = 0; i < input.size(); ++i) {
        if (i == pos) {
            digitsBeforePos = int(digits.size());
            dashBeforePos = dash && digits.size() == 2;
        }
        const QChar c = input.at(i);
        if (isAsciiDigit(c)) {
            if (digits.size() == 5)
                return Invalid;
            digits += c;
        } else if (c == QLatin1Char('-')) {
            if (digits.size() == 2)
                dash = true;
        } else if (!c.isSpace()) {
            return Invalid;
        }
    }
    if (digitsBeforePos < 0) {
        digitsBeforePos = int(digits.size());
        dashBeforePos = dash && digits.size() == 2;
    }
    if (digits.size() > 2)
        input = digits.left(2) + QLatin1Char('-') + digits.mid(2);
    else
        input = dash && digits.size() == 2 ? digits + QLatin1Char('-') : digits;
    pos = digitsBeforePos + (digitsBeforePos > 2 || dashBeforePos ? 1 : 0);
    pos = qMin(pos, int(input.size()));
    return digits.size() == 5 ? Acceptable : Intermediate;
}

void attachPostCodeField(QLineEdit *field)
{
    attachKeyFilter(field, KeyFilter::None);
    field->setValidator(new PostCodeValidator(field));
    field->setPlaceholderText(QStringLiteral("__-___"));
    field->setProperty("postCode", true);
}

// --- length limits

namespace {
QString limitText(int length)
{
    return QStringLiteral("Pole mieści najwyżej %1 znaków.").arg(length);
}
} // namespace

void limitTextLength(QWidget *field, int length)
{
    if (length <= 0)
        return;
    QWidget *hinted = field;
    if (auto *combo = qobject_cast<QComboBox *>(field))
        field = combo->lineEdit();
    if (!field)
        return;
    const bool first = !field->property("lengthLimit").isValid();
    field->setProperty("lengthLimit", length);
    if (hinted->toolTip().isEmpty() || !first)
        hinted->setToolTip(QStringLiteral("Najwyżej %1 znaków").arg(length));
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        edit->setMaxLength(qMax(length, int(edit->text().size())));
        if (first)
            QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, hinted] {
                const int limit = edit->property("lengthLimit").toInt();
                if (edit->text().size() >= limit)
                    TfrmBaseWindow::ShowBalloonHint(hinted, limitText(limit));
            });
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(field)) {
        if (first)
            QObject::connect(memo->document(), &QTextDocument::contentsChange, memo, [memo](int, int, int added) {
                const int limit = memo->property("lengthLimit").toInt();
                if (added <= 0 || memo->property("settingText").toBool() || memo->toPlainText().size() <= limit)
                    return;
                QTextCursor cursor = memo->textCursor();
                const int position = cursor.position();
                const int over = int(memo->toPlainText().size()) - limit;
                // Take back the characters just typed or pasted beyond the limit.
                cursor.setPosition(qMax(0, position - over));
                cursor.setPosition(position, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
                memo->setTextCursor(cursor);
                TfrmBaseWindow::ShowBalloonHint(memo, limitText(limit));
            });
    }
}

// --- DateEdit

DateEdit::DateEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new DateTypingValidator(this));
    setMaxLength(10);
    QAction *calendar =
        addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QLineEdit::TrailingPosition);
    calendar->setObjectName(QStringLiteral("actCalendar"));
    calendar->setToolTip(QStringLiteral("Kalendarz"));
    connect(calendar, &QAction::triggered, this, &DateEdit::showCalendar);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 48);
}

QDate DateEdit::date() const
{
    return Format::parseDate(text());
}

void DateEdit::setDate(const QDate &date)
{
    setText(Format::dateText(date));
}

bool DateEdit::isBlank() const
{
    return text().trimmed().isEmpty();
}

bool DateEdit::isInvalid() const
{
    return !isBlank() && !date().isValid();
}

void DateEdit::normalize()
{
    const QDate d = date();
    if (d.isValid() && text() != Format::dateText(d))
        setDate(d);
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    normalize();
    if (isInvalid())
        TfrmBaseWindow::ShowBalloonHint(this, QStringLiteral("To nie jest poprawna data (dd.mm.rrrr)."));
}

void DateEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    const QString rest = remainingTemplate(text());
    if (rest.isEmpty())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    QPainter painter(this);
    QColor color = palette().color(QPalette::PlaceholderText);
    painter.setPen(color);
    const int x = contents.left() + 2 + fontMetrics().horizontalAdvance(text());
    painter.drawText(QRect(x, contents.top(), contents.right() - x, contents.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, rest);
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

// --- ButtonEdit

ButtonEdit::ButtonEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_button = addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    m_button->setObjectName(QStringLiteral("actButton"));
    m_button->setText(QStringLiteral("..."));
    connect(m_button, &QAction::triggered, this, &ButtonEdit::buttonClicked);
}

} // namespace Ochronix
