#include "frmbrowser.h"
#include "environment.h"

#include <QAction>
#include <QFileInfo>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace Ochronix {

TfrmBrowser::TfrmBrowser(Connection &database, int userID, QWidget *parent)
    : TfrmBaseMDIWindow(database, userID, 0, parent)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QStringLiteral("Lexnova"));
    SetMaximizeOnDefault(true);

    tbBrowser = new QToolBar(this);
    tbBrowser->setObjectName(QStringLiteral("tbBrowser"));
    tbBrowser->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actWstecz = tbBrowser->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Wstecz"));
    actWstecz->setObjectName(QStringLiteral("actWstecz"));
    actDalej = tbBrowser->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Dalej"));
    actDalej->setObjectName(QStringLiteral("actDalej"));

    wbBrowser = new QTextBrowser(this);
    wbBrowser->setObjectName(QStringLiteral("wbBrowser"));
    wbBrowser->setOpenLinks(false);
    connect(wbBrowser, &QTextBrowser::anchorClicked, this, &TfrmBrowser::GoUrl);
    // Nothing to go back or forward to is no error: the commands then do nothing.
    connect(actWstecz, &QAction::triggered, wbBrowser, &QTextBrowser::backward);
    connect(actDalej, &QAction::triggered, wbBrowser, &QTextBrowser::forward);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbBrowser);
    layout->addWidget(wbBrowser, 1);

    if (QFileInfo::exists(StartPage()))
        GoUrl(QUrl::fromLocalFile(StartPage()));
    else
        wbBrowser->setHtml(
            QStringLiteral("<p>Nie znaleziono strony startowej „%1”.</p>").arg(StartPage().toHtmlEscaped()));
}

QString TfrmBrowser::StartPage()
{
    return Environment::programFolder() + QStringLiteral("/fsb.htm");
}

void TfrmBrowser::GoUrl(const QUrl &address)
{
    QUrl url = address;
    if (url.isRelative() && wbBrowser->source().isValid())
        url = wbBrowser->source().resolved(url);
    if (url.isLocalFile())
        wbBrowser->setSource(url);
    else
        Environment::openUrl(url);
}

} // namespace Ochronix
