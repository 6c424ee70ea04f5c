#pragma once
// Coded choices: a column that stores a code for each entry of a fixed list ("Tak" 1, "Nie" 0,
// "Brak danych" NULL), shown as a drop-down list or as a group of radio buttons and bound to
// the column like any other control (columnbinding.h), so no window translates codes itself.
//
//     static const CodedChoice plec{{{"-", {}}, {"mężczyzna", 0}, {"kobieta", 1}}};
//     FormBuilder(this).Add({.name = "cbPlec", .column = "PLEC", .caption = "Płeć:",
//                            .kind = FieldKind::Choice, .choice = &plec});
//
// Rules: the default item is selected when the control is made (a new row shows it); a stored
// code selects its item; NULL selects the item whose code is NULL (an invalid QVariant), and a
// NULL with no such item - like any code that no item has - selects the "other" item: the
// default item unless said otherwise (OtherNone: nothing selected, saved as NULL). Saving
// writes the selected item's code, NULL for the NULL item or no selection.

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QVariant>

class QAbstractButton;
class QButtonGroup;
class QComboBox;

namespace Ochronix {

struct CodedItem
{
    QString text;
    /// The stored code; an invalid QVariant stores NULL.
    QVariant code;
};

struct CodedChoice
{
    /// The "other" item that shows nothing selected.
    static constexpr int OtherNone = -1;
    /// The "other" item that is the default item.
    static constexpr int OtherDefault = -2;

    QList<CodedItem> items;
    /// The item a new row shows; OtherNone: none.
    int defaultItem = 0;
    /// The item shown for a stored value no item has.
    int otherItem = OtherDefault;

    int fallbackIndex() const { return otherItem == OtherDefault ? defaultItem : otherItem; }
    /// The item of a stored value (NULL included), by the rules above.
    int indexOf(const QVariant &value) const;
    /// The code of an item (an invalid QVariant for NULL and for no item).
    QVariant codeAt(int index) const;

    /// A three-way answer: the first item (NULL), "Tak" (1), "Nie" (0).
    static CodedChoice ThreeWay(const QString &first = QStringLiteral("Brak danych"));
};

namespace Coded {
/// Fills a fixed drop-down list with the items (codes as item data; the NULL item carries
/// Binding::NoneCode) and selects the default item; the binding then follows the rules above.
void fill(QComboBox *combo, const CodedChoice &choice);
} // namespace Coded

/// A coded choice shown as radio buttons in a group box; "buttonColumns" buttons to a line.
class CodedRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    CodedRadioGroup(const QString &caption, const CodedChoice &choice, int buttonColumns = 0,
                    QWidget *parent = nullptr);

    const CodedChoice &Choice() const { return m_choice; }
    /// The checked button's item (-1: none).
    int CurrentIndex() const;
    void SetCurrentIndex(int index);
    QVariant Code() const;
    /// Checks the item of a stored value by the rules of CodedChoice.
    void SetCode(const QVariant &value);
    QAbstractButton *Button(int index) const;

Q_SIGNALS:
    void Changed();

private:
    CodedChoice m_choice;
    QButtonGroup *m_group;
};

} // namespace Ochronix
