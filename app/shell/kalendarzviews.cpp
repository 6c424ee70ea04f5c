#include "kalendarzviews.h"

#include "framework/formats.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace Ochronix {

namespace {
constexpr int headerHeight = 26;
constexpr int gutterWidth = 52;
constexpr int hourHeight = 28;
constexpr int minEntryMinutes = 20;

const char *const dayNames[] = {"Poniedziałek", "Wtorek", "Środa", "Czwartek", "Piątek", "Sobota", "Niedziela"};
const char *const shortDayNames[] = {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "Nd"};

const QColor gridColor(210, 210, 215);
const QColor headerColor(232, 236, 244);
const QColor workHoursColor(255, 253, 232);
const QColor selectionColor(190, 214, 250);
const QColor todayColor(255, 244, 200);
const QColor entryFill(220, 234, 255);
const QColor entryBorder(70, 110, 190);
const QColor importantFill(255, 222, 222);
const QColor importantBorder(200, 30, 30);

int minutes(const QTime &t)
{
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

QDate mondayOf(const QDate &date)
{
    return date.addDays(1 - date.dayOfWeek());
}
} // namespace

// --- KalendarzEntries -------------------------------------------------------------------------

int KalendarzEntries::merge(const QList<KalendarzEntry> &entries)
{
    int added = 0;
    for (const KalendarzEntry &e : entries)
        if (!m_entries.contains(e.ident)) {
            m_entries.insert(e.ident, e);
            ++added;
        }
    if (added)
        Q_EMIT changed();
    return added;
}

void KalendarzEntries::put(const KalendarzEntry &entry)
{
    m_entries.insert(entry.ident, entry);
    Q_EMIT changed();
}

void KalendarzEntries::remove(const QString &ident)
{
    if (m_entries.remove(ident))
        Q_EMIT changed();
}

void KalendarzEntries::clear()
{
    m_entries.clear();
    m_loaded.clear();
    Q_EMIT changed();
}

const KalendarzEntry *KalendarzEntries::find(const QString &ident) const
{
    auto it = m_entries.constFind(ident);
    return it == m_entries.cend() ? nullptr : &it.value();
}

QList<KalendarzEntry> KalendarzEntries::onDay(const QDate &date) const
{
    QList<KalendarzEntry> day;
    for (const KalendarzEntry &e : m_entries)
        if (e.date == date)
            day << e;
    std::sort(day.begin(), day.end(), [](const KalendarzEntry &a, const KalendarzEntry &b) {
        return a.start != b.start ? a.start < b.start : a.ident < b.ident;
    });
    return day;
}

bool KalendarzEntries::covers(const QDate &begin, const QDate &end) const
{
    for (const auto &[from, to] : m_loaded)
        if (from <= begin && end <= to)
            return true;
    return false;
}

void KalendarzEntries::markLoaded(const QDate &begin, const QDate &end)
{
    m_loaded.append({begin, end});
}

// --- TPlannerView -----------------------------------------------------------------------------

TPlannerView::TPlannerView(KalendarzEntries *entries, QWidget *parent)
    : QWidget(parent)
    , m_entries(entries)
    , m_date(QDate::currentDate())
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(300, 200);
    connect(entries, &KalendarzEntries::changed, this, [this] {
        if (!m_selectedEntry.isEmpty() && !m_entries->find(m_selectedEntry))
            m_selectedEntry.clear();
        update();
    });
}

void TPlannerView::SetDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_date = date;
    const auto [first, last] = Range();
    if (!m_selectedDay.isValid() || m_selectedDay < first || m_selectedDay > last)
        m_selectedDay = date;
    update();
}

void TPlannerView::SelectEntry(const QString &ident)
{
    m_selectedEntry = ident;
    if (const KalendarzEntry *e = m_entries->find(ident))
        m_selectedDay = e->date;
    update();
    Q_EMIT selectionChanged();
}

