#include "accidents/cases/caselist.h"

#include <QAction>
#include <QDialog>

#include <memory>

namespace Ochronix {

TAccidentCaseList::TAccidentCaseList(Connection &database, int userID, int entityID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
    , m_entityID(entityID)
{
    SetListParam(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    SetEditForeignKey(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
    actMenagerWydrukow = CreateAction("actMenagerWydrukow", QStringLiteral("Menager wydruków ..."),
                                      QStringLiteral("Dokumenty wybranego wypadku do wydruku"));
    AddReportAction(actMenagerWydrukow);
    connect(actMenagerWydrukow, &QAction::triggered, this, [this] { RunGuarded([this] { OpenPrintManager(); }); });
}

void TAccidentCaseList::SetCaseDocuments(PrintManagerFactory printManager, const QString &deletedWithCase)
{
    m_printManager = std::move(printManager);
    m_deletedWithCase = deletedWithCase;
}

void TAccidentCaseList::OpenPrintManager()
{
    if (!m_printManager || RowCount() == 0 || CurrentKey() <= 0)
        return;
    const std::unique_ptr<QDialog> manager(m_printManager(Database(), CurrentKey(), UserID(), this));
    manager->exec();
}

QString TAccidentCaseList::DeleteQuestion()
{
    return TfrmBaseGridWindow::DeleteQuestion() + QLatin1Char('\n') + m_deletedWithCase;
}

} // namespace Ochronix
