#pragma once
// The history of changes (HISTORIA_ZMIAN, written by the database's triggers on the recorded
// tables) as the windows read it: who last changed a row and when, what changed since a list was
// read, and the window "Historia zmian" of one row or, for the administrator, of one day.

#include "framework/frmbasegridwindow.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Ochronix {

class Connection;
class DateEdit;

struct RecordChange
{
    QString account; ///< the program's account, or the database user for changes made outside it
    QDateTime time;
    QChar operation; ///< 'I', 'U' or 'D'
};

namespace ChangeHistory {

/// Whether changes of the table are recorded (its history trigger exists).
bool isRecorded(const Connection &connection, const QString &table);
/// The newest change recorded so far (0 without a history); changes after it have larger marks.
qint64 mark(const Connection &connection);
/// The newest change of one row after a mark (any change when mark is 0); none when there is none
/// or the table is not recorded.
std::optional<RecordChange> lastChange(const Connection &connection, const QString &table, const QVariant &key,
                                       qint64 after = 0);
/// "przez konto admin, 14.12.2026 10:15" for a message; empty without a change.
QString describe(const std::optional<RecordChange> &change);
/// Whether the account is the administrator ("admin").
bool isAdministrator(const Connection &connection, int userID);

} // namespace ChangeHistory

/// "Historia zmian": the recorded changes of one row (each changed field with its old and new
/// value), newest first; the administrator can switch to every change of one day.
class TfrmHistoriaZmian : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    /// The changes of one row.
    TfrmHistoriaZmian(Connection &database, int userID, const QString &table, const QVariant &key,
                      QWidget *parent = nullptr);
    /// Every change of one day (the administrator's view; "Pokaż" shows the day of "Dzień:").
    TfrmHistoriaZmian(Connection &database, int userID, const QDate &day, QWidget *parent = nullptr);

    /// Shows the changes of a day in this day view.
    void ShowDay(const QDate &day);

    DateEdit *edDzien = nullptr;
    /// "Wszystkie zmiany dnia" (the row view, administrator only): opens the day view.
    QAction *actDzien = nullptr;

private:
    void setUp();
};

} // namespace Ochronix
