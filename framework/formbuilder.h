#pragma once
// The one builder of the edit windows' forms. A form is a list of rows - object name, column,
// caption, kind, typing filter, required, width - grouped into pages (the window's tabs) and
// groups (group boxes, or plain panels without a caption), laid out by this builder:
//
//     FormBuilder form(this);
//     form.Page("tsOgolne", "Ogólne");
//     form.Group("gbUrodzony", "Urodzony");
//     edImie = form.Add<QLineEdit>({.name = "edImie", .column = "IMIE", .caption = "Imię:",
//                                   .filter = KeyFilter::CharsOnly});
//     form.Add({.name = "dtDataUrodzenia", .column = "DATA_URODZENIA", .caption = "Data urodzenia:",
//               .kind = FieldKind::Date});
//     form.Add({.name = "cbPlec", .column = "PLEC", .caption = "Płeć:", .kind = FieldKind::Choice,
//               .choice = &plec});
//     form.Add({.name = "Zawod", .column = "ID_ZAWOD", .caption = "Zawód:", .kind = FieldKind::Picker,
//               .picker = &zawod});
//
// Every row is bound to its column (empty column: not bound) and marked required when asked
// (NOT NULL columns are required by themselves, see frmbaseeditwindow.h). A group lays its rows
// out in `columns` (caption, field) pairs to a line; groups sit on the page's grid, one below
// the other unless placed (GroupPlace). Without Page() the rows go into the window's contents.

#include "framework/codedchoice.h"
#include "framework/inputfilters.h"
#include "framework/picker.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QGridLayout;
class QGroupBox;
class QLabel;

namespace Ochronix {

class TfrmBaseEditWindow;
class TfrmBaseWindow;

enum class FieldKind {
    Text, ///< QLineEdit
    PostCode, ///< QLineEdit holding "NN-NNN" (attachPostCodeField)
    Memo, ///< QPlainTextEdit
    RichText, ///< QTextEdit
    Date, ///< DateEdit
    Time, ///< QTimeEdit, "HH:mm"
    Check, ///< QCheckBox (caption is its text)
    Spin, ///< QSpinBox
    List, ///< editable QComboBox with suggested entries (items)
    FixedList, ///< fixed QComboBox of texts (items), stored as the chosen text; the first chosen
    Choice, ///< coded drop-down list (choice)
    Radio, ///< CodedRadioGroup (choice; caption is its title)
    Picker, ///< TPicker (picker); name is the picker's base name
    Shown, ///< read-only QLineEdit (bound or not)
    Button, ///< QPushButton (caption is its text), never bound
};

struct FieldRow
{
    const char *name = "";
    const char *column = "";
    QString caption = {};
    FieldKind kind = FieldKind::Text;
    KeyFilter filter = KeyFilter::None;
    bool required = false;
    /// Minimum width in average characters (0: as the layout gives).
    int width = 0;
    /// Suggested entries of an editable drop-down.
    QStringList items = {};
    const CodedChoice *choice = nullptr;
    const PickerSpec *picker = nullptr;
    bool readOnly = false;
    /// Created, bound, loaded and saved, but not shown.
    bool hidden = false;
    /// (caption, field) pairs of the group's line the row takes.
    int span = 1;
    /// The caption above the field instead of before it (memos).
    bool captionAbove = false;
    /// Radio buttons to a line (0: all in one line).
    int buttonColumns = 0;
    /// A unit shown after the field ("W/m2", "min").
    QString unit = {};
};

struct GroupPlace
{
    /// Grid row on the page; -1: below the last group of the column.
    int row = -1;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    /// Share of the page's height the group takes when the page grows (memos).
    int stretch = 0;
};

class FormBuilder
{
public:
    /// Builds into an edit window's contents; pages are tabs of its page control.
    explicit FormBuilder(TfrmBaseEditWindow *window);
    /// Builds into any widget of a window (pages are not available).
    FormBuilder(TfrmBaseWindow *owner, QWidget *container);

    /// A tab of the window's page control; the groups and rows that follow go onto it.
    QWidget *Page(const char *name, const QString &caption);
    /// A group on the current page: a group box, or a plain panel when the caption is empty.
    QWidget *Group(const char *name, const QString &caption = {}, int columns = 1, GroupPlace place = {});
    /// The current page (or the contents) itself holds the following rows again.
    void EndGroup() { m_group = nullptr; }

    /// Creates, binds and lays out one row; returns its control (the picker for FieldKind::Picker).
    QWidget *Add(const FieldRow &row);
    template<class Control>
    Control *Add(const FieldRow &row)
    {
        return qobject_cast<Control *>(Add(row));
    }
    /// The same, keeping the control in a member of the window: form.Add(edNazwa, {...}).
    template<class Control>
    Control *Add(Control *&member, const FieldRow &row)
    {
        member = Add<Control>(row);
        return member;
    }
    void Add(std::initializer_list<FieldRow> rows);
    /// Creates and binds the control of a row without laying it out (the window places it).
    QWidget *Make(const FieldRow &row, QWidget *parent);
    template<class Control>
    Control *Make(const FieldRow &row, QWidget *parent)
    {
        return qobject_cast<Control *>(Make(row, parent));
    }
    /// A widget of the window's own as a row of the current group.
    void AddWidget(QWidget *widget, const QString &caption = {}, int span = 1);
    /// Empty space below the rows of the current group or page.
    void Stretch();

    /// The control of a row by its object name (nullptr when there is none).
    QWidget *Field(const char *name) const;
    /// The caption label of a control (nullptr when it has none).
    QLabel *Caption(QWidget *control) const;
    QWidget *CurrentPage() const { return m_page; }
    QWidget *CurrentGroup() const { return m_group; }

private:
    struct Target
    {
        QWidget *widget;
        QGridLayout *grid;
        int columns;
        int row = 0;
        int column = 0;
    };
    Target &target();
    Target &targetOf(QWidget *holder);
    QGridLayout *pageGrid();
    QWidget *create(const FieldRow &row, QWidget *parent);
    void place(QWidget *control, QLabel *label, int span, bool captionAbove, bool fullLine);

    TfrmBaseWindow *m_owner;
    TfrmBaseEditWindow *m_editWindow = nullptr;
    QWidget *m_root;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_group;
    QList<QPair<QPointer<QWidget>, Target>> m_targets;
    QList<QWidget *> m_controls;
    QList<QPair<QWidget *, QLabel *>> m_captions;
};

} // namespace Ochronix
