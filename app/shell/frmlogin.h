#pragma once
// "Logowanie": opens the database connection and checks a user account.
//
// The name is compared in upper case with UPPER(LOGIN); the typed password is checked against
// the Argon2id hash in HASLO here in the program, so it never appears in any SQL text, log or
// setting. Of the accounts with that name (in key order) the first whose hash matches logs in;
// an account without a password (NULL) never does. After "&OK" succeeded, UserID() is the
// account's key and "LastLogin" holds the name as typed.

#include "framework/frmbasewindow.h"

class QLineEdit;
class QPushButton;

namespace Ochronix {

class TfrmLogin : public TfrmBaseWindow
{
    Q_OBJECT
public:
    TfrmLogin(Connection &database, int userID, QWidget *parent = nullptr);

    /// Puts the login name of an account into "Użytkownik".
    void ForceUserID(int userID);

    /// The key of the account with this name and password; 0 when there is none or the check
    /// failed.
    static int CheckLogin(const Connection &database, const QString &login, const QString &password);

    QLineEdit *edUzytkownik = nullptr;
    QLineEdit *edHaslo = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnKonfiguracja = nullptr;

public Q_SLOTS:
    void btnOKClick();
    void btnKonfiguracjaClick();

protected:
    void FormShow() override;
};

} // namespace Ochronix
