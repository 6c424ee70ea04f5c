#pragma once
// TPoszkodowani: the injured persons of an accident-at-work case (WYPADKI_PP_POSZKOD) in the grid
// "xsgPoszkodowani", with the four documents of each person on four tab controls (explanations,
// post-accident protocol, statistical card, letter to ZUS; tab i belongs to line i).
//
// A line is an employee of the entity: chosen with "..." from the employee list, matched by
// first name, surname and PESEL as they are typed, or - when none matches - created at the save
// from the three cells. The number of lines follows the number of injured (SetCount): removed
// lines' persons are deleted at the save with their documents. "Usuń" of a line asks, naming
// the person's stored documents, then empties the line; the person and the documents go at the
// save. Days of incapacity that are no whole number 0..32767 stop the save with a message.
//
// The whole is one part of the case's save (savepart.h): persons, new employees and every
// document are written in the case's transaction; a rolled-back save puts the keys back.

#include "framework/savepart.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <array>

class QTabWidget;

namespace Ochronix {

class TDetailGrid;
class TfrmBaseWindow;
class TfrmBaseEditWindow;

class TPoszkodowani
    : public QWidget
    , public TSavePart
{
    Q_OBJECT
public:
    /// The four tab controls of the persons' documents, in the order explanations, protocol,
    /// card, ZUS.
    TPoszkodowani(TfrmBaseWindow *owner, int entityID, std::array<QTabWidget *, 4> documentTabs,
                  QWidget *parent = nullptr);

    /// Resizes to n lines (see above); returns how many stored persons the shrinking removes.
    int SetCount(int n);
    int Count() const;
    /// Reads the case's persons; returns how many lines there are then (more than before when
    /// more persons are stored).
    int Load(int caseKey);
    /// The severity new lines take.
    void SetDefaultSeverity(const QString &severity) { m_defaultSeverity = severity; }
    QStringList Severities() const;

    /// Cell editing of a line (tests and the "..." chooser use them too).
    void SetPerson(int line, const QString &firstName, const QString &surname, const QString &pesel);
    void SetEmployee(int line, int employee);
    void SetSeverity(int line, const QString &severity);
    void SetDays(int line, const QString &days);
    /// The line's person key (0 while not stored) and employee key (0: none).
    int PersonKey(int line) const;
    int EmployeeKey(int line) const;
    /// "Usuń" of a line; with ask, the question naming the documents comes first.
    void RemovePerson(int line, bool ask = true);
    /// The document editor of a line: 0 explanations, 1 protocol, 2 card, 3 ZUS.
    TfrmBaseEditWindow *Document(int line, int kind) const;

    TDetailGrid *Grid() const { return m_grid; }

    // TSavePart
    QString PartCaption() const override { return QStringLiteral("Poszkodowani"); }
    bool ValidateForSave() override;
    void SavePart(const QVariant &parentKey) override;
    void SaveRolledBack() override;
    void SaveCommitted() override;

Q_SIGNALS:
    /// A line's severity or person changed (the case's notification rule runs again).
    void Changed();

private:
    struct Person
    {
        int key = 0;
        std::array<TfrmBaseEditWindow *, 4> documents{};
    };
    void addLine();
    void removeLastLine();
    void bindDocuments(int line);
    void updateCaptions();
    void matchEmployees();
    void completeFromEmployee(int line);
    void chooseEmployee(int line);
    int matchEmployee(int line) const;
    QString cell(int line, const char *field) const;

    TfrmBaseWindow *m_owner;
    int m_entityID;
    std::array<QTabWidget *, 4> m_tabs;
    TDetailGrid *m_grid;
    QList<Person> m_persons;
    QList<int> m_toDelete;
    QString m_defaultSeverity;
    QList<QStringList> m_typed; // the name cells as the last matching saw them
    bool m_matching = false;
    // State before a save, put back when it is rolled back.
    QList<Person> m_personsBeforeSave;
    QList<int> m_employeesBeforeSave;
    QList<int> m_toDeleteBeforeSave;
    QList<int> m_savedLines;
};

} // namespace Ochronix
