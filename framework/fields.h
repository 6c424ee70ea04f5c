#pragma once
// Field widgets the edit windows use beside Qt's own:
//  - DateEdit: a date typed as dd.MM.yyyy that may stay empty, with a calendar button. It
//    shows the mask "__.__.____" (the part not typed yet is drawn after the text), takes digits
//    and separators only and puts the dots in itself, so "14051944" reads 14.05.1944; "5.12.26"
//    is accepted and shown as 05.12.2026 when the field is left. A text that is no date is
//    kept as typed and marked with a hint; date() is then invalid, and saving refuses it.
//  - PostCodeEdit behaviour (attachPostCodeField): a Polish postal code "NN-NNN", with or
//    without the dash typed, pasted or typed over a selection.
//  - ButtonEdit: a text field with a "..." button (file names).
// All are line edits, so the column binding treats their text like any text field.

#include <QDate>
#include <QLineEdit>
#include <QValidator>

class QCalendarWidget;

namespace Ochronix {

class DateEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate)
public:
    explicit DateEdit(QWidget *parent = nullptr);

    /// The typed date; invalid when the text is empty or no complete date.
    QDate date() const;
    void setDate(const QDate &date);
    /// Whether nothing is typed.
    bool isBlank() const;
    /// Whether something is typed that is no date ("12.03.202", "31.02.2024").
    bool isInvalid() const;
    /// Writes a complete date in the standard form (05.12.2026); other texts stay.
    void normalize();

    /// Opens the calendar below the field (the button does the same).
    void showCalendar();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QCalendarWidget *m_calendar = nullptr;
};

/// The validator of DateEdit: digits and one separator between the parts (any of . - / ,
/// typed, a dot kept); a third digit of the day or the month starts the next part.
class DateTypingValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

/// The validator of a postal-code field: at most five digits, the dash after the second one
/// put in whether typed or not ("90001" and "90-001" both give "90-001"); blanks are dropped,
/// other characters refused.
class PostCodeValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

/// Makes a line edit a postal-code field (PostCodeValidator); its text is also completed when
/// the field is left and when the window saves (a stored "12345" saves as "12-345").
void attachPostCodeField(QLineEdit *field);

/// Stops a text field (QLineEdit, an editable QComboBox, QPlainTextEdit) at a number of
/// characters: the limit is its tool tip, and a hint below the field says so when typing or
/// pasting reaches it. A longer text put in by the program is left alone.
void limitTextLength(QWidget *field, int length);

class ButtonEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ButtonEdit(QWidget *parent = nullptr);

    QAction *button() const { return m_button; }

Q_SIGNALS:
    void buttonClicked();

private:
    QAction *m_button;
};

} // namespace Ochronix