void TPlannerView::SelectDay(const QDate &day)
{
    m_selectedDay = day;
    update();
    Q_EMIT selectionChanged();
}

QList<TPlannerView::Item> TPlannerView::Items() const
{
    return layoutItems();
}

QString TPlannerView::EntryAt(const QPoint &pos) const
{
    const QList<Item> items = layoutItems();
    for (auto it = items.crbegin(); it != items.crend(); ++it)
        if (it->rect.contains(pos))
            return it->ident;
    return {};
}

void TPlannerView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QString entry = EntryAt(pos);
    if (!entry.isEmpty()) {
        SelectEntry(entry);
    } else if (const QDate day = DayAt(pos); day.isValid()) {
        m_selectedEntry.clear();
        SelectDay(day);
    }
    QWidget::mousePressEvent(event);
}

void TPlannerView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const QString entry = EntryAt(pos);
    if (!entry.isEmpty())
        Q_EMIT entryActivated(entry);
    else if (const QDate day = DayAt(pos); day.isValid())
        Q_EMIT dayActivated(day);
}

void TPlannerView::contextMenuEvent(QContextMenuEvent *event)
{
    const QString entry = EntryAt(event->pos());
    if (!entry.isEmpty() && entry != m_selectedEntry)
        SelectEntry(entry);
    Q_EMIT contextMenuAt(event->globalPos());
}

QString TPlannerView::timeRange(const KalendarzEntry &entry)
{
    return entry.start.toString(QStringLiteral("HH:mm")) + QStringLiteral("–")
        + entry.stop.toString(QStringLiteral("HH:mm"));
}

void TPlannerView::paintEntry(QPainter &painter, const QRect &rect, const KalendarzEntry &entry, bool withTimes) const
{
    const bool selected = entry.ident == m_selectedEntry;
    painter.save();
    QPainterPath box;
    box.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.fillPath(box, entry.alarm ? importantFill : entryFill);
    painter.setPen(QPen(entry.alarm ? importantBorder : entryBorder, selected ? 2.5 : 1));
    painter.drawPath(box);
    // The "Ważne" mark: a red bar on the left and an exclamation mark in a red circle.
    QRect text = rect.adjusted(5, 1, -3, -1);
    if (entry.alarm) {
        painter.fillRect(QRect(rect.left() + 1, rect.top() + 1, 4, rect.height() - 2), importantBorder);
        const int d = qMin(14, rect.height() - 2);
        if (d >= 8) {
            const QRect badge(rect.left() + 7, rect.top() + 2, d, d);
            painter.setBrush(importantBorder);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(badge);
            QFont bold = painter.font();
            bold.setBold(true);
            bold.setPixelSize(qMax(7, d - 3));
            painter.setFont(bold);
            painter.setPen(Qt::white);
            painter.drawText(badge, Qt::AlignCenter, QStringLiteral("!"));
            text.setLeft(badge.right() + 4);
        }
    }
    QFont font = painter.font();
    font.setBold(entry.alarm);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics fm(font);
    const QString message = QString(entry.message).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (withTimes && text.height() >= 2 * fm.height()) {
        // The times on the first line, the description below as far as it fits.
        painter.drawText(QRect(text.left(), text.top(), text.width(), fm.height()), Qt::AlignLeft | Qt::AlignTop,
                         fm.elidedText(timeRange(entry), Qt::ElideRight, text.width()));
        const QRect rest = text.adjusted(0, fm.height(), 0, 0);
        if (rest.height() >= 2 * fm.height())
            painter.drawText(rest, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message);
        else
            painter.drawText(rest, Qt::AlignLeft | Qt::AlignTop, fm.elidedText(message, Qt::ElideRight, rest.width()));
    } else {
        const QString label =
            (withTimes ? timeRange(entry) : entry.start.toString(QStringLiteral("HH:mm"))) + QLatin1Char(' ') + message;
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(label, Qt::ElideRight, text.width()));
    }
    painter.restore();
}

