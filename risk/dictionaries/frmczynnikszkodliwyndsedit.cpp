#include "risk/dictionaries/frmczynnikszkodliwyndsedit.h"

#include "framework/columnbinding.h"

#include <QFormLayout>
#include <QLineEdit>

namespace Ochronix {

TfrmCzynnikSzkodliwyNDSEdit::TfrmCzynnikSzkodliwyNDSEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmCzynnikSzkodliwyNDSEdit"));
    setWindowTitle(QStringLiteral("Czynnik szkodliwy i niebezpieczny - edycja"));
    SetTableName(QStringLiteral("RYZYKO_BAZA_NDS"));
    edNazwa = Binding::create<QLineEdit>(Contents(), "edNazwa", "NAZWA_CZYNNIKA");
    Binding::setRequired(edNazwa, true);
    edNazwa->setMinimumWidth(420);
    edNDS = Binding::create<QLineEdit>(Contents(), "edNDS", "NDS");
    edNDSCH = Binding::create<QLineEdit>(Contents(), "edNDSCH", "NDSCH");
    edNDSP = Binding::create<QLineEdit>(Contents(), "edNDSP", "NDSP");
    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Nazwa:"), edNazwa);
    form->addRow(QStringLiteral("NDS [mg/m3]:"), edNDS);
    form->addRow(QStringLiteral("NDSCh [mg/m3]:"), edNDSCH);
    form->addRow(QStringLiteral("NDSP [mg/m3]:"), edNDSP);
    for (QLineEdit *limit : {edNDS, edNDSCH, edNDSP}) {
        AttachFilter(limit, KeyFilter::NumericFloat);
        limit->setMaximumWidth(120);
    }
}

} // namespace Ochronix
