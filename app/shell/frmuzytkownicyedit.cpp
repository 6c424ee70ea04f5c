#include "frmuzytkownicyedit.h"

#include "core/passwordhash.h"
#include "framework/formbuilder.h"

#include <QLineEdit>

namespace Ochronix {

TfrmUzytkownicyEdit::TfrmUzytkownicyEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmUzytkownicyEdit"));
    setWindowTitle(QStringLiteral("Użytkownicy - edycja"));

    SetTableName(QStringLiteral("UZYTKOWNICY"));
    FormBuilder form(this);
    form.Add(edLogin, {.name = "edLogin", .column = "LOGIN", .caption = QStringLiteral("Login"), .required = true});
    form.Add(edImie, {.name = "edImie", .column = "IMIE", .caption = QStringLiteral("Imię")});
    form.Add(edNazwisko, {.name = "edNazwisko", .column = "NAZWISKO", .caption = QStringLiteral("Nazwisko")});
    form.Add(edTelefon, {.name = "edTelefon", .column = "TELEFON", .caption = QStringLiteral("Telefon")});
    form.Add(edPassword, {.name = "edPassword", .caption = QStringLiteral("Hasło")});
    edPassword->setEchoMode(QLineEdit::Password);
    AddExtraField(QStringLiteral("HASLO")); // written from edPassword, never loaded into it
}

void TfrmUzytkownicyEdit::SetIndexID(int id)
{
    TfrmBaseEditWindow::SetIndexID(id);
    if (id != 0) {
        edLogin->setEnabled(false);
        edPassword->setPlaceholderText(QStringLiteral("bez zmian"));
    }
}

QVariant TfrmUzytkownicyEdit::GetExtraFieldValue(const QString &column)
{
    QVariant value = TfrmBaseEditWindow::GetExtraFieldValue(column);
    if (column == QLatin1String("HASLO")) {
        if (!edPassword->text().isEmpty())
            value = PasswordHash::hash(edPassword->text());
        else if (IndexID() != 0)
            value = m_storedHash;
    }
    return value;
}

void TfrmUzytkownicyEdit::SetExtraFieldValue(const QString &column, const QVariant &value)
{
    TfrmBaseEditWindow::SetExtraFieldValue(column, value);
    if (column == QLatin1String("HASLO"))
        m_storedHash = value;
}

} // namespace Ochronix
