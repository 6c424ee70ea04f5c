#include "accidents/cases/frmwypadkipracownicze.h"
#include "accidents/cases/frmwypadkiprzypracy.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

TfrmWypadkiPracownicze::TfrmWypadkiPracownicze(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseMDIWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiPracownicze"));
    setWindowTitle(QStringLiteral("Wypadki i choroby zawodowe"));
    SetMaximizeOnDefault(true);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    auto *page = new QWidget(pcMain);
    page->setObjectName(QStringLiteral("tsWypadkiPrzyPracy"));
    pcMain->addTab(page, QStringLiteral("Wypadki przy pracy"));
    frmWypadkiPrzyPracy = new TfrmWypadkiPrzyPracy(database, userID, entityID, TModeType::mtFrame, page);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcMain);
}

} // namespace Ochronix
