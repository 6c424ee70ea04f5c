#include "frmlogin.h"
#include "environment.h"
#include "frmdatabase.h"
#include "shellpictures.h"

#include "core/connection.h"
#include "core/messageservice.h"
#include "core/passwordhash.h"
#include "core/settingsstore.h"
#include "framework/look.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ochronix {

namespace {
const char programTitle[] = "Ochronix 3.0";
}

TfrmLogin::TfrmLogin(Connection &database, int userID, QWidget *parent)
    : TfrmBaseWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Logowanie"));
    SetDialogStyle(true);

    auto *band = new GradientPanel(this);
    band->setObjectName(QStringLiteral("pnlPicture"));
    band->setFixedHeight(76);
    auto *logo = new QLabel(band);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(ShellPictures::logo());
    auto *bandLayout = new QHBoxLayout(band);
    bandLayout->addWidget(logo);
    bandLayout->addStretch();

    edUzytkownik = new QLineEdit(this);
    edUzytkownik->setObjectName(QStringLiteral("edUzytkownik"));
    edUzytkownik->setMaxLength(50);
    edHaslo = new QLineEdit(this);
    edHaslo->setObjectName(QStringLiteral("edHaslo"));
    edHaslo->setEchoMode(QLineEdit::Password);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Użytkownik"), edUzytkownik);
    fields->addRow(QStringLiteral("Hasło"), edHaslo);

    QDialogButtonBox *buttons = CreateOkCancel(btnOK, btnCancel);
    btnOK->setText(QStringLiteral("&OK"));
    btnCancel->setText(QStringLiteral("&Anuluj"));
    btnKonfiguracja = buttons->addButton(QStringLiteral("&Konfiguracja"), QDialogButtonBox::ActionRole);
    btnKonfiguracja->setObjectName(QStringLiteral("btnKonfiguracja"));
    btnKonfiguracja->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnKonfiguracja, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnKonfiguracjaClick(); }); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(band);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setFixedWidth(360);

    if (edUzytkownik->text().isEmpty())
        edUzytkownik->setText(SettingsStore::string(Settings::LastLogin));
}

void TfrmLogin::FormShow()
{
    TfrmBaseWindow::FormShow();
    edHaslo->setFocus();
}

void TfrmLogin::ForceUserID(int userID)
{
    QSqlQuery q = execSql(Database(), QStringLiteral("SELECT * FROM UZYTKOWNICY WHERE ID_UZYTKOWNICY=:ID_UZYTKOWNICY"),
                          {{"ID_UZYTKOWNICY", userID}});
    if (q.next())
        edUzytkownik->setText(q.value(QStringLiteral("LOGIN")).toString());
}

int TfrmLogin::CheckLogin(const Connection &database, const QString &login, const QString &password)
{
    try {
        QSqlQuery q = execSql(database,
                              QStringLiteral("SELECT ID_UZYTKOWNICY, HASLO FROM UZYTKOWNICY WHERE UPPER(LOGIN)=:LOGIN "
                                             "ORDER BY ID_UZYTKOWNICY"),
                              {{"LOGIN", QLocale().toUpper(login)}});
        while (q.next()) {
            const QVariant hash = q.value(1);
            if (!hash.isNull() && PasswordHash::verify(hash.toString(), password))
                return q.value(0).toInt();
        }
    } catch (const DatabaseError &) {
        // A missing table or any other failure of the check is a failed login.
    }
    return 0;
}

void TfrmLogin::btnOKClick()
{
    if (!Database().open()) {
        messages().warning(this,
                           QStringLiteral("Połączenie z bazą danych nie powiodło się.\r\n") + Database().lastError(),
                           QLatin1String(programTitle));
        return;
    }
    const int userID = CheckLogin(Database(), edUzytkownik->text(), edHaslo->text());
    if (userID == 0) {
        messages().warning(this, QStringLiteral("Hasło nie jest poprawne"));
        return;
    }
    try {
        // The history of changes records this account for every change made from now on.
        Database().setSessionAccount(singleValue(Database(), QStringLiteral("UZYTKOWNICY"), QStringLiteral("LOGIN"),
                                                 QStringLiteral("ID_UZYTKOWNICY"), userID)
                                         .toString()
                                         .trimmed());
    } catch (const DatabaseError &e) {
        messages().warning(this, e.message());
        return;
    }
    SetUserID(userID);
    SettingsStore::setString(Settings::LastLogin, edUzytkownik->text());
    edHaslo->clear();
    accept();
}

void TfrmLogin::btnKonfiguracjaClick()
{
    TfrmDatabase window(Database(), this);
    Environment::execModal(window);
}

} // namespace Ochronix
