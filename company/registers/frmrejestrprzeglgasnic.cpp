#include "company/registers/frmrejestrprzeglgasnic.h"

#include "framework/registernames.h"

namespace Ochronix {

namespace {
const MeasurementRegister kind{
    .windowName = "frmRejestrPrzeglGasnic",
    .table = QStringLiteral("REJESTR_PRZEGLAD_GASNIC"),
    .caption = RegisterNames::caption(QStringLiteral("REJESTR_PRZEGLAD_GASNIC")),
    .dateCaption = QStringLiteral("Data przeglądów"),
    .nextCaption = QStringLiteral("Termin następnego przeglądu"),
    .editCaption = QStringLiteral("Rejestr przeglądów gaśnic - edycja"),
    .editDateLabel = QStringLiteral("Data przeglądu:"),
    .editNextLabel = QStringLiteral("Termin następnego przeglądu:"),
};
} // namespace

TfrmRejestrPrzeglGasnic::TfrmRejestrPrzeglGasnic(Connection &database, int userID, int entityID, TModeType mode,
                                                 QWidget *parent)
    : TfrmRejestrPomiarow(kind, database, userID, entityID, mode, parent)
{ }

} // namespace Ochronix
