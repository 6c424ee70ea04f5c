#include "risk/assessment/frmryzykozawodowe.h"

#include "risk/assessment/frmryzykozawodoweocena.h"

#include "framework/frmbasegridwindow.h"
#include "framework/choosers.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

TfrmRyzykoZawodowe::TfrmRyzykoZawodowe(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseMDIWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmRyzykoZawodowe"));
    setWindowTitle(QStringLiteral("Ryzyko zawodowe"));
    SetMaximizeOnDefault(true);

    pcMain = PageControl();
    QWidget *assessments = AddPage("tsOcena", QStringLiteral("Ocena ryzyka zawodowego"));
    QWidget *energy = AddPage("tsWydatek", QStringLiteral("Wydatek energetyczny"));
    frmOcena = new TfrmRyzykoZawodoweOcena(database, userID, entityID, TModeType::mtFrame, assessments);
    frmWydatekEnerg =
        Choosers::createList(QStringLiteral("frmWydatekEnerg"), database, userID, entityID, energy, TModeType::mtFrame);
    if (!frmWydatekEnerg) {
        auto *layout = new QVBoxLayout(energy);
        lblBrakWydatku =
            new QLabel(QStringLiteral("Wydatek energetyczny nie jest dostępny w tej wersji programu."), energy);
        lblBrakWydatku->setObjectName(QStringLiteral("lblBrakWydatku"));
        lblBrakWydatku->setAlignment(Qt::AlignCenter);
        layout->addWidget(lblBrakWydatku);
    }

    // A page shown again shows what other windows changed meanwhile.
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0)
            frmOcena->RefreshData();
        else if (frmWydatekEnerg)
            frmWydatekEnerg->RefreshData();
    });
}

} // namespace Ochronix
