#include "company/entities/frmzaklady.h"
#include "company/entities/frmpodmiotgospodarczy.h"

#include "framework/entityevents.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

TfrmZaklady::TfrmZaklady(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseMDIWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmZaklady"));
    setWindowTitle(QStringLiteral("Zakłady"));
    SetMaximizeOnDefault(true);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    auto *page = new QWidget(pcMain);
    page->setObjectName(QStringLiteral("tsZaklady"));
    pcMain->addTab(page, QStringLiteral("Zakłady"));
    frmPodmiotGospodarczy = new TfrmPodmiotGospodarczy(database, userID, TModeType::mtFrame, page);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcMain);

    EntityEvents::notifyChanged();
}

} // namespace Ochronix
