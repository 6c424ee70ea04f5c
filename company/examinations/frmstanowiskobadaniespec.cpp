#include "company/examinations/frmstanowiskobadaniespec.h"

#include "framework/formbuilder.h"

#include <QComboBox>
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
    SetTableName(QStringLiteral("BADANIA_SPEC_STANOW"));
    FormBuilder form(this);
    cbBadaniaSpec = form.Add<QComboBox>(
        {.name = "cbBadaniaSpec",
         .column = "BADANIA_SPEC",
         .caption = QStringLiteral("Rodzaj badań:"),
         .kind = FieldKind::List,
         .width = 45,
         .items = {QStringLiteral("Psychologiczne"), QStringLiteral("Psychologiczne dla kierowców"),
                   QStringLiteral("Psychologiczne na broń"), QStringLiteral("Psychologiczne wysokościowe"),
                   QStringLiteral("Sanitarne (do celów sanitarno-epidemiologicznych)")}});
    edCzestosc =
        form.Add<QLineEdit>({.name = "edCzestosc", .column = "CZESTOSC", .caption = QStringLiteral("Częstość co:")});
    memUwagi = form.Add<QPlainTextEdit>(
        {.name = "memUwagi", .column = "UWAGI", .caption = QStringLiteral("Uwagi:"), .kind = FieldKind::Memo});
}

} // namespace Ochronix
