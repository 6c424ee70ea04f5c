#pragma once
// TDesktopKalendarz: the calendar panel on the right of the main window's desktop. It lists
// the deadlines of the current business entity (one block per category, headed by the category
// and only when the category has rows) and after them the user's own calendar entries of the
// days around today.
//
// The main window embeds it and calls LoadKalendarz when it is shown, after a change of the
// business entity or the user, when the options are confirmed, whenever KalendarzNotifier says
// the user's entries changed (an entry saved or deleted in the calendar window) and when the
// calendar window closes. A failing query is left to the caller's general error handling; the
// panel keeps what it appended before the failure.
//
// The panel is one list view: its lines (headings, persons, indented kinds and dates, calendar
// entries, thin rules) are rows of a small model, drawn by a delegate that wraps long lines at
// the panel's width. A filling collects the lines and hands them to the view in one step.

#include <QList>
#include <QListView>
#include <QObject>
#include <QString>

namespace Ochronix {

class Connection;

class TDesktopKalendarz : public QListView
{
    Q_OBJECT
public:
    explicit TDesktopKalendarz(QWidget *parent = nullptr);
    ~TDesktopKalendarz() override;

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

    /// What a line of the panel is; it decides the line's font, indent and spacing.
    enum class LineKind : quint8 { Heading, Person, Kind, Date, EntryDate, EntryMessage, Rule };

    /// One line of the panel: its kind ("heading", "person", "kind", "date", "entryDate",
    /// "entryMessage" or "rule") and its text.
    struct Line
    {
        QString kind;
        QString text;
        bool operator==(const Line &) const = default;
    };
    QList<Line> Lines() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    class Model;
    class Delegate;
    class Filling;

    void append(LineKind kind, const QString &text = {});

    Model *m_model = nullptr;
    Delegate *m_delegate = nullptr;
    Filling *m_filling = nullptr; // the outermost filling running, if any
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
