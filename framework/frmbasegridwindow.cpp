/*
 * Shows the rows of a database query in a read-only grid and offers add, edit, delete, select,
 * refresh, clipboard, change-history and report actions around it. BuildListQuery, called at the
 * start of each read, provides the SQL; filter widgets register conditions whose values are read
 * at every run and become SQL fragments plus named parameters that EffectiveListQuery appends.
 * OpenList reads the list once, then applies configured columns, restores saved header layouts and
 * selects the first row; RefreshData rereads it and returns to the previous key. Column 0 of the
 * model is taken as the record key everywhere: current key, locating, deleting, history and the
 * per-row query. UpdateActions enables the row-bound actions whenever rows appear, vanish or the
 * current row moves.
 */
#include "frmbasegridwindow.h"
#include "changehistory.h"
#include "actionicons.h"
#include "codedchoice.h"
#include "fields.h"
#include "formats.h"
#include "frmbaseeditwindow.h"
#include "listcommands.h"
#include "recordlistmodel.h"
#include "referencecheck.h"
#include "tableinfo.h"

#include "framework/application.h"
#include "core/connection.h"
#include "core/messageservice.h"
#include "core/settingsstore.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace Ochronix {

namespace {
// Shows the hourglass while it lives.
struct BusyCursor
{
    // Qt keeps override cursors on a stack, so each instance pops exactly the cursor it pushed,
    // also when an exception leaves the scope.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

constexpr int bestFitLimit = 400; // widest column a best fit makes, in pixels

// The grid: a read-only table view that says so when the list is empty.
class ListGrid : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    // Normal painting runs first; the text from the "emptyText" property is then drawn 8 pixels
    // below the top of the viewport, only while the model reports zero rows.
    void paintEvent(QPaintEvent *event) override
    {
        QTableView::paintEvent(event);
        if (model() && model()->rowCount() == 0) {
            QPainter painter(viewport());
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                             property("emptyText").toString());
        }
    }
};

// A non-zero "tag" property keeps an action disabled even when rows exist; an action without the
// property reads as 0 and is not locked. UpdateActions checks it for Delete and Select.
bool lockedForGood(const QAction *action)
{
    return action->property("tag").toInt() != 0;
}

// The clipboard text uses tabs between cells and line breaks between rows, so these characters
// inside a cell would split it into extra cells or rows; they become spaces.
QString cellForClipboard(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}
} // namespace

