#pragma once
// TfrmBHPSrodkiLista: the shape shared by the lists of protective equipment linked to one row
// (required on a position, due to an employee, issued to an employee): each link row joined with
// its catalogue item and the item's category, the catalogue opened for choosing, and the copy
// commands that fill one list from another in one transaction.

#include "framework/frmbaselinklistwindow.h"

namespace Ochronix {

class TfrmBHPSrodkiWykaz;

class TfrmBHPSrodkiLista : public TfrmBaseLinkListWindow
{
    Q_OBJECT
public:
    /// The links of `table` whose `parentColumn` is parentKey; withIssueDate: the issued items
    /// (their date is listed, chosen in the catalogue and written with the link).
    TfrmBHPSrodkiLista(Connection &database, int userID, const QString &table, const QString &parentColumn,
                       int parentKey, bool withIssueDate, TModeType mode, QWidget *parent);

    /// A tool-bar command copying rows into the list: `insertSql` runs with the parent key as
    /// :<parent column> in one transaction (a failure keeps nothing and says so), then the list
    /// is refreshed. The command is enabled while `pendingSql` (same parameter) finds a row.
    QAction *AddCopyCommand(const char *name, const QString &caption, const QString &hint, const QString &insertSql,
                            const QString &pendingSql);
    /// Runs a copy command now; false when it failed (the message was shown).
    bool RunCopy(QAction *command);
    /// Checks again which copy commands have something to copy.
    void UpdateCopyCommands();

    void RefreshData() override;

protected:
    void FormShow() override;
    NamedParams LinkValues(TfrmBaseGridWindow &chooser, bool adding) override;
    void PrepareChooser(TfrmBaseGridWindow &chooser, bool adding) override;

private:
    struct CopyCommand
    {
        QAction *action;
        QString insertSql;
        QString pendingSql;
    };
    QList<CopyCommand> m_copyCommands;
    QString m_parentColumn;
    int m_parentKey;
    bool m_withIssueDate;
};

} // namespace Ochronix
