#pragma once
// "Użytkownicy - edycja": one user account. The login cannot change once the account exists.
// The password is never shown: a typed one is stored as a new Argon2id hash, an empty field
// keeps the stored hash of an existing account and leaves a new account without a password
// (NULL: it cannot log in).

#include "framework/frmbaseeditwindow.h"

class QLineEdit;

namespace Ochronix {

class TfrmUzytkownicyEdit : public TfrmBaseEditWindow
{
    Q_OBJECT
public:
    TfrmUzytkownicyEdit(Connection &database, int userID, QWidget *parent = nullptr);

    void SetIndexID(int id) override;
    QVariant GetExtraFieldValue(const QString &column) override;
    void SetExtraFieldValue(const QString &column, const QVariant &value) override;

    QLineEdit *edLogin = nullptr;
    QLineEdit *edImie = nullptr;
    QLineEdit *edNazwisko = nullptr;
    QLineEdit *edTelefon = nullptr;
    QLineEdit *edPassword = nullptr;

private:
    QVariant m_storedHash;
};

} // namespace Ochronix
