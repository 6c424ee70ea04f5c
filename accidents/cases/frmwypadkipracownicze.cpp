#include "accidents/cases/frmwypadkipracownicze.h"
#include "accidents/cases/frmwypadkiprzypracy.h"
#include "accidents/diseases/frmwypadkichoroby.h"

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
    // Occupational diseases.
    new TfrmWypadkiChoroby(database, userID, entityID, TModeType::mtFrame,
                           AddPage("tsChoroby", QStringLiteral("Choroby")));
}

} // namespace Ochronix
