#pragma once
// "Lexnova": the legal-information window. It shows the local start page "fsb.htm" from the
// program's folder, a page of links to the legal sources on occupational safety; local pages
// open in the window ("Wstecz", "Dalej"), web addresses in the system's default browser.

#include "framework/frmbasemdiwindow.h"

class QAction;
class QTextBrowser;
class QToolBar;

namespace Ochronix {

class TfrmBrowser : public TfrmBaseMDIWindow
{
    Q_OBJECT
public:
    TfrmBrowser(Connection &database, int userID, QWidget *parent = nullptr);

    /// Shows an address: a local page in the window, anything else in the default browser.
    void GoUrl(const QUrl &address);
    /// The start page beside the program.
    static QString StartPage();

    QToolBar *tbBrowser = nullptr;
    QAction *actWstecz = nullptr;
    QAction *actDalej = nullptr;
    QTextBrowser *wbBrowser = nullptr;
};

} // namespace Ochronix
