#include "frmuzytkownicyedit.h"

#include "core/passwordhash.h"
#include "framework/columnbinding.h"

#include <QFormLayout>
#include <QLineEdit>

namespace Ochronix {

TfrmUzytkownicyEdit::TfrmUzytkownicyEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmUzytkownicyEdit"));
    setWindowTitle(QStringLiteral("Użytkownicy - edycja"));

    auto field = [this](const char *name) {
        auto *edit = new QLineEdit(Contents());
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    edLogin = field("edLogin");
    edImie = field("edImie");
    edNazwisko = field("edNazwisko");
    edTelefon = field("edTelefon");
    edPassword = field("edPassword");
    edPassword->setEchoMode(QLineEdit::Password);

    Binding::bind(edLogin, QStringLiteral("LOGIN"), true);
    Binding::bind(edImie, QStringLiteral("IMIE"));
    Binding::bind(edNazwisko, QStringLiteral("NAZWISKO"));
    Binding::bind(edTelefon, QStringLiteral("TELEFON"));
    AddExtraField(QStringLiteral("HASLO")); // written from edPassword, never loaded into it

    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Login"), edLogin);
    form->addRow(QStringLiteral("Imię"), edImie);
    form->addRow(QStringLiteral("Nazwisko"), edNazwisko);
    form->addRow(QStringLiteral("Telefon"), edTelefon);
    form->addRow(QStringLiteral("Hasło"), edPassword);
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