// --- TDayView ---------------------------------------------------------------------------------

TDayView::TDayView(KalendarzEntries *entries, QWidget *parent)
    : TPlannerView(entries, parent)
{
    setObjectName(QStringLiteral("dvDzien"));
    setMinimumHeight(headerHeight + 24 * hourHeight);
}

QSize TDayView::sizeHint() const
{
    return {500, headerHeight + 24 * hourHeight + 1};
}

QRect TDayView::columnRect() const
{
    return QRect(gutterWidth, headerHeight, qMax(40, width() - gutterWidth - 1), 24 * hourHeight);
}

int TDayView::HourTop(int hour) const
{
    return headerHeight + hour * hourHeight;
}

int TDayView::HourAt(const QPoint &pos) const
{
    const QRect column = columnRect();
    if (pos.y() < column.top() || pos.y() >= column.top() + 24 * hourHeight || pos.x() < column.left()
        || pos.x() > column.right())
        return -1;
    return (pos.y() - column.top()) / hourHeight;
}

QDate TDayView::DayAt(const QPoint &pos) const
{
    return HourAt(pos) >= 0 ? m_date : QDate();
}

void TDayView::SelectHours(int first, int last)
{
    m_anchorHour = qBound(-1, first, 23);
    m_endHour = qBound(-1, last, 23);
    if (m_anchorHour >= 0) {
        m_selectedEntry.clear();
        m_selectedDay = m_date;
    }
    update();
    Q_EMIT selectionChanged();
}

QList<TPlannerView::Item> TDayView::layoutItems() const
{
    const QList<KalendarzEntry> day = m_entries->onDay(m_date);
    struct Placed
    {
        QString ident;
        int start;
        int end;
        int lane;
    };
    std::vector<Placed> placed;
    std::vector<int> laneEnds;
    for (const KalendarzEntry &e : day) {
        const int start = minutes(e.start);
        const int end = qMin(24 * 60, qMax(start + minEntryMinutes, minutes(e.stop)));
        int lane = 0;
        while (lane < int(laneEnds.size()) && laneEnds[std::size_t(lane)] > start)
            ++lane;
        if (lane == int(laneEnds.size()))
            laneEnds.push_back(end);
        else
            laneEnds[std::size_t(lane)] = end;
        placed.push_back({e.ident, start, end, lane});
    }
    const QRect column = columnRect();
    const int lanes = qMax(1, int(laneEnds.size()));
    const int laneWidth = column.width() / lanes;
    QList<Item> items;
    for (const Placed &p : placed) {
        const int top = column.top() + p.start * hourHeight / 60;
        const int bottom = column.top() + p.end * hourHeight / 60;
        items << Item{
            p.ident, QRect(column.left() + p.lane * laneWidth + 2, top + 1, laneWidth - 4, qMax(10, bottom - top - 2))};
    }
    return items;
}

void TDayView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect column = columnRect();
    // Header: the one column "Wszyscy" with the day.
    painter.fillRect(QRect(0, 0, width(), headerHeight), headerColor);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QRect(column.left(), 0, column.width(), headerHeight), Qt::AlignCenter,
                     QStringLiteral("Wszyscy – %1, %2")
                         .arg(QString::fromUtf8(dayNames[m_date.dayOfWeek() - 1]), Format::dateText(m_date)));
    painter.setFont(font());
    for (int hour = 0; hour < 24; ++hour) {
        const QRect cell(column.left(), HourTop(hour), column.width(), hourHeight);
        if (hour >= 8 && hour < 16)
            painter.fillRect(cell, workHoursColor);
        if (m_anchorHour >= 0 && hour >= FirstSelectedHour() && hour <= LastSelectedHour())
            painter.fillRect(cell, selectionColor);
        painter.setPen(gridColor);
        painter.drawLine(0, cell.top(), width(), cell.top());
        painter.setPen(QColor(90, 90, 100));
        painter.drawText(QRect(0, cell.top() + 2, gutterWidth - 6, hourHeight - 2), Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
        painter.setPen(QPen(gridColor, 1, Qt::DotLine));
        painter.drawLine(column.left(), cell.top() + hourHeight / 2, column.right(), cell.top() + hourHeight / 2);
    }
    painter.setPen(gridColor);
    painter.drawLine(column.left() - 1, 0, column.left() - 1, column.bottom());
    painter.drawLine(0, column.bottom() + 1, width(), column.bottom() + 1);
    for (const Item &item : layoutItems())
        if (const KalendarzEntry *e = m_entries->find(item.ident))
            paintEntry(painter, item.rect, *e, true);
}

