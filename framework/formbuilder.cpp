#include "formbuilder.h"
#include "columnbinding.h"
#include "fields.h"
#include "frmbaseeditwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>

#include <limits>

namespace Ochronix {

namespace {
QGridLayout *gridOf(QWidget *widget)
{
    if (auto *grid = qobject_cast<QGridLayout *>(widget->layout()))
        return grid;
    auto *grid = new QGridLayout(widget);
    return grid;
}

bool growsVertically(FieldKind kind)
{
    return kind == FieldKind::Memo || kind == FieldKind::RichText;
}
} // namespace

FormBuilder::FormBuilder(TfrmBaseEditWindow *window)
    : m_owner(window)
    , m_editWindow(window)
    , m_root(window->Contents())
{ }

FormBuilder::FormBuilder(TfrmBaseWindow *owner, QWidget *container)
    : m_owner(owner)
    , m_root(container)
{ }

QWidget *FormBuilder::Page(const char *name, const QString &caption)
{
    Q_ASSERT(m_editWindow);
    m_page = m_editWindow->AddPage(name, caption);
    m_group = nullptr;
    return m_page;
}

QGridLayout *FormBuilder::pageGrid()
{
    QWidget *page = m_page ? m_page.data() : m_root;
    return gridOf(page);
}

QWidget *FormBuilder::Group(const char *name, const QString &caption, int columns, GroupPlace place)
{
    QWidget *page = m_page ? m_page.data() : m_root;
    QWidget *group = caption.isEmpty() ? new QWidget(page) : new QGroupBox(caption, page);
    group->setObjectName(QLatin1String(name));
    auto *grid = new QGridLayout(group);
    if (caption.isEmpty())
        grid->setContentsMargins(0, 0, 0, 0);
    QGridLayout *pages = pageGrid();
    int row = place.row;
    if (row < 0) {
        // below whatever the column holds already
        row = 0;
        for (int i = 0; i < pages->count(); ++i) {
            int r, c, rs, cs;
            pages->getItemPosition(i, &r, &c, &rs, &cs);
            if (c <= place.column && place.column < c + cs)
                row = qMax(row, r + rs);
        }
    }
    pages->addWidget(group, row, place.column, place.rowSpan, place.columnSpan);
    if (place.stretch > 0)
        pages->setRowStretch(row, place.stretch);
    m_targets.append({group, Target{group, grid, qMax(1, columns)}});
    m_group = group;
    return group;
}

FormBuilder::Target &FormBuilder::targetOf(QWidget *holder)
{
    for (auto &[widget, target] : m_targets)
        if (widget == holder)
            return target;
    Q_UNREACHABLE();
}

FormBuilder::Target &FormBuilder::target()
{
    if (m_group)
        return targetOf(m_group);
    // Rows straight on a page (or the contents) go into a plain panel of their own.
    QWidget *page = m_page ? m_page.data() : m_root;
    const QString implicitName = QStringLiteral("pnlRows");
    for (auto &[widget, target] : m_targets)
        if (widget && widget->parentWidget() == page && widget->objectName() == implicitName
            && widget->property("implicitGroup").toBool())
            return target;
    QWidget *previous = m_group;
    QWidget *panel = Group("pnlRows");
    panel->setProperty("implicitGroup", true);
    m_group = previous;
    return targetOf(panel);
}

QWidget *FormBuilder::create(const FieldRow &row, QWidget *parent)
{
    const QString column = QLatin1String(row.column);
    QWidget *control = nullptr;
    switch (row.kind) {
    case FieldKind::Text:
    case FieldKind::PostCode:
    case FieldKind::Shown: {
        auto *edit = new QLineEdit(parent);
        if (row.kind == FieldKind::PostCode)
            attachPostCodeField(edit);
        edit->setReadOnly(row.readOnly || row.kind == FieldKind::Shown);
        control = edit;
        break;
    }
    case FieldKind::Memo: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setTabChangesFocus(true);
        memo->setReadOnly(row.readOnly);
        control = memo;
        break;
    }
    case FieldKind::RichText: {
        auto *edit = new QTextEdit(parent);
        edit->setTabChangesFocus(true);
        edit->setReadOnly(row.readOnly);
        control = edit;
        break;
    }
    case FieldKind::Date:
        control = new DateEdit(parent);
        static_cast<DateEdit *>(control)->setReadOnly(row.readOnly);
        break;
    case FieldKind::Time: {
        auto *time = new QTimeEdit(parent);
        time->setDisplayFormat(QStringLiteral("HH:mm"));
        control = time;
        break;
    }
    case FieldKind::Check:
        control = new QCheckBox(row.caption, parent);
        break;
    case FieldKind::Spin: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, std::numeric_limits<int>::max());
        control = spin;
        break;
    }
    case FieldKind::List: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->addItems(row.items);
        combo->setCurrentIndex(-1); // nothing chosen: the column stays empty
        control = combo;
        break;
    }
    case FieldKind::FixedList: {
        auto *combo = new QComboBox(parent);
        combo->addItems(row.items);
        combo->setCurrentIndex(row.items.isEmpty() ? -1 : 0);
        control = combo;
        break;
    }
    case FieldKind::Choice: {
        auto *combo = new QComboBox(parent);
        Q_ASSERT(row.choice);
        if (row.choice)
            Coded::fill(combo, *row.choice);
        control = combo;
        break;
    }
    case FieldKind::Radio:
        Q_ASSERT(row.choice);
        control = new CodedRadioGroup(row.caption, row.choice ? *row.choice : CodedChoice{}, row.buttonColumns, parent);
        break;
    case FieldKind::Button: {
        auto *button = new QPushButton(row.caption, parent);
        button->setAutoDefault(false);
        button->setObjectName(QLatin1String(row.name));
        return button;
    }
    case FieldKind::Picker: {
        Q_ASSERT(row.picker);
        auto *picker =
            new TPicker(row.picker ? *row.picker : PickerSpec{}, QLatin1String(row.name), column, m_owner, parent);
        if (row.required)
            Binding::setRequired(picker->ValueField(), true);
        return picker;
    }
    }
    control->setObjectName(QLatin1String(row.name));
    if (!column.isEmpty())
        Binding::bind(control, column, row.required);
    else if (row.required)
        Binding::setRequired(control, true);
    if (row.filter != KeyFilter::None)
        attachKeyFilter(control, row.filter);
    return control;
}

