#pragma once
// Helpers of the company tests: business entities and the other rows a test needs, and acting
// on a modal window once it is shown.

#include "app/core/connection.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace Ochronix::Test {

/// A business entity with a short name; its key.
inline int addEntity(Connection &db, const QString &shortName)
{
    const int id = db.nextKey(QStringLiteral("PODMIOT_GOSPODARCZY"));
    execSql(db, QStringLiteral("INSERT INTO PODMIOT_GOSPODARCZY (ID_PODMIOT_GOSPODARCZY, NAZWA, NAZWA_SKROCONA) VALUES (:ID, :N, :N)"),
            {{"ID", id}, {"N", shortName}});
    return id;
}

/// An employee of an entity; its key.
inline int addEmployee(Connection &db, int entity, const QString &surname, const QDate &birth = {},
                       const QDate &dismissed = {}, const QString &pesel = {})
{
    const int id = db.nextKey(QStringLiteral("PRACOWNIK"));
    execSql(db, QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIK, ID_PODMIOT_GOSPODARCZY, NAZWISKO, IMIE, DATA_URODZENIA, "
                               "DATA_ROZWIAZANIA, PESEL) VALUES (:ID, :E, :N, :I, :B, :D, :P)"),
            {{"ID", id}, {"E", entity}, {"N", surname}, {"I", QStringLiteral("Jan")},
             {"B", birth.isValid() ? QVariant(birth) : QVariant()}, {"D", dismissed.isValid() ? QVariant(dismissed) : QVariant()},
             {"P", pesel.isEmpty() ? QVariant() : QVariant(pesel)}});
    return id;
}

/// Runs an action on the modal window of a class as soon as the event loop shows it; the action
/// closes it. Fails the test (and closes whatever is modal) when another window is modal.
template <class Window>
void whenModal(std::function<void(Window *)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *window = qobject_cast<Window *>(modal);
        if (!window) {
            qWarning("expected modal %s, found %s", Window::staticMetaObject.className(),
                     modal ? modal->metaObject()->className() : "none");
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->done(QDialog::Rejected);
            return;
        }
        action(window);
    });
}

inline QString fixture(const QString &name)
{
    return qEnvironmentVariable("OCHRONIX_SOURCE_DIR") + QStringLiteral("/tests/company/data/") + name;
}

} // namespace Ochronix::Test