void TDayView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QString entry = EntryAt(pos);
    if (!entry.isEmpty()) {
        m_anchorHour = m_endHour = -1;
        SelectEntry(entry);
    } else if (const int hour = HourAt(pos); hour >= 0) {
        // Shift extends the selected cells, as dragging does.
        if (event->modifiers() & Qt::ShiftModifier && m_anchorHour >= 0)
            SelectHours(m_anchorHour, hour);
        else
            SelectHours(hour, hour);
    }
    QWidget::mousePressEvent(event);
}

void TDayView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_anchorHour < 0)
        return;
    const QPoint pos = event->position().toPoint();
    const int hour = qBound(0, (pos.y() - headerHeight) / hourHeight, 23);
    if (hour != m_endHour)
        SelectHours(m_anchorHour, hour);
}

// --- TDaysGridView ----------------------------------------------------------------------------

TDaysGridView::TDaysGridView(KalendarzEntries *entries, int weeks, int headerRow, int cellTop, int entryLines,
                             QWidget *parent)
    : TPlannerView(entries, parent)
    , m_weeks(weeks)
    , m_headerRow(headerRow)
    , m_cellTop(cellTop)
    , m_entryLines(entryLines)
{ }

QPair<QDate, QDate> TDaysGridView::Range() const
{
    const QDate first = FirstDay();
    return {first, first.addDays(days() - 1)};
}

QRect TDaysGridView::dayRect(int index) const
{
    const int w = (width() - 1) / 7;
    const int h = (height() - m_headerRow - 1) / m_weeks;
    return QRect((index % 7) * w, m_headerRow + (index / 7) * h, w, h);
}

QDate TDaysGridView::DayAt(const QPoint &pos) const
{
    for (int i = 0; i < days(); ++i)
        if (dayRect(i).contains(pos))
            return FirstDay().addDays(i);
    return {};
}

QList<TPlannerView::Item> TDaysGridView::layoutItems() const
{
    QList<Item> items;
    m_hidden.clear();
    const QFontMetrics fm(font());
    const int boxHeight = m_entryLines * fm.height() + (m_entryLines > 1 ? 6 : 2);
    const int moreLine = fm.height() + 2;
    const QDate first = FirstDay();
    for (int i = 0; i < days(); ++i) {
        const QRect cell = dayRect(i);
        const QDate date = first.addDays(i);
        const QList<KalendarzEntry> day = m_entries->onDay(date);
        int y = cell.top() + m_cellTop;
        for (int k = 0; k < day.size(); ++k) {
            // Keep a line free for "+N więcej" when not everything fits.
            const bool last = k == day.size() - 1;
            if (y + boxHeight > cell.bottom() - (last ? 0 : moreLine)) {
                m_hidden.insert(date, int(day.size()) - k);
                break;
            }
            items << Item{day.at(k).ident, QRect(cell.left() + 2, y, cell.width() - 4, boxHeight)};
            y += boxHeight + 2;
        }
    }
    return items;
}