// Builds the actions, tool bar entries, search field, grid, context menu and status bar; the list
// itself is not read here but later by OpenList.
TfrmBaseGridWindow::TfrmBaseGridWindow(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseToolbarWindow(database, userID, parent)
    , m_mode(mode)
{
    actAdd =
        CreateAction("actAdd", QStringLiteral("Dodaj"), QStringLiteral("Nowy element"), QKeySequence(Qt::Key_Insert));
    actEdit = CreateAction("actEdit", QStringLiteral("Popraw"), QStringLiteral("Popraw zaznaczoną pozycję"),
                           QKeySequence(Qt::CTRL | Qt::Key_E));
    actDelete = CreateAction("actDelete", QStringLiteral("Usuń"), QStringLiteral("Usuwa zaznaczoną pozycję"),
                             QKeySequence(Qt::CTRL | Qt::Key_Delete));
    actSelect = CreateAction("actSelect", QStringLiteral("Wybierz"), QStringLiteral("Wybierz pozycję"));
    actRefresh = CreateAction("actRefresh", QStringLiteral("Odśwież"), QStringLiteral("Odświeża zawartość listy"),
                              QKeySequence(Qt::Key_F5));
    actCopyRow = CreateAction("actCopyRow", QStringLiteral("Wiersz do schowka"),
                              QStringLiteral("Copy selected row to clipboard"), QKeySequence(Qt::CTRL | Qt::Key_C));
    actCopyAll = CreateAction("actCopyAll", QStringLiteral("Wszystko do schowka"),
                              QStringLiteral("Copy all to clipboard"), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    // Handlers run inside RunGuarded; elsewhere its bool result decides whether follow-up steps
    // run, as in RefreshData and PrintReport.
    connect(actAdd, &QAction::triggered, this, [this] { RunGuarded([this] { actAddExecute(); }); });
    connect(actEdit, &QAction::triggered, this, [this] { RunGuarded([this] { actEditExecute(); }); });
    connect(actDelete, &QAction::triggered, this, [this] { RunGuarded([this] { actDeleteExecute(); }); });
    connect(actSelect, &QAction::triggered, this, [this] { RunGuarded([this] { actSelectExecute(); }); });
    connect(actRefresh, &QAction::triggered, this, [this] { RunGuarded([this] { actRefreshExecute(); }); });
    actHistory = CreateAction("actHistory", QStringLiteral("Historia zmian"),
                              QStringLiteral("Kto i kiedy dodał, zmienił lub usunął bieżący rekord"),
                              QKeySequence(Qt::CTRL | Qt::Key_H));
    // Stays hidden until FormShow finds that changes to the list's table are recorded.
    actHistory->setVisible(false);
    connect(actHistory, &QAction::triggered, this, [this] {
        // With no rows, or a current key that is not positive, there is no record to show history
        // for.
        if (m_model->rowCount() == 0 || CurrentKey() <= 0)
            return;
        RunGuarded([this] {
            // The table name comes from the first FROM of the list query; the window is modal, and
            // ShowForCurrentRow gives it the row caption before running it.
            TfrmHistoriaZmian window(Database(), UserID(), DeleteTableName(), CurrentKey(), this);
            ShowForCurrentRow(&window);
        });
    });
    connect(actCopyRow, &QAction::triggered, this, [this] { actCopyRowExecute(); });
    connect(actCopyAll, &QAction::triggered, this, [this] { actCopyAllExecute(); });
    // Select is only offered in selection mode, where the window returns a chosen row to its
    // caller.
    actSelect->setVisible(m_mode == TModeType::mtSelected);
    actAdd->setIcon(actionIcon(ActionIcon::Add));
    actEdit->setIcon(actionIcon(ActionIcon::Edit));
    actDelete->setIcon(actionIcon(ActionIcon::Delete));
    actSelect->setIcon(actionIcon(ActionIcon::Choose));
    actRefresh->setIcon(actionIcon(ActionIcon::Refresh));

    pmClipboard = new QMenu(QStringLiteral("Schowek"), this);
    pmClipboard->setObjectName(QStringLiteral("pmClipboard"));
    pmClipboard->addAction(actCopyRow);
    pmClipboard->addAction(actCopyAll);
    btnClipboard = new QToolButton(this);
    btnClipboard->setObjectName(QStringLiteral("btnClipboard"));
    btnClipboard->setText(QStringLiteral("Schowek"));
    btnClipboard->setToolTip(QStringLiteral("Kopiuje do schowka"));
    btnClipboard->setPopupMode(QToolButton::InstantPopup);
    btnClipboard->setMenu(pmClipboard);
    btnClipboard->setIcon(actionIcon(ActionIcon::Clipboard));
    btnClipboard->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    pmReports = new QMenu(QStringLiteral("Wydruki"), this);
    pmReports->setObjectName(QStringLiteral("pmReports"));
    btnReports = new QToolButton(this);
    btnReports->setObjectName(QStringLiteral("btnReports"));
    btnReports->setText(QStringLiteral("Wydruki"));
    btnReports->setToolTip(QStringLiteral("Wydruki"));
    btnReports->setPopupMode(QToolButton::InstantPopup);
    btnReports->setMenu(pmReports);
    btnReports->setIcon(actionIcon(ActionIcon::Print));
    btnReports->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The report query is rebuilt right before the menu opens when SqlQueryWydrukBool is set, so
    // it reflects the current filters.
    connect(pmReports, &QMenu::aboutToShow, this, [this] {
        if (SqlQueryWydrukBool)
            RunGuarded([this] { BuildReportQuery(); });
    });

    InsertToolAction(actAdd);
    InsertToolAction(actEdit);
    InsertToolAction(actDelete);
    tbMain->insertSeparator(actClose);
    InsertToolAction(actSelect);
    InsertToolAction(actRefresh);
    InsertToolWidget(btnClipboard);
    // The returned tool bar action wraps the button and is the handle for its visibility; it stays
    // hidden until EnumReports or AddReportAction finds reports.
    m_reportsAction = InsertToolWidget(btnReports);
    m_reportsAction->setVisible(false);

    edSearch = new QLineEdit(this);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    edSearch->setPlaceholderText(QStringLiteral("Szukaj w liście..."));
    edSearch->setClearButtonEnabled(true);
    // On long lists the search waits for a pause in typing instead of running on every key.
    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(250);
    // The search uses the text as it is when the pause ends, not the text that started the timer.
    connect(m_searchTimer, &QTimer::timeout, this, [this] { searchChanged(edSearch->text()); });
    connect(edSearch, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Only lists with more than 20000 rows wait 250 ms; an emptied field filters at once.
        // m_model is assigned further down, and this handler only runs on edits made after
        // construction.
        if (m_model->totalRows() > 20000 && !text.isEmpty())
            m_searchTimer->start();
        else
            searchChanged(text);
    });

    m_model = new RecordListModel(this);
    grid = new ListGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setProperty("emptyText", QStringLiteral("<Brak danych do wyświetlenia>"));
    grid->setModel(m_model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setAlternatingRowColors(true);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setSectionsMovable(true);
    grid->horizontalHeader()->setResizeContentsPrecision(500); // rows a best fit looks at
    grid->horizontalHeader()->setHighlightSections(false);
    // Section -1 means no sort column, so rows keep the query's order until a header is clicked.
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grid->setSortingEnabled(true);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter catches Return and Enter on the grid; see eventFilter.
    grid->installEventFilter(this);
    connect(grid, &QTableView::doubleClicked, this, [this] { RunGuarded([this] { gridDblClick(); }); });
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmBaseGridWindow::UpdateActions);
    // After every reset the row count and the enabled state of row actions are brought up to date.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        UpdateActions();
        UpdateRecordCount();
    });

    // The context menu holds the same QAction objects as the tool bar, so enabling or hiding one
    // affects both places.
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmGrid->addAction(actAdd);
    pmGrid->addAction(actEdit);
    pmGrid->addAction(actDelete);
    pmGrid->addAction(actSelect);
    pmGrid->addAction(actRefresh);
    pmGrid->addMenu(pmClipboard);
    // For a table view the position arrives in viewport coordinates, hence the viewport's mapping
    // to global.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { pmGrid->popup(grid->viewport()->mapToGlobal(pos)); });

    sbMain = new QStatusBar(this);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    sbMain->setSizeGripEnabled(false);
    lblRecords = new QLabel(QStringLiteral("Rekordów  :  "), sbMain);
    lblRecords->setObjectName(QStringLiteral("lblRecords"));
    lblRecordCount = new QLabel(QStringLiteral("0"), sbMain);
    lblRecordCount->setObjectName(QStringLiteral("lblRecordCount"));
    sbMain->addWidget(lblRecords);
    // Stretch 1 lets the count label take the rest of the status bar's width.
    sbMain->addWidget(lblRecordCount, 1);

    Body()->addWidget(edSearch);
    Body()->addWidget(grid, 1);
    Body()->addWidget(sbMain);
    // Registered views have their header layouts restored by OpenList and saved by the destructor.
    RegisterGridView(grid);

    // As a frame the window is a plain child widget without a Close button; when the parent has no
    // layout yet, a margin-free one is made so the window fills the parent.
    if (m_mode == TModeType::mtFrame) {
        setWindowFlags(Qt::Widget);
        actClose->setVisible(false);
        if (parent && !parent->layout()) {
            auto *fill = new QVBoxLayout(parent);
            fill->setContentsMargins(0, 0, 0, 0);
            fill->addWidget(this);
        }
    }
    resize(760, 480);
    // The model is still empty here, so every row-bound action starts disabled.
    UpdateActions();
}

