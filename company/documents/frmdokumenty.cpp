#include "company/documents/frmdokumenty.h"
#include "company/documents/frmdokumentypracownicze.h"
#include "company/documents/frmdokumentystanowiskowe.h"

#include "framework/moduleregistry.h"

#include <QLabel>
#include <QMetaObject>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

const char *const TfrmDokumenty::CatalogueName = "frmRakotwKatalog";

TfrmDokumenty::TfrmDokumenty(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseMDIWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmDokumenty"));
    setWindowTitle(QStringLiteral("Dokumenty"));
    SetMaximizeOnDefault(true);

    pcMain = PageControl();
    QWidget *employees = AddPage("tsPracownicze", QStringLiteral("Pracownicze"));
    QWidget *positions = AddPage("tsStanowiskowe", QStringLiteral("Stanowiskowe"));
    QWidget *carcinogens = AddPage("tsRakotworcze", QStringLiteral("Rakotwórcze"));

    frmDokumentyPracownicze = new TfrmDokumentyPracownicze(database, userID, entityID, TModeType::mtFrame, employees);
    frmDokumentyStanowiskowe = new TfrmDokumentyStanowiskowe(database, userID, entityID, TModeType::mtFrame, positions);

    auto *catalogueLayout = new QVBoxLayout(carcinogens);
    catalogueLayout->setContentsMargins(0, 0, 0, 0);
    if (const ModuleEntry *entry = ModuleRegistry::instance().find(QLatin1String(CatalogueName));
        entry && entry->create)
        frmRakotwKatalog = entry->create(database, userID, entityID, carcinogens);
    if (frmRakotwKatalog) {
        frmRakotwKatalog->setParent(carcinogens, Qt::Widget);
        catalogueLayout->addWidget(frmRakotwKatalog);
        frmRakotwKatalog->show();
    } else {
        lblBrakKatalogu = new QLabel(
            QStringLiteral("Katalog informacji o czynnikach rakotwórczych nie jest dostępny w tej wersji programu."),
            carcinogens);
        lblBrakKatalogu->setObjectName(QStringLiteral("lblBrakKatalogu"));
        lblBrakKatalogu->setAlignment(Qt::AlignCenter);
        catalogueLayout->addWidget(lblBrakKatalogu);
    }

    pcMain->setCurrentIndex(TabRakotworcze);
    connect(pcMain, &QTabWidget::currentChanged, this, &TfrmDokumenty::tabChanged);
}

void TfrmDokumenty::FormShow()
{
    TfrmBaseMDIWindow::FormShow(); // the common look opens the first tab
    pcMain->setCurrentIndex(TabRakotworcze);
}

void TfrmDokumenty::tabChanged(int index)
{
    if (index == TabPracownicze)
        frmDokumentyPracownicze->RefreshData();
    else if (index == TabStanowiskowe)
        frmDokumentyStanowiskowe->RefreshData();
    else if (auto *catalogue = qobject_cast<TfrmBaseGridWindow *>(frmRakotwKatalog))
        catalogue->RefreshData();
    else if (frmRakotwKatalog) // a catalogue window of another shape refreshes through its slot, if it has one
        QMetaObject::invokeMethod(frmRakotwKatalog, "RefreshData");
}

} // namespace Ochronix
