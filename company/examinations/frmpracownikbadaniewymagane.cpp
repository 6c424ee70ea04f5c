#include "company/examinations/frmpracownikbadaniewymagane.h"
#include "company/examinations/frmbadaniespecjalist.h"

#include "framework/columnbinding.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>

namespace Ochronix {

TfrmPracownikBadanieWymagane::TfrmPracownikBadanieWymagane(Connection &database, int userID, int employeeID,
                                                           TModeType mode, QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieWymagane"));
    setWindowTitle(QStringLiteral("Badania specjalistyczne wymagane"));
    SetListQuery(QStringLiteral("select * from BADANIA_SPEC_WYMAGANE where ID_PRACOWNIK = :ID_PRACOWNIK"));
    SetListParam(QStringLiteral("ID_PRACOWNIK"), employeeID);
    SetEditForeignKey(QStringLiteral("ID_PRACOWNIK"), employeeID);
    AddColumn(QStringLiteral("BADANIA_SPEC"), QStringLiteral("Rodzaj badania"));
    AddColumn(QStringLiteral("CZESTOSC"), QStringLiteral("Częstość co"));
    AddColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    SetEditWindow<TfrmPracownikBadanieWymaganeEdit>(QStringLiteral("BADANIA_SPEC_WYMAGANE"));
}

TfrmPracownikBadanieWymaganeEdit::TfrmPracownikBadanieWymaganeEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmPracownikBadanieWymaganeEdit"));
    setWindowTitle(QStringLiteral("Badania specjalistyczne wymagane - edycja"));
    edBadaniaSpec = Binding::create<QLineEdit>(Contents(), "edBadaniaSpec", "BADANIA_SPEC");
    edBadaniaSpec->setMinimumWidth(360);
    edCzestosc = Binding::create<QLineEdit>(Contents(), "edCzestosc", "CZESTOSC");
    memUwagi = Binding::create<QPlainTextEdit>(Contents(), "memUwagi", "UWAGI");
    auto *form = new QFormLayout(Contents());
    form->addRow(createSpecialistExamChoice(this, edBadaniaSpec));
    form->addRow(QStringLiteral("Rodzaj badania:"), edBadaniaSpec);
    form->addRow(QStringLiteral("Częstotliwość:"), edCzestosc);
    form->addRow(QStringLiteral("Uwagi:"), memUwagi);
    SetTableName(QStringLiteral("BADANIA_SPEC_WYMAGANE"));
}

} // namespace Ochronix
