#pragma once
// The one picker of the program: a field of an edit window that takes a row of another list.
// Its value is held in a bound field (the link column: the chosen row's key, or - for pickers
// that copy a name - the chosen text itself); read-only fields beside it show the linked row;
// "Wybierz" opens the list window for choosing, positioned on the current value, and
// "Wyczyść" empties value and display (the column is then saved as NULL).
//
// A list or dictionary describes how it is picked once, as a PickerSpec:
//
//     PickerSpec TfrmZawod::Picker()
//     {
//         return {.lookup = "SELECT KOD, NAZWA FROM ZAWOD WHERE ID_ZAWOD = :ID_ZAWOD",
//                 .chooser = PickerSpec::ListOf<TfrmZawod>(),
//                 .shown = {{"Kod:"}, {"Zawód:"}}};
//     }
//
// and edit windows declare a picker row with it (formbuilder.h); the edit window refreshes
// every picker after loading its row. The shown fields are filled by the lookup - a query with
// the key as its parameter named after the link's key column (:ID_ZAWOD), plus any further
// parameters the PickerSpec adds (lookupParams) - or, when the PickerSpec names fromChosenRow, from those
// columns of the chosen row. A value whose row is gone shows empty fields and is kept. Closing
// the list without choosing changes nothing.

#include "framework/frmbasegridwindow.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QPushButton;

namespace Ochronix {

class TfrmBaseWindow;
class TfrmDefaultDictionary;

struct PickerShown
{
    /// The caption before the shown field (empty: none).
    QString caption;
    /// Its object name (empty: the picker's name followed by the field's number).
    QString name = {};
};

struct PickerSpec
{
    /// Creates the list window to choose from, in mode mtSelected; owned by the picker.
    using Chooser = std::function<TfrmBaseGridWindow *(TfrmBaseWindow &owner)>;
    /// Creates the code-tree dictionary to choose a code from; owned by the picker.
    using DictionaryChooser = std::function<TfrmDefaultDictionary *(TfrmBaseWindow &owner)>;

    /// The shown values of a key: "SELECT <shown columns> FROM ... WHERE <key> = :<key>".
    QString lookup;
    /// Creates the chooser.
    Chooser chooser;
    /// The shown fields, one per lookup column.
    QList<PickerShown> shown = {};
    /// Further parameters of the lookup, asked for at every lookup (the entity of a window).
    std::function<NamedParams()> lookupParams = {};
    /// The column of the chosen row that is the value (empty: the list's first column, the key).
    QString valueColumn = {};
    /// Take the shown texts from these columns of the chosen row instead of the lookup.
    QStringList fromChosenRow = {};
    /// The value is the chosen text itself, shown in the bound field (no key, no lookup).
    bool valueIsText = false;
    /// Instead of a list: a code-tree dictionary, opened on the current code; its chosen code
    /// is the value (a text) and its description fills the first shown field, if any.
    DictionaryChooser dictionary = {};
    /// Columns the shown fields are bound to, one per shown field (empty: not bound). A bound
    /// shown field is loaded and saved with the row and never refilled by a refresh (a code
    /// and its text stored side by side).
    QStringList shownColumns = {};
    /// For a dictionary whose shown field is not bound: the text of a code, shown after a load.
    std::function<QString(const QString &code)> dictionaryText = {};
    /// Value and shown fields may also be typed in (the code field stops at its column's width).
    bool typed = false;
    QString chooseCaption = QStringLiteral("Wybierz");
    QString chooseHint = {};
    QString clearCaption = QStringLiteral("Wyczyść");
    QString clearHint = {};
    bool clearButton = true;
    /// The shown fields in a grid of this many (caption, field) pairs to a line, with the
    /// buttons above them; 0: all in one line with the buttons after them.
    int gridColumns = 0;

    /// A chooser of a list window whose constructor takes (connection, user, mode, parent).
    template<class List>
    static Chooser ListOf()
    {
        return [](TfrmBaseWindow &owner) -> TfrmBaseGridWindow * {
            return new List(owner.Database(), owner.UserID(), TModeType::mtSelected, &owner);
        };
    }
    /// A code-tree dictionary whose constructor takes (connection, user, parent).
    template<class Dictionary>
    static DictionaryChooser DictionaryOf()
    {
        return [](TfrmBaseWindow &owner) -> TfrmDefaultDictionary * {
            return new Dictionary(owner.Database(), owner.UserID(), &owner);
        };
    }
    /// A code-tree dictionary another module registered under a name (choosers.h); without
    /// one, choosing says that the dictionary is not available.
    static DictionaryChooser RegisteredDictionary(const QString &name);
};

class TPicker : public QWidget
{
    Q_OBJECT
public:
    /// name: the picker's object name; the bound field is named "edId" + name (or name itself
    /// when the value is a text), the buttons "btnWybierz" + name and "btnWyczysc" + name.
    TPicker(const PickerSpec &spec, const QString &name, const QString &column, TfrmBaseWindow *owner,
            QWidget *parent = nullptr);

    const PickerSpec &Spec() const { return m_spec; }
    /// The bound field holding the value.
    QLineEdit *ValueField() const { return m_value; }
    QLineEdit *Shown(int index) const { return m_shown.value(index); }
    QList<QLineEdit *> ShownFields() const { return m_shown; }
    QPushButton *ChooseButton() const { return m_choose; }
    QPushButton *ClearButton() const { return m_clear; }

    /// The value: the linked key (an integer) or the text; an invalid QVariant when empty.
    QVariant Value() const;
    /// Sets the value and fills the shown fields.
    void SetValue(const QVariant &value);
    /// Fills the shown fields for the current value (emptied when there is none).
    void Refresh();
    /// Empties value and shown fields ("Wyczyść").
    void Clear();
    /// Opens the chooser; true when a row was chosen.
    bool Choose();

    /// The pickers of a window, in the order of its widget tree (those of windows nested in it
    /// belong to them).
    static QList<TPicker *> InWindow(const QWidget *window);

Q_SIGNALS:
    /// The value was set, chosen or cleared.
    void Changed();

private:
    void fill(const QList<QVariant> &values);

    PickerSpec m_spec;
    TfrmBaseWindow *m_owner;
    QLineEdit *m_value = nullptr;
    QList<QLineEdit *> m_shown;
    QPushButton *m_choose = nullptr;
    QPushButton *m_clear = nullptr;
};

} // namespace Ochronix