// Layouts are saved only when the list was opened, so a window that never read its list leaves
// earlier saved layouts in place. Exceptions are swallowed because a destructor must not throw.
TfrmBaseGridWindow::~TfrmBaseGridWindow()
{
    if (!m_open)
        return;
    for (QTableView *view : std::as_const(m_views)) {
        try {
            StoreGridLayout(view);
        } catch (const std::exception &) {
            // the layout is a convenience; a settings store that cannot be written loses it
        }
    }
}

// Updates the value in place when the name is already present, else appends, so parameters keep
// the order of their first setting.
void TfrmBaseGridWindow::SetListParam(const QString &name, const QVariant &value)
{
    for (auto &p : m_listParams)
        if (p.first == name) {
            p.second = value;
            return;
        }
    m_listParams.append({name, value});
}

// Created on first use and inserted at index 0 of the body, above the search field; the
// static_cast relies on the horizontal layout made here.
QHBoxLayout *TfrmBaseGridWindow::FilterBar()
{
    if (!pnlFilter) {
        pnlFilter = new QWidget(this);
        pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
        auto *bar = new QHBoxLayout(pnlFilter);
        bar->setContentsMargins(0, 0, 0, 0);
        Body()->insertWidget(0, pnlFilter);
    }
    return static_cast<QHBoxLayout *>(pnlFilter->layout());
}

// Lazily made grid of filters: columns 0 to 4 hold date ranges, column 5 is a 12 pixel gap,
// columns 6 and 7 hold name filters. The stretch after it keeps the panel at the left of the bar.
QGridLayout *TfrmBaseGridWindow::FilterPanel()
{
    if (!m_filterPanel) {
        auto *box = new QWidget(this);
        box->setObjectName(QStringLiteral("pnlSearch"));
        m_filterPanel = new QGridLayout(box);
        m_filterPanel->setContentsMargins(0, 0, 0, 0);
        m_filterPanel->setColumnMinimumWidth(5, 12);
        FilterBar()->addWidget(box);
        FilterBar()->addStretch(1);
    }
    return m_filterPanel;
}

QPair<DateEdit *, DateEdit *> TfrmBaseGridWindow::AddDateRange(const QString &caption, const QString &column,
                                                               const QString &fromParam, const QString &toParam,
                                                               const char *fromName, const char *toName,
                                                               const QString &toColumn)
{
    QGridLayout *panel = FilterPanel();
    auto *from = new DateEdit(this);
    from->setObjectName(QLatin1String(fromName));
    auto *to = new DateEdit(this);
    to->setObjectName(QLatin1String(toName));
    auto *fromLabel = new QLabel(QStringLiteral("Od:"), this);
    fromLabel->setBuddy(from);
    auto *toLabel = new QLabel(QStringLiteral("do:"), this);
    toLabel->setBuddy(to);
    // Date and name rows are counted separately, so the first name filter shares row 0 with the
    // first date range, side by side.
    const int row = m_dateRows++;
    auto *captionLabel = new QLabel(caption, this);
    captionLabel->setBuddy(from);
    panel->addWidget(captionLabel, row, 0);
    panel->addWidget(fromLabel, row, 1);
    panel->addWidget(from, row, 2);
    panel->addWidget(toLabel, row, 3);
    panel->addWidget(to, row, 4);
    // Enter in either date field runs m_searchAction when one is set, otherwise Refresh.
    for (DateEdit *field : {from, to})
        connect(field, &QLineEdit::returnPressed, this, [this] {
            if (QAction *search = m_searchAction ? m_searchAction : actRefresh)
                search->trigger();
        });
    // The closure holds the field pointer and reads the date at each applyConditions call, not
    // when the filter is added.
    auto dateOf = [](DateEdit *field) {
        return [field]() -> QVariant {
            const QDate date = field->date();
            return date.isValid() ? QVariant(date) : QVariant();
        };
    };
    // Column and parameter names go into the SQL text as given; only the date values are bound as
    // parameters.
    AddCondition(QStringLiteral("and (%1 >= :%2) ").arg(column, fromParam), fromParam, dateOf(from));
    AddCondition(QStringLiteral("and (%1 <= :%2) ").arg(toColumn.isEmpty() ? column : toColumn, toParam), toParam,
                 dateOf(to));
    return {from, to};
}

QLineEdit *TfrmBaseGridWindow::AddNameFilter(const QString &caption, const QString &column, const QString &param,
                                             NameMatch match, const char *objectName)
{
    QGridLayout *panel = FilterPanel();
    auto *field = new QLineEdit(this);
    field->setObjectName(QLatin1String(objectName));
    // About fourteen average characters wide.
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 14);
    auto *label = new QLabel(caption, this);
    label->setBuddy(field);
    const int row = m_nameRows++;
    panel->addWidget(label, row, 6);
    panel->addWidget(field, row, 7);
    connect(field, &QLineEdit::returnPressed, this, [this] {
        if (QAction *search = m_searchAction ? m_searchAction : actRefresh)
            search->trigger();
    });
    // Prefix mode matches the beginning ("KOW" finds "KOWALSKI"); the other mode puts % on both
    // sides and matches anywhere. Both compare UPPER of the column with the upper-cased input.
    const QString text = match == NameMatch::Prefix ? QStringLiteral("AND (UPPER(%1) like :%2 || '%') ")
                                                    : QStringLiteral("AND (UPPER(%1) like '%'|| :%2 || '%') ");
    AddCondition(text.arg(column, param), param, [field]() -> QVariant {
        const QString typed = field->text().trimmed();
        // Input is trimmed first, so a field holding only spaces drops the condition.
        return typed.isEmpty() ? QVariant() : QVariant(typed.toUpper());
    });
    return field;
}

// Shows or hides every widget on the field's half of its row: columns 0 to 4 for a date range, 6
// and 7 for a name filter, leaving the other half of the same row alone. Without a panel, or for a
// widget not in it, nothing happens.
void TfrmBaseGridWindow::SetFilterRowVisible(QWidget *field, bool visible)
{
    if (!m_filterPanel)
        return;
    const int index = m_filterPanel->indexOf(field);
    if (index < 0)
        return;
    int row, column, rowSpan, columnSpan;
    m_filterPanel->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    const int first = column < 5 ? 0 : 6;
    const int last = column < 5 ? 4 : 7;
    for (int c = first; c <= last; ++c)
        if (QLayoutItem *item = m_filterPanel->itemAtPosition(row, c))
            if (QWidget *w = item->widget())
                w->setVisible(visible);
}

