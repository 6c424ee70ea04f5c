#include "accidents/cases/frmwypadkipracownicze.h"
#include "accidents/cases/frmwypadkiprzypracy.h"
#include "accidents/commuting/frmwypadkiwdrodze.h"
#include "accidents/nonwork/frmwypadkinieprac.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

TfrmWypadkiPracownicze::TfrmWypadkiPracownicze(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseMDIWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmWypadkiPracownicze"));
    setWindowTitle(QStringLiteral("Wypadki i choroby zawodowe"));
    SetMaximizeOnDefault(true);

    pcMain = PageControl();
    QWidget *page = AddPage("tsWypadkiPrzyPracy", QStringLiteral("Wypadki przy pracy"));
    frmWypadkiPrzyPracy = new TfrmWypadkiPrzyPracy(database, userID, entityID, TModeType::mtFrame, page);
    // Commuting and non-work accidents.
    frmWypadkiWDrodze = new TfrmWypadkiWDrodze(database, userID, entityID, TModeType::mtFrame,
                                               AddPage("tsWypadkiWDrodze", QStringLiteral("Wypadki w drodze")));
    frmWypadkiNieprac = new TfrmWypadkiNieprac(database, userID, entityID, TModeType::mtFrame,
                                               AddPage("tsWypadkiNieprac", QStringLiteral("Wypadki niepracownicze")));
}

} // namespace Ochronix
