#pragma once
// The planner views of the calendar window, drawn by the program itself: the day view in
// one-hour steps with the one column "Wszyscy", the week view (Monday to Sunday) and the month
// view (six weeks from the Monday on or before the first). All three show the entries of one
// KalendarzEntries set, so every entry exists once however many ranges were loaded; entries
// marked "Ważne" are drawn in red with an exclamation mark.
//
// A view is moved to a date with SetDate; clicking selects a day (hour cells in the day view)
// or an entry; a double-click on an entry asks to edit it, on an empty place to add one (day
// view) or to open that day (week and month views); the right button asks for the context menu.

#include "kalendarzstore.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QWidget>

namespace Ochronix {

/// The entries shown by the views, one per IDENT, and the date ranges already read.
class KalendarzEntries : public QObject
{
    Q_OBJECT
public:
    explicit KalendarzEntries(QObject *parent = nullptr)
        : QObject(parent)
    { }

    /// Adds the entries that are not shown yet (an entry already shown is kept as it is);
    /// returns how many were added.
    int merge(const QList<KalendarzEntry> &entries);
    /// Adds or replaces one entry.
    void put(const KalendarzEntry &entry);
    void remove(const QString &ident);
    void clear();

    const KalendarzEntry *find(const QString &ident) const;
    /// The entries of a day, by start time.
    QList<KalendarzEntry> onDay(const QDate &date) const;
    int count() const { return int(m_entries.size()); }

    /// Whether the days from begin to end were all read already.
    bool covers(const QDate &begin, const QDate &end) const;
    void markLoaded(const QDate &begin, const QDate &end);

Q_SIGNALS:
    void changed();

private:
    QHash<QString, KalendarzEntry> m_entries;
    QList<QPair<QDate, QDate>> m_loaded;
};

class TPlannerView : public QWidget
{
    Q_OBJECT
public:
    TPlannerView(KalendarzEntries *entries, QWidget *parent = nullptr);

    QDate Date() const { return m_date; }
    void SetDate(const QDate &date);
    /// First and last day the view shows.
    virtual QPair<QDate, QDate> Range() const = 0;

    /// The selected entry's IDENT (empty when none).
    QString SelectedEntry() const { return m_selectedEntry; }
    void SelectEntry(const QString &ident);
    /// The selected day (invalid when none).
    QDate SelectedDay() const { return m_selectedDay; }
    void SelectDay(const QDate &day);

    /// The entries the view lays out, each with its place (for hit tests and tests).
    struct Item
    {
        QString ident;
        QRect rect;
    };
    QList<Item> Items() const;
    /// The IDENT of the entry at a point (empty when none).
    QString EntryAt(const QPoint &pos) const;
    /// The day at a point (invalid outside the days).
    virtual QDate DayAt(const QPoint &pos) const = 0;

Q_SIGNALS:
    void selectionChanged();
    /// A double-click on an entry.
    void entryActivated(const QString &ident);
    /// A double-click on a day outside any entry.
    void dayActivated(const QDate &day);
    void contextMenuAt(const QPoint &globalPos);

protected:
    virtual QList<Item> layoutItems() const = 0;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    /// Draws one entry box.
    void paintEntry(QPainter &painter, const QRect &rect, const KalendarzEntry &entry, bool withTimes) const;
    static QString timeRange(const KalendarzEntry &entry);

    KalendarzEntries *m_entries;
    QDate m_date;
    QDate m_selectedDay;
    QString m_selectedEntry;
};

/// One day in one-hour steps; one column "Wszyscy".
class TDayView : public TPlannerView
{
    Q_OBJECT
public:
    explicit TDayView(KalendarzEntries *entries, QWidget *parent = nullptr);

    QPair<QDate, QDate> Range() const override { return {m_date, m_date}; }
    QDate DayAt(const QPoint &pos) const override;

    /// The selected hour cells, first and last (both -1 when none).
    int FirstSelectedHour() const { return qMin(m_anchorHour, m_endHour); }
    int LastSelectedHour() const { return qMax(m_anchorHour, m_endHour); }
    void SelectHours(int first, int last);
    /// The hour cell at a point (-1 outside).
    int HourAt(const QPoint &pos) const;
    /// The top of an hour's row (to scroll the working day into sight).
    int HourTop(int hour) const;

    QSize sizeHint() const override;

protected:
    QList<Item> layoutItems() const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRect columnRect() const;
    int m_anchorHour = -1;
    int m_endHour = -1;
};

/// Whole days in a grid of seven columns (Monday to Sunday), each listing its entries from the
/// top; entries that do not fit are counted as "+N więcej".
class TDaysGridView : public TPlannerView
{
    Q_OBJECT
public:
    QPair<QDate, QDate> Range() const override;
    QDate DayAt(const QPoint &pos) const override;

protected:
    /// weeks: rows of the grid; headerRow: height of a caption row above the grid;
    /// cellTop: room at the top of each day for its caption; entryLines: text lines of an entry.
    TDaysGridView(KalendarzEntries *entries, int weeks, int headerRow, int cellTop, int entryLines, QWidget *parent);
    /// The first day shown (a Monday).
    virtual QDate FirstDay() const = 0;
    /// Paints the days' backgrounds and captions, under the entries.
    virtual void paintDays(QPainter &painter) = 0;
    QRect dayRect(int index) const;
    int days() const { return 7 * m_weeks; }

    QList<Item> layoutItems() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_weeks;
    int m_headerRow;
    int m_cellTop;
    int m_entryLines;
    /// Entries that do not fit a day, by day (filled by layoutItems).
    mutable QHash<QDate, int> m_hidden;
};

/// Monday to Sunday of the date's week, one column per day.
class TWeekView : public TDaysGridView
{
    Q_OBJECT
public:
    explicit TWeekView(KalendarzEntries *entries, QWidget *parent = nullptr);

protected:
    QDate FirstDay() const override;
    void paintDays(QPainter &painter) override;
};

/// Six weeks from the Monday on or before the first day of the date's month.
class TMonthView : public TDaysGridView
{
    Q_OBJECT
public:
    explicit TMonthView(KalendarzEntries *entries, QWidget *parent = nullptr);

protected:
    QDate FirstDay() const override;
    void paintDays(QPainter &painter) override;
};

} // namespace Ochronix
