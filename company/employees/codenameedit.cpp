#include "company/employees/codenameedit.h"

#include "framework/columnbinding.h"

#include <QFormLayout>
#include <QLineEdit>

namespace Ochronix {

TfrmCodeNameEdit::TfrmCodeNameEdit(Connection &database, int userID, const QString &table, const QString &nameCaption,
                                   QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    edKod = Binding::create<QLineEdit>(Contents(), "edKod", "KOD");
    edNazwa = Binding::create<QLineEdit>(Contents(), "edNazwa", "NAZWA");
    Binding::setRequired(edNazwa, true);
    edNazwa->setMinimumWidth(360);
    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Kod:"), edKod);
    form->addRow(nameCaption, edNazwa);
    SetTableName(table);
}

} // namespace Ochronix
