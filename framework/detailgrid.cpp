#include "detailgrid.h"
#include "fields.h"
#include "formats.h"
#include "frmbasewindow.h"

#include "core/connection.h"
#include "core/messageservice.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSpinBox>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace Ochronix {

namespace {
constexpr int CodeRole = Qt::UserRole + 1;

bool isEmptyValue(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

// The in-cell editors of the grid's columns.
class DetailDelegate : public QStyledItemDelegate
{
public:
    DetailDelegate(const QList<DetailColumn> &columns, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_columns(columns)
    { }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const DetailColumn &column = m_columns.at(index.column());
        switch (column.kind) {
        case CellKind::Date: {
            auto *edit = new DateEdit(parent);
            edit->setFrame(false);
            return edit;
        }
        case CellKind::Choice: {
            auto *combo = new QComboBox(parent);
            if (column.choice) {
                for (const CodedItem &item : column.choice->items)
                    combo->addItem(item.text, item.code);
            } else {
                combo->addItems(column.items);
            }
            return combo;
        }
        case CellKind::Spin: {
            auto *spin = new QSpinBox(parent);
            spin->setRange(0, std::numeric_limits<int>::max());
            spin->setFrame(false);
            return spin;
        }
        default:
            return QStyledItemDelegate::createEditor(parent, option, index);
        }
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const DetailColumn &column = m_columns.at(index.column());
        if (column.kind == CellKind::Choice) {
            auto *combo = static_cast<QComboBox *>(editor);
            combo->setCurrentIndex(column.choice ? combo->findData(index.data(CodeRole))
                                                 : combo->findText(index.data().toString()));
            return;
        }
        if (column.kind == CellKind::Date) {
            static_cast<DateEdit *>(editor)->setText(index.data().toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const DetailColumn &column = m_columns.at(index.column());
        if (column.kind == CellKind::Choice) {
            auto *combo = static_cast<QComboBox *>(editor);
            model->setData(index, combo->currentText());
            if (column.choice)
                model->setData(index, combo->currentData(), CodeRole);
            return;
        }
        if (column.kind == CellKind::Date) {
            auto *edit = static_cast<DateEdit *>(editor);
            edit->normalize();
            model->setData(index, edit->text());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    QList<DetailColumn> m_columns;
};
} // namespace

TDetailGrid::TDetailGrid(TfrmBaseWindow *owner, const QString &table, const QString &parentKeyColumn,
                         const QList<DetailColumn> &columns, QWidget *parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_tableName(table)
    , m_parentKeyColumn(parentKeyColumn)
    , m_caption(table)
    , m_columns(columns)
{
    checkIdentifier(table);
    checkIdentifier(parentKeyColumn);
    m_table = new QTableWidget(0, int(columns.size()), this);
    m_table->setObjectName(QStringLiteral("grid"));
    m_table->setItemDelegate(new DetailDelegate(columns, m_table));
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    QStringList captions;
    for (int c = 0; c < columns.size(); ++c) {
        captions << columns[c].caption;
        if (!columns[c].field.isEmpty())
            checkIdentifier(columns[c].field);
    }
    m_table->setHorizontalHeaderLabels(captions);
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].width > 0)
            m_table->setColumnWidth(c, columns[c].width);
        m_table->setColumnHidden(c, columns[c].hidden);
    }
    m_table->horizontalHeader()->setStretchLastSection(false);
    connect(m_table, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            Q_EMIT Changed();
    });
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] { Q_EMIT CurrentLineChanged(CurrentLine()); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
}

TDetailGrid::~TDetailGrid() = default;

QString TDetailGrid::KeyColumn() const
{
    return m_keyColumn.isEmpty() ? QStringLiteral("ID_") + m_tableName : m_keyColumn;
}

const TableInfo &TDetailGrid::columnsInfo()
{
    if (!m_info)
        m_info = TableInfo::read(m_owner->Database(), m_tableName);
    return *m_info;
}

int TDetailGrid::ColumnOf(const QString &field) const
{
    for (int c = 0; c < m_columns.size(); ++c)
        if (!field.isEmpty() && m_columns[c].field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void TDetailGrid::SetColumnHidden(const QString &field, bool hidden)
{
    const int c = ColumnOf(field);
    if (c >= 0)
        m_table->setColumnHidden(c, hidden);
}

void TDetailGrid::SetColumnWidth(const QString &field, int width)
{
    const int c = ColumnOf(field);
    if (c >= 0)
        m_table->setColumnWidth(c, width);
}

void TDetailGrid::SetLineOrderColumn(const QString &column)
{
    checkIdentifier(column);
    m_lineOrderColumn = column;
}

void TDetailGrid::SetEditable(bool editable)
{
    m_table->setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(editable ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    m_table->setSelectionMode(editable ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

int TDetailGrid::CurrentLine() const
{
    return m_table->selectionModel()->hasSelection() ? m_table->currentRow() : -1;
}

void TDetailGrid::SetCurrentLine(int line)
{
    if (line < 0 || line >= LineCount())
        m_table->clearSelection();
    else
        m_table->selectRow(line);
}

void TDetailGrid::SetMinimumLines(int lines)
{
    m_minimumLines = lines;
    while (LineCount() < m_minimumLines)
        AddLine();
}

int TDetailGrid::LineCount() const
{
    return m_table->rowCount();
}

void TDetailGrid::fillLine(int line)
{
    const bool wasFilling = m_filling;
    m_filling = true;
    for (int c = 0; c < m_columns.size(); ++c) {
        const DetailColumn &column = m_columns[c];
        switch (column.kind) {
        case CellKind::Delete: {
            auto *button = new QToolButton(m_table);
            button->setText(QStringLiteral("Usuń"));
            button->setToolTip(QStringLiteral("Usuń wiersz"));
            connect(button, &QToolButton::clicked, this, [this, button] {
                for (int l = 0; l < LineCount(); ++l)
                    for (int col = 0; col < m_columns.size(); ++col)
                        if (m_table->cellWidget(l, col) == button) {
                            DeleteLine(l);
                            return;
                        }
            });
            m_table->setCellWidget(line, c, button);
            break;
        }
        case CellKind::Chooser: {
            auto *button = new QToolButton(m_table);
            button->setText(QStringLiteral("..."));
            button->setToolTip(column.caption);
            const auto choose = column.choose;
            connect(button, &QToolButton::clicked, this, [this, button, choose] {
                if (!choose)
                    return;
                for (int l = 0; l < LineCount(); ++l)
                    for (int col = 0; col < m_columns.size(); ++col)
                        if (m_table->cellWidget(l, col) == button) {
                            choose(*this, l);
                            return;
                        }
            });
            m_table->setCellWidget(line, c, button);
            break;
        }
        default: {
            auto *item = new QTableWidgetItem;
            if (column.kind == CellKind::RowNumber || column.readOnly)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column.kind == CellKind::RowNumber)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(line, c, item);
            break;
        }
        }
    }
    m_filling = wasFilling;
}

void TDetailGrid::renumber()
{
    const bool wasFilling = m_filling;
    m_filling = true;
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].kind == CellKind::RowNumber)
            for (int l = 0; l < LineCount(); ++l)
                if (QTableWidgetItem *item = m_table->item(l, c))
                    item->setText(QString::number(l + 1));
    m_filling = wasFilling;
}

int TDetailGrid::AddLine()
{
    const int line = LineCount();
    m_table->insertRow(line);
    m_keys.append(QVariant());
    fillLine(line);
    renumber();
    return line;
}

void TDetailGrid::ClearLine(int line)
{
    const bool wasFilling = m_filling;
    m_filling = true;
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].kind != CellKind::RowNumber)
            setCellValue(line, c, QVariant());
    m_filling = wasFilling;
    Q_EMIT Changed();
}

void TDetailGrid::DeleteLine(int line)
{
    if (line < 0 || line >= LineCount())
        return;
    if (m_keys[line].isValid())
        m_deleted.append(m_keys[line]);
    m_keys[line] = QVariant();
    if (m_deleteRemoves) {
        m_table->removeRow(line);
        m_keys.removeAt(line);
        while (LineCount() < m_minimumLines)
            AddLine();
        renumber();
        Q_EMIT Changed();
    } else {
        ClearLine(line);
    }
}

void TDetailGrid::MoveLine(int line, int to)
{
    if (line < 0 || line >= LineCount() || to < 0 || to >= LineCount() || line == to)
        return;
    const bool wasFilling = m_filling;
    m_filling = true;
    // Neighbours swap places until the line is where it goes; buttons in cells stay where they
    // are, as they find their line when clicked.
    for (int at = line, step = to > line ? 1 : -1; at != to; at += step) {
        for (int c = 0; c < m_columns.size(); ++c) {
            if (!m_table->item(at, c))
                continue;
            QTableWidgetItem *moving = m_table->takeItem(at, c);
            QTableWidgetItem *other = m_table->takeItem(at + step, c);
            m_table->setItem(at, c, other);
            m_table->setItem(at + step, c, moving);
        }
        m_keys.swapItemsAt(at, at + step);
    }
    renumber();
    m_filling = wasFilling;
    SetCurrentLine(to);
    Q_EMIT Changed();
}

QVariant TDetailGrid::cellValue(int line, int column) const
{
    const DetailColumn &c = m_columns[column];
    const QTableWidgetItem *item = m_table->item(line, column);
    if (!item)
        return {};
    const QString text = item->text();
    switch (c.kind) {
    case CellKind::Choice:
        if (c.choice)
            return item->data(CodeRole).isValid() ? item->data(CodeRole) : QVariant();
        return text.isEmpty() ? QVariant() : QVariant(text);
    case CellKind::Date: {
        const QDate date = Format::parseDate(text);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case CellKind::Spin: {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    case CellKind::RowNumber:
    case CellKind::Delete:
    case CellKind::Chooser:
        return {};
    case CellKind::Text:
        break;
    }
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void TDetailGrid::setCellValue(int line, int column, const QVariant &value)
{
    const DetailColumn &c = m_columns[column];
    QTableWidgetItem *item = m_table->item(line, column);
    if (!item)
        return;
    const bool empty = !value.isValid() || value.isNull();
    if (c.kind == CellKind::Choice && c.choice) {
        const int index = c.choice->indexOf(value);
        item->setText(index >= 0 ? c.choice->items[index].text : QString());
        item->setData(CodeRole, index >= 0 ? c.choice->items[index].code : QVariant());
        return;
    }
    if (c.kind == CellKind::Date && !empty
        && (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)) {
        item->setText(Format::dateText(value.toDate()));
        return;
    }
    item->setText(empty ? QString() : Format::valueText(value));
}

QVariant TDetailGrid::Value(int line, const QString &field) const
{
    const int c = ColumnOf(field);
    return c < 0 || line < 0 || line >= LineCount() ? QVariant() : cellValue(line, c);
}

QString TDetailGrid::Text(int line, const QString &field) const
{
    const int c = ColumnOf(field);
    const QTableWidgetItem *item = c < 0 ? nullptr : m_table->item(line, c);
    return item ? item->text() : QString();
}

void TDetailGrid::SetValue(int line, const QString &field, const QVariant &value)
{
    const int c = ColumnOf(field);
    if (c >= 0 && line >= 0 && line < LineCount())
        setCellValue(line, c, value);
}

bool TDetailGrid::IsLineEmpty(int line) const
{
    if (m_keys.value(line).isValid())
        return false;
    for (int c = 0; c < m_columns.size(); ++c) {
        const DetailColumn &column = m_columns[c];
        if (!column.counts || column.field.isEmpty())
            continue;
        const QTableWidgetItem *item = m_table->item(line, c);
        if (item && !isEmptyValue(item->text()))
            return false;
    }
    return true;
}

int TDetailGrid::NextFreeLine()
{
    int line = LineCount();
    while (line > 0 && IsLineEmpty(line - 1))
        --line;
    if (line >= LineCount())
        AddLine();
    return line;
}

void TDetailGrid::Load(const QVariant &parentKey)
{
    m_filling = true;
    m_table->setRowCount(0);
    m_keys.clear();
    m_deleted.clear();
    if (parentKey.isValid() && !parentKey.isNull() && parentKey.toInt() != 0) {
        QStringList fields{KeyColumn()};
        QList<int> columnOfField{-1};
        for (int c = 0; c < m_columns.size(); ++c)
            if (!m_columns[c].field.isEmpty()) {
                fields << m_columns[c].field;
                columnOfField << c;
            }
        checkIdentifier(KeyColumn());
        const QString orderBy = !m_orderBy.isEmpty() ? m_orderBy
            : !m_lineOrderColumn.isEmpty()           ? m_lineOrderColumn + QStringLiteral(", ") + KeyColumn()
                                                     : KeyColumn();
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :PARENT ORDER BY %4")
                                .arg(fields.join(QStringLiteral(", ")), m_tableName, m_parentKeyColumn, orderBy);
        QSqlQuery q = execSql(m_owner->Database(), sql, {{"PARENT", parentKey}});
        while (q.next()) {
            const int line = LineCount();
            m_table->insertRow(line);
            m_keys.append(q.value(0));
            fillLine(line);
            for (int f = 1; f < fields.size(); ++f) {
                QVariant value = q.value(f);
                if (value.typeId() == QMetaType::QByteArray && !value.isNull())
                    value = blobText(value);
                setCellValue(line, columnOfField[f], value);
            }
        }
    }
    while (LineCount() < m_minimumLines) {
        const int line = LineCount();
        m_table->insertRow(line);
        m_keys.append(QVariant());
        fillLine(line);
    }
    renumber();
    m_filling = false;
    Q_EMIT Changed();
}

bool TDetailGrid::ValidateForSave()
{
    for (int line = 0; line < LineCount(); ++line) {
        if (IsLineEmpty(line))
            continue;
        for (int c = 0; c < m_columns.size(); ++c) {
            if (m_columns[c].kind != CellKind::Date)
                continue;
            const QTableWidgetItem *item = m_table->item(line, c);
            const QString text = item ? item->text().trimmed() : QString();
            if (text.isEmpty() || Format::parseDate(text).isValid())
                continue;
            messages().warning(m_owner,
                               QStringLiteral("%1, wiersz %2, kolumna „%3”: „%4” nie jest poprawną datą.\n"
                                              "Popraw datę (dd.mm.rrrr) albo wyczyść komórkę.")
                                   .arg(m_caption)
                                   .arg(line + 1)
                                   .arg(m_columns[c].caption, text));
            m_table->setCurrentCell(line, c);
            m_table->setFocus();
            return false;
        }
    }
    return true;
}

void TDetailGrid::SavePart(const QVariant &parentKey)
{
    m_keysBeforeSave = m_keys;
    const TableInfo &info = columnsInfo();
    const QString key = KeyColumn();
    checkIdentifier(key);
    for (const QVariant &deleted : std::as_const(m_deleted))
        execSqlNamed(m_owner->Database(), QStringLiteral("DELETE FROM %1 WHERE %2=:%2").arg(m_tableName, key),
                     {{key, deleted}});
    QStringList fields;
    QList<int> columnOfField;
    for (int c = 0; c < m_columns.size(); ++c)
        if (!m_columns[c].field.isEmpty()) {
            fields << m_columns[c].field;
            columnOfField << c;
        }
    int saved = 0;
    for (int line = 0; line < LineCount(); ++line) {
        if (IsLineEmpty(line))
            continue;
        NamedParams params{{m_parentKeyColumn, info.parameter(m_parentKeyColumn, parentKey)}};
        for (int f = 0; f < fields.size(); ++f)
            params.append({fields[f], info.parameter(fields[f], cellValue(line, columnOfField[f]))});
        QStringList names{m_parentKeyColumn};
        names << fields;
        ++saved;
        if (!m_lineOrderColumn.isEmpty()) {
            params.append({m_lineOrderColumn, saved});
            names << m_lineOrderColumn;
        }
        if (m_keys[line].isValid()) {
            QStringList sets;
            for (const QString &n : std::as_const(names))
                sets << n + QStringLiteral("=:") + n;
            params.append({key, m_keys[line]});
            QSqlQuery q = execSqlNamed(
                m_owner->Database(),
                QStringLiteral("UPDATE %1 SET %2 WHERE %3=:%3").arg(m_tableName, sets.join(QLatin1Char(',')), key),
                params);
            if (q.numRowsAffected() != 0)
                continue;
            // The row was deleted elsewhere meanwhile: store the line anew.
        }
        const int newKey = m_owner->Database().nextKey(m_tableName);
        params.removeIf([&](const auto &p) { return p.first == key; });
        params.prepend({key, newKey});
        names.prepend(key);
        QStringList placeholders;
        for (const QString &n : std::as_const(names))
            placeholders << QLatin1Char(':') + n;
        execSqlNamed(m_owner->Database(),
                     QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(m_tableName, names.join(QLatin1Char(',')), placeholders.join(QLatin1Char(','))),
                     params);
        m_keys[line] = newKey;
    }
}

void TDetailGrid::SaveRolledBack()
{
    if (m_keysBeforeSave.size() == m_keys.size())
        m_keys = m_keysBeforeSave;
}

void TDetailGrid::SaveCommitted()
{
    m_deleted.clear();
    m_keysBeforeSave.clear();
}

} // namespace Ochronix
