#include "risk/dictionaries/frmryzykozawodowezagrozeniaedit.h"

#include "framework/columnbinding.h"

#include <QFormLayout>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmRyzykoZawodoweZagrozeniaEdit::TfrmRyzykoZawodoweZagrozeniaEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmRyzykoZawodoweZagrozeniaEdit"));
    setWindowTitle(QStringLiteral("Zagrożenia zawodowe - edycja"));
    SetTableName(QStringLiteral("ZAGROZENIA_ZAWODOWE"));
    memZagrozenie = Binding::create<QPlainTextEdit>(Contents(), "memZagrozenie", "RODZAJ_ZAGROZENIA");
    Binding::setRequired(memZagrozenie, true);
    memMozliweSzkody = Binding::create<QPlainTextEdit>(Contents(), "memMozliweSzkody", "MOZLIWE_SZKODY");
    memZrodlo = Binding::create<QPlainTextEdit>(Contents(), "memZrodlo", "ZRODLO_ZAGROZENIA");
    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Zagrożenie:"), memZagrozenie);
    form->addRow(QStringLiteral("Możliwe szkody:"), memMozliweSzkody);
    form->addRow(QStringLiteral("Źródło zagrożenia:"), memZrodlo);
    for (QPlainTextEdit *memo : {memZagrozenie, memMozliweSzkody, memZrodlo}) {
        memo->setMinimumWidth(420);
        memo->setTabChangesFocus(true);
    }
    memZagrozenie->setFixedHeight(60);
}

} // namespace Ochronix
