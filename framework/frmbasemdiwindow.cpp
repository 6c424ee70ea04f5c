#include "frmbasemdiwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace Ochronix {

TfrmBaseMDIWindow::TfrmBaseMDIWindow(Connection &database, int userID, int entityID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
    , m_entityID(entityID)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 600);
}

QTabWidget *TfrmBaseMDIWindow::PageControl()
{
    if (!m_pages) {
        m_pages = new QTabWidget(this);
        m_pages->setObjectName(QStringLiteral("pcMain"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_pages);
    }
    return m_pages;
}

QWidget *TfrmBaseMDIWindow::AddPage(const char *name, const QString &caption)
{
    auto *page = new QWidget(PageControl());
    page->setObjectName(QLatin1String(name));
    m_pages->addTab(page, caption);
    return page;
}

} // namespace Ochronix
