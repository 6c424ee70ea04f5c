#pragma once
// TAccidentCaseList: the list of one kind of accident case of a business entity (commuting,
// non-work): "Dodaj" and "Popraw" open its case window, "Menager wydruków ..." its print
// manager for the current case, and deleting a case (after the usual question, which names the
// documents that go with it) deletes its injured persons, cards and statements with it, in one
// statement and so in one transaction (the database cascades).

#include "framework/frmbasegridwindow.h"

#include <functional>

class QAction;
class QDialog;

namespace Ochronix {

class TAccidentCaseList : public TfrmBaseGridWindow
{
    Q_OBJECT
public:
    using PrintManagerFactory =
        std::function<QDialog *(Connection &database, int caseKey, int userID, QWidget *parent)>;

    TAccidentCaseList(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent = nullptr);

    int EntityID() const { return m_entityID; }
    /// Opens the print manager of the current case.
    void OpenPrintManager();

    QAction *actMenagerWydrukow = nullptr;

protected:
    /// The case's print manager and what the delete question adds.
    void SetCaseDocuments(PrintManagerFactory printManager, const QString &deletedWithCase);
    QString DeleteQuestion() override;

private:
    int m_entityID;
    PrintManagerFactory m_printManager;
    QString m_deletedWithCase;
};

} // namespace Ochronix