void TDaysGridView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QList<Item> items = layoutItems();
    paintDays(painter);
    painter.setFont(font());
    for (const Item &item : items)
        if (const KalendarzEntry *e = m_entries->find(item.ident))
            paintEntry(painter, item.rect, *e, m_entryLines > 1);
    painter.setPen(QColor(90, 90, 100));
    const QDate first = FirstDay();
    for (int i = 0; i < days(); ++i)
        if (const int more = m_hidden.value(first.addDays(i)))
            painter.drawText(dayRect(i).adjusted(3, 0, -3, -1), Qt::AlignBottom | Qt::AlignLeft,
                             QStringLiteral("+%1 więcej").arg(more));
}

// --- TWeekView --------------------------------------------------------------------------------

TWeekView::TWeekView(KalendarzEntries *entries, QWidget *parent)
    : TDaysGridView(entries, 1, 0, 2 * headerHeight + 2, 2, parent)
{
    setObjectName(QStringLiteral("wvTydzien"));
}

QDate TWeekView::FirstDay() const
{
    return mondayOf(m_date);
}

void TWeekView::paintDays(QPainter &painter)
{
    const QDate monday = FirstDay();
    const QDate today = QDate::currentDate();
    QFont bold = font();
    bold.setBold(true);
    for (int c = 0; c < 7; ++c) {
        const QRect day = dayRect(c);
        const QDate date = monday.addDays(c);
        if (date == m_selectedDay)
            painter.fillRect(day, selectionColor.lighter(110));
        else if (date == today)
            painter.fillRect(day, todayColor);
        const QRect header(day.left(), day.top(), day.width(), 2 * headerHeight);
        painter.fillRect(header, c >= 5 ? headerColor.darker(104) : headerColor);
        painter.setPen(Qt::black);
        painter.setFont(bold);
        painter.drawText(header.adjusted(2, 2, -2, -headerHeight), Qt::AlignCenter, QString::fromUtf8(dayNames[c]));
        painter.setFont(font());
        painter.drawText(header.adjusted(2, headerHeight, -2, -2), Qt::AlignCenter, Format::dateText(date));
        painter.setPen(gridColor);
        painter.drawRect(day);
    }
}

// --- TMonthView -------------------------------------------------------------------------------

TMonthView::TMonthView(KalendarzEntries *entries, QWidget *parent)
    : TDaysGridView(entries, 6, headerHeight, QFontMetrics(QFont()).height() + 4, 1, parent)
{
    setObjectName(QStringLiteral("mvMiesiac"));
}

QDate TMonthView::FirstDay() const
{
    return mondayOf(QDate(m_date.year(), m_date.month(), 1));
}

void TMonthView::paintDays(QPainter &painter)
{
    const QDate first = FirstDay();
    const QDate today = QDate::currentDate();
    const QLocale polish(QLocale::Polish);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    for (int c = 0; c < 7; ++c) {
        const QRect header(dayRect(c).left(), 0, dayRect(c).width(), headerHeight);
        painter.fillRect(header, headerColor);
        painter.setPen(Qt::black);
        painter.drawText(header, Qt::AlignCenter, QString::fromUtf8(shortDayNames[c]));
    }
    for (int i = 0; i < days(); ++i) {
        const QRect cell = dayRect(i);
        const QDate date = first.addDays(i);
        if (date == m_selectedDay)
            painter.fillRect(cell, selectionColor.lighter(110));
        else if (date == today)
            painter.fillRect(cell, todayColor);
        painter.setPen(gridColor);
        painter.drawRect(cell);
        painter.setFont(date.day() == 1 || date == today ? bold : font());
        painter.setPen(date.month() == m_date.month() ? Qt::black : QColor(160, 160, 165));
        const QString number = date.day() == 1
            ? QStringLiteral("%1 %2").arg(date.day()).arg(polish.monthName(date.month(), QLocale::ShortFormat))
            : QString::number(date.day());
        painter.drawText(cell.adjusted(3, 1, -3, 0), Qt::AlignTop | Qt::AlignRight, number);
    }
}

} // namespace Ochronix
