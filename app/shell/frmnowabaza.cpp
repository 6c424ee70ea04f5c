#include "frmnowabaza.h"

#include "core/messageservice.h"
#include "core/settingsstore.h"
#include "db/databasebuilder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace Ochronix {

namespace {
constexpr int MinimumPasswordLength = 8;
}

TfrmNowaBaza::TfrmNowaBaza(Connection &database, const QString &missingPath, QWidget *parent)
    : TfrmBaseConfigurationWindow(database, 0, parent)
{
    setObjectName(QStringLiteral("frmNowaBaza"));
    setWindowTitle(QStringLiteral("Nowa baza danych"));
    auto *layout = new QVBoxLayout(pnlContent);
    auto *intro = new QLabel(QStringLiteral("Nie znaleziono bazy danych \"%1\".\n\nProgram utworzy nową bazę danych w "
                                            "Twoim folderze danych:")
                                 .arg(QDir::toNativeSeparators(missingPath)),
                             pnlContent);
    intro->setWordWrap(true);
    lblPolozenie = new QLabel(QDir::toNativeSeparators(userDatabasePath()), pnlContent);
    lblPolozenie->setObjectName(QStringLiteral("lblPolozenie"));
    lblPolozenie->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rbPusta = new QRadioButton(QStringLiteral("Pusta baza danych"), pnlContent);
    rbPusta->setObjectName(QStringLiteral("rbPusta"));
    rbPusta->setChecked(true);
    rbDemo = new QRadioButton(QStringLiteral("Baza z danymi demonstracyjnymi (do poznania programu)"), pnlContent);
    rbDemo->setObjectName(QStringLiteral("rbDemo"));
    edHaslo = new QLineEdit(pnlContent);
    edHaslo->setObjectName(QStringLiteral("edHaslo"));
    edHaslo->setEchoMode(QLineEdit::Password);
    edHaslo2 = new QLineEdit(pnlContent);
    edHaslo2->setObjectName(QStringLiteral("edHaslo2"));
    edHaslo2->setEchoMode(QLineEdit::Password);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Hasło konta admin:"), edHaslo);
    form->addRow(QStringLiteral("Powtórz hasło:"), edHaslo2);
    auto *note = new QLabel(QStringLiteral("Połączenie z bazą danych na serwerze ustawia się przyciskiem "
                                           "\"Konfiguracja\" okna logowania (Anuluj)."),
                            pnlContent);
    note->setWordWrap(true);
    layout->addWidget(intro);
    layout->addWidget(lblPolozenie);
    layout->addWidget(rbPusta);
    layout->addWidget(rbDemo);
    layout->addLayout(form);
    layout->addWidget(note);
    btnOK->setText(QStringLiteral("Utwórz"));
    setMinimumWidth(520);
}

bool TfrmNowaBaza::databaseMissing()
{
    if (!SettingsStore::string(Settings::DBServer).trimmed().isEmpty())
        return false; // a server's files are not this workstation's to look at
    const QString path = SettingsStore::string(Settings::DBPath);
    return !path.isEmpty() && !QFileInfo::exists(path);
}

QString TfrmNowaBaza::userDatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Ochronix.fdb");
}

void TfrmNowaBaza::btnOKClick()
{
    if (edHaslo->text().size() < MinimumPasswordLength) {
        messages().warning(
            this, QStringLiteral("Hasło konta admin musi mieć co najmniej %1 znaków.").arg(MinimumPasswordLength));
        edHaslo->setFocus();
        return;
    }
    if (edHaslo->text() != edHaslo2->text()) {
        messages().warning(this, QStringLiteral("Powtórzone hasło różni się od hasła."));
        edHaslo2->setFocus();
        return;
    }
    const QString path = userDatabasePath();
    if (QFileInfo::exists(path)) {
        // Never over a database of the user's own: it is only named in the settings again.
        messages().information(this,
                               QStringLiteral("W folderze danych jest już baza danych \"%1\"; program będzie "
                                              "z niej korzystał.")
                                   .arg(QDir::toNativeSeparators(path)));
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
        Db::BuildOptions options;
        options.databaseName = path;
        options.adminPassword = edHaslo->text();
        options.demo = rbDemo->isChecked();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            Db::buildDatabase(options);
        } catch (const std::exception &e) {
            QApplication::restoreOverrideCursor();
            messages().error(this,
                             QStringLiteral("Nie udało się utworzyć bazy danych:\r\n") + QString::fromUtf8(e.what()));
            return;
        }
        QApplication::restoreOverrideCursor();
    }
    SettingsStore::setString(Settings::DBPath, path);
    SettingsStore::setString(Settings::LastLogin, QStringLiteral("admin"));
    accept();
}

} // namespace Ochronix
