#include "frmuzytkownicy.h"
#include "frmuzytkownicyedit.h"

#include "core/messageservice.h"

namespace Ochronix {

TfrmUzytkownicy::TfrmUzytkownicy(Connection &database, int userID, TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmUzytkownicy"));
    setWindowTitle(QStringLiteral("Użytkownicy"));
    SetListQuery(QStringLiteral("select * from UZYTKOWNICY"));
    AddColumn(QStringLiteral("LOGIN"), QStringLiteral("Login"));
    AddColumn(QStringLiteral("IMIE"), QStringLiteral("Imię"));
    AddColumn(QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"));
    AddColumn(QStringLiteral("TELEFON"), QStringLiteral("Telefon"));
    SetEditWindow<TfrmUzytkownicyEdit>(QStringLiteral("UZYTKOWNICY"));
}

void TfrmUzytkownicy::actDeleteExecute()
{
    if (RowCount() > 0 && SelectedKeys().contains(QVariant(UserID()))) {
        messages().warning(this, QStringLiteral("Nie można usunąć konta, na którym pracuje zalogowany użytkownik."));
        return;
    }
    TfrmBaseGridWindow::actDeleteExecute();
}

} // namespace Ochronix
