#include "company/examinations/frmstanowiskobadaniespec.h"

#include "framework/columnbinding.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Ochronix {

TfrmStanowiskoBadanieSpec::TfrmStanowiskoBadanieSpec(Connection &database, int userID, int positionID, TModeType mode,
                                                     QWidget *parent)
    : TfrmBaseGridWindow(database, userID, mode, parent)
{
    setObjectName(QStringLiteral("frmStanowiskoBadanieSpec"));
    setWindowTitle(QStringLiteral("Badania lekarskie specjalistyczne wymagane na stanowisku"));
    SetListQuery(QStringLiteral("select * from BADANIA_SPEC_STANOW where ID_STANOWISKA = :ID_STANOWISKA"));
    SetListParam(QStringLiteral("ID_STANOWISKA"), positionID);
    SetEditForeignKey(QStringLiteral("ID_STANOWISKA"), positionID);
    AddColumn(QStringLiteral("BADANIA_SPEC"), QStringLiteral("Rodzaj badania"));
    AddColumn(QStringLiteral("CZESTOSC"), QStringLiteral("Częstość co"));
    AddColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    SetEditWindow<TfrmStanowiskoBadanieSpecEdit>(QStringLiteral("BADANIA_SPEC_STANOW"));
}

TfrmStanowiskoBadanieSpecEdit::TfrmStanowiskoBadanieSpecEdit(Connection &database, int userID, QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QStringLiteral("frmStanowiskoBadanieSpecEdit"));
    setWindowTitle(QStringLiteral("Badania stanowiskowe specjalistyczne - edycja"));
    cbBadaniaSpec = Binding::create<QComboBox>(Contents(), "cbBadaniaSpec", "BADANIA_SPEC");
    cbBadaniaSpec->setEditable(true);
    cbBadaniaSpec->addItems({QStringLiteral("Psychologiczne"), QStringLiteral("Psychologiczne dla kierowców"),
                             QStringLiteral("Psychologiczne na broń"), QStringLiteral("Psychologiczne wysokościowe"),
                             QStringLiteral("Sanitarne (do celów sanitarno-epidemiologicznych)")});
    cbBadaniaSpec->setCurrentIndex(-1);
    cbBadaniaSpec->setMinimumWidth(360);
    edCzestosc = Binding::create<QLineEdit>(Contents(), "edCzestosc", "CZESTOSC");
    memUwagi = Binding::create<QPlainTextEdit>(Contents(), "memUwagi", "UWAGI");
    auto *form = new QFormLayout(Contents());
    form->addRow(QStringLiteral("Rodzaj badań:"), cbBadaniaSpec);
    form->addRow(QStringLiteral("Częstość co:"), edCzestosc);
    form->addRow(QStringLiteral("Uwagi"), memUwagi);
    SetTableName(QStringLiteral("BADANIA_SPEC_STANOW"));
}

} // namespace Ochronix
