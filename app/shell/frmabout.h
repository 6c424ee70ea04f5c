#pragma once
// "O programie": the product, both versions and the maker's contact data. The contact data come
// from the setting "Contact" (lines; a blank line starts the seller's part when it differs from
// the maker's): postal lines open a map page, the e-mail address the mail program and the web
// site (the help site's address) the browser.

#include "framework/frmbasewindow.h"

class QLabel;
class QPushButton;

namespace Ochronix {

class TfrmAbout : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmAbout(Connection &database, int userID, QWidget *parent = nullptr);

    QLabel *imgLogo = nullptr;
    QLabel *lblProduct = nullptr;
    QLabel *lblVersion = nullptr;
    QPushButton *btnZamknij = nullptr;
    /// The links of the window (addresses, web site, e-mail), in the order shown.
    QList<QLabel *> Links() const { return m_links; }

private:
    QLabel *AddLink(QWidget *parent, const QString &text, const QUrl &url);

    QList<QLabel *> m_links;
};

} // namespace Ochronix
