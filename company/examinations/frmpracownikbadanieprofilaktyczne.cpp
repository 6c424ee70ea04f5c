#include "company/examinations/frmpracownikbadanieprofilaktyczne.h"

#include "framework/fields.h"
#include "framework/formbuilder.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmPracownikBadanieProfilaktyczne::TfrmPracownikBadanieProfilaktyczne(Connection &database, int userID, int employeeID,
                                                                       TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieProfilaktyczne"));
    setWindowTitle(QStringLiteral("Badania profilaktyczne"));
    SetListQuery(QStringLiteral("select * from BADANIA_PROFILAKTYCZNE where ID_PRACOWNIK = :ID_PRACOWNIK"));
    SetListParam(QStringLiteral("ID_PRACOWNIK"), employeeID);
    SetEditForeignKey(QStringLiteral("ID_PRACOWNIK"), employeeID);
    AddColumn(QStringLiteral("RODZAJ_BADAN"), QStringLiteral("Rodzaj badań"));
    AddColumn(QStringLiteral("DATA_BADANIA"), QStringLiteral("Data badania"));
    AddColumn(QStringLiteral("DATA_KOLEJNEGO_BADANIA"), QStringLiteral("Data kolejnego badania"));
    AddColumn(QStringLiteral("PRZECIWSKAZANIA"), QStringLiteral("Przeciwwskazania"));
    AddColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    SetEditWindow<TfrmPracownikBadanieProfilaktyczneEdit>(QStringLiteral("BADANIA_PROFILAKTYCZNE"));
}

TfrmPracownikBadanieProfilaktyczneEdit::TfrmPracownikBadanieProfilaktyczneEdit(Connection &database, int userID,
                                                                               QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieProfilaktyczneEdit"));
    setWindowTitle(QStringLiteral("Badanie profilaktyczne - edycja"));
    SetTableName(QStringLiteral("BADANIA_PROFILAKTYCZNE"));
    FormBuilder form(this);
    cbRodzajBadan = form.Add<QComboBox>({.name = "cbRodzajBadan",
                                         .column = "RODZAJ_BADAN",
                                         .caption = QStringLiteral("Rodzaj badań:"),
                                         .kind = FieldKind::FixedList,
                                         .items = {QStringLiteral("Brak"), QStringLiteral("Wstępne"),
                                                   QStringLiteral("Okresowe"), QStringLiteral("Kontrolne")}});
    dtDataBadania = form.Add<DateEdit>({.name = "dtDataBadania",
                                        .column = "DATA_BADANIA",
                                        .caption = QStringLiteral("Data badania:"),
                                        .kind = FieldKind::Date});
    dtDataKolejnegoBadania = form.Add<DateEdit>({.name = "dtDataKolejnegoBadania",
                                                 .column = "DATA_KOLEJNEGO_BADANIA",
                                                 .caption = QStringLiteral("Data kolejnego badania:"),
                                                 .kind = FieldKind::Date});
    memPrzeciwskazania = form.Add<QPlainTextEdit>({.name = "memPrzeciwskazania",
                                                   .column = "PRZECIWSKAZANIA",
                                                   .caption = QStringLiteral("Przeciwwskazania:"),
                                                   .kind = FieldKind::Memo});
    memUwagi = form.Add<QPlainTextEdit>(
        {.name = "memUwagi", .column = "UWAGI", .caption = QStringLiteral("Uwagi:"), .kind = FieldKind::Memo});
}

void TfrmPracownikBadanieProfilaktyczneEdit::NewRecord()
{
    cbRodzajBadan->setCurrentIndex(0);
}

} // namespace Ochronix
