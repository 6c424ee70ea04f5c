#include "company/examinations/frmpracownikbadanieprofilaktyczne.h"

#include "framework/columnbinding.h"
#include "framework/fields.h"

#include <QComboBox>
#include <QFormLayout>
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
    cbRodzajBadan = Binding::create<QComboBox>(Contents(), "cbRodzajBadan", "RODZAJ_BADAN");
    cbRodzajBadan->addItems(
        {QStringLiteral("Brak"), QStringLiteral("Wstępne"), QStringLiteral("Okresowe"), QStringLiteral("Kontrolne")});
    dtDataBadania = Binding::create<DateEdit>(Contents(), "dtDataBadania", "DATA_BADANIA");
    dtDataKolejnegoBadania = Binding::create<DateEdit>(Contents(), "dtDataKolejnegoBadania", "DATA_KOLEJNEGO_BADANIA");
    memPrzeciwskazania = Binding::create<QPlainTextEdit>(Contents(), "memPrzeciwskazania", "PRZECIWSKAZANIA");
    memUwagi = Binding::create<QPlainTextEdit>(Contents(), "memUwagi", "UWAGI");
    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Rodzaj badań:"), cbRodzajBadan);
    form->addRow(QStringLiteral("Data badania:"), dtDataBadania);
    form->addRow(QStringLiteral("Data kolejnego badania:"), dtDataKolejnegoBadania);
    form->addRow(QStringLiteral("Przeciwwskazania:"), memPrzeciwskazania);
    form->addRow(QStringLiteral("Uwagi:"), memUwagi);
    SetTableName(QStringLiteral("BADANIA_PROFILAKTYCZNE"));
}

void TfrmPracownikBadanieProfilaktyczneEdit::NewRecord()
{
    cbRodzajBadan->setCurrentIndex(0);
}

} // namespace Ochronix
