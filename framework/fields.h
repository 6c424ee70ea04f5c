#pragma once
// Field widgets the edit windows use beside Qt's own:
//  - DateEdit: a date typed as dd.MM.yyyy that may stay empty, with a calendar button;
//    an empty or unfinished date reads as an invalid QDate (saved as NULL);
//  - ButtonEdit: a text field with a "..." button (choosing fields, file names).
// Both are line edits, so the column binding treats their text like any text field.

#include <QDate>
#include <QLineEdit>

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

    /// Opens the calendar below the field (the button does the same).
    void showCalendar();

private:
    QCalendarWidget *m_calendar = nullptr;
};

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