// The text is appended verbatim whenever the value callback returns a valid QVariant; with an
// empty param no parameter is bound for it.
void TfrmBaseGridWindow::AddCondition(const QString &text, const QString &param, std::function<QVariant()> value)
{
    m_conditions.append({text, param, std::move(value)});
}

// Each condition's parameter is removed first, so a filter that was cleared does not leave its
// previous value bound. Conditions with invalid values are skipped; the rest are concatenated in
// the order they were added. runListQuery calls this right after BuildListQuery.
void TfrmBaseGridWindow::applyConditions()
{
    QString conditions;
    for (const Condition &condition : std::as_const(m_conditions)) {
        if (!condition.param.isEmpty())
            m_listParams.removeIf([&](const auto &p) { return p.first == condition.param; });
        const QVariant value = condition.value();
        if (!value.isValid())
            continue;
        conditions += condition.text;
        if (!condition.param.isEmpty())
            SetListParam(condition.param, value);
    }
    m_searchedConditions = conditions;
}

// Without the word "where" anywhere in the query (whole word, any case), " where 1 = 1 " is
// appended so the "and ..." fragments can follow. Example: "select * from T" with "and (X >= :od)
// " becomes "select * from T where 1 = 1 and (X >= :od) ". The order clause always comes last.
QString TfrmBaseGridWindow::EffectiveListQuery() const
{
    static const QRegularExpression where(QStringLiteral("\\bwhere\\b"), QRegularExpression::CaseInsensitiveOption);
    QString sql = m_listQuery;
    if (!m_searchedConditions.isEmpty()) {
        if (!where.match(sql).hasMatch())
            sql += QStringLiteral(" where 1 = 1 ");
        else if (!sql.endsWith(QLatin1Char(' ')))
            sql += QLatin1Char(' ');
        sql += m_searchedConditions;
    }
    if (!m_listOrder.isEmpty())
        sql += QLatin1Char(' ') + m_listOrder;
    return sql;
}

// YesNo shows an empty cell for null and "Tak" for any non-zero number, else "Nie". Number shows
// non-numeric values unchanged; negative decimals use Format::numberText, otherwise the Polish
// locale with fixed decimals and no grouping, so 1234.5 with 2 decimals reads "1234,50".
void TfrmBaseGridWindow::SetColumnFormat(const QString &field, ColumnFormat format, int decimals)
{
    RecordListModel::Formatter formatter;
    switch (format) {
    case ColumnFormat::YesNo:
        formatter = [](const QVariant &v) -> QString {
            if (!v.isValid() || v.isNull())
                return {};
            return v.toLongLong() != 0 ? QStringLiteral("Tak") : QStringLiteral("Nie");
        };
        break;
    case ColumnFormat::Date:
        formatter = [](const QVariant &v) -> QString {
            return v.isValid() && !v.isNull() ? Format::dateText(v.toDate()) : QString();
        };
        break;
    case ColumnFormat::Number:
        formatter = [decimals](const QVariant &v) -> QString {
            if (!v.isValid() || v.isNull())
                return {};
            bool ok = false;
            const double number = v.toDouble(&ok);
            if (!ok)
                return v.toString();
            if (decimals < 0)
                return Format::numberText(number);
            QLocale polish(QLocale::Polish, QLocale::Poland);
            polish.setNumberOptions(QLocale::OmitGroupSeparator);
            return polish.toString(number, 'f', decimals);
        };
        break;
    }
    m_model->setFormatter(field, formatter);
}

// The first item whose code matches wins: a null value matches an item with a null or invalid
// code, other values compare as strings, so 1 and "1" match. Unmatched values show their own text,
// null shows nothing. The lambda holds its own copy of the choice.
void TfrmBaseGridWindow::SetColumnFormat(const QString &field, const CodedChoice &choice)
{
    m_model->setFormatter(field, [choice](const QVariant &v) -> QString {
        for (const CodedItem &item : choice.items)
            if ((!v.isValid() || v.isNull()) ? (!item.code.isValid() || item.code.isNull())
                                             : (item.code.isValid() && item.code.toString() == v.toString()))
                return item.text;
        return v.isValid() && !v.isNull() ? v.toString() : QString();
    });
}

// Repeated calls with the same action add it only once to each list. EnumReports later clears the
// menu and puts these actions back after the library's reports.
void TfrmBaseGridWindow::AddReportAction(QAction *action)
{
    if (!m_ownReports.contains(action))
        m_ownReports.append(action);
    if (!pmReports->actions().contains(action))
        pmReports->addAction(action);
    m_reportsAction->setVisible(true);
}

