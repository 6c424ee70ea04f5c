#include "accidents/cases/frmwypadkipracownicze.h"
#include "accidents/cases/frmwypadkiprzypracy.h"
#include "accidents/commuting/frmwypadkiwdrodze.h"
#include "accidents/nonwork/frmwypadkinieprac.h"
#include "accidents/diseases/frmwypadkichoroby.h"
#include "accidents/statistics/frmwypadkistatystyki.h"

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
    // Occupational diseases.
    new TfrmWypadkiChoroby(database, userID, entityID, TModeType::mtFrame,
                           AddPage("tsChoroby", QStringLiteral("Choroby")));

    // The statistics, the last tab, computed anew whenever it is entered.
    QWidget *statistics = AddPage("tsStatystykaWypadkowa", QStringLiteral("Statystyka wypadkowa"));
    frmWypadkiStatystyki = new TfrmWypadkiStatystyki(database, userID, entityID, TModeType::mtFrame, statistics);
    // The first entry shows the list, which computes them by itself.
    connect(pcMain, &QTabWidget::currentChanged, this, [this, statistics, wasOpen = false](int index) mutable {
        if (pcMain->widget(index) == statistics && wasOpen)
            frmWypadkiStatystyki->RefreshData();
        wasOpen = frmWypadkiStatystyki->IsOpen();
    });
}

} // namespace Ochronix
