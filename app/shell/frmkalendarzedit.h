#pragma once
// TfrmKalendarzEdit, "Kalendarz": one calendar entry of the user - "Data", "Czas od" and
// "Czas do" (HH:mm), "Opis" and "Ważne". "OK" is enabled from the start; it refuses a range
// whose "Czas do" does not lie after "Czas od" ("Błędny zakres czasu"), then stores the entry
// (insert or update by its IDENT) and tells the desktop panel. A save the database refuses
// shows the database's message and keeps the dialog open with everything typed; nothing is
// stored. "Anuluj" discards a new entry.

#include "kalendarzstore.h"

#include "framework/frmbaseeditwindow.h"

class QCheckBox;
class QPlainTextEdit;
class QTimeEdit;

namespace Ochronix {

class DateEdit;

class TfrmKalendarzEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    /// entry: the entry to edit, or nullptr for a new one (which gets a new IDENT now).
    TfrmKalendarzEdit(Connection &database, int userID, const KalendarzEntry *entry, QWidget *parent = nullptr);

    /// The day and times a new entry opens with.
    void SetNewEntryTimes(const QDate &date, const QTime &start, const QTime &stop);
    bool IsNew() const { return m_new; }
    /// The entry as the dialog holds it (as stored after "OK").
    KalendarzEntry Entry() const { return m_entry; }

    void LoadData() override;
    bool SaveData() override;

    DateEdit *dtData = nullptr;
    QTimeEdit *dtCzasOd = nullptr;
    QTimeEdit *dtCzasDo = nullptr;
    QPlainTextEdit *memOpis = nullptr;
    QCheckBox *cbWazne = nullptr;

private:
    KalendarzEntry m_entry;
    bool m_new;
};

} // namespace Ochronix