// Joins the trimmed, non-empty display texts of m_rowCaptionColumns for the current row with
// single spaces; child windows receive it as their previous caption.
QString TfrmBaseGridWindow::RowCaption() const
{
    QStringList parts;
    for (const QString &column : m_rowCaptionColumns) {
        const QString text = Format::valueText(CurrentValue(column)).trimmed();
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

void TfrmBaseGridWindow::ShowForCurrentRow(TfrmBaseWindow *window)
{
    window->SetPrevCaption(RowCaption());
    window->exec();
}

// Ties the edit window to the current row through the foreign key: when FindByForeignKey returns a
// positive id that record is edited, otherwise a new one is prepared. Returns whether the dialog
// was accepted; the caller keeps ownership of the window.
bool TfrmBaseGridWindow::openOneRowChild(TfrmBaseEditWindow *window, const QString &table, const QString &foreignKey)
{
    window->SetTableName(table);
    window->SetForeignKeyName(foreignKey);
    window->SetForeignKeyValue(CurrentKey());
    const int existing = window->FindByForeignKey(CurrentKey());
    if (existing > 0)
        window->SetIndexID(existing);
    window->SetPrevCaption(RowCaption());
    return window->exec() == QDialog::Accepted;
}

// Call order decides the visual column order; applyColumns applies the list when OpenList runs.
void TfrmBaseGridWindow::AddColumn(const QString &field, const QString &caption)
{
    m_columns.append({field, caption});
}

// Order matters: list commands are added before the list opens (not in selection mode), a preset
// value is located only after the rows are loaded, and reports are enumerated last.
void TfrmBaseGridWindow::FormShow()
{
    TfrmBaseToolbarWindow::FormShow();
    if (m_mode != TModeType::mtSelected)
        addListCommands();
    OpenList();
    // Lists of tables whose changes are recorded offer their history.
    RunGuarded([this] {
        // Checking visibility keeps the action from being added to the context menu a second time
        // when FormShow runs again.
        if (!actHistory->isVisible() && ChangeHistory::isRecorded(Database(), DeleteTableName())) {
            pmGrid->addAction(actHistory);
            actHistory->setVisible(true);
        }
    });
    // Without a field name, the preset value is looked up in the model's column 0.
    if (m_mode == TModeType::mtSelected && !m_selectedFieldValue.isEmpty())
        Locate(m_selectedFieldName.isEmpty() ? m_model->fieldName(0) : m_selectedFieldName, m_selectedFieldValue);
    EnumReports();
    grid->setFocus();
}

// Commands for this window's objectName go into the context menu after a separator; commands
// naming a menu share one submenu per name, and each submenu is also a drop-down tool bar button
// named actMenu1, actMenu2 and so on in creation order. Commands and groups join m_rowCommands, so
// they are enabled only while rows exist.
void TfrmBaseGridWindow::addListCommands()
{
    const QList<ListCommand> commands = ListCommands::forWindow(objectName());
    if (commands.isEmpty())
        return;
    pmGrid->addSeparator();
    QHash<QString, QMenu *> menus;
    for (const ListCommand &command : commands) {
        QMenu *menu = pmGrid;
        if (!command.menu.isEmpty()) {
            menu = menus.value(command.menu);
            if (!menu) {
                menu = pmGrid->addMenu(command.menu);
                menus.insert(command.menu, menu);
                // A group of commands is also a drop-down button of the tool bar.
                QAction *group = menu->menuAction();
                group->setObjectName(QStringLiteral("actMenu") + QString::number(menus.size()));
                InsertToolAction(group);
                if (auto *button = qobject_cast<QToolButton *>(tbMain->widgetForAction(group)))
                    button->setPopupMode(QToolButton::InstantPopup);
                m_rowCommands.append(group);
            }
        }
        QAction *action = menu->addAction(command.caption);
        action->setToolTip(command.hint);
        action->setStatusTip(command.hint);
        // The inner lambda refers to this captured copy, which lives as long as the connection
        // does.
        const auto run = command.run;
        connect(action, &QAction::triggered, this, [this, run] {
            // A command does nothing on an empty list or when it has no callable.
            if (run && m_model->rowCount() > 0)
                RunGuarded([this, &run] { run(*this); });
        });
        m_rowCommands.append(action);
    }
    UpdateActions();
}

// Reads the list only once; m_open is set after runListQuery returns, so if the read throws the
// window stays unopened and a later RefreshData calls OpenList again.
void TfrmBaseGridWindow::OpenList()
{
    if (m_open)
        return;
    BusyCursor busy;
    runListQuery();
    m_open = true;
    applyColumns();
    for (QTableView *view : std::as_const(m_views)) {
        // m_layoutRestored remembers whether the main grid got its saved layout, so best fit then
        // only widens those columns instead of replacing the user's widths.
        const bool restored = RestoreGridLayout(view);
        if (view == grid)
            m_layoutRestored = restored;
    }
    if (SettingsStore::boolean(Settings::AutoBestFit))
        bestFit(m_layoutRestored);
    SetCurrentRow(0);
    UpdateRecordCount();
}

// The history mark is taken before the query runs, so actDeleteExecute can later ask for changes
// made since the rows were read.
void TfrmBaseGridWindow::runListQuery()
{
    BuildListQuery();
    applyConditions();
    m_rowRecordKey.clear(); // rows may have changed since
    m_historyMark = ChangeHistory::mark(Database());
    QSqlQuery query = execSqlNamed(Database(), EffectiveListQuery(), m_listParams);
    m_model->load(query);
}

// The band header is created once, just above the grid; field names are resolved to model columns
// each time the callback is used.
void TfrmBaseGridWindow::SetColumnBands(const QList<ColumnBand> &bands)
{
    if (!m_bands) {
        m_bands = new TColumnBands(
            grid, [this](const QString &field) { return m_model->fieldIndex(field); }, this);
        Body()->insertWidget(Body()->indexOf(grid), m_bands);
    }
    m_bands->SetBands(bands);
}

// Each configured field found in the model gets its caption and moves to the next visual position;
// fields missing from the model are skipped. When any matched, every other column is hidden.
// Example: model [ID, A, B, C] with columns A then C shows A, then C, and hides ID and B.
void TfrmBaseGridWindow::applyColumns()
{
    QHeaderView *header = grid->horizontalHeader();
    QList<int> shown;
    for (const auto &[field, caption] : std::as_const(m_columns)) {
        const int column = m_model->fieldIndex(field);
        if (column < 0)
            continue;
        m_model->setCaption(column, caption);
        header->moveSection(header->visualIndex(column), shown.size());
        shown.append(column);
    }
    if (!shown.isEmpty())
        for (int c = 0; c < m_model->columnCount(); ++c)
            header->setSectionHidden(c, !shown.contains(c));
    m_model->setFilterColumns(shown);
}

// Widths are capped at bestFitLimit; in growOnly mode a column never gets narrower than before.
// Example: previous 120 px and content 80 px keeps 120; content 600 px gives 400; previous 500 px
// with content 600 px keeps 500.
void TfrmBaseGridWindow::bestFit(bool growOnly)
{
    QHeaderView *header = grid->horizontalHeader();
    QList<int> before;
    for (int c = 0; c < header->count(); ++c)
        before << header->sectionSize(c);
    grid->resizeColumnsToContents();
    for (int c = 0; c < header->count(); ++c) {
        int size = qMin(header->sectionSize(c), bestFitLimit);
        if (growOnly && c < before.size())
            size = qMax(size, before[c]);
        if (size != header->sectionSize(c))
            header->resizeSection(c, size);
    }
}

// Duplicates are ignored, so each view's layout is saved once.
void TfrmBaseGridWindow::RegisterGridView(QTableView *view)
{
    if (!m_views.contains(view))
        m_views.append(view);
}

// The main grid is described by the model's field names, other views by their header captions; the
// joined list serves as the signature of a saved layout.
QStringList TfrmBaseGridWindow::viewFields(const QTableView *view) const
{
    QStringList fields;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        fields << (view == grid ? m_model->fieldName(c) : view->model()->headerData(c, Qt::Horizontal).toString());
    return fields;
}

// The settings key is the window's placement key, a backslash and the view's name. Nothing is
// restored when no header was saved or the saved column list differs from the current one. For the
// main grid the model is then sorted explicitly by the restored sort indicator.
bool TfrmBaseGridWindow::RestoreGridLayout(QTableView *view)
{
    const QString key = SettingsStore::placementKey(objectName()) + QLatin1Char('\\') + view->objectName();
    if (!SettingsStore::valueExists(key, QStringLiteral("Header")))
        return false;
    const QStringList fields = viewFields(view);
    if (SettingsStore::readString(key, QStringLiteral("Columns")) != fields.join(QLatin1Char(',')))
        return false; // the columns changed since: the design layout applies
    QHeaderView *header = view->horizontalHeader();
    header->restoreState(QByteArray::fromBase64(SettingsStore::readString(key, QStringLiteral("Header")).toLatin1()));
    if (view == grid && header->sortIndicatorSection() >= 0 && header->isSortIndicatorShown())
        m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    return true;
}

// Without both a window name and a view name the key would not identify the layout, so nothing is
// written. The column list is saved next to the header state so RestoreGridLayout can reject a
// layout made for other columns.
void TfrmBaseGridWindow::StoreGridLayout(QTableView *view)
{
    if (objectName().isEmpty() || view->objectName().isEmpty())
        return;
    const QString key = SettingsStore::placementKey(objectName()) + QLatin1Char('\\') + view->objectName();
    const QStringList fields = viewFields(view);
    SettingsStore::writeString(key, QStringLiteral("Columns"), fields.join(QLatin1Char(',')));
    SettingsStore::writeString(key, QStringLiteral("Header"),
                               QString::fromLatin1(view->horizontalHeader()->saveState().toBase64()));
}

int TfrmBaseGridWindow::RowCount() const
{
    return m_model->rowCount();
}

// Without a current index the first row counts as current, so -1 comes only from an empty list.
int TfrmBaseGridWindow::CurrentRow() const
{
    const QModelIndex current = grid->currentIndex();
    return current.isValid() ? current.row() : (m_model->rowCount() > 0 ? 0 : -1);
}

// Walks sections in visual order and returns the logical index of the first one not hidden; 0 when
// every section is hidden.
int TfrmBaseGridWindow::firstVisibleColumn() const
{
    const QHeaderView *header = grid->horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (!header->isSectionHidden(logical))
            return logical;
    }
    return 0;
}

// Out-of-range rows, including -1 and any row of an empty list, clear the selection. Otherwise the
// whole row is selected with the current cell in the first visible column, so focus never sits in
// a hidden column.
void TfrmBaseGridWindow::SetCurrentRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        grid->selectionModel()->clear();
        UpdateActions();
        return;
    }
    const QModelIndex index = m_model->index(row, firstVisibleColumn());
    grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->scrollTo(index);
    UpdateActions();
}

