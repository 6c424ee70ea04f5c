#include "desktopcalendar.h"
#include "terminarzqueries.h"

#include "core/connection.h"
#include "core/settingsstore.h"
#include "framework/formats.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QSqlQuery>
#include <QStyle>

#include <vector>

namespace Ochronix {

namespace {
constexpr int panelWidth = 236;
constexpr int margin = 6; // left and right of every line
constexpr int lineGap = 1; // below every line
constexpr int ruleHeight = 5;

struct LineStyle
{
    const char *name;
    int indent;
    bool bold;
    int top; // space above the line
};

// By TDesktopKalendarz::LineKind.
constexpr LineStyle lineStyles[] = {
    {"heading", 0, true, 4},   {"person", 8, false, 0},       {"kind", 20, false, 0}, {"date", 20, false, 0},
    {"entryDate", 0, true, 4}, {"entryMessage", 0, false, 0}, {"rule", 0, false, 0},
};

const LineStyle &styleOf(TDesktopKalendarz::LineKind kind)
{
    return lineStyles[int(kind)];
}
} // namespace

// The panel's lines. The height of each line at the width it was measured for is kept with it,
// so laying the view out again (a new filling, a scroll bar appearing) measures no text twice.
class TDesktopKalendarz::Model : public QAbstractListModel
{
public:
    struct Item
    {
        LineKind kind;
        QString text;
        mutable int height = -1; // at heightsWidth; -1: not measured yet
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(items.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(items.size()))
            return {};
        return items[index.row()].text;
    }

    void replace(std::vector<Item> &&lines)
    {
        beginResetModel();
        items = std::move(lines);
        endResetModel();
    }
    void append(std::vector<Item> &&lines)
    {
        if (lines.empty())
            return;
        const int first = int(items.size());
        beginInsertRows({}, first, first + int(lines.size()) - 1);
        items.insert(items.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
        endInsertRows();
    }
    /// Forgets the measured heights (the width or the font changed).
    void remeasure(int width) const
    {
        heightsWidth = width;
        for (const Item &item : items)
            item.height = -1;
    }

    std::vector<Item> items;
    mutable int heightsWidth = -1;
};

// Draws a line: the text in its kind's font at its indent, wrapped at the panel's width, or a
// thin grey rule.
class TDesktopKalendarz::Delegate : public QAbstractItemDelegate
{
public:
    Delegate(TDesktopKalendarz *panel, const Model *model)
        : QAbstractItemDelegate(panel)
        , m_panel(panel)
        , m_model(model)
    {
        setFont(panel->font());
    }

    void setFont(const QFont &font)
    {
        m_normal = font;
        m_bold = font;
        m_bold.setBold(true);
        m_normalMetrics = QFontMetrics(m_normal);
        m_boldMetrics = QFontMetrics(m_bold);
        m_model->remeasure(-1);
    }

    /// The width lines wrap at: the panel's, less the margins and the scroll bar, whether the
    /// scroll bar shows or not (so its appearing does not wrap the lines anew).
    int lineWidth() const
    {
        const int scrollBar = m_panel->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_panel);
        return qMax(40, m_panel->contentsRect().width() - scrollBar - 2 * margin);
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const int width = lineWidth();
        if (m_model->heightsWidth != width)
            m_model->remeasure(width);
        const Model::Item &item = m_model->items[index.row()];
        if (item.height < 0)
            item.height = measure(item, width);
        return {0, item.height};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Model::Item &item = m_model->items[index.row()];
        const QRect r = option.rect;
        if (item.kind == LineKind::Rule) {
            painter->setPen(QColor(200, 200, 200));
            const int y = r.top() + ruleHeight / 2;
            painter->drawLine(r.left() + margin, y, r.left() + margin + lineWidth() - 1, y);
            return;
        }
        const LineStyle &style = styleOf(item.kind);
        painter->setFont(style.bold ? m_bold : m_normal);
        painter->setPen(option.palette.color(QPalette::Text));
        const QRect text(r.left() + margin + style.indent, r.top() + style.top, lineWidth() - style.indent,
                         r.height() - style.top);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item.text);
    }

private:
    int measure(const Model::Item &item, int width) const
    {
        if (item.kind == LineKind::Rule)
            return ruleHeight + lineGap;
        const LineStyle &style = styleOf(item.kind);
        const QFontMetrics &metrics = style.bold ? m_boldMetrics : m_normalMetrics;
        const int available = qMax(1, width - style.indent);
        int height = metrics.height();
        // Most lines fit: only those that do not are laid out with wrapping.
        if (item.text.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(item.text) > available)
            height = metrics
                         .boundingRect(QRect(0, 0, available, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                       item.text)
                         .height();
        return style.top + height + lineGap;
    }

    TDesktopKalendarz *m_panel;
    const Model *m_model;
    QFont m_normal, m_bold;
    QFontMetrics m_normalMetrics{QFont()}, m_boldMetrics{QFont()};
};

// Lines appended while a filling runs are collected and handed to the view when the outermost
// filling ends (also when a failing query ends it early): the view is laid out once.
class TDesktopKalendarz::Filling
{
public:
    explicit Filling(TDesktopKalendarz &panel)
        : m_panel(panel)
        , m_outer(!panel.m_filling)
    {
        if (m_outer)
            panel.m_filling = this;
    }
    ~Filling()
    {
        if (!m_outer)
            return;
        m_panel.m_filling = nullptr;
        if (m_replace)
            m_panel.m_model->replace(std::move(m_lines));
        else
            m_panel.m_model->append(std::move(m_lines));
    }
    Filling(const Filling &) = delete;
    Filling &operator=(const Filling &) = delete;

