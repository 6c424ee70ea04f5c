/*
 * Builds a dialog with a header (a standard information icon beside word-wrapped text), a tool
 * area for the derived window's controls, and a button row. OK accepts the dialog and Cancel
 * rejects it. SetInformation only replaces the header text.
 */
#include "frmbaseinformationwindow.h"
#include "look.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Ochronix {

TfrmBaseInformationWindow::TfrmBaseInformationWindow(Connection &database, int userID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    SetDialogStyle(true);
    setWindowTitle(QStringLiteral("Informacja"));

    auto *header = new GradientPanel(this);
    header->setObjectName(QStringLiteral("pnlHeader"));
    imgInfo = new QLabel(header);
    imgInfo->setObjectName(QStringLiteral("imgInfo"));
    imgInfo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    lblInfo = new QLabel(header);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(imgInfo, 0, Qt::AlignTop);
    // The stretch factor 1 gives the text all the width beside the fixed 48-pixel icon.
    headerLayout->addWidget(lblInfo, 1);

    pnlTools = new QWidget(this);
    pnlTools->setObjectName(QStringLiteral("pnlTools"));

    QDialogButtonBox *buttons = CreateOkCancel(btnOK, btnCancel);
    // These connections come after CreateOkCancel because they use the btnOK and btnCancel it has
    // just filled.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    // The tool area takes any extra height, which keeps the header and buttons at their natural
    // size.
    layout->addWidget(pnlTools, 1);
    layout->addWidget(buttons);
}

void TfrmBaseInformationWindow::SetInformation(const QString &text)
{
    lblInfo->setText(text);
}

} // namespace Ochronix
