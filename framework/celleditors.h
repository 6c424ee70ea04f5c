#pragma once
// Pop-up editors for the cells of editable grids (the participants grid of a training
// document): borderless windows whose one field fills them, exposing the cell's text as their
// USER property "Text", so CellEditorDelegate<Editor> (or any QStyledItemDelegate) moves the
// value between the model and the editor:
//
//     grid->setItemDelegateForColumn(3, new CellEditorDelegate<TDateCellEditor>(grid));
//
//  - TDateCellEditor: one date field; offers today's date when it is shown empty;
//  - TMaskNoCellEditor: one masked field, four digits, one character of any kind, four digits.

#include <QStyledItemDelegate>
#include <QWidget>

class QLineEdit;

namespace Ochronix {

class DateEdit;

class TDateCellEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText USER true)
public:
    explicit TDateCellEditor(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    DateEdit *edDate = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

class TMaskNoCellEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText USER true)
public:
    explicit TMaskNoCellEditor(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    QLineEdit *edNumber = nullptr;
};

/// A delegate whose cell editor is an editor window of the given class.
template<class Editor>
class CellEditorDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return new Editor(parent);
    }
};

} // namespace Ochronix
