#include "frmwydzialedit.h"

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

    edNazwaSkrocona = new QLineEdit(Contents());
    edNazwaSkrocona->setObjectName(QStringLiteral("edNazwaSkrocona"));
    edNazwa = new QLineEdit(Contents());
    edNazwa->setObjectName(QStringLiteral("edNazwa"));
    memOpisWydzialu = new QPlainTextEdit(Contents());
    memOpisWydzialu->setObjectName(QStringLiteral("memOpisWydzialu"));
    Binding::bind(edNazwaSkrocona, QStringLiteral("NAZWA_SKROCONA"));
    Binding::bind(edNazwa, QStringLiteral("NAZWA"));
    Binding::bind(memOpisWydzialu, QStringLiteral("OPIS_WYDZIALU"));

    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Nazwa krótka:"), edNazwaSkrocona);
    form->addRow(QStringLiteral("Nazwa:"), edNazwa);
    form->addRow(QStringLiteral(" Opis wydziału:"), memOpisWydzialu);
    resize(520, 340);
}

} // namespace Ochronix
