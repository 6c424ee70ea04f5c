#pragma once
// The column binding of the edit windows: a control is bound to a column of the window's
// table when it carries the dynamic property "column" with the column's name (in a .ui file:
// a dynamic string property "column"; in code: Binding::bind(edNazwisko, "NAZWISKO")).
// The dynamic property "required" (bool) marks a control whose value the window needs before
// "OK" is enabled, in addition to the NOT NULL columns.
//
// Kinds, tested in this order, with how a value is loaded and saved:
//  - QTextEdit (rich text): a BLOB column loads as rich text (HTML), another column as plain
//    text; saves its HTML (an empty document saves an empty text);
//  - QSpinBox / QDoubleSpinBox: value (NULL loads as 0);
//  - DateEdit (fields.h): dd.MM.yyyy; an empty or unfinished date saves NULL;
//  - QDateEdit: its date; with a specialValueText its minimum date stands for NULL;
//  - QLineEdit (also ButtonEdit) and editable QComboBox: text; an empty text saves NULL; a
//    loaded text longer than the field's limit raises the limit (a value is never cut); a
//    postal-code field (attachPostCodeField) saves its code completed ("12345" as "12-345");
//  - fixed-list QComboBox: when any item carries an integer code (item data, addCodedItem),
//    the item with the column's code is selected and its code saved; the code NoneCode saves
//    NULL and a NULL loads as the NoneCode item; otherwise the item with the column's exact
//    text; no selection saves NULL; a value that matches no item leaves no selection (Qt
//    selects the first item of a filled list: call setCurrentIndex(-1) for an empty design),
//    or - for a coded choice filled by Coded::fill (codedchoice.h) - selects its "other" item;
//  - CodedRadioGroup (codedchoice.h): the checked button's code, by the same rules;
//  - QPlainTextEdit (multi-line): text; an empty text saves an empty text, not NULL;
//  - QCheckBox: saves -1 when ticked, 0 when not; any non-zero value loads ticked, NULL leaves
//    the box as designed;
//  - any other widget with a USER property: that property.
// Texts of fields bound to numeric and date columns are converted by TableInfo::parameter.

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

class QComboBox;
class QLabel;
class QWidget;

namespace Ochronix {

struct ColumnInfo;

namespace Binding {

/// The code of a drop-down item that stands for "none" (saved as NULL).
inline constexpr int NoneCode = 2147483647;

QString columnOf(const QWidget *control);
void bind(QWidget *control, const QString &column, bool required = false);

/// Creates a control in `parent` with its object name and binds it to a column; arguments
/// before the parent go to the control's constructor (a check box's caption):
///     edNazwa = Binding::create<QLineEdit>(page, "edNazwa", "NAZWA");
///     cbAktywny = Binding::create<QCheckBox>(page, "cbAktywny", "AKTYWNY", QStringLiteral("Aktywny"));
template<class Control, class... Args>
Control *create(QWidget *parent, const char *objectName, const char *column, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(objectName));
    bind(control, QLatin1String(column));
    return control;
}
bool isRequired(const QWidget *control);
void setRequired(QWidget *control, bool required);

/// The bound controls of a window in the order of its widget tree; controls inside a window
/// nested in it (an embedded edit or list window) belong to that window and are left out.
QList<QWidget *> boundControls(const QWidget *window);
/// The controls marked required, in the same order.
QList<QWidget *> requiredControls(const QWidget *window);

void addCodedItem(QComboBox *combo, const QString &text, int code);
/// Whether any item of a drop-down list carries an integer code.
bool hasCodes(const QComboBox *combo);

void load(QWidget *control, const QVariant &value, const ColumnInfo &column);
/// The value of a control by the saving rules (an invalid QVariant for NULL).
QVariant save(const QWidget *control);

/// Whether a control holds nothing (the required-column check).
bool isEmpty(const QWidget *control);
/// Whether a control has a change notification; connects it to a handler.
bool connectChange(QWidget *control, QObject *context, const std::function<void()> &handler);
/// Empties a control as a new row shows it (a coded choice shows its default item).
void clear(QWidget *control);
/// Whether the control takes typed characters that the decimal filter can check.
bool takesTypedText(const QWidget *control);
/// The label that names a control (its buddy label or its form-layout label), or nullptr.
QLabel *labelFor(QWidget *control);

} // namespace Binding
} // namespace Ochronix
