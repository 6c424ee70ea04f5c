#include "frmuzytkownicy.h"
#include "frmuzytkownicyedit.h"

#include "core/connection.h"
#include "core/messageservice.h"

#include <algorithm>

#include <QSqlQuery>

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
    const QList<QVariant> keys = SelectedKeys();
    if (std::any_of(keys.cbegin(), keys.cend(), [this](const QVariant &key) { return key.toInt() == UserID(); })) {
        messages().warning(this, QStringLiteral("Nie można usunąć konta, na którym pracuje zalogowany użytkownik."));
        return;
    }
    TfrmBaseGridWindow::actDeleteExecute();
}

QString TfrmUzytkownicy::DeleteQuestion()
{
    // The accounts' calendar entries go with them.
    const QList<QVariant> keys = SelectedKeys();
    int entries = 0;
    for (const QVariant &key : keys) {
        QSqlQuery q =
            execSql(Database(), QStringLiteral("SELECT COUNT(*) FROM KALENDARZ WHERE ID_UZYTKOWNIKA=:ID_UZYTKOWNIKA"),
                    {{"ID_UZYTKOWNIKA", key}});
        entries += q.next() ? q.value(0).toInt() : 0;
    }
    if (entries == 0)
        return TfrmBaseGridWindow::DeleteQuestion();
    if (keys.size() > 1)
        return QStringLiteral("Razem z kontami zostaną usunięte ich wpisy w kalendarzu (%1). Na pewno usunąć wybrane "
                              "konta (%2)?")
            .arg(entries)
            .arg(keys.size());
    return QStringLiteral("Razem z kontem zostaną usunięte jego wpisy w kalendarzu (%1). Na pewno usunąć wybrane "
                          "konto?")
        .arg(entries);
}

} // namespace Ochronix