// The query is run with one named parameter named after model column 0's field; clearing the
// cached key forces the next CurrentRecord to read again.
void TfrmBaseGridWindow::SetRowQuery(const QString &sql)
{
    m_rowQuery = sql;
    m_rowRecordKey.clear();
}

// The record is cached by the key of the current row and read again only when that key changes.
// Example: with column 0 named "ID" the row query receives ":ID" bound to the current key. An
// empty record comes back without a row query, on an empty list or when the query finds nothing.
QSqlRecord TfrmBaseGridWindow::CurrentRecord() const
{
    if (m_rowQuery.isEmpty() || CurrentRow() < 0 || m_model->rowCount() == 0)
        return {};
    const QVariant key = m_model->value(CurrentRow(), 0);
    if (m_rowRecordKey.isValid() && m_rowRecordKey == key)
        return m_rowRecord;
    QSqlQuery q = execSqlNamed(Database(), m_rowQuery, {{m_model->fieldName(0), key}});
    m_rowRecord = q.next() ? q.record() : QSqlRecord();
    m_rowRecordKey = key;
    return m_rowRecord;
}

namespace {
// Text BLOBs read as their text, as the list model shows them.
QVariant recordValue(const QSqlRecord &record, int index)
{
    // Covers an index of -1, as indexOf returns for unknown fields, and yields an invalid
    // QVariant.
    if (index < 0 || index >= record.count())
        return {};
    const QVariant v = record.value(index);
    return v.typeId() == QMetaType::QByteArray && !v.isNull() ? QVariant(blobText(v)) : v;
}
} // namespace

QVariant TfrmBaseGridWindow::CurrentValue(int column) const
{
    // With a row query set, columns above 0 are indexes into the row record, not into the model;
    // column 0 is always read from the model.
    if (!m_rowQuery.isEmpty() && column > 0)
        return recordValue(CurrentRecord(), column);
    return m_model->value(CurrentRow(), column);
}

QVariant TfrmBaseGridWindow::CurrentValue(const QString &field) const
{
    // A field the model has is read from the model; the row record is used only for fields the
    // model lacks.
    const int column = m_model->fieldIndex(field);
    if (column < 0 && !m_rowQuery.isEmpty()) {
        const QSqlRecord record = CurrentRecord();
        return recordValue(record, record.indexOf(field));
    }
    return m_model->value(CurrentRow(), column);
}

