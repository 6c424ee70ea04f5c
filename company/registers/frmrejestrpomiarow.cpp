#include "company/registers/frmrejestrpomiarow.h"

#include "framework/fields.h"
#include "framework/formbuilder.h"
#include "framework/tableinfo.h"

#include <QPlainTextEdit>

#include <tuple>

namespace Ochronix {

TfrmRejestrPomiarow::TfrmRejestrPomiarow(const MeasurementRegister &kind, Connection &database, int userID,
                                         int entityID, TModeType mode, QWidget *parent)
    : TfrmBaseRegisterWindow(database, userID, entityID, mode, parent)
    , m_kind(kind)
{
    setObjectName(QLatin1String(kind.windowName));
    setWindowTitle(kind.caption);
    checkIdentifier(kind.table);
    SetRegisterQuery(QStringLiteral("select * from %1 ").arg(kind.table),
                     QStringLiteral("where ID_PODMIOT_GOSPODARCZY = :ID_PODMIOT_GOSPODARCZY "));
    // The printout names the entity above its rows.
    SetPrintQuery(QStringLiteral("select %1.*, (select pg.NAZWA from PODMIOT_GOSPODARCZY pg "
                                 "where pg.ID_PODMIOT_GOSPODARCZY = %1.ID_PODMIOT_GOSPODARCZY) as PODMIOT from %1 ")
                      .arg(kind.table),
                  QStringLiteral("order by DATA_POMIARU asc, TERMIN_NAST_POM asc "));
    std::tie(dtDataOd, dtDataDo) =
        AddDateRange(kind.dateCaption + QLatin1Char(':'), QStringLiteral("DATA_POMIARU"),
                     QStringLiteral("DATA_POMIARU_OD"), QStringLiteral("DATA_POMIARU_DO"), "dtDataOd", "dtDataDo");
    std::tie(dtTerminOd, dtTerminDo) = AddDateRange(
        kind.nextCaption + QLatin1Char(':'), QStringLiteral("TERMIN_NAST_POM"), QStringLiteral("TERMIN_NAST_POM_OD"),
        QStringLiteral("TERMIN_NAST_POM_DO"), "dtTerminOd", "dtTerminDo");
    AddColumn(QStringLiteral("DATA_POMIARU"), kind.dateCaption);
    AddColumn(QStringLiteral("TERMIN_NAST_POM"), kind.nextCaption);
    AddColumn(QStringLiteral("UWAGI"), QStringLiteral("Uwagi"));
    SetEditForeignKey(QStringLiteral("ID_PODMIOT_GOSPODARCZY"), entityID);
}

TfrmBaseEditWindow *TfrmRejestrPomiarow::CreateEditWindow()
{
    return new TfrmRejestrPomiarowEdit(m_kind, Database(), UserID(), this);
}

TfrmRejestrPomiarowEdit::TfrmRejestrPomiarowEdit(const MeasurementRegister &kind, Connection &database, int userID,
                                                 QWidget *parent)
    : TfrmBaseEditWindow(database, userID, parent)
{
    setObjectName(QLatin1String(kind.windowName) + QStringLiteral("Edit"));
    setWindowTitle(kind.editCaption);
    SetTableName(kind.table);
    FormBuilder form(this);
    form.Add(
        dtDataPomiaru,
        {.name = "dtDataPomiaru", .column = "DATA_POMIARU", .caption = kind.editDateLabel, .kind = FieldKind::Date});
    form.Add(dtTerminNastPom,
             {.name = "dtTerminNastPom",
              .column = "TERMIN_NAST_POM",
              .caption = kind.editNextLabel,
              .kind = FieldKind::Date});
    form.Add(memUwagi,
             {.name = "memUwagi",
              .column = "UWAGI",
              .caption = QStringLiteral("Uwagi:"),
              .kind = FieldKind::Memo,
              .width = 45});
}

} // namespace Ochronix
