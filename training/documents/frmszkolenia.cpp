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

    pcMain = PageControl();
    QWidget *page = AddPage("tsSzkolenia", QStringLiteral("Szkolenia"));
    frmDokumentySzkoleniowe = new TfrmDokumentySzkoleniowe(database, userID, entityID, TModeType::mtFrame, page);
}

} // namespace Ochronix
