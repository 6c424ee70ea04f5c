#include "company/employees/frmhistoriakursowedit.h"

#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmHistoriaKursowEdit::TfrmHistoriaKursowEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmHistoriaKursowEdit"));
    setWindowTitle(QStringLiteral("Historia kursów - edycja"));
    SetTableName(QStringLiteral("HISTORIA_KURSOW"));
    FormBuilder form(this);
    edNazwa = form.Add<QLineEdit>(
        {.name = "edNazwa", .column = "NAZWA", .caption = QStringLiteral("Nazwa kursu:"), .width = 45});
    memOpis = form.Add<QPlainTextEdit>(
        {.name = "memOpis", .column = "OPIS", .caption = QStringLiteral("Opis:"), .kind = FieldKind::Memo});
    dtDataRozpoczecia = form.Add<DateEdit>({.name = "dtDataRozpoczecia",
                                            .column = "DATA_ROZPOCZECIA",
                                            .caption = QStringLiteral("Data rozpoczęcia:"),
                                            .kind = FieldKind::Date});
    dtDataZakonczenia = form.Add<DateEdit>({.name = "dtDataZakonczenia",
                                            .column = "DATA_ZAKONCZENIA",
                                            .caption = QStringLiteral("Data zakończenia:"),
                                            .kind = FieldKind::Date});
}

} // namespace Ochronix
