#include "desktopcalendar.h"
#include "terminarzqueries.h"

#include "core/connection.h"
#include "core/settingsstore.h"
#include "framework/formats.h"

#include <QFrame>
#include <QScrollBar>
#include <QStyle>
#include <QLabel>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace Ochronix {

namespace {
constexpr int panelWidth = 236;
constexpr int personIndent = 8;
constexpr int detailIndent = 20;
} // namespace

TDesktopKalendarz::TDesktopKalendarz(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("pnlKalendarz"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumWidth(120);
    resize(panelWidth, height());
    auto *items = new QWidget(this);
    items->setObjectName(QStringLiteral("pnlKalendarzItems"));
    items->setAutoFillBackground(true);
    QPalette white = items->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    items->setPalette(white);
    m_items = new QVBoxLayout(items);
    m_items->setSpacing(1);
    m_items->addStretch(1); // items go above it, so wrapped lines keep their height
    m_items->setContentsMargins(6, 6, 6, 6);
    setWidget(items);
}

// Appending many items to a shown panel would lay it out again for every item: the items go in
// while their container is hidden, and the panel is laid out once at the end (also when a
// failing query ends the filling early).
class TDesktopKalendarz::Batch
{
public:
    explicit Batch(TDesktopKalendarz &panel)
        : m_panel(panel)
        , m_outer(panel.m_batchDepth++ == 0)
        , m_wasShown(m_outer && !panel.widget()->isHidden())
    {
        if (m_wasShown)
            panel.widget()->hide();
    }
    ~Batch()
    {
        --m_panel.m_batchDepth;
        if (!m_outer)
            return;
        if (m_wasShown)
            m_panel.widget()->show(); // with all new items at once

        m_panel.fitHeight();
    }

private:
    TDesktopKalendarz &m_panel;
    bool m_outer;
    bool m_wasShown;
};

void TDesktopKalendarz::Clear()
{
    Batch batch(*this);
    while (m_items->count() > 1) {
        QLayoutItem *item = m_items->takeAt(0);
        delete item->widget();
        delete item;
    }
}

void TDesktopKalendarz::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitHeight();
}

void TDesktopKalendarz::fitHeight()
{
    // The scroll area sizes its widget by the widget's hint, which knows nothing of wrapped
    // lines: give it the height its items need at the panel's width, less the scroll bar that
    // a taller panel shows.
    int width = viewport()->width();
    if (!verticalScrollBar()->isVisible())
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const int height = m_items->heightForWidth(qMax(40, width));
    widget()->setMinimumHeight(qMax(0, height));
}

void TDesktopKalendarz::LoadKalendarz(const Connection &connection, int userID, int entityID)
{
    Batch batch(*this);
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
    Batch batch(*this);
    const NamedParams params = Terminarz::params(entityID, AAfter, Terminarz::todayMinus(ABefore));
    for (int category = 0; category < Terminarz::count(); ++category) {
        QSqlQuery q = execSqlNamed(connection, Terminarz::query(category), params);
        bool first = true;
        while (q.next()) {
            if (first)
                addLabel("heading", Terminarz::heading(category), 0, true);
            else
                addRule();
            first = false;
            addLabel("person", q.value(0).toString(), personIndent, false);
            addLabel("kind", q.value(1).toString(), detailIndent, false);
            addLabel("date", Format::dateText(q.value(2).toDate()), detailIndent, false);
        }
    }
}

void TDesktopKalendarz::LoadKalendarzEntries(const Connection &connection, int userID, int ABefore, int AAfter)
{
    Batch batch(*this);
    const QDate today = QDate::currentDate();
    QSqlQuery q = execSql(
        connection,
        QStringLiteral("SELECT EVENT_DATE, MESSAGE FROM KALENDARZ WHERE ID_UZYTKOWNIKA = :ID_UZYTKOWNIKA "
                       "and EVENT_DATE >=:BEGIN_DATE AND EVENT_DATE <=:END_DATE ORDER BY EVENT_DATE"),
        {{"ID_UZYTKOWNIKA", userID}, {"BEGIN_DATE", today.addDays(-ABefore)}, {"END_DATE", today.addDays(AAfter)}});
    while (q.next()) {
        addLabel("entryDate", Format::dateText(q.value(0).toDate()), 0, true);
        addLabel("entryMessage", q.value(1).toString(), 0, false);
        addRule();
    }
}

void TDesktopKalendarz::addLabel(const char *kind, const QString &text, int indent, bool bold)
{
    auto *label = new QLabel(text, widget());
    label->setObjectName(QLatin1String(kind));
    label->setProperty("kind", QLatin1String(kind));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setIndent(indent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setContentsMargins(0, 4, 0, 0);
    }
    m_items->insertWidget(m_items->count() - 1, label);
}

void TDesktopKalendarz::addRule()
{
    auto *rule = new QFrame(widget());
    rule->setObjectName(QStringLiteral("rule"));
    rule->setProperty("kind", QStringLiteral("rule"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setLineWidth(1);
    rule->setFixedHeight(5);
    QPalette grey = rule->palette();
    grey.setColor(QPalette::WindowText, QColor(200, 200, 200));
    rule->setPalette(grey);
    m_items->insertWidget(m_items->count() - 1, rule);
}

QList<TDesktopKalendarz::Line> TDesktopKalendarz::Lines() const
{
    QList<Line> lines;
    for (int i = 0; i < m_items->count(); ++i) {
        QWidget *w = m_items->itemAt(i)->widget();
        if (!w)
            continue;
        const auto *label = qobject_cast<QLabel *>(w);
        lines << Line{w->property("kind").toString(), label ? label->text() : QString()};
    }
    return lines;
}

KalendarzNotifier &KalendarzNotifier::instance()
{
    static KalendarzNotifier notifier;
    return notifier;
}

} // namespace Ochronix
