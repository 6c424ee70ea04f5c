#include "frmdatabase.h"

#include "app/core/connection.h"
#include "app/core/messageservice.h"
#include "app/core/settingsstore.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ochronix {

TfrmDatabase::TfrmDatabase(Connection &connection, QWidget *parent)
    : QDialog(parent)
    , m_connection(connection)
{
    setObjectName(QStringLiteral("frmDatabase"));
    setWindowTitle(QStringLiteral("Baza danych"));

    auto *info = new QLabel(QStringLiteral("Wprowadź parametry bazy danych niezbędne do poprawnej pracy aplikacji."), this);
    info->setWordWrap(true);

    auto makeEdit = [this](const char *name, int maxLength) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength);
        return edit;
    };
    edDBServer = makeEdit("edDBServer", 50);
    edDBServerPath = makeEdit("edDBServerPath", 500);
    edUserName = makeEdit("edUserName", 50);
    edPassword = makeEdit("edPassword", 50);
    edPassword->setEchoMode(QLineEdit::Password);

    auto *browse = new QToolButton(this);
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

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &TfrmDatabase::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addLayout(form);
    layout->addWidget(buttons);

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
    if (m_connection.isConnected()) {
        messages().information(this, QStringLiteral("Parametry połączenia z bazą danych zostaną zastosowane przy ponownym uruchomieniu programu."));
    } else {
        m_connection.setParams(buildConnectionParams(edUserName->text(), edPassword->text()));
        m_connection.setDatabaseName(buildDatabaseName(edDBServer->text(), edDBServerPath->text()));
    }
    accept();
}

} // namespace Ochronix
