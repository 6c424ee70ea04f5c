#include "frmmain.h"

#include "app/core/connection.h"
#include "app/core/messageservice.h"
#include "app/core/schemaversion.h"
#include "app/core/settingsstore.h"
#include "app/core/windowplacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

namespace Ochronix {

TfrmMain::TfrmMain(Connection &connection, QWidget *parent)
    : QMainWindow(parent)
    , m_connection(connection)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Ochronix 3.0"));
    lblProgramVersion = new QLabel(this);
    lblProgramVersion->setObjectName(QStringLiteral("lblProgramVersion"));
    lblDatabaseVersion = new QLabel(this);
    lblDatabaseVersion->setObjectName(QStringLiteral("lblDatabaseVersion"));
    statusBar()->addPermanentWidget(lblProgramVersion);
    statusBar()->addPermanentWidget(lblDatabaseVersion);
    resize(1024, 700);
}

bool TfrmMain::startUp()
{
    if (!WindowPlacement::restore(this, true))
        setWindowState(windowState() | Qt::WindowMaximized);

    SettingsStore::seed(QCoreApplication::applicationDirPath());
    m_connection.configureFromSettings();

    if (!m_connection.open()) {
        messages().warning(this, QStringLiteral("Połączenie z bazą danych nie powiodło się.\r\n") + m_connection.lastError(),
                           QStringLiteral("Ochronix 3.0"));
        return false;
    }

    const QString version = readDatabaseVersion(m_connection);
    lblDatabaseVersion->setText(QStringLiteral("Wersja bazy danych: ") + version);
    if (!confirmDatabaseVersion(this, version))
        return false;
    lblProgramVersion->setText(QStringLiteral("Wersja programu: ") + programVersion());
    return true;
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    WindowPlacement::store(this, true);
    QMainWindow::closeEvent(event);
}

} // namespace Ochronix
