#pragma once
// Helpers of the company tests: acting on a modal window once it is shown, and small rows.

#include "framework/frmbasegridwindow.h"
#include "framework/recordlistmodel.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace Ochronix::Test {

/// Runs `action` on the modal window of class W that the next exec() shows. When a window of
/// another class shows up instead, it is closed and `*missed` is set, so a test never hangs.
template<class W>
void onModal(std::function<void(W *)> action, bool *missed = nullptr)
{
    QTimer::singleShot(0, qApp, [action, missed] {
        QWidget *modal = QApplication::activeModalWidget();
        if (W *window = qobject_cast<W *>(modal)) {
            action(window);
            return;
        }
        if (missed)
            *missed = true;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
    });
}

/// The values of a field in the rows a list shows, sorted.
inline QStringList shownValues(const TfrmBaseGridWindow &list, const QString &field)
{
    QStringList values;
    const int column = list.Model()->fieldIndex(field);
    for (int r = 0; r < list.RowCount(); ++r)
        values << list.Model()->value(r, column).toString();
    values.sort();
    return values;
}

/// Inserts a business entity and returns its key.
inline int insertEntity(Connection &db, const QString &shortName, const QString &name = {})
{
    const int id = db.nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
    execSql(db,
            QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA_SKROCONA, NAZWA) "
                           "VALUES (:ID, :NAZWA_SKROCONA, :NAZWA)"),
            {{"ID", id}, {"NAZWA_SKROCONA", shortName}, {"NAZWA", name.isEmpty() ? shortName : name}});
    return id;
}

/// Inserts a row with a name column under an entity (WYDZIAL, STANOWISKO) and returns its key.
inline int insertNamed(Connection &db, const QString &table, int entityID, const QString &name)
{
    const int id = db.nextKey(table);
    execSql(db,
            QStringLiteral("INSERT INTO %1 (ID_%1, ID_PODMIOT_GOSPODARCZY, NAZWA) VALUES (:ID, :ENTITY, :NAZWA)")
                .arg(table),
            {{"ID", id}, {"ENTITY", entityID}, {"NAZWA", name}});
    return id;
}

/// Inserts an employee of an entity, optionally in a department and on a position.
inline int insertEmployee(Connection &db, int entityID, const QString &surname, const QVariant &department = {},
                          const QVariant &position = {})
{
    const int id = db.nextKey(QStringLiteral("PRACOWNIK"));
    execSql(
        db,
        QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIK, ID_PODMIOT_GOSPODARCZY, NAZWISKO, ID_WYDZIAL, "
                       "ID_STANOWISKO_PRACY) VALUES (:ID, :ENTITY, :NAZWISKO, :WYDZIAL, :STANOWISKO)"),
        {{"ID", id}, {"ENTITY", entityID}, {"NAZWISKO", surname}, {"WYDZIAL", department}, {"STANOWISKO", position}});
    return id;
}

} // namespace Ochronix::Test
