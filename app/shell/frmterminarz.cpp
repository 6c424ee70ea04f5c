#include "frmterminarz.h"
#include "frmterminarzdokumentacjapracownicza.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

TfrmTerminarz::TfrmTerminarz(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseMDIWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmTerminarz"));
    setWindowTitle(QStringLiteral("Terminarz"));
    SetMaximizeOnDefault(true);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    tsTerminarz = new QWidget;
    tsTerminarz->setObjectName(QStringLiteral("tsTerminarz"));
    frmTerminarzDokumentacjaPracownicza =
        new TfrmTerminarzDokumentacjaPracownicza(database, userID, entityID, TModeType::mtFrame, tsTerminarz);
    pcMain->addTab(tsTerminarz, QStringLiteral("Terminarz"));
    connect(pcMain, &QTabWidget::currentChanged, this, [this] {
        if (pcMain->currentWidget() == tsTerminarz && frmTerminarzDokumentacjaPracownicza->IsOpen())
            frmTerminarzDokumentacjaPracownicza->RefreshData();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(pcMain);
}

} // namespace Ochronix
