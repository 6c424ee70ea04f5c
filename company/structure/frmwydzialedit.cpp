#include "company/structure/frmwydzialedit.h"

#include "framework/columnbinding.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmWydzialEdit::TfrmWydzialEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmWydzialEdit"));
    setWindowTitle(QStringLiteral("Wydział - edycja"));
    SetTableName(QStringLiteral("WYDZIAL"));

    edNazwaSkrocona = Binding::create<QLineEdit>(Contents(), "edNazwaSkrocona", "NAZWA_SKROCONA");
    edNazwa = Binding::create<QLineEdit>(Contents(), "edNazwa", "NAZWA");
    memOpisWydzialu = Binding::create<QPlainTextEdit>(Contents(), "memOpisWydzialu", "OPIS_WYDZIALU");

    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Nazwa krótka:"), edNazwaSkrocona);
    form->addRow(QStringLiteral("Nazwa:"), edNazwa);
    form->addRow(QStringLiteral(" Opis wydziału:"), memOpisWydzialu);
    resize(520, 340);
}

} // namespace Ochronix
