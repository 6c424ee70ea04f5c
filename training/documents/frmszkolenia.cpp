#include "training/documents/frmszkolenia.h"

#include "training/documents/frmdokumentyszkoleniowe.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

TfrmSzkolenia::TfrmSzkolenia(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseMDIWindow(database, userID, entityID, parent)
{
    setObjectName(QStringLiteral("frmSzkolenia"));
    setWindowTitle(QStringLiteral("Szkolenia"));
    SetMaximizeOnDefault(true);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    auto *page = new QWidget(pcMain);
    page->setObjectName(QStringLiteral("tsSzkolenia"));
    pcMain->addTab(page, QStringLiteral("Szkolenia"));
    frmDokumentySzkoleniowe = new TfrmDokumentySzkoleniowe(database, userID, entityID, TModeType::mtFrame, page);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcMain);
}

} // namespace Ochronix
