#pragma once
// The common part of the two document lists of the documents window: each row is the document of
// one subject (an employee or a job position, the list's second column); a drop-down button on
// the tool bar holds the commands that open the subject's records, enabled while the list has
// rows, each run for the subject of the current row.

#include "framework/frmbasegridwindow.h"

#include <functional>

class QMenu;
class QToolButton;

namespace Ochronix {

class TfrmDokumentyLista : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    TfrmDokumentyLista(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent);

    int EntityID() const { return m_entityID; }
    /// The subject of the current row (its key, the second column); 0 before the list showed a row.
    int SubjectKey() const { return m_subject; }
    /// The command of a caption (in the commands menu or its sub-menus), or nullptr.
    QAction *Command(const QString &caption) const;
    QMenu *CommandsMenu() const { return m_menu; }

    /// Creates Window(connection, user, subject, mtNormal, this) and shows it modally for the
    /// current row, captioned with the row's name.
    template<class Window>
    void OpenForSubject()
    {
        if (SubjectKey() <= 0)
            return;
        Window window(Database(), UserID(), SubjectKey(), TModeType::mtNormal, this);
        ShowForCurrentRow(&window);
    }
    /// Edits the one row of `table` that belongs to the subject (found by `foreignKey`), or a new
    /// one when there is none.
    template<class EditWindow>
    void EditSubjectRow(const QString &table, const QString &foreignKey)
    {
        if (SubjectKey() <= 0)
            return;
        EditWindow window(Database(), UserID(), this);
        editSubjectRow(&window, table, foreignKey);
    }
    /// Runs a command another module added to the list `window` of the subjects (listcommands.h)
    /// for this row's subject; without such a command says that it is not available.
    void RunSubjectCommand(const QString &window, const QString &caption);

protected:
    /// The drop-down button "caption" with its menu.
    QMenu *CreateCommandsButton(const char *name, const QString &caption);
    /// A command of the menu (or a sub-menu).
    QAction *AddCommand(QMenu *menu, const char *name, const QString &caption, std::function<void()> run);
    /// The list of subjects positioned on the subject, for a command of another module.
    virtual TfrmBaseGridWindow *CreateSubjectList() = 0;
    /// The subject's key column in that list.
    virtual QString SubjectColumn() const = 0;

private:
    void editSubjectRow(TfrmBaseEditWindow *window, const QString &table, const QString &foreignKey);
    void currentChanged();

    int m_entityID;
    int m_subject = 0;
    QMenu *m_menu = nullptr;
    QToolButton *m_button = nullptr;
};

/// The text shown when a window of another module is not installed.
QString notAvailableText(const QString &caption);

} // namespace Ochronix
