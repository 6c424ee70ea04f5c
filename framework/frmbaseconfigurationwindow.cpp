#include "frmbaseconfigurationwindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ochronix {

TfrmBaseConfigurationWindow::TfrmBaseConfigurationWindow(Connection &database, int userID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    SetDialogStyle(true);
    pnlContent = new QWidget(this);
    pnlContent->setObjectName(QStringLiteral("pnlContent"));
    QDialogButtonBox *buttons = CreateOkCancel(btnOK, btnCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnlContent, 1);
    layout->addWidget(buttons);
}

void TfrmBaseConfigurationWindow::btnOKClick()
{
    accept();
}

} // namespace Ochronix
