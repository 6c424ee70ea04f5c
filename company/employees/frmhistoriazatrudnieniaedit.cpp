#include "company/employees/frmhistoriazatrudnieniaedit.h"

#include "framework/columnbinding.h"
#include "framework/fields.h"

#include <QFormLayout>
#include <QLineEdit>

namespace Ochronix {

TfrmHistoriaZatrudnieniaEdit::TfrmHistoriaZatrudnieniaEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmHistoriaZatrudnieniaEdit"));
    setWindowTitle(QStringLiteral("Historia zatrudnienia - edycja"));
    edNazwaZakladu = Binding::create<QLineEdit>(Contents(), "edNazwaZakladu", "NAZWA_ZAKLADU");
    edNazwaZakladu->setMinimumWidth(360);
    edStanowisko = Binding::create<QLineEdit>(Contents(), "edStanowisko", "STANOWISKO");
    dtZatrudnOd = Binding::create<DateEdit>(Contents(), "dtZatrudnOd", "ZATRUDN_OD");
    dtZatrudnDo = Binding::create<DateEdit>(Contents(), "dtZatrudnDo", "ZATRUDN_DO");
    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Nazwa zakladu:"), edNazwaZakladu);
    form->addRow(QStringLiteral("Stanowisko:"), edStanowisko);
    form->addRow(QStringLiteral("Zatrudniony od:"), dtZatrudnOd);
    form->addRow(QStringLiteral("Zatrudniony do:"), dtZatrudnDo);
    SetTableName(QStringLiteral("HISTORIA_ZATRUDNIENIA"));
}

} // namespace Ochronix
