#pragma once
// TDesktopKalendarz: the calendar panel on the right of the main window's desktop. It lists
// the deadlines of the current business entity (eight blocks, each headed by its category and
// only when the category has rows) and after them the user's own calendar entries of the days
// around today.
//
// The main window embeds it and calls LoadKalendarz when it is shown, after a change of the
// business entity or the user, when the options are confirmed, whenever KalendarzNotifier says
// the user's entries changed (an entry saved or deleted in the calendar window) and when the
// calendar window closes. A failing query is left to the caller's general error handling; the
// panel keeps what it appended before the failure.

#include <QList>
#include <QObject>
#include <QScrollArea>
#include <QString>

class QVBoxLayout;

namespace Ochronix {

class Connection;

class TDesktopKalendarz : public QScrollArea
{
    Q_OBJECT
public:
    explicit TDesktopKalendarz(QWidget *parent = nullptr);

    /// Rebuilds the panel: removes every item; shows or hides the panel by "showKalendarz" and,
    /// when shown, appends the deadlines ("KalendarzBefore" days back, "KalendarzAfter" ahead)
    /// and the user's entries of the same days. A hidden panel runs no query.
    void LoadKalendarz(const Connection &connection, int userID, int entityID);
    /// Appends the deadline blocks of the entity, categories in their fixed order.
    void LoadTerminarz(const Connection &connection, int entityID, int ABefore, int AAfter);
    /// Appends the user's calendar entries from today - ABefore to today + AAfter.
    void LoadKalendarzEntries(const Connection &connection, int userID, int ABefore, int AAfter);
    /// Removes every item.
    void Clear();

    /// The layout the items are appended to.
    QVBoxLayout *Items() const { return m_items; }

    /// One appended item: its kind ("heading", "person", "kind", "date", "entryDate",
    /// "entryMessage" or "rule") and its text.
    struct Line
    {
        QString kind;
        QString text;
        bool operator==(const Line &) const = default;
    };
    QList<Line> Lines() const;

private:
    void addLabel(const char *kind, const QString &text, int indent, bool bold);
    void addRule();

    QVBoxLayout *m_items = nullptr;
};

/// Tells the desktop panel that the user's calendar entries changed.
class KalendarzNotifier : public QObject
{
    Q_OBJECT
public:
    static KalendarzNotifier &instance();
    void notifyChanged() { Q_EMIT entriesChanged(); }

Q_SIGNALS:
    void entriesChanged();
};

} // namespace Ochronix
