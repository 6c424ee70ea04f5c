#include "company/employees/frmhistoriakursowedit.h"

#include "framework/columnbinding.h"
#include "framework/fields.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmHistoriaKursowEdit::TfrmHistoriaKursowEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmHistoriaKursowEdit"));
    setWindowTitle(QStringLiteral("Historia kursów - edycja"));
    edNazwa = Binding::create<QLineEdit>(Contents(), "edNazwa", "NAZWA");
    edNazwa->setMinimumWidth(360);
    memOpis = Binding::create<QPlainTextEdit>(Contents(), "memOpis", "OPIS");
    dtDataRozpoczecia = Binding::create<DateEdit>(Contents(), "dtDataRozpoczecia", "DATA_ROZPOCZECIA");
    dtDataZakonczenia = Binding::create<DateEdit>(Contents(), "dtDataZakonczenia", "DATA_ZAKONCZENIA");
    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Nazwa kursu:"), edNazwa);
    form->addRow(QStringLiteral("Opis:"), memOpis);
    form->addRow(QStringLiteral("Data rozpoczęcia:"), dtDataRozpoczecia);
    form->addRow(QStringLiteral("Data zakończenia:"), dtDataZakonczenia);
    SetTableName(QStringLiteral("HISTORIA_KURSOW"));
}

} // namespace Ochronix