void FormBuilder::place(QWidget *control, QLabel *label, int span, bool captionAbove, bool fullLine)
{
    Target &t = target();
    span = qBound(1, span, t.columns);
    if (t.column + span > t.columns || (captionAbove && t.column > 0)) {
        t.row += t.grid->property("lineRows").toInt() > 1 ? 2 : 1;
        t.grid->setProperty("lineRows", 1);
        t.column = 0;
    }
    const int c = t.column * 2;
    if (captionAbove) {
        if (label)
            t.grid->addWidget(label, t.row, c, 1, span * 2);
        t.grid->addWidget(control, t.row + 1, c, 1, span * 2);
        t.grid->setProperty("lineRows", 2);
    } else if (fullLine && !label) {
        t.grid->addWidget(control, t.row, c, 1, span * 2);
    } else {
        if (label)
            t.grid->addWidget(label, t.row, c);
        t.grid->addWidget(control, t.row, c + 1, 1, span * 2 - 1);
        t.grid->setColumnStretch(c + 1, 1);
    }
    t.column += span;
}

QWidget *FormBuilder::Add(const FieldRow &row)
{
    Target &t = target();
    QWidget *control = create(row, t.widget);
    m_controls.append(control);
    QLabel *label = nullptr;
    const bool ownCaption =
        row.kind == FieldKind::Check || row.kind == FieldKind::Radio || row.kind == FieldKind::Button;
    if (!ownCaption && !row.caption.isEmpty()) {
        label = new QLabel(row.caption, t.widget);
        auto *picker = qobject_cast<TPicker *>(control);
        label->setBuddy(picker ? static_cast<QWidget *>(picker->ValueField()) : control);
        if (row.captionAbove)
            label->setWordWrap(true);
        m_captions.append({control, label});
    }
    if (row.width > 0)
        control->setMinimumWidth(control->fontMetrics().averageCharWidth() * row.width + 16);
    const bool fullLine = row.kind == FieldKind::Radio || (row.kind == FieldKind::Check && row.caption.size() > 30);
    QWidget *placed = control;
    if (!row.unit.isEmpty()) {
        placed = new QWidget(t.widget);
        auto *line = new QHBoxLayout(placed);
        line->setContentsMargins(0, 0, 0, 0);
        control->setParent(placed);
        line->addWidget(control, 1);
        line->addWidget(new QLabel(row.unit, placed));
    }
    place(placed, label, row.span, row.captionAbove, fullLine);
    if (growsVertically(row.kind)) {
        const int gridRow = row.captionAbove ? t.row + 1 : t.row;
        t.grid->setRowStretch(gridRow, 1);
        QWidget *holder = t.widget;
        if (holder != m_root && holder->parentWidget()) {
            if (auto *pages = qobject_cast<QGridLayout *>(holder->parentWidget()->layout())) {
                const int index = pages->indexOf(holder);
                if (index >= 0) {
                    int r, c, rs, cs;
                    pages->getItemPosition(index, &r, &c, &rs, &cs);
                    if (pages->rowStretch(r) == 0)
                        pages->setRowStretch(r, 1);
                }
            }
        }
    }
    if (row.hidden) {
        placed->hide();
        if (label)
            label->hide();
    }
    return control;
}

QWidget *FormBuilder::Make(const FieldRow &row, QWidget *parent)
{
    QWidget *control = create(row, parent);
    m_controls.append(control);
    if (row.width > 0)
        control->setMinimumWidth(control->fontMetrics().averageCharWidth() * row.width + 16);
    return control;
}

void FormBuilder::Add(std::initializer_list<FieldRow> rows)
{
    for (const FieldRow &row : rows)
        Add(row);
}

void FormBuilder::AddWidget(QWidget *widget, const QString &caption, int span)
{
    Target &t = target();
    widget->setParent(t.widget);
    QLabel *label = nullptr;
    if (!caption.isEmpty()) {
        label = new QLabel(caption, t.widget);
        label->setBuddy(widget);
        m_captions.append({widget, label});
    }
    place(widget, label, span, false, true);
}

void FormBuilder::Stretch()
{
    if (m_group) {
        Target &t = targetOf(m_group);
        t.grid->setRowStretch(t.row + 2, 1);
        return;
    }
    QGridLayout *pages = pageGrid();
    pages->setRowStretch(pages->rowCount(), 1);
}

QWidget *FormBuilder::Field(const char *name) const
{
    for (QWidget *control : m_controls)
        if (control->objectName() == QLatin1String(name))
            return control;
    return nullptr;
}

QLabel *FormBuilder::Caption(QWidget *control) const
{
    for (const auto &[field, label] : m_captions)
        if (field == control)
            return label;
    return nullptr;
}

} // namespace Ochronix
