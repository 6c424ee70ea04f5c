#include "frmdatabase.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "core/settingsstore.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ochronix {

TfrmDatabase::TfrmDatabase(Connection &connection, QWidget *parent)
    : TfrmBaseConfigurationWindow(connection, 0, parent)
{
    setObjectName(QStringLiteral("frmDatabase"));
    setWindowTitle(QStringLiteral("Baza danych"));

    auto *info = new QLabel(QStringLiteral("Wprowadź parametry bazy danych niezbędne do poprawnej pracy aplikacji."),
                            pnlContent);
    info->setWordWrap(true);

    auto makeEdit = [this](const char *name, int maxLength) {
        auto *edit = new QLineEdit(pnlContent);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength);
        return edit;
    };
    edDBServer = makeEdit("edDBServer", 50);
    edDBServerPath = makeEdit("edDBServerPath", 500);
    edUserName = makeEdit("edUserName", 50);
    edPassword = makeEdit("edPassword", 50);
    edPassword->setEchoMode(QLineEdit::Password);

    auto *browse = new QToolButton(pnlContent);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    browse->setText(QStringLiteral("..."));
    connect(browse, &QToolButton::clicked, this, &TfrmDatabase::btnBrowseClick);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(edDBServerPath);
    pathRow->addWidget(browse);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Serwer bazy danych"), edDBServer);
    form->addRow(QStringLiteral("Ścieżka do bazy danych"), pathRow);
    form->addRow(QStringLiteral("Użytkownik"), edUserName);
    form->addRow(QStringLiteral("Hasło"), edPassword);

    auto *layout = new QVBoxLayout(pnlContent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(info);
    layout->addLayout(form);

    edDBServer->setText(SettingsStore::string(Settings::DBServer));
    edDBServerPath->setText(SettingsStore::string(Settings::DBPath));
    edUserName->setText(SettingsStore::string(Settings::DBUserName));
    edPassword->setText(SettingsStore::string(Settings::DBPassword));
}

void TfrmDatabase::btnBrowseClick()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), edDBServerPath->text(),
                                                      QStringLiteral("Baza Danych (*.fdb);;(*.*) (*)"));
    if (!file.isEmpty())
        edDBServerPath->setText(QDir::toNativeSeparators(file));
}

void TfrmDatabase::btnOKClick()
{
    SettingsStore::setString(Settings::DBServer, edDBServer->text());
    SettingsStore::setString(Settings::DBUserName, edUserName->text());
    SettingsStore::setString(Settings::DBPassword, edPassword->text());
    SettingsStore::setString(Settings::DBPath, edDBServerPath->text());
    if (Database().isConnected()) {
        messages().information(
            this,
            QStringLiteral(
                "Parametry połączenia z bazą danych zostaną zastosowane przy ponownym uruchomieniu programu."));
    } else {
        Database().setParams(buildConnectionParams(edUserName->text(), edPassword->text()));
        Database().setDatabaseName(buildDatabaseName(edDBServer->text(), edDBServerPath->text()));
    }
    accept();
}

} // namespace Ochronix