    void clear()
    {
        m_lines.clear();
        m_replace = true;
    }
    void add(LineKind kind, const QString &text) { m_lines.push_back({kind, text}); }

private:
    TDesktopKalendarz &m_panel;
    bool m_outer;
    bool m_replace = false;
    std::vector<Model::Item> m_lines;
};

TDesktopKalendarz::TDesktopKalendarz(QWidget *parent)
    : QListView(parent)
    , m_model(new Model(this))
{
    setObjectName(QStringLiteral("pnlKalendarz"));
    m_delegate = new Delegate(this, m_model);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(false);
    setWordWrap(true); // lay the lines out again when the width changes
    setResizeMode(QListView::Adjust);
    setMinimumWidth(120);
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    resize(panelWidth, height());
}

TDesktopKalendarz::~TDesktopKalendarz() = default;

void TDesktopKalendarz::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_delegate->setFont(font());
        scheduleDelayedItemsLayout();
    }
}

void TDesktopKalendarz::Clear()
{
    Filling filling(*this);
    m_filling->clear();
}

void TDesktopKalendarz::append(LineKind kind, const QString &text)
{
    Filling filling(*this);
    m_filling->add(kind, text);
}

void TDesktopKalendarz::LoadKalendarz(const Connection &connection, int userID, int entityID)
{
    Filling filling(*this);
    Clear();
    const bool show = SettingsStore::boolean(Settings::ShowKalendarz);
    setVisible(show);
    if (!show)
        return;
    const int before = SettingsStore::integer(Settings::KalendarzBefore);
    const int after = SettingsStore::integer(Settings::KalendarzAfter);
    LoadTerminarz(connection, entityID, before, after);
    LoadKalendarzEntries(connection, userID, before, after);
}

void TDesktopKalendarz::LoadTerminarz(const Connection &connection, int entityID, int ABefore, int AAfter)
{
    Filling filling(*this);
    const NamedParams params = Terminarz::params(entityID, AAfter, Terminarz::todayMinus(ABefore));
    for (int category = 0; category < Terminarz::count(); ++category) {
        QSqlQuery q = execSqlNamed(connection, Terminarz::query(category), params);
        bool first = true;
        while (q.next()) {
            if (first)
                append(LineKind::Heading, Terminarz::heading(category));
            else
                append(LineKind::Rule);
            first = false;
            append(LineKind::Person, q.value(0).toString());
            append(LineKind::Kind, q.value(1).toString());
            append(LineKind::Date, Format::dateText(q.value(2).toDate()));
        }
    }
}

void TDesktopKalendarz::LoadKalendarzEntries(const Connection &connection, int userID, int ABefore, int AAfter)
{
    Filling filling(*this);
    const QDate today = QDate::currentDate();
    QSqlQuery q = execSql(
        connection,
        QStringLiteral("SELECT EVENT_DATE, MESSAGE FROM KALENDARZ WHERE ID_UZYTKOWNIKA = :ID_UZYTKOWNIKA "
                       "and EVENT_DATE >=:BEGIN_DATE AND EVENT_DATE <=:END_DATE ORDER BY EVENT_DATE"),
        {{"ID_UZYTKOWNIKA", userID}, {"BEGIN_DATE", today.addDays(-ABefore)}, {"END_DATE", today.addDays(AAfter)}});
    while (q.next()) {
        append(LineKind::EntryDate, Format::dateText(q.value(0).toDate()));
        append(LineKind::EntryMessage, q.value(1).toString());
        append(LineKind::Rule);
    }
}

QList<TDesktopKalendarz::Line> TDesktopKalendarz::Lines() const
{
    QList<Line> lines;
    lines.reserve(int(m_model->items.size()));
    for (const Model::Item &item : m_model->items)
        lines << Line{QLatin1String(styleOf(item.kind).name), item.text};
    return lines;
}

KalendarzNotifier &KalendarzNotifier::instance()
{
    static KalendarzNotifier notifier;
    return notifier;
}

} // namespace Ochronix
