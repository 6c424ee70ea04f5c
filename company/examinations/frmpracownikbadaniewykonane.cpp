#include "company/examinations/frmpracownikbadaniewykonane.h"
#include "company/examinations/frmbadaniespecjalist.h"

#include "framework/columnbinding.h"
#include "framework/fields.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>

namespace Ochronix {

TfrmPracownikBadanieWykonane::TfrmPracownikBadanieWykonane(Connection &database, int userID, int employeeID,
                                                           TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieWykonane"));
    setWindowTitle(QStringLiteral("Badania specjalistyczne wykonane"));
    SetListQuery(QStringLiteral("select * from BADANIA_SPEC_WYKONANE where ID_PRACOWNIK = :ID_PRACOWNIK"));
    SetListParam(QStringLiteral("ID_PRACOWNIK"), employeeID);
    SetEditForeignKey(QStringLiteral("ID_PRACOWNIK"), employeeID);
    AddColumn(QStringLiteral("BADANIA_SPEC"), QStringLiteral("Rodzaj badania"));
    AddColumn(QStringLiteral("DATA_BADANIA"), QStringLiteral("Data badania"));
    AddColumn(QStringLiteral("DATA_BADANIA_KOLEJNEGO"), QStringLiteral("Data następnego badania"));
    AddColumn(QStringLiteral("PRZECIWSKAZANIA"), QStringLiteral("Przeciwwskazania"));
    AddColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    SetEditWindow<TfrmPracownikBadanieWykonaneEdit>(QStringLiteral("BADANIA_SPEC_WYKONANE"));
}

TfrmPracownikBadanieWykonaneEdit::TfrmPracownikBadanieWykonaneEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieWykonaneEdit"));
    setWindowTitle(QStringLiteral("Badania specjalistyczne wykonane - edycja"));
    edBadaniaSpec = Binding::create<QLineEdit>(Contents(), "edBadaniaSpec", "BADANIA_SPEC");
    edBadaniaSpec->setMinimumWidth(360);
    dtDataBadania = Binding::create<DateEdit>(Contents(), "dtDataBadania", "DATA_BADANIA");
    dtDataBadaniaKolejnego = Binding::create<DateEdit>(Contents(), "dtDataBadaniaKolejnego", "DATA_BADANIA_KOLEJNEGO");
    memPrzeciwskazania = Binding::create<QPlainTextEdit>(Contents(), "memPrzeciwskazania", "PRZECIWSKAZANIA");
    memUwagi = Binding::create<QPlainTextEdit>(Contents(), "memUwagi", "UWAGI");
    auto *form = new QFormLayout(Contents());
    form->addRow(createSpecialistExamChoice(this, edBadaniaSpec));
    form->addRow(QStringLiteral("Rodzaj badania:"), edBadaniaSpec);
    form->addRow(QStringLiteral("Data badania:"), dtDataBadania);
    form->addRow(QStringLiteral("Data kolejnego badania:"), dtDataBadaniaKolejnego);
    form->addRow(QStringLiteral("Przeciwwskazania:"), memPrzeciwskazania);
    form->addRow(QStringLiteral("Uwagi"), memUwagi);
    SetTableName(QStringLiteral("BADANIA_SPEC_WYKONANE"));
}

} // namespace Ochronix