// A missing or non-numeric key converts to 0.
int TfrmBaseGridWindow::CurrentKey() const
{
    return CurrentValue(0).toInt();
}

// Keys come in model row order, not selection order; with nothing selected the current row is
// used.
QList<QVariant> TfrmBaseGridWindow::SelectedKeys() const
{
    QList<int> rows;
    for (const QModelIndex &i : grid->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty() && CurrentRow() >= 0 && m_model->rowCount() > 0)
        rows << CurrentRow();
    QList<QVariant> keys;
    for (int r : std::as_const(rows))
        keys << m_model->value(r, 0);
    return keys;
}

// When the value is not found, row 0 becomes current and false is returned.
bool TfrmBaseGridWindow::Locate(const QString &field, const QVariant &value)
{
    const int row = m_model->find(m_model->fieldIndex(field), value);
    SetCurrentRow(row < 0 ? 0 : row);
    return row >= 0;
}

// Uses the visible columns in their visual order and the model's display text, tab-separated and
// one line per row, without a header line or trailing line break. Copying the selection falls back
// to the current row when no row is selected.
QString TfrmBaseGridWindow::ClipboardText(bool selectedOnly) const
{
    const QHeaderView *header = grid->horizontalHeader();
    QList<int> columns;
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (!header->isSectionHidden(logical))
            columns << logical;
    }
    QList<int> rows;
    if (selectedOnly) {
        for (const QModelIndex &i : grid->selectionModel()->selectedRows())
            rows << i.row();
        std::sort(rows.begin(), rows.end());
        if (rows.isEmpty() && grid->currentIndex().isValid())
            rows << grid->currentIndex().row();
    } else {
        rows.reserve(m_model->rowCount());
        for (int r = 0; r < m_model->rowCount(); ++r)
            rows << r;
    }
    QStringList lines;
    lines.reserve(rows.size());
    for (int r : std::as_const(rows)) {
        QStringList cells;
        for (int c : std::as_const(columns))
            cells << cellForClipboard(m_model->text(r, c));
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

// Line breaks and tabs become spaces so FROM matches across lines; the first FROM followed by
// letters, digits, _, $, dots or quotes wins. Example: "select a from SCH.\"Tab\" t" gives
// SCH."Tab". No match gives an empty string.
QString TfrmBaseGridWindow::TableFromQuery(const QString &sql)
{
    QString text = sql;
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+([A-Za-z0-9_$.\"]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Delete, change history and the history check all use the table named in the list query.
QString TfrmBaseGridWindow::DeleteTableName() const
{
    return TableFromQuery(m_listQuery);
}

// An unopened list is opened instead of refreshed. Otherwise the current key is remembered, the
// query rerun, and on success columns may widen and the old key is located again. Since CurrentRow
// is not -1 whenever rows exist, hadRow means the list was not empty.
void TfrmBaseGridWindow::RefreshData()
{
    BusyCursor busy;
    if (!m_open) {
        RunGuarded([this] { OpenList(); });
        return;
    }
    const bool hadRow = CurrentRow() >= 0;
    const int key = CurrentKey();
    if (RunGuarded([this] { runListQuery(); })) {
        if (SettingsStore::boolean(Settings::AutoBestFit))
            bestFit(true);
        if (hadRow)
            Locate(m_model->fieldName(0), key);
        else
            SetCurrentRow(0);
    }
    // The count is updated even when the reread failed.
    UpdateRecordCount();
}

// Row-bound actions follow whether the model currently has rows; Delete and Select also stay off
// when locked by their tag. Add and Refresh are never touched here. The null check covers calls
// made before the model exists.
void TfrmBaseGridWindow::UpdateActions()
{
    const bool rows = m_model && m_model->rowCount() > 0;
    actEdit->setEnabled(rows);
    actDelete->setEnabled(rows && !lockedForGood(actDelete));
    actSelect->setEnabled(rows && !lockedForGood(actSelect));
    actCopyRow->setEnabled(rows);
    actCopyAll->setEnabled(rows);
    actHistory->setEnabled(rows);
    for (QAction *command : std::as_const(m_rowCommands))
        command->setEnabled(rows);
}

void TfrmBaseGridWindow::UpdateRecordCount()
{
    lblRecordCount->setText(QString::number(m_model->rowCount()));
}

// Stopping the timer keeps a pending timeout from filtering again. The current key is kept across
// the filter change; when its row is filtered out, Locate falls back to row 0.
void TfrmBaseGridWindow::searchChanged(const QString &text)
{
    m_searchTimer->stop();
    const bool hadRow = CurrentRow() >= 0 && m_model->rowCount() > 0;
    const QVariant key = CurrentValue(0);
    m_model->setFilterText(text);
    if (hadRow)
        Locate(m_model->fieldName(0), key);
    else
        SetCurrentRow(0);
    UpdateRecordCount();
}

TfrmBaseEditWindow *TfrmBaseGridWindow::CreateEditWindow()
{
    // Without a factory there is no edit window, and OpenEditWindow returns false.
    return m_editFactory ? m_editFactory() : nullptr;
}

// Key 0 means a new record. The saved id is read before the window is destroyed, and the list is
// refreshed only after the dialog was accepted; after adding, the new record becomes current. The
// table name is set only when the window has none of its own.
bool TfrmBaseGridWindow::OpenEditWindow(int key)
{
    std::unique_ptr<TfrmBaseEditWindow> window(CreateEditWindow());
    if (!window)
        return false;
    if (window->TableName().isEmpty())
        window->SetTableName(m_editTable);
    if (!m_editForeignKey.isEmpty()) {
        window->SetForeignKeyName(m_editForeignKey);
        window->SetForeignKeyValue(m_editForeignKeyValue);
    }
    if (key != 0)
        window->SetIndexID(key);
    if (window->exec() != QDialog::Accepted)
        return false;
    const int saved = window->IndexID();
    window.reset();
    RefreshData();
    if (key == 0 && saved != 0)
        Locate(m_model->fieldName(0), saved);
    return true;
}

void TfrmBaseGridWindow::actAddExecute()
{
    OpenEditWindow(0);
}

void TfrmBaseGridWindow::actEditExecute()
{
    // Nothing is edited on an empty list.
    if (m_model->rowCount() > 0)
        OpenEditWindow(CurrentKey());
}

// Steps in order: confirm, check identifiers, refuse when any key still has referring rows, ask
// again for rows another user changed since the list was read, then delete all keys in one
// transaction. A DatabaseError shows its message and returns before commit, so no RowDeleted
// signal is sent.
void TfrmBaseGridWindow::actDeleteExecute()
{
    if (!actDelete->isEnabled() || m_model->rowCount() == 0)
        return;
    const QList<QVariant> keys = SelectedKeys();
    if (keys.isEmpty())
        return;
    if (!messages().question(this, windowTitle(), DeleteQuestion()))
        return;
    const QString table = DeleteTableName();
    // Each dot-separated part of the table name, with quotes removed, and the key column go
    // through checkIdentifier before being put into the statement text.
    for (const QString &part : table.split(QLatin1Char('.')))
        checkIdentifier(QString(part).remove(QLatin1Char('"')));
    const QString key = m_model->fieldName(0);
    checkIdentifier(key);
    try {
        if (m_checkReferences) {
            for (const QVariant &value : keys) {
                const QList<ReferringRows> referring = referringRows(Database(), table, key, value);
                if (!referring.isEmpty()) {
                    messages().warning(this, deleteRefusalMessage(referring));
                    return;
                }
            }
        }
        // A row another workstation changed since the list was read: the user sees who and when
        // and decides again.
        for (const QVariant &value : keys) {
            const std::optional<RecordChange> change =
                ChangeHistory::lastChange(Database(), table, value, m_historyMark);
            if (change
                && !messages().question(
                    this, windowTitle(),
                    QStringLiteral("Ten rekord został w międzyczasie zmieniony przez innego użytkownika.\n%1\n\n"
                                   "Czy mimo to go usunąć?")
                        .arg(ChangeHistory::describe(change))))
                return;
        }
        Transaction transaction(Database());
        for (const QVariant &value : keys)
            execSqlNamed(Database(), QStringLiteral("DELETE FROM %1 WHERE %2=:%2").arg(table, key), {{key, value}});
        transaction.commit();
    } catch (const DatabaseError &e) {
        Application::showUnhandled(e); // the database's message; nothing changes
        return;
    }
    // Signals go out only after the commit, one per deleted key, before the list is reread.
    for (const QVariant &value : keys)
        Q_EMIT RowDeleted(value);
    RefreshData();
}

QString TfrmBaseGridWindow::DeleteQuestion()
{
    // The count appears in the question only when more than one row is selected.
    const qsizetype selected = SelectedKeys().size();
    if (selected > 1)
        return QStringLiteral("Na pewno usunąć wybrane pozycje (%1)?").arg(selected);
    return QStringLiteral("Na pewno usunąć wybraną pozycję?");
}

void TfrmBaseGridWindow::actSelectExecute()
{
    if (m_mode != TModeType::mtSelected || !actSelect->isEnabled())
        return;
    // m_isSelection is set before accept so the caller can tell a chosen row from a closed window.
    m_isSelection = true;
    accept();
}

void TfrmBaseGridWindow::actCopyRowExecute()
{
    QApplication::clipboard()->setText(ClipboardText(true));
}

void TfrmBaseGridWindow::actCopyAllExecute()
{
    QApplication::clipboard()->setText(ClipboardText(false));
}

void TfrmBaseGridWindow::gridDblClick()
{
    if (m_model->rowCount() == 0)
        return;
    // Outside selection mode a hidden or disabled Edit action also turns off editing by double
    // click or Enter.
    if (m_mode == TModeType::mtSelected)
        actSelectExecute();
    else if (actEdit->isEnabled() && actEdit->isVisible())
        actEditExecute();
}

bool TfrmBaseGridWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Plain Return or Enter on the grid acts like a double click and is consumed; with any
    // modifier the key passes on.
    if (watched == grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            RunGuarded([this] { gridDblClick(); });
            return true;
        }
    }
    return TfrmBaseToolbarWindow::eventFilter(watched, event);
}

void TfrmBaseGridWindow::EnumReports()
{
    // The menu is rebuilt on each call: reports the library lists for this window's objectName,
    // each printing its own file, then the window's own actions after a separator when both kinds
    // exist.
    pmReports->clear();
    m_reports = PrintLibrary::reports(objectName());
    for (const PrintLibrary::Report &report : std::as_const(m_reports)) {
        QAction *item = pmReports->addAction(report.NazwaWydruku);
        item->setToolTip(report.Hint);
        item->setData(report.NazwaPliku);
        const QString file = report.NazwaPliku;
        connect(item, &QAction::triggered, this, [this, file] { PrintReport(file); });
    }
    if (!m_ownReports.isEmpty() && !m_reports.isEmpty())
        pmReports->addSeparator();
    for (QAction *own : std::as_const(m_ownReports))
        pmReports->addAction(own);
    // The button shows only when there is at least one report of either kind.
    m_reportsAction->setVisible(!m_reports.isEmpty() || !m_ownReports.isEmpty());
}

void TfrmBaseGridWindow::PrintReport(const QString &fileName)
{
    const bool preview = SettingsStore::boolean(Settings::PrintPreview);
    const int dialogMode = SettingsStore::integer(Settings::ShowPrntDialog);
    // With SqlQueryWydrukBool set the report prints the freshly built query text, and a failing
    // build cancels printing; that path passes a fixed true as the last argument, where the record
    // path below passes the preview setting.
    if (SqlQueryWydrukBool) {
        if (!RunGuarded([this] { BuildReportQuery(); }))
            return;
        PrintLibrary::printQuery(Database(), fileName, SqlQueryWydrukText, dialogMode, true);
        return;
    }
    // Printing a single record needs a current row, so an empty list prints nothing.
    if (m_model->rowCount() == 0)
        return;
    PrintLibrary::print(Database(), fileName, CurrentKey(), dialogMode, preview);
}

} // namespace Ochronix
